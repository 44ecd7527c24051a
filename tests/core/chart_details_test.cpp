#include "run/chart_details.h"

#include <gtest/gtest.h>

#include "chart/zones.h"
#include "common/worked_birth.h"
#include "reading/reading_sink.h"
#include "run/birth_moment.h"

namespace zodiara {
namespace {

ChartState RunWorkedBirth(FormValues form = testing::WorkedBirthForm(), Engine engine = Engine::Defined) {
    ChartState state;
    RecordingSink sink;
    EXPECT_FALSE(RunCalculation(form, state, sink, engine));
    return state;
}

// The worked birth's details. The angles agree with scripts/crosscheck_angles.py (Meeus,
// Astronomical Algorithms, chapters 7, 12, 13 and 22) to 0.00001°; the dignities are worked
// by hand from the tables (see tests/core/essential_dignities_test.cpp).
TEST(ChartDetails, WorkedBirth) {
    const Result<ChartDetails> details = ComputeChartDetails(RunWorkedBirth(), HouseSystem::WholeSign, Engine::Defined);
    ASSERT_TRUE(details) << details.error().message;
    EXPECT_NEAR(details->houses->ascendantDeg, 181.694462, 1e-5);
    EXPECT_NEAR(details->houses->midheavenDeg, 91.958750, 1e-5);
    EXPECT_EQ(details->houses->cuspsDeg[0], 180.0);
    EXPECT_EQ(details->sect, Sect::Day);
    const PerBody<int> houses = {{10, 12, 10, 9, 1, 12, 12, 2, 3, 1}};
    EXPECT_EQ(details->house, houses);
    EXPECT_EQ(details->dignities[Body::Mercury].dignities->score, 3);
    EXPECT_EQ(details->dignities[Body::Mars].dignities->score, -10);
    EXPECT_FALSE(details->dignities[Body::Pluto].dignities);
    const std::vector<MutualReception> receptions = {
        {Body::Moon, Body::Mercury, ReceptionKind::Domicile},
        {Body::Mercury, Body::Jupiter, ReceptionKind::Exaltation},
    };
    EXPECT_EQ(details->receptions, receptions);
    EXPECT_EQ(details->preciseSign, PerBody<std::optional<Sign>>{});  // every body in its true sign
    EXPECT_FALSE(details->aspects.empty());
}

// Madrid, CET, 3°42' West, 15 July 1980 10:30: the defined Moon stands at 0°40' Virgo, the
// precise one at 29°39' Leo (the Swiss Ephemeris, apparent position of date).
TEST(ChartDetails, TheMoonsPreciseSignWhereTheEnginesDisagree) {
    FormValues form = testing::WorkedBirthForm();
    form.zoneIndex = *ZoneIndexOf("Central European Time,CET,+1.0");
    form.latDegText = "40", form.latMinText = "25", form.lonDegText = "3", form.lonMinText = "42";
    const ChartState state = RunWorkedBirth(form);
    ASSERT_EQ(state.result.BodyPositions[Body::Moon].substr(3, 3), "Vir");
    const Result<ChartDetails> defined = ComputeChartDetails(state, HouseSystem::Placidus, Engine::Defined);
    ASSERT_TRUE(defined) << defined.error().message;
    PerBody<std::optional<Sign>> expected;
    expected[Body::Moon] = Sign::Leo;
    EXPECT_EQ(defined->preciseSign, expected);
    // With the precise engine in use nothing is in doubt.
    const ChartState precise = RunWorkedBirth(form, Engine::Precise);
    EXPECT_EQ(ComputeChartDetails(precise, HouseSystem::Placidus, Engine::Precise)->preciseSign,
              PerBody<std::optional<Sign>>{});
}

// At a pole there is no Ascendant and so no houses; everything else stands: the dignities,
// the receptions and the aspects (which need only the longitudes), and the sect from the
// Sun's side of the equator (the worked birth's Sun in Cancer: north of it). A minute short
// of the pole the houses are back; a minute beyond it the place is an error.
TEST(ChartDetails, AtThePolesEverythingButTheHouses) {
    const ChartState worked = RunWorkedBirth();
    const Result<ChartDetails> reference = ComputeChartDetails(worked, HouseSystem::Placidus, Engine::Defined);
    ASSERT_TRUE(reference) << reference.error().message;
    struct Case {
        const char* what;
        int latDeg, latMin;
        bool north;
        bool houses;
        Sect sect;
    };
    const Case cases[] = {
        {"the North Pole", 90, 0, true, false, Sect::Day},
        {"the South Pole", 90, 0, false, false, Sect::Night},
        {"a minute short of the North Pole", 89, 59, true, true, Sect::Day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartState state = worked;
        state.birth.LatDeg = static_cast<std::int16_t>(c.latDeg);
        state.birth.LatMin = static_cast<std::int16_t>(c.latMin);
        state.birth.IsNorth = c.north ? kTrue : kFalse;
        state.moment->latitudeDeg = (c.north ? 1 : -1) * (c.latDeg + c.latMin / 60.0);
        const Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::Placidus, Engine::Defined);
        ASSERT_TRUE(details) << details.error().message;
        EXPECT_EQ(details->houses.has_value(), c.houses);
        for (const Body body : kBodies) {
            if (c.houses) {
                EXPECT_GE(details->house[body], 1);
            } else {
                EXPECT_EQ(details->house[body], 0) << BodyName(body);
            }
        }
        EXPECT_EQ(details->sect, c.sect);
        EXPECT_EQ(details->aspects, reference->aspects);
        EXPECT_EQ(details->receptions, reference->receptions);
        EXPECT_EQ(details->dignities[Body::Mercury].dignities->score, 3);
    }
    ChartState beyond = worked;
    beyond.birth.LatDeg = 90;
    beyond.birth.LatMin = 1;
    beyond.moment->latitudeDeg = 90 + 1 / 60.0;
    EXPECT_FALSE(ComputeChartDetails(beyond, HouseSystem::Placidus, Engine::Defined));
}

// Within the polar circles the half of the ecliptic over the Midheaven may lie below the
// horizon, so the sect follows the Sun's own altitude. The Sun's altitudes in the comments are
// 90° - latitude + declination at its upper or lower culmination (the Sun near 27° Gemini has a
// declination of +23.4°, near 27° Sagittarius -23.4°), each far from the horizon.
TEST(ChartDetails, TheSectFollowsTheSunsAltitudeWithinThePolarCircles) {
    struct Case {
        const char* what;
        int year, month, day, hour, minute;  // Universal Time
        double latitudeDeg, longitudeDeg, sunDeg;
        Sect sect;
    };
    const Case cases[] = {
        // 83°25'N at 02:17 UT (local midnight): the midnight Sun, 16.8° up at lower culmination.
        {"the midnight Sun", 1999, 6, 19, 2, 17, 83 + 25 / 60.0, -(7 + 19 / 60.0), 87.4, Sect::Day},
        // The same place at local noon in December: the polar night, 16.8° down at upper culmination.
        {"the polar night at noon", 1999, 12, 19, 12, 29, 83 + 25 / 60.0, -(7 + 19 / 60.0), 267.4, Sect::Night},
        // New York at 14:30 UT (10:30 local) in July: up, as the ecliptic's halves say too.
        {"a morning in New York", 1980, 7, 15, 14, 30, 40 + 43 / 60.0, -74.0, 113.2, Sect::Day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Moment moment;
        moment.jdUt = JulianDayUt(c.year, c.month, c.day, c.hour, c.minute);
        moment.latitudeDeg = c.latitudeDeg;
        moment.longitudeDeg = c.longitudeDeg;
        PerBody<double> longitudes{};
        for (const Body body : kBodies) longitudes[body] = 10.0 * static_cast<int>(Index(body));
        longitudes[Body::Sun] = c.sunDeg;
        for (const HouseSystem system : {HouseSystem::Placidus, HouseSystem::Regiomontanus, HouseSystem::WholeSign}) {
            const Result<ChartDetails> details =
                ComputeChartDetails(BirthData{}, moment, longitudes, system, Engine::Precise);
            ASSERT_TRUE(details) << details.error().message;
            EXPECT_EQ(details->sect, c.sect) << HouseSystemName(system);
        }
    }
}

TEST(ChartDetails, APlaceWithoutHousesIsAnError) {
    ChartState state = RunWorkedBirth();
    state.birth.LatDeg = 1234;  // a reading file may hold any number of degrees
    state.moment = MomentOfRecord(state.birth);
    const Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::WholeSign, Engine::Defined);
    ASSERT_FALSE(details);
    EXPECT_NE(details.error().message.find("no houses"), std::string::npos);
}

}  // namespace
}  // namespace zodiara
