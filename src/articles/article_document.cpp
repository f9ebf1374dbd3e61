#include "articles/article_document.h"

#include "platform/xml_reader.h"

#include <string>
#include <utility>

namespace articles {

namespace {

constexpr const char* articleNumber = "artNum";
constexpr const char* pageNumber = "pageNum";

// XPath 1.0 name tests without a prefix match only elements in no namespace, but the parser has
// no notion of namespaces and compares names as written. An unprefixed element is in a namespace
// when the nearest default-namespace declaration on it or above it names one.
bool inNoNamespace(pugi::xml_node element) {
    for (auto node = element; node.type() == pugi::node_element; node = node.parent()) {
        if (auto declaration = node.attribute("xmlns")) {
            return *declaration.value() == '\0';
        }
    }
    return true;
}

// Keeps the elements whose own name and whose `levels` ancestors' names are in no namespace,
// as every step of the path expressions names one of them.
std::vector<pugi::xml_node> namedInNoNamespace(const pugi::xpath_node_set& selected, int levels) {
    std::vector<pugi::xml_node> kept;
    kept.reserve(selected.size());
    for (const auto& match : selected) {
        bool plain = true;
        auto node = match.node();
        for (int level = 0; level <= levels && plain; ++level, node = node.parent()) {
            plain = inNoNamespace(node);
        }
        if (plain) {
            kept.push_back(match.node());
        }
    }
    return kept;
}

// The two compiled path expressions. The page expression takes its numbers as XPath number
// variables, which compares exactly as the numbers written into the expression text would.
struct Queries {
    pugi::xpath_variable_set numbers;
    pugi::xpath_query allArticles{"Articles/Article"};
    pugi::xpath_query page;

    Queries() {
        numbers.add(articleNumber, pugi::xpath_type_number);
        numbers.add(pageNumber, pugi::xpath_type_number);
        page = pugi::xpath_query("Articles/Article[@artNum = $artNum]/Page[@pageNum = $pageNum]",
                                 &numbers);
    }
};

// One set per thread: the page query's variables are written before each evaluation.
Queries& queries() {
    thread_local Queries compiled;
    return compiled;
}

bool holdsTree(const pugi::xml_document& document) {
    return static_cast<bool>(document.document_element());
}

} // namespace

platform::Result<void> parseArticleDocument(pugi::xml_document& document, std::string_view text,
                                            std::string file) {
    return platform::readXml(document, text, std::move(file));
}

std::optional<std::vector<pugi::xml_node>> selectArticles(const pugi::xml_document& document) {
    if (!holdsTree(document)) {
        return std::nullopt;
    }
    return namedInNoNamespace(queries().allArticles.evaluate_node_set(document), 1);
}

std::optional<std::vector<pugi::xml_node>> selectPages(const pugi::xml_document& document,
                                                       std::int32_t artNum, std::int32_t pageNum) {
    if (!holdsTree(document)) {
        return std::nullopt;
    }
    auto& compiled = queries();
    compiled.numbers.set(articleNumber, static_cast<double>(artNum));
    compiled.numbers.set(pageNumber, static_cast<double>(pageNum));
    return namedInNoNamespace(compiled.page.evaluate_node_set(document), 2);
}

bool turnsTo(const std::vector<pugi::xml_node>& pages) {
    return !pages.empty() && static_cast<bool>(pages.front().find_child([](pugi::xml_node child) {
        return child.type() == pugi::node_element;
    }));
}

std::optional<std::size_t> countReachablePages(const pugi::xml_document& document,
                                               std::int32_t artNum) {
    if (!holdsTree(document)) {
        return std::nullopt;
    }
    // Every page reached past the first is a distinct "Page" element, so the count stays within
    // the document's elements.
    std::int32_t count = 1;
    while (turnsTo(*selectPages(document, artNum, count + 1))) {
        ++count;
    }
    return static_cast<std::size_t>(count);
}

} // namespace articles
