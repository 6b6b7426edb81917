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

TEST(MagnitudeColours, TheRangeRunsFrom1eMinus8ToTheLargestFloatAndNeverBack) {
    // Tracers of known value: the source's 0.42 at the start, the range's
    // ends and what lies below it.
    EXPECT_EQ(magnitudeIndex(0.42f), 41);
    EXPECT_EQ(magnitudeIndex(1e-8f), 0);
    EXPECT_EQ(magnitudeIndex(1e-9f), 0);
    EXPECT_EQ(magnitudeIndex(std::numeric_limits<float>::denorm_min()), 0);
    EXPECT_EQ(magnitudeIndex(FLT_MAX), 255);
    // Never down as the tracer grows, over every power of two a float holds.
    int before = 0;
    for (float tracer = std::numeric_limits<float>::denorm_min(); tracer <= FLT_MAX / 2;
         tracer *= 2) {
        for (float t : {tracer, std::nextafter(tracer, FLT_MAX)}) {
            const int index = magnitudeIndex(t);
            EXPECT_GE(index, before) << t;
            before = index;
        }
    }
    EXPECT_EQ(magnitudeColour(std::numeric_limits<float>::infinity()), kInfiniteColour);
    EXPECT_EQ(magnitudeColour(0.42f), kMagnitudeMap[41]);
}

}  // namespace
