/*
 * Reads five kinds of reference file with one generic loader, driven by a compile-time table for
 * each root record. A load parses the document, checks its namespace prefixes, then its root
 * element, and only then copies container items into the record. Each item is filled from its Name
 * attribute and its child elements, and is added to the list once it has been read in full. Any
 * failure drops the partly built record and returns an error carrying the path.
 */
#include "data/xml_operations.h"

#include "platform/number_reading.h"
#include "platform/xml_reader.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

namespace data {
namespace {

// How one child element of an item maps to a field: a number or a text.
template <class Item>
struct Field {
    std::string_view xmlName;
    // A table entry sets either this pointer or the text one. The reader tests text first and
    // otherwise uses number unchecked, so an entry with neither set would break it.
    float Item::*number = nullptr;
    std::optional<std::string> Item::*text = nullptr;
};

// The shape of one kind of file: element names, the root's list, the item's name attribute
// field and its element fields. One table per root record; the loader below is shared.
template <class Root>
struct FileShape;

// Binds element names to member pointers, which lets the loader fill any root record without
// knowing its type. Renaming an element here changes which files load.
template <>
struct FileShape<DailyCalorieNeedsCalc> {
    using Item = ActivityValue;
    static constexpr std::string_view root = "ActivityCollection";
    static constexpr std::string_view container = "Activities";
    static constexpr std::string_view item = "Activity";
    static constexpr auto list = &DailyCalorieNeedsCalc::Activities;
    static constexpr auto name = &ActivityValue::Name;
    static constexpr std::array<Field<Item>, 1> fields{{{"Value", &ActivityValue::Value}}};
};

template <>
struct FileShape<EnergyConsumptionCalc> {
    using Item = ActionKkal;
    static constexpr std::string_view root = "ActionCollection";
    static constexpr std::string_view container = "Actions";
    static constexpr std::string_view item = "Action";
    static constexpr auto list = &EnergyConsumptionCalc::Actions;
    static constexpr auto name = &ActionKkal::Name;
    static constexpr std::array<Field<Item>, 1> fields{{{"Kkal", &ActionKkal::Value}}};
};

template <>
struct FileShape<FoodNutritionalValueCalc> {
    using Item = CategoryPath;
    static constexpr std::string_view root = "CategoryCollection";
    static constexpr std::string_view container = "Categories";
    static constexpr std::string_view item = "Category";
    static constexpr auto list = &FoodNutritionalValueCalc::Categories;
    static constexpr auto name = &CategoryPath::Name;
    // The null in the second place skips the number pointer, which makes FileName a text field.
    static constexpr std::array<Field<Item>, 1> fields{
        {{"FileName", nullptr, &CategoryPath::FileName}}};
};

template <>
struct FileShape<ProductCollection> {
    using Item = ProductInfo;
    static constexpr std::string_view root = "ProductionCollection";
    static constexpr std::string_view container = "Products";
    static constexpr std::string_view item = "Product";
    static constexpr auto list = &ProductCollection::Products;
    // This name field is a plain string, where some other tables point to an optional one. The
    // loader's assignment works for both, but an absent attribute here leaves the default
    // "Product".
    static constexpr auto name = &ProductInfo::Name;
    // Built at compile time from productNumbers, so element names and fields are paired in a
    // single place. The size 16 must not exceed that table's, since each index is read from it.
    static constexpr std::array<Field<Item>, 16> fields = [] {
        std::array<Field<Item>, 16> made{};
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = {productNumbers[i].element, productNumbers[i].field};
        }
        return made;
    }();
};

template <>
struct FileShape<MealNutritionalValueCalc> {
    using Item = MealInfo;
    static constexpr std::string_view root = "MealCollection";
    static constexpr std::string_view container = "Meals";
    static constexpr std::string_view item = "Meal";
    static constexpr auto list = &MealNutritionalValueCalc::Meals;
    static constexpr auto name = &MealInfo::Name;
    static constexpr std::array<Field<Item>, 4> fields{{
        {"Protein", &MealInfo::Protein},
        {"Fat", &MealInfo::Fat},
        {"Hydrocarbon", &MealInfo::Hydrocarbon},
        {"Calorie", &MealInfo::Calorie},
    }};
};

bool hasPrefix(const char* name) {
    return std::strchr(name, ':') != nullptr;
}

// The result is a view into the given name, so it must be copied before the document goes away.
// For "a:b" it gives "a"; a name without a colon comes back whole, which is why callers test
// hasPrefix first.
std::string_view prefixOf(const char* name) {
    const std::string_view view(name);
    return view.substr(0, view.find(':'));
}

// The namespace prefixes declared on the open elements of a walk through a document, counted
// so that a lookup costs the same however deep the element is.
class PrefixScopes {
public:
    // Opens `element`, adding the prefixes it declares.
    void enter(pugi::xml_node element) {
        // Noted before this element's own prefixes are added, so that leave knows where they
        // begin.
        m_openedAt.push_back(m_declared.size());
        for (auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // Takes "a" from "xmlns:a". A default namespace, plain xmlns, declares no prefix and
            // is left to isElement.
            if (name.starts_with("xmlns:")) {
                m_declared.push_back(name.substr(6));
                // Counted and not just flagged, because a nested element may declare the same
                // prefix again. With "a" on two open elements the count is 2; closing the inner
                // one leaves 1, so "a" is still declared.
                ++m_counts[m_declared.back()];
            }
        }
    }
    // Closes the innermost open element, removing what it declared.
    void leave() {
        // The counts must go down before the resize, which discards the names needed to find them.
        // Each leave needs a matching earlier enter.
        for (std::size_t i = m_openedAt.back(); i < m_declared.size(); ++i) {
            --m_counts[m_declared[i]];
        }
        m_declared.resize(m_openedAt.back());
        m_openedAt.pop_back();
    }
    bool declares(std::string_view prefix) const {
        // The XML namespaces standard binds these two prefixes itself, so documents may use them
        // undeclared.
        if (prefix == "xml" || prefix == "xmlns") {
            return true;
        }
        const auto found = m_counts.find(prefix);
        // Closed prefixes stay in the map with a count of 0, so finding an entry is not enough.
        return found != m_counts.end() && found->second > 0;
    }

private:
    std::vector<std::string_view> m_declared; // Views into the document's attribute names.
    std::vector<std::size_t> m_openedAt;      // The size of m_declared as each element opened.
    std::map<std::string_view, int, std::less<>> m_counts;
};

// Namespace well-formedness: every prefix of an element or attribute name is declared. Walks
// the tree without recursion, so that no depth of nesting can exhaust the stack.
std::optional<std::string> undeclaredPrefix(pugi::xml_node root) {
    PrefixScopes scopes;
    for (auto node = root; node;) {
        if (node.type() == pugi::node_element) {
            // Entered before the checks, since declarations on an element also cover its own name
            // and all its attributes, whatever their order.
            scopes.enter(node);
            if (hasPrefix(node.name()) && !scopes.declares(prefixOf(node.name()))) {
                return std::string(prefixOf(node.name()));
            }
            for (auto attribute : node.attributes()) {
                if (hasPrefix(attribute.name()) && !scopes.declares(prefixOf(attribute.name()))) {
                    return std::string(prefixOf(attribute.name()));
                }
            }
        }
        // Goes down first, giving document order. A node without children falls through to the
        // closing loop below.
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Closes the elements that end here, up to the first with a next sibling.
        while (true) {
            // Text and other non-element nodes were never entered, so leaving for them would close
            // the wrong scope.
            if (node.type() == pugi::node_element) {
                scopes.leave();
            }
            // Tested before the siblings, so the walk stays inside root even when something
            // follows it in the document. The null node ends the outer loop.
            if (node == root) {
                node = pugi::xml_node();
                break;
            }
            if (node.next_sibling()) {
                node = node.next_sibling();
                break;
            }
            node = node.parent();
        }
    }
    return std::nullopt;
}

// True for an element with that local name in no namespace: no prefix, and no default
// namespace declared on it or an ancestor (xmlns="" undeclares one).
bool isElement(pugi::xml_node node, std::string_view localName) {
    // Compares the full name, prefix included, so "a:Value" does not match "Value".
    if (node.type() != pugi::node_element || node.name() != localName) {
        return false;
    }
    // The nearest xmlns decides, so the climb stops at the first one found. With a namespace on
    // the root and xmlns="" on a container, the container's items count as being in no namespace.
    for (auto element = node; element.type() == pugi::node_element; element = element.parent()) {
        if (auto declaration = element.attribute("xmlns")) {
            return declaration.value()[0] == '\0';
        }
    }
    return true;
}

// The character data directly inside an element, entities decoded.
std::string textOf(pugi::xml_node element, bool& hasChildElements) {
    // Joins text and CDATA pieces in order, so "1" and "2" split by a comment give "12". Text
    // inside nested elements is left out; the flag tells the caller that such elements exist.
    std::string text;
    hasChildElements = false;
    for (auto child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            hasChildElements = true;
        }
    }
    return text;
}

// Counts from one for the reader: index 2 is reported as item 3. The name is added when there is
// one, as it is easier to find in the file.
std::string describe(std::size_t index, pugi::xml_node item, std::string_view itemName) {
    std::string where = "item " + std::to_string(index + 1) + " <" + std::string(itemName);
    if (auto name = item.attribute("Name")) {
        where += " Name=\"" + std::string(name.value()) + "\"";
    }
    return where + ">";
}

// Appended piece by piece: GCC 12 at -O3 takes a chain of operator+ for overlapping copies.
std::string noNumberMessage(std::string_view xmlName, std::string_view text) {
    std::string message = "<";
    message.append(xmlName).append("> holds no number: \"").append(text).append("\"");
    return message;
}

// Fills one item from its element; fails with the reason when a number cannot be read.
template <class Item, std::size_t N>
platform::Result<void> readItem(pugi::xml_node element, Item& item,
                                const std::array<Field<Item>, N>& fields) {
    // Going through the children, and not the fields, makes their order irrelevant and leaves
    // absent fields at their defaults. When an element is repeated, the last one wins.
    for (auto child : element.children()) {
        for (const auto& field : fields) {
            if (!isElement(child, field.xmlName)) {
                continue;
            }
            bool hasChildElements = false;
            std::string text = textOf(child, hasChildElements);
            if (field.text != nullptr) {
                // Kept untrimmed, and nested elements are tolerated. An empty element stores an
                // empty text, which differs from the absent value of a missing element.
                item.*field.text = std::move(text);
                continue;
            }
            // A nested element spoils a number even if the text around it would parse, so 5
            // followed by a child element is an error.
            const auto number = hasChildElements ? std::nullopt : platform::parseXsdFloat(text);
            if (!number) {
                return platform::Error{noNumberMessage(field.xmlName, text)};
            }
            item.*field.number = *number;
        }
    }
    return {};
}

// Takes lists that hold their items directly. For a list of shared pointers, Item would be deduced
// as two different types, so this overload drops out and the next one is chosen.
template <class Item>
void append(std::vector<Item>& list, Item&& item) {
    list.push_back(std::move(item));
}

// Moves the item into a shared object of its own, so holders can keep it after the list is gone.
template <class Item>
void append(std::vector<std::shared_ptr<Item>>& list, Item&& item) {
    list.push_back(std::make_shared<Item>(std::move(item)));
}

template <class Root>
platform::Result<Root> load(const platform::Resources& resources, std::string_view path) {
    using Shape = FileShape<Root>;
    using Item = typename Shape::Item;
    const auto fail = [&](std::string why) {
        return platform::Error{std::move(why), std::string(path)};
    };

    // Owns the text that nodes and names point into. The record gets copies, so it does not depend
    // on the document after the return.
    pugi::xml_document document;
    if (auto read = platform::readXmlResource(document, resources, path); !read) {
        return read.error();
    }
    const auto rootElement = document.document_element();
    // Done here because pugixml does not check namespaces. It comes before the root test, so a
    // root with an undeclared prefix is reported as malformed and not as the wrong element.
    if (auto prefix = undeclaredPrefix(rootElement)) {
        return fail("not well-formed XML: undeclared namespace prefix \"" + *prefix + "\"");
    }
    if (!isElement(rootElement, Shape::root)) {
        return fail("document element is <" + std::string(rootElement.name()) + ">, expected <" +
                    std::string(Shape::root) + "> in no namespace");
    }

    Root record;
    // An empty container is valid and gives an empty list, so the list's size could not show
    // whether the container was there.
    bool hasContainer = false;
    for (auto container : rootElement.children()) {
        if (!isElement(container, Shape::container)) {
            continue;
        }
        hasContainer = true;
        // Should the container appear more than once, all of them add to this same list.
        auto& list = record.*Shape::list;
        for (auto element : container.children()) {
            if (!isElement(element, Shape::item)) {
                continue;
            }
            Item item;
            if (auto name = element.attribute("Name")) {
                item.*Shape::name = name.value();
            }
            if (auto read = readItem(element, item, Shape::fields); !read) {
                // The list's size is the current item's index, because items are added only after
                // a successful read. Skipped elements are not counted: after two items the next
                // failure names item 3.
                return fail(describe(list.size(), element, Shape::item) + ": " +
                            read.error().message);
            }
            append(list, std::move(item));
        }
    }
    if (!hasContainer) {
        return fail("no <" + std::string(Shape::container) + "> element in <" +
                    std::string(Shape::root) + ">");
    }
    return record;
}

} // namespace

template <class T>
platform::Result<T> XMLOperations::Deserialize(const platform::Resources& resources,
                                               std::string_view path) {
    return load<T>(resources, path);
}

// The template's body is visible only in this source file, so each root record needs an
// instantiation here for callers elsewhere to link. A new kind of file needs its own FileShape as
// well.
template platform::Result<DailyCalorieNeedsCalc>
XMLOperations::Deserialize<DailyCalorieNeedsCalc>(const platform::Resources&, std::string_view);
template platform::Result<EnergyConsumptionCalc>
XMLOperations::Deserialize<EnergyConsumptionCalc>(const platform::Resources&, std::string_view);
template platform::Result<FoodNutritionalValueCalc>
XMLOperations::Deserialize<FoodNutritionalValueCalc>(const platform::Resources&, std::string_view);
template platform::Result<ProductCollection>
XMLOperations::Deserialize<ProductCollection>(const platform::Resources&, std::string_view);
template platform::Result<MealNutritionalValueCalc>
XMLOperations::Deserialize<MealNutritionalValueCalc>(const platform::Resources&, std::string_view);

} // namespace data
