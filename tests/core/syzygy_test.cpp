#include "engine/syzygy.h"

#include <gtest/gtest.h>

#include "engine/houses.h"
#include "engine/precise.h"

namespace zodiara {
namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kMinute = 60.0 * kSecond;

// An elongation growing evenly by 12.19° a day through 0 at t0 (the mean synodic month is
// 29.53 days: 360/29.53 = 12.19), given unwrapped, so that the search must take it modulo 360.
ElongationAt Even(double t0) {
    return [t0](double julianDayUt) -> Result<double> { return 3600.0 + 12.19 * (julianDayUt - t0); };
}

TEST(PrenatalSyzygy, LastNewOrFullMoonWhicheverIsLater) {
    constexpr double t0 = 2444400.0;
    constexpr double halfMonth = 180.0 / 12.19;
    struct Case {
        const char* what;
        double birth;
        SyzygyKind kind;
        double expected;
    };
    const Case cases[] = {
        {"three days after new", t0 + 3.0, SyzygyKind::New, t0},
        {"a minute after new", t0 + kMinute, SyzygyKind::New, t0},
        {"at the new Moon itself", t0, SyzygyKind::New, t0},
        {"a minute before full: still the new Moon", t0 + halfMonth - kMinute, SyzygyKind::New, t0},
        {"a minute after full", t0 + halfMonth + kMinute, SyzygyKind::Full, t0 + halfMonth},
        {"a minute before the next new: the full Moon", t0 + 2 * halfMonth - kMinute, SyzygyKind::Full, t0 + halfMonth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<Syzygy> s = PrenatalSyzygy(Even(t0), c.birth);
        ASSERT_TRUE(s.ok()) << s.error().message;
        EXPECT_EQ(s->kind, c.kind);
        EXPECT_NEAR(s->julianDayUt, c.expected, 1.5 * kSecond);
        EXPECT_LE(s->julianDayUt, c.birth);
    }
}

TEST(PrenatalSyzygy, FailuresOfTheElongationAreReported) {
    const ElongationAt failing = [](double) -> Result<double> { return Error{"no ephemeris"}; };
    const Result<Syzygy> failed = PrenatalSyzygy(failing, 2444400.0);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message, "no ephemeris");

    const ElongationAt still = [](double) -> Result<double> { return 90.0; };  // never moves
    EXPECT_FALSE(PrenatalSyzygy(still, 2444400.0).ok());
}

// Published moments of the Moon's phases (US Naval Observatory, phases of the Moon 2000, UT:
// new Moon January 6 18:14, full Moon January 21 04:40, the night of the total lunar eclipse),
// and Meeus, Astronomical Algorithms, 2nd ed., example 49.a: new Moon 1977 February 18,
// 3h37m42s TD, that is 3h36m54s UT with ΔT = 48 s.
TEST(PrenatalSyzygy, PreciseEngineFindsPublishedLunations) {
    const ElongationAt elongation = [](double julianDayUt) -> Result<double> {
        const Result<double> moon = PreciseLongitudeAt(julianDayUt, Body::Moon);
        if (!moon) return moon.error();
        const Result<double> sun = PreciseLongitudeAt(julianDayUt, Body::Sun);
        if (!sun) return sun.error();
        return *moon - *sun;
    };
    struct Case {
        const char* what;
        double birth;
        SyzygyKind kind;
        double published;
    };
    const Case cases[] = {
        {"2000-01-10", JulianDayUt(2000, 1, 10, 0, 0), SyzygyKind::New, JulianDayUt(2000, 1, 6, 18, 14)},
        {"2000-01-25", JulianDayUt(2000, 1, 25, 0, 0), SyzygyKind::Full, JulianDayUt(2000, 1, 21, 4, 40)},
        {"1977-02-20", JulianDayUt(1977, 2, 20, 0, 0), SyzygyKind::New,
         JulianDayUt(1977, 2, 18, 3, 36) + 54 * kSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<Syzygy> s = PrenatalSyzygy(elongation, c.birth);
        ASSERT_TRUE(s.ok()) << s.error().message;
        EXPECT_EQ(s->kind, c.kind);
        EXPECT_NEAR(s->julianDayUt, c.published, kMinute);
    }
}

}  // namespace
}  // namespace zodiara
