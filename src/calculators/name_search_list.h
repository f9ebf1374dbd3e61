#pragma once

#include "calculators/name_search.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/input_field.h"
#include "ui/ref.h"
#include "ui/ref_to.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace calculators {

// Search as you type over a list of names (NameSearch): each change of the query field lists the
// best matches as rows cloned from a template, and a click on a row chooses that name. The owner
// screen gives the names and what choosing does (setSource); the names are asked for once, at the
// first query, so that a screen can load them lazily.
class NameSearchList : public ui::Component {
public:
    // Where the user types the query.
    ui::RefTo<ui::InputField> QueryInput;
    // The row cloned once per match: its first button chooses the match, its first text label
    // shows the name.
    ui::Ref ResultTemplate;
    // Holds the rows, best match first.
    ui::Ref ResultContainer;
    // Shown while a query finds nothing; may be empty.
    ui::Ref NoResult;
    // The most rows shown at once, until the user asks for all.
    std::int32_t MaxResults = 8;
    // Shown while a query finds more names than MaxResults; may be empty. Its first text label
    // says how many more, its button (bound to ShowAll) lists them all.
    ui::Ref MoreResults;
    // That label's text, with "{0}" for the number of names not listed.
    std::string MoreMessage;

    using Source = std::function<std::vector<std::string>()>;
    using Choose = std::function<void(std::size_t)>;
    // `source` gives the names once; `choose` takes the position of a chosen name among them.
    void setSource(Source source, Choose choose);

    // Bound to the query field's change: lists the matches of `query`.
    void Typed(std::string query);
    // Lists every match of the current query, until the query changes.
    void ShowAll();

    static const ui::ComponentType& type();

private:
    // The user chose the row of name `position`: the query and the rows go, then the owner acts.
    void chosen(std::size_t position);
    void removeRows();
    void showMore(std::size_t hidden);

    Source m_source;
    Choose m_choose;
    std::optional<NameSearch> m_search;
    std::vector<std::string> m_names;
    std::string m_query;
    bool m_showAll = false;
};

} // namespace calculators
