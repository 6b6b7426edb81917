#include "point_colours.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The map's colour as a point takes it, unlit.
PointColour mapped(Rgb8 colour) {
    return {{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f}, false};
}

void expectColour(Colouring colouring, SiteValues values, std::optional<PointColour> expected) {
    const std::optional<PointColour> colour = pointColour(colouring, values);
    const std::string what = std::string(nameOf(colouring)) + " of " +
                             std::to_string(values.tracer) + ", " + std::to_string(values.density) +
                             ", " + std::to_string(values.speed);
    ASSERT_EQ(colour.has_value(), expected.has_value()) << what;
    if (!colour) return;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(colour->rgb[c], expected->rgb[c]) << what;
    EXPECT_EQ(colour->lit, expected->lit) << what;
}

// Each colouring reads its own value: a site the front reached in the
// step's streaming has a tracer and no density yet; one whose density has
// overflowed can still have a finite tracer; the speed means nothing where
// the density is 0, infinite or NaN.
TEST(PointColours, EachColouringDrawsItsOwnValueAndOnlyWhereItMeansSomething) {
    const std::optional<PointColour> none;
    const Rgb8 first = kMagnitudeMap[0];
    const Rgb8 last = kMagnitudeMap[kMagnitudeColourCount - 1];
    expectColour(Colouring::kBrightness, {0.5f, 0, 0}, PointColour{{0, 0.5f, 0}, true});
    expectColour(Colouring::kBrightness, {kNaN, 1, 0.6f}, none);
    expectColour(Colouring::kMagnitude, {1, 0, 0}, mapped(kMagnitudeMap[44]));
    expectColour(Colouring::kMagnitude, {-1, 1, 0.6f}, none);

    expectColour(Colouring::kDensity, {0, 1, 0.6f}, mapped(kMagnitudeMap[44]));
    expectColour(Colouring::kDensity, {1, 1e-11f, 0.6f}, mapped(first));
    expectColour(Colouring::kDensity, {1, kInfinity, 0}, mapped(kInfiniteColour));
    for (float density : {0.0f, -0.0f, -1.0f, kNaN}) {
        expectColour(Colouring::kDensity, {1, density, 0.6f}, none);
    }

    // Linear from all on the axis links to all on the diagonals, in 256
    // equal spans: 0.6 is 0.1 / 0.2071 of the way, in span 123.
    EXPECT_EQ(slowestSpeed(), 0.5f);
    EXPECT_EQ(fastestSpeed(), 0.70710677f);
    expectColour(Colouring::kSpeed, {0, 1, 0.5f}, mapped(first));
    expectColour(Colouring::kSpeed, {0, 1, 0.6f}, mapped(kMagnitudeMap[123]));
    expectColour(Colouring::kSpeed, {0, 1, 0.70710677f}, mapped(last));
    expectColour(Colouring::kSpeed, {0, 1, 0.4f}, mapped(first));
    expectColour(Colouring::kSpeed, {0, 1, 0.8f}, mapped(last));
    for (float density : {0.0f, -1.0f, kInfinity, kNaN}) {
        expectColour(Colouring::kSpeed, {1, density, 0.6f}, none);
    }
    expectColour(Colouring::kSpeed, {1, 1, kNaN}, none);
}

}  // namespace
