#include "run/judgement.h"

#include "run/chart_details.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "chart/zones.h"
#include "common/worked_birth.h"
#include "engine/daily_motion.h"
#include "engine/zodiac_sign.h"
#include "reading/reading_sink.h"

namespace zodiara {
namespace {

using Listed = std::vector<std::pair<std::string, int>>;

FormValues EdtForm() {
    FormValues form = testing::WorkedBirthForm();
    form.zoneIndex = *ZoneIndexOf("Eastern Daylight Time,EDT,-4.0");
    return form;
}

struct Charted {
    ChartState state;
    ChartDetails details;
};

Charted Chart(const FormValues& form, Engine engine, HouseSystem system = HouseSystem::WholeSign) {
    Charted chart;
    RecordingSink sink;
    EXPECT_FALSE(RunCalculation(form, chart.state, sink, engine));
    Result<ChartDetails> details = ComputeChartDetails(chart.state, system, engine);
    EXPECT_TRUE(details) << details.error().message;
    if (details) chart.details = std::move(*details);
    return chart;
}

Judgement Judge(const Charted& chart, Engine engine) {
    const Result<Judgement> judgement = ComputeJudgement(chart.state.birth, *chart.state.moment, chart.details, engine);
    EXPECT_TRUE(judgement) << judgement.error().message;
    return judgement ? *judgement : Judgement{};
}

Listed ListOf(const AccidentalDignities& d) {
    Listed listed;
    for (const AccidentalCondition& c : d.conditions) listed.emplace_back(c.name, c.points);
    return listed;
}

// The worked birth, 15 July 1980 10:30 EDT (14:30 UT), New York 40°43′N 74°0′W, with the
// precise engine and whole-sign houses (Ascendant 19°46′ Virgo: Virgo is the 1st house).
// Every condition worked by hand from the chart's positions and speeds: Sun 23°14′ Cancer
// (0.954°/day), Moon 2°12′ Virgo (12.25°/day), Mercury 17°17′ Cancer (−0.534°/day),
// Venus 17°26′ Gemini (0.305), Mars 2°44′ Libra (0.568), Jupiter 8°32′ Virgo (0.180),
// Saturn 22°33′ Virgo (0.082); Regulus at 149.83° − 19.46 years × 50.29″ = 149.56°, 2.65°
// behind the Moon; Mercury 5.9° from the Sun (combust); no partile aspect, no siege (Mars
// and Saturn 10° apart with nobody between).
// The node: Meeus eq. 47.7 at JD 2444436.10417, worked in Python: 141.48743°. The Lots by
// day: Fortune = Asc + Moon − Sun, Spirit = Asc + Sun − Moon. The new Moon of 12 July 1980
// at 06:45 UT (02:45 EDT), the Moon at 110.06° (20°03′ Cancer). The planetary hour: 1980-07-15 was a Tuesday
// (Mars); a low-precision Sun (the Astronomical Almanac's formulae, in Python) gives sunrise
// 05:37 EDT and sunset about 20:35 EDT, 74.8 minutes an hour: 10:30 is the 4th hour, Mars,
// Sun, Venus, Mercury. The almuten with the Egyptian terms and the Chaldean faces: at the
// Sun (Cancer 23°) Moon 5+1, Jupiter 4+2, Venus 3; at the Moon (Virgo 2°) Mercury 5+4+2,
// Venus 3, Sun 1; at the Ascendant (Virgo 19°) Mercury 9, Venus 3+1, Jupiter 2; at Fortune
// (Libra 28°) Venus 5, Saturn 4+3, Mars 2, Jupiter 1; at the syzygy (Cancer 20°) Moon 6,
// Jupiter 6, Venus 3.
TEST(Judgement, WorkedBirthWithPrecisePositions) {
    const Charted chart = Chart(EdtForm(), Engine::Precise);
    ASSERT_EQ(chart.state.moment->ut.hour, 14);
    const Judgement j = Judge(chart, Engine::Precise);

    EXPECT_NEAR(j.speedsDegPerDay[Body::Mercury], -0.5337, 1e-3);  // retrograde
    EXPECT_NEAR(j.speedsDegPerDay[Body::Moon], 12.246, 1e-3);
    EXPECT_LT(j.speedsDegPerDay[Body::Uranus], 0.0);

    ASSERT_TRUE(j.accidental);
    EXPECT_TRUE(j.accidentalNote.empty());
    struct Expected {
        Body body;
        Listed conditions;
        int score;
    };
    const Expected expected[] = {
        {Body::Sun, {{"house 11", 4}, {"slow", -2}}, 2},
        {Body::Moon,
         {{"house 1", 5}, {"slow", -2}, {"increasing in light", 2}, {"free from combustion", 5}, {"Regulus", 6}},
         16},
        {Body::Mercury, {{"house 11", 4}, {"retrograde", -5}, {"slow", -2}, {"oriental", -2}, {"combust", -5}}, -10},
        {Body::Venus, {{"house 10", 5}, {"direct", 4}, {"slow", -2}, {"oriental", -2}, {"free from combustion", 5}}, 10},
        {Body::Mars, {{"house 2", 3}, {"direct", 4}, {"swift", 2}, {"occidental", -2}, {"free from combustion", 5}}, 12},
        {Body::Jupiter, {{"house 1", 5}, {"direct", 4}, {"swift", 2}, {"occidental", -2}, {"free from combustion", 5}}, 14},
        {Body::Saturn, {{"house 1", 5}, {"direct", 4}, {"swift", 2}, {"occidental", -2}, {"free from combustion", 5}}, 14},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(BodyName(e.body));
        const auto& row = (*j.accidental)[e.body];
        ASSERT_TRUE(row);
        EXPECT_EQ(ListOf(*row), e.conditions);
        EXPECT_EQ(row->score, e.score);
        EXPECT_EQ(row->strength, chart.details.dignities[e.body].dignities->score + e.score);
    }
    EXPECT_FALSE((*j.accidental)[Body::Pluto]);

    EXPECT_NEAR(j.nodes.northDeg, 141.48743, 1e-5);
    EXPECT_NEAR(j.nodes.southDeg, 321.48743, 1e-5);
    ASSERT_TRUE(j.lots);
    EXPECT_NEAR(j.lots->fortuneDeg, 208.7352, 1e-3);
    EXPECT_NEAR(j.lots->spiritDeg, 130.7886, 1e-3);

    EXPECT_EQ(j.syzygy.kind, SyzygyKind::New);
    EXPECT_EQ(j.syzygy.local, (ClockReading{1980, 7, 12, 2, 45, 0}));
    EXPECT_NEAR(j.syzygy.longitudeDeg, 110.06, 0.01);

    ASSERT_TRUE(j.planetaryHour);
    EXPECT_EQ(*j.planetaryHour, (PlanetaryHour{Body::Mars, Body::Mercury, 4}));

    ASSERT_TRUE(j.almuten);
    EXPECT_EQ(j.almuten->points, (std::array<int, kClassicalBodyCount>{1, 12, 20, 18, 2, 15, 7}));
    EXPECT_EQ(j.almuten->bodies, std::vector<Body>{Body::Mercury});
}

// The house is the house system's in use: Placidus puts Mars, in the 2nd sign, in the 1st house.
TEST(Judgement, TheHouseIsTheSystemsInUse) {
    const Charted chart = Chart(EdtForm(), Engine::Precise, HouseSystem::Placidus);
    const Judgement j = Judge(chart, Engine::Precise);
    ASSERT_TRUE(j.accidental);
    ASSERT_EQ(chart.details.house[Body::Mars], 1);
    EXPECT_EQ((*j.accidental)[Body::Mars]->conditions.front(), (AccidentalCondition{AccidentalKind::House, "house 1", 5}));
}

// The defined engine's daily motion is the difference of two full runs at the local time 12
// hours before and after, the date rolling over (a month end, a leap day, a year end); the
// accidental dignities give way to the sentence.
TEST(Judgement, DefinedMotionsAreFullRunsHalfADayEitherSide) {
    struct Case {
        const char* what;
        int month, day, year, hour, minute;  // the birth
        int beforeMonth, beforeDay, beforeYear, afterMonth, afterDay, afterYear;
    };
    const Case cases[] = {
        {"the worked birth", 7, 15, 1980, 10, 30, 7, 14, 1980, 7, 15, 1980},
        {"a leap day behind", 3, 1, 1980, 6, 0, 2, 29, 1980, 3, 1, 1980},
        {"a year end ahead", 12, 31, 1999, 18, 5, 12, 31, 1999, 1, 1, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormValues form = testing::WorkedBirthForm();
        const auto at = [&form](int month, int day, int year, int hour, int minute) {
            FormValues f = form;
            f.monthIndex = month - 1;
            f.dayIndex = day - 1;
            f.dayText = std::to_string(day);
            f.yearText = std::to_string(year);
            f.hourText = std::to_string(hour);
            f.minuteText = std::to_string(minute);
            return f;
        };
        const Charted birth = Chart(at(c.month, c.day, c.year, c.hour, c.minute), Engine::Defined);
        const Charted before = Chart(at(c.beforeMonth, c.beforeDay, c.beforeYear, (c.hour + 12) % 24, c.minute), Engine::Defined);
        const Charted after = Chart(at(c.afterMonth, c.afterDay, c.afterYear, (c.hour + 12) % 24, c.minute), Engine::Defined);
        const Judgement j = Judge(birth, Engine::Defined);
        for (const Body body : kBodies) {
            EXPECT_EQ(j.speedsDegPerDay[body], DailyMotionDeg(before.state.Longitude(body), after.state.Longitude(body)))
                << BodyName(body);
        }
        EXPECT_FALSE(j.accidental);
        EXPECT_EQ(j.accidentalNote, kAccidentalNeedPrecise);
        EXPECT_TRUE(j.lots);
        EXPECT_TRUE(j.almuten);
    }
}

// The worked birth with the defined engine: Mercury retrograde by its mean elements too, and
// the prenatal new Moon of 12 July within a few hours of the true one (the 25-term Moon and
// the J2000 elements are not the ephemeris); at that minute the defined Moon and Sun, run at
// that local time, stand together.
TEST(Judgement, DefinedEngineWorkedBirth) {
    const Charted chart = Chart(EdtForm(), Engine::Defined);
    const Judgement j = Judge(chart, Engine::Defined);
    EXPECT_LT(j.speedsDegPerDay[Body::Mercury], 0.0);
    EXPECT_GT(j.speedsDegPerDay[Body::Moon], 11.0);
    EXPECT_EQ(j.syzygy.kind, SyzygyKind::New);
    EXPECT_EQ(j.syzygy.local.year, 1980);
    EXPECT_EQ(j.syzygy.local.month, 7);
    EXPECT_EQ(j.syzygy.local.day, 12);
    EXPECT_NEAR(j.syzygy.local.hour * 60 + j.syzygy.local.minute, 2 * 60 + 45, 6 * 60);

    FormValues atSyzygy = EdtForm();
    atSyzygy.dayIndex = j.syzygy.local.day - 1;
    atSyzygy.dayText = std::to_string(j.syzygy.local.day);
    atSyzygy.hourText = std::to_string(j.syzygy.local.hour);
    atSyzygy.minuteText = std::to_string(j.syzygy.local.minute);
    const Charted there = Chart(atSyzygy, Engine::Defined);
    const double elongation = DailyMotionDeg(there.state.Longitude(Body::Sun), there.state.Longitude(Body::Moon));
    EXPECT_LE(elongation, 0.0);        // the minute truncated: not yet past the conjunction
    EXPECT_GT(elongation, -13.2 / 1440.0 * 1.0 - 1e-9);  // and less than a minute's motion short of it
    EXPECT_NEAR(j.syzygy.longitudeDeg, there.state.Longitude(Body::Moon), 0.01);
}

// At the North Pole in July: no houses, so no accidental dignities (the note says why), no
// Lots and no almuten; the Sun never sets, so no planetary hour; the rest stands.
TEST(Judgement, AtThePole) {
    FormValues form = EdtForm();
    form.latDegText = "90";
    form.latMinText = "0";
    const Charted chart = Chart(form, Engine::Precise);
    ASSERT_FALSE(chart.details.houses);
    const Judgement j = Judge(chart, Engine::Precise);
    EXPECT_FALSE(j.accidental);
    EXPECT_EQ(j.accidentalNote, kAccidentalNeedHouses);
    EXPECT_FALSE(j.lots);
    EXPECT_FALSE(j.almuten);
    EXPECT_FALSE(j.planetaryHour);
    EXPECT_EQ(j.syzygy.local, (ClockReading{1980, 7, 12, 2, 45, 0}));
    EXPECT_LT(j.speedsDegPerDay[Body::Mercury], 0.0);
}

// A night birth in Paris after a full Moon: the penumbral lunar eclipse of 27 July 1980, greatest
// at about 19:08 UT (published eclipse canons), lies within minutes of the opposition; read on
// the birth's own clock, the zone list's CET with daylight saving, that is about 21:08. The
// Lots by night swap; 23:00 is a night hour.
TEST(Judgement, AFullMoonOnTheBirthsClock) {
    FormValues form = testing::WorkedBirthForm();
    form.zoneIndex = *ZoneIndexOf("Central European Time,CET,+1.0");
    form.daylightSaving = CheckState::Checked;
    form.dayIndex = 27, form.dayText = "28";
    form.hourText = "23", form.minuteText = "0";
    form.latDegText = "48", form.latMinText = "52";
    form.lonDegText = "2", form.lonMinText = "21";
    form.eastSelected = true, form.westSelected = false;
    const Charted chart = Chart(form, Engine::Precise);
    const Judgement j = Judge(chart, Engine::Precise);
    EXPECT_EQ(j.syzygy.kind, SyzygyKind::Full);
    EXPECT_EQ(j.syzygy.local.month, 7);
    EXPECT_EQ(j.syzygy.local.day, 27);
    EXPECT_NEAR(j.syzygy.local.hour * 60 + j.syzygy.local.minute, 21 * 60 + 8, 30);
    ASSERT_EQ(chart.details.sect, Sect::Night);
    const double asc = chart.details.houses->ascendantDeg;
    const double sun = chart.details.longitudesDeg[Body::Sun], moon = chart.details.longitudesDeg[Body::Moon];
    EXPECT_NEAR(j.lots->fortuneDeg, NormalizedLongitudeDeg(asc + sun - moon), 1e-9);
    ASSERT_TRUE(j.planetaryHour);
    EXPECT_GT(j.planetaryHour->number, 12);  // a night hour
}

}  // namespace
}  // namespace zodiara
