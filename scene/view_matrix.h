#pragma once

#include <array>
#include <cmath>

#include "orbit_camera.h"
#include "scene.h"

// A 4 x 4 matrix in GL's column-major order.
using Matrix4 = std::array<float, 16>;

// What takes a world point to clip space for the camera, in a drawable of
// width x height pixels: the projection and the view that the desktop
// program sets with gluPerspective and gluLookAt, worked out in double
// precision and rounded once.
Matrix4 viewProjection(const OrbitCamera& camera, int width, int height);

// A world point in clip space, x, y, z and w, worked out in double precision.
struct ClipPoint {
    double x, y, z, w;
    // Whether the view shows it: inside the frustum, between the near and
    // far planes.
    bool inView() const { return std::abs(x) <= w && std::abs(y) <= w && std::abs(z) <= w; }
};

ClipPoint clipOf(const Matrix4& viewProjection, const WorldPoint& at);
