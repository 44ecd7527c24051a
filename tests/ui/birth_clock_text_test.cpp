// The birth's clock in the chart's heading and report: the zone's name and offset, the
// daylight-saving hour and Universal Time, from the record and its zone list entry.

#include "birth_clock_text.h"

#include <gtest/gtest.h>

#include "chart/zones.h"
#include "common/worked_birth.h"

namespace zodiara::ui {
namespace {

BirthData Birth(int year, int month, int day, int hour, int minute, int zoneIndex, bool daylightSaving) {
    BirthData birth;
    birth.Year = static_cast<std::int16_t>(year);
    birth.Month = static_cast<std::int16_t>(month);
    birth.Day = static_cast<std::int16_t>(day);
    birth.Hour = static_cast<std::int16_t>(hour);
    birth.Minute = static_cast<std::int16_t>(minute);
    birth.ZoneHoursText = std::string(ZoneHourText(zoneIndex));
    birth.ZoneMinutesText = std::string(ZoneMinuteText(zoneIndex));
    birth.IsDaylightSaving = daylightSaving ? kTrue : kFalse;
    return birth;
}

TEST(BirthClockText, NamesTheZoneItsOffsetDaylightSavingAndUniversalTime) {
    const int est = zodiara::testing::kEasternStandardTime;
    const int indian = *ZoneIndexOf("Indian Time, IST, +5.3");
    const int gmt = *ZoneIndexOf("Greenwich Mean Time,GMT,0.0");
    struct Case {
        BirthData birth;
        int zoneIndex;
        const char* text;
    };
    BirthData nepal = Birth(2000, 1, 1, 0, 10, gmt, false);
    SetZoneOffset(nepal, 5 * 60 + 45);
    const Case cases[] = {
        {Birth(1980, 7, 15, 10, 30, est, false), est,
         "Eastern Standard Time (EST), UTC-5:00, no daylight saving; 15 July 1980, 15:30 UT"},
        // the daylight-saving hour comes off the clock as well
        {Birth(1980, 7, 15, 10, 30, est, true), est,
         "Eastern Standard Time (EST), UTC-5:00, daylight saving +1 h; 15 July 1980, 14:30 UT"},
        // Universal Time carries into the next day, month and year, or back into the last
        {Birth(1999, 12, 31, 23, 30, est, false), est,
         "Eastern Standard Time (EST), UTC-5:00, no daylight saving; 1 January 2000, 04:30 UT"},
        {Birth(2000, 1, 1, 3, 0, indian, false), indian,
         "Indian Time (IST), UTC+5:30, no daylight saving; 31 December 1999, 21:30 UT"},
        // an entry whose offset is not the record's is not named; an offset stands alone
        {Birth(1980, 7, 15, 10, 30, est, false), gmt,
         "UTC-5:00, no daylight saving; 15 July 1980, 15:30 UT"},
        {nepal, -1, "UTC+5:45, no daylight saving; 31 December 1999, 18:25 UT"},
        // a day the month does not have, which the form lets through
        {Birth(1980, 2, 31, 10, 30, est, false), est,
         "Eastern Standard Time (EST), UTC-5:00, no daylight saving; Universal Time unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(BirthClockText(c.birth, c.zoneIndex).toStdString(), c.text);
}

}  // namespace
}  // namespace zodiara::ui
