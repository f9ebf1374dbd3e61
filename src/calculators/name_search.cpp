/*
 * Folds a list of names once, then answers each query by plain byte search in the folded copies.
 * The query is folded the same way and split into distinct words, and a name that holds them all
 * gets a rank tuple; the smallest tuples win. Results are positions in the list given to the
 * constructor, so they mean something only against that list in the same order.
 */
#include "calculators/name_search.h"

#include "ui/utf8.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_set>

namespace calculators {
namespace {

char32_t foldLetter(char32_t ch) {
    switch (ch) {
    case U'ə':
    case U'Ə':
        return U'e';
    case U'ı':
    case U'İ':
        return U'i';
    case U'ö':
    case U'Ö':
        return U'o';
    case U'ü':
    case U'Ü':
        return U'u';
    case U'ğ':
    case U'Ğ':
        return U'g';
    case U'ş':
    case U'Ş':
        return U's';
    case U'ç':
    case U'Ç':
        return U'c';
    default:
        break;
    }
    if (ch >= U'A' && ch <= U'Z') {
        return ch - U'A' + U'a';
    }
    // Covers ASCII blanks and control characters too, so a tab or line break in a pasted query
    // also separates words. Capitals have already returned above.
    const bool asciiPunctuation =
        ch < 0x80 && !(ch >= U'a' && ch <= U'z') && !(ch >= U'0' && ch <= U'9');
    return asciiPunctuation ? U' ' : ch;
}

// The words of a query, each once and in their order: a repeated word asks nothing more, and a
// long pasted query may repeat one thousands of times.
std::vector<std::string> wordsOf(const std::string& folded) {
    std::vector<std::string> words;
    // The views point into `folded`, which outlives the set; views into `words` could dangle when
    // the vector grows.
    std::unordered_set<std::string_view> seen;
    std::size_t start = 0;
    while ((start = folded.find_first_not_of(' ', start)) != std::string::npos) {
        // The last word has no blank after it, so npos is cut to the size: "et sud" gives 0 to 2,
        // then 3 to 6.
        const std::size_t end = std::min(folded.find(' ', start), folded.size());
        if (seen.insert(std::string_view(folded).substr(start, end - start)).second) {
            words.push_back(folded.substr(start, end - start));
        }
        start = end;
    }
    return words;
}

// True when `word` occurs in `name` at the start of one of its words.
bool startsAWord(const std::string& name, const std::string& word) {
    // Later occurrences count as well, since the first may lie inside a word: "et" in "setka et"
    // is met at 1, then accepted at 6.
    for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
        if (at == 0 || name[at - 1] == ' ') {
            return true;
        }
    }
    return false;
}

} // namespace

std::string foldForSearch(std::string_view text) {
    std::u32string folded = ui::decodeUtf8(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), foldLetter);
    return ui::encodeUtf8(folded);
}

NameSearch::NameSearch(const std::vector<std::string>& names) {
    m_folded.reserve(names.size());
    for (const auto& name : names) {
        m_folded.push_back(foldForSearch(name));
    }
}

std::vector<std::size_t> NameSearch::find(std::string_view query, std::size_t limit) const {
    const auto words = wordsOf(foldForSearch(query));
    // words.front() below needs a word, and a query of blanks or punctuation alone has none.
    if (words.empty()) {
        return {};
    }
    // Tier, position of the first word, length, list position: smaller is better.
    using Rank = std::tuple<int, std::size_t, std::size_t, std::size_t>;
    std::vector<Rank> matches;
    for (std::size_t i = 0; i < m_folded.size(); ++i) {
        const std::string& name = m_folded[i];
        const std::size_t first = name.find(words.front());
        if (first == std::string::npos) {
            continue;
        }
        bool all = true;
        bool wordStarts = true;
        for (const auto& word : words) {
            if (name.find(word) == std::string::npos) {
                all = false;
                break;
            }
            wordStarts = wordStarts && startsAWord(name, word);
        }
        if (!all) {
            continue;
        }
        // For the query "et", "et supu" ranks (0, 0, 7, i), "mal eti" (1, 4, 7, i) and "setka" (2,
        // 1, 5, i): the tier decides before the shorter length does. Positions and lengths are in
        // UTF-8 bytes.
        const int tier = name.starts_with(words.front()) ? 0 : wordStarts ? 1 : 2;
        matches.emplace_back(tier, first, name.size(), i);
    }
    // Only the part that is returned gets sorted. The list position differs in every tuple, so no
    // two are equal and the order is the same on each run.
    const std::size_t kept = std::min(limit, matches.size());
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(kept),
                      matches.end());
    std::vector<std::size_t> positions;
    positions.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        positions.push_back(std::get<3>(matches[i]));
    }
    return positions;
}

} // namespace calculators
