/*
 * Tests the dish calculator on a scene built by hand, driving it as the screen would. Each test
 * builds its own MealWorld, which writes the dish file, wires the calculator's references and then
 * advances the scene, at which point the calculator loads the dishes. From then on a test adds
 * dishes, calculates or clears inside scene events and reads the outcome from the labels, the rows
 * and the calculator's entries. Adding changes rows and entries, while the totals move only on
 * Calculate or ClearAll.
 */
#include "calculators/meal_nutritional_value_calculator.h"
#include "temporary_folder.h"
#include "test_world.h"
#include "ui/dropdown.h"
#include "ui/input_field.h"
#include "ui/scene.h"
#include "ui/text_label.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using calculators::MealNutritionalValueClcScnMngr;

// Per 100 g: protein, fat, carbohydrate, energy.
constexpr const char* twoDishes = R"(<MealCollection><Meals>
  <Meal Name="Plov"><Protein>7</Protein><Fat>11</Fat><Hydrocarbon>30</Hydrocarbon><Calorie>350</Calorie></Meal>
  <Meal Name="Dovğa"><Protein>2.5</Protein><Fat>1.5</Fat><Hydrocarbon>4</Hydrocarbon><Calorie>48</Calorie></Meal>
</Meals></MealCollection>)";

// The dish screen as its scene file arranges it: a dropdown that the scene filled with one
// option, four total labels, a row template with a name and a mass label, the rows' container
// and the mass field; the dish file, when given, in a resource folder of its own.
struct MealWorld {
    // Declared before world, so it is destroyed after the scene whose resources point into it.
    TemporaryFolder folder;
    ui::test::TestWorld world;
    ui::SceneObject& screen = world.add("MealScreen");
    ui::SceneObject& dropdown = world.add("MealDropDown", &screen);
    std::array<ui::SceneObject*, 4> totals{};
    ui::SceneObject& rowTemplate = world.scene.createObject("Row", world.scene.templates());
    ui::SceneObject& rows = world.add("Rows", &screen);
    ui::SceneObject& mass = world.add("MassInput", &screen);
    // The component exists before its references are set; the constructor body has to fill them in
    // before the first advance.
    MealNutritionalValueClcScnMngr& calculator =
        screen.addComponent<MealNutritionalValueClcScnMngr>();

    // A null dishFile writes nothing, which is how a test gets a missing resource.
    explicit MealWorld(const char* dishFile = twoDishes) {
        if (dishFile != nullptr) {
            folder.write("XMLFiles/Calculators/MealNutritionalValue.xml", dishFile);
        }
        // Has to come before advance(0) below, where the calculator first reads the dish file.
        world.resources = platform::Resources(folder.path());
        auto& choice = dropdown.addElement<ui::Dropdown>();
        // An option that no dish file here holds, so a test can tell whether the calculator
        // replaced the scene's options or left them.
        choice.addOption("Yüklənir");
        choice.setValueSilently(0);
        const std::array<const char*, 4> names = {"Protein", "Fat", "Hydrocarbon", "Calorie"};
        for (std::size_t i = 0; i < totals.size(); ++i) {
            totals[i] = &world.add(names[i], &screen);
            // A text that neither Calculate nor ClearAll writes, so a label still showing it has
            // not been touched.
            totals[i]->addElement<ui::TextLabel>().setText("previous");
        }
        // Name goes in before Mass because shownRows reads a row's children by position, 0 for the
        // name and 1 for the mass.
        world.scene.createObject("Name", rowTemplate).addElement<ui::RichTextLabel>();
        world.scene.createObject("Mass", rowTemplate).addElement<ui::RichTextLabel>();
        mass.addElement<ui::InputField>();
        calculator.MealDropDown = dropdown.ref();
        calculator.ProteinText = totals[0]->ref();
        calculator.FatText = totals[1]->ref();
        calculator.HydrocarbonText = totals[2]->ref();
        calculator.CalorieText = totals[3]->ref();
        calculator.ScrollViewPanelTemplate = rowTemplate.ref();
        calculator.ScrollViewContent = rows.ref();
        calculator.MassInput = mass.ref();
        world.scene.advance(0);
    }

    void run(const std::function<void()>& action) { world.scene.runEvent(action); }
    // Chooses, types and adds within one scene event. A refused entry is not reported here;
    // callers look at the rows, the entries and the field.
    void add(int dish, const std::string& typed) {
        run([&] {
            dropdown.dropdown()->setValue(dish);
            mass.input()->setText(typed);
            calculator.AddNewMeal();
        });
    }
    std::vector<std::string> calculate() {
        run([&] { calculator.Calculate(); });
        return shownTotals();
    }
    std::vector<std::string> shownTotals() const {
        std::vector<std::string> shown;
        for (const auto* label : totals) {
            shown.push_back(label->text()->text());
        }
        return shown;
    }
    // Each row's name and mass, top first.
    std::vector<std::pair<std::string, std::string>> shownRows() const {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto* row : rows.children()) {
            shown.emplace_back(row->child(0)->richText()->text(),
                               row->child(1)->richText()->text());
        }
        return shown;
    }
    std::string typed() const { return mass.input()->text(); }
};

using Totals = std::vector<std::string>;
// Calculate writes two decimals and ClearAll one, so the two constants also tell which of them
// wrote the labels last.
const Totals zeros = {"0.00", "0.00", "0.00", "0.00"};
const Totals cleared = {"0.0", "0.0", "0.0", "0.0"};

// The first activation happens in MealWorld's constructor. The order matters to the other tests,
// since add takes a dish by its index: 0 is Plov and 1 is Dovğa.
TEST(MealNutritionalValue, FirstActivationListsTheDishesInFileOrderAndSelectsTheFirst) {
    MealWorld meal;
    const auto& choice = *meal.dropdown.dropdown();
    EXPECT_EQ(choice.options(), (std::vector<std::string>{"Plov", "Dovğa"}));
    EXPECT_EQ(choice.value(), 0);
    EXPECT_EQ(choice.caption(), "Plov");
    EXPECT_EQ(meal.world.scene.focused(), &meal.dropdown);
    EXPECT_TRUE(meal.calculator.mealsContainer.AllMeals.empty());
    EXPECT_EQ(meal.shownTotals(), (Totals{"previous", "previous", "previous", "previous"}));
}

struct TotalsCase {
    const char* what;
    // The dropdown index and the typed mass of each add, in order.
    std::vector<std::pair<int, const char*>> added;
    Totals shown;
};

// Plov is 7, 11, 30 and 350 kcal per 100 g; Dovğa 2.5, 1.5, 4 and 48.
const std::vector<TotalsCase> totalsCases = {
    {"nothing added", {}, zeros},
    {"350 kcal per 100 g times 250 g", {{0, "250"}}, {"17.50", "27.50", "75.00", "875.00"}},
    {"one dish twice counts twice",
     {{0, "250"}, {0, "250"}},
     {"35.00", "55.00", "150.00", "1750.00"}},
    {"a negative mass subtracts its share",
     {{0, "250"}, {1, "-100"}},
     {"15.00", "26.00", "71.00", "827.00"}},
    {"blanks, a sign and an exponent read", {{1, " +2.5e2 "}}, {"6.25", "3.75", "10.00", "120.00"}},
    {"a mass that does not read adds nothing",
     {{0, "250"}, {1, "yüz"}},
     {"17.50", "27.50", "75.00", "875.00"}},
};

// Each total is the sum of value times mass / 100. For 250 g of Plov that is 7, 11, 30 and 350
// times 2.5, giving 17.50, 27.50, 75.00 and 875.00; a further -100 g of Dovğa takes off 2.5, 1.5,
// 4 and 48.
TEST(MealNutritionalValue, CalculateShowsEachTotalOfTheAddedDishesWithTwoDecimals) {
    for (const auto& c : totalsCases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, as entries would otherwise carry over into the next sum.
        MealWorld meal;
        for (const auto& [dish, typed] : c.added) {
            meal.add(dish, typed);
        }
        EXPECT_EQ(meal.calculate(), c.shown);
    }
}

TEST(MealNutritionalValue, AddingPutsTheNewestRowOnTopWithTheMassAsTypedAndEmptiesTheField) {
    MealWorld meal;
    meal.add(0, "250");
    meal.add(1, "2.5e2");
    meal.add(0, "250");
    EXPECT_EQ(meal.shownRows(), (std::vector<std::pair<std::string, std::string>>{
                                    {"Plov", "250"}, {"Dovğa", "2.5e2"}, {"Plov", "250"}}));
    EXPECT_EQ(meal.typed(), "");
    ASSERT_EQ(meal.calculator.mealsContainer.AllMeals.size(), 3u);
    // The row keeps the typed "2.5e2" while the entry holds the number read from it, 250.
    EXPECT_EQ(meal.calculator.mealsContainer.AllMeals[1].Mass, 250.0f);
    EXPECT_EQ(meal.calculator.CurrentMeal->Name, "Plov");
    EXPECT_EQ(meal.shownTotals(), (Totals{"previous", "previous", "previous", "previous"}))
        << "adding leaves the totals to Calculate";
}

// A row whose mass did not read would stand in the list while the totals leave it out.
TEST(MealNutritionalValue, AMassThatDoesNotReadAddsNoRowNorEntryAndKeepsTheText) {
    // "1e39" is a well-formed number but exceeds the float range of about 3.4e38; "250 q" starts
    // with a number but has text after it.
    for (const char* typed : {"", "yüz", "-", ".", "1e39", "250 q"}) {
        SCOPED_TRACE(std::string("typed \"") + typed + "\"");
        MealWorld meal;
        meal.add(0, "100");
        meal.add(1, typed);
        EXPECT_EQ(meal.shownRows().size(), 1u);
        EXPECT_EQ(meal.calculator.mealsContainer.AllMeals.size(), 1u);
        // The refused add chose dish 1, so Plov here shows that CurrentMeal changes only when an
        // entry is accepted.
        EXPECT_EQ(meal.calculator.CurrentMeal->Name, "Plov");
        EXPECT_EQ(meal.typed(), typed);
    }
}

TEST(MealNutritionalValue, ClearAllRemovesEveryRowAndEntryAndResetsTheLabels) {
    MealWorld meal;
    meal.add(0, "250");
    meal.add(1, "100");
    // A child that AddNewMeal did not make: ClearAll empties the whole container, not just the
    // calculator's own rows.
    meal.world.add("Note", &meal.rows);
    meal.calculate();
    meal.run([&] { meal.calculator.ClearAll(); });
    EXPECT_EQ(meal.rows.childCount(), 0u);
    EXPECT_TRUE(meal.calculator.mealsContainer.AllMeals.empty());
    EXPECT_EQ(meal.shownTotals(), cleared);
    EXPECT_EQ(meal.calculate(), zeros);
}

TEST(MealNutritionalValue, ADishFileThatDoesNotLoadLeavesTheSceneOptionsAndAddsNothing) {
    // A missing file, one that is not well-formed and one whose number does not read all count as
    // not loaded. The cast gives the null the same type as the literals, which the braced list
    // needs to deduce one element type.
    for (const char* file : {static_cast<const char*>(nullptr), "<MealCollection>",
                             "<MealCollection><Meals><Meal><Calorie>x</Calorie></Meal></Meals>"
                             "</MealCollection>"}) {
        SCOPED_TRACE(file == nullptr ? "no file" : file);
        MealWorld meal(file);
        EXPECT_EQ(meal.dropdown.dropdown()->options(), std::vector<std::string>{"Yüklənir"});
        meal.add(0, "250");
        EXPECT_EQ(meal.rows.childCount(), 0u);
        EXPECT_EQ(meal.typed(), "250");
        EXPECT_EQ(meal.calculate(), zeros);
        meal.run([&] { meal.calculator.ClearAll(); });
        EXPECT_EQ(meal.shownTotals(), cleared);
    }
}

// Unlike a file that fails, one that loads without dishes does replace the scene's option, leaving
// an empty dropdown. A valid mass then has no dish to go with, so CurrentMeal stays null.
TEST(MealNutritionalValue, AnEmptyDishListEmptiesTheDropdownAndAddsNothing) {
    MealWorld meal("<MealCollection><Meals/></MealCollection>");
    EXPECT_TRUE(meal.dropdown.dropdown()->options().empty());
    meal.add(0, "250");
    EXPECT_EQ(meal.rows.childCount(), 0u);
    EXPECT_TRUE(meal.calculator.mealsContainer.AllMeals.empty());
    EXPECT_EQ(meal.calculator.CurrentMeal, nullptr);
}

} // namespace
