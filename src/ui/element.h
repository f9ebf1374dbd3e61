#pragma once

#include <string>

namespace ui {

class Scene;
class SceneObject;

// Base of the elements an object carries (image, labels, controls, layout, animator). Every change
// of an element goes through changed() or layoutChanged(), so that its object's revision moves.
class Element {
public:
    virtual ~Element() = default;

    // The object that carries this element.
    SceneObject& object() const { return *owner_; }
    // The own visibility flag of the element (its object's flags are separate).
    bool enabled() const { return enabled_; }
    // Switches the element on or off.
    void setEnabled(bool enabled);

protected:
    Element() = default;
    Element(const Element&) = default;
    Element& operator=(const Element&) = default;

    // Records a change that alters what is drawn.
    void changed();
    // Records a change that may also alter sizes and positions.
    void layoutChanged();
    // The scene of the carrying object.
    Scene& scene() const;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
};

// An element the user can operate; `interactable` off makes it refuse user actions.
class Selectable : public Element {
public:
    // True when user actions are accepted.
    bool interactable() const { return interactable_; }
    // Accepts or refuses user actions from now on.
    void setInteractable(bool interactable);
    // What the control does, for assistive technology, when it shows no text of its own (an icon
    // button); empty when the scene gives none.
    const std::string& description() const { return description_; }
    void setDescription(std::string description);
    // True for the control that leads to what is shown now, such as the current screen's menu
    // entry; assistive technology announces it as the current one.
    bool current() const { return current_; }
    void setCurrent(bool current);

private:
    bool interactable_ = true;
    bool current_ = false;
    std::string description_;
};

} // namespace ui
