// Reads the input as a query of the food and dish searches: the matches are positions in the
// list, each once, at most the limit, and repeating the query's words finds the same.
#include "calculators/name_search.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> names = {"Alma qurusu",
                                        "Alma şirəsi",
                                        "Alma, qabıqlı",
                                        "Qızılalma",
                                        "Pomidor şirəsi",
                                        "Soya südü",
                                        "Südlü şokolad",
                                        "İnək südü, 3,25%",
                                        "Qara çay, dəmlənmiş",
                                        "Şəkər",
                                        "Çay xərçəngi",
                                        "Düyü",
                                        "Ət, çəkilmiş",
                                        "",
                                        "a a a"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const calculators::NameSearch search(names);
    const std::string query(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t limit = 8;
    const auto found = search.find(query, limit);
    const std::set<std::size_t> distinct(found.begin(), found.end());
    if (found.size() > limit || distinct.size() != found.size() ||
        std::any_of(found.begin(), found.end(),
                    [](std::size_t at) { return at >= names.size(); }) ||
        search.find(query + " " + query, limit) != found) {
        std::abort();
    }
    return 0;
}
