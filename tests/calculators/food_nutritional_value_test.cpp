/*
 * Checks the sums behind the food screen and then the screen itself. The first tests fill a
 * ProductsContainer directly and compare its total field by field. The screen tests write category
 * files into a FoodScreenWorld, start it, and then add foods, change category, calculate or clear
 * as separate events, reading the result from rows, labels and dropdowns. Files have to be written
 * before start, because the category list and the first category's foods load there.
 */
#include "calculators/food_nutritional_value.h"
#include "food_screen_world.h"
#include "ui/scene.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using calculators::test::FoodScreenWorld;
using calculators::test::productXml;

std::shared_ptr<data::ProductInfo> foodWithProtein(float protein) {
    auto food = std::make_shared<data::ProductInfo>();
    food->Protein = protein;
    return food;
}

struct Sum {
    const char* what;
    float protein;
    // The numbers of a braced list live as long as the table element that holds it; a copy of the
    // list would only point at them.
    std::initializer_list<float> masses;
    float expected;
};

constexpr float exactlyQuotientFirst =
    0.450000018f; // 0.3 × (150 ÷ 100); (0.3 × 150) ÷ 100 is 0.44999999

const Sum sums[] = {
    {"nothing added", 20, {}, 0},
    {"20 g protein in 150 g", 20, {150}, 30},
    {"the same food twice", 20, {150, 150}, 60},
    {"a negative mass subtracts its share", 20, {150, -50}, 20},
    {"single precision, the quotient first", 0.3f, {150}, exactlyQuotientFirst},
};

TEST(ProductsContainer, SumsEachFieldTimesTheMassOverAHundred) {
    for (const Sum& s : sums) {
        SCOPED_TRACE(s.what);
        calculators::ProductsContainer list;
        const auto food = foodWithProtein(s.protein);
        for (float mass : s.masses) {
            list.AllProducts.emplace_back(food, mass);
        }
        const data::ProductInfo total = list.GetOverallValue();
        // Compared exactly, not within a tolerance, so that a change in the order of the float
        // operations shows up in the last row of the table.
        EXPECT_EQ(total.Protein, s.expected);
        EXPECT_EQ(total.Name, "Product");
    }
}

TEST(ProductsContainer, EveryFieldAddsUpOnItsOwn) {
    auto food = std::make_shared<data::ProductInfo>();
    float value = 1;
    // Each field gets its own number, 1, 2, 3 and so on, so a field added into the wrong sum
    // cannot go unnoticed.
    for (const auto field : calculators::foodNutrientOrder) {
        (*food).*field = value++;
    }
    calculators::ProductsContainer list;
    list.AllProducts.emplace_back(food, 200.0f);
    list.AllProducts.emplace_back(food, 100.0f);
    const data::ProductInfo total = list.GetOverallValue();
    value = 1;
    for (const auto field : calculators::foodNutrientOrder) {
        // 200 g and 100 g give 2 + 1 = 3 times the value. Small whole numbers are exact in a
        // float, so equality holds.
        EXPECT_EQ(total.*field, 3 * value++);
    }
}

TEST(ProductMass, ANewEntryHoldsADefaultFoodOfNoMass) {
    const calculators::ProductMass entry;
    ASSERT_NE(entry.Product, nullptr);
    EXPECT_EQ(entry.Product->Name, "Product");
    EXPECT_EQ(entry.Product->Calorie, 0);
    EXPECT_EQ(entry.Mass, 0);
}

// Beef with a distinct value in every field, in the file's element order; Kalium is 5 and
// Kalsium (calcium) 6, so that their labels show which field each took.
const std::string beef = productXml("Mal əti", {"20", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                "11", "12", "13", "14", "15", "1234.5"});
const std::string lamb = productXml("Qoyun əti", {"16", "21", "0", "0", "0", "0", "0", "0", "0",
                                                  "0", "0", "0", "0", "0", "0", "250"});

TEST(FoodScreen, TheFirstActivationFillsBothDropdownsAndChoosesTheFirstOfEach) {
    FoodScreenWorld screen;
    screen.writeCategory("Meat", beef + lamb);
    screen.start();
    EXPECT_EQ(screen.categories->options(), (std::vector<std::string>{"Ət", "Boş", "Yoxdur"}));
    EXPECT_EQ(screen.categories->caption(), "Ət");
    EXPECT_EQ(screen.foods->options(), (std::vector<std::string>{"Mal əti", "Qoyun əti"}));
    EXPECT_EQ(screen.foods->value(), 0);
    EXPECT_EQ(screen.foods->caption(), "Mal əti");
}

TEST(FoodScreen, AddingPutsTheNewestRowOnTopWithTheTextAsTypedAndEmptiesTheField) {
    FoodScreenWorld screen;
    screen.writeCategory("Meat", beef + lamb);
    screen.start();
    screen.add("150");
    // Selects the lamb, so the two rows differ in food as well as in mass.
    screen.run([&] { screen.foods->setValue(1); });
    // The blanks and the exponent are read as 100 for the sum, while the row keeps the text
    // exactly as typed.
    screen.add(" 1e2 ");
    EXPECT_EQ(screen.rows(), (std::vector<std::pair<std::string, std::string>>{
                                 {"Qoyun əti", " 1e2 "}, {"Mal əti", "150"}}));
    EXPECT_EQ(screen.mass->text(), "");
    screen.run([&] { screen.screen->Calculate(); });
    EXPECT_EQ(screen.totals()[0], "46.00"); // 20 × 1.5 + 16 × 1
}

TEST(FoodScreen, AMassThatDoesNotReadAddsNeitherRowNorEntryAndKeepsTheText) {
    // Besides text that is no number, 1e99 is refused: it is well formed but beyond the range of a
    // float. Each text gets a fresh screen, so nothing is left over from the one before.
    for (const char* typed : {"", "abc", "1.2.3", "-", "1e99"}) {
        SCOPED_TRACE(std::string("typed \"") + typed + "\"");
        FoodScreenWorld screen;
        screen.writeCategory("Meat", beef);
        screen.start();
        screen.add(typed);
        EXPECT_TRUE(screen.rows().empty());
        EXPECT_TRUE(screen.screen->productContainer.AllProducts.empty());
        EXPECT_EQ(screen.mass->text(), typed);
    }
}

TEST(FoodScreen, TotalsShowInTheScreensOrderWithTwoDecimalsAndNoGroupSeparators) {
    FoodScreenWorld screen;
    screen.writeCategory("Meat", beef);
    screen.start();
    screen.add("100");
    screen.run([&] { screen.screen->Calculate(); });
    // Calcium comes before kalium on the screen but after it in the file, hence 6.00 ahead of
    // 5.00. The last value would show a group separator if one were written.
    EXPECT_EQ(screen.totals(),
              (std::array<std::string, 16>{"20.00", "2.00", "3.00", "4.00", "6.00", "5.00", "7.00",
                                           "8.00", "9.00", "10.00", "11.00", "12.00", "13.00",
                                           "14.00", "15.00", "1234.50"}));
}

TEST(FoodScreen, NothingAddedShowsZerosAndClearingResetsToTheLiteral) {
    FoodScreenWorld screen;
    screen.writeCategory("Meat", beef);
    screen.start();
    screen.run([&] { screen.screen->Calculate(); });
    // Calculating an empty list writes a formatted zero with two decimals; clearing writes the
    // text 0.0 instead, which is how the two are told apart below.
    EXPECT_EQ(screen.totals()[15], "0.00");
    screen.add("100");
    screen.add("50");
    screen.run([&] { screen.screen->ClearAll(); });
    EXPECT_TRUE(screen.rows().empty());
    EXPECT_TRUE(screen.screen->productContainer.AllProducts.empty());
    for (const auto& text : screen.totals()) {
        EXPECT_EQ(text, "0.0");
    }
}

TEST(FoodScreen, ACategoryChangeKeepsRowsAndTotalsAndAFailingOneKeepsThePreviousFoods) {
    FoodScreenWorld screen;
    screen.writeCategory("Meat", beef);
    screen.start();
    screen.add("150");

    screen.run([&] { screen.categories->setValue(1); }); // no foods
    EXPECT_TRUE(screen.foods->options().empty());
    // With no food to choose, adding does nothing: the one row stays and the typed mass is kept.
    screen.add("100");
    EXPECT_EQ(screen.rows().size(), 1u);
    EXPECT_EQ(screen.mass->text(), "100");

    // Going back to the first category loads the beef again, so that the failing changes below
    // have a food list to keep.
    screen.run([&] { screen.categories->setValue(0); });
    // The refused 100 is still in the field, and a paste adds to what is there, so it has to be
    // emptied before the next mass.
    screen.run([&] { screen.mass->setText(""); });
    screen.run([&] { screen.categories->setValue(2); }); // its file is missing
    EXPECT_EQ(screen.foods->options(), std::vector<std::string>{"Mal əti"});
    // Called directly, since the dropdown offers only the indices 0 to 2.
    screen.run([&] { screen.screen->Categorychanged(7); }); // no such category
    EXPECT_EQ(screen.foods->options(), std::vector<std::string>{"Mal əti"});

    screen.add("150");
    screen.run([&] { screen.screen->Calculate(); });
    EXPECT_EQ(screen.rows().size(), 2u);
    // Two entries of 150 g beef at 20 g protein per 100 g: 30 + 30.
    EXPECT_EQ(screen.totals()[0], "60.00");
}

TEST(FoodScreen, WithoutTheCategoryListNothingLoadsButCalculateAndClearStillWork) {
    FoodScreenWorld screen;
    // The element is never closed, so the list does not parse.
    screen.writeCategoryList("<CategoryCollection>");
    // Stands for an option already in the dropdown before the start; a failed load must leave it
    // there.
    screen.categories->addOption("layout option");
    screen.start();
    EXPECT_EQ(screen.categories->options(), std::vector<std::string>{"layout option"});
    EXPECT_TRUE(screen.foods->options().empty());
    screen.add("100");
    EXPECT_TRUE(screen.rows().empty());
    screen.run([&] { screen.screen->Calculate(); });
    EXPECT_EQ(screen.totals()[0], "0.00");
    screen.run([&] { screen.screen->ClearAll(); });
    EXPECT_EQ(screen.totals()[0], "0.0");
}

} // namespace
