#pragma once
// Aspects between the ten bodies of a chart.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/body.h"
#include "reading/aspect_rules_data.h"

namespace zodiara {

struct Aspect {
    Body first;   // earlier in body order
    Body second;  // later in body order
    AspectKind kind;
    double orbDeg;  // |separation - aspect angle|, degrees

    bool operator==(const Aspect&) const = default;
};

// "conjunction", "sextile", "square", "trine", "opposition".
std::string_view AspectName(AspectKind kind);

// The smaller angle between two longitudes, 0..180 degrees (any real longitudes, not only
// 0..360).
double Separation(double longitudeADeg, double longitudeBDeg);

// The aspect between two longitudes whose orb is within its limit (the one with the smallest
// orb should several hold), or none. An orb that exceeds its limit by no more than rounding
// noise (1e-9 degree) still counts, so that 97.3 - 0.3 makes a square of orb 7.
struct AspectMatch {
    AspectKind kind;
    double orbDeg;

    bool operator==(const AspectMatch&) const = default;
};
std::optional<AspectMatch> MatchAspect(double longitudeADeg, double longitudeBDeg);

// Every aspect between two of the ten bodies, at most one per pair, ordered by the first body
// and then the second (Sun-Moon, Sun-Mercury, ..., Neptune-Pluto).
std::vector<Aspect> FindAspects(const PerBody<double>& longitudesDeg);

}  // namespace zodiara
