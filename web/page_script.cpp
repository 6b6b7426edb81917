/*
 * Connects the program to a page script that exposes Module.world* handlers. Outgoing EM_JS
 * functions call those handlers, turning C strings and byte arrays into script values. The
 * listenTo* functions give the script closures that capture the page pointer and later call the
 * program's exported _world* functions with it, so that pointer must stay valid for as long as the
 * page's controls can fire.
 */
#include "page_script.h"

#include <emscripten.h>

namespace {

EM_JS(int, fragmentBytes, (), { return lengthBytesUTF8(location.hash.slice(1)); });
EM_JS(void, copyFragment, (char* text, int size), {
    stringToUTF8(location.hash.slice(1), text, size);
});

}  // namespace

// The buffer holds the fragment's UTF-8 bytes plus one for the terminator that stringToUTF8
// writes, and pop_back removes that terminator again.
std::string pageFragment() {
    std::string fragment(fragmentBytes() + 1, '\0');
    copyFragment(fragment.data(), static_cast<int>(fragment.size()));
    fragment.pop_back();
    return fragment;
}

EM_JS(void, showEnd, (), { Module.worldEnded(); });
// A largestFinite below 0 means none and reaches the script as NaN: -1 arrives as NaN, while 0 or
// 3.5 pass unchanged.
EM_JS(void, showReached, (long step, long green, long infinite, long nan, float largestFinite), {
    Module.worldReached(step, green, infinite, nan, largestFinite < 0 ? NaN : largestFinite);
});
EM_JS(void, showStep, (long shown, long furthest, const char* summary, long first, long last), {
    Module.worldShowing(shown, furthest, UTF8ToString(summary), first, last);
});
// The closures keep page as a plain number, and each timeline or speed change calls _worldGoTo or
// _worldSetSpeed with it.
EM_JS(void, listenToTimeControls, (void* page, long sites), {
    Module.worldListen(function(step) { Module._worldGoTo(page, step); },
                       function(speed) { Module._worldSetSpeed(page, speed); }, sites);
});
EM_JS(void, listenToPictureControls,
      (void* page, const char* colourings, const unsigned char* map, int colours,
       const unsigned char* infinite, double lowDecade, double highDecade, int planes), {
    const names = UTF8ToString(colourings).split(",");
    const rgb = (at) => [HEAPU8[at], HEAPU8[at + 1], HEAPU8[at + 2]];
    const colourMap = [];
    for (let i = 0; i < colours; i++) colourMap.push(rgb(map + 3 * i));
    Module.worldListenToPicture(function(colouring, plane) {
        // indexOf gives a name's place in the comma-split list, or -1 if it is absent: with
        // colourings "a,b", choosing "b" sends 1.
        Module._worldChoosePicture(page, names.indexOf(colouring), plane);
    }, names, colourMap, rgb(infinite), lowDecade, highDecade, planes);
});
// The three closures answer, in order, a change of the address, Stop, and Save picture.
EM_JS(void, listenToAddress, (void* page), {
    Module.worldListenToAddress(function() { Module._worldOpenAddress(page); },
                                function() { Module._worldStopReplay(page); },
                                function() { Module._worldSavePicture(page); });
});
EM_JS(void, showAddressProblems, (const char* text), {
    Module.worldAddressProblems(UTF8ToString(text));
});
EM_JS(void, showAddress, (const char* fragment), { Module.worldAddress(UTF8ToString(fragment)); });
EM_JS(void, showChoice, (int colouring, int plane), { Module.worldChose(colouring, plane); });
EM_JS(void, showReplay, (long reached, long target), { Module.worldReplay(reached, target); });
EM_JS(void, saveCanvas, (long step), { Module.worldSaveCanvas(step); });
EM_JS(void, showRunning, (bool running), { Module.worldRunning(running); });
EM_JS(void, showFailure, (const char* text), { Module.worldFailed(UTF8ToString(text)); });
EM_JS(void, showFrames, (long drawn, bool due), { Module.worldFrames(drawn, due); });
EM_JS(void, markStartUp, (const char* stage), {
    performance.mark("world: " + UTF8ToString(stage));
});
EM_JS(bool, canvasFocused, (), { return document.activeElement === Module.canvas; });
// Inputs of button-like types, checkboxes, radios and ranges do not count as taking typing. Any
// other input, a textarea or editable content does.
EM_JS(bool, textFieldFocused, (), {
    const focused = document.activeElement;
    if (!focused) return false;
    if (focused.isContentEditable || focused.tagName === "TEXTAREA") return true;
    return focused.tagName === "INPUT" &&
           !["button", "checkbox", "radio", "range", "reset", "submit"].includes(focused.type);
});
