/*
 * Turns each change of the query into a fresh set of result rows, and a click on a row into a call
 * of the owner's function. Names are fetched and folded at the first query after setSource, then
 * reused. Rows carry positions in names_, which is also what the owner receives.
 */
#include "calculators/name_search_list.h"

#include "ui/scene.h"
#include "ui/stop.h"

#include <algorithm>
#include <utility>

namespace calculators {

void NameSearchList::setSource(Source source, Choose choose) {
    source_ = std::move(source);
    choose_ = std::move(choose);
    // Dropping the search makes the next query ask the new source.
    search_.reset();
    names_.clear();
}

void NameSearchList::Typed(std::string query) {
    if (!search_ && source_) {
        // Kept beside the search, which holds only folded forms, because the rows show the names
        // as the source spelled them.
        names_ = source_();
        search_.emplace(names_);
    }
    removeRows();
    // A negative MaxResults counts as 0; converted directly it would become a huge limit.
    const auto limit = static_cast<std::size_t>(std::max(0, MaxResults));
    const auto found = search_ ? search_->find(query, limit) : std::vector<std::size_t>();
    if (auto* none = NoResult.get()) {
        // A query of blanks or punctuation alone, such as "--", folds to no word and does not
        // count as a search that found nothing.
        const bool asked = foldForSearch(query).find_first_not_of(' ') != std::string::npos;
        none->setActive(asked && found.empty());
    }
    const auto& original = ui::require(ResultTemplate);
    auto& container = ui::require(ResultContainer);
    for (std::size_t position : found) {
        auto& row = scene().instantiate(original, container);
        ui::require(row.findInChildren<ui::TextLabel>()).setText(names_[position]);
        ui::require(row.findInChildren<ui::Button>())
            .addListener([list = object().ref(), position] {
                if (auto* owner = list.get()) {
                    if (auto* self = owner->component<NameSearchList>()) {
                        self->chosen(position);
                    }
                }
            });
    }
}

void NameSearchList::chosen(std::size_t position) {
    QueryInput->setText("");
    removeRows();
    if (auto* none = NoResult.get()) {
        none->setActive(false);
    }
    // The owner is called last, when the query and the rows are already cleared.
    if (choose_) {
        choose_(position);
    }
}

void NameSearchList::removeRows() {
    for (ui::SceneObject* row : ui::require(ResultContainer).children()) {
        scene().destroy(*row);
    }
}

const ui::ComponentType& NameSearchList::type() {
    using C = NameSearchList;
    static const auto table = ui::ComponentType::of<C>(
        "NameSearchList",
        {ui::field("QueryInput", &C::QueryInput), ui::field("ResultTemplate", &C::ResultTemplate),
         ui::field("ResultContainer", &C::ResultContainer), ui::field("NoResult", &C::NoResult),
         ui::field("MaxResults", &C::MaxResults)},
        {ui::operation("Typed", &C::Typed)});
    return table;
}

} // namespace calculators
