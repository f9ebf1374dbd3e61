/*
 * Gives listed images and labels their day or night colour. The start looks the controller up by
 * tag, colours at once from its night flag, then subscribes, so that each theme event reads the
 * flag afresh. Without a controller nothing is coloured or subscribed.
 */
#include "app/mode_colours.h"

#include "app/screen_control.h"
#include "ui/image.h"
#include "ui/scene.h"
#include "ui/scene_object.h"
#include "ui/text_label.h"

namespace app {

void ModeColours::start() {
    auto* manager = scene().findWithTag("SceneManager");
    auto* controller = manager != nullptr ? manager->component<ScreenControl>() : nullptr;
    if (controller == nullptr) {
        return;
    }
    apply(controller->isNightTheme);
    controller->onThemeColors.subscribe(*this,
                                        [this, controller] { apply(controller->isNightTheme); });
}

void ModeColours::apply(bool night) {
    for (const ui::Ref& ref : Images) {
        // Entries whose object is gone or carries no image are passed over, so the rest of the
        // list is still coloured.
        if (ui::SceneObject* object = ref.get(); object != nullptr && object->image() != nullptr) {
            object->image()->setColor(night ? ImageNight : ImageDay);
        }
    }
    for (const ui::Ref& ref : Texts) {
        ui::SceneObject* object = ref.get();
        if (object == nullptr) {
            continue;
        }
        // The plain label wins; the rich-text one is tried only when there is none, so one entry
        // colours one label at most.
        ui::Label* label = object->text();
        if (label == nullptr) {
            label = object->richText();
        }
        if (label != nullptr) {
            label->setColor(night ? TextNight : TextDay);
        }
    }
}

const ui::ComponentType& ModeColours::type() {
    using C = ModeColours;
    static const auto table = ui::ComponentType::of<C>(
        "ModeColours", {ui::field("Images", &C::Images), ui::field("ImageDay", &C::ImageDay),
                        ui::field("ImageNight", &C::ImageNight), ui::field("Texts", &C::Texts),
                        ui::field("TextDay", &C::TextDay), ui::field("TextNight", &C::TextNight)});
    return table;
}

} // namespace app
