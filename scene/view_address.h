#pragma once

// A view of the run written as an address's fragment, so that an address
// brings back what a person saw:
//
//   step=53&azimuth=30&elevation=20&distance=80&target=1.5,-2&colour=magnitude&plane=25
//   &site=30,20,25
//
// Every field may be left out, and is when it holds its default. An address
// is anyone's to write: whatever cannot be used is said, and the view is
// then as if the field were absent, or at the nearest value a drag reaches.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "orbit_camera.h"
#include "picture_choice.h"
#include "site_place.h"

struct View {
    long step = 0;
    OrbitCamera camera = kInitialCamera;
    PictureChoice choice;
    std::optional<SitePlace> site;  // the site picked, if one is
};

inline bool operator==(const View& a, const View& b) {
    return a.step == b.step && a.camera == b.camera && a.choice == b.choice && a.site == b.site;
}

// The furthest step an address may ask the page to run to.
constexpr long kFurthestAddressedStep = 10000;
// A fragment longer than this is not read at all.
constexpr std::size_t kLongestFragment = 2000;

struct AddressedView {
    View view;
    // What was not used, and what was used instead: a sentence each.
    std::vector<std::string> problems;
};

// Reads a fragment, with or without its '#'.
AddressedView readFragment(const std::string& fragment);

// The fragment that brings the view back, without '#': its fields in the
// order above, each camera figure the shortest decimal that reads back to
// the same float. Empty for the first view.
std::string fragmentOf(const View& view);

// The shortest decimal that reads back to the same float: 0.1, 30, 1e30.
std::string shortestDecimal(float value);
