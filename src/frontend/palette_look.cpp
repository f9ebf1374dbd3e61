/*
 * Copies entries of a scene's palette into the QML properties of the items that draw controls.
 * applyPalette() picks the pairs of property and entry for a look, and setColours() and
 * setLengths() look up each entry and set its property. The values are copied, so an item does not
 * follow a later palette change until applyPalette() runs on it again.
 */
#include "frontend/palette_look.h"

#include <initializer_list>

namespace frontend {

namespace {

// A QML property and the palette entry it takes.
struct Taken {
    // Must match the name in the QML item exactly: for an unknown name setProperty() just adds a
    // dynamic property that the item's drawing does not read.
    const char* property;
    std::string_view entry;
};

void setColours(QQuickItem& item, const ui::Palette& palette,
                std::initializer_list<Taken> colours) {
    for (const Taken& taken : colours) {
        item.setProperty(taken.property, paletteColour(palette, taken.entry));
    }
}

void setLengths(QQuickItem& item, const ui::Palette& palette,
                std::initializer_list<Taken> lengths) {
    for (const Taken& taken : lengths) {
        item.setProperty(taken.property, double(palette.number(taken.entry).value_or(0)));
    }
}

} // namespace

QColor paletteColour(const ui::Palette& palette, std::string_view name) {
    const auto colour = palette.colour(name);
    // The alpha goes last, as QColor expects; a missing entry gives alpha 0, so that part is not
    // seen.
    return colour ? QColor(colour->r, colour->g, colour->b, colour->a) : QColor(Qt::transparent);
}

void applyPalette(QQuickItem& item, Look look, const ui::Palette& palette) {
    switch (look) {
    case Look::ToggleSwitch:
        setColours(
            item, palette,
            {{"accent", "brand"}, {"offColour", "toggle-off"}, {"knobColour", "control-knob"}});
        setLengths(item, palette,
                   {{"largestHeight", "toggle-height"},
                    {"length", "toggle-length"},
                    {"knobInset", "toggle-knob-inset"}});
        break;
    case Look::SliderTrack:
        setColours(
            item, palette,
            {{"accent", "brand"}, {"trackColour", "slider-track"}, {"knobColour", "control-knob"}});
        setLengths(item, palette,
                   {{"knobBorder", "control-knob-border"},
                    {"largestHandle", "slider-handle"},
                    {"trackHeight", "slider-track-height"}});
        break;
    case Look::DropdownBox:
        setLengths(item, palette,
                   {{"textPadding", "dropdown-padding"}, {"arrowMargin", "dropdown-arrow-margin"}});
        break;
    case Look::DropdownPopup:
        setColours(item, palette,
                   {{"textColor", "text"},
                    {"surfaceColour", "dropdown-list"},
                    {"borderColour", "dropdown-list-border"},
                    {"highlightColour", "dropdown-list-highlight"},
                    {"currentColour", "dropdown-list-current"}});
        // DropdownPopup::open() reads textPadding and borderWidth back to work out the list's
        // width, so renaming either property means changing it there too.
        setLengths(item, palette,
                   {{"textPadding", "dropdown-padding"},
                    {"borderWidth", "dropdown-list-border-width"},
                    {"radius", "dropdown-list-radius"}});
        break;
    case Look::FocusRing:
        setColours(item, palette, {{"ringColour", "focus"}});
        setLengths(item, palette, {{"ringWidth", "focus-width"}});
        break;
    case Look::Caret:
        // This is the item's own width, so a palette without the entry leaves a caret 0 pixels
        // wide.
        setLengths(item, palette, {{"width", "caret-width"}});
        break;
    // These looks take nothing from the palette. Naming them instead of using a default lets the
    // compiler warn when a new look has no case.
    case Look::PictureImage:
    case Look::SlicedImage:
    case Look::ControlAccess:
    case Look::PressAccess:
    case Look::ToggleAccess:
    case Look::SliderAccess:
        break;
    }
}

} // namespace frontend
