#include "site_pick.h"

#include <gtest/gtest.h>

#include "scene.h"

namespace {

// A view straight along the planes, by hand: a 500 x 500 view shows column
// c at x = 500 - 10c and row r at y = 500 - 10r, and the higher a plane the
// nearer it lies. Sites are 10 pixels apart, more than the pick's reach.
const Matrix4 kAlongThePlanes = {0, 0,         1 / 50.0f, 0, 1 / 25.0f, 0, 0, 0,
                                 0, 1 / 25.0f, 0,         0, 0,         0, 0, 1};

// Every site's point size: a tracer's 3 pixels where `shows`, none elsewhere.
std::vector<std::uint8_t> drawnWhere(bool (*shows)(const SitePlace&)) {
    std::vector<std::uint8_t> sizes(static_cast<std::size_t>(kLatticeSize) * kSitesPerPlane);
    for (std::size_t n = 0; n < sizes.size(); ++n) sizes[n] = shows(siteNumbered(n)) ? 3 : 0;
    return sizes;
}

std::optional<SitePlace> pickAt(double x, double y, const std::vector<std::uint8_t>& sizes) {
    return siteAtPointer(kAlongThePlanes, 500, 500, x, y, sizes);
}

// Where points overlap at the pointer, the front one shows and is picked;
// elsewhere the one nearest the pointer, within reach.
TEST(SitePick, ThePointSeenUnderThePointerOrElseTheNearestIsPicked) {
    const auto all = drawnWhere([](const SitePlace&) { return true; });
    // Column 30, row 20 lies at (200, 300): plane 49 is in front.
    EXPECT_EQ(pickAt(200, 300, all), (SitePlace{30, 20, 49}));
    EXPECT_EQ(pickAt(200 + 7, 300, all), (SitePlace{29, 20, 49}));
    // Only what is drawn: one plane, or the sites some colouring shows.
    const auto plane25 = drawnWhere([](const SitePlace& s) { return s.plane == 25; });
    EXPECT_EQ(pickAt(200, 300 - 5.5, plane25), (SitePlace{30, 21, 25}));
    const auto scattered = drawnWhere(
        [](const SitePlace& s) { return s.plane < 10 && s.column % 4 == 0 && s.row % 4 == 0; });
    EXPECT_EQ(pickAt(200, 300, scattered), std::nullopt);
    EXPECT_EQ(pickAt(185, 304, scattered), (SitePlace{32, 20, 9}));
    // Within reach, and beyond it.
    const auto one = drawnWhere([](const SitePlace& s) { return s == SitePlace{30, 20, 25}; });
    EXPECT_EQ(pickAt(200 + 7.9, 300, one), (SitePlace{30, 20, 25}));
    EXPECT_EQ(pickAt(200 + 8.1, 300, one), std::nullopt);
    EXPECT_EQ(pickAt(505, 505, all), (SitePlace{0, 0, 49}));
    EXPECT_EQ(pickAt(506, 506, all), std::nullopt);
}

// A point whose centre lies outside the view is not drawn: near the edge,
// the pointer picks the point inside, though the other lies nearer.
TEST(SitePick, APointOutsideTheViewIsNotPicked) {
    Matrix4 shifted = kAlongThePlanes;
    shifted[12] = 0.03f;  // 7.5 pixels right: column 0 lies past the right edge
    const auto all = drawnWhere([](const SitePlace&) { return true; });
    EXPECT_EQ(siteAtPointer(shifted, 500, 500, 503, 300, all), (SitePlace{1, 20, 49}));
}

}  // namespace
