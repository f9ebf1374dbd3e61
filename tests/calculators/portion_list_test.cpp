/*
 * Tests the reading of portion files and the dropdown that offers the portions of one food or
 * dish. PortionCollection loads a file into separate maps of foods and dishes, each from a name to
 * its portions. PortionList picks the file by category, or the single dish file, fills the
 * dropdown, and writes the grams of a chosen portion into the mass field. PortionFiles lays out
 * these files in a temporary folder and wires lists on one shared scene, so that tests can also
 * check what the lists share.
 */
#include "calculators/portion_list.h"
#include "data/portions.h"
#include "data/records.h"
#include "temporary_folder.h"
#include "test_world.h"
#include "ui/scene.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The two kinds of portions file: one category's foods, and the dishes.
constexpr const char* vegetablesXml = R"(<PortionCollection>
  <Foods>
    <Food Name="Pomidor, çiy">
      <Portion Name="1 stəkan (doğranmış), 180 q"><Grams>180</Grams></Portion>
      <Portion Name="1 dilim, 20 q"><Grams> 20 </Grams></Portion>
    </Food>
    <Food Name="Sarımsaq, çiy"><Portion Name="1 diş, 2,8 q"><Grams>2.8</Grams></Portion></Food>
  </Foods>
</PortionCollection>)";
constexpr const char* dishesXml = R"(<PortionCollection>
  <Dishes>
    <Dish Name="Plov"><Portion Name="1 boşqab, 300 q"><Grams>300</Grams></Portion></Dish>
  </Dishes>
</PortionCollection>)";

TEST(PortionCollection, ReadsTheFoodsAndDishesByNameInTheFilesOrder) {
    TemporaryFolder folder;
    folder.write("foods.xml", vegetablesXml);
    folder.write("dishes.xml", dishesXml);
    const platform::Resources resources(folder.path());
    auto foods = data::PortionCollection::load(resources, "foods");
    ASSERT_TRUE(foods.ok()) << foods.error().describe();
    const auto& tomato = foods.value().Foods.at("Pomidor, çiy");
    ASSERT_EQ(tomato.size(), 2u);
    EXPECT_EQ(tomato[0].Name, "1 stəkan (doğranmış), 180 q");
    // The blanks around 20 in the file are ignored when the number is read.
    EXPECT_EQ(tomato[1].Grams, 20);
    auto dishes = data::PortionCollection::load(resources, "dishes");
    ASSERT_TRUE(dishes.ok()) << dishes.error().describe();
    EXPECT_EQ(dishes.value().Dishes.at("Plov")[0].Grams, 300);
    // Foods and dishes are kept apart, and a file with only one of the two containers still loads.
    EXPECT_FALSE(dishes.value().Foods.contains("Plov"));
}

TEST(PortionCollection, FailsOnAPortionWithoutGramsOrAnotherDocument) {
    TemporaryFolder folder;
    const platform::Resources resources(folder.path());
    // In order: no Grams, Grams that is not a number, another document element, and text that is
    // not well-formed. One bad portion fails the whole file.
    for (const char* text :
         {"<PortionCollection><Foods><Food Name=\"a\"><Portion Name=\"b\"/></Food></Foods>"
          "</PortionCollection>",
          "<PortionCollection><Foods><Food Name=\"a\"><Portion Name=\"b\"><Grams>x</Grams>"
          "</Portion></Food></Foods></PortionCollection>",
          "<ProductionCollection/>", "<PortionCollection>"}) {
        SCOPED_TRACE(text);
        folder.write("p.xml", text);
        const auto loaded = data::PortionCollection::load(resources, "p");
        ASSERT_FALSE(loaded.ok());
        // The error names the resource as it was asked for, without the ".xml" of the file on
        // disk.
        EXPECT_EQ(loaded.error().file, "p");
    }
    EXPECT_FALSE(data::PortionCollection::load(resources, "absent").ok());
}

// The shipped layout: a file per food category, named by its FileName, and one of the dishes.
struct PortionFiles {
    PortionFiles() {
        folder.write("XMLFiles/Calculators/Portions/Foods/Vegetables.xml", vegetablesXml);
        // Present but not well-formed, so a test can tell a failing file from the absent "Spices".
        folder.write("XMLFiles/Calculators/Portions/Foods/Broken.xml", "<PortionCollection>");
        folder.write("XMLFiles/Calculators/Portions/Dishes.xml", dishesXml);
        world.resources = platform::Resources(folder.path());
    }

    // References into objects held by world, so a List is usable only while its PortionFiles
    // lives.
    struct List {
        ui::Dropdown& dropdown;
        ui::InputField& mass;
        calculators::PortionList& list;
    };

    // A list with its dropdown and mass field, as on a screen.
    List addList(const std::string& name) {
        auto& dropdownObject = world.add(name);
        auto& dropdown = dropdownObject.addElement<ui::Dropdown>();
        auto& massObject = world.add(name + "Mass");
        auto& mass = massObject.addElement<ui::InputField>();
        auto& list = dropdownObject.addComponent<calculators::PortionList>();
        list.PortionDropDown = dropdownObject.ref();
        list.MassInput = massObject.ref();
        // Passes the dropdown's choice on to the list, so in the tests setValue alone is enough to
        // fill the mass.
        dropdown.onValueChanged().addListener([&list](std::int32_t value) { list.Chosen(value); });
        return {dropdown, mass, list};
    }

    TemporaryFolder folder;
    ui::test::TestWorld world;
};

// Sets only the FileName, which selects the portions file; nullopt makes a category that has none.
data::CategoryPath category(std::optional<std::string> fileName) {
    data::CategoryPath path;
    path.FileName = std::move(fileName);
    return path;
}

TEST(PortionList, AChosenPortionFillsTheMassAndTheListReturnsToItsPrompt) {
    PortionFiles files;
    auto [dropdown, mass, list] = files.addList("Portions");

    list.showFoodPortions(category("Vegetables"), "Pomidor, çiy");
    EXPECT_EQ(dropdown.options(),
              (std::vector<std::string>{"Porsiya seçin", "1 stəkan (doğranmış), 180 q",
                                        "1 dilim, 20 q"}));
    EXPECT_TRUE(dropdown.interactable());
    // Option 0 is the prompt, so option n is portion n - 1: here 2 picks "1 dilim, 20 q".
    dropdown.setValue(2);
    EXPECT_EQ(mass.text(), "20");
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(dropdown.caption(), "Porsiya seçin");

    list.showFoodPortions(category("Vegetables"), "Sarımsaq, çiy");
    dropdown.setValue(1);
    // The text comes from the Grams value, 2.8 with a point, not from the portion's name, which
    // has a decimal comma.
    EXPECT_EQ(mass.text(), "2.8");

    list.showDishPortions("Plov");
    dropdown.setValue(1);
    EXPECT_EQ(mass.text(), "300");
}

TEST(PortionList, OffersNoneOutsideTheFoodsCategoryFileOrWhenTheFileFails) {
    PortionFiles files;
    auto [dropdown, mass, list] = files.addList("Portions");
    const struct {
        std::optional<std::string> fileName;
        const char* food;
    } cases[] = {
        {"Spices", "Pomidor, çiy"},     // a category without a file
        {"Broken", "Pomidor, çiy"},     // a file that is not well-formed
        {std::nullopt, "Pomidor, çiy"}, // a category without a FileName
        {"Vegetables", "Plov"},         // a dish, not a food
    };
    for (const auto& [fileName, food] : cases) {
        SCOPED_TRACE(fileName.value_or("(none)"));
        // Fills the dropdown with real portions first, so that the empty result must come from the
        // call below and not from an earlier case.
        list.showDishPortions("Plov");
        list.showFoodPortions(category(fileName), food);
        EXPECT_EQ(dropdown.options(), std::vector<std::string>{"Porsiya yoxdur"});
        EXPECT_FALSE(dropdown.interactable());
    }
}

TEST(PortionList, EachFileIsReadOnceWhenFirstNeededAndSharedByTheScenesLists) {
    PortionFiles files;
    auto food = files.addList("FoodPortions");
    auto dish = files.addList("DishPortions");
    food.list.showFoodPortions(category("Vegetables"), "Pomidor, çiy");
    // With the files gone, only what has already been read can still be offered.
    std::filesystem::remove_all(files.folder.path() / "XMLFiles");

    // The vegetables were read before the files went; the dishes had not been needed yet.
    dish.list.showFoodPortions(category("Vegetables"), "Sarımsaq, çiy");
    EXPECT_TRUE(dish.dropdown.interactable());
    dish.list.showDishPortions("Plov");
    // The dropdown was enabled by the vegetables just before, so this also shows that a failed
    // load disables it again.
    EXPECT_FALSE(dish.dropdown.interactable());
}

} // namespace
