#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace ui::scene_file {

// GoogleTest's name for a case of a table whose rows say `what` they try: its letters and digits,
// every other character as '_'.
struct CaseNameFromWhat {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& testInfo) const {
        std::string name = testInfo.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    }
};

} // namespace ui::scene_file
