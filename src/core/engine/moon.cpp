#include "engine/moon.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/lunar_terms_data.h"

namespace zodiara {
namespace {

// Whole turns off a longitude in degrees, giving [0, 360): the same value as adding or
// subtracting 360 one turn at a time. Those steps are exact except the last addition to a
// negative value, so the exact remainder is taken first (as fmod would, without its cost)
// and that one addition is then made the same way.
double ReduceDegrees(double deg) {
    double r;
    if (std::fabs(deg) < 1e15) {
        // deg / 360 can round up to the next whole number but never down past one, so the
        // truncated quotient is right or one turn too far; q * 360 and deg - q * 360 are exact.
        const double q = static_cast<double>(static_cast<long long>(deg / kFullCircleDeg));
        r = deg - q * kFullCircleDeg;
        if (deg >= 0.0 && r < 0.0) r += kFullCircleDeg;  // exact: the true remainder
        if (deg < 0.0 && r > 0.0) r -= kFullCircleDeg;
    } else {
        r = std::fmod(deg, kFullCircleDeg);
    }
    if (r < 0.0) r += kFullCircleDeg;
    if (r >= kFullCircleDeg) r -= kFullCircleDeg;  // a tiny negative remainder plus 360
    return r + 0.0;                                 // no negative zero
}

// cos and sin of an angle; products add the angles.
struct Turn {
    double c;
    double s;
};

Turn operator*(const Turn& a, const Turn& b) { return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s}; }

Turn TurnOf(double radians) { return {std::cos(radians), std::sin(radians)}; }

// Multiples k * angle for k in -kMax..kMax, index k + kMax, from one sine and cosine.
template <int kMax>
struct Multiples {
    std::array<Turn, 2 * kMax + 1> byIndex;

    explicit Multiples(double radians) {
        byIndex[kMax] = {1.0, 0.0};
        if constexpr (kMax > 0) {
            byIndex[kMax + 1] = TurnOf(radians);
            for (int k = 2; k <= kMax; ++k) byIndex[kMax + k] = byIndex[kMax + k - 1] * byIndex[kMax + 1];
            for (int k = 1; k <= kMax; ++k) byIndex[kMax - k] = {byIndex[kMax + k].c, -byIndex[kMax + k].s};
        }
    }
    const Turn& operator[](int k) const { return byIndex[static_cast<std::size_t>(k + kMax)]; }
};

constexpr int MaxMultiple(int data::LunarTerm::*member) {
    int most = 0;
    for (const auto& term : data::kLunarLongitudeTerms) {
        const int k = term.*member < 0 ? -(term.*member) : term.*member;
        if (k > most) most = k;
    }
    return most;
}

// One term of the series, coefficient * sin(argument) [* E], with its multiples fixed at
// compile time so that only the products it needs are made.
template <std::size_t kTerm, class DTurns, class MTurns, class MpTurns, class FTurns>
double LunarTermDeg(const DTurns& d, const MTurns& m, const MpTurns& mp, const FTurns& f, double eccentricity) {
    constexpr data::LunarTerm term = data::kLunarLongitudeTerms[kTerm];
    Turn angle = mp[term.kMp];
    if constexpr (term.kD != 0) angle = angle * d[term.kD];
    if constexpr (term.kF != 0) angle = angle * f[term.kF];
    if constexpr (term.kM != 0) {
        angle = angle * m[term.kM];
        return term.coefficientDeg * eccentricity * angle.s;
    } else {
        return term.coefficientDeg * angle.s;
    }
}

template <class DTurns, class MTurns, class MpTurns, class FTurns, std::size_t... kTerms>
double LunarSum(const DTurns& d, const MTurns& m, const MpTurns& mp, const FTurns& f, double eccentricity,
                std::index_sequence<kTerms...>) {
    double sumDeg = 0.0;
    ((sumDeg += LunarTermDeg<kTerms>(d, m, mp, f, eccentricity)), ...);
    return sumDeg;
}

}  // namespace

// The sines of the 25 arguments come from the sines and cosines of D, M, M' and F by the
// angle-sum rule instead of 25 separate sines. The terms differ from separately taken sines
// by rounding only: the sum agrees to better than 1e-10 degree over the years 1901..2050.
double MoonLongitudeAt(double julianDayNumber, double utHours) {
    const double t = (julianDayNumber - kJ2000 + utHours / 24.0 - 0.5) / kDaysPerCentury;
    const double meanLongitudeDeg = 218.3164591 + 481267.88134236 * t;  // L'
    const double elongationRad = (297.8502042 + 445267.1115168 * t) * kDegToRad;  // D
    const double sunAnomalyRad = (357.5291092 + 35999.0502909 * t) * kDegToRad;  // M
    const double moonAnomalyRad = (134.9634114 + 477198.8676313 * t) * kDegToRad;  // M'
    const double latitudeArgRad = (93.2720993 + 483202.0175273 * t) * kDegToRad;  // F
    const double eccentricityFactor = 1.0 - 0.002516 * t - 0.0000074 * t * t;  // E

    const Multiples<MaxMultiple(&data::LunarTerm::kD)> d(elongationRad);
    const Multiples<MaxMultiple(&data::LunarTerm::kM)> m(sunAnomalyRad);
    const Multiples<MaxMultiple(&data::LunarTerm::kMp)> mp(moonAnomalyRad);
    const Multiples<MaxMultiple(&data::LunarTerm::kF)> f(latitudeArgRad);

    const double sumDeg = LunarSum(d, m, mp, f, eccentricityFactor,
                                   std::make_index_sequence<data::kLunarLongitudeTerms.size()>{});
    return ReduceDegrees(meanLongitudeDeg + sumDeg);
}

double MoonUniversalHours(const BirthData& b) {
    const double localHours = b.Hour + b.Minute / 60.0;
    double zoneOffsetHours = b.ZoneHours + b.ZoneMinutes / 60.0;
    double signedLongitudeDeg = b.LonDeg + b.LonMin / 60.0;  // east negative, west positive
    if (b.IsEast != kFalse) signedLongitudeDeg = -signedLongitudeDeg;
    const bool east = signedLongitudeDeg < 0.0;  // 0 counts as west

    if (b.IsDaylightSaving != kFalse) zoneOffsetHours += east ? 1.0 : -1.0;
    return east ? localHours - zoneOffsetHours : localHours + zoneOffsetHours;
}

double MoonLongitudeOf(const BirthData& b) {
    return MoonLongitudeAt(JulianDayNumber(b.Month, b.Day, b.Year), MoonUniversalHours(b));
}

}  // namespace zodiara
