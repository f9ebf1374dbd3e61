/*
 * Fills a dropdown with the portions of one food or dish and copies the chosen one's grams into a
 * mass field. Both public show methods get a parsed file from `file`, look the name up with
 * portionsIn and pass the list, or null, to `show`, which rebuilds the options and m_shown
 * together. Chosen depends on that, as it finds the portion in m_shown by its option number.
 */
#include "calculators/portion_list.h"

#include "data/resource_paths.h"
#include "platform/numbers.h"
#include "ui/scene.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace calculators {
namespace {

constexpr const char* choosePrompt = "Porsiya seçin";
constexpr const char* nonePrompt = "Porsiya yoxdur";

// The portions files the scene's lists have read, by path; empty where one cannot be read.
struct ScenePortions {
    std::map<std::string, std::optional<data::PortionCollection>, std::less<>> files;
};

// Null stands for an unknown name and for an empty list alike, so callers have one case to handle.
// The pointer leads into `lists` and is good only while that entry exists.
template <class Lists>
const std::vector<data::Portion>* portionsIn(const Lists& lists, std::string_view name) {
    const auto found = lists.find(name);
    return found == lists.end() || found->second.empty() ? nullptr : &found->second;
}

} // namespace

void PortionList::showFoodPortions(const data::CategoryPath& category, std::string_view name) {
    const auto* portions = file(data::foodPortionsFilePath(category));
    show(portions != nullptr ? portionsIn(portions->Foods, name) : nullptr);
}

void PortionList::showDishPortions(std::string_view name) {
    const auto* portions = file(data::dishPortionsPath);
    show(portions != nullptr ? portionsIn(portions->Dishes, name) : nullptr);
}

void PortionList::Chosen(std::int32_t Value) {
    // With three portions, 1 to 3 pass; 0 is the prompt and 4 is ignored. The lower bound is
    // tested first, so the cast never sees a negative number.
    if (Value < 1 || static_cast<std::size_t>(Value) > m_shown.size()) {
        return;
    }
    const float grams = m_shown[static_cast<std::size_t>(Value) - 1].Grams;
    auto& dropdown = *PortionDropDown;
    // Set silently, so that going back to the prompt is not reported as another choice.
    dropdown.setValueSilently(0);
    dropdown.refreshShownValue();
    MassInput->setText(platform::formatGeneral(grams, platform::NumberFormat::invariant()));
}

const data::PortionCollection* PortionList::file(std::string_view path) {
    auto& files = scene().shared<ScenePortions>([] { return ScenePortions(); }).files;
    auto found = files.find(path);
    if (found == files.end()) {
        // Stays empty when loading fails and is stored all the same, so a file that cannot be read
        // is not tried again at every call.
        std::optional<data::PortionCollection> read;
        if (auto loaded = data::PortionCollection::load(scene().environment().resources, path)) {
            read = std::move(loaded).value();
        }
        found = files.emplace(std::string(path), std::move(read)).first;
    }
    // The address holds while further files are added, since inserting into a std::map does not
    // move its elements.
    return found->second ? &*found->second : nullptr;
}

void PortionList::show(const std::vector<data::Portion>* portions) {
    m_shown = portions != nullptr ? *portions : std::vector<data::Portion>();
    auto& dropdown = *PortionDropDown;
    dropdown.clearOptions();
    // The prompt takes option 0 even when there are no portions, so m_shown[i] is option i + 1;
    // Chosen takes that 1 off again.
    dropdown.addOption(m_shown.empty() ? nonePrompt : choosePrompt);
    for (const auto& portion : m_shown) {
        dropdown.addOption(portion.Name);
    }
    dropdown.setValueSilently(0);
    dropdown.refreshShownValue();
    dropdown.setInteractable(!m_shown.empty());
}

const ui::ComponentType& PortionList::type() {
    using C = PortionList;
    static const auto table = ui::ComponentType::of<C>(
        "PortionList",
        {ui::field("PortionDropDown", &C::PortionDropDown), ui::field("MassInput", &C::MassInput)},
        {ui::operation("Chosen", &C::Chosen)});
    return table;
}

} // namespace calculators
