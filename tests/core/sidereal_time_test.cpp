#include "engine/sidereal_time.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/houses.h"

namespace zodiara {
namespace {

constexpr double kArcsecPerDeg = 3600.0;
constexpr double kSecondsOfTimePerDeg = 240.0;

// Signed difference a - b on the circle, (-180, 180].
double Arc(double a, double b) { return std::remainder(a - b, 360.0); }

// Meeus, Astronomical Algorithms, 2nd ed., example 12.a: 1987 April 10, 0h UT, mean sidereal
// time 13h10m46.3668s, apparent 13h10m46.1351s (nutation in longitude -3.788", true obliquity
// 23°26'36.85"); example 12.b: at 19h21m UT the mean sidereal time is 8h34m57.0896s, so
// the apparent one 0.2317s (the same correction, to 0.0001s) less.
TEST(SiderealTime, TheWorkedExamples) {
    const SkyOrientation midnight = SkyOrientationAt(JulianDayUt(1987, 4, 10, 0, 0));
    const double apparentSeconds = 13 * 3600 + 10 * 60 + 46.1351;
    EXPECT_NEAR(midnight.apparentSiderealTimeDeg * kSecondsOfTimePerDeg, apparentSeconds, 0.005);  // seconds of time
    EXPECT_NEAR(midnight.trueObliquityDeg * kArcsecPerDeg, (23 * 60 + 26) * 60 + 36.85, 0.05);  // arcseconds

    const SkyOrientation evening = SkyOrientationAt(JulianDayUt(1987, 4, 10, 19, 21));
    EXPECT_NEAR(evening.apparentSiderealTimeDeg * kSecondsOfTimePerDeg, (8 * 3600 + 34 * 60 + 57.0896) - 0.2317, 0.005);
}

// Against the library's own sidereal time (the right ascension of the meridian of
// swe_houses_ex2 at Greenwich) and true obliquity (SE_ECL_NUT), at random instants over the
// supported years 1901..2050 and at their ends; from 2050 the library's sidereal time is a
// long-term model of its own, which must be followed there too.
TEST(SiderealTime, AgreesWithTheEphemerisLibrary) {
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> instant(JulianDayUt(1901, 1, 1, 0, 0), JulianDayUt(2050, 12, 31, 23, 59));
    std::vector<double> instants = {JulianDayUt(1901, 1, 1, 0, 0),    JulianDayUt(2049, 11, 30, 23, 59),
                                    JulianDayUt(2049, 12, 1, 0, 0),   JulianDayUt(2049, 12, 31, 23, 59),
                                    JulianDayUt(2050, 1, 1, 0, 0),    JulianDayUt(2050, 1, 1, 0, 2),
                                    JulianDayUt(2050, 6, 30, 12, 0),  JulianDayUt(2050, 12, 31, 23, 59)};
    for (int i = 0; i < 2000; ++i) instants.push_back(instant(random));
    double worstSiderealArcsec = 0, worstObliquityArcsec = 0;
    for (const double jd : instants) {
        const SkyOrientation sky = SkyOrientationAt(jd);
        double cusps[13], angles[10], nutation[6];
        char error[AS_MAXCH];
        ASSERT_GE(swe_houses_ex2(jd, 0, 0.0, 0.0, 'O', cusps, angles, nullptr, nullptr, error), 0) << error;
        ASSERT_GE(swe_calc_ut(jd, SE_ECL_NUT, 0, nutation, error), 0) << error;
        worstSiderealArcsec = std::max(worstSiderealArcsec, std::fabs(Arc(sky.apparentSiderealTimeDeg, angles[2])) * kArcsecPerDeg);
        worstObliquityArcsec = std::max(worstObliquityArcsec, std::fabs(sky.trueObliquityDeg - nutation[0]) * kArcsecPerDeg);
        ASSERT_GE(sky.apparentSiderealTimeDeg, 0.0);
        ASSERT_LT(sky.apparentSiderealTimeDeg, 360.0);
    }
    EXPECT_LT(worstSiderealArcsec, 0.06);
    EXPECT_LT(worstObliquityArcsec, 0.03);
}

}  // namespace
}  // namespace zodiara
