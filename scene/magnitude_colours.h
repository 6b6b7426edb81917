#pragma once

// Colours by order of magnitude: log10 of a tracer or a density on a fixed
// range, read off a perceptually uniform map, so that a colour means the same
// value at every step. A value too large for any float of its own has a
// colour outside the map.

#include <cfloat>

struct Rgb8 {
    unsigned char r, g, b;
};

inline bool operator==(const Rgb8& a, const Rgb8& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

constexpr int kMagnitudeColourCount = 256;
// viridis, from dark blue-violet to yellow; its lightness rises all the way,
// so it reads in grey and with the common colour-vision deficiencies.
extern const Rgb8 kMagnitudeMap[kMagnitudeColourCount];

// The map's range, in decades: below its low end a value takes the first
// colour; the high end is the largest finite float, 3.4e38, which takes
// the last. The tracers of a run reach down to about 1e-8, its densities
// to about 1e-11.
constexpr double kLowestDecade = -8;
double highestDecade();

// White: lighter than the whole map, and of no hue of its own.
constexpr Rgb8 kInfiniteColour = {255, 255, 255};

// The colour of a value above 0, infinite included: for a finite one, the
// map's entry of its span, the range cut into equal spans of log10.
Rgb8 magnitudeColour(float value);
