#pragma once

#include "platform/result.h"
#include "ui/picture.h"
#include "ui/scene_file/indefinite_article.h"
#include "ui/scene_file/scene_description.h"
#include "ui/scene_file/value_syntax.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class Resources;
}

namespace ui::scene_file {

// The loader's reading of attribute values: every fault is thrown as a platform::Error that names
// the file and the attribute's line, and is returned by buildScene.

template <class T>
struct Choice {
    std::string_view word;
    T value;
};

// Turns attribute texts into values; a fault is thrown as platform::Error.
class PropertyReader {
public:
    PropertyReader(const SourceLines& lines, const platform::Resources& resources)
        : m_lines(lines), m_resources(resources) {}

    [[noreturn]] void fail(int line, std::string message) const {
        throw m_lines.fault(line, std::move(message));
    }

    // The value `reader` makes of the property's text; a fault saying what was expected otherwise.
    template <class Reader>
    auto read(const Property& property, Reader reader, std::string_view expected) const {
        auto value = reader(property.value);
        if (!value) {
            fail(property.line, "'" + property.name + "' needs " + std::string(expected) +
                                    ", not '" + property.value + "'");
        }
        return *value;
    }

    bool flag(const Property& property) const { return read(property, readBool, "true or false"); }
    float number(const Property& property) const {
        return read(property, readFloat, "a decimal number from -1000000 to 1000000");
    }
    float nonNegative(const Property& property) const {
        const float value = number(property);
        if (value < 0) {
            fail(property.line,
                 "'" + property.name + "' needs a number from 0, not '" + property.value + "'");
        }
        return value;
    }
    // A share of the parent's extent, 0 to 1.
    float share(const Property& property) const {
        const float value = number(property);
        if (value < 0 || value > 1) {
            fail(property.line, "'" + property.name + "' needs a number from 0 to 1, not '" +
                                    property.value + "'");
        }
        return value;
    }
    Color color(const Property& property) const { return read(property, readColor, colorSyntax); }

    template <class T>
    T choose(const Property& property, const std::vector<Choice<T>>& choices) const {
        for (const Choice<T>& choice : choices) {
            if (choice.word == property.value) {
                return choice.value;
            }
        }
        std::string words;
        for (const Choice<T>& choice : choices) {
            words += (words.empty() ? "" : ", ") + std::string(choice.word);
        }
        fail(property.line,
             "'" + property.name + "' is one of " + words + ", not '" + property.value + "'");
    }

    // A picture that exists among the resources.
    Picture picture(const std::string& name, int line) const;

    // The text of a resource that exists.
    TextResource textResource(const std::string& path, int line) const;

private:
    const SourceLines& m_lines;
    const platform::Resources& m_resources;
};

// How each attribute of one XML element is applied to its target.
template <class Target>
using Setters =
    std::unordered_map<std::string_view,
                       std::function<void(const PropertyReader&, Target&, const Property&)>>;

template <class Target>
void applyProperties(const PropertyReader& reader, Target& target,
                     const std::vector<Property>& properties, const Setters<Target>& setters,
                     std::string_view element) {
    for (const Property& property : properties) {
        const auto setter = setters.find(property.name);
        if (setter == setters.end()) {
            std::vector<std::string_view> names;
            for (const auto& entry : setters) {
                names.push_back(entry.first);
            }
            std::sort(names.begin(), names.end());
            std::string known;
            for (const std::string_view name : names) {
                known += (known.empty() ? "" : ", ") + std::string(name);
            }
            reader.fail(property.line, "unknown attribute '" + property.name + "' on <" +
                                           std::string(element) + ">; it takes " + known);
        }
        setter->second(reader, target, property);
    }
}

} // namespace ui::scene_file
