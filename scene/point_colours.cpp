/*
 * Turns a site's values into the colour of its point for the chosen colouring. Brightness gives a
 * lit green. The other colourings give an unlit entry of the magnitude map, picked by a tracer, a
 * density or a speed, with its 8-bit channels scaled to 0 to 1.
 */
#include "point_colours.h"

#include <algorithm>
#include <cmath>

#include "initial_state.h"
#include "velocity_set.h"

float slowestSpeed() { return velocityLength(kFirstAxis) * kLinkScale; }
float fastestSpeed() { return velocityLength(kFirstDiagonal) * kLinkScale; }

Rgb8 speedColour(float speed) {
    const double share = (static_cast<double>(speed) - slowestSpeed()) /
                         (static_cast<double>(fastestSpeed()) - slowestSpeed());
    // The range's top is the last entry's, as its share 1 would be past it.
    const double entry = std::floor(share * kMagnitudeColourCount);
    // For a count of 10, a share of 0.25 gives floor(2.5) = 2; a share of -0.1 or 1.2 is clamped
    // to entry 0 or entry 9.
    return kMagnitudeMap[static_cast<int>(std::clamp(entry, 0.0, kMagnitudeColourCount - 1.0))];
}

namespace {

// Each 8-bit channel over 255, which GL turns back into that very value.
PointColour unlit(Rgb8 colour) {
    return {{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f}, false};
}

}  // namespace

std::optional<PointColour> pointColour(Colouring colouring, const SiteValues& values) {
    switch (colouring) {
        case Colouring::kBrightness:
            // Written as !(x > 0) so that a NaN, which fails every comparison, also shows nothing.
            if (!(values.tracer > 0)) return std::nullopt;
            return PointColour{{0.0f, values.tracer, 0.0f}, true};
        case Colouring::kMagnitude:
            if (!(values.tracer > 0)) return std::nullopt;
            return unlit(magnitudeColour(values.tracer));
        case Colouring::kDensity:
            if (!(values.density > 0)) return std::nullopt;
            return unlit(magnitudeColour(values.density));
        case Colouring::kSpeed:
            // A NaN speed is turned away here, before speedColour can turn it into an index.
            if (!(values.density > 0) || std::isinf(values.density) || std::isnan(values.speed)) {
                return std::nullopt;
            }
            return unlit(speedColour(values.speed));
    }
    return std::nullopt;
}
