#pragma once

// The run along the page chart's time axis, read off the run's history:
// above, the shares of green, infinite and NaN sites; below, the largest
// finite tracer on a log scale; marks at the first infinite and the first
// NaN tracer. A step a column at most: a long run is sampled.

#include <optional>
#include <vector>

#include "run_history.h"
#include "site_place.h"

struct RunChart {
    // The steps drawn, from 0 to the furthest, and at each of them the
    // shares of the sites and the log10 of the largest finite tracer, NaN
    // where there is none.
    std::vector<double> steps;
    std::vector<double> green;
    std::vector<double> infinite;
    std::vector<double> nan;
    std::vector<double> largestDecade;
    // The shares' axis ends at this share, a tenth at least, in tenths; the
    // tracers' from lowDecade to highDecade, whole decades, none when
    // lowDecade > highDecade.
    double shareTop = 0.1;
    int lowDecade = 1;
    int highDecade = 0;
    // The first step with an infinite tracer, and with a NaN; -1 for none.
    long firstInfinite = -1;
    long firstNaN = -1;
    // A site's own, at the steps drawn when one is asked for: log10 of its
    // tracer and of its density, NaN where the value is not finite and above
    // 0, and its speed, NaN where its density is not: the speed means
    // nothing there. Its logs' axis, as above.
    std::vector<double> siteTracerDecade;
    std::vector<double> siteDensityDecade;
    std::vector<double> siteSpeed;
    int siteLowDecade = 1;
    int siteHighDecade = 0;
};

// The whole run, in at most `columns` columns (one at least), with the
// site's values if one is given.
RunChart runChart(const RunHistory& history, int columns,
                  std::optional<SitePlace> site = std::nullopt);
