#pragma once
// The Moon's mean ascending (North) node and the descending (South) node opposite it.
//
// Ω = 125.0445479 − 1934.1362891 T + 0.0020754 T² + T³/467441 − T⁴/60616000 degrees, with
// T = (JD_UT − 2451545.0)/36525 Julian centuries from J2000 (Meeus, Astronomical Algorithms,
// 2nd ed., ch. 47, eq. 47.7). The time is Universal Time, as the chart's moment is given.

#include <array>
#include <cstddef>

namespace zodiara {

namespace data {

// Ω as a polynomial in T: Σ coefficient × T^power, degrees (Meeus ch. 47, eq. 47.7).
struct NodeTerm {
    int power;
    double coefficientDeg;
};

inline constexpr std::array<NodeTerm, 5> kMeanNodeTerms{{
    {0, 125.0445479},
    {1, -1934.1362891},
    {2, 0.0020754},
    {3, 1.0 / 467441.0},
    {4, -1.0 / 60616000.0},
}};

constexpr bool NodeTermsAreConsistent() {
    for (std::size_t i = 0; i < kMeanNodeTerms.size(); ++i) {
        if (kMeanNodeTerms[i].power != static_cast<int>(i)) return false;
    }
    return true;
}
static_assert(NodeTermsAreConsistent(), "mean node: one term per power of T, from 0 up");

}  // namespace data

struct LunarNodes {
    double northDeg = 0.0;  // [0, 360)
    double southDeg = 0.0;  // north + 180, [0, 360)
    bool operator==(const LunarNodes&) const = default;
};

// The mean nodes at a Julian day (UT).
LunarNodes MeanLunarNodes(double julianDayUt);

}  // namespace zodiara
