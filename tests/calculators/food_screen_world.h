#pragma once

#include "calculators/food_nutritional_value_calculator.h"
#include "temporary_folder.h"
#include "test_world.h"

#include <array>
#include <string>

namespace calculators::test {

// A product element of a category file; `values` in the file's element order: Protein, Fat,
// Hydrocarbon, Natrium, Kalium, Kalsium, Maqnezium, Fosfor, Demir, Karotin, VitaminA,
// VitaminB1, VitaminB2, VitaminPP, VitaminC, Calorie.
std::string productXml(const std::string& name, const std::array<const char*, 16>& values);
// A category file holding `products`.
std::string categoryFileXml(const std::string& products);

// The food screen built by hand in a test world, on a resource folder of its own: the two
// dropdowns (the category's change bound to Categorychanged), the sixteen labels, the row
// template and its container, and the mass field. Category files are written by the test; the
// category list names Meat ("Ət"), Empty ("Boş") and Missing ("Yoxdur", no file).
class FoodScreenWorld {
public:
    FoodScreenWorld();

    // Writes a category's food file.
    void writeCategory(const std::string& fileName, const std::string& products);
    // Writes the category list; by default the three categories above.
    void writeCategoryList(const std::string& xml);
    // Starts the screen component (its first activation).
    void start();
    // Runs `action` as one event, as a control would.
    template <class F>
    void run(F&& action) {
        world.scene.runEvent(action);
    }
    // Types `mass` into the field and adds the chosen food, in one event each.
    void add(const std::string& mass);
    // The texts of the sixteen labels, in the screen's order.
    std::array<std::string, 16> totals() const;
    // The rows' name and mass texts, top first.
    std::vector<std::pair<std::string, std::string>> rows() const;

    TemporaryFolder folder;
    ui::test::TestWorld world;
    ui::Dropdown* categories = nullptr;
    ui::Dropdown* foods = nullptr;
    ui::InputField* mass = nullptr;
    ui::SceneObject* content = nullptr;
    FoodNutritionalValueClcScnMngr* screen = nullptr;

private:
    std::array<ui::TextLabel*, 16> m_labels{};
};

} // namespace calculators::test
