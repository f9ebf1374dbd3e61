/*
 * Turns the controller's theme number and night flag into concrete colours, pictures and draw
 * modes, and pushes them onto the referenced elements. At its start the component looks the
 * controller up by scene tag, keeps a reference to it and subscribes to its theme event. When the
 * event fires, setColors first resolves everything into the result fields and then paints from
 * them, so the resolving steps must stay ahead of the painting loops. The palette lookup and the
 * text colour choice are free functions that need no component.
 */
#include "app/theme_interface.h"

#include "app/screen_control.h"
#include "ui/image.h"
#include "ui/scene.h"
#include "ui/scene_object.h"
#include "ui/stop.h"
#include "ui/text_label.h"

#include <array>

namespace app {

namespace {

// One theme's pair of colours. The alpha stored here never reaches the screen through themeColor,
// which overwrites it with the caller's.
struct ThemeColors {
    ui::Color day;
    ui::Color night;
};

// The position in this table is the theme number, so moving an entry changes the colour of an
// already selected theme. The array's size is also the upper bound that themeColor checks against.
constexpr std::array<ThemeColors, 8> themes{{
    {{41, 197, 100, 255}, {8, 39, 20, 255}},
    {{239, 83, 80, 255}, {47, 16, 16, 255}},
    {{12, 173, 245, 255}, {2, 34, 49, 255}},
    {{156, 39, 176, 255}, {31, 7, 35, 255}},
    {{55, 71, 79, 255}, {11, 14, 15, 255}},
    {{255, 193, 7, 255}, {51, 38, 1, 255}},
    {{121, 134, 203, 255}, {24, 26, 40, 255}},
    {{48, 63, 159, 255}, {9, 12, 31, 255}},
}};

constexpr ui::Color dayText{50, 50, 50, 255};
constexpr ui::Color nightText{255, 255, 255, 255};

// Takes the colour by value, so changing the alpha leaves the palette entry or the component's
// field untouched.
ui::Color withAlpha(ui::Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

// Two checks in one: the reference must still resolve, and its object must have an image;
// otherwise the operation stops here.
ui::Image& imageOf(const ui::Ref& ref) {
    return ui::require(ui::require(ref).image());
}

} // namespace

ui::Color themeColor(std::int32_t theme, bool night, std::uint8_t alpha) {
    // The range is checked while the number is still signed, so -1 falls back to entry 0 instead
    // of becoming a huge index. For example theme 3 at night with alpha 128 gives {31, 7, 35,
    // 128}, while theme 8 uses the colours of theme 0.
    const auto& colors = theme >= 0 && theme < static_cast<std::int32_t>(themes.size())
                             ? themes[static_cast<std::size_t>(theme)]
                             : themes[0];
    return withAlpha(night ? colors.night : colors.day, alpha);
}

ui::Color textColor(bool night) {
    return night ? nightText : dayText;
}

void ThemeInterface::start() {
    auto* manager = scene().findWithTag("SceneManager");
    auto* controller = manager != nullptr ? manager->component<ScreenControl>() : nullptr;
    // Without a tagged object or its controller the component stays unsubscribed and sc stays as
    // it was; this is not treated as an error.
    if (controller == nullptr) {
        return;
    }
    // Set before subscribing, because setColors reads the controller through sc.
    sc = ui::Ref(*manager);
    // Nothing is painted here: the first colouring waits until setColors is run.
    controller->onThemeColors.subscribe(*this, [this] { setColors(); });
}

void ThemeInterface::setColors() {
    // Mode and theme are copied once, and the rest of the pass reads the copies.
    nightTheme = sc->isNightTheme;
    selectedTheme = sc->SelectedTheme;
    dayTextColor = dayText;
    nightTextColor = nightText;
    // Both branches set the same four result fields. A result added to one branch only would keep
    // the previous mode's value after a switch.
    if (nightTheme) {
        resultTextColor = nightTextColor;
        resultAlpha = nightAlpha;
        resultImage = nightImage;
        resultImageType = nightImageType;
    } else {
        resultAlpha = dayAlpha;
        resultImage = dayImage;
        resultTextColor = dayTextColor;
        resultImageType = dayImageType;
    }
    // Comes after the branch because it needs resultAlpha: theme 1 by day with dayAlpha 200 gives
    // {239, 83, 80, 200}.
    resultImageColor = themeColor(selectedTheme, nightTheme, resultAlpha);

    if (hasUniqueImage) {
        // The flag is picked per mode, so an image may have its own colour at night and still
        // follow the theme by day.
        const bool ownColor = nightTheme ? hasNightUniqueColor : hasDayUniqueColor;
        if (ownColor) {
            // The own colour's stored alpha is replaced too, so dayAlpha and nightAlpha govern
            // this image in both cases.
            uniqueImage->setColor(
                withAlpha(nightTheme ? uniqueColorNight : uniqueColorDay, resultAlpha));
        } else if (auto* image = uniqueImage.get()) {
            image->setColor(resultImageColor);
        }
    }
    // Picture and draw mode are replaced even on disabled images, unlike the colours below.
    for (const auto& ref : changeableImage) {
        auto& image = imageOf(ref);
        image.setPicture(resultImage);
        image.setDrawMode(resultImageType);
    }
    for (const auto& ref : imagesToApply) {
        // A disabled image keeps its old colour, while a missing one stops the whole pass before
        // any text is coloured.
        if (auto& image = imageOf(ref); image.enabled()) {
            image.setColor(resultImageColor);
        }
    }
    for (const auto& ref : textToApply) {
        auto* object = ref.get();
        // Plain labels are optional: a gone object or one without a label is skipped and the loop
        // goes on.
        auto* label = object != nullptr ? object->text() : nullptr;
        if (label != nullptr && label->enabled()) {
            label->setColor(nightTheme ? nightTextColor : dayTextColor);
        }
    }
    for (const auto& ref : textTMPToApply) {
        // Rich-text labels are required like the images above: a missing one stops the pass, a
        // disabled one is passed over.
        if (auto& label = ui::require(ui::require(ref).richText()); label.enabled()) {
            label.setColor(resultTextColor);
        }
    }
}

const ui::ComponentType& ThemeInterface::type() {
    using C = ThemeInterface;
    // Built once, at the first call, and shared by every instance. setColors is listed as an
    // operation besides being the event's handler.
    static const auto table =
        ui::ComponentType::of<C>("ThemeInterface",
                                 {ui::field("imagesToApply", &C::imagesToApply),
                                  ui::field("textToApply", &C::textToApply),
                                  ui::field("textTMPToApply", &C::textTMPToApply),
                                  ui::field("hasUniqueImage", &C::hasUniqueImage),
                                  ui::field("hasDayUniqueColor", &C::hasDayUniqueColor),
                                  ui::field("hasNightUniqueColor", &C::hasNightUniqueColor),
                                  ui::field("uniqueImage", &C::uniqueImage),
                                  ui::field("uniqueColorDay", &C::uniqueColorDay),
                                  ui::field("uniqueColorNight", &C::uniqueColorNight),
                                  ui::field("dayAlpha", &C::dayAlpha),
                                  ui::field("nightAlpha", &C::nightAlpha),
                                  ui::field("changeableImage", &C::changeableImage),
                                  ui::field("dayImageType", &C::dayImageType),
                                  ui::field("dayImage", &C::dayImage),
                                  ui::field("nightImageType", &C::nightImageType),
                                  ui::field("nightImage", &C::nightImage),
                                  ui::field("resultAlpha", &C::resultAlpha),
                                  ui::field("resultImage", &C::resultImage),
                                  ui::field("resultImageType", &C::resultImageType),
                                  ui::field("sc", &C::sc),
                                  ui::field("resultImageColor", &C::resultImageColor),
                                  ui::field("dayTextColor", &C::dayTextColor),
                                  ui::field("nightTextColor", &C::nightTextColor),
                                  ui::field("resultTextColor", &C::resultTextColor),
                                  ui::field("nightTheme", &C::nightTheme),
                                  ui::field("selectedTheme", &C::selectedTheme)},
                                 {ui::operation("setColors", &C::setColors)});
    return table;
}

} // namespace app
