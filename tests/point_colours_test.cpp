#include "point_colours.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each colouring reads its own value: a site the front reached in the
// step's streaming has a tracer and no density yet; one whose density has
// overflowed can still have a finite tracer; the speed means nothing where
// the density is 0, infinite or NaN. A speed is linear from all on the axis
// links to all on the diagonals, in 256 equal spans: 0.6 is 0.1 / 0.2071 of
// the way, in span 123. The map's colours are not lit, each channel the
// bar's exactly.
TEST(PointColours, EachColouringDrawsItsOwnValueAndOnlyWhereItMeansSomething) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::optional<Rgb8> none;
    const struct {
        Colouring colouring;
        SiteValues values;
        std::optional<Rgb8> colour;
    } cases[] = {
        {Colouring::kMagnitude, {1, 0, 0}, kMagnitudeMap[44]},
        {Colouring::kMagnitude, {-1, 1, 0.6f}, none},
        {Colouring::kDensity, {0, 1, 0.6f}, kMagnitudeMap[44]},
        {Colouring::kDensity, {1, 1e-11f, 0.6f}, kMagnitudeMap[0]},
        {Colouring::kDensity, {1, inf, 0}, kInfiniteColour},
        {Colouring::kDensity, {1, -0.0f, 0.6f}, none},
        {Colouring::kDensity, {1, nan, 0.6f}, none},
        {Colouring::kSpeed, {0, 1, 0.5f}, kMagnitudeMap[0]},
        {Colouring::kSpeed, {0, 1, 0.6f}, kMagnitudeMap[123]},
        {Colouring::kSpeed, {0, 1, 0.70710677f}, kMagnitudeMap[255]},
        {Colouring::kSpeed, {0, 1, 0.4f}, kMagnitudeMap[0]},
        {Colouring::kSpeed, {0, 1, 0.8f}, kMagnitudeMap[255]},
        {Colouring::kSpeed, {1, 0, 0.6f}, none},
        {Colouring::kSpeed, {1, inf, 0.6f}, none},
        {Colouring::kSpeed, {1, 1, nan}, none},
    };
    for (const auto& [colouring, values, colour] : cases) {
        const std::optional<PointColour> point = pointColour(colouring, values);
        const std::string what =
            std::string(nameOf(colouring)) + " of " + std::to_string(values.tracer) + ", " +
            std::to_string(values.density) + ", " + std::to_string(values.speed);
        ASSERT_EQ(point.has_value(), colour.has_value()) << what;
        if (!point) continue;
        EXPECT_FALSE(point->lit) << what;
        const unsigned char channels[] = {colour->r, colour->g, colour->b};
        for (int c = 0; c < 3; ++c) EXPECT_EQ(point->rgb[c] * 255, channels[c]) << what;
    }
    // Brightness is lit green, as bright as the tracer.
    const std::optional<PointColour> green = pointColour(Colouring::kBrightness, {0.5f, 0, 0});
    ASSERT_TRUE(green && green->lit);
    EXPECT_EQ(std::vector<float>(green->rgb, green->rgb + 3), (std::vector<float>{0, 0.5f, 0}));
    EXPECT_FALSE(pointColour(Colouring::kBrightness, {nan, 1, 0.6f}));
    EXPECT_EQ(slowestSpeed(), 0.5f);
    EXPECT_EQ(fastestSpeed(), 0.70710677f);
}

}  // namespace
