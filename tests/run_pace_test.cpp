#include "run_pace.h"

#include <gtest/gtest.h>

namespace {

// Steps taken on `frames` frames every `frameMs` from `from`.
int stepsOver(RunPace& pace, double from, int frames, double frameMs) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) steps += pace.stepDue(from + i * frameMs);
    return steps;
}

TEST(RunPace, TheSpeedHoldsAtTheScreensPaceWithNoBurstAfterAStall) {
    RunPace pace;
    pace.setSpeed(10);
    pace.restart();
    // Ten seconds at 60 frames a second, and on screens at 144 and 50: ten
    // steps a second, give or take the one at the end.
    EXPECT_NEAR(stepsOver(pace, 1000, 600, 1000.0 / 60), 100, 1);
    EXPECT_NEAR(stepsOver(pace, 11000, 1440, 1000.0 / 144), 100, 1);
    EXPECT_NEAR(stepsOver(pace, 21000, 500, 20), 100, 1);
    // Half a second without a frame: one step, then the pace from there.
    EXPECT_TRUE(pace.stepDue(31500));
    EXPECT_FALSE(pace.stepDue(31596 - 4.5));
    EXPECT_TRUE(pace.stepDue(31596)) << "a little early is on time";

    pace.setSpeed(0);
    EXPECT_EQ(stepsOver(pace, 40000, 60, 1000.0 / 60), 60) << "every frame";
    pace.setSpeed(1);
    pace.restart();
    EXPECT_TRUE(pace.stepDue(50000)) << "the first step on the next frame";
    EXPECT_FALSE(pace.stepDue(50900));
}

}  // namespace
