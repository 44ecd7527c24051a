// The clock of a place at a local date and time, and the zone list entry that matches it.

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "zone_match.h"

namespace zodiara::ui {
namespace {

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
        SCOPED_TRACE(std::string(c.zone) + " " + c.date.toString(Qt::ISODate).toStdString());
        EXPECT_TRUE(zone.known);
        EXPECT_EQ(zone.offsetMinutes, c.offset);
        EXPECT_EQ(zone.daylight, c.daylight);
        EXPECT_EQ(zone.zoneIndex, c.entry);
    }
}

TEST(ZoneAtLocalTime, UnknownForAnUnknownZoneOrANonexistentDate) {
    EXPECT_FALSE(ZoneAtLocalTime(QStringLiteral("Mars/Olympus_Mons"), {1980, 7, 15}, {10, 30}).known);
    EXPECT_FALSE(ZoneAtLocalTime(QString(), {1980, 7, 15}, {10, 30}).known);
    const ZoneAtTime feb31 = ZoneAtLocalTime(QStringLiteral("America/New_York"), QDate(1980, 2, 31), {10, 30});
    EXPECT_FALSE(feb31.known);
    EXPECT_EQ(feb31.zoneIndex, -1);
}

TEST(MatchZoneEntry, PrefersTheSameAbbreviationThenTheFirstWithTheOffset) {
    struct Case {
        int offset;
        const char* abbreviation;
        int entry;
    };
    const Case cases[] = {
        {-240, "EDT", 24}, {-240, "EWT", 28}, {-240, "XYZ", 3}, {-240, "", 3},
        {0, "GMT", 29},    {0, "UT", 61},     {0, "UTC", 61},   {0, "WET", 29},
        {-360, "CST", 21}, {480, "CST", 23},  {480, "AWST", 10},
        {-210, "NST", 50}, {390, "NST", 52},  // the list has two zones called NST
        {345, "+0545", -1}, {-600, "HST", 1}, {-570, "", 31}, {-270, "", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchZoneEntry(c.offset, QString::fromLatin1(c.abbreviation)), c.entry)
            << c.offset << " " << c.abbreviation;
}

TEST(MatchZoneEntry, WithoutAnAbbreviationAnEntryNamedAfterTheCountryWins) {
    EXPECT_EQ(MatchZoneEntry(-180, QStringLiteral("-03"), QStringLiteral("Brazil")), 14);  // Brazil Zone 2
    EXPECT_EQ(MatchZoneEntry(-180, QStringLiteral("-03"), QStringLiteral("Argentina")), 4);  // the first
    EXPECT_EQ(MatchZoneEntry(-240, QStringLiteral("EDT"), QStringLiteral("Brazil")), 24);  // abbreviation first
    const ZoneAtTime saoPaulo =
        ZoneAtLocalTime(QStringLiteral("America/Sao_Paulo"), {1980, 7, 15}, {10, 30}, QStringLiteral("Brazil"));
    EXPECT_EQ(saoPaulo.offsetMinutes, -180);
    EXPECT_EQ(saoPaulo.zoneIndex, 14);
}

TEST(ZoneEntryOffsetMinutes, ReversesTheSignOfTheTableTexts) {
    EXPECT_EQ(ZoneEntryOffsetMinutes(24), -240);  // "4", "0"
    EXPECT_EQ(ZoneEntryOffsetMinutes(34), 330);   // "-5", "-30"
    EXPECT_EQ(ZoneEntryOffsetMinutes(50), -210);  // "3", "30"
    EXPECT_EQ(ZoneEntryOffsetMinutes(32), -630);  // "10", "30"
    EXPECT_EQ(ZoneEntryOffsetMinutes(67), -60);   // West Africa Time
}

TEST(FormatUtcOffset, SignHoursAndTwoDigitMinutes) {
    EXPECT_EQ(FormatUtcOffset(-240), QStringLiteral("UTC-4:00"));
    EXPECT_EQ(FormatUtcOffset(330), QStringLiteral("UTC+5:30"));
    EXPECT_EQ(FormatUtcOffset(0), QStringLiteral("UTC+0:00"));
    EXPECT_EQ(FormatUtcOffset(345), QStringLiteral("UTC+5:45"));
    EXPECT_EQ(FormatUtcOffset(-570), QStringLiteral("UTC-9:30"));
    EXPECT_EQ(FormatUtcOffset(-30), QStringLiteral("UTC-0:30"));
}

}  // namespace
}  // namespace zodiara::ui
