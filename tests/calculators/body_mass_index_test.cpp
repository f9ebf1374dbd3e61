/*
 * Checks the body mass index, its verdict, the normal weight line and the position on a banded
 * scale against tables of expected results. The index is compared as two-decimal text, while the
 * verdict is chosen from the unrounded float. Zero, negative and non-finite inputs have defined
 * answers too, and the tables hold them.
 */
#include "calculators/body_mass_index.h"
#include "calculators/body_mass_index_scale.h"
#include "calculators/normal_weight_range.h"
#include "platform/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

// Heights are in centimetres and weights in kilograms: 99.96 kg at 200 cm gives 99.96 / 2² =
// 24.99.
struct Case {
    float height;
    float weight;
    const char* index;
    const char* verdict;
};

// The band edges at a height of 2 m, where the square is exact, and the usual cases around them.
constexpr Case cases[] = {
    {200, 64, "16.00", "Çəkiniz həddən artıq azdır"},
    {200, 74, "18.50", "Çəkiniz azdır. Kalori ehtiyacınızı müəyyən edin"},
    {200, 99.96f, "24.99", "Təbriklər! Çəkiniz normaldır"},
    {200, 100, "25.00", "Çəkiniz çoxdur"},
    {200, 120, "30.00", "Çəkiniz çoxdur"},
    {200, 140, "35.00", "Çəkiniz çoxdur. Obez"},
    {200, 160, "40.00", "Çəkiniz çoxdur. Kəskin obez"},
    {200, 160.04f, "40.01", "Çəkiniz həddən artıq çoxdur. Kəskin obez"},
    {170, 70, "24.22", "Təbriklər! Çəkiniz normaldır"},
    // Just above 25 in single precision, though 81 / 1.8² is 25 exactly in decimals.
    {180, 81, "25.00", "Çəkiniz çoxdur"},
    {0, 70, "Infinity", "Çəkiniz həddən artıq çoxdur. Kəskin obez"},
    {0, 0, "NaN", ""},
    {170, -70, "-24.22", "Çəkiniz həddən artıq azdır"},
    {-170, 70, "24.22", "Təbriklər! Çəkiniz normaldır"},
};

// A negative height acts like its positive twin because it is squared, while a negative weight
// keeps its sign and falls in the lowest band. 0 / 0 is NaN, which fits no band, hence the empty
// verdict.
TEST(BodyMassIndex, IndexAndVerdict) {
    const auto invariant = platform::NumberFormat::invariant();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " cm, " + std::to_string(c.weight) + " kg");
        const float index = calculators::bodyMassIndex(c.height, c.weight);
        EXPECT_EQ(platform::formatFixed2(index, invariant), c.index);
        EXPECT_EQ(calculators::bodyMassVerdict(index), c.verdict);
    }
}

TEST(BodyMassIndex, ComputedInSinglePrecision) {
    // In double precision 81 / 1.8² gives 24.999999999999996, which falls in the normal band.
    EXPECT_GT(calculators::bodyMassIndex(180, 81), 25.0f);
}

TEST(NormalWeightRange, TheWeightsAtIndices18Point5And25WithOneDecimal) {
    const auto invariant = platform::NumberFormat::invariant();
    const auto azerbaijani = *platform::NumberFormat::forLocale("az-AZ");
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // `format` is a reference, so both formats above must outlive the table.
    struct Range {
        float height;
        const platform::NumberFormat& format;
        std::optional<std::string> text;
    };
    const Range ranges[] = {
        {172, azerbaijani, "Boyunuz üçün normal çəki: 54,7–74,0 kq"},
        {172, invariant, "Boyunuz üçün normal çəki: 54.7–74.0 kq"},
        // 41.625 and 56.25: the tenths round half away from zero.
        {150, azerbaijani, "Boyunuz üçün normal çəki: 41,6–56,3 kq"},
        {200, azerbaijani, "Boyunuz üçün normal çəki: 74,0–100,0 kq"},
        {0, azerbaijani, std::nullopt},
        {-170, azerbaijani, std::nullopt},
        {infinity, azerbaijani, std::nullopt},
        {std::numeric_limits<float>::quiet_NaN(), azerbaijani, std::nullopt},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(std::to_string(r.height) + " cm");
        EXPECT_EQ(calculators::normalWeightText(r.height, r.format), r.text);
    }
}

// Bands of unequal width in index points take equal sevenths of the scale, linear within a band.
// 21.75 is halfway from 18.5 to 25 and so sits at 2.5 / 7.
TEST(BodyMassIndexScale, SevenEqualBandsWithTheEndsHeld) {
    struct Point {
        float index;
        float position;
    };
    constexpr Point points[] = {
        {-5, 0},        {12, 0},           {14, 0.5f / 7},
        {16, 1.0f / 7}, {18.5f, 2.0f / 7}, {21.75f, 2.5f / 7},
        {25, 3.0f / 7}, {40, 6.0f / 7},    {45, 1},
        {200, 1},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.index);
        EXPECT_FLOAT_EQ(calculators::scalePosition(p.index), p.position);
    }
    EXPECT_FLOAT_EQ(calculators::scalePosition(std::numeric_limits<float>::infinity()), 1);
}

} // namespace
