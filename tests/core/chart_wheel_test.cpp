#include "run/chart_wheel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/worked_birth.h"
#include "engine/zodiac_sign.h"
#include "reading/reading_sink.h"
#include "run/run.h"

namespace zodiara {
namespace {

ChartDetails WorkedDetails() {
    ChartState state;
    RecordingSink sink;
    EXPECT_FALSE(RunCalculation(testing::WorkedBirthForm(), state, sink));
    const Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::WholeSign, Engine::Defined);
    EXPECT_TRUE(details);
    return *details;
}

// The worked birth's dignities, worked by hand from the tables (a day chart): the Sun in
// Cancer 23°33′ holds none of them; Mercury in Cancer 17°32′ has the term (13–19°) and the
// face (the second decan, 10–20°); Mars in Libra 3°02′ is in detriment and holds nothing else.
TEST(ChartWheel, DignityNotes) {
    ChartDetails details = WorkedDetails();
    details.preciseSign[Body::Saturn] = Sign::Libra;
    const struct {
        Body body;
        const char* note;
    } cases[] = {
        {Body::Sun, "peregrine, score \u22125"},
        {Body::Mercury, "term, face, score +3"},
        {Body::Mars, "detriment, peregrine, score \u221210"},
        {Body::Pluto, "no traditional dignities"},
    };
    for (const auto& c : cases) EXPECT_EQ(DignityNote(details, c.body), c.note) << BodyName(c.body);
    EXPECT_TRUE(DignityNote(details, Body::Saturn).ends_with("; precise: Libra")) << DignityNote(details, Body::Saturn);
}

TEST(ChartWheel, TheWheelTakesTheDetailsAsTheyAre) {
    const ChartDetails details = WorkedDetails();
    const WheelChart chart = WheelChartOf(details);
    EXPECT_EQ(chart.longitudesDeg, details.longitudesDeg);
    EXPECT_EQ(chart.houses, details.house);
    EXPECT_EQ(chart.ascendantDeg, details.houses->ascendantDeg);
    EXPECT_EQ(chart.midheavenDeg, details.houses->midheavenDeg);
    EXPECT_EQ(chart.cuspsDeg[9], details.houses->cuspsDeg[9]);
    EXPECT_EQ(chart.aspects, details.aspects);
    // The bodies' titles carry their houses.
    EXPECT_EQ(LayOutWheel(chart, 600).bodies[Body::Sun].title, "Sun 23°33′ Cancer, house 10");
}

// A crowded birth: 23 November 1995, 05:02 in zone 4 of the list with daylight saving,
// 49°27′N 19°14′W (zodiara-cli --date 1995-11-23 --time 05:02 --zone 4 --dst --lat 49:27N
// --lon 19:14W). The Sun and Pluto have both just entered Sagittarius, beside Mercury, Venus
// and Mars; on the wheel each symbol stays in its sign and house, close to its place.
TEST(ChartWheel, CrowdedBodiesStayInTheirSignsAndHouses) {
    FormValues form;
    form.name = "Crowd";
    form.city = "At sea";
    form.state = "None";
    form.country = "None";
    form.monthIndex = 10;
    form.dayIndex = 22;
    form.dayText = "23";
    form.yearText = "1995";
    form.hourText = "5";
    form.minuteText = "2";
    form.zoneIndex = 4;
    form.daylightSaving = CheckState::Checked;
    form.latDegText = "49";
    form.latMinText = "27";
    form.lonDegText = "19";
    form.lonMinText = "14";
    form.northSelected = true;
    form.southSelected = false;
    form.eastSelected = false;
    form.westSelected = true;
    ChartState state;
    RecordingSink sink;
    const std::optional<ValidationFailure> failure = RunCalculation(form, state, sink);
    ASSERT_FALSE(failure) << failure->message;
    for (const HouseSystem system : {HouseSystem::Placidus, HouseSystem::WholeSign}) {
        const Result<ChartDetails> details = ComputeChartDetails(state, system, Engine::Defined);
        ASSERT_TRUE(details);
        const WheelChart chart = WheelChartOf(*details);
        EXPECT_EQ(SignFullName(SignOf(chart.longitudesDeg[Body::Pluto])), "Sagittarius");
        EXPECT_EQ(SignFullName(SignOf(chart.longitudesDeg[Body::Sun])), "Sagittarius");
        for (const double size : {150.0, 360.0, 800.0, 1600.0}) {
            const WheelLayout layout = LayOutWheel(chart, size);
            for (const Body body : kBodies) {
                const double lon = chart.longitudesDeg[body];
                const double drawn = layout.bodies[body].spreadLongitudeDeg;
                const double apart = std::fabs(std::remainder(drawn - lon, 360.0));
                EXPECT_LE(apart, 10.0) << BodyName(body) << " at " << size << " px";
                EXPECT_EQ(SignFullName(SignOf(drawn)), SignFullName(SignOf(lon))) << BodyName(body) << " at " << size << " px";
                // In the house the cusps drawn give it: as far past its house's cusp as it is.
                const double cusp = chart.cuspsDeg[std::size_t(chart.houses[body] - 1)];
                const double next = chart.cuspsDeg[std::size_t(chart.houses[body] % 12)];
                const double width = std::fmod(next - cusp + 720.0, 360.0);
                EXPECT_LT(std::fmod(drawn - cusp + 720.0, 360.0), width) << BodyName(body) << " at " << size << " px";
            }
        }
    }
}

// The judgement on the wheel: the nodes and the Lot of Fortune at their places, each in its
// house of the chart's cusps (whole signs from Libra), and ℞ for exactly the bodies whose
// motion is negative (a station, speed 0, is direct).
TEST(ChartWheel, JudgementMarksAndRetrogradeBodies) {
    const ChartDetails details = WorkedDetails();
    Judgement judgement;
    judgement.speedsDegPerDay.values.fill(0.3);
    judgement.speedsDegPerDay[Body::Mercury] = -1e-9;
    judgement.speedsDegPerDay[Body::Saturn] = 0.0;
    judgement.nodes = {181.0, 1.0};
    judgement.lots = Lots{179.9, 20.0};

    const WheelChart plain = WheelChartOf(details);
    EXPECT_EQ(plain.marksDeg, PerMark<std::optional<double>>{});
    EXPECT_EQ(plain.retrograde, PerBody<bool>{});

    const WheelChart chart = WheelChartOf(details, judgement);
    EXPECT_EQ(chart.longitudesDeg, plain.longitudesDeg);
    EXPECT_EQ(chart.marksDeg[WheelMark::NorthNode], 181.0);
    EXPECT_EQ(chart.marksDeg[WheelMark::SouthNode], 1.0);
    EXPECT_EQ(chart.marksDeg[WheelMark::Fortune], 179.9);
    EXPECT_EQ(chart.markHouses[WheelMark::NorthNode], 1);   // Libra
    EXPECT_EQ(chart.markHouses[WheelMark::SouthNode], 7);   // Aries
    EXPECT_EQ(chart.markHouses[WheelMark::Fortune], 12);    // Virgo, just short of the Libra cusp
    for (Body body : kBodies) EXPECT_EQ(chart.retrograde[body], body == Body::Mercury) << BodyName(body);

    judgement.lots.reset();  // at a pole: no Lot to draw
    EXPECT_FALSE(WheelChartOf(details, judgement).marksDeg[WheelMark::Fortune]);
}

// The accidental note: every condition with its points, then the score and the strength, a
// true minus sign for debilities; nothing for the outer planets or without a judgement of them.
TEST(ChartWheel, AccidentalNotes) {
    Judgement judgement;
    EXPECT_EQ(AccidentalNote(judgement, Body::Sun), "");
    PerBody<std::optional<AccidentalDignities>> accidental;
    accidental[Body::Mars] = AccidentalDignities{
        {{AccidentalKind::House, "house 12", -5}, {AccidentalKind::Retrograde, "retrograde", -5},
         {AccidentalKind::Partile, "partile trine Jupiter", 4}},
        -6, -16};
    accidental[Body::Sun] = AccidentalDignities{{{AccidentalKind::House, "house 7", 4}, {AccidentalKind::Slow, "slow", -2},
                                                 {AccidentalKind::Besieged, "besieged", -2}},
                                                0, -5};
    judgement.accidental = accidental;
    EXPECT_EQ(AccidentalNote(judgement, Body::Mars),
              "accidental: house 12 \u22125, retrograde \u22125, partile trine Jupiter +4, score \u22126, strength \u221216");
    EXPECT_EQ(AccidentalNote(judgement, Body::Sun),
              "accidental: house 7 +4, slow \u22122, besieged \u22122, score 0, strength \u22125");
    EXPECT_EQ(AccidentalNote(judgement, Body::Pluto), "");
    EXPECT_EQ(AccidentalNote(judgement, Body::Moon), "");
}

}  // namespace
}  // namespace zodiara
