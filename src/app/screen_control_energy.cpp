// The screen controller's part of the energy screen: its activity rows exist only while the
// screen is shown, built when its opening animation ends and destroyed on leaving it.
#include "app/screen_control.h"
#include "ui/scene.h"

namespace app {

void ScreenControl::unhideChoiseObj() {
    // The rows are built by the energy calculator, which this screen does not carry yet.
}

void ScreenControl::hideChoiseObj() {
    if (isEnergyCalc) {
        return;
    }
    for (auto* row : scene().findAllWithTag("ChoiseObject")) {
        scene().destroy(*row);
    }
    energyRowsAdded = false;
    isEnergyCalc = false;
}

} // namespace app
