// The clock of a place at a local date and time, and the zone list entry that matches it.

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "zone_entries.h"
#include "zone_match.h"

namespace zodiara::ui {
namespace {

// Each case gives a zone, a local date and time, the expected offset in minutes east of UTC,
// whether daylight saving applies, and the expected zone list index, with -1 when no entry
// matches.
TEST(ZoneAtLocalTime, GivesTheOffsetInForceThenAndItsZoneEntry) {
    struct Case {
        const char* zone;
        QDate date;
        QTime time;
        int offset;
        bool daylight;
        int entry;
    };
    const Case cases[] = {
        {"America/New_York", {1980, 7, 15}, {10, 30}, -240, true, 24},   // EDT, not AST or EWT
        {"America/New_York", {1980, 1, 15}, {10, 30}, -300, false, 27},  // EST
        {"Asia/Kolkata", {1980, 7, 15}, {10, 30}, 330, false, 34},       // "Indian Time, IST, +5.3"
        {"Europe/London", {1975, 1, 10}, {12, 0}, 0, false, 29},         // GMT, not UT
        {"Europe/London", {1970, 1, 10}, {12, 0}, 60, false, 16},        // British Standard Time all year
        {"Europe/Paris", {1990, 7, 1}, {12, 0}, 120, true, 19},          // CEST is the list's CED
        {"Australia/Adelaide", {2000, 1, 15}, {12, 0}, 630, true, 5},    // ACDT
        {"Asia/Kathmandu", {2000, 1, 1}, {12, 0}, 345, false, -1},       // no entry at +5:45
        {"Asia/Kathmandu", {1980, 1, 1}, {12, 0}, 330, false, 34},       // before Nepal moved to +5:45
    };
    for (const auto& c : cases) {
        const ZoneAtTime zone = ZoneAtLocalTime(QString::fromLatin1(c.zone), c.date, c.time);
        // Names the zone and ISO date in any failure, because all cases share one loop body.
        SCOPED_TRACE(std::string(c.zone) + " " + c.date.toString(Qt::ISODate).toStdString());
        EXPECT_TRUE(zone.known);
        // The table holds minutes and offsetSeconds holds seconds, so New York's -240 in July is
        // compared as -14400.
        EXPECT_EQ(zone.offsetSeconds, c.offset * 60);
        EXPECT_EQ(zone.daylight, c.daylight);
        EXPECT_EQ(zone.zoneIndex, c.entry);
    }
}

TEST(ZoneAtLocalTime, UnknownForAnUnknownZoneOrANonexistentDate) {
    EXPECT_FALSE(ZoneAtLocalTime(QStringLiteral("Mars/Olympus_Mons"), {1980, 7, 15}, {10, 30}).known);
    EXPECT_FALSE(ZoneAtLocalTime(QString(), {1980, 7, 15}, {10, 30}).known);
    // QDate rejects 31 February as invalid, so the call reports an unknown zone and no entry.
    const ZoneAtTime feb31 = ZoneAtLocalTime(QStringLiteral("America/New_York"), QDate(1980, 2, 31), {10, 30});
    EXPECT_FALSE(feb31.known);
    EXPECT_EQ(feb31.zoneIndex, -1);
    // The clocks jump from 02:00 to 03:00 on this date, so 02:30 never occurs; problem names both
    // wall times and the offsets on either side.
    const ZoneAtTime skipped = ZoneAtLocalTime(QStringLiteral("America/New_York"), {2040, 3, 11}, {2, 30});
    EXPECT_FALSE(skipped.known);
    EXPECT_EQ(skipped.problem, QStringLiteral("2040-03-11 02:30 does not exist in America/New_York: clocks went "
                                              "from 02:00 to 03:00 (UTC-5:00 to UTC-4:00)"));
}

TEST(ZoneAtLocalTime, TheEntryNamedAfterTheCountryWhenNoAbbreviationMatches) {
    const ZoneAtTime saoPaulo =
        ZoneAtLocalTime(QStringLiteral("America/Sao_Paulo"), {1980, 7, 15}, {10, 30}, QStringLiteral("Brazil"));
    // -180 minutes, UTC-3:00, compared in seconds.
    EXPECT_EQ(saoPaulo.offsetSeconds, -180 * 60);
    EXPECT_EQ(saoPaulo.zoneIndex, 14);
}

// The table texts give hours and minutes west of UTC, and both are negated: "-5" and "-30" give
// -(-5*60 - 30) = 330, while "3" and "30" give -(180 + 30) = -210.
TEST(ZoneEntryOffsetMinutes, ReversesTheSignOfTheTableTexts) {
    EXPECT_EQ(ZoneEntryOffsetMinutes(24), -240);  // "4", "0"
    EXPECT_EQ(ZoneEntryOffsetMinutes(34), 330);   // "-5", "-30"
    EXPECT_EQ(ZoneEntryOffsetMinutes(50), -210);  // "3", "30"
    EXPECT_EQ(ZoneEntryOffsetMinutes(32), -630);  // "10", "30"
    EXPECT_EQ(ZoneEntryOffsetMinutes(67), -60);   // West Africa Time
}

// Input is in seconds east of UTC, and the seconds field appears only when it is nonzero: -(25*60
// + 21) becomes UTC-0:25:21. An offset of less than an hour keeps its sign before the zero hour,
// as in UTC-0:30.
TEST(FormatUtcOffset, SignHoursAndTwoDigitMinutesAndSecondsWhenThereAreAny) {
    EXPECT_EQ(FormatUtcOffset(-240 * 60), QStringLiteral("UTC-4:00"));
    EXPECT_EQ(FormatUtcOffset(330 * 60), QStringLiteral("UTC+5:30"));
    EXPECT_EQ(FormatUtcOffset(0), QStringLiteral("UTC+0:00"));
    EXPECT_EQ(FormatUtcOffset(345 * 60), QStringLiteral("UTC+5:45"));
    EXPECT_EQ(FormatUtcOffset(-570 * 60), QStringLiteral("UTC-9:30"));
    EXPECT_EQ(FormatUtcOffset(-30 * 60), QStringLiteral("UTC-0:30"));
    EXPECT_EQ(FormatUtcOffset(-(25 * 60 + 21)), QStringLiteral("UTC-0:25:21"));
    EXPECT_EQ(FormatUtcOffset(-(43 * 60 + 8)), QStringLiteral("UTC-0:43:08"));
}

}  // namespace
}  // namespace zodiara::ui
