#pragma once

// What the picture shows besides the camera: which of a site's values is
// drawn and how it is coloured, and which planes of sites are drawn.

#include <optional>
#include <string>

#include "lattice.h"

enum class Colouring {
    kBrightness,  // green as bright as the tracer, lit: the desktop's picture
    kMagnitude,   // the colour of the tracer's order of magnitude, unlit
    kDensity,     // the colour of the density's order of magnitude, unlit
    kSpeed,       // the colour of the speed on its range, unlit
};

constexpr int kAllPlanes = -1;

struct PictureChoice {
    Colouring colouring = Colouring::kBrightness;
    int plane = kAllPlanes;  // or 0 .. kLatticeSize - 1, numbered as the lines number them

    bool shows(int sitePlane) const { return plane == kAllPlanes || plane == sitePlane; }
};

inline bool operator==(const PictureChoice& a, const PictureChoice& b) {
    return a.colouring == b.colouring && a.plane == b.plane;
}

// The colourings by the names the page and its address use.
const char* nameOf(Colouring colouring);
std::optional<Colouring> colouringNamed(const std::string& name);
// The colouring at a place in the enum, if there is one.
std::optional<Colouring> colouringAt(int index);
