#include "engine/sidereal_time.h"

#include <swephexp.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/nutation_data.h"
#include "engine/zodiac_sign.h"

namespace zodiara {
namespace {

constexpr double kDegreesPerHour = 15.0;

double ArgumentRad(const data::FundamentalArgument& a, double t) {
    return (a.constantDeg + t * (a.perCenturyDeg + t * a.perCenturySquaredDeg) + t * t * t / a.centuriesCubedPerDeg) *
           kDegToRad;
}

struct Nutation {
    double longitudeDeg;
    double obliquityDeg;
};

Nutation NutationAt(double t) {
    const double d = ArgumentRad(data::kElongationD, t);
    const double m = ArgumentRad(data::kSunAnomalyM, t);
    const double mPrime = ArgumentRad(data::kMoonAnomalyMPrime, t);
    const double f = ArgumentRad(data::kMoonLatitudeF, t);
    const double omega = ArgumentRad(data::kNodeOmega, t);
    double longitude = 0.0, obliquity = 0.0;  // 0.0001"
    for (const data::NutationTerm& term : data::kNutationTerms) {
        const double argument = term.d * d + term.m * m + term.mPrime * mPrime + term.f * f + term.omega * omega;
        longitude += (term.longitude + term.longitudePerCentury * t) * std::sin(argument);
        obliquity += (term.obliquity + term.obliquityPerCentury * t) * std::cos(argument);
    }
    constexpr double kUnitsPerDegree = 1e4 * kArcsecPerDegree;
    return {longitude / kUnitsPerDegree, obliquity / kUnitsPerDegree};
}

// IAU 2006 mean obliquity, arcseconds.
double MeanObliquityArcsec(double t) {
    return 84381.406 + t * (-46.836769 + t * (-0.0001831 + t * (0.00200340 + t * (-0.000000576 - 0.0000000434 * t))));
}

// Greenwich mean sidereal time, degrees (not reduced): the Earth rotation angle plus the
// IAU 2006 polynomial.
double MeanSiderealTimeDeg(double julianDayUt, double t) {
    const double daysUt = julianDayUt - kJ2000;
    // The rotation angle in turns, its whole turns dropped before they cost precision.
    const double turns = std::fmod(0.7790572732640 + 0.00273781191135448 * daysUt, 1.0) + std::fmod(daysUt, 1.0);
    const double polynomialArcsec =
        0.014506 + t * (4612.156534 + t * (1.3915817 + t * (-0.00000044 + t * (-0.000029956 - 0.0000000368 * t))));
    return kFullCircleDeg * turns + polynomialArcsec / kArcsecPerDegree;
}

// The library uses the same IAU 2006 sidereal time up to the start of 2050 and a long-term
// model of its own from then on; from a month before that its own function is asked, which
// is right on either side (only slower).
constexpr double kLibraryModelFromJd = 2469807.5 - 31.0;  // 1 December 2049, 0h UT

}  // namespace

SkyOrientation SkyOrientationAt(double julianDayUt) {
    const double t = (julianDayUt - kJ2000) / kDaysPerCentury;
    const Nutation nutation = NutationAt(t);
    const double trueObliquityDeg = MeanObliquityArcsec(t) / kArcsecPerDegree + nutation.obliquityDeg;
    if (julianDayUt >= kLibraryModelFromJd) {
        // The library's own sidereal time for this obliquity and nutation, in hours.
        const double siderealHours = swe_sidtime0(julianDayUt, trueObliquityDeg, nutation.longitudeDeg);
        return {NormalizedLongitudeDeg(siderealHours * kDegreesPerHour), trueObliquityDeg};
    }
    const double equationOfEquinoxesDeg = nutation.longitudeDeg * std::cos(trueObliquityDeg * kDegToRad);
    return {NormalizedLongitudeDeg(MeanSiderealTimeDeg(julianDayUt, t) + equationOfEquinoxesDeg), trueObliquityDeg};
}

}  // namespace zodiara
