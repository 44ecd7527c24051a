// The UTC offset in force in an IANA zone at a local time, and fixed offsets as typed.
// Zone offsets are those of the system's tz database; `zdump -v -c 1970,1992 ZONE` shows:
//   America/New_York 1980: EST -5:00 until Sun Apr 27 01:59:59, EDT -4:00 (isdst=1) from
//     03:00; back to EST at Sun Oct 26 02:00 EDT = 01:00 EST.
//   Asia/Kathmandu: +05:30 until Tue Dec 31 1985 23:59:59, +05:45 from Wed Jan 1 1986 00:15.
//   Europe/London: "BST" +1:00 with isdst=0 from Oct 27 1968 until Sun Oct 31 1971 03:00,
//     when clocks went back to GMT 02:00.

#include "places/time_zones.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "common/zone_clock_cases.h"

namespace zodiara::places {
namespace {

// Each case reads one local wall-clock time in a named zone and checks the offset, daylight flag
// and abbreviation in force; none of these times falls in a repeated hour, so ambiguous must stay
// false for all of them.
TEST(OffsetInZone, GivesTheClockInForceThatDay) {
    struct Case {
        const char* zone;
        LocalDateTime local;
        int offsetSeconds;
        bool daylightSaving;
        const char* abbreviation;
    };
    // The 1980-04-27 01:59 case is the last minute of EST before the jump at 02:00. The London
    // cases show that daylightSaving follows the database's isdst flag and not the offset: +1:00
    // all year, yet false.
    const Case cases[] = {
        {"America/New_York", {1980, 1, 15, 12, 0}, -300 * 60, false, "EST"},
        {"America/New_York", {1980, 7, 15, 12, 0}, -240 * 60, true, "EDT"},
        {"America/New_York", {1980, 4, 27, 1, 59}, -300 * 60, false, "EST"},  // the last minute before the change
        {"America/New_York", {1980, 4, 27, 3, 0}, -240 * 60, true, "EDT"},
        {"Asia/Kathmandu", {1985, 6, 1, 12, 0}, 330 * 60, false, "+0530"},
        {"Asia/Kathmandu", {1990, 6, 1, 12, 0}, 345 * 60, false, "+0545"},
        {"Europe/London", {1971, 1, 15, 12, 0}, 60 * 60, false, "BST"},  // British Standard Time, all year
        {"Europe/London", {1971, 7, 15, 12, 0}, 60 * 60, false, "BST"},
        {"Europe/London", {1972, 1, 15, 12, 0}, 0, false, "GMT"},
        {"UTC", {2000, 2, 29, 23, 59}, 0, false, "UTC"},
    };
    for (const auto& c : cases) {
        const auto found = OffsetInZone(c.zone, c.local);
        // ASSERT ends the test at the first zone that fails, because the lines after it
        // dereference found.
        ASSERT_TRUE(found) << c.zone << " " << c.local.year << ": " << found.error().message;
        EXPECT_EQ(found->offsetSeconds, c.offsetSeconds) << c.zone << " " << c.local.year;
        EXPECT_EQ(found->daylightSaving, c.daylightSaving) << c.zone << " " << c.local.year;
        EXPECT_EQ(found->abbreviation, c.abbreviation) << c.zone << " " << c.local.year;
        EXPECT_FALSE(found->ambiguous) << c.zone << " " << c.local.year;
    }
}

// Every year up to 2100, beyond the zone files' listed changes, and offsets to the second.
TEST(OffsetInZone, TheTableOfZones) {
    using testing::ClockKind;
    // Each row of kZoneClockCases gives a zone, a local date and time, the kind of clock reading
    // expected and, for times that exist, the offset in seconds.
    for (const auto& c : testing::kZoneClockCases) {
        const auto found = OffsetInZone(c.zone, {c.year, c.month, c.day, c.hour, c.minute});
        const std::string what = std::string(c.zone) + " " + std::to_string(c.year) + "-" + std::to_string(c.month) +
                                 "-" + std::to_string(c.day) + " " + std::to_string(c.hour) + ":" +
                                 std::to_string(c.minute);
        // A skipped time must fail, and its message must name the zone after "does not exist in";
        // no offset is checked for it and the loop goes on to the next row.
        if (c.kind == ClockKind::Skipped) {
            ASSERT_FALSE(found) << what;
            EXPECT_NE(found.error().message.find("does not exist in " + std::string(c.zone)), std::string::npos)
                << found.error().message;
            continue;
        }
        ASSERT_TRUE(found) << what << ": " << found.error().message;
        EXPECT_EQ(found->offsetSeconds, c.offsetSeconds) << what;
        // Ambiguous is expected exactly for the rows of that kind, so a plain row reported as
        // ambiguous fails as well.
        EXPECT_EQ(found->ambiguous, c.kind == ClockKind::Ambiguous) << what;
    }
}

// The 2040 and 2100 times lie past the zone's last listed change, so the closing rule must give
// them. Offsets that are not whole minutes are printed to the second: Dublin goes from -0:25:21 to
// +0:34:39, exactly one hour later, so 02:30 falls in the skipped hour.
TEST(OffsetInZone, NamesChangesWithSecondsAndThoseOfTheClosingRule) {
    const auto skipped = OffsetInZone("America/New_York", {2040, 3, 11, 2, 30});
    ASSERT_FALSE(skipped);
    EXPECT_EQ(skipped.error().message,
              "2040-03-11 02:30 does not exist in America/New_York: clocks went from 02:00 to 03:00 "
              "(UTC-5:00 to UTC-4:00)");
    // In Sydney clocks go back from 03:00 to 02:00, so 02:30 happens twice; the first reading, at
    // UTC+11:00, is returned with daylightSaving set, and ambiguityNote explains the choice.
    const auto twice = OffsetInZone("Australia/Sydney", {2100, 4, 4, 2, 30});
    ASSERT_TRUE(twice);
    EXPECT_TRUE(twice->daylightSaving);
    EXPECT_EQ(twice->abbreviation, "AEDT");
    EXPECT_EQ(twice->ambiguityNote,
              "2100-04-04 02:30 occurs twice in Australia/Sydney: clocks went back from 03:00 to 02:00 "
              "(UTC+11:00 to UTC+10:00); the first, UTC+11:00 (daylight saving), is used");
    // A summer time in 2040 must still read as daylight saving under the closing rule.
    const auto summer = OffsetInZone("America/New_York", {2040, 7, 15, 10, 30});
    ASSERT_TRUE(summer);
    EXPECT_TRUE(summer->daylightSaving);
    EXPECT_EQ(summer->abbreviation, "EDT");
    // Dublin Mean Time ended when clocks went from 02:00 to 03:00 DMT, that is 03:00 IST.
    const auto dublin = OffsetInZone("Europe/Dublin", {1916, 5, 21, 2, 30});
    ASSERT_FALSE(dublin);
    EXPECT_EQ(dublin.error().message,
              "1916-05-21 02:30 does not exist in Europe/Dublin: clocks went from 02:00 to 03:00 "
              "(UTC-0:25:21 to UTC+0:34:39)");
}

// Each refused time lies inside the gap the clocks jumped over, and the message gives both
// wall-clock ends and both offsets. Kathmandu's gap is only a quarter hour, 00:00 to 00:15, so
// 00:10 is refused while 00:15 would exist.
TEST(OffsetInZone, RefusesATimeTheClocksSkippedNamingTheChange) {
    struct Case {
        const char* zone;
        LocalDateTime local;
        const char* message;
    };
    const Case cases[] = {
        {"America/New_York", {1980, 4, 27, 2, 30},
         "1980-04-27 02:30 does not exist in America/New_York: clocks went from 02:00 to 03:00 "
         "(UTC-5:00 to UTC-4:00)"},
        {"Asia/Kathmandu", {1986, 1, 1, 0, 10},
         "1986-01-01 00:10 does not exist in Asia/Kathmandu: clocks went from 00:00 to 00:15 "
         "(UTC+5:30 to UTC+5:45)"},
    };
    for (const auto& c : cases) {
        const auto found = OffsetInZone(c.zone, c.local);
        EXPECT_FALSE(found) << c.zone;
        EXPECT_EQ(found.error().message, c.message);
    }
}

// In a repeated hour the earlier reading, the one before clocks go back, is chosen and ambiguous
// is set: New York 01:30 on 1980-10-26 reads as UTC-4:00 with daylight saving.
TEST(OffsetInZone, TakesTheFirstOfATimeThatOccurredTwice) {
    const auto ny = OffsetInZone("America/New_York", {1980, 10, 26, 1, 30});
    ASSERT_TRUE(ny) << ny.error().message;
    EXPECT_TRUE(ny->ambiguous);
    EXPECT_EQ(ny->offsetSeconds, -240 * 60);
    EXPECT_TRUE(ny->daylightSaving);
    EXPECT_EQ(ny->ambiguityNote,
              "1980-10-26 01:30 occurs twice in America/New_York: clocks went back from 02:00 to 01:00 "
              "(UTC-4:00 to UTC-5:00); the first, UTC-4:00 (daylight saving), is used");

    // London 02:15 on 1971-10-31 occurs first at +1:00 and then at GMT; the first is taken, yet
    // daylightSaving stays false because that +1:00 had isdst=0.
    const auto london = OffsetInZone("Europe/London", {1971, 10, 31, 2, 15});
    ASSERT_TRUE(london) << london.error().message;
    EXPECT_TRUE(london->ambiguous);
    EXPECT_EQ(london->offsetSeconds, 60 * 60);
    EXPECT_FALSE(london->daylightSaving);

    // 02:00 is the first minute after the repeated hour: it exists only once, at EST, so it is not
    // ambiguous.
    const auto after = OffsetInZone("America/New_York", {1980, 10, 26, 2, 0});
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->ambiguous);
    EXPECT_EQ(after->offsetSeconds, -300 * 60);
}

TEST(OffsetInZone, RefusesUnknownZonesAndImpossibleDates) {
    struct Case {
        const char* zone;
        LocalDateTime local;
        const char* message;
    };
    // A zone name must be one the database holds: a relative path or an empty string gets the same
    // "unknown time zone" message. February 29 is refused in 1981, not a leap year; day 257 is
    // printed as given; hour 24 and minute 60 are out of range.
    const Case cases[] = {
        {"America/Gotham", {1980, 1, 1, 0, 0}, "unknown time zone \"America/Gotham\" (expected a name such as America/New_York)"},
        {"../../etc/passwd", {1980, 1, 1, 0, 0}, "unknown time zone \"../../etc/passwd\" (expected a name such as America/New_York)"},
        {"", {1980, 1, 1, 0, 0}, "unknown time zone \"\" (expected a name such as America/New_York)"},
        {"America/New_York", {1981, 2, 29, 12, 0}, "1981-02-29 is not a date"},
        {"America/New_York", {1980, 13, 1, 12, 0}, "1980-13-01 is not a date"},
        {"America/New_York", {1980, 1, 257, 12, 0}, "1980-01-257 is not a date"},
        {"America/New_York", {1980, 1, 1, 24, 0}, "24:00 is not a time of day"},
        {"America/New_York", {1980, 1, 1, 12, 60}, "12:60 is not a time of day"},
    };
    for (const auto& c : cases) {
        const auto found = OffsetInZone(c.zone, c.local);
        EXPECT_FALSE(found) << c.zone;
        EXPECT_EQ(found.error().message, c.message);
    }
}

// An instant read on a zone's clock. Seconds from 1970 (Python calendar.timegm): 1980-07-15 14:30 UT is 332519400;
// 1980-10-26 05:30 UT (341386200) and 06:30 UT are 01:30 EDT and 01:30 EST (zdump, above); 2100-07-01
// 12:00 UT is 4118126400, after the zone file's last listed change (its closing rule: EDT).
TEST(ReadClockInZone, GivesTheLocalClockAndTellsTheSecondOfARepeatedHour) {
    // Seconds count from 1970-01-01 00:00 UT, and the local reading drops the seconds, so
    // 332519400 + 59 still reads 10:30. Honolulu: 332519400 - 15*3600 is 23:30 UT on the 14th, and
    // at -10:00 that is 13:30. Kathmandu: 14:30 UT plus 5:30 is 20:00.
    struct Case {
        const char* what;
        const char* zone;
        long long seconds;
        LocalDateTime local;
        int offsetMinutes;
        bool second;
    };
    // 341389800 is 341386200 + 3600: the same wall-clock 01:30 an hour later, after clocks went
    // back, so only that case sets secondOccurrence.
    const Case cases[] = {
        {"summer in New York", "America/New_York", 332519400, {1980, 7, 15, 10, 30}, -240, false},
        {"the seconds dropped", "America/New_York", 332519400 + 59, {1980, 7, 15, 10, 30}, -240, false},
        {"Kathmandu, a quarter hour", "Asia/Kathmandu", 332519400, {1980, 7, 15, 20, 0}, 330, false},
        {"a date behind", "Pacific/Honolulu", 332519400 - 15 * 3600, {1980, 7, 14, 13, 30}, -600, false},
        {"the first 01:30", "America/New_York", 341386200, {1980, 10, 26, 1, 30}, -240, false},
        {"the second 01:30", "America/New_York", 341389800, {1980, 10, 26, 1, 30}, -300, true},
        {"the closing rule", "America/New_York", 4118126400, {2100, 7, 1, 8, 0}, -240, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<ZoneReading> r = ReadClockInZone(c.zone, c.seconds);
        ASSERT_TRUE(r) << r.error().message;
        EXPECT_EQ(r->local.year, c.local.year);
        EXPECT_EQ(r->local.month, c.local.month);
        EXPECT_EQ(r->local.day, c.local.day);
        EXPECT_EQ(r->local.hour, c.local.hour);
        EXPECT_EQ(r->local.minute, c.local.minute);
        EXPECT_EQ(r->offsetSeconds, c.offsetMinutes * 60);
        EXPECT_EQ(r->secondOccurrence, c.second);
    }
    // A zone the database does not hold fails whatever the instant; 0 here is 1970-01-01 00:00 UT.
    EXPECT_FALSE(ReadClockInZone("Nowhere/Land", 0));
}

// TZ names the system's zone when set (with or without the ":" or the folder); a name the
// database does not hold is an error, not a silent UTC.
TEST(SystemZoneName, TakesTzFirst) {
    const char* saved = std::getenv("TZ");
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned; it is restored at the end so later tests see TZ as before, and an unset TZ stays
    // unset.
    const std::string before = saved ? saved : "";
    struct Case {
        const char* tz;
        const char* zone;  // nullptr: an error
    };
    // A leading ":" and a zoneinfo folder prefix are both stripped to the bare database name; a
    // name the database lacks must produce an error that quotes it.
    const Case cases[] = {
        {"Europe/Paris", "Europe/Paris"},
        {":America/New_York", "America/New_York"},
        {"/usr/share/zoneinfo/Asia/Kathmandu", "Asia/Kathmandu"},
        {"Nowhere/Land", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        ::setenv("TZ", c.tz, 1);
        const Result<std::string> zone = SystemZoneName();
        if (c.zone) {
            ASSERT_TRUE(zone) << zone.error().message;
            EXPECT_EQ(*zone, c.zone);
        } else {
            ASSERT_FALSE(zone);
            EXPECT_NE(zone.error().message.find("Nowhere/Land"), std::string::npos);
        }
    }
    // Without TZ the system's own setting answers with some zone of the database.
    ::unsetenv("TZ");
    const Result<std::string> system = SystemZoneName();
    // Without TZ the answer depends on the machine, so an error is tolerated; a name that comes
    // back must be one OffsetInZone accepts.
    if (system) {
        EXPECT_TRUE(OffsetInZone(*system, {2000, 1, 1, 12, 0}));
    }
    if (saved) ::setenv("TZ", before.c_str(), 1);
}

// Every form must both be recognised by IsFixedOffsetText and parse to minutes east of UTC:
// "UTC-3:30" is -(3*60+30) = -210, "+14" is 14*60 = 840; a lower-case prefix and "-0" are accepted
// too.
TEST(FixedOffset, ReadsTheFormsPeopleType) {
    struct Case {
        const char* text;
        int minutes;
    };
    const Case cases[] = {
        {"UTC+05:45", 345}, {"+05:45", 345}, {"-3", -180},     {"UTC-3:30", -210}, {"UTC", 0},
        {"utc+1", 60},      {"+14", 840},    {"-12:00", -720}, {"-0", 0},          {"UTC+00:00", 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(IsFixedOffsetText(c.text)) << c.text;
        const auto parsed = ParseFixedOffset(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error().message;
        EXPECT_EQ(*parsed, c.minutes) << c.text;
    }
}

// Two kinds of refusal: malformed shapes report "expected a UTC offset", and well-formed text
// beyond clock offsets reports the range. The limits include both ends: "+14" and "-12:00" parse,
// "+14:01" and "-12:30" do not.
TEST(FixedOffset, RefusesMalformedTextAndOffsetsNoClockHas) {
    struct Case {
        const char* text;
        const char* inMessage;
    };
    const Case cases[] = {
        {"3", "expected a UTC offset"},  // a bare number is a zone list position
        {"", "expected a UTC offset"},
        {"UTC+", "expected a UTC offset"},
        {"UTC5", "expected a UTC offset"},
        {"+5:7", "expected a UTC offset"},
        {"+123", "expected a UTC offset"},
        {"+05:45:00", "expected a UTC offset"},
        {"+5h", "expected a UTC offset"},
        {"+ 5", "expected a UTC offset"},
        {"UTC+05:60", "minutes must be 00..59"},
        {"+14:01", "outside UTC-12:00..UTC+14:00"},
        {"-12:30", "outside UTC-12:00..UTC+14:00"},
        {"UTC+99", "outside UTC-12:00..UTC+14:00"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseFixedOffset(c.text);
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().message.find(c.inMessage), std::string::npos) << c.text << ": " << parsed.error().message;
    }
    // Neither a bare number nor a zone name counts as fixed-offset text.
    EXPECT_FALSE(IsFixedOffsetText("3"));
    EXPECT_FALSE(IsFixedOffsetText("America/New_York"));
}

// Hours have no leading zero and minutes always two digits; zero takes the plus sign, and -570
// minutes, 9 h 30 min west, is shown as "UTC-9:30".
TEST(FixedOffset, FormatsWithSignHoursAndMinutes) {
    EXPECT_EQ(FormatUtcOffset(-240), "UTC-4:00");
    EXPECT_EQ(FormatUtcOffset(345), "UTC+5:45");
    EXPECT_EQ(FormatUtcOffset(0), "UTC+0:00");
    EXPECT_EQ(FormatUtcOffset(-570), "UTC-9:30");
}

}  // namespace
}  // namespace zodiara::places
