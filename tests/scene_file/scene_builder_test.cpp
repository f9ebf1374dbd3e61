/*
 * Builds scenes from XML and checks either the objects, elements, fields and bindings that result
 * or the place and wording of the fault. Most tests call build(), which parses a text and builds
 * it into the fixture's scene, then find objects by name, work the controls and read what a Probe
 * recorded. The fault table puts one faulty fragment at a time into a small scene and checks line
 * and message. The tests for named scenes and included files write them under the fixture's
 * resource folder and use loadSceneFile.
 */
#include "case_name.h"
#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "test_world.h"
#include "ui/component_type.h"
#include "ui/input_actions.h"
#include "ui/ref_to.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_builder.h"
#include "ui/scene_file/scene_loader.h"
#include "ui/scene_file/scene_parser.h"
#include "ui/text_metrics.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ui::scene_file {
namespace {

// Notes in one journal the name of its object when it starts; made under two type names.
class Starter : public Component {
public:
    // Shared by every Starter in the process and not emptied by the fixture, so a test must clear
    // it before it starts a scene.
    static inline std::vector<std::string> journal;
    // The type name comes from the ComponentType the instance was made under, which is how one C++
    // class can write both "First@B" and "Second@A".
    void start() override { journal.push_back(componentType().name() + "@" + object().name()); }

    static const ComponentType& first() {
        // Made at the first call and kept until the program ends, so the returned reference stays
        // valid for every scene and registry.
        static const ComponentType t = ComponentType::of<Starter>("First", {});
        return t;
    }
    static const ComponentType& second() {
        static const ComponentType t = ComponentType::of<Starter>("Second", {});
        return t;
    }
};

// Holds references that need an element or a component on their object.
class Typed : public Component {
public:
    // The first three need an element on the object they name, the last a component. The build
    // checks this, so a scene that names an unsuitable object is refused before anything runs.
    RefTo<TextLabel> label;
    RefTo<InputField> input;
    RefTo<Animator> animated;
    RefTo<test::Probe> probe;

    static const ComponentType& type() {
        // The strings are the names a scene file writes in its field elements; they are matched as
        // text and need not follow the member names.
        static const ComponentType t = ComponentType::of<Typed>(
            "Typed", {field("label", &Typed::label), field("input", &Typed::input),
                      field("animated", &Typed::animated), field("probe", &Typed::probe)});
        return t;
    }
};

// Cannot do without its label; its note may be left out.
class Needy : public Component {
public:
    RefTo<TextLabel> label;
    RefTo<TextLabel> note;

    static const ComponentType& type() {
        // Only required() turns a field that is left out into a fault, reported at the component's
        // own line. Without it the field may be absent and the scene still builds.
        static const ComponentType t = ComponentType::of<Needy>(
            "Needy", {field("label", &Needy::label).required(), field("note", &Needy::note)});
        return t;
    }
};

// A scene with resources holding two pictures ("dot", "icons/back") and one text ("texts/note").
class SceneBuilderTest : public testing::Test {
protected:
    // Static because it runs in the initializer of the resources member, before the fixture is
    // complete. The files must exist by the time Resources receives the folder.
    static std::filesystem::path makeResources() {
        // One folder per process: the test cases run in parallel, each rewriting these files.
        const auto root = std::filesystem::temp_directory_path() /
                          ("vitanor-scene-builder-test-" + std::to_string(::getpid()));
        // Folders that exist already are no error, so one process can run many tests over the same
        // root.
        std::filesystem::create_directories(root / "pictures" / "icons");
        std::filesystem::create_directories(root / "texts");
        // Each stream is a temporary that closes at the end of its statement, so the content is
        // written out before the next step reads it. Opening also truncates, which makes rewriting
        // harmless.
        std::ofstream(root / "pictures" / "dot.svg") << "<svg/>";
        std::ofstream(root / "pictures" / "icons" / "back.png") << "png";
        std::ofstream(root / "texts" / "note.txt") << "Salam";
        return root;
    }

    // Runs after all members are made and fills the registry before any build. A type missing here
    // would be an unknown component type in the scene texts.
    SceneBuilderTest() {
        registry.add<test::Probe>();
        registry.add<Typed>();
        registry.add<Needy>();
        registry.add(Starter::first());
        registry.add(Starter::second());
    }

    // Builds the text; the fault's description when it does not build.
    std::optional<std::string> build(std::string_view text) {
        // The name given here is the prefix of every fault description, which the fault table
        // expects as "test.xml:" and a line. Faults of parsing and of building come back in the
        // same form, so a test need not know which step refused the text.
        const auto parsed = parseSceneText(text, "test.xml");
        if (!parsed) {
            return parsed.error().describe();
        }
        if (const auto built = buildScene(parsed.value(), registry, scene); !built) {
            return built.error().describe();
        }
        return std::nullopt;
    }

    // Shown objects are searched before templates, so a name present in both gives the shown one.
    // A wrong name throws, which fails the test with that name instead of dereferencing null.
    SceneObject& object(std::string_view name) {
        SceneObject* found = scene.root().findDescendant(name);
        if (found == nullptr) {
            found = scene.templates().findDescendant(name);
        }
        if (found == nullptr) {
            throw std::runtime_error("no object " + std::string(name));
        }
        return *found;
    }

    test::Probe& probe(std::string_view name) { return test::probeOf(object(name)); }

    // Members are made in the order of declaration: the environment is built from those above it
    // and the scene from the environment. Moving one below its user would hand over an object that
    // is not yet constructed.
    platform::NumberFormat numberFormat = platform::NumberFormat::invariant();
    platform::Resources resources{makeResources()};
    platform::KeyValueStore store{std::filesystem::temp_directory_path() /
                                  "vitanor-scene-builder-test" / "settings"};
    platform::RecordingSystemBars systemBars;
    ApproximateTextMetrics metrics;
    test::NoScenes host;
    Environment environment{numberFormat, resources, store, systemBars, metrics, host};
    Scene scene{environment};
    ComponentRegistry registry;
};

// Values within a group differ, such as the margins 1,2,3,4, so that swapped sides or axes would
// show.
TEST_F(SceneBuilderTest, SetsObjectsLayoutAndElements) {
    // Stops the test when the build fails, since the reads below need the objects. The comparison
    // with nullopt prints the fault's description.
    ASSERT_EQ(build(R"(<scene>
  <object name="Panel" tag="screen" active="false" size="300,200" position="5,-6,1"
          align-x="stretch" align-y="bottom" margins="1,2,3,4" fit="height" share-y="0.25"
          max-width="600">
    <image colour="#10203040" picture="icons/back" mode="sliced" corner-radius="12"
           edge-colour="#00000020" edge-width="1.5" shadow-colour="0,0,0,16" shadow-depth="3"/>
    <object name="Caption">
      <label text="Başlıq" font-size="32" bold="true" colour="1,2,3,4" align="center"
             valign="middle" wrap="false" enabled="false"/>
    </object>
    <object name="Night"><toggle on="true" interactable="false"/></object>
    <object name="Gender">
      <dropdown value="1"><option text="Kişi"/><option text="Qadın"/></dropdown>
    </object>
    <object name="Height">
      <input text="170" content-type="decimal" read-only="true" text-label="HeightText"
             placeholder="HeightHint"/>
      <object name="HeightText"><label/></object>
      <object name="HeightHint"><label text="məsələn, 170"/></object>
    </object>
    <object name="Volume"><slider value="7" whole-numbers="true" min="2" max="10"/></object>
    <object name="List">
      <scroll-view content="ListContent" vertical="false" horizontal="true" elasticity="0.2"/>
      <object name="ListContent">
        <layout direction="horizontal" padding="1,2,3,4" spacing="8" child-align-x="right"
                child-align-y="middle" child-width="fill" child-height="fit"/>
      </object>
    </object>
  </object>
</scene>)"),
              std::nullopt);

    SceneObject& panel = object("Panel");
    EXPECT_EQ(panel.tag(), "screen");
    EXPECT_FALSE(panel.activeSelf());
    const RectTransform& rect = panel.rectTransform();
    EXPECT_EQ(rect.size, (Size{300, 200}));
    EXPECT_EQ(rect.localPosition, (Vec3{5, -6, 1}));
    const AxisAnchoring& across = rect.anchoring.horizontal;
    EXPECT_EQ(across.mode, AnchorMode::Stretch);
    // The four margins read left, right, top, bottom: 1 and 2 become start and end across, 3 and 4
    // start and end down.
    EXPECT_EQ(across.marginStart, 1);
    EXPECT_EQ(across.marginEnd, 2);
    EXPECT_FALSE(across.fitContent);
    const AxisAnchoring& down = rect.anchoring.vertical;
    EXPECT_EQ(down.mode, AnchorMode::Fixed);
    // On the vertical axis "bottom" is End, just as "right" is on the horizontal one. An alignment
    // other than stretch leaves the mode Fixed.
    EXPECT_EQ(down.align, Align::End);
    EXPECT_EQ(down.marginStart, 3);
    EXPECT_EQ(down.marginEnd, 4);
    EXPECT_TRUE(down.fitContent);
    EXPECT_EQ(down.share, 0.25f);
    // Settings for one axis must not reach the other: share-y and fit="height" touch only the
    // vertical axis, max-width only the horizontal. An optional limit that is not written stays
    // empty instead of becoming 0.
    EXPECT_FALSE(across.share.has_value());
    EXPECT_EQ(across.maxExtent, 600.0f);
    EXPECT_FALSE(down.maxExtent.has_value());

    const Image& image = *panel.image();
    // Colours come in two notations: hex pairs, with alpha last, and four decimal channels, as in
    // the shadow's 0,0,0,16.
    EXPECT_EQ(image.color(), (Color{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(image.picture().name, "icons/back");
    EXPECT_EQ(image.drawMode(), DrawMode::Sliced);
    EXPECT_EQ(image.cornerRadius(), 12);
    EXPECT_EQ(image.edge(), (Edge{{0, 0, 0, 0x20}, 1.5f}));
    EXPECT_EQ(image.shadow(), (Shadow{{0, 0, 0, 16}, 3}));

    const TextLabel& caption = *object("Caption").text();
    EXPECT_EQ(caption.text(), "Başlıq");
    EXPECT_EQ(caption.fontSize(), 32);
    EXPECT_TRUE(caption.bold());
    EXPECT_EQ(caption.color(), (Color{1, 2, 3, 4}));
    EXPECT_EQ(caption.horizontalAlignment(), HorizontalAlignment::Center);
    EXPECT_EQ(caption.verticalAlignment(), VerticalAlignment::Middle);
    EXPECT_FALSE(caption.wraps());
    EXPECT_FALSE(caption.enabled());

    EXPECT_TRUE(object("Night").toggle()->isOn());
    EXPECT_FALSE(object("Night").toggle()->interactable());

    const Dropdown& gender = *object("Gender").dropdown();
    // Options count from 0, so value 1 selects the second.
    EXPECT_EQ(gender.value(), 1);
    EXPECT_EQ(gender.caption(), "Qadın") << "the caption shows the selected option";

    const InputField& height = *object("Height").input();
    EXPECT_EQ(height.text(), "170");
    EXPECT_EQ(height.contentType(), ContentType::Decimal);
    EXPECT_TRUE(height.readOnly());
    // The input names its label and placeholder before either object appears in the text, so names
    // can be resolved only once the objects exist. Both references yield the object, not the label
    // on it.
    EXPECT_EQ(height.textComponent().get(), &object("HeightText"));
    EXPECT_EQ(height.placeholder().get(), &object("HeightHint"));
    EXPECT_FALSE(object("HeightHint").activeSelf()) << "the field holds a text";

    const Slider& volume = *object("Volume").slider();
    // The text writes value="7" ahead of min and max on purpose. Applied in that order, the value
    // could be limited by a range that is not yet the slider's own.
    EXPECT_EQ(volume.value(), 7) << "the range applies before the value, whatever the order";
    EXPECT_EQ(volume.minValue(), 2);
    EXPECT_EQ(volume.maxValue(), 10);
    EXPECT_TRUE(volume.wholeNumbers());

    const ScrollView& list = *object("List").scrollView();
    // The content object must lie inside the scroll view's object, as it does here; the fault
    // table has the refused case.
    EXPECT_EQ(list.content().get(), &object("ListContent"));
    EXPECT_FALSE(list.vertical());
    EXPECT_TRUE(list.horizontal());
    EXPECT_FLOAT_EQ(list.elasticity(), 0.2f);

    const LayoutGroup& layout = *object("ListContent").layoutGroup();
    EXPECT_EQ(layout.direction(), Direction::Horizontal);
    EXPECT_EQ(layout.padding(), (Padding{1, 2, 3, 4}));
    EXPECT_EQ(layout.spacing(), 8);
    EXPECT_EQ(layout.childAlignmentHorizontal(), Align::End);
    EXPECT_EQ(layout.childAlignmentVertical(), Align::Center);
    EXPECT_EQ(layout.childWidth(), ChildSizing::Fill);
    EXPECT_EQ(layout.childHeight(), ChildSizing::Fit);
}

// The kind of a field decides which attribute it takes: value for plain data, ref or refs for
// objects, picture or pictures for images, and resource for a text. The wrong attribute for a kind
// is a fault.
TEST_F(SceneBuilderTest, SetsComponentFieldsOfEveryKind) {
    ASSERT_EQ(build(R"(<scene>
  <object name="Holder">
    <component type="Probe">
      <field name="flag" value="true"/>
      <field name="number" value="-12"/>
      <field name="amount" value="2.5"/>
      <field name="alpha" value="128"/>
      <field name="label" value=" Gündəlik kalori "/>
      <field name="tint" value="#29C564"/>
      <field name="mode" value="tiled"/>
      <field name="target" ref="Row"/>
      <field name="targets" refs="Holder
                                  Row"/>
      <field name="picture" picture="dot"/>
      <field name="pictures" pictures="dot icons/back dot"/>
      <field name="document" resource="texts/note"/>
    </component>
  </object>
  <template name="Row"/>
</scene>)"),
              std::nullopt);
    const test::Probe& r = probe("Holder");
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.number, -12);
    EXPECT_EQ(r.amount, 2.5f);
    EXPECT_EQ(r.alpha, 128);
    EXPECT_EQ(r.label, " Gündəlik kalori ") << "a string is taken as written";
    // Six hex digits leave alpha out, and it becomes 255, fully opaque.
    EXPECT_EQ(r.tint, (Color{0x29, 0xC5, 0x64, 255}));
    EXPECT_EQ(r.mode, DrawMode::Tiled);
    // A reference from outside a template reaches the template object itself, not a clone. The
    // template belongs to the same scene although it hangs under a separate root.
    EXPECT_EQ(r.target.get(), &object("Row"));
    EXPECT_EQ(&object("Row").scene(), &scene);
    EXPECT_FALSE(object("Row").activeInHierarchy()) << "a template is never shown";
    // The names in refs are split at white space, so the line break and the indentation between
    // Holder and Row add no empty entries.
    ASSERT_EQ(r.targets.size(), 2u);
    EXPECT_EQ(r.targets[0].get(), &object("Holder"));
    EXPECT_EQ(r.targets[1].get(), &object("Row"));
    EXPECT_EQ(r.picture.name, "dot");
    // A picture list keeps order and repeats: "dot icons/back dot" gives three entries, not two.
    ASSERT_EQ(r.pictures.size(), 3u);
    EXPECT_EQ(r.pictures[1].name, "icons/back");
    // The resource is named without its extension, and the field holds the content of the file
    // along with that name.
    EXPECT_EQ(r.document, (TextResource{"texts/note", "Salam"}));
}

TEST_F(SceneBuilderTest, BindsControlEventsAndClipEndsToOperations) {
    ASSERT_EQ(build(R"(<scene>
  <object name="Calc"><component type="Probe"/></object>
  <object name="Go">
    <button>
      <on-click call="Probe@Calc.Ping"/>
      <on-click call="Probe@Calc.TakeInt" arg="3"/>
    </button>
  </object>
  <object name="Night"><toggle><on-change call="Probe@Calc.TakeBool" pass-value="true"/></toggle></object>
  <object name="Pick">
    <dropdown><option text="a"/><option text="b"/>
      <on-change call="Probe@Calc.TakeInt" pass-value="true"/>
      <on-change call="Probe@Calc.TakeString" arg="picked"/>
    </dropdown>
  </object>
  <object name="Mass">
    <input>
      <on-change call="Probe@Calc.TakeString" pass-value="true"/>
      <on-end-edit call="Probe@Calc.TakeString" arg="done"/>
    </input>
  </object>
  <object name="Level"><slider max="10"><on-change call="Probe@Calc.TakeFloat" pass-value="true"/></slider></object>
  <object name="Fader">
    <animator>
      <flag name="open"/>
      <clip name="fade" when="open=true" duration="0.1" easing="ease-out" hide-at-end="true"
            interrupted="finish">
        <opacity from="0" to="1"/>
        <offset from="0,40" to="0,0"/>
        <on-end call="Probe@Calc.TakeFloat" arg="1.5"/>
      </clip>
    </animator>
  </object>
</scene>)"),
              std::nullopt);
    // Starting comes before clearing, so whatever the components record as they start stays out of
    // the exact comparison below.
    scene.startShownComponents();
    probe("Calc").calls.clear(); // only what the controls call
    ASSERT_TRUE(click(object("Go")));
    ASSERT_TRUE(click(object("Night")));
    ASSERT_TRUE(chooseOption(object("Pick"), 1));
    ASSERT_TRUE(typeText(object("Mass"), "7"));
    ASSERT_TRUE(finishEditing(object("Mass")));
    ASSERT_TRUE(moveSlider(object("Level"), 4));
    // Calls follow the order of the actions, and within one control the order of its bindings.
    // Choosing option 1 gives "TakeInt 1" from the passed index, then "TakeString picked" from the
    // constant. Typing fires only on-change; on-end-edit waits for finishEditing.
    EXPECT_EQ(probe("Calc").calls,
              (std::vector<std::string>{"Ping", "TakeInt 3", "TakeBool true", "TakeInt 1",
                                        "TakeString picked", "TakeString 7", "TakeString done",
                                        "TakeFloat 4.000000"}));

    const AnimationClip& clip = object("Fader").animator()->clips().at(0);
    EXPECT_EQ(clip.name, "fade");
    ASSERT_TRUE(clip.whenFlag.has_value());
    // The trigger "open=true" is split into the flag's name and the value that starts the clip.
    EXPECT_EQ(clip.whenFlag->flag, "open");
    EXPECT_TRUE(clip.whenFlag->value);
    EXPECT_EQ(clip.easing, Easing::EaseOut);
    EXPECT_TRUE(clip.hideAtEnd);
    EXPECT_EQ(clip.whenInterrupted, Interruption::Finish);
    ASSERT_TRUE(clip.offsetY.has_value());
    // An offset track sets both axes at once: from="0,40" gives the vertical part its start of 40.
    EXPECT_EQ(clip.offsetY->from, 40);
    // A declared flag starts false, so the clip has not been triggered yet.
    EXPECT_FALSE(object("Fader").animator()->getBool("open"));

    probe("Calc").calls.clear();
    // Setting the flag to true meets the clip's condition. It lasts 0.1 seconds, so one advance of
    // 0.5 passes its end: the end binding is called once with 1.5, and hide-at-end then leaves the
    // object inactive.
    object("Fader").animator()->setBool("open", true);
    scene.advance(0.5);
    EXPECT_EQ(probe("Calc").calls, (std::vector<std::string>{"TakeFloat 1.500000"}));
    EXPECT_FALSE(object("Fader").activeSelf());
}

// Names inside a template are redirected in a clone only when they mean something within that
// template. Row and RowButton become the clone's own objects, while Calc stays the one shared
// object outside.
TEST_F(SceneBuilderTest, ReferencesAndBindingsInsideATemplatePointIntoEachClone) {
    ASSERT_EQ(build(R"(<scene>
  <object name="List"/>
  <object name="Calc"><component type="Probe"/></object>
  <template name="Row">
    <component type="Probe"><field name="target" ref="RowButton"/></component>
    <object name="RowButton">
      <button>
        <on-click call="Probe@Row.Ping"/>
        <on-click call="Probe@Calc.TakeString" arg="row"/>
      </button>
    </object>
  </template>
</scene>)"),
              std::nullopt);
    SceneObject& templ = object("Row");
    SceneObject& clone = scene.instantiate(templ, object("List"));
    // RowButton is the template's only child, so its copy is child 0 of the clone.
    SceneObject& cloneButton = *clone.child(0);
    EXPECT_EQ(test::probeOf(clone).target.get(), &cloneButton);
    ASSERT_TRUE(click(cloneButton));
    EXPECT_EQ(test::probeOf(clone).calls, (std::vector<std::string>{"Ping"}));
    // The click on the clone must leave the template's own Probe without a call; a binding that
    // was merely copied would have called it.
    EXPECT_TRUE(test::probeOf(templ).calls.empty());
    EXPECT_EQ(probe("Calc").calls, (std::vector<std::string>{"TakeString row"}));
}

TEST_F(SceneBuilderTest, ReferenceFieldsReachWhatTheirObjectsCarry) {
    ASSERT_EQ(build(R"(<scene>
  <object name="Calc"><component type="Probe"/></object>
  <object name="Form">
    <component type="Typed">
      <field name="label" ref="Caption"/>
      <field name="input" ref="Entry"/>
      <field name="animated" ref="Menu"/>
      <field name="probe" ref="Calc"/>
    </component>
    <object name="Caption"><label text="Boy"/></object>
    <object name="Entry"><input text-label="Caption"/></object>
  </object>
  <object name="Menu"><animator><flag name="open"/></animator></object>
  <object name="List"/>
  <template name="Row">
    <component type="Typed"><field name="label" ref="RowText"/></component>
    <object name="RowText"><label/></object>
  </template>
  <object name="Noted"><component type="Needy"><field name="label" ref="Caption"/></component></object>
</scene>)"),
              std::nullopt)
        << "the animator is declared after the field that needs it; a field that may be left "
           "out is";
    const Typed& typed = *object("Form").component<Typed>();
    // Dereferencing a typed reference gives the element or component itself, so its address can be
    // compared with what the object returns. For the probe field that is the component on Calc.
    EXPECT_EQ(&*typed.label, object("Caption").text());
    EXPECT_EQ(&*typed.input, object("Entry").input());
    EXPECT_EQ(&*typed.animated, object("Menu").animator());
    EXPECT_EQ(&*typed.probe, &probe("Calc"));

    // The clone's label must be the one on its own child. A reference still aimed at the template
    // would change a text that is never shown.
    SceneObject& clone = scene.instantiate(object("Row"), object("List"));
    EXPECT_EQ(clone.component<Typed>()->label.get(), clone.child(0)->text())
        << "a typed reference inside a template points into each clone";

    scene.destroy(object("Caption"));
    // After the object is destroyed get() gives null, so it is the way to ask whether the target
    // still exists. The dereference and object() throw Stop instead of returning something
    // dangling.
    EXPECT_EQ(typed.label.get(), nullptr);
    EXPECT_THROW((void)*typed.label, Stop) << "a destroyed object stops the operation";
    EXPECT_THROW((void)typed.label.object(), Stop);
}

// The object with Second stands earlier in the text, so file order alone would start it first. The
// list moves First ahead, and the unlisted type follows.
TEST_F(SceneBuilderTest, StartsTheListedTypesFirst) {
    ASSERT_EQ(build(R"(<scene>
  <start-order><type name="First"/></start-order>
  <object name="A"><component type="Second"/></object>
  <object name="B"><component type="First"/></object>
</scene>)"),
              std::nullopt);
    // The journal outlives a single test, so entries left by an earlier one would break the exact
    // comparison.
    Starter::journal.clear();
    scene.startShownComponents();
    EXPECT_EQ(Starter::journal, (std::vector<std::string>{"First@B", "Second@A"}));
}

struct Fault {
    // Also becomes the name of the test case, with every character that is no letter or digit
    // replaced by '_'. GoogleTest needs unique names, so two rows must differ in more than
    // punctuation.
    const char* what;
    const char* body;
    int line;
    // Only a part of the description, so a row can leave out wording that does not matter to it.
    const char* message;
};

// Each row gets a fresh fixture, and with it an empty scene and a newly filled registry, so
// nothing built for one row can affect another.
class SceneBuilderFault : public SceneBuilderTest, public testing::WithParamInterface<Fault> {};

TEST_P(SceneBuilderFault, NamesTheLineAndTheFault) {
    const Fault& fault = GetParam();
    const std::string text =
        std::string("<scene>\n<object name=\"Calc\"><component type=\"Probe\"/>"
                    "</object>\n") +
        fault.body + "\n</scene>";
    const auto error = build(text);
    // Stops when the text builds without a fault, because the checks below dereference the
    // description.
    ASSERT_TRUE(error.has_value()) << fault.what;
    const std::string expected = "test.xml:" + std::to_string(fault.line) + ": ";
    // A search backwards from position 0 can match only there, so this checks that the description
    // begins with file and line.
    EXPECT_EQ(error->rfind(expected, 0), 0u) << *error;
    EXPECT_NE(error->find(fault.message), std::string::npos) << *error;
}

const Fault faults[] = {
    Fault{"unknown component type", "<object name=\"A\"><component type=\"Nobody\"/></object>", 3,
          "unknown component type 'Nobody'"},
    Fault{"unknown field",
          "<object name=\"A\"><component type=\"Probe\">\n<field name=\"Count\" "
          "value=\"1\"/></component></object>",
          4, "Probe has no field 'Count'"},
    Fault{"value for a reference",
          "<object name=\"A\"><component type=\"Probe\"><field name=\"target\" "
          "value=\"Calc\"/></component></object>",
          3, "write ref=\"...\""},
    Fault{"ref for a number",
          "<object name=\"A\"><component type=\"Probe\"><field name=\"amount\" "
          "ref=\"Calc\"/></component></object>",
          3, "write value=\"...\""},
    Fault{"malformed number",
          "<object name=\"A\"><component type=\"Probe\"><field name=\"amount\" "
          "value=\"2,5\"/></component></object>",
          3, "'amount' needs a decimal number from -1000000 to 1000000, not '2,5'"},
    Fault{"font size beyond what a float converts",
          "<object name=\"A\"><label text=\"x\"\nfont-size=\"3e38\"/></object>", 4,
          "'font-size' needs a decimal number from -1000000 to 1000000, not '3e38'"},
    Fault{"size beyond what a float converts", "<object name=\"A\"\nsize=\"1e30,10\"/>", 4,
          "'size'"},
    Fault{"byte out of range",
          "<object name=\"A\"><component type=\"Probe\"><field name=\"alpha\" "
          "value=\"256\"/></component></object>",
          3, "from 0 to 255"},
    Fault{"unknown object in a list",
          "<object name=\"A\"><component type=\"Probe\"><field name=\"targets\" "
          "refs=\"Calc Nowhere\"/></component></object>",
          3, "no object named 'Nowhere'"},
    Fault{"missing picture",
          "<object name=\"A\"><component type=\"Probe\"><field name=\"pictures\" "
          "pictures=\"dot ghost\"/></component></object>",
          3, "no picture 'ghost'"},
    Fault{"missing text resource",
          "<object name=\"A\"><component type=\"Probe\"><field name=\"document\" "
          "resource=\"texts/none\"/></component></object>",
          3, "no text resource 'texts/none'"},
    Fault{"object without the label a field needs",
          "<object name=\"A\"><component type=\"Typed\">\n<field name=\"label\" "
          "ref=\"B\"/></component><object name=\"B\"><input/></object></object>",
          4, "'B' carries no text label, which field 'label' of Typed needs"},
    Fault{"rich-text label for a text label",
          "<object name=\"A\"><rich-label/><component type=\"Typed\"><field name=\"label\" "
          "ref=\"A\"/></component></object>",
          3, "'A' carries no text label, which field 'label' of Typed needs"},
    Fault{"label for an input field",
          "<object name=\"A\"><label/><component type=\"Typed\"><field name=\"input\" "
          "ref=\"A\"/></component></object>",
          3, "'A' carries no input field, which field 'input' of Typed needs"},
    Fault{"object without an animator",
          "<object name=\"A\"><component type=\"Typed\"><field name=\"animated\" "
          "ref=\"Calc\"/></component></object>",
          3, "'Calc' carries no animator, which field 'animated' of Typed needs"},
    Fault{"object without the component a field needs",
          "<object name=\"A\"><component type=\"Typed\"><field name=\"probe\" "
          "ref=\"A\"/></component></object>",
          3, "'A' carries no component Probe, which field 'probe' of Typed needs"},
    Fault{"template without the label a field needs",
          "<object name=\"A\"><component type=\"Typed\"><field name=\"label\" "
          "ref=\"Row\"/></component></object>\n<template name=\"Row\"><image/></template>",
          3, "'Row' carries no text label, which field 'label' of Typed needs"},
    Fault{"required reference left out",
          "<object name=\"A\">\n<component type=\"Needy\"><field name=\"note\" ref=\"B\"/>"
          "</component><object name=\"B\"><label/></object></object>",
          4,
          "Needy needs field 'label', an object with a text label: write <field name=\"label\" "
          "ref=\"...\"/>"},
    Fault{"required reference left out in a template",
          "<template name=\"Row\"><label/>\n<component type=\"Needy\"/></template>", 4,
          "Needy needs field 'label'"},
    Fault{"unknown object in a binding",
          "<object name=\"A\"><button>\n<on-click call=\"Probe@Nowhere.Ping\"/></button>"
          "</object>",
          4, "no object named 'Nowhere'"},
    Fault{"object without the component",
          "<object name=\"A\"><button><on-click call=\"Probe@A.Ping\"/></button></object>", 3,
          "object 'A' has no Probe component"},
    Fault{"unknown operation",
          "<object name=\"A\"><button><on-click call=\"Probe@Calc.Pong\"/></button></object>", 3,
          "Probe has no operation 'Pong'"},
    Fault{"missing argument",
          "<object name=\"A\"><button><on-click call=\"Probe@Calc.TakeInt\"/></button>"
          "</object>",
          3, "Probe.TakeInt takes an int: give arg"},
    Fault{"argument for an operation without one",
          "<object name=\"A\"><button><on-click call=\"Probe@Calc.Ping\" arg=\"1\"/>"
          "</button></object>",
          3, "takes no argument"},
    Fault{"constant of the wrong kind",
          "<object name=\"A\"><button><on-click call=\"Probe@Calc.TakeInt\" arg=\"1.5\"/>"
          "</button></object>",
          3, "takes an int, not '1.5'"},
    Fault{"event value of the wrong kind",
          "<object name=\"A\"><toggle><on-change call=\"Probe@Calc.TakeInt\" "
          "pass-value=\"true\"/></toggle></object>",
          3, "TakeInt takes a int, not a bool"},
    Fault{"a click has no value",
          "<object name=\"A\"><button><on-click call=\"Probe@Calc.TakeInt\" "
          "pass-value=\"true\"/></button></object>",
          3, "no value to pass"},
    Fault{"unknown attribute", "<object name=\"A\">\n<image color=\"#FFFFFFFF\"/></object>", 4,
          "unknown attribute 'color' on <image>"},
    Fault{"unknown object attribute", "<object name=\"A\" visible=\"true\"/>", 3,
          "unknown attribute 'visible' on <object>"},
    Fault{"unknown attribute among those listed",
          "<object name=\"A\"><scroll-view contents=\"A\"/></object>", 3,
          "unknown attribute 'contents' on <scroll-view>; it takes content, elasticity, enabled, "
          "horizontal, vertical"},
    Fault{"bad colour", "<object name=\"A\"><image colour=\"#FFF\"/></object>", 3,
          "'colour' needs #RRGGBBAA"},
    Fault{"colour channel out of range",
          "<object name=\"A\"><label colour=\"0,0,300,255\"/></object>", 3, "'colour' needs"},
    Fault{"unknown choice", "<object name=\"A\"><image mode=\"zoomed\"/></object>", 3,
          "'mode' needs stretched, sliced, tiled or filled, not 'zoomed'"},
    Fault{"unknown alignment", "<object name=\"A\" align-x=\"top\"/>", 3,
          "'align-x' is one of left, center, right, stretch, not 'top'"},
    Fault{"share beyond the parent", "<object name=\"A\" share-x=\"1.5\"/>", 3,
          "'share-x' needs a number from 0 to 1"},
    Fault{"negative size", "<object name=\"A\" size=\"-1,5\"/>", 3, "'size' needs width,height"},
    Fault{"missing picture on an image", "<object name=\"A\"><image picture=\"ghost\"/></object>",
          3, "no picture 'ghost'"},
    Fault{"dropdown value outside its options",
          "<object name=\"A\"><dropdown value=\"2\"><option text=\"a\"/><option "
          "text=\"b\"/></dropdown></object>",
          3, "value 2 names none of its 2 options"},
    Fault{"slider range upside down", "<object name=\"A\"><slider min=\"5\" max=\"1\"/></object>",
          3, "min is above its max"},
    Fault{"scroll content outside", "<object name=\"A\"><scroll-view content=\"Calc\"/></object>",
          3, "must be inside the scroll view"},
    Fault{"scroll view without content", "<object name=\"A\"><scroll-view/></object>", 3,
          "needs the attribute 'content'"},
    Fault{"text label without a label",
          "<object name=\"A\"><input text-label=\"B\"/><object name=\"B\"/></object>", 3,
          "carries no label"},
    Fault{"clip without trigger",
          "<object name=\"A\"><animator>\n<clip duration=\"1\"/></animator></object>", 4,
          "needs the attribute 'when'"},
    Fault{"clip on an undeclared flag",
          "<object name=\"A\"><animator><flag name=\"open\"/>\n<clip when=\"opne=true\"/>"
          "</animator></object>",
          4, "flag 'opne', which the animator does not declare"},
    Fault{"malformed trigger",
          "<object name=\"A\"><animator><clip when=\"open\"/></animator></object>", 3,
          "'when' is shown, FLAG=true or FLAG=false"},
    Fault{"unknown track",
          "<object name=\"A\"><animator><clip when=\"shown\">\n<rotation from=\"0\" "
          "to=\"1\"/></clip></animator></object>",
          4, "unknown track <rotation>"},
    Fault{"track twice",
          "<object name=\"A\"><animator><clip when=\"shown\"><offset from=\"0,0\" "
          "to=\"1,1\"/>\n<offset-x from=\"0\" to=\"1\"/></clip></animator></object>",
          4, "animates <offset-x> twice"},
    Fault{"unknown type in the start order",
          "<start-order><type name=\"Probe\"/>\n<type name=\"Nobody\"/></start-order>", 4,
          "unknown component type 'Nobody'"},
    Fault{"type twice in the start order",
          "<start-order><type name=\"Probe\"/>\n<type name=\"Probe\"/></start-order>", 4,
          "listed twice"}};

// Every row becomes a test of its own, so one failure does not hide the others. The row "unknown
// field", for example, is named unknown_field.
INSTANTIATE_TEST_SUITE_P(Faults, SceneBuilderFault, testing::ValuesIn(faults), CaseNameFromWhat());

TEST_F(SceneBuilderTest, LoadsScenesByNameOnlyFromTheSceneFolder) {
    std::filesystem::create_directories(resources.root() / "scenes");
    // The scene is asked for as "Small"; the loader adds the folder and the .xml ending. The
    // temporary stream closes before the load reads the file.
    std::ofstream(resources.root() / "scenes" / "Small.xml")
        << "<scene><object name=\"A\"/></scene>";
    ASSERT_TRUE(loadSceneFile("Small", registry, scene).ok());
    EXPECT_NE(scene.root().findDescendant("A"), nullptr);

    struct Case {
        const char* name;
        const char* message;
    };
    // "Missing" is a valid name without a file. "../scenes/Small" would lead to the file just
    // written, so its refusal shows that the name is judged before any path is tried. The empty
    // name is refused by the same rule.
    for (const Case& c : {Case{"Missing", "scenes/Missing.xml: no such scene"},
                          Case{"../scenes/Small", "holds only ASCII letters"},
                          Case{"", "holds only ASCII letters"}}) {
        // A separate scene for each attempt keeps the object A loaded above out of it.
        Scene other{environment};
        const auto loaded = loadSceneFile(c.name, registry, other);
        ASSERT_FALSE(loaded.ok()) << c.name;
        const std::string described = loaded.error().describe();
        EXPECT_NE(described.find(c.message), std::string::npos) << described;
    }
}

// The palette is asked by name and kind. A number asked for as a colour gives nullopt rather than
// a converted value, and insets are not handed out as a number even when written as the single
// value 8.
TEST_F(SceneBuilderTest, KeepsThePaletteColoursAndNumbersForTheBackends) {
    ASSERT_EQ(build(R"(<scene>
  <palette>
    <colour name="accent" value="#29C564"/>
    <number name="ring-width" value="2.5"/>
    <insets name="gap" value="8"/>
  </palette>
</scene>)"),
              std::nullopt);
    EXPECT_EQ(scene.palette().colour("accent"), (Color{0x29, 0xC5, 0x64, 255}));
    EXPECT_EQ(scene.palette().number("ring-width"), 2.5f);
    EXPECT_EQ(scene.palette().colour("ring-width"), std::nullopt);
    EXPECT_EQ(scene.palette().number("gap"), std::nullopt);
}

// Names are shared between a scene and the parts it includes, in both directions: Frame refers to
// Panel and PanelRow from the part, and the button in the part calls the Probe on Frame.
TEST_F(SceneBuilderTest, BuildsIncludedFilesFromTheSceneFolderAndNamesThemInFaults) {
    const auto scenes = resources.root() / "scenes";
    std::filesystem::create_directories(scenes / "screens");
    std::ofstream(scenes / "Framed.xml") << R"(<scene>
  <object name="Frame">
    <include file="screens/Panel.xml"/>
    <component type="Probe">
      <field name="target" ref="Panel"/>
      <field name="targets" refs="PanelRow"/>
    </component>
  </object>
</scene>)";
    std::ofstream(scenes / "screens" / "Panel.xml") << R"(<scene-part>
  <object name="Panel" tag="screen">
    <button>
      <on-click call="Probe@Frame.Ping"/>
    </button>
  </object>
  <template name="PanelRow"/>
</scene-part>)";
    ASSERT_TRUE(loadSceneFile("Framed", registry, scene).ok());
    // Panel is found by its tag here, so the comparison does not rest on the same lookup by name
    // that resolved the field.
    EXPECT_EQ(probe("Frame").target.get(), scene.findWithTag("screen"));
    // A template declared in the part can be referenced from the including file like one of its
    // own.
    EXPECT_EQ(probe("Frame").targets.at(0).get(), &object("PanelRow"));

    // Overwrites the part while Framed.xml stays as it was, so the new fault can come only from
    // the included file.
    std::ofstream(scenes / "screens" / "Panel.xml") << R"(<scene-part>
  <object name="Panel">
    <image colour="green"/>
  </object>
</scene-part>)";
    // The first scene already holds a Frame and a Panel, so the second load goes into an empty
    // one.
    Scene other{environment};
    const auto loaded = loadSceneFile("Framed", registry, other);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().file, "scenes/screens/Panel.xml");
    EXPECT_EQ(loaded.error().line, 3) << loaded.error().describe();
}

} // namespace
} // namespace ui::scene_file
