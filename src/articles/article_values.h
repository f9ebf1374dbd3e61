#pragma once

#include "platform/number_format.h"
#include "ui/picture.h"

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace articles {

// The six kinds of page content, in the order in which an element's name is compared with them.
enum class ElementKind { BigImage, Title, Paragraph, ListItem, Image, Table01 };

// The kind whose name equals the element's local name exactly (letter case counts); nullopt for
// any other name, which draws nothing.
std::optional<ElementKind> elementKind(pugi::xml_node element);

// All the text inside `element` joined in document order, nested elements' text included and
// their tags dropped.
std::string elementText(pugi::xml_node element);

// A whole number of the document (artNum, pageNum, TitleImage, picture indexes): decimal digits
// with an optional sign and white space around, 32 bits; nullopt otherwise.
std::optional<std::int32_t> readInteger(std::string_view text);

// Attribute `name` of `element` read as such a number; nullopt when it is missing or malformed.
std::optional<std::int32_t> readIntegerAttribute(pugi::xml_node element, const char* name);

// A picture size ("Width", "Height") in layout units, read in the current number `format`.
std::optional<float> readSize(std::string_view text, const platform::NumberFormat& format);

// The picture at `index` of `pictures`, or nullptr when the index is outside the array.
const ui::Picture* pictureAt(const std::vector<ui::Picture>& pictures, std::int32_t index);

} // namespace articles
