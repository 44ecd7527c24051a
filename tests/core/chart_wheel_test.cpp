#include "run/chart_wheel.h"

#include <gtest/gtest.h>

#include "common/worked_birth.h"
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

}  // namespace
}  // namespace zodiara
