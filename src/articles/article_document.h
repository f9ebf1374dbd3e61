#pragma once

#include "platform/result.h"

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace articles {

// Parses the article document `text`, read from `file`, into `document`, replacing what it held.
// Text that is not well-formed XML leaves `document` empty and fails with the fault at its line.
platform::Result<void> parseArticleDocument(pugi::xml_document& document, std::string_view text,
                                            std::string file);

// The "Article" elements that "Articles/Article" selects, in document order; nullopt when
// `document` holds no tree.
std::optional<std::vector<pugi::xml_node>> selectArticles(const pugi::xml_document& document);

// The "Page" elements that the page expression
//   Articles/Article[@artNum = <artNum>]/Page[@pageNum = <pageNum>]
// selects, in document order; the comparisons are numeric, so "3", "03", "3.0" and " 3 " all
// equal 3. nullopt when `document` holds no tree.
std::optional<std::vector<pugi::xml_node>> selectPages(const pugi::xml_document& document,
                                                       std::int32_t artNum, std::int32_t pageNum);

// The number of "Page" elements that Articles/Article[@artNum = <artNum>]/Page selects; nullopt
// when `document` holds no tree.
std::optional<std::size_t> countPages(const pugi::xml_document& document, std::int32_t artNum);

} // namespace articles
