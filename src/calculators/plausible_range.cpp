/*
 * Checks a field's number on each change and switches a hint that several fields may share. State
 * held by the scene keeps, for each hint, the ids of the fields now outside their range; an
 * instance adds or removes its own id, and the hint is active while the set has members.
 */
#include "calculators/plausible_range.h"

#include "platform/number_reading.h"
#include "ui/input_field.h"
#include "ui/scene.h"
#include "ui/scene_object.h"

#include <cmath>
#include <map>
#include <set>

namespace calculators {

namespace {

// The fields holding a number outside their range, by the hint they share.
struct FieldsOutside {
    // Ids, not pointers, so that an entry can outlive its object and still be looked up and
    // dropped.
    std::map<ui::ObjectId, std::set<ui::ObjectId>> byHint;
};

} // namespace

void PlausibleRange::start() {
    if (ui::InputField* field = object().input()) {
        field->onValueChanged().addListener([this](const std::string& text) { check(text); });
        check(field->text());
    }
}

void PlausibleRange::check(const std::string& text) {
    ui::SceneObject* hint = Hint.get();
    if (hint == nullptr) {
        return;
    }
    const auto value = platform::parseInvariantFloat(text);
    // A text that does not parse has no value and so counts as inside. Both limits are inside too:
    // with 20 and 300, 300 passes and 300.5 does not.
    const bool outside =
        value && !(std::isfinite(*value) && *value >= Minimum && *value <= Maximum);
    auto& fields = scene().shared<FieldsOutside>([] { return FieldsOutside(); }).byHint[hint->id()];
    if (outside) {
        fields.insert(object().id());
    } else {
        fields.erase(object().id());
    }
    // Rows destroyed since they were counted no longer keep the hint up.
    std::erase_if(fields, [this](ui::ObjectId id) { return scene().find(id) == nullptr; });
    hint->setActive(!fields.empty());
}

const ui::ComponentType& PlausibleRange::type() {
    using C = PlausibleRange;
    static const auto table = ui::ComponentType::of<C>(
        "PlausibleRange", {ui::field("Minimum", &C::Minimum), ui::field("Maximum", &C::Maximum),
                           ui::field("Hint", &C::Hint)});
    return table;
}

} // namespace calculators
