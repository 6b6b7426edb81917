#pragma once

// What a page's mouse, fingers, wheel and keys do to the camera, in the
// view's pixels, alike in every browser. The page only turns its events
// into these calls and draws when one says the camera may have moved.

#include <string>

#include "camera_drag.h"
#include "orbit_camera.h"

// A finger on the view, in view pixels.
struct Finger {
    int x = 0;
    int y = 0;
};

// How a wheel's delta is measured, numbered as the browser numbers it.
enum class WheelUnit { kPixel = 0, kLine = 1, kPage = 2 };

class CameraInput {
public:
    // The view's size in pixels, which the drags are measured against.
    void setView(int width, int height);

    // A mouse button pressed, numbered as the desktop's toolkit numbers
    // them; with a modifier the left one pans, for a mouse or trackpad with
    // one button. Ends whatever the fingers were doing.
    void press(int button, bool modifier, int x, int y, OrbitCamera& camera);
    // False when no drag is under way: nothing moves.
    bool moveTo(int x, int y);
    bool release(int x, int y, OrbitCamera& camera);
    // The fingers down now, after a touch came, moved or went; only the
    // first two count. One orbits as the left button, two pan as the right
    // one and zoom as the middle one by their spread. A finger that comes
    // or goes ends the gesture where it was and starts another. True when
    // the camera may have moved.
    bool touch(const Finger* down, int count, OrbitCamera& camera);
    // Brings the camera to the drag or gesture so far: once a frame.
    void apply(OrbitCamera& camera) const;
    // Drops the drag and the gesture under way, where the camera is now.
    void end();

    // A wheel's turn or a trackpad's pinch (the wheel with Ctrl): up or away
    // brings the eye closer.
    void wheel(double deltaY, WheelUnit unit, bool pinch, OrbitCamera& camera) const;
    // The arrows turn, with Shift they pan, + (or =) and - zoom; false for
    // any other key, which leaves the camera alone.
    bool key(const std::string& name, bool shift, OrbitCamera& camera) const;

private:
    void nudge(int button, int dx, int dy, OrbitCamera& camera) const;

    CameraDrag drag;
    // The fingers in the gesture under way, at most two; with two, how far
    // apart they were at its start, and are now.
    int fingers = 0;
    int pressSpread = 0;
    int spread = 0;
    int width = 1;
    int height = 1;
};
