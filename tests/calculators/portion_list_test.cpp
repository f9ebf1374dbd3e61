#include "calculators/portion_list.h"
#include "data/portions.h"
#include "temporary_folder.h"
#include "test_world.h"
#include "ui/scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr const char* portionsXml = R"(<PortionCollection>
  <Foods>
    <Food Category="Vegetables" Name="Pomidor, çiy">
      <Portion Name="1 stəkan (doğranmış), 180 q"><Grams>180</Grams></Portion>
      <Portion Name="1 dilim, 20 q"><Grams> 20 </Grams></Portion>
    </Food>
    <Food Category="Spices" Name="Duz"><Portion Name="1 çay qaşığı, 6,1 q"><Grams>6.1</Grams></Portion></Food>
  </Foods>
  <Dishes>
    <Dish Name="Plov"><Portion Name="1 boşqab, 300 q"><Grams>300</Grams></Portion></Dish>
  </Dishes>
</PortionCollection>)";

TEST(PortionCollection, ReadsTheFoodsAndDishesByNameInTheFilesOrder) {
    TemporaryFolder folder;
    folder.write("p.xml", portionsXml);
    auto loaded = data::PortionCollection::load(platform::Resources(folder.path()), "p");
    ASSERT_TRUE(loaded.ok()) << loaded.error().describe();
    const auto& tomato = loaded.value().Foods.at("Pomidor, çiy");
    ASSERT_EQ(tomato.size(), 2u);
    EXPECT_EQ(tomato[0].Name, "1 stəkan (doğranmış), 180 q");
    EXPECT_EQ(tomato[1].Grams, 20);
    EXPECT_EQ(loaded.value().Dishes.at("Plov")[0].Grams, 300);
    EXPECT_FALSE(loaded.value().Foods.contains("Plov"));
}

TEST(PortionCollection, FailsOnAPortionWithoutGramsOrAnotherDocument) {
    TemporaryFolder folder;
    const platform::Resources resources(folder.path());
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
        EXPECT_EQ(loaded.error().file, "p");
    }
    EXPECT_FALSE(data::PortionCollection::load(resources, "absent").ok());
}

TEST(PortionList, AChosenPortionFillsTheMassAndTheListReturnsToItsPrompt) {
    TemporaryFolder folder;
    folder.write("XMLFiles/Calculators/Portions.xml", portionsXml);
    ui::test::TestWorld world;
    world.resources = platform::Resources(folder.path());
    auto& dropdownObject = world.add("Portions");
    auto& dropdown = dropdownObject.addElement<ui::Dropdown>();
    auto& massObject = world.add("Mass");
    auto& mass = massObject.addElement<ui::InputField>();
    auto& list = dropdownObject.addComponent<calculators::PortionList>();
    list.PortionDropDown = dropdownObject.ref();
    list.MassInput = massObject.ref();
    dropdown.onValueChanged().addListener([&](std::int32_t value) { list.Chosen(value); });

    list.showFoodPortions("Pomidor, çiy");
    EXPECT_EQ(dropdown.options(),
              (std::vector<std::string>{"Porsiya seçin", "1 stəkan (doğranmış), 180 q",
                                        "1 dilim, 20 q"}));
    EXPECT_TRUE(dropdown.interactable());
    dropdown.setValue(2);
    EXPECT_EQ(mass.text(), "20");
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(dropdown.caption(), "Porsiya seçin");

    list.showFoodPortions("Duz");
    dropdown.setValue(1);
    EXPECT_EQ(mass.text(), "6.1");

    list.showFoodPortions("Plov"); // a dish, not a food
    EXPECT_EQ(dropdown.options(), std::vector<std::string>{"Porsiya yoxdur"});
    EXPECT_FALSE(dropdown.interactable());
    list.showDishPortions("Plov");
    dropdown.setValue(1);
    EXPECT_EQ(mass.text(), "300");
}

} // namespace
