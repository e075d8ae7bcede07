// The temperatures at which the tables of refrigerants 1 to 23 hold data.
#include "properties/refrigerants/refrigerant_range.h"

#include <gtest/gtest.h>

namespace dravomant {
namespace {

TEST(SaturationTableSpan, FromTheFirstToTheLastPointOfEachTable) {
    struct Case {
        int medium;
        double lowest, highest;
    };
    const Case cases[] = {
        {1, -50, 80},  {4, 0, 360},   {5, -50, 25},          {7, -123.15, 86.85}, {13, -140, -60},
        {15, -100, 90}, {21, -120, 10}, {22, -80, 140}, {23, -80, 130},
    };
    for (const auto& c : cases) {
        const auto span = SaturationTableSpan(static_cast<std::int16_t>(c.medium));
        ASSERT_TRUE(span.has_value()) << c.medium;
        EXPECT_EQ(span->lowest, c.lowest) << c.medium;
        EXPECT_EQ(span->highest, c.highest) << c.medium;
    }
    for (const int none : {0, 24, 30, -1, 201, 202}) {
        EXPECT_FALSE(SaturationTableSpan(static_cast<std::int16_t>(none)).has_value()) << none;
    }
    // Every refrigerant has one, and its table rises.
    for (int medium = 1; medium <= 23; ++medium) {
        const auto span = SaturationTableSpan(static_cast<std::int16_t>(medium));
        ASSERT_TRUE(span.has_value()) << medium;
        EXPECT_LT(span->lowest, span->highest) << medium;
    }
}

TEST(HottestTabulatedVapour, TheLastColumnOfTheSuperheatGrid) {
    struct Case {
        const char* what;
        int medium;
        double saturation, hottest;
    };
    const Case cases[] = {
        {"ammonia tabulates 120 K of superheat", 1, 35, 155},
        {"at a row", 1, 30, 150},
        {"held beyond the last row", 1, 90, 200},
        {"held below the first row", 1, -70, 60},
        {"water's columns are fixed per row", 4, 99.63, 400},
        {"water between rows 99.63 and 120.23 °C", 4, 110, 400 + 100 * (110 - 99.63) / (120.23 - 99.63)},
        {"R14", 13, -100, 20},
    };
    for (const auto& c : cases) {
        const auto hottest = HottestTabulatedVapour(static_cast<std::int16_t>(c.medium), c.saturation);
        ASSERT_TRUE(hottest.has_value()) << c.what;
        EXPECT_NEAR(*hottest, c.hottest, 1e-9) << c.what;
    }
    EXPECT_FALSE(HottestTabulatedVapour(0, 35).has_value());
    EXPECT_FALSE(HottestTabulatedVapour(24, 35).has_value());
}

}  // namespace
}  // namespace dravomant
