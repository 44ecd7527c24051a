/*
 * Tests CaptureForm, which copies a FormValues form into the ChartState's birth record. It trims
 * the name and place texts, turns the zero-based month index into a month number, parses the
 * numeric texts, and takes the zone magnitudes and texts from the tables that SetUp fills with
 * InitZoneTables. Each test starts from the one fully filled form and changes only a few fields. A
 * text that does not convert, or a zone index past the tables, leaves the value from an earlier
 * capture in place, so those tests capture twice and compare.
 */
#include "run/steps.h"

#include <gtest/gtest.h>

namespace zodiara {
namespace {

class CaptureTest : public ::testing::Test {
protected:
    // The tables must be filled before any capture, because CaptureForm reads the zone hours,
    // minutes and texts from state.zones.
    void SetUp() override { InitZoneTables(state.zones); }

    // Every field of this form converts. The blanks around the name, city and country check the
    // trimming, and month index 11 is expected to come out as Month 12.
    static FormValues Filled() {
        return FormValues{
            .name = "  Ada Lovelace ",
            .monthIndex = 11,
            .dayIndex = 9,
            .dayText = "10",
            .yearText = "2050",
            .hourText = "23",
            .minuteText = "59",
            .zoneIndex = 34,
            .latDegText = "18",
            .latMinText = "31",
            .lonDegText = "73",
            .lonMinText = "51",
            .city = " Pune ",
            .state = "Maharashtra",
            .country = "India ",
        };
    }

    ChartState state;
};

// Zone 34 gives unsigned magnitudes of 5 and 30, while its texts carry a minus sign; both
// directions default to east and north, and daylight saving to off.
TEST_F(CaptureTest, CopiesEveryFieldWithItsConversion) {
    CaptureForm(Filled(), state);
    const BirthData& b = state.birth;
    EXPECT_EQ(b.Name, "Ada Lovelace");
    EXPECT_EQ(b.Month, 12);
    EXPECT_EQ(b.Day, 10);
    EXPECT_EQ(b.Year, 2050);
    EXPECT_EQ(b.Hour, 23);
    EXPECT_EQ(b.Minute, 59);
    EXPECT_EQ(b.ZoneHours, 5);
    EXPECT_EQ(b.ZoneMinutes, 30);
    EXPECT_EQ(b.ZoneHoursText, "-5");
    EXPECT_EQ(b.ZoneMinutesText, "-30");
    EXPECT_EQ(b.LonDeg, 73);
    EXPECT_EQ(b.LonMin, 51);
    EXPECT_EQ(b.LatDeg, 18);
    EXPECT_EQ(b.LatMin, 31);
    EXPECT_EQ(b.IsEast, kTrue);
    EXPECT_EQ(b.IsNorth, kTrue);
    EXPECT_EQ(b.IsDaylightSaving, kFalse);
    EXPECT_EQ(b.City, "Pune");
    EXPECT_EQ(b.State, "Maharashtra");
    EXPECT_EQ(b.Country, "India");
}

TEST_F(CaptureTest, DirectionsAndDaylightSaving) {
    FormValues f = Filled();
    f.eastSelected = false;
    f.westSelected = true;
    f.northSelected = false;
    f.southSelected = true;
    f.daylightSaving = CheckState::Grayed;  // the third state counts as ticked
    CaptureForm(f, state);
    EXPECT_EQ(state.birth.IsEast, kFalse);
    EXPECT_EQ(state.birth.IsNorth, kFalse);
    EXPECT_EQ(state.birth.IsDaylightSaving, kTrue);

    f.daylightSaving = CheckState::Checked;
    CaptureForm(f, state);
    EXPECT_EQ(state.birth.IsDaylightSaving, kTrue);
}

// Unlike zone 34, this zone's texts come out without a sign, while its magnitudes stay unsigned
// just the same.
TEST_F(CaptureTest, ZoneTextsKeepTheirSign) {
    FormValues f = Filled();
    f.zoneIndex = 50;  // Newfoundland Standard Time, -3.5
    CaptureForm(f, state);
    EXPECT_EQ(state.birth.ZoneHours, 3);
    EXPECT_EQ(state.birth.ZoneMinutes, 30);
    EXPECT_EQ(state.birth.ZoneHoursText, "3");
    EXPECT_EQ(state.birth.ZoneMinutesText, "30");
}

// Each failing field is checked against the first capture: "abc" and "99999" leave the degrees
// alone, " 12 " still converts through its blanks, and index 72 changes no zone field.
TEST_F(CaptureTest, FieldsThatDoNotConvertKeepTheirPreviousValues) {
    CaptureForm(Filled(), state);
    const BirthData before = state.birth;

    FormValues f = Filled();
    f.name = "Grace";
    f.latDegText = "abc";       // not a number
    f.lonDegText = "99999";     // outside 16 bits
    f.lonMinText = " 12 ";      // converts
    f.zoneIndex = 72;           // outside the tables
    CaptureForm(f, state);

    EXPECT_EQ(state.birth.Name, "Grace");
    EXPECT_EQ(state.birth.LatDeg, before.LatDeg);
    EXPECT_EQ(state.birth.LonDeg, before.LonDeg);
    EXPECT_EQ(state.birth.LonMin, 12);
    EXPECT_EQ(state.birth.ZoneHoursText, before.ZoneHoursText);
    EXPECT_EQ(state.birth.ZoneHours, before.ZoneHours);
}

// Slot 71 writes its empty texts but does not touch the magnitudes, which keep the 5 and 30 from
// the first capture.
TEST_F(CaptureTest, TheEmptyLastZoneSlotGivesEmptyTextsAndKeepsTheMagnitudes) {
    CaptureForm(Filled(), state);
    FormValues f = Filled();
    f.zoneIndex = 71;
    CaptureForm(f, state);
    EXPECT_EQ(state.birth.ZoneHoursText, "");
    EXPECT_EQ(state.birth.ZoneMinutesText, "");
    EXPECT_EQ(state.birth.ZoneHours, 5);
    EXPECT_EQ(state.birth.ZoneMinutes, 30);
}

// Filling the zone tables in SetUp leaves the birth record at its default value.
TEST_F(CaptureTest, BeforeTheFirstCaptureEverythingIsEmptyOrZero) {
    EXPECT_EQ(state.birth, BirthData{});
}

}  // namespace
}  // namespace zodiara
