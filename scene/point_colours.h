#pragma once

// The colour of the point a site shows in each colouring, from the values a
// step left there; the front-ends only turn it into pixels.

#include <optional>

#include "magnitude_colours.h"
#include "picture_choice.h"
#include "site_values.h"

// A speed is the population-weighted mean length of a site's links: from
// all on the axis links to all on the diagonals.
float slowestSpeed();
float fastestSpeed();

// The map's entry of a speed, linear over that range; one below it takes
// the first entry, one above the last.
Rgb8 speedColour(float speed);

// A point's colour, each channel from 0 to 1, and whether the scene's light
// falls on it; a colour of the map is unlit, so that a point has exactly the
// colour of the bar.
struct PointColour {
    float rgb[3];
    bool lit;
};

// What a site shows, or nothing:
// - brightness: green as bright as a tracer above 0;
// - magnitude: a tracer above 0 by its order of magnitude;
// - density: a density above 0 by its order of magnitude, on the same map;
// - speed: the speed, where the density is finite and above 0: elsewhere
//   the collision's division has no meaning.
std::optional<PointColour> pointColour(Colouring colouring, const SiteValues& values);
