#include "world_page.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>

#include "bridge.h"
#include "browser.h"
#include "keys.h"
#include "lines_window.h"
#include "magnitude_colours.h"
#include "point_colours.h"
#include "run_chart.h"
#include "scene.h"
#include "site_pick.h"
#include "site_report.h"
#include "step_summary.h"
#include "view_matrix.h"
#include "vtk_files.h"

namespace {

constexpr const char* kCanvas = "#canvas";
// The box the canvas fills; the page's layout sizes it.
constexpr const char* kView = "#view";

// The page's own key: the step before. The desktop program only goes on.
constexpr int kBackKey = 'b';

// A frame's share of computing the steps an address asks for: the page
// still answers a drag while they are computed.
constexpr double kReplaySliceMs = 12;

// A press or a tap that moves no farther than this, in page pixels, is a
// click: a hand's tremor is not a drag.
constexpr int kClickReach = 4;

// The browser numbers the buttons 0 (left), 1 (middle) and 2 (right).
int desktopButton(unsigned short browserButton) { return browserButton + 1; }

}  // namespace

WorldPage::WorldPage(Volume* volume, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : volume(volume),
      context(context),
      history(*volume),
      onShell(shellSites(*volume)),
      camera(kInitialCamera),
      drawnCamera(kInitialCamera) {}

bool WorldPage::start() {
    emscripten_webgl_make_context_current(context);
    if (!makeScene()) return false;
    fitCanvas();
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, false, onKey);
    emscripten_set_mousedown_callback(kCanvas, this, false, onMouse);
    // On the window, so that a drag goes on outside the canvas.
    emscripten_set_mousemove_callback(window, this, false, onMouse);
    emscripten_set_mouseup_callback(window, this, false, onMouse);
    emscripten_set_wheel_callback(kCanvas, this, false, onWheel);
    emscripten_set_touchstart_callback(kCanvas, this, false, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, false, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, false, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, false, onTouch);
    showColourMap(&kMagnitudeMap[0].r, kMagnitudeColourCount, &kInfiniteColour.r, kLowestDecade,
                  highestDecade(), slowestSpeed(), fastestSpeed(), kLatticeSize);
    connectPage(this);
    emscripten_set_resize_callback(window, this, false, onResize);
    emscripten_set_webglcontextlost_callback(kCanvas, this, false, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, false, onContextRestored);
    reached();
    show(0);
    openAddress();
    return true;
}

void WorldPage::goTo(long step) {
    if (ended) return;
    stopReplay();
    show(std::clamp(step, 0L, history.furthest()));
}

void WorldPage::toggleRun() {
    if (!ended) setRunning(!running);
}

void WorldPage::setSpeed(double stepsPerSecond) { pace.setSpeed(stepsPerSecond); }

void WorldPage::choose(const PictureChoice& chosen) {
    if (chosen == choice) return;
    choice = chosen;
    pointsLoaded = false;
    pictureDrawn = false;
    requestFrame();
}

void WorldPage::openAddress() {
    if (ended) return;
    const AddressedView read = readFragment(pageFragment());
    std::string problems;
    for (const std::string& problem : read.problems) {
        problems += (problems.empty() ? "" : " ") + problem;
    }
    showAddressProblems(problems.c_str());
    if (running) setRunning(false);
    endReplay();
    input.end();
    camera = read.view.camera;
    choose(read.view.choice);
    picked = read.view.site;
    showChoice(nameOf(choice.colouring), choice.plane);
    addressViewDue = true;
    // Written back as the view it gave, without what could not be used.
    addressView.reset();
    if (read.view.step <= history.furthest()) {
        show(read.view.step);
    } else {
        replayTo = read.view.step;
        showReplay(history.furthest(), replayTo);
        requestFrame();
    }
}

void WorldPage::stopReplay() {
    if (replayTo < 0) return;
    endReplay();
    show(history.furthest());
}

void WorldPage::endReplay() {
    if (replayTo < 0) return;
    replayTo = -1;
    showReplay(0, -1);
}

void WorldPage::savePicture() {
    if (ended || contextLost) return;
    // The drawing buffer is the browser's once a frame is shown: drawn
    // again now, it is read within this task, at the canvas's size.
    draw();
    saveCanvas(shown);
}

void WorldPage::requestChart(int columns) const {
    showChart(runChart(history, columns, picked), shown);
}

void WorldPage::requestStepData(long step) const {
    if (step < 0 || step > history.furthest()) return;
    const std::string file = imageDataFile(history.values(step, SiteField::kTracer),
                                           history.values(step, SiteField::kDensity),
                                           history.values(step, SiteField::kSpeed));
    takeFile(stepFileName(step).c_str(), reinterpret_cast<const unsigned char*>(file.data()),
             static_cast<int>(file.size()));
}

void WorldPage::requestCollection(long first, long last) const {
    if (first < 0 || first > last || last > history.furthest()) return;
    const std::string file = collectionFile(first, last);
    takeFile("world.pvd", reinterpret_cast<const unsigned char*>(file.data()),
             static_cast<int>(file.size()));
}

void WorldPage::renderVideoFrame(long step, double turn, int width, int height) {
    if (ended || contextLost || step < 0 || step > history.furthest() || width < 1 || height < 1) {
        return;
    }
    emscripten_webgl_make_context_current(context);
    scene.loadPoints(history.values(step, SiteField::kTracer),
                     history.values(step, SiteField::kDensity),
                     history.values(step, SiteField::kSpeed), onShell, choice);
    // The step shown's points are loaded again when the canvas is drawn.
    pointsLoaded = false;
    OrbitCamera turned = camera;
    turned.azimuth = wrapAzimuth(static_cast<float>(camera.azimuth + turn));
    if (scene.drawOffscreen(turned, width, height, static_cast<float>(pixelRatio), picked,
                            videoFrame)) {
        takeFrame(videoFrame.data(), width, height);
    }
}

void WorldPage::pick(std::optional<SitePlace> site) {
    if (ended || picked == site) return;
    picked = site;
    reportSite();
    pictureDrawn = false;
    requestFrame();
}

// The site under a click or a tap, in the canvas's pixels; none where no
// point is near.
void WorldPage::pickAt(double x, double y) {
    if (!pointsLoaded) return;
    pick(siteAtPointer(viewProjection(camera, cssWidth, cssHeight), cssWidth, cssHeight, x, y,
                       scene.pointSizes()));
}

void WorldPage::reportSite() {
    if (!picked) {
        showSite("", -1, -1, -1);
        return;
    }
    const SitePlace& site = *picked;
    showSite(siteReport(site, shown, history.valuesAt(shown, siteNumber(site))).c_str(),
             site.column, site.row, site.plane);
}

void WorldPage::forward() {
    if (ended) return;
    stopReplay();
    if (shown == history.furthest() && !computeNext()) return;
    show(shown + 1);
}

// The lattice's next step, kept and told to the page; false once memory
// has run out, which ends the run.
bool WorldPage::computeNext() {
    try {
        volume->step();
        history.record(*volume);
    } catch (const std::bad_alloc&) {
        // The lattice is a step ahead of what was kept: the run cannot go
        // on, but what it reached stays.
        ended = true;
        running = false;
        endReplay();
        showFailure(
            "World ran out of memory keeping the run's steps. "
            "The lines of every step it kept can still be saved.");
        return false;
    }
    reached();
    return true;
}

// Steps towards the address's for a slice of the frame, one at least; the
// picture stays as it is until they are done.
void WorldPage::replaySlice() {
    const double end = emscripten_get_now() + kReplaySliceMs;
    do {
        if (!computeNext()) return;
    } while (history.furthest() < replayTo && emscripten_get_now() < end);
    if (history.furthest() < replayTo) {
        showReplay(history.furthest(), replayTo);
        requestFrame();
        return;
    }
    endReplay();
    show(history.furthest());
}

// The address holds the view shown, but not while an address's steps are
// computed: reloaded then, it asks for them again. It is written anew only
// when the view has changed, and after an address is opened whatever it said.
void WorldPage::writeAddress() {
    if (replayTo >= 0 || ended) return;
    const View view = {shown, camera, choice, picked};
    if (addressView && *addressView == view) return;
    addressView = view;
    showAddress(fragmentOf(view).c_str());
}

// Tells the page of the furthest step reached.
void WorldPage::reached() { showReached(history.furthest()); }

void WorldPage::back() {
    if (ended) return;
    stopReplay();
    if (shown > 0) show(shown - 1);
}

void WorldPage::show(long step) {
    shown = step;
    const LinesWindow window = linesWindow(shown, history.furthest());
    showStep(shown, history.furthest(), summaryOf(history.counts(shown)).c_str(), window.first,
             window.last);
    reportSite();
    pointsLoaded = false;
    pictureDrawn = false;
    requestFrame();
}

void WorldPage::setRunning(bool on) {
    stopReplay();
    running = on;
    // The first step on the next frame.
    pace.restart();
    showRunning(on);
    requestFrame();
}

void WorldPage::quit() {
    ended = true;
    running = false;
    endReplay();
    emscripten_html5_remove_all_event_listeners();
    showEnd();
}

// A lifted finger is still listed, as changed.
void WorldPage::touch(const EmscriptenTouchEvent& event, int type) {
    const bool lifted = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    Finger down[2];
    int count = 0;
    for (int i = 0; i < event.numTouches && count < 2; ++i) {
        const EmscriptenTouchPoint& point = event.touches[i];
        if (!(lifted && point.isChanged)) down[count++] = {point.clientX, point.clientY};
    }
    if (input.touch(down, count, camera)) requestFrame();
    // One finger that comes and goes without moving is a tap.
    if (event.numTouches == 0) {
        click.reset();
        return;
    }
    const EmscriptenTouchPoint& first = event.touches[0];
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && event.numTouches == 1) {
        click = Click{{first.targetX, first.targetY}, {first.clientX, first.clientY}};
    } else if (event.numTouches > 1 || type == EMSCRIPTEN_EVENT_TOUCHCANCEL || !click ||
               !click->near(first.clientX, first.clientY)) {
        click.reset();
    } else if (lifted) {
        pickAt(click->onCanvas.x, click->onCanvas.y);
        click.reset();
    }
}

bool WorldPage::Click::near(int pageX, int pageY) const {
    return std::abs(pageX - onPage.x) <= kClickReach && std::abs(pageY - onPage.y) <= kClickReach;
}

// With the canvas focused, the arrows, + and - move the camera; the
// browser's own shortcuts stay the browser's.
bool WorldPage::key(const EmscriptenKeyboardEvent& event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return false;
    if (canvasFocused() && input.key(event.key, event.shiftKey, camera)) {
        requestFrame();
        return true;
    }
    if (std::strcmp(event.key, "Escape") == 0 && picked) {
        pick(std::nullopt);
        return true;
    }
    if (std::strlen(event.key) != 1 || textFieldFocused()) return false;
    const int letter = std::tolower(static_cast<unsigned char>(event.key[0]));
    if (letter == kStepKey) {
        forward();
        return true;
    }
    if (letter == kBackKey) {
        back();
        return true;
    }
    if (letter == kQuitKey) {
        quit();
        return true;
    }
    return false;
}

// The canvas fills its box in whole page pixels, drawn at the device's
// resolution so that the picture stays sharp. A resize is told twice, by the
// window and by the box; setting a canvas's size clears it even when the
// size is the same, so an unchanged canvas is left alone.
void WorldPage::fitCanvas() {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(kView, &width, &height);
    const int newWidth = std::max(1, static_cast<int>(width));
    const int newHeight = std::max(1, static_cast<int>(height));
    const double newRatio = emscripten_get_device_pixel_ratio();
    if (newWidth == cssWidth && newHeight == cssHeight && newRatio == pixelRatio) return;
    cssWidth = newWidth;
    cssHeight = newHeight;
    pixelRatio = newRatio;
    input.setView(cssWidth, cssHeight);
    drawableWidth = static_cast<int>(std::lround(cssWidth * pixelRatio));
    drawableHeight = static_cast<int>(std::lround(cssHeight * pixelRatio));
    emscripten_set_canvas_element_size(kCanvas, drawableWidth, drawableHeight);
    emscripten_set_element_css_size(kCanvas, cssWidth, cssHeight);
    pictureDrawn = false;
}

bool WorldPage::makeScene() {
    scene = WebGlScene();
    pointsLoaded = false;
    pictureDrawn = false;
    return scene.create();
}

void WorldPage::requestFrame() {
    if (frameRequested || ended) return;
    frameRequested = true;
    emscripten_request_animation_frame(onFrame, this);
    showFrames(framesDrawn, frameRequested);
}

void WorldPage::frame(double now) {
    frameRequested = false;
    if (!ended && !contextLost) {
        if (replayTo >= 0) {
            replaySlice();
        } else if (running && pace.stepDue(now)) {
            forward();
        } else if (running) {
            requestFrame();
        }
        input.apply(camera);
        // Moved to a screen of another resolution; the page's script tells
        // of it too, but not every browser says so to it.
        if (emscripten_get_device_pixel_ratio() != pixelRatio) fitCanvas();
        if (!pictureDrawn || !(drawnCamera == camera)) draw();
        writeAddress();
    }
    showFrames(framesDrawn, frameRequested);
}

void WorldPage::draw() {
    emscripten_webgl_make_context_current(context);
    if (!pointsLoaded) {
        scene.loadPoints(history.values(shown, SiteField::kTracer),
                         history.values(shown, SiteField::kDensity),
                         history.values(shown, SiteField::kSpeed), onShell, choice);
        pointsLoaded = true;
    }
    scene.draw(camera, drawableWidth, drawableHeight, static_cast<float>(pixelRatio), picked);
    drawnCamera = camera;
    pictureDrawn = true;
    if (++framesDrawn == 1) markStartUp("the first frame drawn");
    if (addressViewDue && replayTo < 0) {
        addressViewDue = false;
        markStartUp("the address's view drawn");
    }
}

EM_BOOL WorldPage::onKey(int, const EmscriptenKeyboardEvent* event, void* data) {
    return static_cast<WorldPage*>(data)->key(*event);
}

EM_BOOL WorldPage::onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto* page = static_cast<WorldPage*>(data);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN: {
            const int button = desktopButton(event->button);
            const bool modifier = event->shiftKey || event->ctrlKey || event->metaKey;
            page->input.press(button, modifier, event->clientX, event->clientY, page->camera);
            page->click.reset();
            if (button == kOrbitButton && !modifier) {
                page->click =
                    Click{{event->targetX, event->targetY}, {event->clientX, event->clientY}};
            }
            // The press focuses the canvas, for its keys, as a click does;
            // only the middle button's autoscroll is kept from the browser.
            return button == kZoomButton;
        }
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (page->click && !page->click->near(event->clientX, event->clientY)) {
                page->click.reset();
            }
            if (page->input.moveTo(event->clientX, event->clientY)) page->requestFrame();
            return EM_FALSE;
        default:
            if (page->input.release(event->clientX, event->clientY, page->camera)) {
                page->requestFrame();
            }
            if (page->click && page->click->near(event->clientX, event->clientY)) {
                page->pickAt(page->click->onCanvas.x, page->click->onCanvas.y);
            }
            page->click.reset();
            return EM_FALSE;
    }
}

EM_BOOL WorldPage::onWheel(int, const EmscriptenWheelEvent* event, void* data) {
    auto* page = static_cast<WorldPage*>(data);
    page->input.wheel(event->deltaY, static_cast<WheelUnit>(event->deltaMode), event->mouse.ctrlKey,
                      page->camera);
    page->requestFrame();
    // The page neither scrolls nor zooms under the pointer.
    return EM_TRUE;
}

EM_BOOL WorldPage::onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    static_cast<WorldPage*>(data)->touch(*event, type);
    // The page neither scrolls nor zooms under the fingers.
    return EM_TRUE;
}

EM_BOOL WorldPage::onResize(int, const EmscriptenUiEvent*, void* data) {
    auto* page = static_cast<WorldPage*>(data);
    page->fitCanvas();
    page->requestFrame();
    return EM_FALSE;
}

EM_BOOL WorldPage::onContextLost(int, const void*, void* data) {
    static_cast<WorldPage*>(data)->contextLost = true;
    // Handled, so that the browser restores the context.
    return EM_TRUE;
}

EM_BOOL WorldPage::onContextRestored(int, const void*, void* data) {
    auto* page = static_cast<WorldPage*>(data);
    emscripten_webgl_make_context_current(page->context);
    if (!page->makeScene()) {
        page->ended = true;
        showFailure("World lost its drawing on this page and could not get it back.");
        return EM_TRUE;
    }
    page->contextLost = false;
    page->requestFrame();
    return EM_TRUE;
}

EM_BOOL WorldPage::onFrame(double time, void* data) {
    static_cast<WorldPage*>(data)->frame(time);
    // One frame a request.
    return EM_FALSE;
}
