#pragma once

// A picked site's values in words, as the page says them.

#include <string>

#include "site_place.h"
#include "site_values.h"

// The shortest decimal that reads back to the same float, written as
// printf's %g writes it: 0.61184675, 7.0254113e+20; "infinity",
// "-infinity" and "NaN" for the rest.
std::string valueInWords(float value);

// "Column 30, row 20, plane 25 at step 30: tracer 7.0254113e+20, density
// 1.0022195e+20, speed 0.61184675".
std::string siteReport(const SitePlace& place, long step, const SiteValues& values);
