#include "view_matrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene.h"

namespace {

struct Clip {
    double x, y, z;  // after the division by w
};

Clip project(const Matrix4& m, double x, double y, double z) {
    double out[4];
    for (int row = 0; row < 4; ++row) {
        out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
    }
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

// What a camera sees, from the camera alone: the look-at point in the
// middle, up above it, the near and far planes at the depth range's ends,
// and square pixels in a wide drawable.
TEST(ViewMatrix, TheLookAtPointIsInTheMiddleAndUpIsUp) {
    const int width = 800;
    const int height = 500;
    for (const OrbitCamera& camera :
         {kInitialCamera, OrbitCamera{30, 120, 60, 4, -3}, OrbitCamera{-5, 359, 2, 0, 0}}) {
        const Matrix4 m = viewProjection(camera, width, height);
        const double tx = camera.targetX;
        const double ty = camera.targetY;
        const Clip middle = project(m, tx, ty, kTargetZ);
        EXPECT_NEAR(middle.x, 0, 1e-5);
        EXPECT_NEAR(middle.y, 0, 1e-5);
        EXPECT_GT(project(m, tx, ty, kTargetZ + 1).y, 0);

        // Along the line of sight, the near plane and the far one.
        const EyePosition eye = eyePosition(camera);
        const double along[] = {tx - eye.x, ty - eye.y, kTargetZ - eye.z};
        const double length = std::hypot(along[0], along[1], along[2]);
        const auto at = [&](double distance) {
            const double s = distance / length;
            return project(m, eye.x + s * along[0], eye.y + s * along[1], eye.z + s * along[2]);
        };
        EXPECT_NEAR(at(kNearPlane).z, -1, 1e-4);
        EXPECT_NEAR(at(kFarPlane).z, 1, 1e-3);

        // Sideways and upwards by the same small amount at the look-at point,
        // in pixels alike.
        const double a = camera.azimuth * kPi / 180;
        const Clip side = project(m, tx - std::sin(a) * 0.1, ty + std::cos(a) * 0.1, kTargetZ);
        const double e = camera.elevation * kPi / 180;
        const Clip up = project(m, tx - std::cos(a) * std::sin(e) * 0.1,
                                ty - std::sin(a) * std::sin(e) * 0.1, kTargetZ + std::cos(e) * 0.1);
        EXPECT_NEAR(std::abs(side.x) * width, up.y * height, 1e-3 * width);
    }
}

}  // namespace
