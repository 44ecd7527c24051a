#pragma once
// The 25 largest longitude terms of the truncated ELP-2000/82 lunar series in its common
// tabulated form. Each term is coefficient * sin(kD*D + kM*M + kMp*M' + kF*F), multiplied by
// the eccentricity factor E when kM is not 0. D, M, M', F: mean elongation of the Moon, mean
// anomaly of the Sun, mean anomaly of the Moon, the Moon's argument of latitude.

#include <array>

namespace zodiara::data {

struct LunarTerm {
    int kD;                 // multiple of D
    int kM;                 // multiple of M
    int kMp;                // multiple of M'
    int kF;                 // multiple of F
    double coefficientDeg;  // amplitude, degrees of longitude
};

inline constexpr std::array<LunarTerm, 25> kLunarLongitudeTerms{{
    {0, 0, 1, 0, +6.288774},
    {2, 0, -1, 0, +1.274027},
    {2, 0, 0, 0, +0.658314},
    {0, 0, 2, 0, +0.213618},
    {0, 1, 0, 0, -0.185116},
    {0, 0, 0, 2, -0.114332},
    {2, 0, -2, 0, +0.058793},
    {2, -1, -1, 0, +0.057066},
    {2, 0, 1, 0, +0.053322},
    {2, -1, 0, 0, +0.045758},
    {0, 1, -1, 0, -0.040923},
    {1, 0, 0, 0, -0.034720},
    {0, 1, 1, 0, -0.030383},
    {2, 0, 0, -2, +0.015327},
    {0, 0, 1, 2, -0.012528},
    {0, 0, 1, -2, +0.010980},
    {4, 0, -1, 0, +0.010675},
    {0, 0, 3, 0, +0.010034},
    {4, 0, -2, 0, +0.008548},
    {2, 1, -1, 0, -0.007888},
    {2, 1, 0, 0, -0.006766},
    {1, 0, -1, 0, -0.005163},
    {1, 1, 0, 0, +0.004987},
    {2, -1, 1, 0, +0.004036},
    {2, 0, 2, 0, +0.003994},
}};

}  // namespace zodiara::data
