// The article catalogue component: its type table, its titles and its tag lookups.
#include "articles/articles.h"
#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/environment.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/text_metrics.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs the catalogue component in a bare scene, with a host that refuses to load any other, and
// checks its registered fields, its set-up at start and its lookups by tag. Components do their
// set-up during a frame, so a test that depends on it calls scene.advance(0) after adding the
// component.
class NoScenes final : public ui::SceneHost {
public:
    bool loadScene(std::string_view) override { return false; }
};

class ArticlesComponent : public testing::Test {
protected:
    platform::NumberFormat format = platform::NumberFormat::invariant();
    platform::Resources resources{VITANOR_RESOURCE_DIR};
    platform::KeyValueStore store{testing::TempDir() + "/articles_component_settings"};
    platform::RecordingSystemBars bars;
    ui::ApproximateTextMetrics metrics;
    NoScenes host;
    // Members initialise from top to bottom: the environment is built from the six above it and
    // the scene from the environment, so this order must be kept.
    ui::Environment environment{format, resources, store, bars, metrics, host};
    ui::Scene scene{environment};
};

TEST_F(ArticlesComponent, TypeTableListsTheSceneFieldsInOrder) {
    ui::ComponentRegistry registry;
    articles::registerComponents(registry);
    const auto* type = registry.find("Articles");
    // Compares addresses: the registry must hand back the component's own type object.
    ASSERT_EQ(type, &articles::Articles::type());

    std::vector<std::string> fields;
    for (const auto& field : type->fields()) {
        fields.push_back(field.name());
    }
    // The comparison covers names and order, so adding, renaming or moving a field fails here.
    // allTitles is a public member but not a listed field.
    EXPECT_EQ(fields,
              (std::vector<std::string>{"bigImageTemplate", "titleTemplate", "paragraphTemplate",
                                        "listItemTemplate", "imageTemplate", "table01Template",
                                        "images", "artXML", "titleImages"}));
}

TEST_F(ArticlesComponent, StartReplacesTheTitlesOnce) {
    auto& object = scene.createObject("articles", scene.root());
    auto& catalogue = object.addComponent<articles::Articles>();
    // A value is put in beforehand so that the count of 11 below proves replacement; appending
    // would give 12.
    catalogue.allTitles = {"set in the scene"};

    scene.advance(0);

    ASSERT_EQ(catalogue.allTitles.size(), 11u);
    EXPECT_EQ(catalogue.allTitles.front(), "Məktəblilərin qidalanması");
    EXPECT_EQ(catalogue.allTitles.back(), "Tütünçəkmədən imtina");

    // The list is emptied so that a second set-up would show. Switching the object off and on and
    // running another frame must leave it empty.
    catalogue.allTitles.clear();
    object.setActive(false);
    object.setActive(true);
    scene.advance(0);
    EXPECT_TRUE(catalogue.allTitles.empty()) << "the set-up runs only once";
}

TEST_F(ArticlesComponent, TagLookupsFindOnlyShownObjectsInCreationOrder) {
    auto& catalogue =
        scene.createObject("articles", scene.root()).addComponent<articles::Articles>();
    auto& hiddenPanel = scene.createObject("panel", scene.root());
    auto& first = scene.createObject("first", scene.root());
    // This object's own flag stays on; it is left out of the results only because its parent gets
    // hidden.
    auto& underHidden = scene.createObject("under hidden", hiddenPanel);
    auto& hidden = scene.createObject("hidden", scene.root());
    auto& second = scene.createObject("second", scene.root());
    for (auto* object : {&first, &underHidden, &hidden, &second}) {
        object->setTag("artImage");
    }
    // Hiding comes after tagging, so the lookups have to judge visibility when they are called.
    hiddenPanel.setActive(false);
    hidden.setActive(false);

    EXPECT_EQ(catalogue.findElement("artImage"), &first);
    EXPECT_EQ(catalogue.findElements("artImage"), (std::vector<ui::SceneObject*>{&first, &second}));
    // A tag that no object carries gives a null pointer from the single lookup and an empty list
    // from the other.
    EXPECT_EQ(catalogue.findElement("artXMLTable"), nullptr);
    EXPECT_TRUE(catalogue.findElements("artXMLTable").empty());
}

} // namespace
