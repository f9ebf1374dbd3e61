#pragma once

#include "platform/resources.h"
#include "platform/result.h"

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform {

// Reads `text` into `document` when it is a well-formed XML document (findXmlFault), replacing
// what `document` held; otherwise fails with the first fault at its line in `file` and leaves
// `document` empty. The tree holds the elements, attributes, text and CDATA sections, with the
// references replaced; comments, processing instructions and the document type are dropped.
Result<void> readXml(pugi::xml_document& document, std::string_view text, std::string file);

// Reads the text resource at `path` (without extension) into `document` as readXml does, naming
// `path` as the file; fails with "no such text resource" when there is none.
Result<void> readXmlResource(pugi::xml_document& document, const Resources& resources,
                             std::string_view path);

// The same, for a document whose root element must be <root>: gives that element, or fails with
// "document element is <x>, expected <root>".
Result<pugi::xml_node> readXmlResource(pugi::xml_document& document, const Resources& resources,
                                       std::string_view path, std::string_view root);

// The same as readXml over `buffer`, which the tree then points into: the buffer must stay
// unchanged while `document` lives, and the place of a node's name or value in it tells the node's
// line.
Result<void> readXmlInPlace(pugi::xml_document& document, std::string& buffer, std::string file);

} // namespace platform
