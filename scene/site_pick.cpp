/*
 * Picks the site a pointer position means. Each site with a nonzero point size is projected into
 * view pixels and becomes a candidate. The best candidate is kept: a point whose square covers the
 * pointer, or else the nearest within kPickRadius, with depth breaking ties.
 */
#include "site_pick.h"

#include <cmath>
#include <tuple>

std::optional<SitePlace> siteAtPointer(const Matrix4& viewProjection, int width, int height,
                                       double x, double y, const std::vector<std::uint8_t>& sizes) {
    // The best so far: whether its square covers the pointer, then the
    // nearer to it, then the nearer to the eye; the first drawn on a tie.
    struct Candidate {
        bool covers;
        double distance;
        double depth;
        bool operator<(const Candidate& other) const {
            // A covering point beats any point that does not cover; among covering points the
            // distance counts as 0, so only depth decides.
            if (covers != other.covers) return covers;
            const double distanceHere = covers ? 0 : distance;
            const double distanceThere = other.covers ? 0 : other.distance;
            return std::tie(distanceHere, depth) < std::tie(distanceThere, other.depth);
        }
    };
    std::optional<SitePlace> picked;
    std::optional<Candidate> best;
    for (std::size_t number = 0; number < sizes.size(); ++number) {
        if (sizes[number] == 0) continue;
        const SitePlace place = siteNumbered(number);
        const ClipPoint clip =
            clipOf(viewProjection, sitePosition(place.column, place.row, place.plane));
        if (!clip.inView()) continue;
        const double dx = (clip.x / clip.w + 1) / 2 * width - x;
        // x / w and y / w run from -1 to 1 in view; y is flipped because pixel rows run downwards.
        const double dy = (1 - clip.y / clip.w) / 2 * height - y;
        const double half = sizes[number] / 2.0;
        // With a size of 6, half is 3, so a pointer 2 pixels right of and 2 below the centre is
        // covered.
        const Candidate candidate = {std::abs(dx) <= half && std::abs(dy) <= half,
                                     std::hypot(dx, dy), clip.z / clip.w};
        if (!candidate.covers && candidate.distance > kPickRadius) continue;
        // Strict less-than: a later candidate that only ties keeps the earlier one.
        if (!best || candidate < *best) {
            best = candidate;
            picked = place;
        }
    }
    return picked;
}
