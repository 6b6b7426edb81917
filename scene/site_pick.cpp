#include "site_pick.h"

#include <cmath>
#include <tuple>

#include "scene.h"

namespace {

struct Candidate {
    SitePlace place;
    double distance;
    double depth;
};

}  // namespace

std::optional<SitePlace> siteAtPointer(const Matrix4& viewProjection, int width, int height,
                                       double x, double y, const std::vector<bool>& drawn) {
    std::vector<Candidate> near;
    double nearest = kPickRadius;
    for (std::size_t number = 0; number < drawn.size(); ++number) {
        if (!drawn[number]) continue;
        const SitePlace place = siteNumbered(number);
        const ClipPoint clip =
            clipOf(viewProjection, sitePosition(place.column, place.row, place.plane));
        if (!clip.inView()) continue;
        const double distance = std::hypot((clip.x / clip.w + 1) / 2 * width - x,
                                           (1 - clip.y / clip.w) / 2 * height - y);
        if (distance > kPickRadius) continue;
        near.push_back({place, distance, clip.z / clip.w});
        nearest = std::min(nearest, distance);
    }
    std::optional<Candidate> picked;
    for (const Candidate& candidate : near) {
        if (candidate.distance > nearest + kOverlap) continue;
        if (!picked || std::tie(candidate.depth, candidate.distance) <
                           std::tie(picked->depth, picked->distance)) {
            picked = candidate;
        }
    }
    if (!picked) return std::nullopt;
    return picked->place;
}
