/*
 * Builds the two portion lists from a parsed XML document, one path serving foods and dishes
 * alike. Loading checks the root element, then walks each matching container, its items and their
 * portions. The first bad portion ends the whole load, and the outermost step adds the path to its
 * message.
 */
#include "data/portions.h"

#include "platform/number_reading.h"
#include "platform/xml_reader.h"

#include <pugixml.hpp>
#include <string>
#include <utility>

namespace data {
namespace {

using PortionLists = std::map<std::string, std::vector<Portion>, std::less<>>;

platform::Result<Portion> readPortion(pugi::xml_node element) {
    const auto name = element.attribute("Name");
    if (!name) {
        return platform::Error{"a <Portion> without Name"};
    }
    // A missing Grams gives pugixml's null node, whose text reads as empty, so parsing before the
    // presence test is harmless.
    const auto grams = platform::parseXsdFloat(element.child("Grams").text().get());
    if (!element.child("Grams") || !grams) {
        return platform::Error{"<Portion Name=\"" + std::string(name.value()) +
                               "\"> holds no number in <Grams>"};
    }
    return Portion{name.value(), *grams};
}

// Reads the items of one container (Foods or Dishes) into `lists`.
platform::Result<void> readContainer(pugi::xml_node container, const char* itemName,
                                     PortionLists& lists) {
    for (auto item : container.children(itemName)) {
        // Looking the name up creates its entry, so an item without portions still gets an empty
        // list. Two items with one name share a list: two portions and then one make three, in
        // file order.
        auto& portions = lists[item.attribute("Name").value()];
        for (auto element : item.children("Portion")) {
            auto portion = readPortion(element);
            if (!portion) {
                return portion.error();
            }
            portions.push_back(std::move(portion).value());
        }
    }
    return {};
}

} // namespace

platform::Result<PortionCollection> PortionCollection::load(const platform::Resources& resources,
                                                            std::string_view path) {
    const auto fail = [&](std::string why) {
        return platform::Error{std::move(why), std::string(path)};
    };
    pugi::xml_document document;
    const auto rootElement =
        platform::readXmlResource(document, resources, path, "PortionCollection");
    if (!rootElement) {
        return rootElement.error();
    }
    const pugi::xml_node root = rootElement.value();
    PortionCollection collection;
    // The tuples carry pointers, so the loop fills the collection's own maps and not copies of
    // them.
    for (auto [container, item, lists] : {std::tuple{"Foods", "Food", &collection.Foods},
                                          std::tuple{"Dishes", "Dish", &collection.Dishes}}) {
        for (auto element : root.children(container)) {
            if (auto read = readContainer(element, item, *lists); !read) {
                return fail(read.error().message);
            }
        }
    }
    return collection;
}

} // namespace data
