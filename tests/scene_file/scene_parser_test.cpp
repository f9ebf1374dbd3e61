/*
 * Checks what the parser makes of the text of a single scene, without any included files. One long
 * scene is parsed and its description compared piece by piece, from the start order down to the
 * templates. Two smaller tests cover line counting with carriage returns and the limit on nesting,
 * and a table of bad scenes runs through one shared test for the line and message of each fault.
 * Expected line numbers are counted by hand from the literals, so adding or removing a line break
 * in a text means changing them as well.
 */
#include "case_name.h"
#include "ui/scene_file/scene_parser.h"

#include <gtest/gtest.h>

namespace ui::scene_file {
namespace {

// Returns the description for a text that should parse. A fault is recorded with ADD_FAILURE,
// because the ASSERT macros can only be used in functions that return void. The caller then goes
// on with an empty description, and its first size check ends the test.
SceneDescription parsed(std::string_view text) {
    auto result = parseSceneText(text, "test.xml");
    if (!result) {
        ADD_FAILURE() << result.error().describe();
        return {};
    }
    // The result is a local that is not needed again, so its value can be moved out.
    return std::move(result).value();
}

// Gives the first property of that name, or null if there is none. The pointer goes into the
// caller's vector, so it holds only while the description lives, and a caller that dereferences it
// at once relies on the property being there.
const Property* find(const std::vector<Property>& properties, std::string_view name) {
    for (const Property& p : properties) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

TEST(SceneParser, ReadsObjectsElementsComponentsAndAnimatorsWithTheirLines) {
    const SceneDescription scene = parsed(R"(<?xml version="1.0" encoding="UTF-8"?>
<scene>
  <!-- start order first -->
  <start-order>
    <type name="Colours"/>
    <type name="Controller"/>
  </start-order>
  <object name="Root" size="100,200">
    <object name="Panel"
            tag="screen"
            active="false">
      <image colour="#112233FF"/>
      <button>
        <on-click call="Controller@Root.Show" arg="3"/>
        <on-click call="Controller@Root.Hide"/>
      </button>
      <dropdown value="1">
        <option text="Kişi"/>
        <option text="Qadın"/>
        <on-change call="Controller@Root.Pick" pass-value="true"/>
      </dropdown>
    </object>
    <component type="Controller">
      <field name="Panel" ref="Panel"/>
      <field name="rows" refs="Panel Root"/>
      <field name="Speed" value="1.5"/>
      <field name="doc" resource="Articles/HealthArticles"/>
      <field name="pics" pictures="a b"/>
    </component>
    <animator>
      <flag name="openAnim"/>
      <flag name="ready" value="true"/>
      <clip when="openAnim=true" duration="0.3">
        <opacity from="0" to="1"/>
        <on-end call="Controller@Root.Done"/>
      </clip>
    </animator>
  </object>
  <template name="Row" tag="row"><object name="RowText"><label text="x"/></object></template>
</scene>
)");
    // Size checks are ASSERTs because the lines after them index into the vectors; the plain
    // comparisons are EXPECTs, so one wrong value does not hide the others.
    ASSERT_EQ(scene.startOrder.size(), 2u);
    EXPECT_EQ(scene.startOrder[1].type, "Controller");
    EXPECT_EQ(scene.startOrder[1].line, 6);

    ASSERT_EQ(scene.objects.size(), 1u);
    const ObjectDescription& root = scene.objects[0];
    EXPECT_EQ(root.name, "Root");
    EXPECT_EQ(root.line, 8);
    ASSERT_EQ(root.children.size(), 1u);
    const ObjectDescription& panel = root.children[0];
    ASSERT_NE(find(panel.properties, "active"), nullptr);
    EXPECT_EQ(find(panel.properties, "active")->line, 11) << "an attribute keeps its own line";
    EXPECT_EQ(find(panel.properties, "tag")->value, "screen");

    // Image, button and dropdown stay in the order of the text, which is why the button is found
    // at index 1.
    ASSERT_EQ(panel.elements.size(), 3u);
    const ElementDescription& button = panel.elements[1];
    EXPECT_EQ(button.kind, "button");
    ASSERT_EQ(button.bindings.size(), 2u);
    EXPECT_EQ(button.bindings[0].component, "Controller");
    EXPECT_EQ(button.bindings[0].object, "Root");
    EXPECT_EQ(button.bindings[0].operation, "Show");
    // How a binding gets its argument follows from its attributes: arg="3" gives Constant with the
    // text "3", neither attribute gives None, and pass-value="true" on the dropdown below gives
    // EventValue.
    EXPECT_EQ(button.bindings[0].argument, BindingDescription::Argument::Constant);
    EXPECT_EQ(button.bindings[0].constant, "3");
    EXPECT_EQ(button.bindings[0].line, 14);
    EXPECT_EQ(button.bindings[1].argument, BindingDescription::Argument::None);
    const ElementDescription& dropdown = panel.elements[2];
    // Options and bindings are both children of <dropdown> in the text but go to separate lists,
    // so the <on-change> after two options is still binding 0.
    ASSERT_EQ(dropdown.options.size(), 2u);
    // The option's text holds a letter outside ASCII, which must come through the parse unchanged.
    EXPECT_EQ(dropdown.options[1].value, "Qadın");
    EXPECT_EQ(dropdown.bindings[0].argument, BindingDescription::Argument::EventValue);

    ASSERT_EQ(root.components.size(), 1u);
    const auto& fields = root.components[0].fields;
    ASSERT_EQ(fields.size(), 5u);
    // The attribute that carries a field's content decides its form, so the five fields cover ref,
    // refs, value, resource and pictures in turn.
    EXPECT_EQ(fields[0].form, FieldDescription::Form::Ref);
    EXPECT_EQ(fields[1].form, FieldDescription::Form::Refs);
    // Several references stay one text with the space in it; the parser does not split them into
    // names.
    EXPECT_EQ(fields[1].text, "Panel Root");
    EXPECT_EQ(fields[2].form, FieldDescription::Form::Value);
    EXPECT_EQ(fields[3].form, FieldDescription::Form::Resource);
    EXPECT_EQ(fields[4].form, FieldDescription::Form::Pictures);
    EXPECT_EQ(fields[4].line, 28);

    ASSERT_TRUE(root.animator.has_value());
    ASSERT_EQ(root.animator->flags.size(), 2u);
    EXPECT_EQ(root.animator->flags[0].value, "false") << "a flag starts false unless told";
    EXPECT_EQ(root.animator->flags[1].value, "true");
    ASSERT_EQ(root.animator->clips.size(), 1u);
    const ClipDescription& clip = root.animator->clips[0];
    // The condition is kept as written, as a property of the clip, and is not taken apart into
    // flag and value here.
    EXPECT_EQ(find(clip.properties, "when")->value, "openAnim=true");
    // <opacity> and <on-end> stand side by side in the clip, but only the first is a track; the
    // other goes to onEnd.
    ASSERT_EQ(clip.tracks.size(), 1u);
    EXPECT_EQ(clip.tracks[0].channel, "opacity");
    EXPECT_EQ(clip.tracks[0].to.value, "1");
    ASSERT_EQ(clip.onEnd.size(), 1u);
    EXPECT_EQ(clip.onEnd[0].operation, "Done");

    // A template is kept apart from the scene's objects, so the count of one object above does not
    // include Row.
    ASSERT_EQ(scene.templates.size(), 1u);
    EXPECT_EQ(scene.templates[0].name, "Row");
    EXPECT_EQ(scene.templates[0].children[0].name, "RowText");
}

TEST(SceneParser, CountsLinesOfFilesWrittenWithCarriageReturns) {
    const SceneDescription scene =
        parsed("<scene>\r\n<object name=\"A\">\r\n<label\r\ntext=\"a\r\nb\"\r\nbold=\"true\"/>"
               "</object>\r\n</scene>");
    ASSERT_EQ(scene.objects.size(), 1u);
    const auto& label = scene.objects[0].elements.at(0);
    EXPECT_EQ(label.line, 3);
    EXPECT_EQ(find(label.properties, "bold")->line, 6);
}

TEST(SceneParser, RefusesObjectsNestedTooDeepInsteadOfOverflowingTheStack) {
    // Builds a chain of objects, each inside the one before, such as O0 holding O1 for a depth of
    // 2. The number keeps the names apart, since a repeated name is a fault of its own and would
    // hide the one about depth.
    const auto nested = [](int depth) {
        std::string text = "<scene>";
        for (int i = 0; i < depth; ++i) {
            text += "<object name=\"O" + std::to_string(i) + "\">";
        }
        for (int i = 0; i < depth; ++i) {
            text += "</object>";
        }
        return text + "</scene>";
    };
    // The limit itself is still allowed: 100 levels parse and 101 do not.
    EXPECT_TRUE(parseSceneText(nested(100), "deep.xml").ok());
    // 101 is the first depth past the limit. 100'000 checks that parsing stops there with an
    // error, rather than going down through all the levels before it finds out.
    for (const int depth : {101, 100'000}) {
        auto result = parseSceneText(nested(depth), "deep.xml");
        ASSERT_FALSE(result.ok()) << depth;
        EXPECT_NE(result.error().message.find("nested more than 100 deep"), std::string::npos)
            << result.error().describe();
    }
}

// One row of the fault table: a label, the whole scene text, the line the fault must name, counted
// from 1, and a piece of the message. The file is not part of the row because the test gives each
// text the same name.
struct BadScene {
    const char* what;
    const char* text;
    int line;
    const char* message;
};

class SceneParserFault : public testing::TestWithParam<BadScene> {};

TEST_P(SceneParserFault, NamesTheLineAndTheFault) {
    const BadScene& bad = GetParam();
    auto result = parseSceneText(bad.text, "bad.xml");
    // Ends the case if the bad text parses, since there would be no error to look at below.
    ASSERT_FALSE(result.ok()) << bad.what;
    const platform::Error& error = result.error();
    EXPECT_EQ(error.file, "bad.xml");
    EXPECT_EQ(error.line, bad.line) << error.describe();
    // Only a part of the message has to match, so a case can leave out wording that does not
    // matter to it.
    EXPECT_NE(error.message.find(bad.message), std::string::npos) << error.describe();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SceneParserFault,
    testing::Values(
        BadScene{"malformed", "<scene>\n<object name=\"A\">\n</scene>", 3,
                 "not well-formed XML: the end tag </scene> does not close <object>"},
        BadScene{"root", "<scenes/>", 1, "root element must be <scene>"},
        BadScene{"unknown element", "<scene>\n<object name=\"A\">\n<picture/>\n</object></scene>",
                 3, "unknown element <picture>"},
        BadScene{"stray text", "<scene><object name=\"A\">\n  hello</object></scene>", 2,
                 "unexpected text 'hello'"},
        BadScene{"missing name", "<scene>\n<object tag=\"t\"/></scene>", 2,
                 "needs the attribute 'name'"},
        BadScene{"bad name", "<scene><object name=\"a b\"/></scene>", 1, "may hold only"},
        BadScene{"duplicate name with template",
                 "<scene><object name=\"A\"/>\n<template name=\"B\"><object name=\"A\"/>"
                 "</template></scene>",
                 2, "a second object named 'A'"},
        BadScene{"two images", "<scene><object name=\"A\"><image/>\n<image/></object></scene>", 2,
                 "already has a <image>"},
        BadScene{"two components of a type",
                 "<scene><object name=\"A\"><component type=\"C\"/>\n<component type=\"C\"/>"
                 "</object></scene>",
                 2, "already has a C component"},
        BadScene{"binding on an image",
                 "<scene><object name=\"A\"><image>\n<on-click call=\"C@A.Go\"/></image></object>"
                 "</scene>",
                 2, "<image> holds nothing"},
        BadScene{"click binding on a toggle",
                 "<scene><object name=\"A\"><toggle>\n<on-click call=\"C@A.Go\"/></toggle>"
                 "</object></scene>",
                 2, "<toggle> holds <on-change>"},
        BadScene{"end-edit binding on a dropdown",
                 "<scene><object name=\"A\"><dropdown>\n<on-end-edit call=\"C@A.Go\"/>"
                 "</dropdown></object></scene>",
                 2, "<dropdown> holds <on-change> and <option>"},
        BadScene{"call without object",
                 "<scene><object name=\"A\"><button><on-click call=\"C.Go\"/></button></object>"
                 "</scene>",
                 1, "not Component@Object.Operation"},
        BadScene{"arg and pass-value",
                 "<scene><object name=\"A\"><slider>\n<on-change call=\"C@A.Go\" arg=\"1\" "
                 "pass-value=\"true\"/></slider></object></scene>",
                 2, "not both"},
        BadScene{"unknown binding attribute",
                 "<scene><object name=\"A\"><button><on-click call=\"C@A.Go\"\n argument=\"1\"/>"
                 "</button></object></scene>",
                 2, "unknown attribute 'argument'"},
        BadScene{"field with two values",
                 "<scene><object name=\"A\"><component type=\"C\">\n<field name=\"f\" value=\"1\" "
                 "ref=\"A\"/></component></object></scene>",
                 2, "exactly one of"},
        BadScene{"field set twice",
                 "<scene><object name=\"A\"><component type=\"C\"><field name=\"f\" value=\"1\"/>"
                 "\n<field name=\"f\" value=\"2\"/></component></object></scene>",
                 2, "set twice"},
        BadScene{"flag twice",
                 "<scene><object name=\"A\"><animator><flag name=\"f\"/>\n<flag name=\"f\"/>"
                 "</animator></object></scene>",
                 2, "declared twice"},
        BadScene{"track without end",
                 "<scene><object name=\"A\"><animator><clip>\n<opacity from=\"0\"/></clip>"
                 "</animator></object></scene>",
                 2, "needs the attribute 'to'"},
        BadScene{"second start order", "<scene><start-order/>\n<start-order/></scene>", 2,
                 "one <start-order>"},
        BadScene{"empty file", "", 1, "not well-formed XML: no root element"},
        BadScene{"empty CDATA section", "<scene>\n<![CDATA[]]></scene>", 2,
                 "unexpected empty CDATA section in <scene>"},
        BadScene{"blank CDATA section",
                 "<scene><object name=\"A\">\n<![CDATA[ \n ]]></object></scene>", 2,
                 "unexpected empty CDATA section in <object>"},
        BadScene{"second root element", "<scene/>\n<scene/>", 2,
                 "not well-formed XML: a second root element"},
        BadScene{"text after the root element", "<scene/>\n trailing", 2,
                 "not well-formed XML: text after the root element"}),
    CaseNameFromWhat());

} // namespace
} // namespace ui::scene_file
