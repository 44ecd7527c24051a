// The command line's table of essential dignities and the data set's columns show a chart's
// longitudes with the same degrees and minutes as every other output.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "batch.h"
#include "common/boundary_longitudes.h"
#include "common/worked_birth.h"
#include "details_output.h"
#include "reading/reading_sink.h"
#include "run/chart_fields.h"
#include "run/run.h"

namespace zodiara {
namespace {

using testing::kBoundaryLongitudes;

// The worked birth with the Sun, the Moon, Mercury and Venus moved to the boundary longitudes.
Result<ChartDetails> BoundaryDetails() {
    ChartState state;
    NullSink sink;
    EXPECT_FALSE(RunCalculation(testing::WorkedBirthForm(), state, sink));
    PerBody<double> longitudes;
    for (const Body body : kBodies) longitudes[body] = state.Longitude(body);
    for (std::size_t i = 0; i < kBoundaryLongitudes.size(); ++i) longitudes[kBodies[i]] = kBoundaryLongitudes[i].longitudeDeg;
    return ComputeChartDetails(state.birth, *state.moment, longitudes, HouseSystem::WholeSign, Engine::Defined);
}

TEST(ChartText, TheTableShowsTheBoundaryLongitudesCutOff) {
    const Result<ChartDetails> details = BoundaryDetails();
    ASSERT_TRUE(details) << details.error().message;
    std::istringstream text(cli::FormatDetailsText(*details, false));
    std::string line;
    std::getline(text, line);
    std::getline(text, line);
    EXPECT_EQ(line, "Body     Sign        Degree House  Dom Exa Trip   Term Face Det Fall Per  Score");
    for (std::size_t i = 0; i < kBoundaryLongitudes.size(); ++i) {
        const auto& b = kBoundaryLongitudes[i];
        do {
            ASSERT_TRUE(std::getline(text, line));
        } while (line.starts_with(" "));  // a "precise:" line
        std::string sign(b.sign);
        sign.resize(12, ' ');
        std::string degree(b.degreeMinute);
        degree.insert(0, 6 - (b.degreeMinute.size() - 3), ' ');  // ° and ′ are two and three bytes
        std::string name(BodyName(kBodies[i]));
        name.resize(9, ' ');
        EXPECT_TRUE(line.starts_with(name + sign + degree)) << line;
    }
}

TEST(ChartText, TheDataSetHasSixColumnsPerBodyAfterRowAndName) {
    const std::vector<std::string> header = cli::BatchCsvHeader();
    ASSERT_EQ(header.size(), 3 + 6 * kBodyCount);
    EXPECT_EQ(header[2], "sun_position");
    EXPECT_EQ(header[7], "sun_score");
    EXPECT_EQ(header[8], "moon_position");
    EXPECT_EQ(header[header.size() - 2], "pluto_score");
    EXPECT_EQ(header.back(), "error");
}

}  // namespace
}  // namespace zodiara
