#pragma once

#include <cstddef>

#include "lattice.h"

// Where a site lies: its column, row and plane, numbered as the lines
// number them.
struct SitePlace {
    int column = 0;
    int row = 0;
    int plane = 0;
};

inline bool operator==(const SitePlace& a, const SitePlace& b) {
    return a.column == b.column && a.row == b.row && a.plane == b.plane;
}

// The site of each of the ten lines a step prints: column i of
// kDiagnosticRow in kDiagnosticPlane.
constexpr int kDiagnosticRow = 9;
constexpr int kDiagnosticPlane = kLatticeSize / 2;
constexpr int kDiagnosticLines = 10;

// Its place in the order plane by plane, row by row, column by column.
constexpr std::size_t siteNumber(const SitePlace& place) {
    return (static_cast<std::size_t>(place.plane) * kLatticeSize + place.row) * kLatticeSize +
           place.column;
}

constexpr SitePlace siteNumbered(std::size_t number) {
    return {static_cast<int>(number % kLatticeSize),
            static_cast<int>(number / kLatticeSize % kLatticeSize),
            static_cast<int>(number / kSitesPerPlane)};
}

constexpr bool inLattice(const SitePlace& place) {
    const auto within = [](int i) { return i >= 0 && i < kLatticeSize; };
    return within(place.column) && within(place.row) && within(place.plane);
}
