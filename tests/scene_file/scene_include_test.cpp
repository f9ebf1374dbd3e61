/*
 * Checks how a scene that pulls in other files is put together, with the included files served
 * from a map in memory instead of from disk. One test parses a good scene and looks at the joined
 * object tree and at the file and line its objects report. A table of bad includes then runs
 * through one shared test that compares the file, the line and a part of the message. Both parse
 * the same main scene, so the cases differ only in the included files they supply. Expected line
 * numbers depend on the exact line breaks in the texts.
 */
#include "case_name.h"
#include "ui/scene_file/scene_parser.h"

#include <gtest/gtest.h>
#include <map>

namespace ui::scene_file {
namespace {

using Files = std::map<std::string, std::string, std::less<>>;

// The included files by path under the scene folder, without ".xml", as the loader asks for them.
IncludedFiles filesFrom(const Files& files) {
    // The returned function holds a reference to the caller's map, not a copy, so the map must
    // outlive every parse that uses it. A local map or the test parameter does; a temporary would
    // leave the reference dangling.
    return [&files](std::string_view path) -> std::optional<std::string> {
        // The map's std::less<> comparison lets the string_view be looked up without building a
        // std::string key first.
        const auto found = files.find(path);
        // An empty optional means the file is missing, which differs from a file that is there but
        // empty. The table below has a case for each, with "no scene file" for the first and "no
        // root element" for the second.
        if (found == files.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

const char* const mainScene = R"(<scene>
  <object name="Frame">
    <object name="Header"/>
    <include file="screens/Body.xml"/>
    <object name="Footer"/>
  </object>
</scene>)";

TEST(SceneInclude, PutsTheIncludedObjectsInPlaceAndItsTemplatesAmongTheScenes) {
    // The included part includes another one, so the parse must follow includes more than one
    // level deep. Keys leave out folder and extension: "parts/Field.xml" in the text is looked up
    // as "parts/Field" and reported as "scenes/parts/Field.xml".
    const Files files = {
        {"screens/Body", R"(<scene-part>
  <!-- the body screen -->
  <object name="BodyScreen">
    <include file="parts/Field.xml"/>
  </object>
  <template name="Row"/>
</scene-part>)"},
        {"parts/Field", "<scene-part>\n<object name=\"Field\"/>\n</scene-part>"},
    };
    auto result = parseSceneText(mainScene, "scenes/Main.xml", filesFrom(files));
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const SceneDescription& scene = result.value();
    // A failed ASSERT leaves the test at once, which keeps the indexing after each size check
    // inside its vector.
    ASSERT_EQ(scene.objects.size(), 1u);
    const auto& frame = scene.objects[0].children;
    // Three children and no more: the <include> leaves no object of its own, and the part's
    // template goes to the scene's list of templates.
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].name, "Header");
    EXPECT_EQ(frame[1].name, "BodyScreen");
    EXPECT_EQ(frame[2].name, "Footer");
    ASSERT_EQ(frame[1].children.size(), 1u);
    EXPECT_EQ(frame[1].children[0].name, "Field");
    ASSERT_EQ(scene.templates.size(), 1u);
    EXPECT_EQ(scene.templates[0].name, "Row");

    // Lines stay those of each file once the builder turns them into a fault.
    const platform::Error field = scene.lines.fault(frame[1].children[0].line, "x");
    EXPECT_EQ(field.describe(), "scenes/parts/Field.xml:2: x");
    // Footer follows the include, so its line would be wrong if the lines of the included text
    // were counted into the main file.
    EXPECT_EQ(scene.lines.fault(frame[2].line, "x").describe(), "scenes/Main.xml:5: x");
    EXPECT_EQ(scene.lines.fault(frame[1].line, "x").describe(), "scenes/screens/Body.xml:3: x");
}

// One row of the fault table. `files` holds only what the main scene pulls in, `file` and `line`
// say where the fault must be reported, which need not be the main file, and `message` may be just
// a part of the error text.
struct BadInclude {
    const char* what;
    Files files;
    const char* file;
    int line;
    const char* message;
};

class SceneIncludeFault : public testing::TestWithParam<BadInclude> {};

TEST_P(SceneIncludeFault, NamesTheFileAndLineOfTheFault) {
    const BadInclude& bad = GetParam();
    auto result = parseSceneText(mainScene, "scenes/Main.xml", filesFrom(bad.files));
    // The error is read only once the parse is known to have failed; if it succeeds, `what` names
    // the case in the output.
    ASSERT_FALSE(result.ok()) << bad.what;
    const platform::Error& error = result.error();
    EXPECT_EQ(error.file, bad.file) << error.describe();
    EXPECT_EQ(error.line, bad.line) << error.describe();
    EXPECT_NE(error.message.find(bad.message), std::string::npos) << error.describe();
}

// screens/Body.xml with `inside` on its third line, within the screen object.
std::string bodyWith(std::string_view inside) {
    return "<scene-part>\n<object name=\"BodyScreen\">\n" + std::string(inside) +
           "\n</object>\n</scene-part>";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SceneIncludeFault,
    testing::Values(
        BadInclude{
            "missing file", {}, "scenes/Main.xml", 4, "no scene file 'scenes/screens/Body.xml'"},
        BadInclude{"fault inside the included file",
                   {{"screens/Body", bodyWith("<picture/>")}},
                   "scenes/screens/Body.xml",
                   3,
                   "unknown element <picture>"},
        BadInclude{"fault after a text of two lines in the included file",
                   {{"screens/Body", bodyWith("<object name=\"Note\"><label text=\"bir\niki\"/>"
                                              "</object>\n<picture/>")}},
                   "scenes/screens/Body.xml",
                   5,
                   "unknown element <picture>"},
        BadInclude{"malformed included file",
                   {{"screens/Body", "<scene-part>\n\n<object name=\"A\">\n</scene-part>"}},
                   "scenes/screens/Body.xml",
                   4,
                   "not well-formed XML: the end tag </scene-part> does not close <object>"},
        BadInclude{"empty included file",
                   {{"screens/Body", ""}},
                   "scenes/screens/Body.xml",
                   1,
                   "not well-formed XML: no root element"},
        BadInclude{"included file with a scene root",
                   {{"screens/Body", "<scene/>"}},
                   "scenes/screens/Body.xml",
                   1,
                   "root element must be <scene-part>"},
        BadInclude{"name taken in another file",
                   {{"screens/Body", bodyWith("<object name=\"Header\"/>")}},
                   "scenes/screens/Body.xml",
                   3,
                   "a second object named 'Header'"},
        BadInclude{"file including itself",
                   {{"screens/Body", bodyWith("<include file=\"screens/Body.xml\"/>")}},
                   "scenes/screens/Body.xml",
                   3,
                   "an include cycle: scenes/screens/Body.xml includes scenes/screens/Body.xml"},
        BadInclude{
            "cycle through two files",
            {{"screens/Body", bodyWith("<include file=\"parts/A.xml\"/>")},
             {"parts/A", "<scene-part>\n<include file=\"screens/Body.xml\"/>\n</scene-part>"}},
            "scenes/parts/A.xml",
            2,
            "cycle: scenes/screens/Body.xml includes scenes/parts/A.xml includes "
            "scenes/screens/Body.xml"},
        BadInclude{
            "the main file included again",
            {{"screens/Body", bodyWith("<include file=\"Main.xml\"/>")}, {"Main", mainScene}},
            "scenes/screens/Body.xml",
            3,
            "an include cycle: scenes/Main.xml includes"},
        BadInclude{"parent folder",
                   {{"screens/Body", bodyWith("<include file=\"../pictures/a.xml\"/>")}},
                   "scenes/screens/Body.xml",
                   3,
                   "may not leave the scene folder"},
        BadInclude{"parent folder inside the path",
                   {{"screens/Body", bodyWith("<include file=\"screens/../../a.xml\"/>")}},
                   "scenes/screens/Body.xml",
                   3,
                   "may not leave the scene folder"},
        BadInclude{"absolute path",
                   {{"screens/Body", bodyWith("<include file=\"/etc/passwd.xml\"/>")}},
                   "scenes/screens/Body.xml",
                   3,
                   "not absolute"},
        BadInclude{"other extension",
                   {{"screens/Body", bodyWith("<include file=\"parts/A.txt\"/>")}},
                   "scenes/screens/Body.xml",
                   3,
                   "ends in .xml"},
        BadInclude{"empty folder name",
                   {{"screens/Body", bodyWith("<include file=\"parts//A.xml\"/>")}},
                   "scenes/screens/Body.xml",
                   3,
                   "separated by '/'"},
        BadInclude{"include with contents",
                   {{"screens/Body", bodyWith("<include file=\"parts/A.xml\">\n<object "
                                              "name=\"B\"/></include>")}},
                   "scenes/screens/Body.xml",
                   4,
                   "<include> holds nothing"},
        BadInclude{"start order in a part",
                   {{"screens/Body", "<scene-part>\n<start-order/>\n</scene-part>"}},
                   "scenes/screens/Body.xml",
                   2,
                   "unknown element <start-order>"}),
    CaseNameFromWhat());

} // namespace
} // namespace ui::scene_file
