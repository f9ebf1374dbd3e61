/*
 * Reads typed values out of article elements: their kind, joined text, whole numbers, sizes and
 * the picture an index points to. Input that does not fit comes back as nullopt or nullptr, so the
 * caller decides what to skip. Whole numbers use the invariant format, whereas sizes depend on the
 * format passed in.
 */
#include "articles/article_values.h"

#include "platform/number_reading.h"

#include <array>
#include <utility>

namespace articles {

namespace {

constexpr std::array<std::pair<std::string_view, ElementKind>, 6> kindNames{{
    {"BigImage", ElementKind::BigImage},
    {"Title", ElementKind::Title},
    {"Paragraph", ElementKind::Paragraph},
    {"ListItem", ElementKind::ListItem},
    {"Image", ElementKind::Image},
    {"Table01", ElementKind::Table01},
}};

// Drops a namespace prefix, so "a:Title" and "Title" both give "Title". The view points into the
// document's own storage and must not outlive it.
std::string_view localName(pugi::xml_node element) {
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

} // namespace

std::optional<ElementKind> elementKind(pugi::xml_node element) {
    // A null node also ends here, since its type is not node_element.
    if (element.type() != pugi::node_element) {
        return std::nullopt;
    }
    const auto name = localName(element);
    for (const auto& [kindName, kind] : kindNames) {
        if (name == kindName) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string elementText(pugi::xml_node element) {
    // The character data of every element below, in document order; walked without recursion,
    // so that no depth of nesting can exhaust the stack.
    std::string text;
    // For <p>x<b>y</b>z</p> the walk collects "x", goes down for "y", climbs back and adds "z",
    // giving "xyz". An element without children gives an empty string.
    for (auto node = element.first_child(); node;) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += node.value();
        }
        // An element without children is not entered; it falls through to the step to its sibling.
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs past finished parents. The test against the starting element keeps the walk from
        // running on into that element's own siblings.
        while (node != element && !node.next_sibling()) {
            node = node.parent();
        }
        // Back at the starting element, a null node ends the loop.
        node = node == element ? pugi::xml_node() : node.next_sibling();
    }
    return text;
}

std::optional<std::int32_t> readInteger(std::string_view text) {
    return platform::parseInteger(text, platform::NumberFormat::invariant());
}

std::optional<std::int32_t> readIntegerAttribute(pugi::xml_node element, const char* name) {
    const auto attribute = element.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    return readInteger(attribute.value());
}

std::optional<float> readSize(std::string_view text, const platform::NumberFormat& format) {
    return platform::parseFloat(text, format);
}

const ui::Picture* pictureAt(const std::vector<ui::Picture>& pictures, std::int32_t index) {
    // With three pictures, 0 to 2 are accepted, and -1 and 3 give nullptr. The result points into
    // the vector, so it is valid only until the vector reallocates or goes away.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
        return nullptr;
    }
    return &pictures[static_cast<std::size_t>(index)];
}

} // namespace articles
