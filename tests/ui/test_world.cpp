/*
 * Builds the component types of the two test components from one list of fields and one of
 * operations, so both declare the same names. Only the type of Probe also carries a routine.
 */
#include "test_world.h"

namespace ui::test {

namespace {

// The member pointers name Probe, from which OtherProbe inherits, so the one list serves both
// types.
std::vector<Field> probeFields() {
    return {field("flag", &Probe::flag),         field("number", &Probe::number),
            field("amount", &Probe::amount),     field("alpha", &Probe::alpha),
            field("label", &Probe::label),       field("tint", &Probe::tint),
            field("mode", &Probe::mode),         field("target", &Probe::target),
            field("targets", &Probe::targets),   field("picture", &Probe::picture),
            field("pictures", &Probe::pictures), field("document", &Probe::document)};
}

std::vector<Operation> probeOperations() {
    return {operation("Ping", &Probe::Ping),
            operation("TakeBool", &Probe::TakeBool),
            operation("TakeInt", &Probe::TakeInt),
            operation("TakeFloat", &Probe::TakeFloat),
            operation("TakeString", &Probe::TakeString),
            operation("Fail", &Probe::Fail)};
}

} // namespace

const ComponentType& Probe::type() {
    // Built on the first call and kept until the program ends, so later calls return a reference
    // to the same object.
    static const auto t = ComponentType::of<Probe>("Probe", probeFields(), probeOperations(),
                                                   {routine("Countdown", &Probe::Countdown)});
    return t;
}

const ComponentType& OtherProbe::type() {
    static const auto t =
        ComponentType::of<OtherProbe>("OtherProbe", probeFields(), probeOperations());
    return t;
}

} // namespace ui::test
