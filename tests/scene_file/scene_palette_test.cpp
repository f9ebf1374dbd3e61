/*
 * Checks how palette entries, written as @name in a scene, are replaced by their values during
 * parsing. The first test parses one card whose references point to entries declared later, in the
 * scene itself and in an included file, and reads the replaced values from the finished
 * description. The parameterized test feeds in faulty palettes and compares the line and part of
 * the message.
 */
#include "case_name.h"
#include "ui/scene_file/scene_parser.h"

#include <gtest/gtest.h>

namespace ui::scene_file {
namespace {

std::string valueOf(const std::vector<Property>& properties, std::string_view name) {
    for (const Property& p : properties) {
        if (p.name == name) {
            return p.value;
        }
    }
    // A visible marker rather than an empty string, so that a missing property can be told from an
    // empty one in the output of a failed comparison.
    return "(none)";
}

// The object comes before both the include and the palette in the text, so its references can be
// filled in only once all entries are known. Replacing them while reading each attribute would
// fail here.
TEST(ScenePalette, LookAttributesAndFieldValuesTakeTheNamedValueAndTextsStayAsWritten) {
    // The path is ignored, so the one include in the scene gets this text whatever file it names.
    // It declares "title", which the main palette lacks.
    const auto included = [](std::string_view) -> std::optional<std::string> {
        return "<scene-part><palette><number name=\"title\" value=\"22\"/></palette>"
               "</scene-part>";
    };
    auto result = parseSceneText(R"(<scene>
  <object name="Card" margins="@gap" size="0,40">
    <image colour="@brand" corner-radius="@round"/>
    <label text="@brand" font-size="@title" description="@round"/>
    <layout padding="@gap"/>
    <component type="Tint">
      <field name="colour" value="@brand"/>
      <field name="target" ref="Card"/>
    </component>
  </object>
  <include file="Look.xml"/>
  <palette>
    <colour name="brand" value="41,197,100,255"/>
    <number name="round" value="24"/>
    <insets name="gap" value="16,16,20,16"/>
  </palette>
</scene>)",
                                 "scenes/Main.xml", included);
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const ObjectDescription& card = result.value().objects.at(0);
    EXPECT_EQ(valueOf(card.properties, "margins"), "16,16,20,16");
    // A value without @ passes through unchanged, next to a property of the same object that is
    // replaced.
    EXPECT_EQ(valueOf(card.properties, "size"), "0,40");
    EXPECT_EQ(valueOf(card.elements.at(0).properties, "colour"), "41,197,100,255");
    EXPECT_EQ(valueOf(card.elements.at(0).properties, "corner-radius"), "24");
    EXPECT_EQ(valueOf(card.elements.at(1).properties, "font-size"), "22")
        << "an entry of an included file serves every file";
    // Both "brand" and "round" are real entries, so these two checks prove that text and
    // description are left alone by rule and not because the lookup found nothing.
    EXPECT_EQ(valueOf(card.elements.at(1).properties, "text"), "@brand");
    EXPECT_EQ(valueOf(card.elements.at(1).properties, "description"), "@round");
    EXPECT_EQ(valueOf(card.elements.at(2).properties, "padding"), "16,16,20,16");
    EXPECT_EQ(card.components.at(0).fields.at(0).text, "41,197,100,255");
    // The field given by ref keeps the object name as its text; the one before it, given by value,
    // takes the colour of the entry.
    EXPECT_EQ(card.components.at(0).fields.at(1).text, "Card");
}

struct BadPalette {
    const char* what;
    const char* text;
    // The line of the faulty use or entry. For the unknown entry it is 3, where the image asks for
    // "brnad", not 5, where the palette stands.
    int line;
    const char* message;
};

class ScenePaletteFault : public testing::TestWithParam<BadPalette> {};

TEST_P(ScenePaletteFault, NamesTheLineAndTheFault) {
    const BadPalette& bad = GetParam();
    // No reader for included files is passed, so these texts must not contain an include.
    auto result = parseSceneText(bad.text, "bad.xml");
    ASSERT_FALSE(result.ok()) << bad.what;
    const platform::Error& error = result.error();
    EXPECT_EQ(error.line, bad.line) << error.describe();
    EXPECT_NE(error.message.find(bad.message), std::string::npos) << error.describe();
}

// The malformed entries are not used by any object, so a value has to be checked where it is
// declared and not at its first use. Names are shared by all kinds: a number "gap" followed by a
// colour "gap" is a fault on the second. The insets "1,2" fail because two numbers are neither the
// single one nor the four that the message allows.
INSTANTIATE_TEST_SUITE_P(
    Faults, ScenePaletteFault,
    testing::Values(
        BadPalette{"unknown entry",
                   "<scene>\n<object name=\"A\">\n<image colour=\"@brnad\"/>\n</object>\n"
                   "<palette><colour name=\"brand\" value=\"#29C564\"/></palette></scene>",
                   3, "no palette entry named 'brnad'"},
        BadPalette{"malformed colour",
                   "<scene><palette>\n<colour name=\"brand\" value=\"41,197,100\"/>\n"
                   "</palette></scene>",
                   2, "the colour 'brand' is #RRGGBBAA"},
        BadPalette{"malformed number",
                   "<scene><palette>\n\n<number name=\"radius\" value=\"1,5\"/></palette></scene>",
                   3, "the number 'radius' is a number, not '1,5'"},
        BadPalette{"malformed insets",
                   "<scene><palette>\n<insets name=\"gap\" value=\"1,2\"/></palette></scene>", 2,
                   "one number or left,right,top,bottom"},
        BadPalette{"a name given twice",
                   "<scene><palette><number name=\"gap\" value=\"1\"/>\n"
                   "<colour name=\"gap\" value=\"#FFFFFF\"/></palette></scene>",
                   2, "a second palette entry named 'gap'"},
        BadPalette{"unknown kind",
                   "<scene><palette>\n<font name=\"f\" value=\"1\"/></palette></scene>", 2,
                   "<palette> holds <colour>, <number> and <insets>"},
        BadPalette{"entry without a value",
                   "<scene><palette>\n<number name=\"f\"/></palette></scene>", 2,
                   "needs the attribute 'value'"}),
    CaseNameFromWhat());

} // namespace
} // namespace ui::scene_file
