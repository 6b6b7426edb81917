/*
 * Builds the chart in two passes over the history. The first reads every step's counts for the
 * shares' top, the tracers' decades and the first infinite and NaN steps. The second samples drawn
 * + 1 steps evenly from 0 to the furthest and records their shares and largest decades, and, when
 * a site is given, its logs and speed. The site's axis is then taken from those sampled values
 * alone.
 */
#include "run_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// From the lowest to the highest of the finite values, whole decades, at
// least one apart; low > high for none.
void decadeRange(const std::vector<double>& a, const std::vector<double>& b, int& low, int& high) {
    // Start inverted, so that with no finite value lowest > highest and the caller's defaults,
    // which mean none, are left alone.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const auto* series : {&a, &b}) {
        for (double decade : *series) {
            if (std::isnan(decade)) continue;
            lowest = std::min(lowest, decade);
            highest = std::max(highest, decade);
        }
    }
    if (lowest > highest) return;
    low = static_cast<int>(std::floor(lowest));
    // For example, values from -2.5 to 3.1 give -3 to 4; a lone 2.0 gives 2 to 3, one decade wide.
    high = std::max(static_cast<int>(std::ceil(highest)), low + 1);
}

double decadeOf(float value) {
    // Zero, negatives, infinities and NaN have no log to draw and become NaN, which the chart
    // skips.
    return value > 0 && std::isfinite(value) ? std::log10(static_cast<double>(value)) : kNone;
}

}  // namespace

RunChart runChart(const RunHistory& history, int columns, std::optional<SitePlace> site) {
    constexpr double kSites = static_cast<double>(kLatticeSize) * kSitesPerPlane;
    const long furthest = history.furthest();
    RunChart chart;
    long most = 0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    // The axis's range and marks take every step, drawn or not.
    for (long step = 0; step <= furthest; ++step) {
        const TracerCounts& counts = history.counts(step);
        // The top is set by whichever of green, infinite or NaN reaches the most sites at any
        // step.
        most = std::max({most, counts.green, counts.infinite, counts.nan});
        if (counts.largestFinite) {
            const double decade = std::log10(static_cast<double>(*counts.largestFinite));
            lowest = std::min(lowest, decade);
            highest = std::max(highest, decade);
        }
        // Taken over every step, so a mark lands where it should even when the sampling below
        // passes over that step.
        if (counts.infinite > 0 && chart.firstInfinite < 0) chart.firstInfinite = step;
        if (counts.nan > 0 && chart.firstNaN < 0) chart.firstNaN = step;
    }
    // Rounded up to a tenth: a peak share of 0.23 gives ceil(2.3) / 10 = 0.3; no sites at all
    // still gives 0.1.
    chart.shareTop = std::max(0.1, std::ceil(most / kSites * 10) / 10);
    if (lowest <= highest) {
        chart.lowDecade = static_cast<int>(std::floor(lowest));
        chart.highDecade = std::max(static_cast<int>(std::ceil(highest)), chart.lowDecade + 1);
    }

    // A run of 1000 steps in 100 columns draws 101 steps; at step 0 only step 0 is drawn.
    const long drawn = std::min(furthest, static_cast<long>(std::max(1, columns)));
    for (long i = 0; i <= drawn; ++i) {
        // With furthest 1000 and drawn 100, i = 37 gives step 370; i = drawn always gives the
        // furthest step.
        const long step = std::lround(static_cast<double>(i) * furthest / std::max(drawn, 1L));
        const TracerCounts& counts = history.counts(step);
        chart.steps.push_back(step);
        chart.green.push_back(counts.green / kSites);
        chart.infinite.push_back(counts.infinite / kSites);
        chart.nan.push_back(counts.nan / kSites);
        chart.largestDecade.push_back(
            counts.largestFinite ? std::log10(static_cast<double>(*counts.largestFinite)) : kNone);
        // With no site the site's vectors stay empty, and decadeRange leaves its axis as none.
        if (!site) continue;
        const SiteValues values = history.valuesAt(step, siteNumber(*site));
        chart.siteTracerDecade.push_back(decadeOf(values.tracer));
        chart.siteDensityDecade.push_back(decadeOf(values.density));
        chart.siteSpeed.push_back(std::isnan(decadeOf(values.density)) ? kNone : values.speed);
    }
    decadeRange(chart.siteTracerDecade, chart.siteDensityDecade, chart.siteLowDecade,
                chart.siteHighDecade);
    return chart;
}
