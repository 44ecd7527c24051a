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

}  // namespace

SkyOrientation SkyOrientationAt(double julianDayUt) {
    const double t = (julianDayUt - kJ2000) / kDaysPerCentury;
    const Nutation nutation = NutationAt(t);
    const double trueObliquityDeg = MeanObliquityArcsec(t) / kArcsecPerDegree + nutation.obliquityDeg;
    // The library's own sidereal time for this obliquity and nutation, in hours: its model
    // changes with the date, and the house routine's angles follow it.
    const double siderealHours = swe_sidtime0(julianDayUt, trueObliquityDeg, nutation.longitudeDeg);
    return {NormalizedLongitudeDeg(siderealHours * kDegreesPerHour), trueObliquityDeg};
}

}  // namespace zodiara
