#pragma once

#include "data/records.h"
#include "platform/resources.h"
#include "platform/result.h"

#include <string_view>

namespace data {

// Reads reference data files into their records. Static operations only; it keeps no state and
// no cache, so every call reads and parses the resource anew and gives an independent tree.
class XMLOperations {
public:
    XMLOperations() = delete;

    // Loads the text resource at path as a root record T (DailyCalorieNeedsCalc,
    // EnergyConsumptionCalc, FoodNutritionalValueCalc, ProductCollection or
    // MealNutritionalValueCalc). The document element must be T's root element in no namespace;
    // its container element holds one item element per record, read in document order. Names
    // match exactly; an item's child elements may come in any order; elements and attributes
    // that match no field are skipped, also among the items; a field that the file does not give
    // keeps its default. Numbers are XML Schema floats.
    // Fails, giving no record, when there is no resource under path, the text is not well-formed
    // XML (namespace prefixes included), the document element is another one, the container
    // element is missing, or a number element is empty or holds no number; the error names path
    // as its file.
    template <class T>
    static platform::Result<T> Deserialize(const platform::Resources& resources,
                                           std::string_view path);
};

} // namespace data
