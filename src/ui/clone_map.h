#pragma once

#include "ui/ref.h"

#include <unordered_map>

namespace ui {

// While a template is cloned: which object of the clone stands for which object of the template.
class CloneMap {
public:
    // Records that `copy` is the clone of `original`.
    void add(ObjectId original, ObjectId copy) { m_copies[original] = copy; }
    // `ref` pointed into the clone when it pointed into the template; otherwise unchanged.
    Ref remap(const Ref& ref) const;

private:
    std::unordered_map<ObjectId, ObjectId> m_copies;
};

} // namespace ui
