#pragma once

#include "data/records.h"
#include "platform/resources.h"
#include "platform/result.h"

#include <array>
#include <optional>
#include <string_view>

namespace data {

// What a day's figure for a food value is.
enum class IntakeKind {
    Reference, // an intake to reach
    Limit,     // an amount to stay under: more is a warning, not a goal
};

// A day's figure for one food value, in the unit of the food files.
struct ReferenceIntake {
    float Amount = 0;
    IntakeKind Kind = IntakeKind::Reference;
};

// The reference intakes file, root element ReferenceIntakeCollection: its container Intakes holds
// one Intake per food value, whose Name is the value's element in the food files ("Demir"), with
// a Kind ("reference", "limit", or "none" for a value without a figure) and, but for "none", an
// Amount.
class ReferenceIntakeCollection {
public:
    // The figure of each food value, in the order of productNumbers; absent where the file gives
    // none.
    std::array<std::optional<ReferenceIntake>, productNumbers.size()> Intakes;

    // The figure of a ProductInfo number, or nullptr when it has none.
    [[nodiscard]] const ReferenceIntake* of(float ProductInfo::*field) const;

    // Reads the file at path. Fails when there is no resource under path, the text is not
    // well-formed XML, the document element is another one, or an Intake names no food value,
    // gives another kind, or lacks a positive XML Schema float in the Amount its kind needs; the
    // error names path as its file. Unknown elements and attributes are skipped, as in the other
    // reference files.
    static platform::Result<ReferenceIntakeCollection> load(const platform::Resources& resources,
                                                            std::string_view path);
};

} // namespace data
