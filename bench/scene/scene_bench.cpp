// Prints the cost of loading a scene of about 2,000 objects (reading the XML, building the scene)
// and of one click whose bound operation looks rows up by tag and clones a template, in
// microseconds per operation: the median of many runs.
#include "common/bench_world.h"
#include "common/timing.h"
#include "platform/number_format.h"
#include "ui/component_type.h"
#include "ui/input_actions.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_file/scene_builder.h"
#include "ui/scene_file/scene_parser.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// What an energy-screen style handler does on a click: finds the shown rows by tag, clones one more
// from the template, and removes the oldest so that the scene keeps its size.
class RowList : public ui::Component {
public:
    // The scene text sets this to the template "Row" and `Container` to "ListContent". `AddRow`
    // dereferences both, so they must be set before a click.
    ui::Ref RowTemplate;
    ui::Ref Container;
    // Holds the 380 panel labels (38 panels of 10 rows), which gives the scene a long list of
    // references to fill in; `AddRow` does not read it.
    std::vector<ui::Ref> Labels;
    std::size_t seen = 0;

    // The rows are collected before the clone is made, so the new row is not among them and cannot
    // be the one destroyed. With 26 rows, the list goes to 27 and back to 26; with none, nothing
    // is destroyed and the list grows by one.
    void AddRow() {
        const auto rows = scene().findAllWithTag("row");
        seen += rows.size();
        scene().instantiate(*RowTemplate, *Container);
        if (!rows.empty()) {
            scene().destroy(*rows.front());
        }
    }

    // The table is built on the first call and shared after that. Its strings are the names the
    // scene text uses in `type`, `field` and `call`, so a change to one must be made in both
    // places.
    static const ui::ComponentType& type() {
        static const ui::ComponentType t = ui::ComponentType::of<RowList>(
            "RowList",
            {ui::field("RowTemplate", &RowList::RowTemplate),
             ui::field("Container", &RowList::Container), ui::field("Labels", &RowList::Labels)},
            {ui::operation("AddRow", &RowList::AddRow)});
        return t;
    }
};

// These give 38 * (1 + 10 * 5) = 1,938 panel objects. The list adds 2 + 26 * 2 = 54, and the
// canvas, button and controller 3, so 1,995 in all.
constexpr int panels = 38;
constexpr int rowsPerPanel = 10;
constexpr int initialRows = 26;

// 38 panels of 10 rows of 5 objects (the row, a label, a switch, an input and its label), a
// list of 26 rows like clones, a button, the controller, and a row template: about 2,000 objects.
std::string sceneText() {
    std::string text = "<scene>\n<object name=\"Canvas\" align-x=\"stretch\" align-y=\"stretch\">\n"
                       "<layout direction=\"vertical\" spacing=\"4\" child-width=\"fill\"/>\n";
    // Gathers the label names while the panels are written, each with a space before it, for the
    // controller's `refs` list at the end of the text.
    std::string labels;
    for (int p = 0; p < panels; ++p) {
        const std::string panel = "Panel" + std::to_string(p);
        text +=
            "<object name=\"" + panel +
            "\" tag=\"screen\" fit=\"height\">\n"
            "<image colour=\"#FFFFFFC8\" corner-radius=\"12\"/>\n"
            "<layout direction=\"vertical\" padding=\"8\" spacing=\"4\" child-width=\"fill\"/>\n";
        for (int r = 0; r < rowsPerPanel; ++r) {
            // Names are built from the panel and row numbers, such as "Panel3Row7Label", so that
            // each is unique and a reference by name means one object.
            const std::string row = panel + "Row" + std::to_string(r);
            text += "<object name=\"" + row +
                    "\" size=\"0,48\">\n"
                    "<layout direction=\"horizontal\" spacing=\"8\" child-height=\"fill\"/>\n"
                    "<object name=\"" +
                    row +
                    "Label\" size=\"300,48\"><label text=\"Qaçış, "
                    "saatda 8 km\" font-size=\"20\" colour=\"50,50,50,255\"/></object>\n"
                    "<object name=\"" +
                    row +
                    "Switch\" size=\"48,48\"><toggle/></object>\n"
                    "<object name=\"" +
                    row +
                    "Minutes\" size=\"120,48\">\n"
                    "<input content-type=\"decimal\" text-label=\"" +
                    row +
                    "MinutesText\"/>\n"
                    "<object name=\"" +
                    row +
                    "MinutesText\"><label/></object>\n</object>\n"
                    "</object>\n";
            labels += " " + row + "Label";
        }
        text += "</object>\n";
    }
    text += "<object name=\"List\" size=\"0,600\"><scroll-view content=\"ListContent\"/>\n"
            "<object name=\"ListContent\" align-x=\"stretch\" fit=\"height\">\n"
            "<layout direction=\"vertical\" spacing=\"4\" child-width=\"fill\"/>\n";
    // Only these rows carry the tag "row" in the canvas; the panels' rows have none, so the
    // click's lookup has to pick 26 objects out of about 2,000.
    for (int r = 0; r < initialRows; ++r) {
        const std::string row = "ListRow" + std::to_string(r);
        text += "<object name=\"" + row +
                "\" tag=\"row\" size=\"0,48\"><image/>"
                "<object name=\"" +
                row + "Text\"><label text=\"Sətir\"/></object></object>\n";
    }
    // The controller refers to the template "Row", which comes later in the text. The template has
    // the tag "row" too, so its clones are found by later clicks and the oldest can be removed in
    // turn.
    text += "</object>\n</object>\n"
            "<object name=\"Add\" size=\"200,60\"><button>"
            "<on-click call=\"RowList@Controller.AddRow\"/></button></object>\n"
            "<object name=\"Controller\"><component type=\"RowList\">\n"
            "<field name=\"RowTemplate\" ref=\"Row\"/>\n"
            "<field name=\"Container\" ref=\"ListContent\"/>\n"
            "<field name=\"Labels\" refs=\"" +
            labels +
            "\"/>\n"
            "</component></object>\n</object>\n"
            "<template name=\"Row\" tag=\"row\" size=\"0,48\">\n"
            "<layout direction=\"horizontal\" spacing=\"8\"/>\n"
            "<object name=\"RowName\"><label text=\"Üzgüçülük\"/></object>\n"
            "<object name=\"RowSwitch\"><toggle/></object>\n"
            "<object name=\"RowMinutes\"><input text-label=\"RowMinutesText\"/>\n"
            "<object name=\"RowMinutesText\"><label/></object></object>\n"
            "</template>\n</scene>\n";
    return text;
}

// Counts the object itself as well as everything below it, so a caller that wants only the
// contents of a root subtracts one.
std::size_t countObjects(const ui::SceneObject& object) {
    std::size_t count = 1;
    for (const ui::SceneObject* child : object.children()) {
        count += countObjects(*child);
    }
    return count;
}

// A parse error ends the program with status 1, so callers can use the result unchecked. The
// description is moved out of the result, not copied.
ui::scene_file::SceneDescription parse(const std::string& text) {
    auto parsed = ui::scene_file::parseSceneText(text, "bench.xml");
    if (!parsed) {
        std::fprintf(stderr, "%s\n", parsed.error().describe().c_str());
        std::exit(1);
    }
    return std::move(parsed).value();
}

// Each call fills a new scene and hands it to the caller, so repeated runs do not add to one
// another. A failed build ends the program, and no half-built scene is timed.
std::unique_ptr<ui::Scene> build(bench::World& world,
                                 const ui::scene_file::SceneDescription& description,
                                 const ui::ComponentRegistry& registry) {
    auto scene = std::make_unique<ui::Scene>(world.environment());
    if (const auto built = ui::scene_file::buildScene(description, registry, *scene); !built) {
        std::fprintf(stderr, "%s\n", built.error().describe().c_str());
        std::exit(1);
    }
    return scene;
}

} // namespace

int main() {
    bench::World world("scene-bench", platform::NumberFormat::invariant(),
                       std::filesystem::temp_directory_path());
    ui::ComponentRegistry registry;
    // The scene text names this type, so it is added before the first build.
    registry.add<RowList>();
    const std::string text = sceneText();
    const ui::scene_file::SceneDescription description = parse(text);

    // This scene is kept for the event and frame timings below, while the load timings make their
    // own. Its components are started and one frame is run before anything is counted or clicked.
    auto scene = build(world, description, registry);
    scene->startShownComponents();
    scene->advance(0);
    std::printf("scene: %zu objects in the shown tree, %zu in the template, %zu bytes of XML\n",
                countObjects(scene->root()) - 1, countObjects(scene->templates()) - 1, text.size());

    constexpr int loadRuns = 41;
    // The result is dropped inside the lambda, so freeing the description belongs to the timed
    // work; the same holds for the scenes built below.
    const double parseTime = bench::medianMicroseconds(loadRuns, [&] { parse(text); });
    const double buildTime =
        bench::medianMicroseconds(loadRuns, [&] { build(world, description, registry); });
    // Timed as a whole rather than added up from the two figures above, because it also starts the
    // components.
    const double loadTime = bench::medianMicroseconds(loadRuns, [&] {
        auto loaded = build(world, parse(text), registry);
        loaded->startShownComponents();
    });
    std::printf("read the XML into a description   %10.1f us\n", parseTime);
    std::printf("build the scene from it           %10.1f us\n", buildTime);
    std::printf("load: read, build, start          %10.1f us\n", loadTime);

    // The object is in the text built above, so the result is dereferenced directly. The reference
    // stays good through all the clicks, since they destroy only objects tagged "row".
    ui::SceneObject& add = *scene->root().findDescendant("Add");
    constexpr int eventRuns = 5001;
    // Each click adds one row and removes one, so the last of the 5,001 runs works on as many rows
    // as the first.
    const double clickTime = bench::medianMicroseconds(eventRuns, [&] { ui::click(add); });
    // The lookup runs inside `runEvent`, so this figure includes the cost of an event around it
    // and not just the search.
    const double lookupTime = bench::medianMicroseconds(
        eventRuns, [&] { scene->runEvent([&] { scene->findAllWithTag("row"); }); });
    const double frameTime = bench::medianMicroseconds(401, [&] { scene->advance(1.0 / 60); });
    std::printf("event: click, rows by tag, clone, destroy %6.2f us\n", clickTime);
    std::printf("event: rows by tag only                   %6.2f us\n", lookupTime);
    std::printf("frame after such events (layout included) %6.1f us\n", frameTime);
    std::printf("rows now: %zu (the event keeps the count)\n", scene->findAllWithTag("row").size());
    return 0;
}
