#include "reading/aspects.h"

#include <algorithm>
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

// The separations half way between neighbouring aspect angles.
constexpr std::array<double, kAspectRules.size() - 1> Midpoints() {
    std::array<double, kAspectRules.size() - 1> midpoints{};
    for (std::size_t i = 0; i < midpoints.size(); ++i)
        midpoints[i] = (kAspectRules[i].angleDeg + kAspectRules[i + 1].angleDeg) / 2.0;
    return midpoints;
}
constexpr std::array<double, kAspectRules.size() - 1> kMidpointsDeg = Midpoints();

// The only rule that can hold at a separation (the one whose angle lies nearest), with the orb.
struct Candidate {
    std::size_t rule;
    double orbDeg;
};

Candidate CandidateAt(double separationDeg) {
    std::size_t rule = 0;  // counted without a branch; NaN stays with the first rule, and fails
    for (const double midpointDeg : kMidpointsDeg) rule += separationDeg >= midpointDeg ? 1 : 0;
    return {rule, std::fabs(separationDeg - kAspectRules[rule].angleDeg)};
}

bool Holds(const Candidate& candidate) {
    return candidate.orbDeg <= kAspectRules[candidate.rule].maxOrbDeg + kOrbToleranceDeg;  // false for NaN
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
    // The other way round when that is shorter: 360 - d for d above 180 (exact there, and then
    // the smaller of the two), d itself otherwise; min keeps it free of a branch.
    return std::min(d, 360.0 - d);
}

std::optional<AspectMatch> MatchAspect(double longitudeADeg, double longitudeBDeg) {
    const Candidate candidate = CandidateAt(Separation(longitudeADeg, longitudeBDeg));
    if (!Holds(candidate)) return std::nullopt;
    return AspectMatch{kAspectRules[candidate.rule].kind, candidate.orbDeg};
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
            const Candidate candidate = CandidateAt(Separation(longitudesDeg[first], longitudesDeg[second]));
            found[count] = {first, second, kAspectRules[candidate.rule].kind, candidate.orbDeg};
            count += Holds(candidate) ? 1 : 0;
        }
    }
    return std::vector<Aspect>(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace zodiara
