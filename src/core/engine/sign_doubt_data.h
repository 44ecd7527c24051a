#pragma once
// How far the precise engine's longitude of each body may stand from where the defined engine
// puts it, once the defined longitude is brought to the precise engine's instant and equinox.
//
// errorOfDateDeg: the greatest |defined + p − precise| with both engines asked for the same
// instant, where p is the general precession in longitude from the equinox of J2000 to the
// equinox of date (the defined planets and Sun are referred to J2000; its Moon is of date
// already and takes no p). Measured over 200,000 random instants from 1900-12-30 to
// 2051-01-02 against the Swiss Ephemeris (apparent positions of date), from its data files and
// from its analytic theory alike, then rounded up with room to spare. The measured maxima:
// Sun 0.0168°, Moon 0.0464°, Mercury 0.0250°, Venus 0.0245°, Mars 0.0964°, Jupiter 0.1760°,
// Saturn 0.1969°, Uranus 0.0457°, Neptune 0.0264°, Pluto 0.0216°. What remains is the
// defined elements' own error, nutation and aberration.
//
// greatestDailyMotionDeg: the greatest |apparent geocentric motion in longitude| per day, from
// the Swiss Ephemeris's speeds sampled every 3 hours over the same span, rounded up (measured:
// Sun 1.0199, Mercury 2.2025, Venus 1.2589, Mars 0.7913, Jupiter 0.2424, Saturn 0.1330, Uranus
// 0.0666, Neptune 0.0423, Pluto 0.0405 degrees per day). It covers the hour by which the
// defined planets' instant may lie off the precise one. The Moon needs none: the defined
// engine's own series is evaluated at the precise instant instead (it moves up to 15.4° a day).

#include <array>

#include "engine/body.h"

namespace zodiara::data {

struct SignDoubtRow {
    Body body;
    double errorOfDateDeg;          // degrees
    double greatestDailyMotionDeg;  // degrees per day; 0 for the Moon (not used)
};

inline constexpr std::array<SignDoubtRow, kBodyCount> kSignDoubt{{
    {Body::Sun, 0.025, 1.02},
    {Body::Moon, 0.055, 0.0},
    {Body::Mercury, 0.035, 2.21},
    {Body::Venus, 0.035, 1.26},
    {Body::Mars, 0.12, 0.80},
    {Body::Jupiter, 0.21, 0.25},
    {Body::Saturn, 0.23, 0.14},
    {Body::Uranus, 0.06, 0.07},
    {Body::Neptune, 0.035, 0.05},
    {Body::Pluto, 0.03, 0.05},
}};

constexpr bool InBodyOrder() {
    for (std::size_t i = 0; i < kSignDoubt.size(); ++i)
        if (kSignDoubt[i].body != kBodies[i]) return false;
    return true;
}
static_assert(InBodyOrder(), "one row per body, in body order");

// The general precession in longitude, IAU 2006 (Capitaine, Wallace & Chapront 2003, the
// p_A of IERS Conventions 2010, table 5.1): arcseconds per Julian century from J2000 and per
// century squared. Higher terms stay below 0.001" over 1901..2050.
inline constexpr double kPrecessionArcsecPerCentury = 5028.796195;
inline constexpr double kPrecessionArcsecPerCenturySquared = 1.1054348;

}  // namespace zodiara::data
