/*
 * Checks the words a picked site's report is given: its column, row, plane and step, then each
 * value in the fewest digits that read back as the same float, with -0, infinities and NaN in
 * words.
 */
#include "site_report.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace {

// The fewest digits that read back: 7.0254113e+20 is the same float as
// 7.025411e+20. Any float reads back from its words as itself.
TEST(SiteReport, SaysTheSiteAndItsValuesInTheFewestDigitsThatReadBack) {
    EXPECT_EQ(siteReport({30, 20, 25}, 30, {7.0254113e+20f, 1.0022195e+20f, 0.61184675f}),
              "Column 30, row 20, plane 25 at step 30: tracer 7.025411e+20, density "
              "1.0022195e+20, speed 0.61184675");
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(siteReport({0, 49, 0}, 54, {-0.0f, -infinity, std::nanf("")}),
              "Column 0, row 49, plane 0 at step 54: tracer -0, density -infinity, speed NaN");
    EXPECT_EQ(valueInWords(infinity), "infinity");
    EXPECT_EQ(valueInWords(1e-45f), "1e-45");
    EXPECT_EQ(valueInWords(FLT_MAX), "3.4028235e+38");
    // A fixed seed gives the same 100,000 bit patterns on each run. NaNs are skipped, because no
    // NaN compares equal to itself.
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        const auto bits = static_cast<std::uint32_t>(random());
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isnan(value)) continue;
        const std::string words = valueInWords(value);
        ASSERT_EQ(std::strtof(words.c_str(), nullptr), value) << words;
    }
}

}  // namespace
