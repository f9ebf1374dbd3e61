/*
 * Rebuilds the result rows from scratch whenever the query changes. Typed loads the names on first
 * use, removes the old rows, searches, and clones a row for each match it keeps; a click goes
 * through the row's listener to chosen, which clears the display and hands the position to
 * m_choose. ShowAll raises a flag and runs Typed again on the stored query. Row positions index
 * m_names, which must stay the list m_search was built from.
 */
#include "calculators/name_search_list.h"

#include "ui/scene.h"
#include "ui/stop.h"

#include <algorithm>
#include <string>
#include <utility>

namespace calculators {

// Dropping m_search is what makes the next query ask the new source; m_names goes with it, as the
// two must match.
void NameSearchList::setSource(Source source, Choose choose) {
    m_source = std::move(source);
    m_choose = std::move(choose);
    m_search.reset();
    m_names.clear();
}

void NameSearchList::Typed(std::string query) {
    if (!m_search && m_source) {
        m_names = m_source();
        m_search.emplace(m_names);
    }
    // ShowAll passes the stored query, which is equal, so its flag survives; a different query
    // returns to the short list.
    if (query != m_query) {
        m_showAll = false;
        m_query = query;
    }
    removeRows();
    // Asks for every match, not just MaxResults, because the number left out is needed below.
    auto found = m_search ? m_search->find(query, m_search->size()) : std::vector<std::size_t>();
    if (auto* none = NoResult.get()) {
        // Tested on the folded text, so that "..." counts as nothing asked and not as nothing
        // found.
        const bool asked = foldForSearch(query).find_first_not_of(' ') != std::string::npos;
        none->setActive(asked && found.empty());
    }
    const auto limit = static_cast<std::size_t>(std::max(0, MaxResults));
    // With MaxResults 8 and 11 matches, 3 are hidden and 8 rows built; after ShowAll none are
    // hidden.
    const std::size_t hidden = m_showAll || found.size() <= limit ? 0 : found.size() - limit;
    found.resize(found.size() - hidden);
    showMore(hidden);
    const auto& original = ui::require(ResultTemplate);
    auto& container = ui::require(ResultContainer);
    for (std::size_t position : found) {
        auto& row = scene().instantiate(original, container);
        ui::require(row.findInChildren<ui::TextLabel>()).setText(m_names[position]);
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

void NameSearchList::ShowAll() {
    m_showAll = true;
    Typed(m_query);
}

// `position` comes by value, so it outlasts the row, and the listener holding it, that removeRows
// destroys.
void NameSearchList::chosen(std::size_t position) {
    QueryInput->setText("");
    removeRows();
    showMore(0);
    if (auto* none = NoResult.get()) {
        none->setActive(false);
    }
    if (m_choose) {
        m_choose(position);
    }
}

void NameSearchList::showMore(std::size_t hidden) {
    auto* more = MoreResults.get();
    if (more == nullptr) {
        return;
    }
    more->setActive(hidden > 0);
    if (auto* label = more->findInChildren<ui::TextLabel>(); label != nullptr && hidden > 0) {
        // Works on a copy, so MoreMessage keeps its placeholder for the next count: "{0} more"
        // with 3 gives "3 more". A text without the placeholder is shown as it is.
        std::string message = MoreMessage;
        if (const auto at = message.find("{0}"); at != std::string::npos) {
            message.replace(at, 3, std::to_string(hidden));
        }
        label->setText(std::move(message));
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
         ui::field("MaxResults", &C::MaxResults), ui::field("MoreResults", &C::MoreResults),
         ui::field("MoreMessage", &C::MoreMessage)},
        {ui::operation("Typed", &C::Typed), ui::operation("ShowAll", &C::ShowAll)});
    return table;
}

} // namespace calculators
