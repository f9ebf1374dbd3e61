/*
 * Checks how daily intake figures are read from XML and when reading fails. Each test gets a
 * directory of its own; load() writes the given entries to a file there and reads them back
 * through the resource loader, and figures are then looked up by pointer to a food value's field.
 * One unusable entry fails the whole load instead of being skipped.
 */
#include "data/reference_intakes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using data::IntakeKind;
using data::ReferenceIntakeCollection;

class ReferenceIntakesTest : public ::testing::Test {
protected:
    // The process id and test name keep tests that run at the same time in separate directories.
    ReferenceIntakesTest()
        : m_root(fs::temp_directory_path() /
                 ("vitanor-intakes-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(m_root);
    }
    ~ReferenceIntakesTest() override { fs::remove_all(m_root); }

    platform::Result<ReferenceIntakeCollection> load(const std::string& intakes) {
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before the load below reads it. Opening it truncates i.xml, which lets one test call
        // load repeatedly.
        std::ofstream(m_root / "i.xml", std::ios::binary)
            << "<ReferenceIntakeCollection><Intakes>" + intakes +
                   "</Intakes></ReferenceIntakeCollection>";
        return ReferenceIntakeCollection::load(platform::Resources(m_root), "i");
    }

    fs::path m_root;
};

TEST_F(ReferenceIntakesTest, ReadsEachFigureByTheFoodValuesElement) {
    // Spaces around a number, the order of the children and an extra child such as Note make no
    // difference. An element not called Intake is passed over, so VitaminC ends up without a
    // figure.
    const auto read =
        load(R"(<Intake Name="Demir"><Kind>reference</Kind><Amount> 14 </Amount></Intake>
        <Intake Name="Natrium"><Amount>2000</Amount><Kind>limit</Kind><Note/></Intake>
        <Intake Name="Karotin"><Kind>none</Kind></Intake>
        <Other Name="VitaminC"><Kind>reference</Kind><Amount>80</Amount></Other>)");
    ASSERT_TRUE(read.ok()) << read.error().describe();
    const auto& intakes = read.value();
    const auto* iron = intakes.of(&data::ProductInfo::Ferrum);
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(iron->Amount, 14.0f);
    EXPECT_EQ(iron->Kind, IntakeKind::Reference);
    const auto* sodium = intakes.of(&data::ProductInfo::Natrium);
    ASSERT_NE(sodium, nullptr);
    EXPECT_EQ(sodium->Kind, IntakeKind::Limit);
    // "none", and values the file leaves out, have no figure.
    EXPECT_EQ(intakes.of(&data::ProductInfo::Carotene), nullptr);
    EXPECT_EQ(intakes.of(&data::ProductInfo::VitaminC), nullptr);
}

TEST_F(ReferenceIntakesTest, AFigureThatCannotBeUsedFailsTheLoad) {
    const struct {
        const char* what;
        const char* intake;
    } cases[] = {
        {"no food value",
         R"(<Intake Name="Zinc"><Kind>reference</Kind><Amount>10</Amount></Intake>)"},
        {"another kind", R"(<Intake Name="Demir"><Kind>goal</Kind><Amount>14</Amount></Intake>)"},
        {"no kind", R"(<Intake Name="Demir"><Amount>14</Amount></Intake>)"},
        {"no amount", R"(<Intake Name="Demir"><Kind>reference</Kind></Intake>)"},
        {"not a number",
         R"(<Intake Name="Demir"><Kind>limit</Kind><Amount>14 mg</Amount></Intake>)"},
        // A zero would divide every share by zero.
        {"zero", R"(<Intake Name="Demir"><Kind>reference</Kind><Amount>0</Amount></Intake>)"},
        {"negative", R"(<Intake Name="Demir"><Kind>reference</Kind><Amount>-14</Amount></Intake>)"},
        {"infinite", R"(<Intake Name="Demir"><Kind>reference</Kind><Amount>INF</Amount></Intake>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = load(c.intake);
        EXPECT_FALSE(read.ok());
        // The error names the resource as it was asked for, without directory or extension.
        EXPECT_EQ(read.error().file, "i");
    }
    // Well-formed XML with another root element fails too, and a missing file comes back as a
    // failed result.
    std::ofstream(m_root / "other.xml") << "<PortionCollection/>";
    EXPECT_FALSE(ReferenceIntakeCollection::load(platform::Resources(m_root), "other").ok());
    EXPECT_FALSE(ReferenceIntakeCollection::load(platform::Resources(m_root), "missing").ok());
}

} // namespace
