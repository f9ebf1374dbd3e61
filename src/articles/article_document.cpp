#include "articles/article_document.h"

#include "platform/char_conv.h"
#include "platform/xml_reader.h"

#include <cstring>
#include <string>
#include <system_error>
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

// Calls `keep` with each child element of `parent` named `name` as written, in document order:
// an XPath 1.0 name test without a prefix, as the parser compares names (keepInNoNamespace then
// leaves out those in a namespace).
template <class Keep>
void forEachChild(pugi::xml_node parent, const char* name, Keep&& keep) {
    for (auto child : parent.children()) {
        if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0) {
            keep(child);
        }
    }
}

// Keeps `element` when it and its `levels` ancestors are in no namespace, as every step of the
// path expressions names one of them.
void keepInNoNamespace(std::vector<pugi::xml_node>& kept, pugi::xml_node element, int levels) {
    auto node = element;
    for (int level = 0; level <= levels; ++level, node = node.parent()) {
        if (!inNoNamespace(node)) {
            return;
        }
    }
    kept.push_back(element);
}

// True when `text`, read as XPath 1.0's number() reads a string, equals `number`: optional white
// space, an optional minus sign, digits with an optional decimal part (or a point and digits),
// optional white space; anything else is not a number and equals nothing.
bool equalsAsNumber(const char* text, std::int32_t number) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char* at = text;
    while (space(*at)) {
        ++at;
    }
    const char* start = at;
    if (*at == '-') {
        ++at;
    }
    if (!digit(at[0]) && !(at[0] == '.' && digit(at[1]))) {
        return false;
    }
    while (digit(*at)) {
        ++at;
    }
    if (*at == '.') {
        ++at;
        while (digit(*at)) {
            ++at;
        }
    }
    const char* end = at;
    while (space(*at)) {
        ++at;
    }
    double value = 0;
    return *at == '\0' && platform::fromChars(start, end, value).ec == std::errc() &&
           value == static_cast<double>(number);
}

// True when some attribute of `element` named `name` equals `number`, as XPath compares an
// attribute set with a number.
bool hasNumber(pugi::xml_node element, const char* name, std::int32_t number) {
    for (auto attribute : element.attributes()) {
        if (std::strcmp(attribute.name(), name) == 0 && equalsAsNumber(attribute.value(), number)) {
            return true;
        }
    }
    return false;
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
    // Articles/Article
    std::vector<pugi::xml_node> kept;
    forEachChild(document, "Articles", [&](pugi::xml_node list) {
        forEachChild(list, "Article",
                     [&](pugi::xml_node article) { keepInNoNamespace(kept, article, 1); });
    });
    return kept;
}

std::optional<std::vector<pugi::xml_node>> selectPages(const pugi::xml_document& document,
                                                       std::int32_t artNum, std::int32_t pageNum) {
    if (!holdsTree(document)) {
        return std::nullopt;
    }
    // Articles/Article[@artNum = artNum]/Page[@pageNum = pageNum]
    std::vector<pugi::xml_node> kept;
    forEachChild(document, "Articles", [&](pugi::xml_node list) {
        forEachChild(list, "Article", [&](pugi::xml_node article) {
            if (!hasNumber(article, articleNumber, artNum)) {
                return;
            }
            forEachChild(article, "Page", [&](pugi::xml_node page) {
                if (hasNumber(page, pageNumber, pageNum)) {
                    keepInNoNamespace(kept, page, 2);
                }
            });
        });
    });
    return kept;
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
