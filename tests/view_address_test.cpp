/*
 * Checks how a view (its step, camera, colouring, plane and picked site) is read from an address
 * fragment and written back into one. readFragment returns the view it could use together with its
 * problems, one for each piece it could not use. fragmentOf writes only what differs from the
 * defaults, so a view written and read again is the same view. The tests cover the written form,
 * the shortest camera figures, each kind of problem, and random fragments that must stay in range
 * and be read quickly.
 */
#include "view_address.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

namespace {

// Reads a fragment that must cause no problem. If any problem is said, the failure shows the
// fragment.
View viewOf(const std::string& fragment) {
    const AddressedView read = readFragment(fragment);
    EXPECT_EQ(read.problems, std::vector<std::string>()) << fragment;
    return read.view;
}

TEST(ViewAddress, TheFormReadsAndWritesBackAsItStands) {
    const std::string example =
        "step=53&azimuth=30&elevation=20&distance=80&target=1.5,-2&colour=magnitude&plane=25"
        "&site=30,0,49";
    // A leading # is read but not written back.
    const View view = viewOf("#" + example);
    EXPECT_EQ(view.step, 53);
    // OrbitCamera lists elevation before azimuth, so azimuth=30 and elevation=20 become {20, 30,
    // ...}.
    EXPECT_EQ(view.camera, (OrbitCamera{20, 30, 80, 1.5f, -2}));
    EXPECT_EQ(view.choice, (PictureChoice{Colouring::kMagnitude, 25}));
    EXPECT_EQ(view.site, (SitePlace{30, 0, 49}));
    EXPECT_EQ(fragmentOf(view), example);
    // Defaults are left out, in any order of reading.
    EXPECT_EQ(viewOf("step=0"), View());
    EXPECT_EQ(viewOf(""), View());
    EXPECT_EQ(fragmentOf(View()), "");
    EXPECT_EQ(viewOf("plane=all&colour=brightness&distance=100"), View());
    // Pieces are written in a fixed order, step before plane, whatever order they were read in.
    EXPECT_EQ(fragmentOf(viewOf("plane=3&step=7")), "step=7&plane=3");
}

TEST(ViewAddress, CameraFiguresAreTheShortestDecimalsThatReadBackBitForBit) {
    EXPECT_EQ(shortestDecimal(0.1f), "0.1");
    EXPECT_EQ(shortestDecimal(30.0f), "30");
    EXPECT_EQ(shortestDecimal(-2.0f), "-2");
    EXPECT_EQ(shortestDecimal(1e30f), "1e30");
    EXPECT_EQ(shortestDecimal(1e-5f), "0.00001");
    EXPECT_EQ(shortestDecimal(-1.5e-7f), "-1.5e-7");
    // 16777217 is not a float. It rounds to 16777216, which is what is written.
    EXPECT_EQ(shortestDecimal(16777217.0f), "16777216");
    std::mt19937 random(11);
    const auto uniform = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    for (int i = 0; i < 10000; ++i) {
        View view;
        // Every third view keeps step 0, so the round trip also covers a step left out as the
        // default.
        view.step = i % 3 ? i : 0;
        view.camera = {uniform(-5, 89), uniform(0, 360), uniform(1, 1000), uniform(-200, 200),
                       uniform(-1e-3f, 1e-3f)};
        EXPECT_EQ(viewOf(fragmentOf(view)), view) << fragmentOf(view);
    }
}

TEST(ViewAddress, WhatCannotBeUsedIsSaidAndTheRestStands) {
    // Each case gives a fragment, a piece of the one problem it must cause, and the view that
    // results. An empty piece means no problem at all. Escapes are decoded in names and values
    // alike, so st%65p=%35 reads as step=5. The longest fragment is 5 + 102,400 + 1 = 102,406
    // characters.
    const struct {
        std::string fragment;
        std::string said;
        View view;
    } cases[] = {
        {"step=abc", "step=abc is not a number", {}},
        {"step=NaN", "step=NaN is NaN", {}},
        {"step=-Infinity", "is infinite", {}},
        {"step=-1", "is below 0", {}},
        {"step=10001", "is past 10000", {}},
        {"step=2.5", "is not a whole number", {}},
        {"azimuth=nan&step=4", "azimuth=nan is NaN", {4, kInitialCamera, {}, {}}},
        {"azimuth=1e30",
         "is brought into 0 to 360",
         {0, {0, wrapAzimuth(1e30f), 100, 0, 0}, {}, {}}},
        {"azimuth=-90", "270, the same direction", {0, {0, 270, 100, 0, 0}, {}, {}}},
        {"elevation=95", "89 is used", {0, {89, 0, 100, 0, 0}, {}, {}}},
        {"elevation=-1e300", "is too large for a float", {}},
        {"distance=0.5", "1 is used", {0, {0, 0, 1, 0, 0}, {}, {}}},
        {"distance=1e9&target=3,4",
         "is used",
         {0, {0, 0, farthestUsefulDistance({0, 0, 0, 3, 4}), 3, 4}, {}, {}}},
        {"target=1", "is not two numbers", {}},
        {"target=1,inf", "is not two finite numbers", {}},
        {"colour=red",
         "colour=red is not brightness, magnitude, density or speed: brightness is used",
         {}},
        {"site=30,20", "site=30,20 is not three whole numbers from 0 to 49", {}},
        {"site=30,20,50", "column,row,plane: no site is picked.", {}},
        {"site=1,,3,4", "is not three whole numbers", {}},
        {"plane=50", "plane=50 is not all or a plane from 0 to 49", {}},
        {"plane=-1", "is not all or a plane", {}},
        {"plane=2.0", "is not all or a plane", {}},
        {"zoom=2&plane=7",
         "World has no field zoom",
         {0, kInitialCamera, {Colouring::kBrightness, 7}, {}}},
        {"step=3&step=3", "step is given 2 times", {}},
        {"step=%zz", "has a broken %-escape", {}},
        {"st%65p=%35", "", {5, kInitialCamera, {}, {}}},
        {"step", "step has no value", {}},
        {"%00%1F%7F=1", "World has no field %00%1F%7F: it is left out.", {}},
        {"step=" + std::string(100 * 1024, '0') + "1", "102406 characters long", {}},
    };
    for (const auto& [fragment, said, view] : cases) {
        const AddressedView read = readFragment(fragment);
        // Failures show at most 60 characters, since one fragment is over 100,000 long.
        const std::string shown = fragment.substr(0, 60);
        EXPECT_EQ(read.view, view) << shown;
        if (said.empty()) {
            EXPECT_TRUE(read.problems.empty()) << shown;
            continue;
        }
        // Each case with a piece causes exactly one problem, and that problem need only contain
        // the piece.
        ASSERT_EQ(read.problems.size(), 1u) << shown;
        EXPECT_NE(read.problems[0].find(said), std::string::npos) << read.problems[0];
        // Every message stays within 200 characters, even for the fragment whose length it
        // reports.
        EXPECT_LE(read.problems[0].size(), 200u) << shown;
    }
    // Every problem, whatever comes before it.
    EXPECT_EQ(readFragment("colour=red&%00=1&plane=x").problems.size(), 3u);
}

// Random fragments, made of the address's own pieces and of any byte: each
// is read at once, never crashes, and gives a view within the ranges, which
// writes and reads back as itself.
TEST(ViewAddress, RandomFragmentsGiveViewsInRangeAtOnce) {
    // The address's own names, signs and values are used, so random fragments often hold pieces
    // that can be read, not only noise.
    const std::string pieces[] = {"step",  "azimuth",   "elevation", "distance", "target", "colour",
                                  "plane", "=",         "&",         ",",        "%",      "%2",
                                  "%3D",   "-",         "+",         ".",        "e",      "1",
                                  "9",     "0",         "00000",     "nan",      "inf",    "1e30",
                                  "all",   "magnitude", "#",         "site",     "speed"};
    std::mt19937 random(29);
    double slowest = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string fragment;
        // One fragment in a hundred is up to 3,000 pieces long, and the rest up to 30.
        const int length = std::uniform_int_distribution<int>(0, i % 100 ? 30 : 3000)(random);
        for (int j = 0; j < length; ++j) {
            // Three times in four a piece is added, and otherwise any byte, NUL and control bytes
            // included.
            if (random() % 4) {
                fragment += pieces[random() % std::size(pieces)];
            } else {
                fragment += static_cast<char>(random() % 256);
            }
        }
        // Only the reading is timed. The slowest of all the readings must stay under 50
        // milliseconds.
        const auto start = std::chrono::steady_clock::now();
        const AddressedView read = readFragment(fragment);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
        const View& view = read.view;
        const OrbitCamera& camera = view.camera;
        ASSERT_TRUE(view.step >= 0 && view.step <= kFurthestAddressedStep) << fragment;
        ASSERT_TRUE(camera.azimuth >= 0 && camera.azimuth <= 360) << fragment;
        ASSERT_TRUE(camera.elevation >= -5 && camera.elevation <= 89) << fragment;
        // The cap on distance depends on the camera's own angles and target.
        ASSERT_TRUE(camera.distance >= 1 && camera.distance <= farthestUsefulDistance(camera));
        ASSERT_TRUE(std::isfinite(camera.targetX) && std::isfinite(camera.targetY)) << fragment;
        ASSERT_TRUE(view.choice.plane >= kAllPlanes && view.choice.plane < 50) << fragment;
        // Whatever was read must write out and read back as the same view, with no problem.
        ASSERT_EQ(viewOf(fragmentOf(view)), view) << fragment;
        // Said whole: no control character cuts a message short.
        for (const std::string& problem : read.problems) {
            // A byte below 0x20 or at 0x7F in the fragment must not reach any message as it is.
            ASSERT_TRUE(std::none_of(problem.begin(), problem.end(), [](unsigned char c) {
                return c < 0x20 || c == 0x7F;
            })) << problem;
        }
    }
    EXPECT_LT(slowest, 50.0) << "milliseconds for the slowest fragment";
}

}  // namespace
