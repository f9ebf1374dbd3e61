#pragma once

#include "platform/resources.h"
#include "platform/result.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// One household portion of a food or dish: the label to show, already ending in its grams
// ("1 stəkan, 240 q"), and that mass in grams.
class Portion {
public:
    std::string Name;
    float Grams = 0;
};

// The portions file, root element PortionCollection: the portions of each food (container Foods,
// items Food) and of each dish (container Dishes, items Dish), looked up by the Name attribute of
// the food or dish, each list in the file's order, the one to offer first first. A food or dish
// the file does not name has no portions.
class PortionCollection {
public:
    std::map<std::string, std::vector<Portion>, std::less<>> Foods;
    std::map<std::string, std::vector<Portion>, std::less<>> Dishes;

    // Reads the file at path. Fails when there is no resource under path, the text is not
    // well-formed XML, the document element is another one, or a portion lacks its Name or a
    // Grams holding an XML Schema float; the error names path as its file. Unknown elements and
    // attributes are skipped, as in the other reference files.
    static platform::Result<PortionCollection> load(const platform::Resources& resources,
                                                    std::string_view path);
};

} // namespace data
