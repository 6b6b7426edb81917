#include "camera_input.h"

#include <cmath>

namespace {

// A camera key moves the camera as a drag of this many pixels does.
constexpr int kKeyDragPixels = 32;
// A wheel's notch scrolls 100 pixels, or 3 lines, in every browser. It
// zooms as a middle drag of a fifth of the view's height does: a tenth of
// the distance. A trackpad's pinch comes in small amounts, and zooms five
// times as fast.
constexpr double kWheelDragPerPixel = 0.2 / 100;
constexpr double kPinchDragPerPixel = 5 * kWheelDragPerPixel;
constexpr double kPixelsPerLine = 100.0 / 3;

int distanceBetween(const Finger& a, const Finger& b) {
    return static_cast<int>(
        std::lround(std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y))));
}

}  // namespace

void CameraInput::setView(int viewWidth, int viewHeight) {
    width = viewWidth;
    height = viewHeight;
}

void CameraInput::press(int button, bool modifier, int x, int y, OrbitCamera& camera) {
    fingers = 0;
    drag.press(button == kOrbitButton && modifier ? kPanButton : button, x, y, camera, width,
               height);
}

bool CameraInput::moveTo(int x, int y) { return drag.moveTo(x, y); }

bool CameraInput::release(int x, int y, OrbitCamera& camera) {
    return drag.release(x, y, camera, width, height);
}

bool CameraInput::touch(const Finger* down, int count, OrbitCamera& camera) {
    if (count > 2) count = 2;
    int x = 0;
    int y = 0;
    int apart = 0;
    if (count == 1) {
        x = down[0].x;
        y = down[0].y;
    } else if (count == 2) {
        x = (down[0].x + down[1].x) / 2;
        y = (down[0].y + down[1].y) / 2;
        apart = distanceBetween(down[0], down[1]);
    }
    if (count == fingers) {
        spread = apart;
        return drag.moveTo(x, y);
    }
    // The gesture so far, spread included, then the next or none.
    apply(camera);
    fingers = count;
    if (count == 0) {
        drag.end();
        return true;
    }
    drag.press(count == 2 ? kPanButton : kOrbitButton, x, y, camera, width, height);
    pressSpread = spread = apart;
    return false;
}

void CameraInput::apply(OrbitCamera& camera) const {
    drag.apply(camera, width, height);
    // The pan and the zoom write fields of their own: spreading the fingers
    // by the view's height halves the distance.
    if (fingers == 2 && drag.active()) {
        dragOrbitCamera(camera, drag.pressCamera, kZoomButton, 0, spread - pressSpread, width,
                        height);
    }
}

void CameraInput::end() {
    drag.end();
    fingers = 0;
}

void CameraInput::wheel(double deltaY, WheelUnit unit, bool pinch, OrbitCamera& camera) const {
    double pixels = deltaY;
    if (unit == WheelUnit::kLine) pixels *= kPixelsPerLine;
    if (unit == WheelUnit::kPage) pixels *= height;
    const double perPixel = pinch ? kPinchDragPerPixel : kWheelDragPerPixel;
    nudge(kZoomButton, 0, static_cast<int>(std::lround(-pixels * perPixel * height)), camera);
}

bool CameraInput::key(const std::string& name, bool shift, OrbitCamera& camera) const {
    const int d = kKeyDragPixels;
    const int button = shift ? kPanButton : kOrbitButton;
    const struct {
        const char* name;
        int button, dx, dy;
    } moves[] = {
        {"ArrowLeft", button, d, 0},  {"ArrowRight", button, -d, 0}, {"ArrowUp", button, 0, d},
        {"ArrowDown", button, 0, -d}, {"+", kZoomButton, 0, d},      {"=", kZoomButton, 0, d},
        {"-", kZoomButton, 0, -d},
    };
    for (const auto& move : moves) {
        if (name == move.name) {
            nudge(move.button, move.dx, move.dy, camera);
            return true;
        }
    }
    return false;
}

// The camera as after a drag of (dx, dy) pixels with the button.
void CameraInput::nudge(int button, int dx, int dy, OrbitCamera& camera) const {
    const OrbitCamera before = camera;
    dragOrbitCamera(camera, before, button, dx, dy, width, height);
}
