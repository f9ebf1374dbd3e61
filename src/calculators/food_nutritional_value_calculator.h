#pragma once

#include "calculators/daily_shares.h"
#include "calculators/energy_share_bar.h"
#include "calculators/food_nutritional_value.h"
#include "calculators/name_search_list.h"
#include "calculators/portion_list.h"
#include "data/records.h"
#include "ui/component.h"
#include "ui/component_type.h"
#include "ui/dropdown.h"
#include "ui/input_field.h"
#include "ui/ref.h"
#include "ui/ref_to.h"
#include "ui/text_label.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace calculators {

// The food nutrients screen: foods chosen by category, each added with a typed mass to a list of
// rows, and the sixteen totals of everything added. Its first activation loads the category file
// and the first category's foods. An operation that meets a missing file, entry or number stops
// there and keeps what it had done; nothing is reported.
//
// Beyond the totals it offers a search over the foods of every category, loaded once at the first
// query; the household portions of the chosen food; the energy shares of protein, fat and
// carbohydrate; and each total's share of a day's needs. These are optional: an empty reference
// leaves them out.
class FoodNutritionalValueClcScnMngr : public ui::Component {
public:
    ui::RefTo<ui::Dropdown> CategoryDropDown;
    ui::RefTo<ui::Dropdown> FoodDropDown;
    ui::RefTo<ui::TextLabel> ProteinText;
    ui::RefTo<ui::TextLabel> FatText;
    ui::RefTo<ui::TextLabel> HydrocarbonText;
    ui::RefTo<ui::TextLabel> NatriumText;
    ui::RefTo<ui::TextLabel> CalciumText;
    ui::RefTo<ui::TextLabel> KaliumText;
    ui::RefTo<ui::TextLabel> MagnesiumText;
    ui::RefTo<ui::TextLabel> PhosphorusText;
    ui::RefTo<ui::TextLabel> FerrumText;
    ui::RefTo<ui::TextLabel> CaroteneText;
    ui::RefTo<ui::TextLabel> VitaminAText;
    ui::RefTo<ui::TextLabel> VitaminB1Text;
    ui::RefTo<ui::TextLabel> VitaminB2Text;
    ui::RefTo<ui::TextLabel> VitaminPPText;
    ui::RefTo<ui::TextLabel> VitaminCText;
    ui::RefTo<ui::TextLabel> CalorieText;
    // The row cloned once per added food; its children 0 and 1 carry rich-text labels for the
    // name and the mass as typed.
    ui::Ref ScrollViewPanelTemplate;
    // The scroll view's content, which holds the rows, newest first.
    ui::Ref ScrollViewContent;
    ui::RefTo<ui::InputField> MassInput;

    // The search over every food's name.
    ui::RefTo<NameSearchList> Search;
    // The household portions of the chosen food, which fill MassInput.
    ui::RefTo<PortionList> Portions;
    // The energy shares of the totals, drawn by Calculate.
    ui::RefTo<EnergyShareBar> EnergyShares;
    // The totals' shares of a day's needs, drawn by Calculate.
    ui::RefTo<DailyShares> DayShares;

    // Written at run time.
    std::optional<data::FoodNutritionalValueCalc> foodNutritionalValueCalc;
    std::optional<data::ProductCollection> productCollection;
    std::shared_ptr<data::ProductInfo> CurrentProduct;
    ProductsContainer productContainer;

    // The first activation: fills the category dropdown, selects category 0 and loads its foods.
    void start() override;
    // Loads the foods of category `Value` into the food dropdown and selects the first; the rows,
    // the running list and the totals stay.
    void Categorychanged(std::int32_t Value);
    // Bound to the food dropdown's change: offers the portions of the food chosen.
    void FoodChanged(std::int32_t Value);
    // Adds the chosen food with the typed mass: a row on top and an entry in the running list, and
    // empties the field. A mass that does not read as a number adds nothing and keeps the text.
    void AddNewProduct();
    // Shows the sixteen totals with two decimals, and their energy shares.
    void Calculate();
    // Removes every row and entry and resets the labels.
    void ClearAll();
    // Sets the sixteen labels to "0.0".
    void ZeroAllUIText();

    static const ui::ComponentType& type();

private:
    // Where a food of the search catalogue is: its category and its place in the category's file.
    struct FoodPlace {
        std::int32_t category = 0;
        std::int32_t food = 0;
    };

    // The sixteen labels, in the order of foodNutrientOrder.
    std::array<const ui::RefTo<ui::TextLabel>*, 16> labels() const;
    // The names of the foods of every category that loads, read once; a category whose file
    // fails is left out.
    std::vector<std::string> searchCatalogue();
    // Chooses a found food in both dropdowns, as the user would.
    void chooseFound(std::size_t entry);

    std::vector<FoodPlace> m_foundPlaces;
    // The category whose foods productCollection holds; -1 before the first load.
    std::int32_t m_loadedCategory = -1;
};

} // namespace calculators
