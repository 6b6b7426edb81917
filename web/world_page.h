#pragma once

#include <emscripten/html5.h>

#include <optional>
#include <vector>

#include "camera_input.h"
#include "lattice.h"
#include "orbit_camera.h"
#include "run_history.h"
#include "run_pace.h"
#include "view_address.h"
#include "webgl_scene.h"

// The program in a web page: it owns the lattice, the run's history and the
// canvas's WebGL context, takes the page's messages (web/bridge.h), turns
// keys, mouse drags, the wheel and touches into steps, moves in time and
// camera moves, and draws on the browser's animation frames, only when the
// picture has changed.
class WorldPage {
public:
    // Takes the lattice, which lives as long as the page, and the canvas's
    // context.
    WorldPage(Volume* volume, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);

    // Makes the scene in the context, listens to the page and asks for the
    // first frame; false if the GL refused.
    bool start();

    // Shows a step reached, from 0 to the furthest.
    void goTo(long step);
    // The next step; only from the furthest step reached does the lattice
    // take one and print its lines.
    void forward();
    // The step before.
    void back();
    // Run, or Pause.
    void toggleRun();
    // Run's pace in steps a second; 0 steps on every frame.
    void setSpeed(double stepsPerSecond);
    // Draws the picture in this colouring, of these planes.
    void choose(const PictureChoice& choice);
    // Shows the view the page's address holds, as opened or as typed into
    // it: the steps it asks for are computed first, a slice a frame.
    void openAddress();
    // Ends the computing of an address's steps at the step reached.
    void stopReplay();
    // Downloads the picture on the canvas, pixel for pixel.
    void savePicture();
    // Tells the page's chart the run so far, in at most `columns` columns.
    void requestChart(int columns) const;
    // A step reached as VTK image data, and the collection of the steps
    // from first to last, each handed to the page as a file; a step not
    // reached gives none.
    void requestStepData(long step) const;
    void requestCollection(long first, long last) const;
    // A frame of a video: a step reached in the view as it stands, the
    // camera turned about the vertical by `turn` degrees, drawn off the
    // screen at width x height and handed to the page; the canvas and the
    // step shown are left as they are.
    void renderVideoFrame(long step, double turn, int width, int height);
    // Picks a site, or none: the page tells its values at the step shown,
    // the picture marks it and the address holds it.
    void pick(std::optional<SitePlace> site);

private:
    bool computeNext();
    void replaySlice();
    void endReplay();
    void writeAddress();
    void reached();
    void show(long step);
    void setRunning(bool on);
    void quit();
    void touch(const EmscriptenTouchEvent& event, int type);
    void pickAt(double x, double y);
    void reportSite();
    bool key(const EmscriptenKeyboardEvent& event);
    void fitCanvas();
    bool makeScene();
    void requestFrame();
    void frame(double now);
    void draw();

    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* page);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* page);
    static EM_BOOL onWheel(int type, const EmscriptenWheelEvent* event, void* page);
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* page);
    static EM_BOOL onResize(int type, const EmscriptenUiEvent* event, void* page);
    static EM_BOOL onContextLost(int type, const void* reserved, void* page);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* page);
    static EM_BOOL onFrame(double time, void* page);

    Volume* volume;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
    WebGlScene scene;
    bool contextLost = false;
    bool ended = false;
    // Every step reached, the one on the canvas, and the sites that show
    // a marker when their tracer shows nothing.
    RunHistory history;
    long shown = 0;
    std::vector<bool> onShell;
    PictureChoice choice;
    std::optional<SitePlace> picked;

    // The step an address asks for while the run is computed up to it, or
    // -1; whether the view it brings is still to be drawn; the view the
    // page's address was last given, none at first.
    long replayTo = -1;
    bool addressViewDue = false;
    std::optional<View> addressView;

    bool running = false;
    RunPace pace;

    OrbitCamera camera;
    // The mouse's drag, the fingers' gesture, the wheel and the keys, in
    // page pixels, as the drag maths take the desktop window's size.
    CameraInput input;
    // Where a press or a finger came down, on the canvas and on the page,
    // while it may still be a click or a tap: one that moves farther than
    // kClickReach is a drag, and picks nothing.
    struct Click {
        Finger onCanvas;
        Finger onPage;
        bool near(int pageX, int pageY) const;
    };
    std::optional<Click> click;

    // The canvas in page pixels; in drawable pixels; and drawable pixels to
    // a page pixel.
    int cssWidth = 0;
    int cssHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    double pixelRatio = 1;

    bool frameRequested = false;
    long framesDrawn = 0;
    // What the picture on the canvas was drawn from.
    bool pointsLoaded = false;  // the vertex buffer holds the step shown, as chosen
    bool pictureDrawn = false;  // false until drawn, after a step, a resize, a lost context
    OrbitCamera drawnCamera;
    std::vector<std::uint8_t> videoFrame;  // kept, so that a frame allocates nothing
};
