#pragma once

#include "ui/color.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/picture.h"
#include "ui/ref.h"
#include "ui/ref_to.h"

#include <cstdint>
#include <vector>

namespace app {

class ScreenControl;

// The colour applier of one themed element: subscribes to the controller's theme event at its start
// and recolours the images and labels the scene gave it, by day or by night, in the current theme.
class ThemeInterface : public ui::Component {
public:
    // Set by the scene.
    std::vector<ui::Ref> imagesToApply;
    std::vector<ui::Ref> textToApply;
    std::vector<ui::Ref> textTMPToApply;
    bool hasUniqueImage = false;
    bool hasDayUniqueColor = false;
    bool hasNightUniqueColor = false;
    ui::RefTo<ui::Image> uniqueImage;
    ui::Color uniqueColorDay;
    ui::Color uniqueColorNight;
    std::uint8_t dayAlpha = 255;
    std::uint8_t nightAlpha = 255;
    std::vector<ui::Ref> changeableImage;
    ui::DrawMode dayImageType = ui::DrawMode::Stretched;
    ui::Picture dayImage;
    ui::DrawMode nightImageType = ui::DrawMode::Stretched;
    ui::Picture nightImage;

    // What the last setColors resolved.
    std::uint8_t resultAlpha = 0;
    ui::Picture resultImage;
    ui::DrawMode resultImageType = ui::DrawMode::Stretched;
    ui::RefTo<ScreenControl> sc;
    ui::Color resultImageColor;
    ui::Color dayTextColor;
    ui::Color nightTextColor;
    ui::Color resultTextColor;
    bool nightTheme = false;
    std::int32_t selectedTheme = 0;

    // Finds the controller on the shown object tagged "SceneManager" and subscribes setColors.
    void start() override;
    // Colours the elements for the controller's current theme and mode.
    void setColors();

    static const ui::ComponentType& type();
};

// The colour of theme `theme` by day or by night, with `alpha`; theme 0's for numbers outside 0..7.
ui::Color themeColor(std::int32_t theme, bool night, std::uint8_t alpha);

// The text colour by day or by night.
ui::Color textColor(bool night);

} // namespace app
