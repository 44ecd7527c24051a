#include "reading/aspects.h"

#include <array>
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

// Each orb, with its tolerance, reaches less than half way to the neighbouring angles: an
// aspect that holds is then the one whose angle lies nearest, the only one worth testing.
constexpr bool OrbsWithinHalfTheGaps() {
    for (std::size_t i = 0; i + 1 < kAspectRules.size(); ++i) {
        const AspectRule& a = kAspectRules[i];
        const AspectRule& b = kAspectRules[i + 1];
        const double halfGapDeg = (b.angleDeg - a.angleDeg) / 2.0;
        if (a.maxOrbDeg + kOrbToleranceDeg >= halfGapDeg || b.maxOrbDeg + kOrbToleranceDeg >= halfGapDeg) return false;
    }
    return true;
}
static_assert(OrbsWithinHalfTheGaps(), "an orb reaches half way to a neighbouring aspect");

// The rule whose angle lies nearest the separation (the first of two as near), with the orb.
struct NearestRule {
    std::size_t rule;
    double orbDeg;
};

NearestRule NearestRuleTo(double separationDeg) {
    NearestRule nearest{0, std::fabs(separationDeg - kAspectRules[0].angleDeg)};
    for (std::size_t i = 1; i < kAspectRules.size(); ++i) {
        const double orb = std::fabs(separationDeg - kAspectRules[i].angleDeg);
        const bool nearer = orb < nearest.orbDeg;  // never for NaN: the first rule stays, and fails
        nearest.rule = nearer ? i : nearest.rule;
        nearest.orbDeg = nearer ? orb : nearest.orbDeg;
    }
    return nearest;
}

bool Holds(const NearestRule& nearest) {
    return nearest.orbDeg <= kAspectRules[nearest.rule].maxOrbDeg + kOrbToleranceDeg;  // false for NaN
}

}  // namespace

std::string_view AspectName(AspectKind kind) {
    return kAspectRules[static_cast<std::size_t>(kind)].name;
}

double Separation(double longitudeADeg, double longitudeBDeg) {
    const double apart = std::fabs(longitudeADeg - longitudeBDeg);
    // Below a full turn the remainder is the value itself: no library call for two
    // longitudes of a chart.
    const double d = apart < 360.0 ? apart : std::fmod(apart, 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

std::optional<AspectMatch> MatchAspect(double longitudeADeg, double longitudeBDeg) {
    const NearestRule nearest = NearestRuleTo(Separation(longitudeADeg, longitudeBDeg));
    if (!Holds(nearest)) return std::nullopt;
    return AspectMatch{kAspectRules[nearest.rule].kind, nearest.orbDeg};
}

std::vector<Aspect> FindAspects(const PerBody<double>& longitudesDeg) {
    // Gathered on the stack first, so that the list is allocated once at its size.
    std::array<Aspect, kBodyCount * (kBodyCount - 1) / 2> found;
    std::size_t count = 0;
    for (std::size_t a = 0; a < kBodyCount; ++a) {
        for (std::size_t b = a + 1; b < kBodyCount; ++b) {
            const Body first = kBodies[a];
            const Body second = kBodies[b];
            // Written whether it holds or not, kept only when it does: no branch on it.
            const NearestRule nearest = NearestRuleTo(Separation(longitudesDeg[first], longitudesDeg[second]));
            found[count] = {first, second, kAspectRules[nearest.rule].kind, nearest.orbDeg};
            count += Holds(nearest) ? 1 : 0;
        }
    }
    return std::vector<Aspect>(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace zodiara
