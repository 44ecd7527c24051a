#pragma once
// How far the defined engine's longitude of each body may stand from the precise engine's.
//
// sameInstantErrorDeg: the greatest |defined − precise| with both engines asked for the same
// instant (a birth at Greenwich, zone 0, no daylight saving), measured over 200,000 random
// births 1901..2050 against the Swiss Ephemeris (apparent positions of date), rounded up with
// room to spare (the measured maxima: Sun 1.3813°, Moon 0.0464°, Mercury 1.3913°, Venus
// 1.3877°, Mars 1.3789°, Jupiter 1.3577°, Saturn 1.5083°, Uranus 1.3771°, Neptune 1.3852°,
// Pluto 1.3831°). The planets' part is mostly the precession between the fixed equinox of
// J2000 and the equinox of date.
//
// greatestDailyMotionDeg: the greatest |apparent geocentric motion in longitude| per day, from
// the Swiss Ephemeris's speeds sampled every 3 hours from 1900-12-30 to 2051-01-02 (a birth's
// two instants may lie a day beyond 1901..2050), rounded up (measured: Sun 1.0199, Moon 15.3945,
// Mercury 2.2025, Venus 1.2589, Mars 0.7913, Jupiter 0.2424, Saturn 0.1330, Uranus 0.0666,
// Neptune 0.0423, Pluto 0.0405 degrees per day).

#include <array>

#include "engine/body.h"

namespace zodiara::data {

struct SignDoubtRow {
    Body body;
    double sameInstantErrorDeg;     // degrees
    double greatestDailyMotionDeg;  // degrees per day
};

inline constexpr std::array<SignDoubtRow, kBodyCount> kSignDoubt{{
    {Body::Sun, 1.41, 1.02},
    {Body::Moon, 0.055, 15.40},
    {Body::Mercury, 1.42, 2.21},
    {Body::Venus, 1.42, 1.26},
    {Body::Mars, 1.41, 0.80},
    {Body::Jupiter, 1.39, 0.25},
    {Body::Saturn, 1.53, 0.14},
    {Body::Uranus, 1.41, 0.07},
    {Body::Neptune, 1.41, 0.05},
    {Body::Pluto, 1.41, 0.05},
}};

constexpr bool InBodyOrder() {
    for (std::size_t i = 0; i < kSignDoubt.size(); ++i)
        if (kSignDoubt[i].body != kBodies[i]) return false;
    return true;
}
static_assert(InBodyOrder(), "one row per body, in body order");

}  // namespace zodiara::data
