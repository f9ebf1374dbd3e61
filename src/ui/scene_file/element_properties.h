#pragma once

#include "ui/animator.h"
#include "ui/scene_file/property_reader.h"
#include "ui/scene_object.h"

#include <optional>

namespace ui::scene_file {

// The attributes the scene file allows on objects, elements and clips, and how each is applied.
// Where attributes depend on each other, they are gathered in a draft first and applied together.

// An object's layout attributes are gathered first, since anchoring is set as a whole.
struct ObjectDraft {
    SceneObject& object;
    Anchoring anchoring;
};

// A slider's range must be known before its value, whatever the order of the attributes.
struct SliderDraft {
    Slider& slider;
    float min = 0;
    float max = 1;
    float value = 0;
};

// A scroll view names its content object, which the builder resolves.
struct ScrollDraft {
    ScrollView& view;
    std::optional<Property> content;
    bool vertical = true;
    bool horizontal = false;
};

const Setters<ObjectDraft>& objectSetters();
const Setters<Image>& imageSetters();
// For text labels and rich-text labels alike.
const Setters<Label>& labelSetters();
const Setters<Button>& buttonSetters();
const Setters<Toggle>& toggleSetters();
const Setters<Dropdown>& dropdownSetters();
const Setters<LayoutGroup>& layoutSetters();
const Setters<SliderDraft>& sliderSetters();
const Setters<InputField>& inputSetters();
const Setters<ScrollDraft>& scrollSetters();
const Setters<AnimationClip>& clipSetters();

} // namespace ui::scene_file
