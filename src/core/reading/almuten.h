#pragma once
// The almuten of the chart: the classical body with the most essential dignity over five
// places (the Sun, the Moon, the Ascendant, the Lot of Fortune and the prenatal syzygy).
//
// At each place each of the seven bodies scores +5 if it rules the sign, +4 if the sign is its
// exaltation, +3 if it is the triplicity ruler of the sign's element for the chart's sect (the
// day ruler by day, the night ruler by night), +2 if it rules the term of that degree and +1
// if it rules the face: the rulers of RulersAt, the points of the essential dignities.

#include <array>
#include <vector>

#include "engine/body.h"
#include "reading/essential_dignities.h"

namespace zodiara {

// The five places, degrees (any finite values).
struct AlmutenPlaces {
    double sunDeg = 0.0;
    double moonDeg = 0.0;
    double ascendantDeg = 0.0;
    double fortuneDeg = 0.0;
    double syzygyDeg = 0.0;
};

struct Almuten {
    std::array<int, kClassicalBodyCount> points{};  // Sun..Saturn, at [Index(body)]
    std::vector<Body> bodies;                        // the most points, all tied, Sun..Saturn order
    bool operator==(const Almuten&) const = default;
};

Almuten AlmutenOf(const AlmutenPlaces& places, Sect sect);

}  // namespace zodiara
