#include "calculators/portion_list.h"

#include "data/resource_paths.h"
#include "platform/numbers.h"
#include "ui/scene.h"

#include <optional>
#include <utility>

namespace calculators {
namespace {

constexpr const char* choosePrompt = "Porsiya seçin";
constexpr const char* nonePrompt = "Porsiya yoxdur";

// The portions file as the scene's lists share it; empty when it cannot be read.
struct ScenePortions {
    std::optional<data::PortionCollection> collection;
};

template <class Lists>
const std::vector<data::Portion>* portionsIn(const Lists& lists, std::string_view name) {
    const auto found = lists.find(name);
    return found == lists.end() || found->second.empty() ? nullptr : &found->second;
}

} // namespace

void PortionList::showFoodPortions(std::string_view name) {
    const auto* portions = collection();
    show(portions != nullptr ? portionsIn(portions->Foods, name) : nullptr);
}

void PortionList::showDishPortions(std::string_view name) {
    const auto* portions = collection();
    show(portions != nullptr ? portionsIn(portions->Dishes, name) : nullptr);
}

void PortionList::Chosen(std::int32_t Value) {
    if (Value < 1 || static_cast<std::size_t>(Value) > shown_.size()) {
        return;
    }
    const float grams = shown_[static_cast<std::size_t>(Value) - 1].Grams;
    auto& dropdown = *PortionDropDown;
    dropdown.setValueSilently(0);
    dropdown.refreshShownValue();
    MassInput->setText(platform::formatGeneral(grams, platform::NumberFormat::invariant()));
}

const data::PortionCollection* PortionList::collection() {
    const auto& portions = scene().shared<ScenePortions>([this] {
        ScenePortions read;
        if (auto loaded = data::PortionCollection::load(scene().environment().resources,
                                                        data::portionsPath)) {
            read.collection = std::move(loaded).value();
        }
        return read;
    });
    return portions.collection ? &*portions.collection : nullptr;
}

void PortionList::show(const std::vector<data::Portion>* portions) {
    shown_ = portions != nullptr ? *portions : std::vector<data::Portion>();
    auto& dropdown = *PortionDropDown;
    dropdown.clearOptions();
    dropdown.addOption(shown_.empty() ? nonePrompt : choosePrompt);
    for (const auto& portion : shown_) {
        dropdown.addOption(portion.Name);
    }
    dropdown.setValueSilently(0);
    dropdown.refreshShownValue();
    dropdown.setInteractable(!shown_.empty());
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
