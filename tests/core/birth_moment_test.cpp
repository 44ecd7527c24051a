// The birth's moment: one instant of Universal Time from every kind of clock, to the second,
// and the run that leaves it in the chart state.

#include "run/birth_moment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/worked_birth.h"
#include "common/zone_clock_cases.h"
#include "reading/reading_sink.h"
#include "run/run.h"

namespace zodiara {
namespace {

constexpr int kEst = 27;  // "Eastern Standard Time,EST,-5.0"
constexpr int kIst = 34;  // "Indian Time, IST, +5.3"

// Builds a record at 40°43'N, 74°00'W from the given local date and time without checking them, so
// impossible readings such as hour 24 reach MomentOf as they are; the daylight-saving box is
// stored as kTrue or kFalse.
BirthData Birth(int year, int month, int day, int hour, int minute, bool daylightSaving = false) {
    BirthData b;
    b.Year = static_cast<std::int16_t>(year);
    b.Month = static_cast<std::int16_t>(month);
    b.Day = static_cast<std::int16_t>(day);
    b.Hour = static_cast<std::int16_t>(hour);
    b.Minute = static_cast<std::int16_t>(minute);
    b.LatDeg = 40, b.LatMin = 43, b.IsNorth = kTrue;
    b.LonDeg = 74, b.LonMin = 0, b.IsEast = kFalse;
    b.IsDaylightSaving = daylightSaving ? kTrue : kFalse;
    return b;
}

// Julian days: 2000-01-01 00:00 UT is 2451544.5 (the epoch J2000 is 12:00 that day).
TEST(MomentOf, EveryClockGivesItsUniversalTimeToTheSecond) {
    // ut is the expected Universal Time reading and offsetSeconds is the offset the moment
    // reports, local minus UT: EST's 10:30 at -5 h gives 15:30 UT, and the ticked box makes it -4
    // h and 14:30.
    struct Case {
        const char* what;
        BirthData birth;
        BirthClock clock;
        ClockReading ut;
        int offsetSeconds;
    };
    const Case cases[] = {
        {"a list entry", Birth(2000, 1, 1, 10, 30), {.zoneIndex = kEst}, {2000, 1, 1, 15, 30, 0}, -5 * 3600},
        {"a list entry with the daylight-saving box", Birth(2000, 1, 1, 10, 30, true), {.zoneIndex = kEst},
         {2000, 1, 1, 14, 30, 0}, -4 * 3600},
        {"a half-hour entry back over the year end", Birth(2000, 1, 1, 3, 0), {.zoneIndex = kIst},
         {1999, 12, 31, 21, 30, 0}, 5 * 3600 + 1800},
        {"an offset with seconds", Birth(1910, 6, 1, 12, 0), {.offsetSeconds = -(25 * 60 + 21)},
         {1910, 6, 1, 12, 25, 21}, -(25 * 60 + 21)},
        {"seconds carried over midnight", Birth(1901, 6, 1, 23, 59), {.offsetSeconds = -(43 * 60 + 8)},
         {1901, 6, 2, 0, 42, 8}, -(43 * 60 + 8)},
        // an offset's clock knows nothing of the record's box
        {"an offset beside a ticked box", Birth(2000, 1, 1, 10, 30, true), {.offsetSeconds = -4 * 3600},
         {2000, 1, 1, 14, 30, 0}, -4 * 3600},
    };
    for (const auto& c : cases) {
        const std::optional<Moment> moment = MomentOf(c.birth, c.clock);
        ASSERT_TRUE(moment) << c.what;
        EXPECT_EQ(moment->ut, c.ut) << c.what;
        EXPECT_EQ(moment->offsetSeconds, c.offsetSeconds) << c.what;
        // jdUt is checked against a second route: the Julian day of the UT date's midnight plus
        // the fraction of the day, so 15:30 adds 55800 / 86400 ≈ 0.645833.
        const double secondOfDay = c.ut.hour * 3600.0 + c.ut.minute * 60.0 + c.ut.second;
        EXPECT_NEAR(moment->jdUt, MomentOf(Birth(c.ut.year, c.ut.month, c.ut.day, 0, 0), BirthClock{})->jdUt +
                                      secondOfDay / 86400.0, 1e-9)
            << c.what;
        // The local reading stays the record's own, with seconds at zero, whatever the offset.
        EXPECT_EQ(moment->local, (ClockReading{c.birth.Year, c.birth.Month, c.birth.Day, c.birth.Hour, c.birth.Minute, 0}));
        EXPECT_DOUBLE_EQ(moment->latitudeDeg, 40.0 + 43.0 / 60.0) << c.what;
        EXPECT_DOUBLE_EQ(moment->longitudeDeg, -74.0) << c.what;
    }
    // A default clock adds no offset, so midnight local is midnight UT and the known Julian day
    // anchors the check above.
    EXPECT_DOUBLE_EQ(MomentOf(Birth(2000, 1, 1, 0, 0), BirthClock{})->jdUt, 2451544.5);
    EXPECT_EQ(UtText(*MomentOf(Birth(1910, 6, 1, 12, 0), {.offsetSeconds = -(25 * 60 + 21)})),
              "1910-06-01T12:25:21Z");
}

// 1981 is not a leap year, April has no 31st, and hour 24 is refused; list entries are valid from
// 0 to 70, so 71 and -1 fail.
TEST(MomentOf, EmptyForADateOrTimeThatDoesNotExistOrAnEntryOutsideTheList) {
    EXPECT_FALSE(MomentOf(Birth(1981, 2, 29, 12, 0), {.zoneIndex = kEst}));
    EXPECT_FALSE(MomentOf(Birth(1980, 4, 31, 12, 0), {}));
    EXPECT_FALSE(MomentOf(Birth(1980, 4, 1, 24, 0), {}));
    EXPECT_FALSE(MomentOf(Birth(1980, 4, 1, 12, 0), {.zoneIndex = 71}));
    EXPECT_FALSE(MomentOf(Birth(1980, 4, 1, 12, 0), {.zoneIndex = -1}));
    EXPECT_TRUE(MomentOf(Birth(1980, 4, 1, 12, 0), {.zoneIndex = 70}));
}

// The record's zone fields hold minutes: an offset with seconds goes into them rounded down,
// while the moment keeps the seconds.
TEST(BirthClock, OffsetMinutesRoundDown) {
    // Rounding is toward minus infinity: -1521 s is -25.35 min and becomes -26, while 20476 s is
    // 341.27 min and becomes 341.
    EXPECT_EQ((BirthClock{.offsetSeconds = -(25 * 60 + 21)}).offsetMinutes(), -26);
    EXPECT_EQ((BirthClock{.offsetSeconds = 5 * 3600 + 41 * 60 + 16}).offsetMinutes(), 341);
    EXPECT_EQ((BirthClock{.offsetSeconds = -4 * 3600}).offsetMinutes(), -240);
    EXPECT_EQ((BirthClock{.offsetSeconds = 0}).offsetMinutes(), 0);
}

TEST(RunCalculation, LeavesTheMomentOfTheClockInTheState) {
    ChartState state;
    NullSink sink;
    // With its own clock, the worked birth's local 10:30 lands at 15:30 UT, and that moment must
    // be left in the state.
    ASSERT_FALSE(RunCalculation(testing::WorkedBirthForm(), state, sink));
    ASSERT_TRUE(state.moment);
    EXPECT_EQ(UtText(*state.moment), "1980-07-15T15:30:00Z");

    // The -25:21 offset carries seconds, so the moment is 10:30 + 0:25:21 = 10:55:21 UT. The
    // record keeps only minutes: -1521 s rounds down to -26, stored as hours "0" and minutes "26"
    // with the box cleared.
    const BirthClock dublin{.offsetSeconds = -(25 * 60 + 21), .zone = "Europe/Dublin"};
    ASSERT_FALSE(RunCalculation(testing::WorkedBirthForm(), dublin, state, sink, Engine::Precise));
    ASSERT_TRUE(state.moment);
    EXPECT_EQ(UtText(*state.moment), "1980-07-15T10:55:21Z");
    EXPECT_EQ(state.birth.ZoneHoursText, "0");  // the record: 26 minutes west
    EXPECT_EQ(state.birth.ZoneMinutesText, "26");
    EXPECT_EQ(state.birth.IsDaylightSaving, kFalse);
}

// The atlas's clock with the list entry it matches, and the table of zones to the second.
TEST(ClockInZone, TheOffsetInForceWithItsListEntry) {
    // The same place and moment in summer is expected to give -4 h with its matching list entry.
    const auto summer = ClockInZone("America/New_York", {2040, 7, 15, 10, 30}, "United States");
    ASSERT_TRUE(summer) << summer.error().message;
    EXPECT_EQ(summer->offset.offsetSeconds, -4 * 3600);
    EXPECT_EQ(summer->zoneIndex, 24);  // Eastern Daylight Time
    const auto dublin = ClockInZone("Europe/Dublin", {1910, 6, 1, 12, 0}, "Ireland");
    ASSERT_TRUE(dublin);
    // An offset with seconds matches no list entry.
    EXPECT_EQ(dublin->zoneIndex, std::nullopt);  // no entry keeps seconds
    // For each case in the shared table, a Skipped case gives no clock, a note appears only for an
    // Ambiguous case, and the zone name is carried into the clock.
    for (const auto& c : testing::kZoneClockCases) {
        const auto clock = BirthClockInZone(c.zone, {c.year, c.month, c.day, c.hour, c.minute});
        EXPECT_EQ(bool(clock), c.kind != testing::ClockKind::Skipped) << c.zone << ' ' << c.year;
        if (!clock) continue;
        EXPECT_EQ(clock->offsetSeconds, c.offsetSeconds) << c.zone << ' ' << c.year;
        EXPECT_EQ(clock->note.empty(), c.kind != testing::ClockKind::Ambiguous) << c.zone << ' ' << c.year;
        EXPECT_EQ(clock->zone, c.zone);
    }
}

}  // namespace
}  // namespace zodiara
