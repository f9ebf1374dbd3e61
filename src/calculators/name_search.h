#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calculators {

// `text` in the form names are compared in: letters in lower case, each Azerbaijani letter as its
// Latin neighbour (ə → e, ı and İ → i, ö → o, ü → u, ğ → g, ş → s, ç → c), so that a query typed
// on a Latin keyboard finds "Çəkilmiş ət" as "cekilmis et"; ASCII punctuation becomes a blank,
// which separates words. Other characters stay as they are.
[[nodiscard]] std::string foldForSearch(std::string_view text);

// Finds names by part of them, in any letter case and with or without Azerbaijani letters
// (foldForSearch). A name matches when every blank-separated word of the query occurs in it.
// Best matches come first: names that begin with the query's first word, then names in which every
// query word begins a word, then the rest; within each, the earlier the first word occurs, then the
// shorter name, then the order of the list.
class NameSearch {
public:
    NameSearch() = default;
    explicit NameSearch(const std::vector<std::string>& names);

    // The number of names searched.
    std::size_t size() const { return m_folded.size(); }
    // The positions in the list of at most `limit` matching names, best first; none for a query
    // without any word.
    [[nodiscard]] std::vector<std::size_t> find(std::string_view query, std::size_t limit) const;

private:
    std::vector<std::string> m_folded;
};

} // namespace calculators
