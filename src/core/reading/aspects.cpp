#include "reading/aspects.h"

#include <cmath>
#include <cstddef>

namespace zodiara {

namespace {

// Rounding noise in a difference of two longitudes is far below this; a real orb is not.
constexpr double kOrbToleranceDeg = 1e-9;

constexpr bool RulesInKindOrder() {
    for (std::size_t i = 0; i < kAspectRules.size(); ++i) {
        if (static_cast<std::size_t>(kAspectRules[i].kind) != i) return false;
    }
    return true;
}
static_assert(RulesInKindOrder(), "aspect rules must be listed in AspectKind order");

// With these orbs two aspects can never hold for the same pair: neighbouring angles lie
// further apart than their orbs reach.
constexpr bool OrbsNeverOverlap() {
    for (std::size_t i = 0; i + 1 < kAspectRules.size(); ++i) {
        const AspectRule& a = kAspectRules[i];
        const AspectRule& b = kAspectRules[i + 1];
        if (a.angleDeg + a.maxOrbDeg >= b.angleDeg - b.maxOrbDeg) return false;
    }
    return true;
}
static_assert(OrbsNeverOverlap(), "two aspects' orbs overlap: a pair could hold both");

}  // namespace

std::string_view AspectName(AspectKind kind) {
    return kAspectRules[static_cast<std::size_t>(kind)].name;
}

double Separation(double longitudeADeg, double longitudeBDeg) {
    double d = std::fmod(std::fabs(longitudeADeg - longitudeBDeg), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

std::optional<AspectMatch> MatchAspect(double longitudeADeg, double longitudeBDeg) {
    const double separation = Separation(longitudeADeg, longitudeBDeg);
    std::optional<AspectMatch> best;
    for (const AspectRule& rule : kAspectRules) {
        const double orb = std::fabs(separation - rule.angleDeg);
        if (!(orb <= rule.maxOrbDeg + kOrbToleranceDeg)) continue;  // also rejects NaN
        if (!best || orb < best->orbDeg) best = AspectMatch{rule.kind, orb};
    }
    return best;
}

std::vector<Aspect> FindAspects(const PerBody<double>& longitudesDeg) {
    std::vector<Aspect> aspects;
    for (std::size_t a = 0; a < kBodyCount; ++a) {
        for (std::size_t b = a + 1; b < kBodyCount; ++b) {
            const Body first = kBodies[a];
            const Body second = kBodies[b];
            if (auto match = MatchAspect(longitudesDeg[first], longitudesDeg[second])) {
                aspects.push_back({first, second, match->kind, match->orbDeg});
            }
        }
    }
    return aspects;
}

}  // namespace zodiara
