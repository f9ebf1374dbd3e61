/*
 * Builds up a list of foods with typed masses and shows their summed nutrients. Starting up takes
 * the same path as a later category change: Categorychanged loads that category's foods, then
 * FoodChanged offers portions for the selected one. AddNewProduct puts the selected food and its
 * mass into productContainer, which Calculate sums afresh on each call. productCollection and
 * m_loadedCategory change together, and the search relies on that to tell whether a category
 * really loaded.
 */
#include "calculators/food_nutritional_value_calculator.h"

#include "calculators/added_rows.h"
#include "data/resource_paths.h"
#include "data/xml_operations.h"
#include "platform/numbers.h"
#include "ui/scene.h"
#include "ui/stop.h"

#include <utility>

namespace calculators {
namespace {

// The loaded record; stops the operation when its file has not loaded.
template <class T>
const T& loaded(const std::optional<T>& record) {
    return ui::require(record ? &*record : nullptr);
}

// The entry `index` of `list`; stops the operation when there is none.
template <class T>
const T& entry(const std::vector<T>& list, std::int32_t index) {
    // With three entries, 0 to 2 pass while 3 and -1 stop the operation; an empty list stops it
    // for every index.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw ui::Stop();
    }
    return list[static_cast<std::size_t>(index)];
}

void fill(ui::Dropdown& dropdown, const std::vector<std::string>& texts) {
    // Old options go first, so that option i stands for texts[i]: the callers use the dropdown's
    // value as an index into their records.
    dropdown.clearOptions();
    for (const auto& text : texts) {
        dropdown.addOption(text);
    }
}

// Selects option 0 as the screen's first activation and category change do: the value set
// (which notifies only when it changes), the focus, the caption.
void selectFirst(ui::Dropdown& dropdown) {
    dropdown.setValue(0);
    dropdown.select();
    dropdown.refreshShownValue();
}

} // namespace

void FoodNutritionalValueClcScnMngr::start() {
    productContainer = ProductsContainer();
    if (auto* search = Search.get()) {
        // Installed before the file is read; if loading fails, the source returns no names. Both
        // callbacks hold `this`, so they must not run after this component is gone.
        search->setSource([this] { return searchCatalogue(); },
                          [this](std::size_t found) { chooseFound(found); });
    }
    const auto& resources = scene().environment().resources;
    auto categoryFile = data::XMLOperations::Deserialize<data::FoodNutritionalValueCalc>(
        resources, data::foodNutritionalValuePath);
    if (!categoryFile) {
        return;
    }
    foodNutritionalValueCalc = std::move(categoryFile).value();
    std::vector<std::string> names;
    for (const auto& category : foodNutritionalValueCalc->Categories) {
        // A category without a name still gets an option, an empty one, so that option numbers
        // keep matching places in Categories.
        names.push_back(category.Name.value_or(""));
    }
    auto& categories = *CategoryDropDown;
    fill(categories, names);
    selectFirst(categories);
    // Called directly because setValue(0) notifies nobody when the dropdown already stood at 0,
    // and the foods would then not be loaded.
    Categorychanged(0);
}

void FoodNutritionalValueClcScnMngr::Categorychanged(std::int32_t Value) {
    const auto& category = entry(loaded(foodNutritionalValueCalc).Categories, Value);
    auto products = data::XMLOperations::Deserialize<data::ProductCollection>(
        scene().environment().resources, data::categoryFilePath(category));
    // Returning before anything is assigned leaves the foods, their dropdown and m_loadedCategory
    // all describing the previous category.
    if (!products) {
        return;
    }
    // Both members are set before the dropdown is filled, because selecting option 0 can notify
    // FoodChanged, which reads them.
    productCollection = std::move(products).value();
    m_loadedCategory = Value;
    std::vector<std::string> names;
    for (const auto& product : productCollection->Products) {
        names.push_back(product->Name);
    }
    auto& foods = *FoodDropDown;
    fill(foods, names);
    selectFirst(foods);
    FoodChanged(foods.value());
}

void FoodNutritionalValueClcScnMngr::FoodChanged(std::int32_t Value) {
    auto* portions = Portions.get();
    if (portions == nullptr || !productCollection) {
        return;
    }
    // The category comes from m_loadedCategory, not from the dropdown, which may show a category
    // whose file failed to load.
    const auto& category = entry(loaded(foodNutritionalValueCalc).Categories, m_loadedCategory);
    const auto& products = productCollection->Products;
    const bool known = Value >= 0 && static_cast<std::size_t>(Value) < products.size();
    portions->showFoodPortions(category,
                               known ? products[static_cast<std::size_t>(Value)]->Name : "");
}

void FoodNutritionalValueClcScnMngr::AddNewProduct() {
    const auto& products = loaded(productCollection).Products;
    // Copies the shared pointer, so an added entry keeps its food when another category replaces
    // productCollection.
    CurrentProduct = entry(products, FoodDropDown->value());
    auto& field = *MassInput;
    // The mass is read before anything is added, so that a row is never shown for a food that
    // counts for nothing in the totals.
    const auto mass = platform::parseInvariantFloat(field.text());
    if (!mass) {
        // A mass such as "." passes every character check and keeps the button enabled.
        field.refuseText();
        return;
    }
    // The row shows the text as typed while the entry holds the parsed number; the field is
    // emptied last because the row still reads it.
    addRowOnTop(scene(), ScrollViewPanelTemplate, ScrollViewContent, CurrentProduct->Name,
                field.text());
    productContainer.AllProducts.emplace_back(CurrentProduct, *mass);
    field.setText("");
}

void FoodNutritionalValueClcScnMngr::Calculate() {
    const data::ProductInfo totals = productContainer.GetOverallValue();
    const auto& format = scene().environment().numberFormat;
    const auto shown = labels();
    // Label i and foodNutrientOrder[i] must name the same nutrient. For a single entry of 150 g
    // with 20 g of protein per 100 g, the total is 20 × 1.5 = 30, shown with two decimals.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        (*shown[i])->setText(platform::formatFixed2(totals.*foodNutrientOrder[i], format));
    }
    if (auto* shares = EnergyShares.get()) {
        shares->show(totals.Protein, totals.Fat, totals.Hydrocarbon);
    }
    if (auto* shares = DayShares.get()) {
        shares->show(totals);
    }
}

void FoodNutritionalValueClcScnMngr::ClearAll() {
    removeAllRows(scene(), ScrollViewContent);
    productContainer.AllProducts.clear();
    ZeroAllUIText();
    if (auto* shares = EnergyShares.get()) {
        shares->clear();
    }
    if (auto* shares = DayShares.get()) {
        shares->clear();
    }
}

void FoodNutritionalValueClcScnMngr::ZeroAllUIText() {
    // Only the texts change: the running list stays, so a later Calculate brings its totals back.
    for (const auto* label : labels()) {
        (*label)->setText("0.0");
    }
}

std::array<const ui::RefTo<ui::TextLabel>*, 16> FoodNutritionalValueClcScnMngr::labels() const {
    // Tied to foodNutrientOrder by position alone: swapping two labels here still compiles but
    // shows each value under the other's name.
    return {&ProteinText,   &FatText,       &HydrocarbonText, &NatriumText,
            &CalciumText,   &KaliumText,    &MagnesiumText,   &PhosphorusText,
            &FerrumText,    &CaroteneText,  &VitaminAText,    &VitaminB1Text,
            &VitaminB2Text, &VitaminPPText, &VitaminCText,    &CalorieText};
}

std::vector<std::string> FoodNutritionalValueClcScnMngr::searchCatalogue() {
    std::vector<std::string> names;
    m_foundPlaces.clear();
    if (!foodNutritionalValueCalc) {
        return names;
    }
    const auto& resources = scene().environment().resources;
    const auto& categories = foodNutritionalValueCalc->Categories;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const auto file = data::XMLOperations::Deserialize<data::ProductCollection>(
            resources, data::categoryFilePath(categories[c]));
        if (!file) {
            continue;
        }
        const auto& products = file.value().Products;
        for (std::size_t f = 0; f < products.size(); ++f) {
            names.push_back(products[f]->Name);
            // Place i belongs to name i. If category 0 has two foods, category 1 fails to load and
            // category 2 has one, the places are {0,0}, {0,1} and {2,0}: a skipped file does not
            // shift the category numbers.
            m_foundPlaces.push_back({static_cast<std::int32_t>(c), static_cast<std::int32_t>(f)});
        }
    }
    return names;
}

void FoodNutritionalValueClcScnMngr::chooseFound(std::size_t found) {
    if (found >= m_foundPlaces.size()) {
        return;
    }
    const FoodPlace place = m_foundPlaces[found];
    // The category goes first, since loading its foods selects food 0 and would undo a food chosen
    // earlier.
    CategoryDropDown->setValue(place.category);
    // A category whose file failed to load leaves the previous foods in the food dropdown.
    if (m_loadedCategory == place.category) {
        FoodDropDown->setValue(place.food);
    }
}

const ui::ComponentType& FoodNutritionalValueClcScnMngr::type() {
    using C = FoodNutritionalValueClcScnMngr;
    // Built once, at the first call, and shared by later callers. Only the two dropdowns are
    // marked required.
    static const auto table = ui::ComponentType::of<C>(
        "FoodNutritionalValueClcScnMngr",
        {ui::field("CategoryDropDown", &C::CategoryDropDown).required(),
         ui::field("FoodDropDown", &C::FoodDropDown).required(),
         ui::field("ProteinText", &C::ProteinText),
         ui::field("FatText", &C::FatText),
         ui::field("HydrocarbonText", &C::HydrocarbonText),
         ui::field("NatriumText", &C::NatriumText),
         ui::field("CalciumText", &C::CalciumText),
         ui::field("KaliumText", &C::KaliumText),
         ui::field("MagnesiumText", &C::MagnesiumText),
         ui::field("PhosphorusText", &C::PhosphorusText),
         ui::field("FerrumText", &C::FerrumText),
         ui::field("CaroteneText", &C::CaroteneText),
         ui::field("VitaminAText", &C::VitaminAText),
         ui::field("VitaminB1Text", &C::VitaminB1Text),
         ui::field("VitaminB2Text", &C::VitaminB2Text),
         ui::field("VitaminPPText", &C::VitaminPPText),
         ui::field("VitaminCText", &C::VitaminCText),
         ui::field("CalorieText", &C::CalorieText),
         ui::field("ScrollViewPanelTemplate", &C::ScrollViewPanelTemplate),
         ui::field("ScrollViewContent", &C::ScrollViewContent),
         ui::field("MassInput", &C::MassInput),
         ui::field("Search", &C::Search),
         ui::field("Portions", &C::Portions),
         ui::field("EnergyShares", &C::EnergyShares),
         ui::field("DayShares", &C::DayShares)},
        {ui::operation("Categorychanged", &C::Categorychanged),
         ui::operation("FoodChanged", &C::FoodChanged),
         ui::operation("AddNewProduct", &C::AddNewProduct),
         ui::operation("Calculate", &C::Calculate), ui::operation("ClearAll", &C::ClearAll),
         ui::operation("ZeroAllUIText", &C::ZeroAllUIText)});
    return table;
}

} // namespace calculators
