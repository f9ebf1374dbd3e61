// The controller's one list of screens against the shipped scene: every screen on it is wired as
// the app needs it (its panel tagged "screen", a tile on the main menu, a side-menu entry that
// closes the screen it was opened over and is marked while its screen is shown), no panel tagged
// "screen" is missing from it, and every scene part of the scene folder is read by a scene.
#include "app/current_screen_mark.h"
#include "main_scene.h"
#include "ui/button.h"
#include "ui/scene_file/scene_parser.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace app_test {
namespace {

void visitAll(ui::SceneObject& object, const std::function<void(ui::SceneObject&)>& visit) {
    visit(object);
    for (ui::SceneObject* child : object.children()) {
        visitAll(*child, visit);
    }
}

// A button that calls a controller operation, with the operations its later bindings call.
struct Caller {
    ui::SceneObject* button;
    std::vector<std::string> then;
};

// The buttons at or under `root`, hidden ones too, whose click bindings call `operation` of the
// controller.
std::vector<Caller> callersOf(ui::SceneObject& root, std::string_view operation) {
    std::vector<Caller> callers;
    visitAll(root, [&](ui::SceneObject& object) {
        const ui::Button* button = object.button();
        if (button == nullptr) {
            return;
        }
        const auto& bindings = button->onClick().bindings();
        const auto calls = std::find_if(bindings.begin(), bindings.end(), [&](const auto& b) {
            return b.componentType().name() == "ScreenControl" && b.operation().name() == operation;
        });
        if (calls != bindings.end()) {
            Caller caller{&object, {}};
            for (auto later = calls + 1; later != bindings.end(); ++later) {
                caller.then.push_back(later->operation().name());
            }
            callers.push_back(std::move(caller));
        }
    });
    return callers;
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

using ScreenList = MainScene;

TEST_F(ScreenList, EveryScreenHasItsPanelTileAndSideMenuEntry) {
    app::ScreenControl& control = controller();
    const auto& mark = present(object("SideMenu").component<app::CurrentScreenMark>());
    for (const auto& screen : app::ScreenControl::screens()) {
        SCOPED_TRACE(std::string(screen.showOperation));
        const ui::SceneObject* panel = (control.*screen.panel).get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->tag(), "screen") << "closeCurrentActiveScreen finds the panels by it";
        EXPECT_EQ(callersOf(present(control.MainMenuContainer.get()), screen.showOperation).size(),
                  1u)
            << "one tile on the main menu";

        const auto entries = callersOf(object("SideMenu"), screen.showOperation);
        ASSERT_EQ(entries.size(), 1u) << "one entry in the side menu";
        EXPECT_TRUE(contains(entries[0].then, "closeCurrentActiveScreen"))
            << entries[0].button->name() << " leaves the screen it was opened over shown";
        const auto marked = std::find_if(mark.entries.begin(), mark.entries.end(),
                                         [&](const ui::Ref& e) { return e == *entries[0].button; });
        ASSERT_NE(marked, mark.entries.end())
            << entries[0].button->name() << " is not among the side menu's marked entries";
        const auto at = static_cast<std::size_t>(marked - mark.entries.begin());
        ASSERT_LT(at, mark.screens.size());
        EXPECT_EQ(mark.screens[at].get(), panel) << "the entry is marked for another screen";
    }
}

TEST_F(ScreenList, EveryPanelTaggedScreenIsOnTheList) {
    std::multiset<std::string> listed;
    for (const auto& screen : app::ScreenControl::screens()) {
        listed.insert(present((controller().*screen.panel).get()).name());
    }
    std::multiset<std::string> tagged;
    visitAll(m_scene.root(), [&](ui::SceneObject& object) {
        if (object.tag() == "screen") {
            tagged.insert(object.name());
        }
    });
    EXPECT_EQ(tagged, listed);
}

TEST(SceneFolder, EveryScenePartIsIncludedByAScene) {
    const std::filesystem::path folder = std::filesystem::path(VITANOR_RESOURCE_DIR) / "scenes";
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::set<std::filesystem::path> parts;
    std::set<std::filesystem::path> scenes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") {
            const auto relative = entry.path().lexically_relative(folder);
            (read(entry.path()).find("<scene-part") != std::string::npos ? parts : scenes)
                .insert(relative);
        }
    }
    ASSERT_TRUE(scenes.contains("Main.xml"));

    std::set<std::filesystem::path> included;
    for (const auto& scene : scenes) {
        const auto parsed = ui::scene_file::parseSceneText(
            read(folder / scene), scene.string(),
            [&](std::string_view path) -> std::optional<std::string> {
                const auto file = std::filesystem::path(std::string(path) + ".xml");
                included.insert(file);
                return read(folder / file);
            });
        ASSERT_TRUE(parsed.ok()) << parsed.error().describe();
    }
    for (const auto& part : parts) {
        EXPECT_TRUE(included.contains(part))
            << "scenes/" << part.string() << " is read by no scene: include it where it belongs";
    }
}

} // namespace
} // namespace app_test
