/*
 * Turns raw presses and keys into UI answers and keeps no state between calls. A press on a slider
 * becomes a value within its range, a slider step is handed to moveSlider, and a key becomes a
 * command for the caller to carry out. Lookups that find nothing answer nullptr, nullopt or false.
 */
#include "ui/input_rules.h"

#include "ui/input_actions.h"
#include "ui/scene.h"
#include "ui/scene_object.h"
#include "ui/slider.h"

#include <algorithm>

namespace ui {

SceneObject* scrollerAbove(SceneObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (object->scrollView() != nullptr) {
            return object;
        }
    }
    return nullptr;
}

std::optional<float> sliderValueAt(const SceneObject& slider, float x, float width, float height) {
    const Slider* element = slider.slider();
    if (element == nullptr) {
        return std::nullopt;
    }
    // Without a palette entry the handle counts as 0 wide and the press maps over the full width.
    const float largest = slider.scene().palette().number("slider-handle").value_or(0);
    const float handle = std::min(height, largest);
    // At least 1, so that a slider no wider than its handle doesn't divide by zero. With width 200
    // and a handle of 20, travel is 180 and x = 100 gives (100 - 10) / 180 = 0.5.
    const float travel = std::max(1.0f, width - handle);
    const float position = std::clamp((x - handle / 2) / travel, 0.0f, 1.0f);
    return element->minValue() + position * (element->maxValue() - element->minValue());
}

bool stepSlider(SceneObject& object, int direction) {
    const Slider* slider = object.slider();
    if (slider == nullptr) {
        return false;
    }
    const float step =
        slider->wholeNumbers() ? 1.0f : (slider->maxValue() - slider->minValue()) / 20;
    return moveSlider(object, slider->value() + float(direction) * step);
}

std::optional<KeyCommand> keyCommand(Key key, KeyModifiers modifiers) {
    // Alt+Left has to be caught before the modifier check below, which would answer it with
    // nullopt.
    if (key == Key::Escape || (key == Key::Left && modifiers.alt)) {
        return BackCommand{};
    }
    if (modifiers.alt || modifiers.control) {
        return std::nullopt;
    }
    switch (key) {
    case Key::Tab:
        return modifiers.shift ? FocusStep::Previous : FocusStep::Next;
    case Key::Left:
        return MoveKey::Left;
    case Key::Right:
        return MoveKey::Right;
    case Key::Up:
        return MoveKey::Up;
    case Key::Down:
        return MoveKey::Down;
    case Key::PageUp:
        return MoveKey::PageUp;
    case Key::PageDown:
        return MoveKey::PageDown;
    case Key::Home:
        return MoveKey::Home;
    case Key::End:
        return MoveKey::End;
    case Key::Escape:
        break;
    }
    return std::nullopt;
}

} // namespace ui
