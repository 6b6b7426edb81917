#include "site_report.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace {

TEST(SiteReport, SaysTheSiteAndItsValuesInTheFewestDigitsThatReadBack) {
    EXPECT_EQ(siteReport({30, 20, 25}, 30, {7.0254113e+20f, 1.0022195e+20f, 0.61184675f}),
              "Column 30, row 20, plane 25 at step 30: tracer 7.025411e+20, density "
              "1.0022195e+20, speed 0.61184675");
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(siteReport({0, 0, 0}, 0, {0, -infinity, std::nanf("")}),
              "Column 0, row 0, plane 0 at step 0: tracer 0, density -infinity, speed NaN");
    const struct {
        float value;
        const char* words;
    } known[] = {{0.1f, "0.1"},
                 {0.5f, "0.5"},
                 {-0.0f, "-0"},
                 {1e-45f, "1e-45"},
                 {16777216, "16777216"},
                 {FLT_MAX, "3.4028235e+38"},
                 {0.70710677f, "0.70710677"},
                 {infinity, "infinity"}};
    for (const auto& [value, words] : known) EXPECT_EQ(valueInWords(value), words);
    // Any float reads back from its words as itself.
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        const auto bits = static_cast<std::uint32_t>(random());
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isnan(value)) continue;
        const std::string words = valueInWords(value);
        ASSERT_EQ(std::strtof(words.c_str(), nullptr), value) << words;
        ASSERT_LE(words.size(), 15u) << words;
    }
}

}  // namespace
