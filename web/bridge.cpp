/*
 * Carries messages both ways between the C++ program and the page's script under Emscripten.
 * Outgoing messages are EM_JS functions that read the program's strings with UTF8ToString and its
 * byte and double arrays straight out of HEAPU8 and HEAPF64, then call the method of the same name
 * on Module.page. Incoming messages are exported C functions, each taking the WorldPage handle
 * that connectPage handed over and passing the request to that page. A few of them check their
 * arguments first and drop values out of range.
 */
#include "bridge.h"

#include <emscripten.h>

#include <optional>

#include "picture_choice.h"
#include "run_chart.h"
#include "site_place.h"
#include "world_page.h"

// Each message calls the handler of its name that web/page/bridge.js
// installs as Module.page, turning the program's strings and arrays into
// the script's.

// The bodies are JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(void, connectPage, (WorldPage* page), { Module.page.connectPage(page); });
// Each colour takes three bytes, so colour i starts at map + 3 * i: with two colours the script
// reads bytes map to map + 2, then map + 3 to map + 5. The infinite colour is read the same way
// from its own pointer. Everything is copied into script arrays before the handler runs.
EM_JS(void, showColourMap, (const unsigned char* map, int colours, const unsigned char* infinite,
                            double lowDecade, double highDecade, double slowest, double fastest,
                            int planes), {
    const rgb = (at) => [HEAPU8[at], HEAPU8[at + 1], HEAPU8[at + 2]];
    const colourMap = [];
    for (let i = 0; i < colours; i++) colourMap.push(rgb(map + 3 * i));
    Module.page.showColourMap(colourMap, rgb(infinite), lowDecade, highDecade, slowest, fastest,
                              planes);
});
EM_JS(void, showReached, (long step), { Module.page.showReached(step); });
// The summary is copied into a script string, so the pointer only has to stay valid for the length
// of the call.
EM_JS(void, showStep, (long shown, long furthest, const char* summary, long first, long last), {
    Module.page.showStep(shown, furthest, UTF8ToString(summary), first, last);
});
EM_JS(void, showRunning, (bool running), { Module.page.showRunning(running); });
EM_JS(void, showChoice, (const char* colouring, int plane), {
    Module.page.showChoice(UTF8ToString(colouring), plane);
});
EM_JS(void, showAddress, (const char* fragment), {
    Module.page.showAddress(UTF8ToString(fragment));
});
EM_JS(void, showAddressProblems, (const char* text), {
    Module.page.showAddressProblems(UTF8ToString(text));
});
EM_JS(void, showReplay, (long reached, long target), {
    Module.page.showReplay(reached, target);
});
EM_JS(void, showSite, (const char* text, int column, int row, int plane), {
    Module.page.showSite(UTF8ToString(text), column, row, plane);
});
// HEAPU8.subarray shares the program's memory buffer rather than copying it, so later writes to
// those bytes show through the view.
EM_JS(void, takeFile, (const char* name, const unsigned char* data, int length), {
    Module.page.takeFile(UTF8ToString(name), HEAPU8.subarray(data, data + length));
});
// The view covers 4 * width * height bytes, one RGBA quadruple a pixel: a 640 x 480 frame is
// 1228800 bytes.
EM_JS(void, takeFrame, (const unsigned char* rgba, int width, int height), {
    Module.page.takeFrame(HEAPU8.subarray(rgba, rgba + 4 * width * height), width, height);
});
EM_JS(void, saveCanvas, (long step), { Module.page.saveCanvas(step); });
EM_JS(void, showFrames, (long drawn, bool due), { Module.page.showFrames(drawn, due); });
EM_JS(void, showEnd, (), { Module.page.showEnd(); });
EM_JS(void, showFailure, (const char* text), {
    Module.page.showFailure(UTF8ToString(text));
});

namespace {

// Pointers arrive as byte addresses, while HEAPF64 counts 8-byte elements, so at / 8 turns an
// address into an index: address 1024 is element 128. The site series use siteCount as their
// length, and the script's site is null when that count is 0. Array.from copies the values out of
// the heap.
EM_JS(void, sendChart, (const double* steps, const double* green, const double* infinite,
                        const double* nan, const double* largestDecade, int count,
                        double shareTop, int lowDecade, int highDecade, long firstInfinite,
                        long firstNaN, const double* siteTracerDecade,
                        const double* siteDensityDecade, const double* siteSpeed,
                        int siteCount, int siteLowDecade, int siteHighDecade, long shown), {
    const series = (at, length = count) => Array.from(HEAPF64.subarray(at / 8, at / 8 + length));
    Module.page.showChart({
        steps: series(steps),
        green: series(green),
        infinite: series(infinite),
        nan: series(nan),
        largestDecade: series(largestDecade),
        shareTop: shareTop,
        lowDecade: lowDecade,
        highDecade: highDecade,
        firstInfinite: firstInfinite,
        firstNaN: firstNaN,
        site: siteCount > 0 ? {
            tracerDecade: series(siteTracerDecade, siteCount),
            densityDecade: series(siteDensityDecade, siteCount),
            speed: series(siteSpeed, siteCount),
            lowDecade: siteLowDecade,
            highDecade: siteHighDecade,
        } : null,
        shown: shown,
    });
});

}  // namespace
// clang-format on

void showChart(const RunChart& chart, long shown) {
    // The length taken from steps.size() is applied to green, infinite, nan and largestDecade as
    // well, so each must hold at least that many values. The length from siteSpeed.size() likewise
    // covers both site decade series. When siteSpeed is empty, the script never reads the site
    // pointers.
    sendChart(chart.steps.data(), chart.green.data(), chart.infinite.data(), chart.nan.data(),
              chart.largestDecade.data(), static_cast<int>(chart.steps.size()), chart.shareTop,
              chart.lowDecade, chart.highDecade, chart.firstInfinite, chart.firstNaN,
              chart.siteTracerDecade.data(), chart.siteDensityDecade.data(), chart.siteSpeed.data(),
              static_cast<int>(chart.siteSpeed.size()), chart.siteLowDecade, chart.siteHighDecade,
              shown);
}

extern "C" {

// extern "C" keeps the names unmangled and EMSCRIPTEN_KEEPALIVE keeps each function exported even
// though no C++ code calls it, so the script can reach it as Module._goTo and so on.
EMSCRIPTEN_KEEPALIVE void goTo(WorldPage* page, long step) { page->goTo(step); }

EMSCRIPTEN_KEEPALIVE void stepForward(WorldPage* page) { page->forward(); }

EMSCRIPTEN_KEEPALIVE void stepBack(WorldPage* page) { page->back(); }

EMSCRIPTEN_KEEPALIVE void toggleRun(WorldPage* page) { page->toggleRun(); }

EMSCRIPTEN_KEEPALIVE void setSpeed(WorldPage* page, double stepsPerSecond) {
    page->setSpeed(stepsPerSecond);
}

// An unknown colouring name gives an empty optional and the call is dropped. So is a plane below
// kAllPlanes, or one at kLatticeSize or above.
EMSCRIPTEN_KEEPALIVE void choosePicture(WorldPage* page, const char* colouring, int plane) {
    const std::optional<Colouring> chosen = colouringNamed(colouring);
    if (!chosen || plane < kAllPlanes || plane >= kLatticeSize) return;
    page->choose({*chosen, plane});
}

EMSCRIPTEN_KEEPALIVE void openAddress(WorldPage* page) { page->openAddress(); }

EMSCRIPTEN_KEEPALIVE void stopReplay(WorldPage* page) { page->stopReplay(); }

EMSCRIPTEN_KEEPALIVE void savePicture(WorldPage* page) { page->savePicture(); }

EMSCRIPTEN_KEEPALIVE void requestChart(WorldPage* page, int columns) {
    page->requestChart(columns);
}

// Only the triple of three -1s clears the pick. Any other triple must pass inLattice, so a mixed
// one such as (-1, 3, 3) is ignored and leaves the current pick in place.
EMSCRIPTEN_KEEPALIVE void pickSite(WorldPage* page, int column, int row, int plane) {
    const SitePlace site = {column, row, plane};
    if (column == -1 && row == -1 && plane == -1) {
        page->pick(std::nullopt);
    } else if (inLattice(site)) {
        page->pick(site);
    }
}

EMSCRIPTEN_KEEPALIVE void requestStepData(WorldPage* page, long step) {
    page->requestStepData(step);
}

EMSCRIPTEN_KEEPALIVE void requestCollection(WorldPage* page, long first, long last) {
    page->requestCollection(first, last);
}

EMSCRIPTEN_KEEPALIVE void renderVideoFrame(WorldPage* page, long step, double turn, int width,
                                           int height) {
    page->renderVideoFrame(step, turn, width, height);
}

// Line i picks column i in the fixed diagnostic row and plane. Any line outside 0 to
// kDiagnosticLines - 1 is dropped.
EMSCRIPTEN_KEEPALIVE void pickLine(WorldPage* page, int line) {
    if (line >= 0 && line < kDiagnosticLines) {
        page->pick(SitePlace{line, kDiagnosticRow, kDiagnosticPlane});
    }
}

}  // extern "C"
