/*
 * Gives the headless test scene a controller whose operations leave a visible trace, mostly a text
 * in Title, that a scenario can check. The type tables at the end bind names to the members, and
 * registerComponents offers both types to the registry. State is small: the click count and the
 * list of added rows live in the component, the remembered number in the settings store, from
 * which start reads it back.
 */
#include "showcase_components.h"

#include "platform/key_value_store.h"
#include "platform/number_formatting.h"
#include "ui/registry.h"
#include "ui/scene.h"

namespace showcase {

void Showcase::start() {
    const std::int32_t saved = scene().environment().store.getInt("Saved");
    SavedText->setText("Saxlanılıb: " + std::to_string(saved));
}

void Showcase::Increment() {
    ++clicks;
    write("Sayğac: " + std::to_string(clicks));
}

// The new row is listed before its label is set, so the numbering starts at 1. The template needs
// a TextLabel in it, as the search result is used unchecked.
void Showcase::AddRow() {
    ui::SceneObject& row = scene().instantiate(*RowTemplate, *RowContainer);
    rows.push_back(row.ref());
    row.findInChildren<ui::TextLabel>()->setText("Sətir " + std::to_string(rows.size()));
}

// Rows are found by their tag, not through the list. The number shown comes from a second search,
// so it tells whether the destroyed rows can still be found.
void Showcase::ClearRows() {
    for (ui::SceneObject* row : scene().findAllWithTag("row")) {
        scene().destroy(*row);
    }
    rows.clear();
    write("Sətirlər: " + std::to_string(scene().findAllWithTag("row").size()));
}

// Title changes only when the save fails; SavedText shows the new number after the next start.
void Showcase::Remember(std::int32_t value) {
    if (!scene().environment().store.setInt("Saved", value)) {
        write("Yazılmadı");
    }
}

void Showcase::SetTitle(std::string text) {
    write(text);
}

void Showcase::SetNight(bool night) {
    Title->setColor(night ? ui::Color{255, 255, 255, 255} : ui::Color{50, 50, 50, 255});
}

void Showcase::PickLevel(std::int32_t level) {
    write("Səviyyə " + std::to_string(level));
}

void Showcase::SetVolume(float volume) {
    write("Səs: " + platform::formatFixed2(volume, scene().environment().numberFormat));
}

void Showcase::StartDelay() {
    startRoutine(delayed());
}

// Runs as a coroutine: the wait hands control back to the scene, and the text appears half a
// second later.
ui::Routine Showcase::delayed() {
    co_await ui::wait(0.5);
    write("Gecikmiş");
}

void Showcase::OpenPanel() {
    Panel.object().setActive(true);
    Panel->setBool("open", true);
}

// Lowers the flag again, so the next OpenPanel changes it from false to true.
void Showcase::PanelOpened() {
    Panel->setBool("open", false);
    write("Açıldı");
}

void Showcase::OpenScene(std::string name) {
    scene().environment().sceneHost.loadScene(name);
}

void Showcase::write(const std::string& text) const {
    Title->setText(text);
}

// Built at the first call and kept for the whole run, so the returned reference stays valid. A
// member missing from these lists is not part of the description.
const ui::ComponentType& Showcase::type() {
    static const ui::ComponentType t = ui::ComponentType::of<Showcase>(
        "Showcase",
        {ui::field("Title", &Showcase::Title), ui::field("SavedText", &Showcase::SavedText),
         ui::field("RowTemplate", &Showcase::RowTemplate),
         ui::field("RowContainer", &Showcase::RowContainer), ui::field("Panel", &Showcase::Panel),
         ui::field("rows", &Showcase::rows), ui::field("clicks", &Showcase::clicks)},
        {ui::operation("Increment", &Showcase::Increment),
         ui::operation("AddRow", &Showcase::AddRow),
         ui::operation("ClearRows", &Showcase::ClearRows),
         ui::operation("Remember", &Showcase::Remember),
         ui::operation("SetTitle", &Showcase::SetTitle),
         ui::operation("SetNight", &Showcase::SetNight),
         ui::operation("PickLevel", &Showcase::PickLevel),
         ui::operation("SetVolume", &Showcase::SetVolume),
         ui::operation("StartDelay", &Showcase::StartDelay),
         ui::operation("OpenPanel", &Showcase::OpenPanel),
         ui::operation("PanelOpened", &Showcase::PanelOpened),
         ui::operation("OpenScene", &Showcase::OpenScene)});
    return t;
}

void DigitsOnly::start() {
    // A refused character is turned into U'\0'. The object must have an input field, as the
    // pointer is used unchecked.
    object().input()->addValidator(
        [](const std::string&, int, char32_t ch) { return ch >= U'0' && ch <= U'9' ? ch : U'\0'; });
}

const ui::ComponentType& DigitsOnly::type() {
    static const ui::ComponentType t = ui::ComponentType::of<DigitsOnly>("DigitsOnly", {});
    return t;
}

void registerComponents(ui::ComponentRegistry& registry) {
    registry.add<Showcase>();
    registry.add<DigitsOnly>();
}

} // namespace showcase
