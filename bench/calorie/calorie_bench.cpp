// Prints the cost of the daily calorie needs calculator's first activation (reading and parsing the
// shipped activity-level file, filling the dropdown, and the calculation it ends with) and of one
// calculation, in microseconds per operation: the median of many runs.
#include "calculators/daily_calorie_needs_calculator.h"
#include "common/bench_world.h"
#include "common/timing.h"
#include "ui/dropdown.h"
#include "ui/scene.h"
#include "ui/text_label.h"

#include <cstdio>

namespace {

ui::SceneObject& labelled(ui::Scene& scene, const char* name, const char* text) {
    ui::SceneObject& object = scene.createObject(name, scene.root());
    object.addElement<ui::TextLabel>().setText(text);
    return object;
}

} // namespace

int main() {
    bench::World world("calorie-bench", platform::NumberFormat::invariant(), VITANOR_RESOURCE_DIR);
    ui::Scene scene(world.environment());

    ui::SceneObject& gender = scene.createObject("Gender", scene.root());
    for (const char* option : {"Kişi", "Qadın"}) {
        gender.addElement<ui::Dropdown>().addOption(option);
    }
    ui::SceneObject& activity = scene.createObject("Activity", scene.root());
    activity.addElement<ui::Dropdown>().addOption("Fəallıq");
    auto& calculator = scene.createObject("Calculator", scene.root())
                           .addComponent<calculators::DailyCalorieNeedsClcScnMngr>();
    calculator.AgeInput = labelled(scene, "Age", "30").ref();
    calculator.WeightInput = labelled(scene, "Weight", "80").ref();
    calculator.HeightInput = labelled(scene, "Height", "180").ref();
    calculator.GenderDropDown = gender.ref();
    calculator.ActivityDropDown = activity.ref();
    calculator.OverallCalorieText = labelled(scene, "Result", "").ref();

    scene.startShownComponents();
    if (!calculator.dailyCalorieNeedsCalc) {
        std::fprintf(stderr, "the activity-level file does not load from %s\n",
                     VITANOR_RESOURCE_DIR);
        return 1;
    }
    std::printf("activity levels: %zu; result for 30 y, 80 kg, 180 cm, Kişi, level 0: %s kkal\n",
                calculator.dailyCalorieNeedsCalc->Activities.size(),
                calculator.OverallCalorieText->text().c_str());

    // Running the first activation's step again does all of its work: load, fill, calculate.
    const double activation =
        bench::medianMicroseconds(201, [&] { scene.runEvent([&] { calculator.start(); }); });
    const double calculation =
        bench::medianMicroseconds(20001, [&] { scene.runEvent([&] { calculator.Calculate(); }); });
    std::printf("first activation (load + fill + calculate): %.1f us\n", activation);
    std::printf("one Calculate: %.2f us\n", calculation);
}
