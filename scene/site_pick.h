#pragma once

// Which site a click or tap on the picture means: the one whose point lies
// under it, as a reader of a dense cloud expects.

#include <optional>
#include <vector>

#include "site_place.h"
#include "view_matrix.h"

// How far from a point's centre a click still picks it, in view pixels: a
// fingertip's reach on a phone, a few points' widths with a mouse.
constexpr double kPickRadius = 8;

// Points that lie this close on the screen overlap, and the front one shows.
constexpr double kOverlap = 3;

// Of the sites that show a point (drawn, a flag a site in the lattice's
// order) within kPickRadius of (x, y), in the pixels of a view width x
// height with y down: the point nearest (x, y) on the screen, or where
// others lie within kOverlap of that distance too, the front-most of them,
// which covers the rest; at one depth the nearer, then the first drawn, as
// it keeps the pixels. None when no point is that near. A point whose
// centre lies outside the view is not drawn, and not picked.
std::optional<SitePlace> siteAtPointer(const Matrix4& viewProjection, int width, int height,
                                       double x, double y, const std::vector<bool>& drawn);
