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

// A page the reader turns to: its first "Page" element holds an element. The page buttons lead
// only to such neighbours.
bool turnsTo(const std::vector<pugi::xml_node>& pages);

// The number of pages the reader reaches from page 1 of article `artNum` by turning forward:
// page 1 and each following number that it turns to, up to the first that it does not.
// Duplicate and unreachable "Page" elements do not count. nullopt when `document` holds no tree.
std::optional<std::size_t> countReachablePages(const pugi::xml_document& document,
                                               std::int32_t artNum);

} // namespace articles
