#pragma once
// Mean Keplerian elements of the ecliptic and equinox of J2000 (epoch JD 2451545.0) with
// their linear rates per Julian century, by planet body index (0 Mercury .. 8 Pluto; row 2 is
// the Earth, whose orbit gives the Sun). Angles are degrees, their rates arcseconds per
// Julian century.

#include <array>

#include "engine/body.h"

namespace zodiara::data {

struct OrbitalElementRow {
    const char* body;
    double semiMajorAxisAu;            // a, AU
    double semiMajorAxisRateAu;        // AU per Julian century
    double eccentricity;               // e
    double eccentricityRate;           // per Julian century
    double inclinationDeg;             // i, degrees
    double inclinationRateArcsec;      // arcseconds per Julian century
    double nodeDeg;                    // longitude of the ascending node, degrees
    double nodeRateArcsec;             // arcseconds per Julian century
    double perihelionDeg;              // longitude of perihelion, degrees
    double perihelionRateArcsec;       // arcseconds per Julian century
    double meanLongitudeDeg;           // mean longitude, degrees
    double meanLongitudeRateArcsec;    // arcseconds per Julian century
};

inline constexpr std::array<OrbitalElementRow, kPlanetCount> kOrbitalElements{{
    {"Mercury", 0.38709893, +0.00000066, 0.20563069, +0.00002527, 7.00487, -23.51,
     48.33167, -446.30, 77.45645, +573.57, 252.25084, +538101628.29},
    {"Venus", 0.72333199, +0.00000092, 0.00677323, -0.00004938, 3.39471, -2.86,
     76.68069, -996.89, 131.53298, -108.80, 181.97973, +210664136.06},
    {"Earth", 1.00000011, -0.00000005, 0.01671022, -0.00003804, 0.00005, -46.94,
     -11.26064, -18228.25, 102.94719, +1198.28, 100.46435, +129597740.63},
    {"Mars", 1.52366231, -0.00007221, 0.09341233, +0.00011902, 1.85061, -25.47,
     49.57854, -1020.19, 336.04084, +1560.78, 355.45332, +68905103.78},
    {"Jupiter", 5.20336301, +0.00060737, 0.04839266, -0.00012880, 1.30530, -4.15,
     100.55615, +1217.17, 14.75385, +839.93, 34.40438, +10925078.35},
    {"Saturn", 9.53707032, -0.00301530, 0.05415060, -0.00036762, 2.48446, +6.11,
     113.71504, -1591.05, 92.43194, -1948.89, 49.94432, +4401052.95},
    {"Uranus", 19.19126393, +0.00152025, 0.04716771, -0.00019150, 0.76986, -2.09,
     74.22988, -1681.40, 170.96424, +1312.56, 313.23218, +1542547.79},
    {"Neptune", 30.06896348, -0.00125196, 0.00858587, +0.00002510, 1.76917, -3.64,
     131.72169, -151.25, 44.97135, -844.43, 304.88003, +786449.21},
    {"Pluto", 39.48168677, -0.00076912, 0.24880766, +0.00006465, 17.14175, +11.07,
     110.30347, -37.33, 224.06676, -132.25, 238.92881, +522747.90},
}};

}  // namespace zodiara::data
