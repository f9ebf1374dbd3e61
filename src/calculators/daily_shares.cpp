/*
 * Fills the share labels, spoken sentences and bars of a screen's totals. DailyShareRow only holds
 * references to a row's parts; DailyShares does the work, with show passing each row to showRow.
 * prepare runs once, from whichever of start and show comes first, and fetches the figures, builds
 * the bar cells and subscribes to the calculator. The last totals are kept in m_shown, so that a
 * newly calculated daily need can redraw them without the screen's help.
 */
#include "calculators/daily_shares.h"

#include "calculators/daily_share.h"
#include "data/resource_paths.h"
#include "ui/image.h"
#include "ui/scene.h"
#include "ui/stop.h"

namespace calculators {
namespace {

using FoodNumber = float data::ProductInfo::*;

// The reference intakes as the scene's first reader read them, absent when the file is missing
// or damaged: the food and the meal screens show the same figures, so the file is read once.
struct SceneIntakes {
    std::optional<data::ReferenceIntakeCollection> read;
};

// The ProductInfo number of a row's food value, or nullptr when the element names none.
FoodNumber fieldOf(std::string_view element) {
    for (const auto& number : data::productNumbers) {
        if (number.element == element) {
            return number.field;
        }
    }
    return nullptr;
}

} // namespace

void DailyShares::start() {
    prepare();
    clear();
}

// The flag keeps a second call from adding another listener and another set of cells to every bar.
void DailyShares::prepare() {
    if (m_prepared) {
        return;
    }
    m_prepared = true;
    if (auto* need = CalorieNeed.get()) {
        // Through a reference to this object, which may be gone by the time the need changes.
        need->needShown.addListener([self = object().ref()](float) {
            const ui::SceneObject* holder = self.get();
            if (auto* shares = holder != nullptr ? holder->component<DailyShares>() : nullptr) {
                // Redraws the same totals against the new need, which showRow reads from the
                // calculator itself. show then assigns m_shown to itself, which leaves it
                // unchanged.
                shares->show(shares->m_shown);
            }
        });
    }
    // m_intakes is set only here, so after a failed load this component's share labels stay blank
    // for as long as it exists.
    m_intakes = scene()
                    .shared<SceneIntakes>([&] {
                        SceneIntakes intakes;
                        if (auto loaded = data::ReferenceIntakeCollection::load(
                                scene().environment().resources, data::referenceIntakesPath)) {
                            intakes.read = std::move(loaded).value();
                        }
                        return intakes;
                    })
                    .read;
    for (const auto& ref : Rows) {
        auto* row = ui::require(ref).component<DailyShareRow>();
        // A row without a bar is normal, for a value with no daily figure; it gets no cells but
        // still gets its texts.
        if (row == nullptr || row->Bar.get() == nullptr) {
            continue;
        }
        auto& bar = ui::require(row->Bar);
        // A bar named "IronBar" gets "IronBarCell0" to "IronBarCell19" with the default count.
        // CellCount is read only here, so changing it later has no effect, and 0 or less makes no
        // cells.
        for (std::int32_t i = 0; i < CellCount; ++i) {
            scene()
                .createObject(bar.name() + "Cell" + std::to_string(i), bar)
                .addElement<ui::Image>();
        }
    }
}

void DailyShares::show(const data::ProductInfo& totals) {
    prepare();
    // Kept before the rows are drawn and whatever they contain, because the listener set up in
    // prepare redraws from it.
    m_shown = totals;
    for (const auto& ref : Rows) {
        if (auto* row = ui::require(ref).component<DailyShareRow>()) {
            showRow(*row, totals);
        }
    }
}

void DailyShares::clear() {
    show(data::ProductInfo());
}

// Writes the label and the spoken text first, by one of four cases, then colours the bar from the
// percent that case left behind.
void DailyShares::showRow(DailyShareRow& row, const data::ProductInfo& totals) {
    const auto field = fieldOf(row.Nutrient);
    if (field == nullptr) {
        return;
    }
    const auto& format = scene().environment().numberFormat;
    const float total = totals.*field;
    // nullptr has two causes, no file or no figure for this value; the first branch below
    // separates them by testing m_intakes.
    const data::ReferenceIntake* figure = m_intakes ? m_intakes->of(field) : nullptr;
    auto& share = *row.ShareText;
    const auto speak = [&](std::string_view sentence) {
        share.setSpokenText(
            spokenShare(row.NameText->text(), total, row.UnitText->text(), sentence, format));
    };
    // Stays 0 in the two cases without a figure, so a bar in such a row is drawn empty.
    double percent = 0;
    if (!m_intakes) {
        // Without the file no share is known, not even that a value has no figure.
        share.setText("");
        // Cleared directly, not through speak, which would still read out the name and amount.
        share.setSpokenText("");
    } else if (figure == nullptr) {
        share.setText(std::string(noDailyFigure));
        speak(noDailyFigure);
    } else if (field == &data::ProductInfo::Calorie) {
        const auto* need = CalorieNeed.get();
        // A missing calculator and one that has not calculated yet are treated alike: both leave
        // the choice to the reference amount. With a need of 2602, a total of 650.5 is 25 %;
        // against a reference of 2000 it would be about 33 %.
        const EnergyBasis basis =
            energyBasis(need != nullptr ? need->shownNeed() : std::nullopt, figure->Amount);
        percent = percentOfDay(total, basis.kcal);
        const std::string sentence = energyShareSentence(percent, basis, format);
        share.setText(percentText(percent, format));
        speak(sentence);
        // The shown sentence is the spoken one, so both name the figure the percent was really
        // divided by. Only a row for Calorie ever writes this label.
        if (auto* basisText = EnergyBasisText.get()) {
            basisText->setText(sentence);
        }
    } else {
        percent = percentOfDay(total, figure->Amount);
        share.setText(shareLine(percent, figure->Kind, format));
        speak(shareSentence(percent, figure->Kind, format));
    }
    auto* bar = row.Bar.get();
    if (bar == nullptr) {
        return;
    }
    // Every cell is coloured each time: the new ones start white.
    const bool limit = figure != nullptr && figure->Kind == data::IntakeKind::Limit;
    // Over the limit starts above 100, as in shareLine: a limit at exactly 100 % fills the bar in
    // LimitColour, one at 125 % fills it in OverLimitColour.
    const ui::Color fill = !limit ? FillColour : percent > 100 ? OverLimitColour : LimitColour;
    const auto cells = bar->children();
    // Counts the bar's actual children, not CellCount, so any other child placed under the bar
    // takes part as a cell. With 20 children, 40 % fills the first 8.
    const int filled = filledCells(percent, static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A child without an image is skipped but keeps its place in the count.
        if (auto* image = cells[i]->image()) {
            image->setColor(static_cast<int>(i) < filled ? fill : EmptyColour);
        }
    }
}

// Lets a dish go through the same show as a food. Rows for values a dish lacks then show a share
// of 0, not a missing one.
data::ProductInfo asFoodTotals(const data::MealInfo& dish) {
    data::ProductInfo food;
    food.Protein = dish.Protein;
    food.Fat = dish.Fat;
    food.Hydrocarbon = dish.Hydrocarbon;
    food.Calorie = dish.Calorie;
    return food;
}

const ui::ComponentType& DailyShareRow::type() {
    using C = DailyShareRow;
    static const auto table = ui::ComponentType::of<C>(
        "DailyShareRow", {ui::field("Nutrient", &C::Nutrient), ui::field("NameText", &C::NameText),
                          ui::field("UnitText", &C::UnitText),
                          ui::field("ShareText", &C::ShareText), ui::field("Bar", &C::Bar)});
    return table;
}

// The table is built on the first call and shared by later ones. The names are plain strings, so
// renaming a member does not change them.
const ui::ComponentType& DailyShares::type() {
    using C = DailyShares;
    static const auto table = ui::ComponentType::of<C>(
        "DailyShares",
        {ui::field("Rows", &C::Rows), ui::field("CalorieNeed", &C::CalorieNeed),
         ui::field("EnergyBasisText", &C::EnergyBasisText), ui::field("CellCount", &C::CellCount),
         ui::field("FillColour", &C::FillColour), ui::field("LimitColour", &C::LimitColour),
         ui::field("OverLimitColour", &C::OverLimitColour),
         ui::field("EmptyColour", &C::EmptyColour)});
    return table;
}

} // namespace calculators
