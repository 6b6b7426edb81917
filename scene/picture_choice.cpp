/*
 * Maps each Colouring to its name in kNames and back, by a linear search over the names and a
 * range check on the index, so both directions depend on kNames keeping the enum's order.
 */
#include "picture_choice.h"

namespace {

// In the order of the enum.
constexpr const char* kNames[] = {"brightness", "magnitude", "density", "speed"};
constexpr int kColourings = sizeof kNames / sizeof kNames[0];

}  // namespace

const char* nameOf(Colouring colouring) { return kNames[static_cast<int>(colouring)]; }

std::optional<Colouring> colouringNamed(const std::string& name) {
    for (int i = 0; i < kColourings; ++i) {
        if (name == kNames[i]) return static_cast<Colouring>(i);
    }
    return std::nullopt;
}

std::optional<Colouring> colouringAt(int index) {
    if (index < 0 || index >= kColourings) return std::nullopt;
    return static_cast<Colouring>(index);
}
