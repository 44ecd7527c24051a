/*
 * Tests the precise engine's path from a birth to a chart: turning the local clock time and zone
 * texts into a Universal Time moment, computing body longitudes from that moment, and running a
 * whole calculation with either engine. Birth builds birth data from a zone list position, and
 * SetBirth stores the birth with its moment in a chart state before ComputePrecisePositions reads
 * it. Reference longitudes are checked against whichever ephemeris source is in use, and failing
 * births must leave the previous chart in place. The RunCalculation tests check that signs and
 * dignities follow the chosen engine, and that a precise run leaves nothing behind for a later
 * defined run on the same state.
 */
#include "engine/precise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chart/zones.h"
#include "engine/calendar.h"
#include "engine/position_text.h"
#include "reading/dignity.h"
#include "reading/reading_sink.h"
#include "run/birth_moment.h"
#include "run/run.h"
#include "run/steps.h"

namespace zodiara {
namespace {

constexpr int kEst = 27;           // "Eastern Standard Time,EST,-5.0": texts "5", "0"
constexpr int kCet = 20;           // "Central European Time,CET,+1.0": "-1", "0"
constexpr int kGmt = 29;           // "Greenwich Mean Time,GMT,0.0": "0", "0"
constexpr int kIndian = 34;        // "Indian Time, IST, +5.3": "-5", "-30"
constexpr int kNewfoundland = 50;  // "Newfoundland Standard Time,NST,-3.5": "3", "30"

using enum Dignity;

// The zone texts are read from the zone list by position, so each test gets the same hour and
// minute texts the form would. The daylight saving flag is stored as kTrue or kFalse, not as a
// bool.
BirthData Birth(int year, int month, int day, int hour, int minute, int zone, bool daylightSaving) {
    return BirthData{
        .Month = static_cast<std::int16_t>(month),
        .Day = static_cast<std::int16_t>(day),
        .Year = static_cast<std::int16_t>(year),
        .Hour = static_cast<std::int16_t>(hour),
        .Minute = static_cast<std::int16_t>(minute),
        .ZoneHoursText = std::string(ZoneHourText(zone)),
        .ZoneMinutesText = std::string(ZoneMinuteText(zone)),
        .IsDaylightSaving = daylightSaving ? kTrue : kFalse,
    };
}


// A chart state holding the birth at its own moment, as a run leaves it.
void SetBirth(ChartState& state, const BirthData& birth) {
    state.birth = birth;
    // ComputePrecisePositions reads state.moment, not the birth, so the moment must be worked out
    // again after any change to the birth. It is empty when MomentOfRecord refuses the birth.
    state.moment = MomentOfRecord(birth);
}

TEST(BirthMoment, ZoneAndDaylightSavingWithCarry) {
    struct Case {
        const char* what;
        BirthData birth;
        ClockReading expected;
    };
    // The zone texts are added to the clock time, and daylight saving takes off one more hour. For
    // example, EST "5","0" turns 10:30 into 15:30, and 14:30 with daylight saving. CET "-1" with
    // daylight saving turns 0:30 on 1.1.1901 into 22:30 on 31.12.1900. Newfoundland "3","30" turns
    // 23:00 into 2:30 on 1.1.2051. The cases carry the time over midnight, month ends and year
    // ends in both directions.
    const Case cases[] = {
        {"EST", Birth(1980, 7, 15, 10, 30, kEst, false), {1980, 7, 15, 15, 30}},
        {"EST with daylight saving is UT-4", Birth(1980, 7, 15, 10, 30, kEst, true), {1980, 7, 15, 14, 30}},
        {"east zone with daylight saving, back over midnight and the year end",
         Birth(1901, 1, 1, 0, 30, kCet, true), {1900, 12, 31, 22, 30}},
        {"Indian Time back over the year end", Birth(1980, 1, 1, 1, 0, kIndian, false), {1979, 12, 31, 19, 30}},
        {"Indian Time with daylight saving", Birth(2000, 1, 1, 18, 30, kIndian, true), {2000, 1, 1, 12, 0}},
        {"half-hour west zone with daylight saving", Birth(2050, 12, 31, 20, 59, kNewfoundland, true),
         {2050, 12, 31, 23, 29}},
        {"west zone over the year end", Birth(2050, 12, 31, 23, 0, kNewfoundland, false), {2051, 1, 1, 2, 30}},
        {"daylight saving alone back into February of a leap year", Birth(1980, 3, 1, 0, 20, kGmt, true),
         {1980, 2, 29, 23, 20}},
        {"daylight saving alone back into February", Birth(1981, 3, 1, 0, 20, kGmt, true), {1981, 2, 28, 23, 20}},
    };
    for (const auto& c : cases) {
        const auto moment = MomentOfRecord(c.birth);
        // ASSERT stops the test at the first empty moment, so a later case is never compared
        // against a missing value.
        ASSERT_TRUE(moment.has_value()) << c.what;
        EXPECT_EQ(moment->ut, c.expected) << c.what;
    }
}

// A zone text that is no number, and a date or clock time that does not exist, give an empty
// moment. They are not rolled over into the next valid day or hour; 1981 is not a leap year.
TEST(BirthMoment, EmptyForTextsThatAreNoNumbersAndTimesThatDoNotExist) {
    const BirthData good = Birth(1980, 7, 15, 10, 30, kEst, false);
    struct Case {
        const char* what;
        BirthData birth;
    };
    // Copies the valid birth and applies one change, so each empty result can only come from that
    // change.
    auto with = [&](auto change) {
        BirthData b = good;
        change(b);
        return b;
    };
    const Case cases[] = {
        {"hour text", with([](BirthData& b) { b.ZoneHoursText = "five"; })},
        {"empty minute text", with([](BirthData& b) { b.ZoneMinutesText = ""; })},
        {"29 February 1981", with([](BirthData& b) { b.Year = 1981, b.Month = 2, b.Day = 29; })},
        {"31 April", with([](BirthData& b) { b.Month = 4, b.Day = 31; })},
        {"month 13", with([](BirthData& b) { b.Month = 13; })},
        {"hour 24", with([](BirthData& b) { b.Hour = 24; })},
        {"minute 60", with([](BirthData& b) { b.Minute = 60; })},
    };
    for (const auto& c : cases) EXPECT_FALSE(MomentOfRecord(c.birth).has_value()) << c.what;
}

// Apparent longitudes of date, degrees, by chart slot (Sun, Moon, Mercury .. Pluto), from the
// Swiss Ephemeris's own test program for the Universal Time of each birth, e.g.
//   swetest -b15.7.1980 -ut15:30 -p0123456789 -fPl -head -eswe -edir/usr/share/libswe/ephe
// for the data files (column dataFiles) and the same with -emos for the analytic theory
// (column moshier).
struct Reference {
    const char* what;
    BirthData birth;
    // Both arrays are indexed by Index(body), one value per chart slot.
    double dataFiles[kBodyCount];
    double moshier[kBodyCount];
};

// Four births across three centuries. The 1901 and 2050 births reuse the midnight and year-end
// carry cases from the BirthMoment test.
const Reference kReferences[] = {
    {"15.7.1980 15:30 UT: 10:30 EST", Birth(1980, 7, 15, 10, 30, kEst, false),
     {113.2714193, 152.7150720, 107.2656499, 77.4501972, 182.7548819, 158.5365579, 172.5602708, 231.5924360,
      260.4570556, 199.0471482},
     {113.2714083, 152.7152928, 107.2656366, 77.4501776, 182.7548715, 158.5365968, 172.5601918, 231.5924676,
      260.4571202, 199.0472481}},
    {"1.1.2000 12:00 UT: 17:30 Indian Time", Birth(2000, 1, 1, 17, 30, kIndian, false),
     {280.3689187, 223.3237512, 271.8892770, 241.5657884, 327.9633026, 25.2530878, 40.3956635, 314.8091867,
      303.1930118, 251.4547772},
     {280.3689197, 223.3237754, 271.8892750, 241.5657983, 327.9633133, 25.2530303, 40.3956390, 314.8092232,
      303.1929812, 251.4547088}},
    {"31.12.1900 22:30 UT: 0:30 CET with daylight saving on 1.1.1901", Birth(1901, 1, 1, 0, 30, kCet, true),
     {279.8454654, 47.4337844, 267.5841584, 250.6745973, 161.6350166, 265.9442602, 277.6950887, 254.3043591,
      87.5207265, 76.2637982},
     {279.8454690, 47.4336116, 267.5841669, 250.6746099, 161.6349778, 265.9442581, 277.6951253, 254.3042677,
      87.5208165, 76.2637048}},
    {"31.12.2050 23:29 UT: 20:59 Newfoundland with daylight saving", Birth(2050, 12, 31, 20, 59, kNewfoundland, true),
     {280.4754968, 144.5438431, 258.0946897, 233.6905724, 5.4557308, 155.6904131, 307.7832300, 175.5450734,
      55.8979604, 338.8058281},
     {280.4755203, 144.5439586, 258.0947095, 233.6906111, 5.4557087, 155.6903743, 307.7832882, 175.5451842,
      55.8975846, 338.8059534}},
};

TEST(ComputePrecisePositions, LongitudesMatchTheSwissEphemerisTestProgram) {
    // The expected column is picked at run time, so the test holds whether the ephemeris data
    // files are found or the analytic theory is used.
    const bool dataFiles = PreciseEphemerisInUse() == PreciseEphemeris::DataFiles;
    for (const auto& r : kReferences) {
        ChartState state;
        SetBirth(state, r.birth);
        ComputePrecisePositions(state);
        const double* expected = dataFiles ? r.dataFiles : r.moshier;
        for (const Body body : kBodies)
            EXPECT_NEAR(state.Longitude(body), expected[Index(body)], 1e-6) << r.what << ", " << BodyName(body);
    }
}

// The long texts must come from the same FormatPosition as the defined engine's texts. Each short
// body position must be ShortPosition of the matching long text, and a body that PlanetOf maps to
// no planet takes the Moon's text.
TEST(ComputePrecisePositions, TextsAreTheDefinedEnginesTextsOfTheLongitudes) {
    for (const auto& r : kReferences) {
        ChartState state;
        SetBirth(state, r.birth);
        ComputePrecisePositions(state);
        EXPECT_EQ(state.MoonPositionText, FormatPosition(state.MoonLongitude)) << r.what;
        for (const Planet planet : kPlanets)
            EXPECT_EQ(state.PlanetPositionTexts[planet], FormatPosition(state.PlanetLongitudes[planet]))
                << r.what << ", planet " << Index(planet);
        for (const Body body : kBodies) {
            const auto planet = PlanetOf(body);
            const std::string& longText = planet ? state.PlanetPositionTexts[*planet] : state.MoonPositionText;
            EXPECT_EQ(state.result.BodyPositions[body], ShortPosition(longText)) << r.what << ", " << BodyName(body);
        }
    }

    // The worked birth in full; no minute of it lies within an arcsecond of the next, so both
    // ephemeris sources give these texts.
    ChartState state;
    SetBirth(state, kReferences[0].birth);
    ComputePrecisePositions(state);
    // Read from the reference values: the Sun at 113.2714 degrees is 23.2714 degrees into Cancer,
    // and 0.2714 times 60 gives 16.29 minutes, so the text is "23 Can 16". The Moon at 152.7151
    // gives 42.90 minutes, shown as 42, so minutes are cut off rather than rounded.
    const ChartResult expected{
        {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"},
        {"23 Can 16", "02 Vir 42", "17 Can 15", "17 Gem 27", "02 Lib 45", "08 Vir 32", "22 Vir 33", "21 Sco 35",
         "20 Sag 27", "19 Lib 02"}};
    EXPECT_EQ(state.result, expected);
}

// Each bad birth must neither throw nor change the longitudes or texts. Only the body names are
// written again.
TEST(ComputePrecisePositions, FailureStopsTheStepAndKeepsThePreviousChart) {
    ChartState state;
    SetBirth(state, kReferences[0].birth);
    ComputePrecisePositions(state);
    const ChartState before = state;

    struct Case {
        const char* what;
        void (*change)(BirthData&);
    };
    const Case cases[] = {
        {"zone text that is not a number", [](BirthData& b) { b.ZoneHoursText = "x"; }},
        {"date that does not exist", [](BirthData& b) { b.Month = 2, b.Day = 30; }},
        {"year outside every ephemeris", [](BirthData& b) { b.Year = -20000; }},
    };
    for (const auto& c : cases) {
        ChartState after = before;
        // The names are cleared so the comparison below shows they were written again.
        after.result.BodyNames = {};
        c.change(after.birth);
        // Works out the moment again from the changed birth, so the previous valid moment is not
        // used.
        SetBirth(after, after.birth);
        EXPECT_NO_THROW(ComputePrecisePositions(after)) << c.what;
        EXPECT_EQ(after.result, before.result) << c.what;  // names written again, positions kept
        EXPECT_EQ(after.MoonLongitude, before.MoonLongitude) << c.what;
        EXPECT_EQ(after.MoonPositionText, before.MoonPositionText) << c.what;
        EXPECT_EQ(after.PlanetLongitudes, before.PlanetLongitudes) << c.what;
        EXPECT_EQ(after.PlanetPositionTexts, before.PlanetPositionTexts) << c.what;
    }
}

// A form the input checks accept.
FormValues Form(int year, int month, int day, int hour, int minute, int zone) {
    // Month and day become zero-based list indices, and the zone is a list position. The remaining
    // fields are fixed values that the input checks accept.
    return FormValues{
        .name = "Sample Person",
        .monthIndex = month - 1,
        .dayIndex = day - 1,
        .dayText = std::to_string(day),
        .yearText = std::to_string(year),
        .hourText = std::to_string(hour),
        .minuteText = std::to_string(minute),
        .zoneIndex = zone,
        .latDegText = "51",
        .latMinText = "28",
        .lonDegText = "0",
        .lonMinText = "0",
        .eastSelected = false,
        .westSelected = true,
        .city = "London",
        .state = "England",
        .country = "United Kingdom",
    };
}

bool Wrote(const RecordingSink& sink, const std::string& text) {
    // A plain substring search over everything the sink was given as plain text.
    return sink.plainText().find(text) != std::string::npos;
}

// 20 March 2050, 18:00 UT: the Sun has just entered Aries (0.318 degrees of date), which the
// defined engine, in the frame of the year 2000, still puts in Pisces.
TEST(RunCalculation, PreciseEngineReadsTheTrueSigns) {
    // GMT without daylight saving, so the clock time is already 18:00 UT. The precise 0.318
    // degrees times 60 is 19.08 minutes, which gives "00 Ari 19".
    const FormValues form = Form(2050, 3, 20, 18, 0, kGmt);

    ChartState precise;
    RecordingSink preciseSink;
    // An empty result from RunCalculation means the run went through.
    ASSERT_FALSE(RunCalculation(form, precise, preciseSink, Engine::Precise).has_value());
    EXPECT_EQ(precise.result.BodyPositions.values[0], "00 Ari 19");
    EXPECT_EQ(precise.reading.BodyDignity.values[0], Exaltation);
    EXPECT_TRUE(Wrote(preciseSink, "Sun is in Aries Exaltation"));
    EXPECT_TRUE(Wrote(preciseSink, "Rulership Sign"));  // the legend
    // The reading was shown once for this run.
    EXPECT_EQ(preciseSink.showCount(), 1);

    ChartState defined;
    RecordingSink definedSink;
    ASSERT_FALSE(RunCalculation(form, defined, definedSink).has_value());
    // Characters 3 to 5 of a position text such as "23 Can 16" are the sign abbreviation.
    EXPECT_EQ(defined.result.BodyPositions.values[0].substr(3, 3), "Pis");
    EXPECT_EQ(defined.reading.BodyDignity.values[0], Peregrine);
    EXPECT_FALSE(Wrote(definedSink, "Sun is in Aries"));
}

// A precise run followed by a defined run on the same state and sink must give exactly what a
// defined run on a fresh state gives.
TEST(RunCalculation, DefinedEngineIsTheDefaultAndUntouchedByAPreciseRunBefore) {
    const FormValues form = Form(1980, 7, 15, 10, 30, kEst);

    ChartState fresh;
    RecordingSink freshSink;
    ASSERT_FALSE(RunCalculation(form, fresh, freshSink).has_value());
    EXPECT_EQ(fresh.result.BodyPositions.values[0], "23 Can 33");  // the defined engine's worked run

    ChartState reused;
    RecordingSink reusedSink;
    // The precise Sun for this birth, "23 Can 16", differs from the defined engine's "23 Can 33".
    // That difference is what shows the defined run below rewrites every position.
    ASSERT_FALSE(RunCalculation(form, reused, reusedSink, Engine::Precise).has_value());
    EXPECT_EQ(reused.result.BodyPositions.values[0], "23 Can 16");
    ASSERT_FALSE(RunCalculation(form, reused, reusedSink, Engine::Defined).has_value());
    EXPECT_EQ(reused.result, fresh.result);
    EXPECT_EQ(reused.MoonPositionText, fresh.MoonPositionText);
    EXPECT_EQ(reused.PlanetPositionTexts, fresh.PlanetPositionTexts);
    EXPECT_EQ(reusedSink.runs(), freshSink.runs());
}

}  // namespace
}  // namespace zodiara
