/*
 * Tests ComputeMoon, which reads a ChartState's birth data, turns the local clock into Universal
 * Time hours counted from the entered date's Julian day number, and stores the Moon's longitude
 * and its position text back in the state. MoonLongitudeAt, JulianDayNumber, FormatPosition and
 * the split, long and short position writers are also checked on their own. The cases cover the
 * zone's direction, daylight saving, hours past midnight left unwrapped, very early years, a
 * longitude rounding up to 360, truncation in the text and values off the circle.
 */
#include "engine/moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calendar.h"
#include "engine/position_text.h"
#include "run/steps.h"

namespace zodiara {
namespace {

// A millionth of a degree is under 0.004 arcsecond, far finer than the one-second step of the
// position text.
constexpr double kLongitudeTolerance = 1e-6;  // degrees

// Builds the expected long text: degrees, the UTF-8 degree sign, minutes with an apostrophe,
// seconds with a double quote, then the sign, so (13, 18, 57, "Sco") gives 13° 18' 57" Sco.
std::string PositionText(int deg, int min, int sec, const char* sign) {
    return std::to_string(deg) + "\xC2\xB0 " + std::to_string(min) + "' " + std::to_string(sec) + "\" " + sign;
}

// utHours follows from the clock and zone: 14:30 at zone 5:30 east is 14.5 − 5.5 = 9.0; 19:24 at
// zone 10 west with daylight saving is 19.4 + 10 − 1 = 28.4, past the day's end and kept so.
struct MoonCase {
    const char* birth;
    std::int16_t year, month, day, hour, minute, zoneHours, zoneMinutes, lonDeg, lonMin;
    bool east, daylightSaving;
    double julianDayNumber;
    double utHours;  // from midnight of the entered date, not wrapped
    double longitudeDeg;
    int deg, min, sec;
    const char* sign;
};

// Longitudes from scripts/reference-longitudes, which evaluates the 25 terms of
// lunar_terms_data.h in 40-digit arithmetic, e.g. `scripts/reference-longitudes moon 2448725 0`
// for the second case (Meeus, Astronomical Algorithms, example 47.a, gives 133.162655 there
// with the whole series).
constexpr MoonCase kMoonCases[] = {
    {"2000-01-01 12:00, zone 0, 0°0' W", 2000, 1, 1, 12, 0, 0, 0, 0, 0, false, false,
     2451545, 12.0, 223.316103, 13, 18, 57, "Sco"},
    {"1992-04-12 00:00, zone 0, 0°0' W", 1992, 4, 12, 0, 0, 0, 0, 0, 0, false, false,
     2448725, 0.0, 133.158084, 13, 9, 29, "Leo"},
    {"1985-03-15 14:30, zone 5:30, 77°13' E", 1985, 3, 15, 14, 30, 5, 30, 77, 13, true, false,
     2446140, 9.0, 284.866359, 14, 51, 58, "Cap"},
    {"1961-08-04 19:24, zone 10, 157°49' W, daylight saving", 1961, 8, 4, 19, 24, 10, 0, 157, 49, false, true,
     2437516, 28.4, 62.823647, 2, 49, 25, "Gem"},
    {"1980-07-15 10:30, zone 5:00, 77°0' W", 1980, 7, 15, 10, 30, 5, 0, 77, 0, false, false,
     2444436, 15.5, 152.701056, 2, 42, 3, "Vir"},
    {"1980-07-15 10:30, zone 5:00, 77°0' W, daylight saving", 1980, 7, 15, 10, 30, 5, 0, 77, 0, false, true,
     2444436, 14.5, 152.190801, 2, 11, 26, "Vir"},
};

// Copies a case into BirthData, mapping each bool to kTrue or kFalse; fields not named keep their
// defaults.
BirthData MoonBirth(const MoonCase& c) {
    return BirthData{
        .Month = c.month,
        .Day = c.day,
        .Year = c.year,
        .Hour = c.hour,
        .Minute = c.minute,
        .ZoneHours = c.zoneHours,
        .ZoneMinutes = c.zoneMinutes,
        .LonDeg = c.lonDeg,
        .LonMin = c.lonMin,
        .IsEast = c.east ? kTrue : kFalse,
        .IsDaylightSaving = c.daylightSaving ? kTrue : kFalse,
    };
}

TEST(ComputeMoon, ReferenceBirths) {
    for (const auto& c : kMoonCases) {
        SCOPED_TRACE(c.birth);
        ChartState state;
        state.birth = MoonBirth(c);
        ComputeMoon(state);
        EXPECT_EQ(JulianDayNumber(c.month, c.day, c.year), c.julianDayNumber);
        // The step's instant is the day number plus exactly these Universal Time hours.
        EXPECT_EQ(state.MoonLongitude, MoonLongitudeAt(c.julianDayNumber, c.utHours));
        EXPECT_NEAR(state.MoonLongitude, c.longitudeDeg, kLongitudeTolerance);
        EXPECT_EQ(state.MoonPositionText, PositionText(c.deg, c.min, c.sec, c.sign));
    }
}

// The longitude of the place decides the zone's direction; 0 counts as west even when East
// is chosen, and daylight saving moves the offset towards Universal Time's side.
TEST(ComputeMoon, UniversalTimeFromEastWestChoice) {
    // The local clock is 10:00 on 1 June 1990. West adds the zone, east subtracts it, and daylight
    // saving takes off an hour: 10 + 3 = 13, 10 − 3 = 7, 10 + 3 − 1 = 12, 10 − 3 − 1 = 6. A zone
    // of 0 with daylight saving gives 9. The last case shows the place's longitude, not the zone,
    // picks the sign: zone 5 at a west place gives 15.
    struct Case {
        const char* what;
        std::int16_t zoneHours, lonDeg;
        bool east, daylightSaving;
        double utHours;  // local time is 10:00
    };
    const Case cases[] = {
        {"west, zone 3", 3, 40, false, false, 13.0},
        {"east, zone 3", 3, 40, true, false, 7.0},
        {"0 degrees with East chosen counts as west", 1, 0, true, false, 11.0},
        {"west with daylight saving, zone 3", 3, 40, false, true, 12.0},
        {"east with daylight saving, zone 3", 3, 40, true, true, 6.0},
        {"daylight saving with zone 0 in the west gives offset -1", 0, 0, false, true, 9.0},
        {"zone pointing the other way than the place (east zone, west place)", 5, 10, false, false, 15.0},
    };
    for (const auto& c : cases) {
        ChartState state;
        state.birth.Year = 1990;
        state.birth.Month = 6;
        state.birth.Day = 1;
        state.birth.Hour = 10;
        state.birth.ZoneHours = c.zoneHours;
        state.birth.LonDeg = c.lonDeg;
        state.birth.IsEast = c.east ? kTrue : kFalse;
        state.birth.IsDaylightSaving = c.daylightSaving ? kTrue : kFalse;
        ComputeMoon(state);
        EXPECT_EQ(state.MoonLongitude, MoonLongitudeAt(JulianDayNumber(6, 1, 1990), c.utHours)) << c.what;
    }
}

// Checked against the next day's number plus 9 hours, so the instant must match however it is
// split between day and hours.
TEST(ComputeMoon, UniversalTimeBeyondTheDayIsNotWrapped) {
    // 23:00 local, zone 10 west: 33 hours into the entered day, the next day's 09:00.
    ChartState late;
    late.birth.Year = 1990;
    late.birth.Month = 6;
    late.birth.Day = 1;
    late.birth.Hour = 23;
    late.birth.ZoneHours = 10;
    late.birth.LonDeg = 150;
    ComputeMoon(late);
    EXPECT_NEAR(late.MoonLongitude, MoonLongitudeAt(JulianDayNumber(6, 2, 1990), 9.0), 1e-9);
}

// Year −4000 must still give a longitude in [0, 360), and the text's last three characters must
// name the sign at index floor(longitude / 30), e.g. 75° gives index 2.
TEST(ComputeMoon, EarlyYearsStillGiveOneTurn) {
    ChartState state;
    state.birth.Year = -4000;
    state.birth.Month = 3;
    state.birth.Day = 1;
    ComputeMoon(state);
    EXPECT_GE(state.MoonLongitude, 0.0);
    EXPECT_LT(state.MoonLongitude, 360.0);
    EXPECT_EQ(state.MoonPositionText.substr(state.MoonPositionText.size() - 3),
              std::string(kSignAbbreviations[static_cast<std::size_t>(state.MoonLongitude / 30)]));
}

// Where the Moon's unreduced longitude is a hair below 0 (here -2.7e-15 degree, in
// December 1999), adding 360 rounds to 360 itself; the reduction must still give 0 Aries.
TEST(MoonLongitudeAt, HairBelowZeroGivesZeroAries) {
    const double jd = 2451529.0;
    const double utHours = 0x1.90c4f7a1c584ap+3;  // about 12:31
    const double lon = MoonLongitudeAt(jd, utHours);
    EXPECT_EQ(lon, 0.0);
    EXPECT_EQ(FormatPosition(lon), PositionText(0, 0, 0, "Ari"));
    // Six minutes earlier the Moon is above 359.9°, so the 0 above is a wrap past the end of
    // Pisces rather than a stray value.
    EXPECT_GT(MoonLongitudeAt(jd, utHours - 0.1), 359.9);  // just before: the end of Pisces
}

// The second run must replace the first run's text outright, leaving the Leo case's own position
// and nothing of the Scorpio one.
TEST(ComputeMoon, OverwritesThePreviousRun) {
    ChartState state;
    state.birth = MoonBirth(kMoonCases[0]);
    ComputeMoon(state);
    state.birth = MoonBirth(kMoonCases[1]);
    ComputeMoon(state);
    EXPECT_EQ(state.MoonPositionText, PositionText(13, 9, 29, "Leo"));
}

TEST(MoonLongitudeAt, EpochIsMeanLongitudePlusSeries) {
    EXPECT_NEAR(MoonLongitudeAt(2451545, 12.0), 223.316103, kLongitudeTolerance);
}

// Dates up to 15 October 1582 are read as Julian and later ones as Gregorian. This is why the 15th
// gives 2299171, nine days past the 16th's 2299162.
TEST(JulianDayNumber, CalendarsAndReformGap) {
    struct Case {
        std::int16_t year, month, day;
        double expected;
    };
    const Case cases[] = {
        {2000, 1, 1, 2451545},  {1900, 1, 1, 2415021},
        {1582, 10, 4, 2299160},   // last Julian-calendar date
        {1582, 10, 15, 2299171},  // still read as a Julian-calendar date
        {1582, 10, 16, 2299162},  // first date read as Gregorian
        {1980, 7, 15, 2444436},   {2050, 12, 31, 2470172}, {1901, 1, 1, 2415386},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JulianDayNumber(c.month, c.day, c.year), c.expected) << c.year << "-" << c.month << "-" << c.day;
}

TEST(FormatPosition, TruncatesEveryPart) {
    struct Case {
        double longitudeDeg;
        std::string expected;
    };
    const Case cases[] = {
        {30.0, PositionText(0, 0, 0, "Tau")},
        {29.99999, PositionText(29, 59, 59, "Ari")},  // never rounded into the next sign
        {0.0, PositionText(0, 0, 0, "Ari")},
        {359.9999999, PositionText(29, 59, 59, "Pis")},
        {123.5, PositionText(3, 30, 0, "Leo")},
        {223.316103, PositionText(13, 18, 57, "Sco")},
        {-45.25, PositionText(15, 15, 0, "Tau")},  // by magnitude
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPosition(c.longitudeDeg), c.expected) << c.longitudeDeg;
}

TEST(FormatPosition, DegreeSignIsUtf8) {
    const std::string text = FormatPosition(5.0).value();
    EXPECT_EQ(text, "5\xC2\xB0 0' 0\" Ari");
    EXPECT_EQ(text.substr(text.size() - 3), "Ari");
}

// 360 and −360 are rejected while 359.9999999 and −45.25 are accepted; NaN and infinity also give
// no text.
TEST(FormatPosition, RejectsValuesOffTheCircle) {
    EXPECT_EQ(FormatPosition(360.0), std::nullopt);
    EXPECT_EQ(FormatPosition(-360.0), std::nullopt);
    EXPECT_EQ(FormatPosition(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(FormatPosition(std::numeric_limits<double>::infinity()), std::nullopt);
}

// SplitPosition(61.5) is 1° 30' Gemini. The long writer must overwrite a longer target completely,
// and the short form uses two-digit degrees, the sign, then minutes. ShortPosition of the long
// text must give that same short form.
TEST(WriteLongPosition, ReusesTheTargetAndAgreesWithTheShortText) {
    std::string text = "something much longer than any position text";
    const PositionParts parts = SplitPosition(61.5).value();
    WriteLongPosition(parts, text);
    EXPECT_EQ(text, PositionText(1, 30, 0, "Gem"));
    std::string shortText = "old";
    WriteShortPosition(parts, shortText);
    EXPECT_EQ(shortText, "01 Gem 30");
    EXPECT_EQ(ShortPosition(text), shortText);
}

}  // namespace
}  // namespace zodiara
