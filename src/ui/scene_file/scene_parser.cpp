/*
 * Turns the XML text of a scene, and of the parts it includes, into one SceneDescription, judging
 * structure and spelling but not whether component types exist. parseSceneText makes one Reading
 * and starts a SceneReader on the main file. Each include starts a further SceneReader on the same
 * Reading, so names, palette, templates, line numbers and nesting depth carry across files. Once
 * the last file is read, the shared results move into the scene and PaletteResolver puts values in
 * place of "@name". That step comes last because an entry may be written after its first use, even
 * in another file.
 */
#include "ui/scene_file/scene_parser.h"

#include "platform/xml_reader.h"
#include "ui/scene_file/line_index.h"
#include "ui/scene_file/value_syntax.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ui::scene_file {

// The ranges are spelled out so that the answer does not depend on the locale and bytes outside
// ASCII are refused. Include paths, palette names and binding targets rely on this too: as '.',
// '/' and '@' are never part of a name, they can serve as separators.
bool isValidObjectName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

namespace {

// The call to isValidObjectName must come first, as it refuses the empty name, on which front() is
// undefined. "Timer_2" passes, while "2nd" and "on-click" do not.
bool isIdentifier(std::string_view name) {
    return isValidObjectName(name) && name.find('-') == std::string_view::npos &&
           !(name.front() >= '0' && name.front() <= '9');
}

// A control element and the binding events it accepts inside it.
struct ElementKind {
    std::string_view name;
    // When empty, the element takes no children at all, and readElement reports any it finds with
    // "holds nothing".
    std::vector<std::string_view> events;
};

// The kind of element `name` names, or nullptr. There are few kinds, so a list is searched.
const ElementKind* findElementKind(std::string_view name) {
    // Static, so that the pointer handed out stays valid after the call. The message at the end of
    // readObject spells out the same kinds, so a new one has to be added there as well.
    static const std::vector<ElementKind> kinds = {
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
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const ElementKind& k) { return k.name == name; });
    return kind == kinds.end() ? nullptr : &*kind;
}

// "<a>", "<a> and <b>", "<a>, <b> and <c>".
std::string listOfElements(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // The last name is joined by " and ", earlier ones by a comma: with three names, i = 1
            // adds ", " and i = 2 adds " and ".
            list += i + 1 == names.size() ? " and " : ", ";
        }
        list += "<" + std::string(names[i]) + ">";
    }
    return list;
}

// Why PATH cannot be included: absolute, not ending in .xml, leaving the scene folder through
// "..", or not made of valid names separated by '/'. Nothing when it can.
std::optional<std::string> includePathFault(std::string_view path) {
    if (path.starts_with('/')) {
        return "an include path is relative to the scene folder, not absolute";
    }
    if (!path.ends_with(".xml")) {
        return "an included file ends in .xml";
    }
    // The test above guarantees at least four characters to cut. A path of just ".xml" leaves an
    // empty rest, which is refused below as an invalid name.
    std::string_view rest = path.substr(0, path.size() - 4);
    // Takes one part per turn: "menus/top.xml" is checked as "menus" and then "top", where no
    // slash is left and the path is accepted. A doubled or trailing slash yields an empty part and
    // is refused.
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // The name check below would refuse ".." as well, since it allows no dots; testing it here
        // only gives the clearer message.
        if (part == "..") {
            return "an include path may not leave the scene folder";
        }
        if (!isValidObjectName(part)) {
            return "an include path is folder and file names of ASCII letters, digits, '_' and "
                   "'-', separated by '/'";
        }
        if (slash == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(slash + 1);
    }
}

// What the readers of the files of one scene share: the lines of every file read, the object names
// taken, the files being read (to refuse a cycle), the templates found and the source of includes.
struct Reading {
    // Only a reference to the source of includes is kept, so that source must outlive the Reading.
    explicit Reading(const IncludedFiles& files) : includedFiles(files) {}

    SourceLines lines;
    // Covers shown objects and templates alike, so a name used in one file cannot be used again in
    // another.
    std::unordered_set<std::string> names;
    // Works as a stack: a reader pushes its file when constructed and pops it when destroyed.
    // Includes are compared with it as "scenes/PATH", so the main file has to be given in that
    // form for a cycle through it to be recognised.
    std::vector<std::string> openFiles;
    std::vector<ObjectDescription> templates;
    std::vector<PaletteEntry> palette;
    const IncludedFiles& includedFiles;
    int objectDepth = 0; // Objects open around the one being read, across included files.
};

// Deeper nesting is refused rather than read: every later step of loading and laying out a
// scene walks its tree recursively, and no screen needs more than a handful of levels.
constexpr int maxObjectDepth = 100;

// The objects of a file, or of the files it includes, in file order.
using Objects = std::vector<ObjectDescription>;

// Reads one file; a fault is thrown as platform::Error and returned by parseSceneText.
class SceneReader {
public:
    // The members are initialised in the order they are declared, and this relies on it: m_lines
    // indexes m_buffer, and m_offset needs the line count. The index is also built before parse()
    // changes the buffer in place. The file name is still needed by add(), so it is moved only in
    // the body.
    SceneReader(Reading& reading, std::string text, std::string fileName)
        : m_reading(reading), m_buffer(std::move(text)), m_lines(m_buffer),
          m_offset(reading.lines.add(fileName, m_lines.lineCount())) {
        m_reading.openFiles.push_back(std::move(fileName));
    }
    // Nested readers end before the one that started them, also when a fault is thrown, so the
    // last entry is this reader's own.
    ~SceneReader() { m_reading.openFiles.pop_back(); }
    // A copy would pop the list of open files a second time, and its document would point into
    // another reader's buffer.
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;

    // The main file: <scene>.
    SceneDescription readScene() {
        const pugi::xml_node root = parse("scene");
        SceneDescription scene;
        // A flag is needed because an empty <start-order> leaves the list empty, so the list
        // cannot tell whether one was seen.
        bool startOrderSeen = false;
        for (const pugi::xml_node child : root.children()) {
            const std::string_view name = child.name();
            if (name == "object") {
                scene.objects.push_back(readObject(child));
            } else if (name == "template") {
                m_reading.templates.push_back(readObject(child));
            } else if (name == "include") {
                // Appended at once, not gathered for later, so that included objects keep their
                // place between the objects written before and after the include.
                appendIncluded(child, scene.objects);
            } else if (name == "palette") {
                readPalette(child);
            } else if (name == "start-order") {
                if (startOrderSeen) {
                    fail(lineOf(child), "a scene has one <start-order>");
                }
                startOrderSeen = true;
                scene.startOrder = readStartOrder(child);
            } else {
                unexpected(child, "<scene> holds <start-order>, <palette>, <object>, <template> "
                                  "and <include>");
            }
        }
        // Holds only objects and start order at this point; parseSceneText fills in the templates,
        // palette and lines from the Reading.
        return scene;
    }

    // An included file: <scene-part>, whose objects stand where it is included.
    Objects readPart() {
        // A part has no <start-order>: it falls through to unexpected() like any unknown element.
        // The objects returned own their strings, so they outlive this reader and its buffer.
        const pugi::xml_node root = parse("scene-part");
        Objects objects;
        for (const pugi::xml_node child : root.children()) {
            const std::string_view name = child.name();
            if (name == "object") {
                objects.push_back(readObject(child));
            } else if (name == "template") {
                m_reading.templates.push_back(readObject(child));
            } else if (name == "include") {
                appendIncluded(child, objects);
            } else if (name == "palette") {
                readPalette(child);
            } else {
                unexpected(child,
                           "<scene-part> holds <palette>, <object>, <template> and <include>");
            }
        }
        return objects;
    }

private:
    // Parses the text and checks its root element, which takes no attributes.
    pugi::xml_node parse(std::string_view rootName) {
        // In-place parsing keeps attribute values inside m_buffer, so their lines can be found.
        if (auto read = platform::readXmlInPlace(m_document, m_buffer, {}); !read) {
            fail(lineAt(0) + read.error().line - 1, read.error().message);
        }
        const pugi::xml_node root = m_document.document_element();
        // This also keeps the two kinds of file apart: a <scene> cannot be included, nor a
        // <scene-part> loaded as the main file.
        if (root.name() != rootName) {
            fail(lineOf(root), "the root element must be <" + std::string(rootName) + ">, not <" +
                                   std::string(root.name()) + ">");
        }
        allowAttributes(root, {});
        return root;
    }

    // Reads <include file="..."/> and appends the objects of that file.
    void appendIncluded(const pugi::xml_node node, Objects& objects) {
        allowAttributes(node, {"file"});
        for (const pugi::xml_node child : node.children()) {
            unexpected(child, "<include> holds nothing");
        }
        const std::string path = required(node, "file");
        const int line = lineOf(node.attribute("file"), node);
        if (const auto fault = includePathFault(path)) {
            fail(line, "include file=\"" + path + "\": " + *fault);
        }
        const std::string file = "scenes/" + path;
        const auto& open = m_reading.openFiles;
        // Only files still being read count. Naming one file in two places is no cycle, though any
        // object or palette entry in it is then refused as a duplicate name.
        if (std::find(open.begin(), open.end(), file) != open.end()) {
            std::string cycle;
            // Starts at the first opening of the file, leaving out the files that merely led
            // there. If a.xml includes b.xml and b.xml includes a.xml, the message reads
            // "scenes/a.xml includes scenes/b.xml includes scenes/a.xml".
            for (auto it = std::find(open.begin(), open.end(), file); it != open.end(); ++it) {
                cycle += *it + " includes ";
            }
            fail(line, "an include cycle: " + cycle + file);
        }
        // The source may be empty, in which case an include is reported as not found. It is asked
        // without the extension: "menus/top.xml" becomes "menus/top".
        auto text = m_reading.includedFiles
                        ? m_reading.includedFiles(path.substr(0, path.size() - 4))
                        : std::nullopt;
        if (!text) {
            fail(line, "no scene file '" + file + "' among the resources");
        }
        // The temporary reader lives until the end of this statement, so its file stays open for
        // the whole of readPart(), nested includes included, and is closed right after.
        Objects included = SceneReader(m_reading, std::move(*text), file).readPart();
        std::move(included.begin(), included.end(), std::back_inserter(objects));
    }

    // Expects a line in the scene's numbering, as lineAt() and lineOf() give it; a file's own line
    // number would be traced back to the wrong place.
    [[noreturn]] void fail(int line, std::string message) const {
        throw m_reading.lines.fault(line, std::move(message));
    }

    // Offsets are bytes from the start of m_buffer. Parsing in place leaves the start of each
    // value where it was written, so the index made beforehand still fits.
    int lineAt(std::size_t offset) const { return m_offset + m_lines.lineAt(offset); }

    // pugixml gives a negative offset for a node it cannot place in the text, such as a null node;
    // the line is then 0.
    int lineOf(const pugi::xml_node node) const {
        const auto offset = node.offset_debug();
        return offset < 0 ? 0 : lineAt(static_cast<std::size_t>(offset));
    }

    // pugixml keeps no offset for attributes, so the place is worked out from where the value lies
    // in the buffer. In a tag spread over several lines this gives the line of the value itself.
    // An absent attribute yields a static empty string outside the buffer, hence the fallback to
    // the element's line.
    int lineOf(const pugi::xml_attribute attribute, const pugi::xml_node owner) const {
        const char* value = attribute.value();
        if (value >= m_buffer.data() && value < m_buffer.data() + m_buffer.size()) {
            return lineAt(static_cast<std::size_t>(value - m_buffer.data()));
        }
        return lineOf(owner);
    }

    // The loops over children end here for whatever they do not know. Text nodes have an empty
    // name, which matches no element, so stray text arrives by the same path.
    [[noreturn]] void unexpected(const pugi::xml_node node, std::string_view allowed) const {
        const std::string where = "in <" + std::string(node.parent().name()) + ">";
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            const std::string_view text = node.value();
            const auto first = text.find_first_not_of(" \t\r\n");
            if (first == std::string_view::npos) {
                // Only a CDATA section can hold no text or only blanks.
                fail(lineOf(node), "unexpected empty CDATA section " + where);
            }
            const auto last = text.find_last_not_of(" \t\r\n");
            // Points at the first character that is not blank, which may be lines below the start
            // of the node. The subtraction is valid because the text lies inside m_buffer.
            fail(lineAt(static_cast<std::size_t>(text.data() + first - m_buffer.data())),
                 "unexpected text '" + std::string(text.substr(first, last - first + 1)) + "' " +
                     where);
        }
        fail(lineOf(node), "unknown element <" + std::string(node.name()) + "> " + where + ": " +
                               std::string(allowed));
    }

    void allowAttributes(const pugi::xml_node node,
                         std::initializer_list<std::string_view> allowed) const {
        // An empty list refuses every attribute. Where an element's attributes are instead kept as
        // properties, this check is not made and unknown names are passed on.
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
        // Only a value of no characters counts as empty; one made of blanks passes and is left to
        // the caller's own checks.
        if (*attribute.value() == '\0') {
            fail(lineOf(attribute, node), "the attribute '" + std::string(attributeName) +
                                              "' of <" + node.name() + "> is empty");
        }
        return attribute.value();
    }

    Property property(const pugi::xml_attribute attribute, const pugi::xml_node owner) const {
        // Name and value are copied into strings, since the views into m_buffer end with the
        // reader.
        return Property{attribute.name(), attribute.value(), lineOf(attribute, owner)};
    }

    // The node's attributes in file order, but for the one named `skipped`.
    std::vector<Property> properties(const pugi::xml_node node,
                                     std::string_view skipped = {}) const {
        const auto attributes = node.attributes();
        std::vector<Property> properties;
        properties.reserve(
            static_cast<std::size_t>(std::distance(attributes.begin(), attributes.end())));
        for (const pugi::xml_attribute attribute : attributes) {
            // With the default empty `skipped` nothing is left out, as no attribute has an empty
            // name.
            if (attribute.name() != skipped) {
                properties.push_back(property(attribute, node));
            }
        }
        return properties;
    }

    void readPalette(const pugi::xml_node node) {
        using Kind = PaletteEntry::Kind;
        struct Syntax {
            Kind kind;
            // Tells only whether the text can be read. The parsed value is dropped and the entry
            // keeps its text, because a reference is replaced by text.
            bool (*reads)(std::string_view);
            std::string_view expected;
        };
        // The key is both the element's name and the word used for it in messages. The lambdas
        // capture nothing, which lets them be stored as plain function pointers.
        static const std::map<std::string_view, Syntax> kinds = {
            {"colour",
             {Kind::Colour, [](std::string_view t) { return readColor(t).has_value(); },
              colorSyntax}},
            {"number",
             {Kind::Number, [](std::string_view t) { return readFloat(t).has_value(); },
              "a number"}},
            {"insets",
             {Kind::Insets, [](std::string_view t) { return readPadding(t).has_value(); },
              "one number or left,right,top,bottom"}},
        };
        allowAttributes(node, {});
        for (const pugi::xml_node child : node.children()) {
            const auto kind = kinds.find(child.name());
            if (kind == kinds.end()) {
                unexpected(child, "<palette> holds <colour>, <number> and <insets>");
            }
            allowAttributes(child, {"name", "value"});
            PaletteEntry entry{kind->second.kind, required(child, "name"), required(child, "value"),
                               lineOf(child)};
            if (!isValidObjectName(entry.name)) {
                fail(entry.line, "palette name '" + entry.name +
                                     "' may hold only ASCII letters, digits, '_' and '-'");
            }
            // Entries are not resolved themselves, so the value has to be complete here and cannot
            // be taken from another entry.
            if (!kind->second.reads(entry.value)) {
                fail(entry.line, "the " + std::string(kind->first) + " '" + entry.name + "' is " +
                                     std::string(kind->second.expected) + ", not '" + entry.value +
                                     "'");
            }
            const auto& palette = m_reading.palette;
            // Searches the entries of all files read so far and ignores the kind: "@accent" does
            // not say which kind it means, so a colour and a number cannot share that name.
            if (std::any_of(palette.begin(), palette.end(),
                            [&](const PaletteEntry& e) { return e.name == entry.name; })) {
                fail(entry.line, "a second palette entry named '" + entry.name + "'");
            }
            m_reading.palette.push_back(std::move(entry));
        }
    }

    std::vector<StartOrderEntry> readStartOrder(const pugi::xml_node node) const {
        allowAttributes(node, {});
        std::vector<StartOrderEntry> entries;
        for (const pugi::xml_node child : node.children()) {
            // Text has an empty name, so it is refused here together with unknown elements.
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
        // objectDepth counts the objects already open, so 100 levels are accepted and the 101st is
        // refused, before any recursion into it.
        if (m_reading.objectDepth == maxObjectDepth) {
            fail(object.line,
                 "objects are nested more than " + std::to_string(maxObjectDepth) + " deep");
        }
        ++m_reading.objectDepth;
        // A fault thrown below ends the whole reading, so the depth needs no unwinding then.
        object.name = required(node, "name");
        if (!isValidObjectName(object.name)) {
            fail(object.line, "object name '" + object.name +
                                  "' may hold only ASCII letters, digits, '_' and '-'");
        }
        // insert() checks and claims the name in one step. It runs before the children are read,
        // so a child with its parent's name is reported at the child.
        if (!m_reading.names.insert(object.name).second) {
            fail(object.line, "a second object named '" + object.name +
                                  "': names are unique within the scene, templates included");
        }
        object.properties = properties(node, "name");
        for (const pugi::xml_node child : node.children()) {
            const std::string_view kind = child.name();
            if (kind == "object") {
                object.children.push_back(readObject(child));
            } else if (kind == "include") {
                // The object still counts as open here, so the depth continues inside the included
                // file and splitting a tree over files does not get round the limit.
                appendIncluded(child, object.children);
            } else if (kind == "component") {
                // The type is known only after reading, so a fault inside a second component of
                // the same type is reported before the repetition is.
                ComponentDescription component = readComponent(child);
                const bool seen = std::any_of(
                    object.components.begin(), object.components.end(),
                    [&](const ComponentDescription& c) { return c.type == component.type; });
                if (seen) {
                    fail(component.line, "object '" + object.name + "' already has a " +
                                             component.type + " component");
                }
                object.components.push_back(std::move(component));
            } else if (kind == "animator") {
                if (object.animator) {
                    fail(lineOf(child), "object '" + object.name + "' already has an animator");
                }
                object.animator = readAnimator(child);
            } else if (const ElementKind* elementKind = findElementKind(kind)) {
                // One element of each kind per object; different kinds may stand together, such as
                // an <image> and a <button>.
                const bool seen = std::any_of(object.elements.begin(), object.elements.end(),
                                              [&](const auto& e) { return e.kind == kind; });
                if (seen) {
                    fail(lineOf(child),
                         "object '" + object.name + "' already has a <" + std::string(kind) + ">");
                }
                object.elements.push_back(readElement(child, *elementKind));
            } else {
                unexpected(child,
                           "an object holds <object>, <include>, <component>, <animator> and the "
                           "elements <image>, <label>, <rich-label>, <button>, <toggle>, "
                           "<dropdown>, <input>, <slider>, <scroll-view>, <layout>");
            }
        }
        // Matches the increment above. Without it, siblings would add up and a wide but shallow
        // scene would reach the limit.
        --m_reading.objectDepth;
        return object;
    }

    ElementDescription readElement(const pugi::xml_node node, const ElementKind& kind) const {
        ElementDescription element;
        element.kind = kind.name;
        element.line = lineOf(node);
        element.properties = properties(node);
        const auto& events = kind.events;
        for (const pugi::xml_node child : node.children()) {
            const std::string_view name = child.name();
            if (std::find(events.begin(), events.end(), name) != events.end()) {
                element.bindings.push_back(readBinding(child));
            } else if (element.kind == "dropdown" && name == "option") {
                allowAttributes(child, {"text"});
                // An option's text may be empty or absent, so required() is not used. An absent
                // one becomes an empty string carrying the line of the <option>.
                element.options.push_back(Property{"text", child.attribute("text").value(),
                                                   lineOf(child.attribute("text"), child)});
            } else if (events.empty()) {
                unexpected(child, "<" + element.kind + "> holds nothing");
            } else {
                // A copy, because `events` belongs to the shared table. For a dropdown the message
                // then ends "holds <on-change> and <option>".
                auto held = events;
                if (element.kind == "dropdown") {
                    held.push_back("option");
                }
                unexpected(child, "<" + element.kind + "> holds " + listOfElements(held));
            }
        }
        return element;
    }

    // Also reads a clip's <on-end>, in which case `event` is "on-end".
    BindingDescription readBinding(const pugi::xml_node node) const {
        allowAttributes(node, {"call", "arg", "pass-value"});
        BindingDescription binding;
        binding.event = node.name();
        binding.line = lineOf(node);
        const std::string call = required(node, "call");
        const auto at = call.find('@');
        // The dot is looked for after the '@'. In "Menu@start-panel.Open" the '@' is at 4 and the
        // dot at 16, so the object is the 16 - 4 - 1 = 11 characters from 5, "start-panel", and
        // the operation starts at 17.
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
        // pass-value="false" means the same as leaving it out, so it may stand beside arg.
        const bool passes = passValue && std::string_view(passValue.value()) == "true";
        if (constant && passes) {
            fail(binding.line, "a binding passes either arg or the event's value, not both");
        }
        // Presence decides, not content: arg="" passes an empty text as the constant, which
        // differs from passing no argument.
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
        for (const pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) != "field") {
                unexpected(child, "<component> holds <field>");
            }
            // Read in full first, because the name to compare comes from it. Two fields of one
            // name are refused even if their forms differ.
            FieldDescription field = readField(child);
            const bool seen =
                std::any_of(component.fields.begin(), component.fields.end(),
                            [&](const FieldDescription& f) { return f.name == field.name; });
            if (seen) {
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
        // The attribute's name gives the form and its value the text. Counting finds both
        // mistakes: value="3" with ref="door" counts 2, a field with only a name counts 0. An
        // empty value still counts as given.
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
            // Uses the element's own line, since field.line has by now moved to the last value
            // found.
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
                // A flag without a value starts as "false". A written value is kept as it stands,
                // with no check that it is "true" or "false".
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
        clip.properties = properties(node);
        for (const pugi::xml_node child : node.children()) {
            // Any element other than <on-end> is taken as a track below, so text has to be refused
            // explicitly. The allowed list can be empty because unexpected() does not print it for
            // text.
            if (child.type() != pugi::node_element) {
                unexpected(child, "");
            }
            if (std::string_view(child.name()) == "on-end") {
                clip.onEnd.push_back(readBinding(child));
                continue;
            }
            allowAttributes(child, {"from", "to"});
            // Called only for the check; the results are dropped. The values are read again
            // through property(), which keeps the line of each end of the track.
            required(child, "from");
            required(child, "to");
            // The element's name becomes the channel unchecked, so a misspelled channel passes
            // this stage.
            clip.tracks.push_back(
                TrackDescription{child.name(), property(child.attribute("from"), child),
                                 property(child.attribute("to"), child), lineOf(child)});
        }
        return clip;
    }

    Reading& m_reading;
    // The document's names and values point into this string once it is parsed, so it must not be
    // changed or moved while the reader is in use. It is declared before m_lines and m_document,
    // which depend on it.
    std::string m_buffer;
    LineIndex m_lines;
    int m_offset;
    pugi::xml_document m_document;
};

} // namespace

// Replaces every look attribute written "@name" by the value of that palette entry. Texts
// (`text`, `description`) and binding arguments are taken as written.
class PaletteResolver {
public:
    PaletteResolver(const std::vector<PaletteEntry>& palette, const SourceLines& lines)
        : m_lines(lines) {
        for (const PaletteEntry& entry : palette) {
            // Stores the address of each value, so the palette must not grow or move while the
            // resolver is in use. emplace() would keep the first of two equal names, but
            // readPalette lets none through.
            m_values.emplace(entry.name, &entry.value);
        }
    }

    // Walks the object and all its descendants, replacing text in place. Options, bindings and
    // animators are not visited, so an '@' in them stays as written.
    void resolve(ObjectDescription& object) const {
        resolve(object.properties);
        for (ElementDescription& element : object.elements) {
            resolve(element.properties);
        }
        for (ComponentDescription& component : object.components) {
            for (FieldDescription& field : component.fields) {
                // The other forms name objects, pictures or resources, so only a plain value can
                // refer to the palette. Fields have no exception by name: even one called "text"
                // is resolved.
                if (field.form == FieldDescription::Form::Value && field.text.starts_with('@')) {
                    field.text = entryValue(field.text, field.line);
                }
            }
        }
        for (ObjectDescription& child : object.children) {
            resolve(child);
        }
    }

private:
    void resolve(std::vector<Property>& properties) const {
        for (Property& property : properties) {
            // The two exceptions let a label show a text such as "@home" without it being looked
            // up as a palette entry.
            if (property.value.starts_with('@') && property.name != "text" &&
                property.name != "description") {
                // Replaced once; the result is not searched for a further reference.
                property.value = entryValue(property.value, property.line);
            }
        }
    }

    // The value of the entry that a value written "@name" names.
    const std::string& entryValue(std::string_view written, int line) const {
        // Callers have tested for the leading '@', so there is a character to drop. A lone "@"
        // gives an empty name, which no entry can have, and ends in the fault below.
        const std::string_view name = written.substr(1);
        const auto entry = m_values.find(name);
        if (entry == m_values.end()) {
            throw m_lines.fault(line, "no palette entry named '" + std::string(name) + "'");
        }
        return *entry->second;
    }

    // The value of each entry by its name; both belong to the palette, which outlives the resolver.
    std::unordered_map<std::string_view, const std::string*> m_values;
    const SourceLines& m_lines;
};

platform::Result<SceneDescription> parseSceneText(std::string_view text, std::string fileName,
                                                  const IncludedFiles& includedFiles) {
    // Declared outside the reader's statement because it must outlive all readers and still hold
    // templates, palette and lines when they are gone.
    Reading reading(includedFiles);
    try {
        // The text is copied, since parsing in place writes into its buffer and the caller's view
        // is read-only.
        SceneDescription scene =
            SceneReader(reading, std::string(text), std::move(fileName)).readScene();
        scene.templates = std::move(reading.templates);
        scene.palette = std::move(reading.palette);
        // From here on faults must be placed through scene.lines, as the Reading's own table has
        // been moved from.
        scene.lines = std::move(reading.lines);
        // Made only after the palette has reached its final place in the scene, because the
        // resolver keeps pointers to the entries and a reference to the lines.
        const PaletteResolver resolver(scene.palette, scene.lines);
        for (ObjectDescription& object : scene.objects) {
            resolver.resolve(object);
        }
        // Templates are kept apart from the shown tree, so they need their own pass or their
        // "@name" values would remain.
        for (ObjectDescription& object : scene.templates) {
            resolver.resolve(object);
        }
        return scene;
    } catch (const platform::Error& error) {
        // Reading and resolving faults both end here, and the half-built scene is discarded.
        // Exceptions of other types pass through to the caller.
        return error;
    }
}

} // namespace ui::scene_file
