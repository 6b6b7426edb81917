/*
 * Reads the address fragment and the keyboard focus off the browser, and marks start-up stages in
 * its performance timeline. Each goes through an EM_JS function wrapped by a plain C++ one.
 */
#include "browser.h"

#include <emscripten.h>

namespace {

// The bodies are JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(int, fragmentBytes, (), { return lengthBytesUTF8(location.hash.slice(1)); });
EM_JS(void, copyFragment, (char* text, int size), {
    stringToUTF8(location.hash.slice(1), text, size);
});
EM_JS(bool, isCanvasFocused, (), { return document.activeElement === Module.canvas; });
EM_JS(bool, isTextFieldFocused, (), {
    const focused = document.activeElement;
    if (!focused) return false;
    if (focused.isContentEditable || focused.tagName === "TEXTAREA") return true;
    return focused.tagName === "INPUT" &&
           !["button", "checkbox", "radio", "range", "reset", "submit"].includes(focused.type);
});
EM_JS(void, mark, (const char* stage), {
    performance.mark("world: " + UTF8ToString(stage));
});
// clang-format on

}  // namespace

// fragmentBytes counts UTF-8 bytes without a terminator, so the buffer gets one more for the zero
// that stringToUTF8 writes, and pop_back then drops it. For "#a=1" the size is 3 + 1, and "a=1"
// remains.
std::string pageFragment() {
    std::string fragment(fragmentBytes() + 1, '\0');
    copyFragment(fragment.data(), static_cast<int>(fragment.size()));
    fragment.pop_back();
    return fragment;
}

bool canvasFocused() { return isCanvasFocused(); }

bool textFieldFocused() { return isTextFieldFocused(); }

void markStartUp(const char* stage) { mark(stage); }
