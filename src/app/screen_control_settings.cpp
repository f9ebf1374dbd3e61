// The appearance settings of the screen controller: theme, background pattern and night mode,
// restored from the key-value store at start-up and stored only from the settings screen.
#include "app/screen_control.h"
#include "platform/key_value_store.h"
#include "platform/numbers.h"
#include "ui/color.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

namespace {

// These names are the link to choices stored by earlier runs: loadSettings reads by them and
// saveSettings writes by them, so a renamed key no longer finds its old value.
constexpr std::string_view nightKey = "isNightTheme";
constexpr std::string_view themeKey = "SelectedTheme";
constexpr std::string_view patternKey = "SelectedPattern";
// In the order they are written.
constexpr std::array settingKeys{nightKey, themeKey, patternKey};

constexpr ui::Color dayBackground{255, 255, 255, 255};
constexpr ui::Color nightBackground{47, 54, 64, 255};
constexpr ui::Color dayVeil{255, 255, 255, 240};
constexpr ui::Color nightVeil{50, 50, 50, 240};
// The fourth number is opacity, so 35 of 255 draws the pattern at about 14 percent.
constexpr ui::Color dayPattern{72, 72, 72, 35};
constexpr ui::Color nightPattern{255, 255, 255, 35};
constexpr ui::Color hiddenPattern{72, 72, 72, 0};

// Accepts 0 up to one less than the list's size; with 8 pictures, 7 is the last valid index and 8
// or -1 stops the running operation.
const ui::Picture& pictureAt(const std::vector<ui::Picture>& pictures, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
        throw ui::Stop();
    }
    return pictures[static_cast<std::size_t>(index)];
}

std::int32_t readWholeNumber(const ui::RefTo<ui::InputField>& field,
                             const platform::NumberFormat& format) {
    const auto value = platform::parseInteger(field->text(), format);
    if (!value) {
        throw ui::Stop();
    }
    return *value;
}

} // namespace

void ScreenControl::loadSettings() {
    if (settingsLoaded) {
        return;
    }
    const auto& store = scene().environment().store;
    isNightTheme = store.getInt(nightKey) != 0;
    SelectedTheme = store.getInt(themeKey);
    SelectedPattern = store.getInt(patternKey);
    // Taken before anything is applied, so the saveSettings calls made while loading compare equal
    // values and find no changed key. The order must match settingKeys, as both are walked by the
    // same index.
    storedSettings = {isNightTheme ? 1 : 0, SelectedTheme, SelectedPattern};
    // The switch has to show the stored mode first, because setIsNightTheme reads the mode back
    // from it and would otherwise replace the stored one.
    if (auto* dayNight = DayNightToggle.get(); dayNight != nullptr && dayNight->toggle()) {
        dayNight->toggle()->setIsOn(isNightTheme);
    }
    setIsNightTheme();
    changeTheme(SelectedTheme);
    changePattern(SelectedPattern);
    // Set last, so a load stopped by a picture index out of range can run again at the next call.
    settingsLoaded = true;
}

void ScreenControl::setIsNightTheme() {
    // When there is a switch its state wins over the field; without one the field keeps its value.
    if (auto* dayNight = DayNightToggle.get(); dayNight != nullptr && dayNight->toggle()) {
        isNightTheme = dayNight->toggle()->isOn();
    }
    changeTheme(SelectedTheme);
    changePattern(SelectedPattern);
    saveSettings();
}

void ScreenControl::changeTheme(std::int32_t num) {
    SelectedTheme = num;
    BGColor->setColor(isNightTheme ? nightBackground : dayBackground);
    const auto& gradients = isNightTheme ? BGGradientNight : BGGradientDay;
    BGGradientObj->setPicture(pictureAt(gradients, num));
    BGGradientWhiteObj->setColor(isNightTheme ? nightVeil : dayVeil);
    saveSettings();
    // Raised after isNightTheme and SelectedTheme are final, since ThemeInterface listeners colour
    // their elements from the controller's current values.
    onThemeColors.raise();
}

void ScreenControl::changePattern(std::int32_t num) {
    SelectedPattern = num;
    auto& pattern = *BgPattern;
    pattern.setColor(isNightTheme ? nightPattern : dayPattern);
    // Pattern 0 is one stretched picture by day and nothing by night, where the picture is emptied
    // and the opacity is 0. Patterns 1 to 7 are tiled, and any other number keeps the current
    // picture and draw mode.
    if (num == 0) {
        pattern.setDrawMode(ui::DrawMode::Stretched);
        if (isNightTheme) {
            pattern.setPicture({});
            pattern.setColor(hiddenPattern);
        } else {
            pattern.setPicture(pictureAt(patternSprites, 0));
        }
    } else if (num >= 1 && num <= 7) {
        pattern.setDrawMode(ui::DrawMode::Tiled);
        pattern.setPicture(pictureAt(patternSprites, num));
    }
    saveSettings();
}

void ScreenControl::saveSettings() {
    if (currentScreen.empty() || currentScreen != SettingsContainer) {
        return;
    }
    // A failed write leaves the previous file whole and the choice applied for this run only;
    // the settings screen says so until a later choice is stored, and lastSettingsSave says why.
    const std::array<std::int32_t, 3> current{isNightTheme ? 1 : 0, SelectedTheme, SelectedPattern};
    std::vector<std::pair<std::string_view, std::int32_t>> changed;
    for (std::size_t i = 0; i < current.size(); ++i) {
        // With {0, 2, 1} stored and {1, 2, 4} current, only isNightTheme = 1 and SelectedPattern =
        // 4 are passed on. After a failed write storedSettings stays as it was, so the next call
        // offers the same keys again.
        if (current[i] != storedSettings[i]) {
            changed.emplace_back(settingKeys[i], current[i]);
        }
    }
    lastSettingsSave = scene().environment().store.setInts(changed);
    if (lastSettingsSave) {
        storedSettings = current;
    }
    if (auto* note = settingsNotSavedNote.get()) {
        note->setActive(!lastSettingsSave);
    }
}

// Takes the three numbers from the input fields without repainting or storing; any night number
// other than 0 means night.
void ScreenControl::inputThemeChanged() {
    const auto& format = scene().environment().numberFormat;
    SelectedTheme = readWholeNumber(inputFieldTheme, format);
    SelectedPattern = readWholeNumber(inputFieldPattern, format);
    isNightTheme = readWholeNumber(inputFieldNight, format) != 0;
}

} // namespace app
