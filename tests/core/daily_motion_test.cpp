#include "engine/daily_motion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/houses.h"
#include "engine/precise.h"

namespace zodiara {
namespace {

TEST(DailyMotion, TheShorterWayRoundIntoMinus180To180) {
    struct Case {
        const char* what;
        double beforeDeg, afterDeg, expectedDeg;
    };
    const Case cases[] = {
        {"forward", 10.0, 11.25, 1.25},
        {"backward: retrograde", 10.0, 9.99, -0.01},
        {"forward over 0° Aries", 359.5, 0.5, 1.0},
        {"backward over 0° Aries", 0.5, 359.5, -1.0},
        {"a station", 123.4, 123.4, 0.0},
        {"half a turn is +180, never -180", 0.0, 180.0, 180.0},
        {"half a turn the other way is +180 as well", 180.0, 0.0, 180.0},
        {"just short of half a turn backward", 180.0, 0.001, -179.999},
        {"longitudes outside [0, 360)", -1.0, 361.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(DailyMotionDeg(c.beforeDeg, c.afterDeg), c.expectedDeg, 1e-9);
    }
}

// The library's own speeds against the motion over the day around the moment (the central
// difference of its longitudes): the two differ only by the change of speed within the day,
// so sign and size must agree for every body, forward or backward.
TEST(PreciseMotions, SpeedsAgreeWithTheMotionOverTheDay) {
    for (const double julianDayUt : {JulianDayUt(1980, 7, 15, 14, 30), JulianDayUt(2000, 1, 1, 12, 0),
                                     JulianDayUt(1923, 3, 5, 0, 0)}) {
        SCOPED_TRACE(julianDayUt);
        const Result<PreciseMotions> motions = PreciseMotionsAt(julianDayUt);
        ASSERT_TRUE(motions.ok()) << motions.error().message;
        for (const Body body : kBodies) {
            SCOPED_TRACE(BodyName(body));
            const Result<double> before = PreciseLongitudeAt(julianDayUt - 0.5, body);
            const Result<double> after = PreciseLongitudeAt(julianDayUt + 0.5, body);
            const Result<double> now = PreciseLongitudeAt(julianDayUt, body);
            ASSERT_TRUE(before.ok() && after.ok() && now.ok());
            EXPECT_NEAR(motions->longitudesDeg[body], *now, 1e-9);
            const double differenceDeg = DailyMotionDeg(*before, *after);
            EXPECT_NEAR(motions->speedsDegPerDay[body], differenceDeg, 0.02 * std::abs(differenceDeg) + 1e-4);
        }
    }
}

}  // namespace
}  // namespace zodiara
