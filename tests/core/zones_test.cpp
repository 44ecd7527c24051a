#include "chart/zones.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace zodiara {
namespace {

TEST(ZoneTables, HoldTheSeventyOneZonesWithSlot71Empty) {
    ZoneTables t;
    InitZoneTables(t);
    EXPECT_EQ(t.ZoneNameTable[0], "Alaska/Hawaii Daylight Time,AHDT,-9.0");
    EXPECT_EQ(t.ZoneNameTable[11], "Azores Time, AT, -2.0");
    EXPECT_EQ(t.ZoneNameTable[70], "Yukon War Time,YWT,-8.0");
    EXPECT_TRUE(t.ZoneNameTable[71].empty());
    for (int i = 0; i < kZoneCount; ++i) {
        EXPECT_FALSE(t.ZoneNameTable[i].empty()) << i;
        EXPECT_FALSE(t.ZoneHourTable[i].empty()) << i;
        EXPECT_FALSE(t.ZoneMinuteTable[i].empty()) << i;
    }
}

// The offset a zone's label states, in minutes east of Greenwich: the label ends in signed
// hours with one decimal, ".5" for a half hour; "+5.3" (India) means five and a half hours.
int LabelOffsetMinutes(std::string_view label) {
    const std::string_view offset = label.substr(label.rfind(',') + 1);
    const auto trimmed = offset.substr(offset.find_first_not_of(' '));
    const int sign = trimmed[0] == '-' ? -1 : 1;
    const auto digits = trimmed.substr(trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0);
    const auto dot = digits.find('.');
    const int hours = std::stoi(std::string(digits.substr(0, dot)));
    const char tenth = digits[dot + 1];
    EXPECT_TRUE(tenth == '0' || tenth == '5' || tenth == '3') << label;
    return sign * (hours * 60 + (tenth == '0' ? 0 : 30));
}

// Row by row: the hour and minute texts carry the label's offset with the sign reversed,
// written as plain whole numbers.
TEST(ZoneTables, EveryRowsTextsAgreeWithItsLabel) {
    ZoneTables t;
    InitZoneTables(t);
    for (int i = 0; i < kZoneCount; ++i) {
        const std::string& label = t.ZoneNameTable[static_cast<std::size_t>(i)];
        SCOPED_TRACE(label);
        const int offset = LabelOffsetMinutes(label);
        EXPECT_EQ(t.ZoneHourTable[static_cast<std::size_t>(i)], std::to_string(-offset / 60));
        EXPECT_EQ(t.ZoneMinuteTable[static_cast<std::size_t>(i)], std::to_string(-offset % 60));
        EXPECT_EQ(ZoneOffsetMinutes(i), offset);
    }
}

TEST(Zones, NamesAndIndicesOverTheOneTable) {
    for (int i = 0; i < kZoneCount; ++i) {
        EXPECT_EQ(ZoneIndexOf(ZoneName(i)), i) << ZoneName(i);
    }
    EXPECT_EQ(ZoneIndexOf("Indian Time, IST, +5.3"), 34);
    EXPECT_EQ(ZoneIndexOf("Indian Time,IST,+5.3"), std::nullopt);  // names are exact
    EXPECT_EQ(ZoneIndexOf(""), std::nullopt);
    for (const int outside : {-1, kZoneCount}) {
        EXPECT_EQ(ZoneName(outside), "");
        EXPECT_EQ(ZoneHourText(outside), "");
        EXPECT_EQ(ZoneOffsetMinutes(outside), 0);
    }
}

TEST(ZoneTables, FillingTwiceChangesNothing) {
    ZoneTables once;
    InitZoneTables(once);
    once.ZoneNameTable[71] = "kept";
    ZoneTables twice = once;
    InitZoneTables(twice);
    EXPECT_EQ(once.ZoneNameTable, twice.ZoneNameTable);
    EXPECT_EQ(once.ZoneHourTable, twice.ZoneHourTable);
    EXPECT_EQ(once.ZoneMinuteTable, twice.ZoneMinuteTable);

    // Slots changed since are filled again, whatever their length.
    twice.ZoneNameTable[0] = "changed";
    twice.ZoneHourTable[35].clear();
    twice.ZoneMinuteTable[70] += "0";
    InitZoneTables(twice);
    EXPECT_EQ(once.ZoneNameTable, twice.ZoneNameTable);
    EXPECT_EQ(once.ZoneHourTable, twice.ZoneHourTable);
    EXPECT_EQ(once.ZoneMinuteTable, twice.ZoneMinuteTable);
}

// An offset the list need not hold fills the record exactly as a listed zone with that
// offset does: every listed zone's offset gives back its own texts and magnitudes.
TEST(Zones, AnOffsetFillsTheRecordAsTheListDoes) {
    for (int i = 0; i < kZoneCount; ++i) {
        BirthData birth;
        SetZoneOffset(birth, ZoneOffsetMinutes(i));
        EXPECT_EQ(birth.ZoneHoursText, ZoneHourText(i)) << i;
        EXPECT_EQ(birth.ZoneMinutesText, ZoneMinuteText(i)) << i;
        EXPECT_EQ(birth.ZoneHours, std::abs(std::stoi(birth.ZoneHoursText))) << i;
        EXPECT_EQ(birth.ZoneMinutes, std::abs(std::stoi(birth.ZoneMinutesText))) << i;
    }
    struct Case {
        int offsetMinutes;
        const char* hours;
        const char* minutes;
    };
    for (const Case c : {Case{345, "-5", "-45"}, Case{-30, "0", "30"}, Case{30, "0", "-30"}, Case{840, "-14", "0"}}) {
        BirthData birth;
        SetZoneOffset(birth, c.offsetMinutes);
        EXPECT_EQ(birth.ZoneHoursText, c.hours) << c.offsetMinutes;
        EXPECT_EQ(birth.ZoneMinutesText, c.minutes) << c.offsetMinutes;
    }
}

TEST(ZoneAbbreviation, TheTrimmedTextBetweenTheCommas) {
    EXPECT_EQ(ZoneAbbreviation(24), "EDT");
    EXPECT_EQ(ZoneAbbreviation(34), "IST");  // "Indian Time, IST, +5.3"
    EXPECT_EQ(ZoneAbbreviation(11), "AT");   // "Azores Time, AT, -2.0"
    EXPECT_EQ(ZoneAbbreviation(71), "");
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
        EXPECT_EQ(MatchZoneEntry(c.offset * 60, c.abbreviation).value_or(-1), c.entry)
            << c.offset << " " << c.abbreviation;
}

TEST(MatchZoneEntry, WithoutAnAbbreviationAnEntryNamedAfterTheCountryWins) {
    EXPECT_EQ(MatchZoneEntry(-180 * 60, "-03", "Brazil"), 14);     // Brazil Zone 2
    EXPECT_EQ(MatchZoneEntry(-180 * 60, "-03", " brazil "), 14);   // any case, blanks aside
    EXPECT_EQ(MatchZoneEntry(-180 * 60, "-03", "Argentina"), 4);   // the first
    EXPECT_EQ(MatchZoneEntry(-240 * 60, "EDT", "Brazil"), 24);     // abbreviation first
    EXPECT_EQ(MatchZoneEntry(-(25 * 60 + 21), "DMT", "Ireland"), std::nullopt);  // no entry has seconds
    EXPECT_EQ(MatchZoneEntry(-240 * 60 + 1, "EDT"), std::nullopt);
}

}  // namespace
}  // namespace zodiara
