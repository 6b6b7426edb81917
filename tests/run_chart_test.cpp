/*
 * Checks the chart drawn from a run's history. A run of 70 steps is recorded into a RunHistory one
 * step at a time, runChart samples it into a given number of columns, and each sampled step's
 * values are checked against the history's counts for that step.
 */
#include "run_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "initial_state.h"

namespace {

// A run past its first infinite and first NaN tracer, charted in fewer
// columns than it has steps, and in more.
TEST(RunChart, StepsAreSampledAColumnEachAndTheAxesHoldTheWholeRun) {
    const auto volume = makeInitialVolume();
    RunHistory history(*volume);
    // Before any step the history holds only step 0, so even 300 columns give one sampled step.
    EXPECT_EQ(runChart(history, 300).steps, std::vector<double>{0});
    for (int step = 1; step <= 70; ++step) {
        volume->step();
        history.record(*volume);
    }
    // The green value is a share of the 125,000 sites, so it must equal the count divided by them
    // exactly.
    const double sites = 125000;
    for (int columns : {1, 7, 70, 300}) {
        const RunChart chart = runChart(history, columns);
        // Columns past the run's 70 steps add nothing: 7 columns give 8 sampled steps, and 300
        // give 71, steps 0 to 70.
        ASSERT_EQ(chart.steps.size(), std::min(columns, 70) + 1u) << columns;
        EXPECT_EQ(chart.steps.front(), 0);
        EXPECT_EQ(chart.steps.back(), 70);
        for (std::size_t i = 0; i < chart.steps.size(); ++i) {
            const long step = static_cast<long>(chart.steps[i]);
            if (i > 0) {
                EXPECT_GT(step, chart.steps[i - 1]);
            }
            const TracerCounts& counts = history.counts(step);
            EXPECT_EQ(chart.green[i], counts.green / sites);
            EXPECT_LE(chart.nan[i], chart.shareTop);
            const double decade = chart.largestDecade[i];
            // A step whose largest finite tracer is 0 has no decade and shows NaN there.
            EXPECT_EQ(std::isnan(decade), !counts.largestFinite) << step;
            if (!std::isnan(decade)) {
                EXPECT_GE(decade, chart.lowDecade);
                EXPECT_LE(decade, chart.highDecade);
            }
        }
        // The marks, whether sampled or not.
        for (const auto& [first, count] : {std::pair{chart.firstInfinite, &TracerCounts::infinite},
                                           std::pair{chart.firstNaN, &TracerCounts::nan}}) {
            ASSERT_GT(first, 0);
            // Each mark is checked against the history itself, so it must be the first step whose
            // count is above zero even when sampling skips it.
            EXPECT_EQ(history.counts(first - 1).*count, 0);
            EXPECT_GT(history.counts(first).*count, 0);
        }
        // The top of the share axis is a whole number of tenths.
        EXPECT_NEAR(chart.shareTop * 10, std::round(chart.shareTop * 10), 1e-9) << "in tenths";
    }
}

}  // namespace
