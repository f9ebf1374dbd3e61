#pragma once

#include "platform/result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace headless {

// A target of a script command, as written; resolving it against a scene is the driver's business.
struct TargetPath {
    // An object of the shown tree, by its unique name.
    struct ObjectName {
        std::string name;
    };
    // The index-th shown object with a tag, in creation order.
    struct Tag {
        std::string tag;
        std::size_t index = 0;
    };
    // The object a reference field of the scene's one component of a type points to; for a list
    // field, index picks the entry (for a single reference an index means a child, like a following
    // step).
    struct Field {
        std::string component;
        std::string field;
        std::optional<std::size_t> index;
    };
    struct ChildName {
        std::string name;
    };
    struct ChildIndex {
        std::size_t index = 0;
    };
    using Root = std::variant<ObjectName, Tag, Field>;
    using Step = std::variant<ChildName, ChildIndex>;

    std::string spelling;
    Root root;
    std::vector<Step> steps;
};

// Reads "Name", "@tag[i]", "Component.field" or "Component.field[i]", then any number of
// "/childName" or "[i]". The error is a sentence saying what is wrong.
platform::Result<TargetPath> parseTargetPath(std::string_view text);

} // namespace headless
