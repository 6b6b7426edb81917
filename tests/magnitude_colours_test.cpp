#include "magnitude_colours.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// CIE L*, the lightness a reader sees, of an 8-bit sRGB colour.
double lightness(Rgb8 colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double y =
        0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : 24389.0 / 27 * y;
}

TEST(MagnitudeColours, LightnessRisesEvenlyAlongTheMapAndInfinityIsLighterStill) {
    // Read in grey, or by a reader who tells few hues apart, the map still
    // runs one way: every eighth of its entries is 2 to 3 L* lighter than
    // the one before (8-bit rounding leaves single steps uneven).
    for (int i = 0; i + 8 < kMagnitudeColourCount; ++i) {
        const double rise = lightness(kMagnitudeMap[i + 8]) - lightness(kMagnitudeMap[i]);
        EXPECT_GT(rise, 2.0) << "from entry " << i;
        EXPECT_LT(rise, 3.0) << "from entry " << i;
    }
    const double lightest = lightness(kMagnitudeMap[kMagnitudeColourCount - 1]);
    EXPECT_GT(lightness(kInfiniteColour), lightest + 5);
}

// The rule at known tracers: log10 in 256 equal spans from 1e-8 to the
// largest float, 46.5 decades, so that 1 is 8 decades in, at entry 44.
TEST(MagnitudeColours, KnownTracersTakeTheirEntries) {
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float tracer;
        Rgb8 colour;
    } known[] = {
        {1e-30f, kMagnitudeMap[0]}, {1e-8f, kMagnitudeMap[0]},     {0.42f, kMagnitudeMap[41]},
        {1, kMagnitudeMap[44]},     {FLT_MAX, kMagnitudeMap[255]}, {infinity, kInfiniteColour},
    };
    for (const auto& [tracer, colour] : known) EXPECT_EQ(magnitudeColour(tracer), colour) << tracer;
}

}  // namespace
