#include "camera_input.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr OrbitCamera kStart = {20, 30, 80, 1, 2};

CameraInput inView() {
    CameraInput input;
    input.setView(kWidth, kHeight);
    return input;
}

// The camera after a mouse drag with the button from (400, 300) to (x, y).
OrbitCamera mouseDrag(int button, int x, int y) {
    CameraInput input = inView();
    OrbitCamera camera = kStart;
    input.press(button, false, 400, 300, camera);
    input.moveTo(x, y);
    input.release(x, y, camera);
    return camera;
}

// The fingers as the mouse's buttons: one turns as the left one, two moved
// together pan as the right one, and two spread apart by the view's height
// halve the distance; a finger that comes or goes keeps what was done.
TEST(CameraInput, FingersMoveTheCameraAsTheMouseButtonsDo) {
    CameraInput input = inView();
    OrbitCamera camera = kStart;
    Finger one[] = {{400, 300}};
    input.touch(one, 1, camera);
    one[0] = {350, 320};
    EXPECT_TRUE(input.touch(one, 1, camera));
    input.apply(camera);
    EXPECT_EQ(camera, mouseDrag(kOrbitButton, 350, 320));

    // A second finger ends the turn where it was and starts a pan.
    Finger two[] = {{350, 320}, {450, 320}};
    input.touch(two, 2, camera);
    const OrbitCamera turned = camera;
    two[0].y = two[1].y = 280;
    input.touch(two, 2, camera);
    input.apply(camera);
    OrbitCamera panned = turned;
    dragOrbitCamera(panned, turned, kPanButton, 0, 40, kWidth, kHeight);
    EXPECT_EQ(camera, panned);

    // Spread by the view's height, the pan kept.
    two[0].x = 400 - kHeight / 2 - 50;
    two[1].x = 400 + kHeight / 2 + 50;
    input.touch(two, 2, camera);
    EXPECT_TRUE(input.touch(nullptr, 0, camera));
    EXPECT_FLOAT_EQ(camera.distance, turned.distance / 2);
    EXPECT_EQ(camera.targetX, panned.targetX);
    // Lifted, nothing moves them any more.
    const OrbitCamera lifted = camera;
    input.apply(camera);
    EXPECT_EQ(camera, lifted);
}

TEST(CameraInput, AModifierPansAndAPressEndsTheFingersGesture) {
    CameraInput input = inView();
    OrbitCamera camera = kStart;
    input.press(kOrbitButton, true, 400, 300, camera);
    input.release(420, 310, camera);
    EXPECT_EQ(camera, mouseDrag(kPanButton, 420, 310));
    EXPECT_FALSE(input.moveTo(0, 0)) << "no drag after the release";
}

// A notch is 100 pixels or 3 lines, a tenth of the distance closer; a pinch
// zooms five times as fast; a page scrolls the view's height.
TEST(CameraInput, TheWheelZoomsByTheSameAmountInEveryUnit) {
    const CameraInput input = inView();
    const auto wheeled = [&](double delta, WheelUnit unit, bool pinch) {
        OrbitCamera camera = kStart;
        input.wheel(delta, unit, pinch, camera);
        return camera;
    };
    const OrbitCamera notch = wheeled(-100, WheelUnit::kPixel, false);
    EXPECT_EQ(notch, wheeled(-3, WheelUnit::kLine, false));
    EXPECT_EQ(notch, wheeled(-20, WheelUnit::kPixel, true));
    EXPECT_EQ(wheeled(-1, WheelUnit::kPage, false), wheeled(-kHeight, WheelUnit::kPixel, false));
    EXPECT_LT(notch.distance, kStart.distance);
    EXPECT_GT(wheeled(100, WheelUnit::kPixel, false).distance, kStart.distance);
    OrbitCamera middle = kStart;
    dragOrbitCamera(middle, kStart, kZoomButton, 0, kHeight / 5, kWidth, kHeight);
    EXPECT_EQ(notch, middle);
}

TEST(CameraInput, KeysNudgeTheCameraAndOthersLeaveIt) {
    const CameraInput input = inView();
    const auto pressed = [&](const std::string& key, bool shift) {
        OrbitCamera camera = kStart;
        EXPECT_TRUE(input.key(key, shift, camera)) << key;
        return camera;
    };
    OrbitCamera turned = kStart;
    dragOrbitCamera(turned, kStart, kOrbitButton, 32, 0, kWidth, kHeight);
    EXPECT_EQ(pressed("ArrowLeft", false), turned);
    EXPECT_EQ(pressed("ArrowUp", true).azimuth, kStart.azimuth) << "Shift pans";
    EXPECT_NE(pressed("ArrowUp", true).targetX, kStart.targetX);
    EXPECT_EQ(pressed("+", false), pressed("=", false));
    EXPECT_LT(pressed("+", false).distance, kStart.distance);
    EXPECT_GT(pressed("-", false).distance, kStart.distance);
    OrbitCamera camera = kStart;
    EXPECT_FALSE(input.key("a", false, camera));
    EXPECT_EQ(camera, kStart);
}

}  // namespace
