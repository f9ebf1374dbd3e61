#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where and why a text is not a well-formed XML document.
struct XmlFault {
    int line = 0; // 1-based
    std::string what;
};

// Checks that `text` is a well-formed XML 1.0 document in UTF-8 (a leading byte-order mark is
// allowed): only characters XML allows, names by XML's name rules, one root element with matched
// tags, unique attribute names in each tag, quoted attribute values without '<', comments,
// processing instructions and CDATA sections closed, "]]>" nowhere in text, references only to
// the five predefined entities and to characters XML allows, and nothing but white space,
// comments and processing instructions outside the root. A document type declaration may name a
// DTD but hold no internal subset: entities declared there would not be expanded. Returns the
// first fault, or nothing for a well-formed document. The nesting is followed without recursion.
std::optional<XmlFault> findXmlFault(std::string_view text);

} // namespace platform
