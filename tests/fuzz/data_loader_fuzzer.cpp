// Loads the input as each kind of reference-data file, household portions and reference intakes
// included: a load either fails with a reason that names the file, or gives records that the
// screens can use as they are (no missing product).
#include "data/portions.h"
#include "data/records.h"
#include "data/reference_intakes.h"
#include "data/xml_operations.h"
#include "platform/resources.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void checkRecords(const data::ProductCollection& products) {
    for (const auto& product : products.Products) {
        if (product == nullptr) {
            std::abort();
        }
    }
}

template <class Root>
void checkRecords(const Root&) {}

template <class Loaded>
void check(const platform::Result<Loaded>& loaded) {
    if (!loaded) {
        if (loaded.error().message.empty() || loaded.error().file != "input") {
            std::abort();
        }
        return;
    }
    checkRecords(loaded.value());
}

template <class Root>
void load(const platform::Resources& resources) {
    check(data::XMLOperations::Deserialize<Root>(resources, "input"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vitanor-fuzz-data-" + std::to_string(getpid()));
    static const bool made = [] {
        std::filesystem::create_directories(folder);
        return true;
    }();
    (void)made;
    std::ofstream(folder / "input.xml", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const platform::Resources resources(folder);
    load<data::DailyCalorieNeedsCalc>(resources);
    load<data::EnergyConsumptionCalc>(resources);
    load<data::FoodNutritionalValueCalc>(resources);
    load<data::ProductCollection>(resources);
    load<data::MealNutritionalValueCalc>(resources);
    check(data::PortionCollection::load(resources, "input"));
    check(data::ReferenceIntakeCollection::load(resources, "input"));
    return 0;
}
