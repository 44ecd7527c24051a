#include "engine/sign_doubt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "chart/zones.h"
#include "engine/precise.h"
#include "run/chart_state.h"
#include "run/steps.h"

namespace zodiara {
namespace {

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
        EXPECT_NEAR(*DefinedTimeLagHours(c.birth, Body::Moon), c.moonLagHours, 1e-9) << c.what;
        for (const Body body : {Body::Sun, Body::Mercury, Body::Pluto})
            EXPECT_NEAR(*DefinedTimeLagHours(c.birth, body), c.planetLagHours, 1e-9) << c.what << ' ' << BodyName(body);
    }
    // Madrid: 0.055° of the Moon's own error and two hours of its greatest motion, 15.40° a day.
    EXPECT_NEAR(SignDoubtMarginDeg(cases[2].birth, Body::Moon), 0.055 + 15.40 / 12.0, 1e-12);
    // A birth with no Universal Time leaves every place in doubt.
    BirthData none = cases[0].birth;
    none.Day = 31, none.Month = 6;
    EXPECT_FALSE(DefinedTimeLagHours(none, Body::Moon));
    EXPECT_EQ(SignDoubtMarginDeg(none, Body::Sun), kSignWidthDeg);
}

TEST(SignDoubt, ThePreciseSignWhereItDiffers) {
    PerBody<double> defined;
    PerBody<double> precise;
    for (const Body body : kBodies) defined[body] = precise[body] = 15.0 + 30.0 * static_cast<double>(Index(body));
    defined[Body::Mars] = 149.5;  // Leo 29.5
    precise[Body::Mars] = 150.3;  // Virgo 0.3
    defined[Body::Moon] = 0.01;   // Aries 0.01
    precise[Body::Moon] = 359.98;  // Pisces, across 0° Aries
    defined[Body::Venus] = 88.7;  // near a boundary, but on the same side by both engines
    precise[Body::Venus] = 89.5;

    PerBody<std::optional<Sign>> expected;
    expected[Body::Mars] = Sign::Virgo;
    expected[Body::Moon] = Sign::Pisces;
    EXPECT_EQ(SignsInDoubt(defined, precise), expected);

    // The callback form asks only for the bodies near a boundary (a birth whose instants agree:
    // margins of about 1.4° for the planets, 0.055° for the Moon).
    const BirthData newYork = BirthAt("5", "0", -74.0, false);
    std::vector<Body> asked;
    const auto lookUp = [&](Body body) -> std::optional<double> {
        asked.push_back(body);
        return precise[body];
    };
    EXPECT_EQ(SignsInDoubt(newYork, defined, lookUp), expected);
    EXPECT_EQ(asked, (std::vector<Body>{Body::Moon, Body::Venus, Body::Mars}));

    // A precise position that cannot be had gives no note.
    PerBody<std::optional<Sign>> none;
    EXPECT_EQ(SignsInDoubt(newYork, defined, [](Body) { return std::optional<double>(); }), none);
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

        const Result<PerBody<double>> precise = PreciseLongitudesOf(b);
        if (!precise) continue;  // 31 June and the like
        ++births;
        ComputeMoon(state);
        ComputePlanets(state);
        PerBody<double> defined;
        for (const Body body : kBodies) defined[body] = state.Longitude(body);

        const PerBody<std::optional<Sign>> exact = SignsInDoubt(defined, *precise);
        const PerBody<std::optional<Sign>> fast = SignsInDoubt(b, defined, [&](Body body) -> std::optional<double> {
            ++asked;
            return (*precise)[body];
        });
        EXPECT_EQ(fast, exact) << "birth " << b.Year << '-' << b.Month << '-' << b.Day << ' ' << b.Hour << ':'
                               << b.Minute << " zone " << z << " longitude " << longitudeDeg << " daylight saving "
                               << (b.IsDaylightSaving != kFalse);
        for (const Body body : kBodies) differing += exact[body] ? 1 : 0;
        if (exact[Body::Moon] && std::fabs(*DefinedTimeLagHours(b, Body::Moon)) > 1.5) ++moonAcrossGreenwich;
    }
    // The sample does reach the boundaries, including Moons moved by a zone across Greenwich,
    // and the precise engine is asked for a small part of the bodies only.
    EXPECT_GT(differing, 500);
    EXPECT_GT(moonAcrossGreenwich, 20);
    EXPECT_LT(asked, births * static_cast<int>(kBodyCount) / 3);
}

}  // namespace
}  // namespace zodiara
