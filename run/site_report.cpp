/*
 * Writes a float as the shortest %g text that reads back to it, and a site's place, step and three
 * values as one sentence.
 */
#include "site_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string valueInWords(float value) {
    // NaN comes first: it never compares equal, so the loop would never stop early for it.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-infinity" : "infinity";
    // The fewest significant digits that read back to the same float; nine
    // always do.
    char text[32];
    // For 0.1f, one digit gives "0.1", which reads back to 0.1f, so the loop stops there.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

std::string siteReport(const SitePlace& place, long step, const SiteValues& values) {
    return "Column " + std::to_string(place.column) + ", row " + std::to_string(place.row) +
           ", plane " + std::to_string(place.plane) + " at step " + std::to_string(step) +
           ": tracer " + valueInWords(values.tracer) + ", density " + valueInWords(values.density) +
           ", speed " + valueInWords(values.speed);
}
