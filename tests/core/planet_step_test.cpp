/*
 * Tests the planet step and the helpers it relies on. DayNumber turns a Universal civil instant
 * into days from 2000 January 1 at 12:00. ShortPosition cuts a long degree-minute-second text down
 * to a "DD Sgn MM" text. PlanetUniversalTime shifts the local birth time by the zone's hour and
 * minute texts. ComputePlanets writes the chart state from all of these. Result slots run in chart
 * order (Sun, Moon, Mercury, ...), while PlanetLongitudes and PlanetPositionTexts are kept by body
 * index, and the Earth's entry holds the Sun. ComputeMoon runs first in most tests because the
 * step copies MoonPositionText into slot 1. The failure fixture checks that a failed run leaves
 * every later output as it was.
 */
#include "run/steps.h"

#include "common/worked_birth.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/position_text.h"

namespace zodiara {
namespace {

constexpr int kEst = 27;     // "Eastern Standard Time,EST,-5.0"
constexpr int kGmt = 29;     // "Greenwich Mean Time,GMT,0.0"
constexpr int kIndian = 34;  // "Indian Time, IST, +5.3"

using Positions = PerBody<std::string>;

// A state with the zone tables filled and the birth set for the planet step.
ChartState StateFor(int year, int month, int day, int hour, int minute, int zone) {
    ChartState state;
    InitZoneTables(state.zones);
    // Only the zone texts are set here; the numeric ZoneHours, ZoneMinutes, longitude, east flag
    // and daylight flag keep their defaults, which MoonAndPlanetInstants fills in itself.
    state.birth = BirthData{
        .Month = static_cast<std::int16_t>(month),
        .Day = static_cast<std::int16_t>(day),
        .Year = static_cast<std::int16_t>(year),
        .Hour = static_cast<std::int16_t>(hour),
        .Minute = static_cast<std::int16_t>(minute),
        .ZoneHoursText = std::string(ZoneHourText(zone)),
        .ZoneMinutesText = std::string(ZoneMinuteText(zone)),
    };
    return state;
}

TEST(DayNumber, DaysFromJ2000) {
    EXPECT_EQ(DayNumber(2000, 1, 1, 12, 0), 0.0);
    // Noon that day is -7109, so 15:30 is 3.5/24 of a day later: -7109 + 0.145833... =
    // -7108.854166...
    EXPECT_NEAR(DayNumber(1980, 7, 15, 15, 30), -7108.854166666667, 1e-9);
    // Two hours before the 15:30 case: 10:30 is 1.5/24 = 0.0625 of a day before noon.
    EXPECT_EQ(DayNumber(1980, 7, 15, 10, 30), -7109.0625);
    EXPECT_EQ(DayNumber(1900, 1, 1, 0, 0), -36525.5);
    EXPECT_EQ(DayNumber(2000, 3, 1, 0, 0) - DayNumber(2000, 2, 28, 0, 0), 2.0);  // 2000 is a leap year
    // 150 years of 365 days plus the 37 leap days from 1904 to 2048: 54750 + 37 = 54787.
    EXPECT_EQ(DayNumber(2051, 1, 1, 0, 0) - DayNumber(1901, 1, 1, 0, 0), 54787.0);
}

TEST(ShortPosition, DegreeSignMinuteAndMinutes) {
    struct Case {
        const char* longText;
        const char* expected;
    };
    // Degrees and minutes are padded to two digits and the seconds are dropped, not rounded: 34'
    // 56" stays 34.
    const Case cases[] = {
        {"0\xC2\xB0 0' 0\" Ari", "00 Ari 00"},
        {"12\xC2\xB0 34' 56\" Leo", "12 Leo 34"},
        {"5\xC2\xB0 7' 59\" Leo", "05 Leo 07"},
        {"  29\xC2\xB0 59' 59\" Pis  ", "29 Pis 59"},  // blanks around the text
        {"\xC2\xB0' Vir", "0 Vir 0"},  // an empty piece gets its one "0" only
    };
    for (const auto& c : cases) EXPECT_EQ(ShortPosition(c.longText), c.expected) << c.longText;
}

// A text is read only when a degree mark appears and a minute mark follows it; the last case has
// them in the wrong order.
TEST(ShortPosition, RejectsTextWithoutDegreeOrMinuteMark) {
    EXPECT_EQ(ShortPosition(""), std::nullopt);
    EXPECT_EQ(ShortPosition("12 Leo 34"), std::nullopt);
    EXPECT_EQ(ShortPosition("12\xC2\xB0 34 Leo"), std::nullopt);
    EXPECT_EQ(ShortPosition("1' 2\xC2\xB0 Leo"), std::nullopt);
}

// A birth record with a local date and time and the zone's two texts.
BirthData LocalBirth(int year, int month, int day, int hour, int minute, const char* hoursText,
                     const char* minutesText) {
    return BirthData{
        .Month = static_cast<std::int16_t>(month),
        .Day = static_cast<std::int16_t>(day),
        .Year = static_cast<std::int16_t>(year),
        .Hour = static_cast<std::int16_t>(hour),
        .Minute = static_cast<std::int16_t>(minute),
        .ZoneHoursText = hoursText,
        .ZoneMinutesText = minutesText,
    };
}

// The zone texts are added to the local time with their own signs. EST "5","0" takes 10:30 to
// 15:30. The Indian texts "-5","-30" take 01:00 on 1 January back to 19:30 on 31 December.
TEST(PlanetUniversalTime, ZoneTextsCarryIntoDayMonthAndYear) {
    struct Case {
        const char* what;
        int year, month, day, hour, minute;
        const char* hoursText;
        const char* minutesText;
        CivilDateTime expected;
    };
    const Case cases[] = {
        {"EST, same day", 1980, 7, 15, 10, 30, "5", "0", {1980, 7, 15, 15, 30}},
        {"Indian Time back across the year end", 1980, 1, 1, 1, 0, "-5", "-30", {1979, 12, 31, 19, 30}},
        {"west across midnight", 1990, 6, 10, 22, 15, "5", "0", {1990, 6, 11, 3, 15}},
        {"west across a month end", 1990, 4, 30, 20, 0, "10", "30", {1990, 5, 1, 6, 30}},
        {"west across the year end", 2050, 12, 31, 23, 59, "12", "0", {2051, 1, 1, 11, 59}},
        {"minutes alone cross midnight", 1999, 12, 31, 23, 45, "3", "30", {2000, 1, 1, 3, 15}},
        {"into a leap day", 1980, 2, 28, 23, 0, "5", "0", {1980, 2, 29, 4, 0}},
        {"back into a leap day", 2000, 3, 1, 5, 0, "-13", "0", {2000, 2, 29, 16, 0}},
        {"back across a 1900 month end (no leap day)", 1900, 3, 1, 2, 0, "-9", "-30", {1900, 2, 28, 16, 30}},
        {"zero zone", 2000, 1, 1, 12, 0, "0", "0", {2000, 1, 1, 12, 0}},
        {"texts with blanks and fractions read as numbers", 2000, 1, 1, 12, 0, " 2 ", "29.6", {2000, 1, 1, 14, 30}},
    };
    for (const auto& c : cases) {
        const BirthData b = LocalBirth(c.year, c.month, c.day, c.hour, c.minute, c.hoursText, c.minutesText);
        const auto ut = PlanetUniversalTime(b);
        ASSERT_TRUE(ut.has_value()) << c.what;
        EXPECT_EQ(*ut, c.expected) << c.what;
    }
}

// The local date and time are checked before any shift, so a day that does not exist in its month
// gives no value rather than rolling forward.
TEST(PlanetUniversalTime, EmptyForBadTextsAndMissingDates) {
    struct Case {
        const char* what;
        int year, month, day, hour, minute;
        const char* hoursText;
        const char* minutesText;
    };
    const Case cases[] = {
        {"hour text not a number", 1980, 7, 15, 10, 30, "five", "0"},
        {"empty hour text", 1980, 7, 15, 10, 30, "", "0"},
        {"minute text not a number", 1980, 7, 15, 10, 30, "5", "3O"},
        {"30 February", 1980, 2, 30, 10, 30, "5", "0"},
        {"31 April", 1980, 4, 31, 10, 30, "5", "0"},
        {"29 February 1900", 1900, 2, 29, 10, 30, "5", "0"},
        {"month 13", 1980, 13, 1, 10, 30, "5", "0"},
        {"month 0", 1980, 0, 1, 10, 30, "5", "0"},
        {"day 0", 1980, 1, 0, 10, 30, "5", "0"},
        {"hour 24", 1980, 1, 1, 24, 0, "5", "0"},
        {"minute 60", 1980, 1, 1, 10, 60, "5", "0"},
    };
    for (const auto& c : cases) {
        const BirthData b = LocalBirth(c.year, c.month, c.day, c.hour, c.minute, c.hoursText, c.minutesText);
        EXPECT_FALSE(PlanetUniversalTime(b).has_value()) << c.what;
    }
}

struct ChartCase {
    const char* when;
    int year, month, day, hour, minute, zone;
    // Positions are in result slot order; the empty slot-1 strings are skipped by the loop below.
    Positions planets;  // Moon slot not checked here
};

// The longitudes of scripts/reference-longitudes at these instants (`planet -7109.0625` and
// `planet 0`), written as short position texts: degree and minute truncated.
const ChartCase kChartCases[] = {
    {"1980-07-15 10:30 EST", 1980, 7, 15, 10, 30, kEst,
     {"23 Can 33", "", "17 Can 32", "17 Gem 43", "03 Lib 02", "08 Vir 48", "22 Vir 51", "21 Sco 52", "20 Sag 44",
      "19 Lib 19"}},
    {"2000-01-01 12:00 UT", 2000, 1, 1, 12, 0, kGmt,
     {"10 Cap 22", "", "01 Cap 54", "01 Sag 34", "27 Aqu 58", "25 Ari 21", "10 Tau 12", "14 Aqu 47", "03 Aqu 11",
      "11 Sag 27"}},
};

TEST(ComputePlanets, ReferenceCharts) {
    for (const auto& c : kChartCases) {
        SCOPED_TRACE(c.when);
        ChartState state = StateFor(c.year, c.month, c.day, c.hour, c.minute, c.zone);
        // Runs first so that MoonPositionText is set; without it the planet step stops at the
        // Moon's slot.
        ComputeMoon(state);
        ComputePlanets(state);
        for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
            if (slot == 1) continue;
            EXPECT_EQ(state.result.BodyPositions.values[slot], c.planets.values[slot]) << state.result.BodyNames.values[slot];
        }
    }
}

TEST(ComputePlanets, LastInstantOfTheYearList) {
    ChartState state = StateFor(2050, 12, 31, 23, 59, kGmt);
    ComputeMoon(state);
    ComputePlanets(state);
    EXPECT_EQ(state.result.BodyPositions.values[3], "23 Sco 00");  // Venus
    EXPECT_EQ(state.result.BodyPositions.values[4], "04 Ari 45");  // Mars
    EXPECT_EQ(state.result.BodyPositions.values[9], "08 Pis 05");  // Pluto
}

TEST(ComputePlanets, NamesLongTextsAndMoonSlot) {
    ChartState state = StateFor(2000, 1, 1, 12, 0, kGmt);
    ComputeMoon(state);
    ComputePlanets(state);
    const Positions names = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    EXPECT_EQ(state.result.BodyNames, names);
    // The Earth's entry holds the Sun's place, matching result slot 0's "10 Cap 22".
    EXPECT_EQ(state.PlanetPositionTexts[Planet::Earth], "10\xC2\xB0 22' 46\" Cap");  // by body index: the Sun
    EXPECT_EQ(state.PlanetPositionTexts.values[0], "1\xC2\xB0 54' 21\" Cap");           // Mercury
    EXPECT_EQ(state.PlanetPositionTexts.values[8], "11\xC2\xB0 27' 15\" Sag");          // Pluto
    EXPECT_EQ(state.result.BodyPositions.values[1], "13 Sco 18");                       // from MoonPositionText
    // With GMT at 2000-01-01 12:00 the day number is exactly 0, so each stored longitude must
    // equal a direct call at d = 0.
    for (const Planet planet : kPlanets)
        EXPECT_EQ(state.PlanetLongitudes[planet], PlanetLongitude(planet, 0.0)) << Index(planet);
}

// Each planet's short text is what ShortPosition reads from its long text, over many births.
TEST(ComputePlanets, ShortTextsAgreeWithLongTexts) {
    ChartState state = StateFor(1901, 1, 1, 0, 0, kGmt);
    // A fixed Moon text lets the step run to its end without ComputeMoon on each pass.
    state.MoonPositionText = "1\xC2\xB0 2' 3\" Ari";
    for (int i = 0; i < 3000; ++i) {
        state.birth.Year = static_cast<std::int16_t>(1901 + i % 150);
        state.birth.Month = static_cast<std::int16_t>(1 + i % 12);
        // Days go only up to 28, so every generated date exists and the step never stops early.
        state.birth.Day = static_cast<std::int16_t>(1 + i % 28);
        state.birth.Hour = static_cast<std::int16_t>(i % 24);
        state.birth.Minute = static_cast<std::int16_t>(i * 7 % 60);
        ComputePlanets(state);
        // Maps each result slot to a body index: the Sun comes from the Earth's entry (2), the
        // Moon has none, and Mercury through Pluto are 0, 1, 3 to 8.
        const int slotBody[kBodyCount] = {2, -1, 0, 1, 3, 4, 5, 6, 7, 8};
        for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
            if (slotBody[slot] < 0) continue;
            ASSERT_EQ(state.result.BodyPositions.values[slot], ShortPosition(state.PlanetPositionTexts.values[slotBody[slot]]))
                << "slot " << slot << ", birth " << i;
            // The long text must also be FormatPosition of the stored longitude, which ties all
            // three outputs together.
            ASSERT_EQ(state.PlanetPositionTexts.values[slotBody[slot]], FormatPosition(state.PlanetLongitudes.values[slotBody[slot]]));
        }
    }
}

// The whole chart of the worked run, captured from the form as the calculation run does.
TEST(ComputePlanets, WorkedRunFromTheForm) {
    FormValues form = testing::WorkedBirthForm();

    // These are the 1980-07-15 10:30 EST reference values, with the Moon at 02 Vir 42.
    const Positions expected = {"23 Can 33", "02 Vir 42", "17 Can 32", "17 Gem 43", "03 Lib 02",
                                "08 Vir 48", "22 Vir 51", "21 Sco 52", "20 Sag 44", "19 Lib 19"};
    ChartState state;
    InitZoneTables(state.zones);
    CaptureForm(form, state);
    ComputeMoon(state);
    ComputePlanets(state);
    EXPECT_EQ(state.result.BodyPositions, expected);

    // Daylight saving moves only the Moon's instant (one hour earlier, here to 2° 11' Virgo).
    form.daylightSaving = CheckState::Checked;
    // The form is captured again so that the new daylight flag reaches state.birth before both
    // steps run.
    CaptureForm(form, state);
    ComputeMoon(state);
    ComputePlanets(state);
    Positions withDst = expected;
    // One hour earlier, the Moon moves back from 42' to 11' of Virgo, and no other slot changes.
    withDst.values[1] = "02 Vir 11";
    EXPECT_EQ(state.result.BodyPositions, withDst);
}

// The planets follow the shifted Universal date, not the local one.
TEST(ComputePlanets, ZoneCarryUsesTheShiftedDate) {
    // 01:00 Indian Time on 1980-01-01 shifts to 1979-12-31 19:30 UT, the same instant as the
    // Greenwich state.
    ChartState indian = StateFor(1980, 1, 1, 1, 0, kIndian);
    ChartState greenwich = StateFor(1979, 12, 31, 19, 30, kGmt);
    for (ChartState* s : {&indian, &greenwich}) {
        s->MoonPositionText = "1\xC2\xB0 2' 3\" Ari";
        ComputePlanets(*s);
    }
    EXPECT_EQ(indian.PlanetPositionTexts, greenwich.PlanetPositionTexts);
    // The two results compare equal in full, Moon slot included, because both carry the same fixed
    // Moon text.
    EXPECT_EQ(indian.result, greenwich.result);
}

// The Moon step converts the time its own way. With the place on the zone's side of
// Greenwich both steps meet the same instant, daylight saving puts the Moon an hour earlier,
// and a place on the other side puts the two instants twice the zone offset apart.
TEST(ComputePlanets, MoonAndPlanetInstants) {
    struct Case {
        const char* what;
        int zone;
        bool east, daylightSaving;
        double moonMinusPlanetsHours;
    };
    const Case cases[] = {
        {"EST, west place", kEst, false, false, 0.0},
        {"EST, west place, daylight saving", kEst, false, true, -1.0},
        {"Indian Time, east place", kIndian, true, false, 0.0},
        {"Indian Time, west place", kIndian, false, false, 11.0},
    };
    for (const auto& c : cases) {
        ChartState state = StateFor(1980, 1, 1, 1, 0, c.zone);
        // The numeric zone fields hold the absolute values of the texts, so the sign lives only in
        // the texts and in IsEast.
        state.birth.ZoneHours = static_cast<std::int16_t>(std::abs(std::stoi(state.birth.ZoneHoursText)));
        state.birth.ZoneMinutes = static_cast<std::int16_t>(std::abs(std::stoi(state.birth.ZoneMinutesText)));
        state.birth.LonDeg = 75;
        state.birth.IsEast = c.east ? kTrue : kFalse;
        state.birth.IsDaylightSaving = c.daylightSaving ? kTrue : kFalse;
        ComputeMoon(state);
        const CivilDateTime ut = PlanetUniversalTime(state.birth).value();
        // For Indian Time the planet instant is 19:30 on 31 December, so the west case asks for
        // 19.5 + 11 = 30.5 hours from that day.
        const double planetHours = ut.hour + ut.minute / 60.0;
        const double moonAtPlanetInstant =
            MoonLongitudeAt(JulianDayNumber(static_cast<std::int16_t>(ut.month), static_cast<std::int16_t>(ut.day),
                                            static_cast<std::int16_t>(ut.year)),
                            planetHours + c.moonMinusPlanetsHours);
        // A difference of 11 hours is twice 5:30, the Indian offset, as the comment above the test
        // describes.
        EXPECT_NEAR(state.MoonLongitude, moonAtPlanetInstant, 1e-9) << c.what;
    }
}

// A failure ends the step where it happens: the names are written first, everything after
// the failing point keeps the previous run's values, and nothing is thrown.
class ComputePlanetsFailure : public ::testing::Test {
protected:
    void SetUp() override {
        state = StateFor(1980, 7, 15, 10, 30, kEst);
        // A full successful run fills every output; this is the snapshot the failures must leave
        // alone.
        ComputeMoon(state);
        ComputePlanets(state);
        previous = state;
        // Stale names show that the names are rewritten before the point where the step fails.
        state.result.BodyNames.values.fill("stale");
    }
    void ExpectNamesRewrittenAndRestKept() {
        EXPECT_EQ(state.result.BodyNames.values[0], "Sun");
        EXPECT_EQ(state.result.BodyNames.values[9], "Pluto");
        EXPECT_EQ(state.PlanetLongitudes, previous.PlanetLongitudes);
        EXPECT_EQ(state.PlanetPositionTexts, previous.PlanetPositionTexts);
        EXPECT_EQ(state.result.BodyPositions, previous.result.BodyPositions);
    }
    ChartState state;
    ChartState previous;
};

TEST_F(ComputePlanetsFailure, ZoneTextNotANumber) {
    // A new year would change every longitude, so any output the failed run did write would differ
    // from previous.
    state.birth.Year = 2000;
    state.birth.ZoneHoursText = "EST";
    EXPECT_NO_THROW(ComputePlanets(state));
    ExpectNamesRewrittenAndRestKept();
}

TEST_F(ComputePlanetsFailure, ZoneMinuteTextNotANumber) {
    state.birth.Year = 2000;
    // An empty minute text cannot be read as a number, so the shift fails just as it does for
    // "EST".
    state.birth.ZoneMinutesText = "";
    EXPECT_NO_THROW(ComputePlanets(state));
    ExpectNamesRewrittenAndRestKept();
}

TEST_F(ComputePlanetsFailure, LocalDateDoesNotExist) {
    state.birth.Month = 2;
    // There is no 30 February, so PlanetUniversalTime gives no value even though both zone texts
    // are valid.
    state.birth.Day = 30;
    EXPECT_NO_THROW(ComputePlanets(state));
    ExpectNamesRewrittenAndRestKept();
}

// Without a Moon text (the Moon step has never run) the planets' long texts and the Sun's
// slot are written, and the step ends at the Moon's slot.
TEST_F(ComputePlanetsFailure, NoMoonTextYet) {
    state.birth.Year = 2000;
    state.birth.Month = 1;
    state.birth.Day = 1;
    state.birth.Hour = 12;
    state.birth.Minute = 0;
    // The minute text stays EST's "0", so this is 2000-01-01 12:00 UT, d = 0, and gives the same
    // Mercury and Sun texts as NamesLongTextsAndMoonSlot.
    state.birth.ZoneHoursText = "0";
    state.MoonPositionText.clear();
    EXPECT_NO_THROW(ComputePlanets(state));
    EXPECT_EQ(state.PlanetPositionTexts.values[0], "1\xC2\xB0 54' 21\" Cap");
    EXPECT_EQ(state.result.BodyPositions.values[0], "10 Cap 22");
    // Slots 1 to 9 still hold the 1980 run's texts, which shows the step stopped at the Moon's
    // slot.
    for (std::size_t slot = 1; slot < kBodyCount; ++slot)
        EXPECT_EQ(state.result.BodyPositions.values[slot], previous.result.BodyPositions.values[slot]) << slot;
}

}  // namespace
}  // namespace zodiara
