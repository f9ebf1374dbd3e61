#pragma once

#include "ui/animator.h"
#include "ui/component_type.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class ComponentRegistry;
}

namespace showcase {

// The controller of the headless test scene: each operation changes the scene the way the system's
// components do (labels, clones, destruction, routines, the store, animator flags, scene loading).
class Showcase : public ui::Component {
public:
    ui::RefTo<ui::TextLabel> Title;
    ui::RefTo<ui::TextLabel> SavedText;
    ui::Ref RowTemplate;
    ui::Ref RowContainer;
    ui::RefTo<ui::Animator> Panel;
    std::vector<ui::Ref> rows;
    std::int32_t clicks = 0;

    void start() override;
    void Increment();
    void AddRow();
    void ClearRows();
    void Remember(std::int32_t value);
    void SetTitle(std::string text);
    void SetNight(bool night);
    void PickLevel(std::int32_t level);
    void SetVolume(float volume);
    void StartDelay();
    void OpenPanel();
    void PanelOpened();
    void OpenScene(std::string name);

    static const ui::ComponentType& type();

private:
    ui::Routine delayed();
    void write(const std::string& text) const;
};

// Lets only the digits 0 to 9 into the input field of its object.
class DigitsOnly : public ui::Component {
public:
    void start() override;
    static const ui::ComponentType& type();
};

// Adds the test scene's component types.
void registerComponents(ui::ComponentRegistry& registry);

} // namespace showcase
