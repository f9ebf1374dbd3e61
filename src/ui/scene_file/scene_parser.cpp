#include "ui/scene_file/scene_parser.h"

#include "ui/scene_file/line_index.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <unordered_set>
#include <vector>

namespace ui::scene_file {

bool isValidObjectName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

namespace {

bool isIdentifier(std::string_view name) {
    return isValidObjectName(name) && name.find('-') == std::string_view::npos &&
           !(name.front() >= '0' && name.front() <= '9');
}

// The binding events each control element accepts inside it.
const std::map<std::string_view, std::vector<std::string_view>>& elementKinds() {
    static const std::map<std::string_view, std::vector<std::string_view>> kinds = {
        {"image", {}},
        {"label", {}},
        {"rich-label", {}},
        {"button", {"on-click"}},
        {"toggle", {"on-change"}},
        {"dropdown", {"on-change"}},
        {"input", {"on-change", "on-end-edit"}},
        {"slider", {"on-change"}},
        {"scroll-view", {}},
        {"layout", {}},
    };
    return kinds;
}

// "<a>", "<a> and <b>", "<a>, <b> and <c>".
std::string listOfElements(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            list += i + 1 == names.size() ? " and " : ", ";
        }
        list += "<" + std::string(names[i]) + ">";
    }
    return list;
}

// Reads one file; a fault is thrown as platform::Error and returned by parseSceneText.
class SceneReader {
public:
    SceneReader(std::string_view text, std::string fileName)
        : m_buffer(text), m_lines(text), m_file(std::move(fileName)) {}

    SceneDescription read() {
        pugi::xml_document document;
        // In-place parsing keeps attribute values inside m_buffer, so their lines can be found.
        const pugi::xml_parse_result parsed = document.load_buffer_inplace(
            m_buffer.data(), m_buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            fail(m_lines.lineAt(static_cast<std::size_t>(parsed.offset)),
                 std::string("malformed XML: ") + parsed.description());
        }
        const pugi::xml_node root = document.document_element();
        if (std::string_view(root.name()) != "scene") {
            fail(lineOf(root),
                 "the root element must be <scene>, not <" + std::string(root.name()) + ">");
        }
        allowAttributes(root, {});
        SceneDescription scene;
        scene.file = m_file;
        bool startOrderSeen = false;
        for (const pugi::xml_node child : root.children()) {
            const std::string_view name = child.name();
            if (name == "object") {
                scene.objects.push_back(readObject(child));
            } else if (name == "template") {
                scene.templates.push_back(readObject(child));
            } else if (name == "start-order") {
                if (startOrderSeen) {
                    fail(lineOf(child), "a scene has one <start-order>");
                }
                startOrderSeen = true;
                scene.startOrder = readStartOrder(child);
            } else {
                unexpected(child, "<scene> holds <start-order>, <object> and <template>");
            }
        }
        return scene;
    }

private:
    [[noreturn]] void fail(int line, std::string message) const {
        throw platform::Error{std::move(message), m_file, line};
    }

    int lineOf(const pugi::xml_node node) const {
        const auto offset = node.offset_debug();
        return offset < 0 ? 0 : m_lines.lineAt(static_cast<std::size_t>(offset));
    }

    int lineOf(const pugi::xml_attribute attribute, const pugi::xml_node owner) const {
        const char* value = attribute.value();
        if (value >= m_buffer.data() && value < m_buffer.data() + m_buffer.size()) {
            return m_lines.lineAt(static_cast<std::size_t>(value - m_buffer.data()));
        }
        return lineOf(owner);
    }

    [[noreturn]] void unexpected(const pugi::xml_node node, std::string_view allowed) const {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            const std::string_view text = node.value();
            const auto first = text.find_first_not_of(" \t\r\n");
            const auto last = text.find_last_not_of(" \t\r\n");
            fail(m_lines.lineAt(static_cast<std::size_t>(text.data() + first - m_buffer.data())),
                 "unexpected text '" + std::string(text.substr(first, last - first + 1)) +
                     "' in <" + std::string(node.parent().name()) + ">");
        }
        fail(lineOf(node), "unknown element <" + std::string(node.name()) + "> in <" +
                               std::string(node.parent().name()) + ">: " + std::string(allowed));
    }

    void allowAttributes(const pugi::xml_node node,
                         std::initializer_list<std::string_view> allowed) const {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (std::find(allowed.begin(), allowed.end(), attribute.name()) == allowed.end()) {
                fail(lineOf(attribute, node), "unknown attribute '" +
                                                  std::string(attribute.name()) + "' on <" +
                                                  std::string(node.name()) + ">");
            }
        }
    }

    std::string required(const pugi::xml_node node, const char* attributeName) const {
        const pugi::xml_attribute attribute = node.attribute(attributeName);
        if (!attribute) {
            fail(lineOf(node),
                 "<" + std::string(node.name()) + "> needs the attribute '" + attributeName + "'");
        }
        if (*attribute.value() == '\0') {
            fail(lineOf(attribute, node), "the attribute '" + std::string(attributeName) +
                                              "' of <" + node.name() + "> is empty");
        }
        return attribute.value();
    }

    Property property(const pugi::xml_attribute attribute, const pugi::xml_node owner) const {
        return Property{attribute.name(), attribute.value(), lineOf(attribute, owner)};
    }

    std::vector<StartOrderEntry> readStartOrder(const pugi::xml_node node) const {
        allowAttributes(node, {});
        std::vector<StartOrderEntry> entries;
        for (const pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) != "type") {
                unexpected(child, "<start-order> lists <type name=\"...\"/>");
            }
            allowAttributes(child, {"name"});
            entries.push_back({required(child, "name"), lineOf(child)});
        }
        return entries;
    }

    ObjectDescription readObject(const pugi::xml_node node) {
        ObjectDescription object;
        object.line = lineOf(node);
        object.name = required(node, "name");
        if (!isValidObjectName(object.name)) {
            fail(object.line, "object name '" + object.name +
                                  "' may hold only ASCII letters, digits, '_' and '-'");
        }
        if (!m_names.insert(object.name).second) {
            fail(object.line, "a second object named '" + object.name +
                                  "': names are unique within the scene, templates included");
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (std::string_view(attribute.name()) != "name") {
                object.properties.push_back(property(attribute, node));
            }
        }
        std::set<std::string, std::less<>> componentTypes;
        for (const pugi::xml_node child : node.children()) {
            const std::string_view kind = child.name();
            if (kind == "object") {
                object.children.push_back(readObject(child));
            } else if (kind == "component") {
                ComponentDescription component = readComponent(child);
                if (!componentTypes.insert(component.type).second) {
                    fail(component.line, "object '" + object.name + "' already has a " +
                                             component.type + " component");
                }
                object.components.push_back(std::move(component));
            } else if (kind == "animator") {
                if (object.animator) {
                    fail(lineOf(child), "object '" + object.name + "' already has an animator");
                }
                object.animator = readAnimator(child);
            } else if (elementKinds().contains(kind)) {
                const bool seen = std::any_of(object.elements.begin(), object.elements.end(),
                                              [&](const auto& e) { return e.kind == kind; });
                if (seen) {
                    fail(lineOf(child),
                         "object '" + object.name + "' already has a <" + std::string(kind) + ">");
                }
                object.elements.push_back(readElement(child));
            } else {
                unexpected(child, "an object holds <object>, <component>, <animator> and the "
                                  "elements <image>, <label>, <rich-label>, <button>, <toggle>, "
                                  "<dropdown>, <input>, <slider>, <scroll-view>, <layout>");
            }
        }
        return object;
    }

    ElementDescription readElement(const pugi::xml_node node) const {
        ElementDescription element;
        element.kind = node.name();
        element.line = lineOf(node);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.properties.push_back(property(attribute, node));
        }
        const auto& events = elementKinds().at(element.kind);
        for (const pugi::xml_node child : node.children()) {
            const std::string_view name = child.name();
            if (std::find(events.begin(), events.end(), name) != events.end()) {
                element.bindings.push_back(readBinding(child));
            } else if (element.kind == "dropdown" && name == "option") {
                allowAttributes(child, {"text"});
                element.options.push_back(Property{"text", child.attribute("text").value(),
                                                   lineOf(child.attribute("text"), child)});
            } else if (events.empty()) {
                unexpected(child, "<" + element.kind + "> holds nothing");
            } else {
                auto held = events;
                if (element.kind == "dropdown") {
                    held.push_back("option");
                }
                unexpected(child, "<" + element.kind + "> holds " + listOfElements(held));
            }
        }
        return element;
    }

    BindingDescription readBinding(const pugi::xml_node node) const {
        allowAttributes(node, {"call", "arg", "pass-value"});
        BindingDescription binding;
        binding.event = node.name();
        binding.line = lineOf(node);
        const std::string call = required(node, "call");
        const auto at = call.find('@');
        const auto dot = call.find('.', at == std::string::npos ? 0 : at);
        if (at == std::string::npos || dot == std::string::npos) {
            fail(binding.line, "call=\"" + call + "\" is not Component@Object.Operation");
        }
        binding.component = call.substr(0, at);
        binding.object = call.substr(at + 1, dot - at - 1);
        binding.operation = call.substr(dot + 1);
        if (!isIdentifier(binding.component) || !isValidObjectName(binding.object) ||
            !isIdentifier(binding.operation)) {
            fail(binding.line, "call=\"" + call + "\" is not Component@Object.Operation");
        }
        const pugi::xml_attribute constant = node.attribute("arg");
        const pugi::xml_attribute passValue = node.attribute("pass-value");
        if (passValue && std::string_view(passValue.value()) != "true" &&
            std::string_view(passValue.value()) != "false") {
            fail(binding.line,
                 "pass-value is true or false, not '" + std::string(passValue.value()) + "'");
        }
        const bool passes = passValue && std::string_view(passValue.value()) == "true";
        if (constant && passes) {
            fail(binding.line, "a binding passes either arg or the event's value, not both");
        }
        if (constant) {
            binding.argument = BindingDescription::Argument::Constant;
            binding.constant = constant.value();
        } else if (passes) {
            binding.argument = BindingDescription::Argument::EventValue;
        }
        return binding;
    }

    ComponentDescription readComponent(const pugi::xml_node node) const {
        allowAttributes(node, {"type"});
        ComponentDescription component;
        component.line = lineOf(node);
        component.type = required(node, "type");
        std::set<std::string, std::less<>> fieldNames;
        for (const pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) != "field") {
                unexpected(child, "<component> holds <field>");
            }
            FieldDescription field = readField(child);
            if (!fieldNames.insert(field.name).second) {
                fail(field.line, "field '" + field.name + "' is set twice");
            }
            component.fields.push_back(std::move(field));
        }
        return component;
    }

    FieldDescription readField(const pugi::xml_node node) const {
        static const std::map<std::string_view, FieldDescription::Form> forms = {
            {"value", FieldDescription::Form::Value},
            {"ref", FieldDescription::Form::Ref},
            {"refs", FieldDescription::Form::Refs},
            {"picture", FieldDescription::Form::Picture},
            {"pictures", FieldDescription::Form::Pictures},
            {"resource", FieldDescription::Form::Resource},
        };
        allowAttributes(node, {"name", "value", "ref", "refs", "picture", "pictures", "resource"});
        FieldDescription field;
        field.line = lineOf(node);
        field.name = required(node, "name");
        int valueCount = 0;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const auto form = forms.find(attribute.name());
            if (form != forms.end()) {
                field.form = form->second;
                field.text = attribute.value();
                field.line = lineOf(attribute, node);
                ++valueCount;
            }
        }
        if (valueCount != 1) {
            fail(lineOf(node), "field '" + field.name +
                                   "' needs exactly one of value, ref, refs, picture, pictures, "
                                   "resource");
        }
        return field;
    }

    AnimatorDescription readAnimator(const pugi::xml_node node) const {
        allowAttributes(node, {});
        AnimatorDescription animator;
        animator.line = lineOf(node);
        for (const pugi::xml_node child : node.children()) {
            const std::string_view name = child.name();
            if (name == "flag") {
                allowAttributes(child, {"name", "value"});
                const std::string flagName = required(child, "name");
                const bool seen =
                    std::any_of(animator.flags.begin(), animator.flags.end(),
                                [&](const Property& flag) { return flag.name == flagName; });
                if (seen) {
                    fail(lineOf(child), "flag '" + flagName + "' is declared twice");
                }
                const pugi::xml_attribute value = child.attribute("value");
                animator.flags.push_back(
                    Property{flagName, value ? value.value() : "false", lineOf(child)});
            } else if (name == "clip") {
                animator.clips.push_back(readClip(child));
            } else {
                unexpected(child, "<animator> holds <flag> and <clip>");
            }
        }
        return animator;
    }

    ClipDescription readClip(const pugi::xml_node node) const {
        ClipDescription clip;
        clip.line = lineOf(node);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            clip.properties.push_back(property(attribute, node));
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                unexpected(child, "");
            }
            if (std::string_view(child.name()) == "on-end") {
                clip.onEnd.push_back(readBinding(child));
                continue;
            }
            allowAttributes(child, {"from", "to"});
            required(child, "from");
            required(child, "to");
            clip.tracks.push_back(
                TrackDescription{child.name(), property(child.attribute("from"), child),
                                 property(child.attribute("to"), child), lineOf(child)});
        }
        return clip;
    }

    std::string m_buffer;
    LineIndex m_lines;
    std::string m_file;
    std::unordered_set<std::string> m_names;
};

} // namespace

platform::Result<SceneDescription> parseSceneText(std::string_view text, std::string fileName) {
    try {
        return SceneReader(text, std::move(fileName)).read();
    } catch (const platform::Error& error) {
        return error;
    }
}

} // namespace ui::scene_file
