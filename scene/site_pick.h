#pragma once

// Which site a click or tap on the picture means: the one whose point is
// under it, or else the nearest one, as a reader of a dense cloud expects.

#include <cstdint>
#include <optional>
#include <vector>

#include "site_place.h"
#include "view_matrix.h"

// How far from a point's centre a click still picks it, in view pixels: a
// fingertip's reach on a phone, a few points' widths with a mouse.
constexpr double kPickRadius = 8;

// The site a click at (x, y) picks, in the pixels of a view width x height
// with y down, of the sites that show a point: sizes holds each one's point
// size in those pixels, 0 for none, in the lattice's order. The front-most
// of the points whose square covers (x, y), which is the one seen there;
// where none does, the point whose centre lies nearest, within kPickRadius,
// the front-most of those as near. At one depth, the first drawn, which
// keeps the pixels. None when no point is that near. A point whose centre
// lies outside the view is not drawn, and not picked.
std::optional<SitePlace> siteAtPointer(const Matrix4& viewProjection, int width, int height,
                                       double x, double y, const std::vector<std::uint8_t>& sizes);
