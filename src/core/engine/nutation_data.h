#pragma once
// The largest terms of the IAU 1980 theory of nutation (Seidelmann 1982), as tabulated in
// Meeus, Astronomical Algorithms, 2nd ed. (1998), table 22.A, with the fundamental arguments
// of ch. 22. The 13 terms of 0.0123" and more give the nutation in longitude to 0.06" and in
// obliquity to 0.03" against the Swiss Ephemeris's own (IAU 2000B) over 1901..2050.
//
// Each term is sin(argument) in longitude and cos(argument) in obliquity, the argument being
// the integer combination of the five fundamental arguments; coefficients in units of
// 0.0001" and 0.0001" per Julian century from J2000.

#include <array>

namespace zodiara::data {

// A fundamental argument in degrees: a0 + a1 T + a2 T² + T³ / a3, T in Julian centuries from
// J2000.
struct FundamentalArgument {
    double constantDeg;
    double perCenturyDeg;
    double perCenturySquaredDeg;
    double centuriesCubedPerDeg;  // the cubic term is T³ divided by this
};

// D: the Moon's mean elongation from the Sun; M: the Sun's mean anomaly; M': the Moon's mean
// anomaly; F: the Moon's argument of latitude; Ω: the longitude of the Moon's ascending node.
inline constexpr FundamentalArgument kElongationD{297.85036, 445267.111480, -0.0019142, 189474.0};
inline constexpr FundamentalArgument kSunAnomalyM{357.52772, 35999.050340, -0.0001603, -300000.0};
inline constexpr FundamentalArgument kMoonAnomalyMPrime{134.96298, 477198.867398, 0.0086972, 56250.0};
inline constexpr FundamentalArgument kMoonLatitudeF{93.27191, 483202.017538, -0.0036825, 327270.0};
inline constexpr FundamentalArgument kNodeOmega{125.04452, -1934.136261, 0.0020708, 450000.0};

struct NutationTerm {
    int d, m, mPrime, f, omega;                  // multiples of D, M, M', F, Ω
    double longitude, longitudePerCentury;       // 0.0001", times sin(argument)
    double obliquity, obliquityPerCentury;       // 0.0001", times cos(argument)
};

inline constexpr std::array<NutationTerm, 13> kNutationTerms{{
    {0, 0, 0, 0, 1, -171996.0, -174.2, 92025.0, 8.9},
    {-2, 0, 0, 2, 2, -13187.0, -1.6, 5736.0, -3.1},
    {0, 0, 0, 2, 2, -2274.0, -0.2, 977.0, -0.5},
    {0, 0, 0, 0, 2, 2062.0, 0.2, -895.0, 0.5},
    {0, 1, 0, 0, 0, 1426.0, -3.4, 54.0, -0.1},
    {0, 0, 1, 0, 0, 712.0, 0.1, -7.0, 0.0},
    {-2, 1, 0, 2, 2, -517.0, 1.2, 224.0, -0.6},
    {0, 0, 0, 2, 1, -386.0, -0.4, 200.0, 0.0},
    {0, 0, 1, 2, 2, -301.0, 0.0, 129.0, -0.1},
    {-2, -1, 0, 2, 2, 217.0, -0.5, -95.0, 0.3},
    {-2, 0, 1, 0, 0, -158.0, 0.0, 0.0, 0.0},
    {-2, 0, 0, 2, 1, 129.0, 0.1, -70.0, 0.0},
    {0, 0, -1, 2, 2, 123.0, 0.0, -53.0, 0.0},
}};

constexpr bool LargestFirst() {
    for (std::size_t i = 1; i < kNutationTerms.size(); ++i) {
        const double before = kNutationTerms[i - 1].longitude, here = kNutationTerms[i].longitude;
        if ((before < 0 ? -before : before) < (here < 0 ? -here : here)) return false;
    }
    return true;
}
static_assert(LargestFirst(), "the terms in the table's order, largest in longitude first");

}  // namespace zodiara::data
