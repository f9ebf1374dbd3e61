/*
 * Turns one scene object into a single line of text. The line opens with the object's name and
 * whether it is shown, and the requested detail then picks one of three routes: control kinds,
 * texts, or the full description. Each append function adds its piece to the same string, and adds
 * nothing when the object lacks the element it tells of. The order and spelling of the pieces are
 * the output itself, so a change to either alters the transcripts that hold such lines. No state
 * is kept between calls.
 */
#include "headless/state_text.h"

#include "headless/quoted_text.h"
#include "platform/char_conv.h"
#include "ui/scene_object.h"

#include <array>
#include <charconv>

namespace headless {

namespace {

// At most two decimals, without trailing zeros, so that layout results read plainly.
std::string number(float value) {
    // The largest float has 39 digits before the point; with a sign, the point and two decimals
    // that makes 43 characters, so 48 hold any finite value.
    std::array<char, 48> buffer{};
    const auto [end, error] =
        platform::toChars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value),
                          std::chars_format::fixed, 2);
    std::string text = error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
    // A finite value has a decimal point here, so zeros are cut from the fraction and not from the
    // whole part: "100.00" becomes "100." and then "100", and "2.50" becomes "2.5". The fallback
    // "?" has no zero to cut and passes unchanged.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    // A small negative value such as -0.001 is written "-0.00" and cut to "-0" above; it is told
    // as plain zero, so that the sign of a rounded-off value does not show.
    return text == "-0" ? "0" : text;
}

std::string colour(ui::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

// The switch has no default, so a compiler that checks enum switches can point out a mode added
// later; a value that matches no case reads "?".
std::string_view modeName(ui::DrawMode mode) {
    switch (mode) {
    case ui::DrawMode::Stretched:
        return "stretched";
    case ui::DrawMode::Sliced:
        return "sliced";
    case ui::DrawMode::Tiled:
        return "tiled";
    case ui::DrawMode::Filled:
        return "filled";
    }
    return "?";
}

// Element flags are printed only when they differ from the default, so that ordinary lines stay
// short.
void appendFlags(std::string& line, const ui::Element& element) {
    if (!element.enabled()) {
        line += " enabled=false";
    }
}

void appendFlags(std::string& line, const ui::Selectable& element) {
    // The cast picks the overload for plain elements. Without it this call would choose the
    // present function again and recurse without end.
    appendFlags(line, static_cast<const ui::Element&>(element));
    if (!element.interactable()) {
        line += " interactable=false";
    }
    if (element.current()) {
        line += " current";
    }
}

// Whether a label's line tells its colour, size and weight besides its text; what a screen reader
// says is part of the text.
enum class LabelLook { Told, Left };

// Serves both label kinds, with `kind` as the word that tells them apart. The spoken text is
// written only when it differs from the visible one, and with either look, so a test that reads
// just the texts still notices a change in it.
void appendLabel(std::string& line, std::string_view kind, const ui::Label& label, LabelLook look) {
    line += "; " + std::string(kind) + " text=" + quote(label.text());
    if (look == LabelLook::Told) {
        line += " colour=" + colour(label.color()) + " size=" + number(label.fontSize());
        if (label.bold()) {
            line += " bold";
        }
    }
    if (label.spokenText() != label.text()) {
        line += " spoken=" + quote(label.spokenText());
    }
    appendFlags(line, label);
}

void appendRect(std::string& line, const ui::SceneObject& object) {
    const ui::Rect& rect = object.layoutRect();
    line += " rect=" + number(rect.x) + "," + number(rect.y) + "," + number(rect.width) + "," +
            number(rect.height);
}

// The animation overlay, where it is not at rest.
void appendOverlay(std::string& line, const ui::SceneObject& object) {
    // At rest means opacity 1, offset 0,0 and scale 1. The comparisons are exact while the output
    // is rounded: an opacity of 0.999 counts as not at rest and is written "opacity=1".
    const ui::AnimationOverlay& overlay = object.overlay();
    if (overlay.opacity != 1) {
        line += " opacity=" + number(overlay.opacity);
    }
    if (overlay.offset.x != 0 || overlay.offset.y != 0) {
        line += " offset=" + number(overlay.offset.x) + "," + number(overlay.offset.y);
    }
    if (overlay.scale != 1) {
        line += " scale=" + number(overlay.scale);
    }
}

void appendImage(std::string& line, const ui::SceneObject& object) {
    const ui::Image* image = object.image();
    if (image == nullptr) {
        return;
    }
    // Colour, picture and mode are told for every image, with "none" for an empty picture. Radius,
    // edge and shadow appear only when not zero; an edge 2 wide in colour 0,0,0,255 reads
    // "edge=0,0,0,255/2".
    line += "; image colour=" + colour(image->color()) +
            " picture=" + (image->picture().empty() ? std::string("none") : image->picture().name) +
            " mode=" + std::string(modeName(image->drawMode()));
    if (image->cornerRadius() != 0) {
        line += " radius=" + number(image->cornerRadius());
    }
    if (image->edge().width != 0) {
        line += " edge=" + colour(image->edge().colour) + "/" + number(image->edge().width);
    }
    if (image->shadow().depth != 0) {
        line += " shadow=" + colour(image->shadow().colour) + "/" + number(image->shadow().depth);
    }
    appendFlags(line, *image);
}

// The two checks are independent, so an object that carries both kinds of label gets both pieces,
// the plain one first.
void appendLabels(std::string& line, const ui::SceneObject& object, LabelLook look) {
    if (const ui::TextLabel* label = object.text()) {
        appendLabel(line, "label", *label, look);
    }
    if (const ui::RichTextLabel* label = object.richText()) {
        appendLabel(line, "rich-label", *label, look);
    }
}

// Fixes the look argument so that the function has the signature the appender table needs.
void appendLabelsWithLook(std::string& line, const ui::SceneObject& object) {
    appendLabels(line, object, LabelLook::Told);
}

void appendButton(std::string& line, const ui::SceneObject& object) {
    if (const ui::Button* button = object.button()) {
        line += "; button";
        appendFlags(line, *button);
    }
}

void appendToggle(std::string& line, const ui::SceneObject& object) {
    if (const ui::Toggle* toggle = object.toggle()) {
        // The explicit std::string is needed because two character pointers cannot be added.
        line += std::string("; toggle ") + (toggle->isOn() ? "on" : "off");
        appendFlags(line, *toggle);
    }
}

void appendDropdown(std::string& line, const ui::SceneObject& object) {
    if (const ui::Dropdown* dropdown = object.dropdown()) {
        line += "; dropdown value=" + std::to_string(dropdown->value()) +
                " caption=" + quote(dropdown->caption()) +
                " options=" + std::to_string(dropdown->options().size());
        appendFlags(line, *dropdown);
    }
}

void appendInput(std::string& line, const ui::SceneObject& object) {
    if (const ui::InputField* input = object.input()) {
        line += "; input text=" + quote(input->text());
        if (input->readOnly()) {
            line += " read-only";
        }
        appendFlags(line, *input);
    }
}

void appendSlider(std::string& line, const ui::SceneObject& object) {
    if (const ui::Slider* slider = object.slider()) {
        line += "; slider value=" + number(slider->value()) +
                " range=" + number(slider->minValue()) + ".." + number(slider->maxValue());
        appendFlags(line, *slider);
    }
}

void appendScrollView(std::string& line, const ui::SceneObject& object) {
    const ui::ScrollView* view = object.scrollView();
    if (view == nullptr) {
        return;
    }
    // The view may have no content object; the line then says "content=none" and leaves the
    // position out, since there is nothing to read it from.
    const ui::SceneObject* content = view->content().get();
    line += "; scroll-view content=" + (content ? content->name() : std::string("none"));
    if (content != nullptr) {
        // The content's local position shows how far the view is scrolled, as the scrolled content
        // moves and the view itself stays.
        const ui::Vec3& at = content->rectTransform().localPosition;
        line += " position=" + number(at.x) + "," + number(at.y);
    }
    appendFlags(line, *view);
}

void appendAnimator(std::string& line, const ui::SceneObject& object) {
    const ui::Animator* animator = object.animator();
    if (animator == nullptr) {
        return;
    }
    line += "; animator";
    // Flags are written in the order the animator's container yields them, each with its value, so
    // a false flag is told too.
    for (const auto& [flag, value] : animator->flags()) {
        line += " " + flag + "=" + (value ? "true" : "false");
    }
    for (const ui::AnimationClip& clip : animator->clips()) {
        // Playing is asked by name, so a clip without a name is passed over. Several clips may be
        // playing, and each then gets its own "playing=" piece.
        if (!clip.name.empty() && animator->isPlaying(clip.name)) {
            line += " playing=" + clip.name;
        }
    }
    appendFlags(line, *animator);
}

// A control by its kind alone, with what it allows.
void appendControlKind(std::string& line, std::string_view kind, const ui::Selectable* control) {
    if (control != nullptr) {
        line += "; " + std::string(kind);
        appendFlags(line, *control);
    }
}

void appendInputKind(std::string& line, const ui::SceneObject& object) {
    appendControlKind(line, "input", object.input());
    // Here "read-only" follows the flags, while appendInput puts it before them. A disabled
    // read-only field therefore ends in "enabled=false read-only" in this form.
    if (object.input() != nullptr && object.input()->readOnly()) {
        line += " read-only";
    }
}

// The controls an object carries, with whether a toggle is on and what each allows, but not
// their values: those a test reads with `text` or the full line.
void appendControls(std::string& line, const ui::SceneObject& object) {
    appendButton(line, object);
    appendToggle(line, object);
    appendControlKind(line, "dropdown", object.dropdown());
    appendInputKind(line, object);
    appendControlKind(line, "slider", object.slider());
}

// The texts an object shows: its labels', its input field's and its closed dropdown's caption,
// with enabled=false where the element is switched off, but not their look nor what a control
// allows.
void appendTexts(std::string& line, const ui::SceneObject& object) {
    appendLabels(line, object, LabelLook::Left);
    if (const ui::InputField* input = object.input()) {
        line += "; input text=" + quote(input->text());
        // The cast selects the overload that tells only enabled=false; without it
        // interactable=false and current would be written as well, and a test of texts would
        // change with what the control allows. The dropdown below does the same.
        appendFlags(line, static_cast<const ui::Element&>(*input));
    }
    if (const ui::Dropdown* dropdown = object.dropdown()) {
        line += "; dropdown caption=" + quote(dropdown->caption());
        appendFlags(line, static_cast<const ui::Element&>(*dropdown));
    }
}

using Appender = void (*)(std::string&, const ui::SceneObject&);

// The elements an object may carry, in the order the line tells them.
constexpr std::array<Appender, 9> elementAppenders = {
    appendImage, appendLabelsWithLook, appendButton,     appendToggle,   appendDropdown,
    appendInput, appendSlider,         appendScrollView, appendAnimator,
};

} // namespace

// The object's own visibility counts together with its ancestors', so an active child of an
// inactive parent reads "hidden". A hidden object's details are still told. With Visible, an
// object named Save with a blocked button gives "Save: shown; button interactable=false".
std::string stateLine(const ui::SceneObject& object, StateDetail detail) {
    std::string line = object.name() + ": " + (object.activeInHierarchy() ? "shown" : "hidden");
    // Visible and Text return early, so neither tells the tag, the overlay, images, scroll views
    // or animators.
    if (detail == StateDetail::Visible) {
        appendControls(line, object);
        return line;
    }
    if (detail == StateDetail::Text) {
        appendTexts(line, object);
        return line;
    }
    if (!object.tag().empty()) {
        line += " tag=" + object.tag();
    }
    // Rect is the Elements line with the rectangle added after the tag; the rest is the same for
    // both.
    if (detail == StateDetail::Rect) {
        appendRect(line, object);
    }
    appendOverlay(line, object);
    // The table's order is the order of the pieces in the line. A new element needs an appender
    // there and a matching array size.
    for (const Appender append : elementAppenders) {
        append(line, object);
    }
    return line;
}

} // namespace headless
