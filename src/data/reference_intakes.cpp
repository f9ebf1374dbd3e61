/*
 * Turns the intakes file into an array with one slot per food value, using the position in
 * productNumbers as the shared index. Loading finds the slot from an element name, and the lookup
 * finds it from a field pointer, so both depend on that table's order. The first faulty entry ends
 * the load.
 */
#include "data/reference_intakes.h"

#include "platform/number_reading.h"
#include "platform/xml_reader.h"

#include <cmath>
#include <pugixml.hpp>
#include <string>
#include <utility>

namespace data {
namespace {

// Matches the stored element name exactly: "Demir" gives 8, while the field's own name "Ferrum"
// gives nothing.
std::optional<std::size_t> numberNamed(std::string_view element) {
    for (std::size_t i = 0; i < productNumbers.size(); ++i) {
        if (productNumbers[i].element == element) {
            return i;
        }
    }
    return std::nullopt;
}

// The figure of one Intake element: absent for kind "none", else its kind and amount.
platform::Result<std::optional<ReferenceIntake>> readIntake(pugi::xml_node element,
                                                            std::string_view name) {
    const std::string_view kind = element.child("Kind").text().get();
    const auto what = "<Intake Name=\"" + std::string(name) + "\">";
    // Leaves before Amount is looked at, so whatever stands there is ignored. The empty optional
    // is a success without a figure, distinct from an error.
    if (kind == "none") {
        return std::optional<ReferenceIntake>();
    }
    if (kind != "reference" && kind != "limit") {
        return platform::Error{what + " has Kind \"" + std::string(kind) +
                               "\", not reference, limit or none"};
    }
    const auto amount = platform::parseXsdFloat(element.child("Amount").text().get());
    // XML Schema floats include INF and NaN. NaN would pass the comparison with zero, so
    // finiteness is tested separately.
    if (!element.child("Amount") || !amount || !std::isfinite(*amount) || *amount <= 0) {
        return platform::Error{what + " holds no positive number in <Amount>"};
    }
    return std::optional<ReferenceIntake>(
        ReferenceIntake{*amount, kind == "limit" ? IntakeKind::Limit : IntakeKind::Reference});
}

} // namespace

// The pointer leads into this collection's own array, so it must not outlive the collection or a
// change to that slot.
const ReferenceIntake* ReferenceIntakeCollection::of(float ProductInfo::*field) const {
    for (std::size_t i = 0; i < productNumbers.size(); ++i) {
        if (productNumbers[i].field == field) {
            return Intakes[i] ? &*Intakes[i] : nullptr;
        }
    }
    return nullptr;
}

platform::Result<ReferenceIntakeCollection>
ReferenceIntakeCollection::load(const platform::Resources& resources, std::string_view path) {
    const auto fail = [&](std::string why) {
        return platform::Error{std::move(why), std::string(path)};
    };
    pugi::xml_document document;
    const auto rootElement =
        platform::readXmlResource(document, resources, path, "ReferenceIntakeCollection");
    if (!rootElement) {
        return rootElement.error();
    }
    const pugi::xml_node root = rootElement.value();
    ReferenceIntakeCollection collection;
    for (auto container : root.children("Intakes")) {
        for (auto element : container.children("Intake")) {
            const std::string_view name = element.attribute("Name").value();
            const auto index = numberNamed(name);
            if (!index) {
                return fail("<Intake Name=\"" + std::string(name) + "\"> names no food value");
            }
            auto intake = readIntake(element, name);
            if (!intake) {
                return fail(intake.error().message);
            }
            // A repeated Name replaces the earlier figure, and a later "none" clears it. Values
            // the file leaves out stay absent.
            collection.Intakes[*index] = std::move(intake).value();
        }
    }
    return collection;
}

} // namespace data
