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

std::optional<SitePlace> pickSite(const Matrix4& viewProjection, int width, int height, double x,
                                  double y, const std::vector<bool>& drawn) {
    const auto& m = viewProjection;
    std::vector<Candidate> near;
    double nearest = kPickRadius;
    for (std::size_t number = 0; number < drawn.size(); ++number) {
        if (!drawn[number]) continue;
        const SitePlace place = siteNumbered(number);
        const WorldPoint at = sitePosition(place.column, place.row, place.plane);
        // Column-major: row r of the product is m[r], m[4 + r], m[8 + r], m[12 + r].
        const auto clip = [&](int r) {
            return static_cast<double>(m[r]) * at.x + static_cast<double>(m[4 + r]) * at.y +
                   static_cast<double>(m[8 + r]) * at.z + m[12 + r];
        };
        const double w = clip(3);
        const double cx = clip(0);
        const double cy = clip(1);
        const double cz = clip(2);
        if (!(std::abs(cx) <= w && std::abs(cy) <= w && std::abs(cz) <= w)) continue;
        const double distance =
            std::hypot((cx / w + 1) / 2 * width - x, (1 - cy / w) / 2 * height - y);
        if (distance > kPickRadius) continue;
        near.push_back({place, distance, cz / w});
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
