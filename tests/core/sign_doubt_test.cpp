#include "engine/sign_doubt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "chart/zones.h"
#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/precise.h"
#include "run/birth_moment.h"
#include "run/chart_state.h"
#include "run/steps.h"

namespace zodiara {
namespace {

// The checks of a birth record at its own moment (its zone texts and daylight-saving flag);
// empty when the record has none.
std::optional<double> LagHours(const BirthData& birth, Body body) {
    const std::optional<Moment> moment = MomentOfRecord(birth);
    return moment ? DefinedTimeLagHours(birth, *moment, body) : std::nullopt;
}

std::optional<PerBody<PreciseEstimate>> Estimates(const BirthData& birth, const PerBody<double>& defined) {
    const std::optional<Moment> moment = MomentOfRecord(birth);
    return moment ? PreciseEstimates(birth, *moment, defined) : std::nullopt;
}

TEST(SignDoubt, MayBeInDoubtOnlyWithinTheMarginOfASignBoundary) {
    struct Case {
        double longitudeDeg;
        double marginDeg;
        bool inDoubt;
    };
    const Case cases[] = {
        {149.96, 0.05, true}, {149.94, 0.05, false}, {150.04, 0.05, true}, {150.06, 0.05, false},
        {359.99, 0.05, true}, {0.0, 0.05, true},     {1.5, 1.6, true},     {1.7, 1.6, false},
        {28.5, 1.6, true},    {28.3, 1.6, false},    {360.0, 0.0, true},   {15.0, 14.9, false},
        {15.0, 15.0, true},   {-1.0, 1.6, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayBeInDoubt(c.longitudeDeg, c.marginDeg), c.inDoubt) << c.longitudeDeg << " within " << c.marginDeg;
    }
}

BirthData BirthAt(const char* zoneHoursText, const char* zoneMinutesText, double longitudeDeg, bool daylightSaving) {
    BirthData b;
    b.Year = 1980, b.Month = 7, b.Day = 15, b.Hour = 10, b.Minute = 30;
    b.ZoneHoursText = zoneHoursText;
    b.ZoneMinutesText = zoneMinutesText;
    b.ZoneHours = static_cast<std::int16_t>(std::abs(std::stoi(zoneHoursText)));
    b.ZoneMinutes = static_cast<std::int16_t>(std::abs(std::stoi(zoneMinutesText)));
    b.IsEast = longitudeDeg > 0 ? kTrue : kFalse;
    b.LonDeg = static_cast<std::int16_t>(std::fabs(longitudeDeg));
    b.LonMin = static_cast<std::int16_t>(std::lround((std::fabs(longitudeDeg) - b.LonDeg) * 60.0)) % 60;
    b.IsDaylightSaving = daylightSaving ? kTrue : kFalse;
    return b;
}

// The defined engine's instants against the precise engine's (local time minus the zone's
// offset, minus an hour of daylight saving): the planets ignore daylight saving, the Moon
// takes the zone's direction and the daylight-saving hour's from the longitude.
TEST(SignDoubt, TheLagOfTheDefinedEnginesInstants) {
    struct Case {
        const char* what;
        BirthData birth;
        double moonLagHours;
        double planetLagHours;
    };
    const Case cases[] = {
        {"New York, EST", BirthAt("5", "0", -74.0, false), 0.0, 0.0},
        {"New York, EST, daylight saving", BirthAt("5", "0", -74.0, true), 0.0, 1.0},
        {"Madrid, CET", BirthAt("-1", "0", -3.7, false), 2.0, 0.0},
        {"Madrid, CET, daylight saving", BirthAt("-1", "0", -3.7, true), 2.0, 1.0},
        {"Sydney, daylight saving", BirthAt("-10", "0", 151.2, true), 0.0, 1.0},
        {"Delhi", BirthAt("-5", "-30", 77.2, false), 0.0, 0.0},
        {"India's zone west of Greenwich", BirthAt("-5", "-30", -0.5, false), 11.0, 0.0},
        {"Greenwich itself counts as west", BirthAt("-1", "0", 0.0, true), 2.0, 1.0},
        {"Honolulu's zone east of Greenwich", BirthAt("10", "0", 10.0, true), -20.0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(*LagHours(c.birth, Body::Moon), c.moonLagHours, 1e-9) << c.what;
        for (const Body body : {Body::Sun, Body::Mercury, Body::Pluto})
            EXPECT_NEAR(*LagHours(c.birth, body), c.planetLagHours, 1e-9) << c.what << ' ' << BodyName(body);
    }
    // A birth with no Universal Time has no estimates: every place is in doubt.
    BirthData none = cases[0].birth;
    none.Day = 31, none.Month = 6;
    EXPECT_FALSE(LagHours(none, Body::Moon));
    EXPECT_FALSE(Estimates(none, PerBody<double>{}));
}

// The estimates: the planets and the Sun moved to the equinox of date by the precession, with
// their own error plus their motion over the hour of daylight saving the defined engine skips;
// the Moon moved along its own series to the precise instant.
TEST(SignDoubt, TheEstimatesOfThePreciseLongitudes) {
    PerBody<double> defined;
    for (const Body body : kBodies) defined[body] = 15.0 + 30.0 * static_cast<double>(Index(body));
    // New York, 15 July 1980 10:30 EST: 1980-07-15 15:30 UT, 19.46 years before J2000, when the
    // precession in longitude was -0.2718° (IERS Conventions 2010, p_A).
    const auto estimates = Estimates(BirthAt("5", "0", -74.0, false), defined);
    ASSERT_TRUE(estimates);
    EXPECT_NEAR((*estimates)[Body::Sun].longitudeDeg, 15.0 - 0.2718, 1e-4);
    EXPECT_NEAR((*estimates)[Body::Pluto].longitudeDeg, 285.0 - 0.2718, 1e-4);
    EXPECT_EQ((*estimates)[Body::Moon].longitudeDeg, 45.0);  // the same instant: unmoved
    EXPECT_EQ((*estimates)[Body::Saturn].marginDeg, 0.23);
    EXPECT_EQ((*estimates)[Body::Moon].marginDeg, 0.055);

    // With daylight saving the planets' margin grows by an hour of their greatest motion.
    const auto summer = Estimates(BirthAt("5", "0", -74.0, true), defined);
    EXPECT_NEAR((*summer)[Body::Mercury].marginDeg, 0.035 + 2.21 / 24.0, 1e-12);
    EXPECT_EQ((*summer)[Body::Moon].marginDeg, 0.055);

    // Madrid: the defined Moon's instant lies 2 hours after the precise one; moved back, the
    // estimate is the defined Moon's own series at the precise instant.
    const BirthData madrid = BirthAt("-1", "0", -3.7, false);
    PerBody<double> madridDefined = defined;
    madridDefined[Body::Moon] = MoonLongitudeOf(madrid);
    const auto moved = Estimates(madrid, madridDefined);
    const ClockReading ut = MomentOfRecord(madrid)->ut;
    EXPECT_NEAR((*moved)[Body::Moon].longitudeDeg,
                MoonLongitudeAt(JulianDayNumber(static_cast<std::int16_t>(ut.month), static_cast<std::int16_t>(ut.day),
                                                static_cast<std::int16_t>(ut.year)),
                                ut.hour + ut.minute / 60.0),
                1e-9);
    EXPECT_GT(madridDefined[Body::Moon] - (*moved)[Body::Moon].longitudeDeg, 0.9);  // two hours of the Moon

    // Outside the span the margins were measured over, every place is in doubt.
    BirthData early = BirthAt("5", "0", -74.0, false);
    early.Year = 1850;
    EXPECT_FALSE(Estimates(early, defined));
}

TEST(SignDoubt, ThePreciseSignWhereItDiffers) {
    PerBody<double> defined;
    PerBody<double> precise;
    for (const Body body : kBodies) defined[body] = precise[body] = 15.0 + 30.0 * static_cast<double>(Index(body));
    defined[Body::Mars] = 150.2;  // Virgo 0.2; Leo 29.93 with the precession of 1980, 0.12 in doubt
    precise[Body::Mars] = 149.9;
    defined[Body::Moon] = 0.01;   // Aries 0.01, within the Moon's 0.055
    precise[Body::Moon] = 359.98;  // Pisces, across 0° Aries
    defined[Body::Saturn] = 60.1;  // Gemini 0.1; Taurus 29.83 precessed, within Saturn's 0.23
    precise[Body::Saturn] = 60.05;  // ... but Gemini by the precise engine
    defined[Body::Venus] = 88.7;   // near a boundary, but precessed 1.57° from it
    precise[Body::Venus] = 88.4;
    defined[Body::Uranus] = 240.2;  // Sagittarius 0.2; Scorpio 29.93 precessed, 0.07 from the
    precise[Body::Uranus] = 239.95;  // boundary and beyond Uranus's 0.06: Scorpio unasked

    PerBody<std::optional<Sign>> expected;
    expected[Body::Mars] = Sign::Leo;
    expected[Body::Moon] = Sign::Pisces;
    expected[Body::Uranus] = Sign::Scorpio;
    EXPECT_EQ(SignsInDoubt(defined, precise), expected);

    // The callback form asks only for the bodies whose estimate is near a boundary (New York,
    // 15 July 1980 10:30 EST: the precession then was -0.27°).
    const BirthData newYork = BirthAt("5", "0", -74.0, false);
    std::vector<Body> asked;
    const auto lookUp = [&](Body body) -> std::optional<double> {
        asked.push_back(body);
        return precise[body];
    };
    EXPECT_EQ(SignsInDoubt(newYork, *MomentOfRecord(newYork), defined, lookUp), expected);
    EXPECT_EQ(asked, (std::vector<Body>{Body::Moon, Body::Mars, Body::Saturn}));

    // A precise position that cannot be had gives no note for the bodies that needed it.
    PerBody<std::optional<Sign>> unasked;
    unasked[Body::Uranus] = Sign::Scorpio;
    EXPECT_EQ(SignsInDoubt(newYork, *MomentOfRecord(newYork), defined, [](Body) { return std::optional<double>(); }), unasked);
}

// The margins against the two engines themselves: over random births 1901..2050, in any zone
// at any longitude (so zones on either side of Greenwich from the longitude), with and without
// daylight saving, asking the precise engine only for the bodies in doubt gives exactly what
// comparing all ten precise longitudes gives.
TEST(SignDoubt, TheFastFormEqualsTheExactFormOverRandomBirths) {
    ChartState state;
    InitZoneTables(state.zones);
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> year(1901, 2050), month(1, 12), day(1, 31), hour(0, 23), minute(0, 59);
    std::uniform_int_distribution<int> zone(0, kZoneCount - 1), coin(0, 1), inTwenty(0, 19);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);

    int births = 0, differing = 0, moonAcrossGreenwich = 0, asked = 0;
    while (births < 5000) {
        BirthData& b = state.birth;
        b.Year = static_cast<std::int16_t>(year(random));
        b.Month = static_cast<std::int16_t>(month(random));
        b.Day = static_cast<std::int16_t>(day(random));
        b.Hour = static_cast<std::int16_t>(hour(random));
        b.Minute = static_cast<std::int16_t>(minute(random));
        const int z = zone(random);
        b.ZoneHoursText = state.zones.ZoneHourTable[z];
        b.ZoneMinutesText = state.zones.ZoneMinuteTable[z];
        b.ZoneHours = static_cast<std::int16_t>(std::abs(std::stoi(b.ZoneHoursText)));
        b.ZoneMinutes = static_cast<std::int16_t>(std::abs(std::stoi(b.ZoneMinutesText)));
        const double longitudeDeg = inTwenty(random) == 0 ? 0.0 : longitude(random);
        b.IsEast = longitudeDeg > 0 ? kTrue : kFalse;
        b.LonDeg = static_cast<std::int16_t>(std::fabs(longitudeDeg));
        b.LonMin = static_cast<std::int16_t>((std::fabs(longitudeDeg) - b.LonDeg) * 60.0);
        b.IsDaylightSaving = coin(random) ? kTrue : kFalse;

        const std::optional<Moment> moment = MomentOfRecord(b);
        if (!moment) continue;  // 31 June and the like
        const Result<PerBody<double>> precise = PreciseLongitudesOf(*moment);
        ASSERT_TRUE(precise);
        ++births;
        ComputeMoon(state);
        ComputePlanets(state);
        PerBody<double> defined;
        for (const Body body : kBodies) defined[body] = state.Longitude(body);

        const PerBody<std::optional<Sign>> exact = SignsInDoubt(defined, *precise);
        const PerBody<std::optional<Sign>> fast = SignsInDoubt(b, *moment, defined, [&](Body body) -> std::optional<double> {
            ++asked;
            return (*precise)[body];
        });
        EXPECT_EQ(fast, exact) << "birth " << b.Year << '-' << b.Month << '-' << b.Day << ' ' << b.Hour << ':'
                               << b.Minute << " zone " << z << " longitude " << longitudeDeg << " daylight saving "
                               << (b.IsDaylightSaving != kFalse);
        for (const Body body : kBodies) differing += exact[body] ? 1 : 0;
        if (exact[Body::Moon] && std::fabs(*LagHours(b, Body::Moon)) > 1.5) ++moonAcrossGreenwich;
    }
    // The sample does reach the boundaries, including Moons moved by a zone across Greenwich,
    // and the precise engine is asked for about one birth in ten.
    EXPECT_GT(differing, 500);
    EXPECT_GT(moonAcrossGreenwich, 20);
    EXPECT_LT(asked, births / 8);
}

}  // namespace
}  // namespace zodiara
