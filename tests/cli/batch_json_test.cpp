// A batch's JSON line is the chart's JSON document on one line, without the reading unless
// asked for.

#include <gtest/gtest.h>

#include "birth_options.h"
#include "output.h"

#include <nlohmann/json.hpp>
#include "run/chart_details.h"

namespace {

using namespace zodiara;

TEST(BatchJson, ALineIsTheChartsDocumentWithoutTheReading) {
    struct Case {
        const char* name;
        const char* zone;
        const char* lat;
        const char* lon;
        Engine engine;
        bool withReading;
    };
    const Case cases[] = {
        {"Sample Person", "27", "40:43N", "74:0W", Engine::Defined, false},
        {"Quote \" back\\slash\ttab", "America/New_York", "40.7128", "-74.006", Engine::Defined, true},
        {"Zo\xC3\xAB \xE6\x97\xA5", "+05:45", "-33.87", "151.21", Engine::Precise, false},
        {"bad \xFF byte\x01", "UTC", "0.0001", "0.00001", Engine::Defined, true},
    };
    const places::Atlas noPlaces;
    for (const auto& c : cases) {
        cli::BirthOptions options;
        options.name = c.name;
        options.date = "1980-07-15";
        options.time = "10:30";
        options.zone = c.zone;
        options.lat = c.lat;
        options.lon = c.lon;
        options.city = "City, \"quoted\"";
        options.state = "Région\\";
        options.country = "Ünited";
        const Result<cli::BirthRequest> request =
            cli::ToBirthRequest(options, [&]() -> const places::Atlas& { return noPlaces; });
        ASSERT_TRUE(request) << request.error().message;
        ChartState state;
        RecordingSink sink;
        ASSERT_FALSE(cli::RunBirth(*request, state, sink, c.engine));
        const Result<ChartDetails> details = ComputeChartDetails(state, kDefaultHouseSystem, c.engine);
        ASSERT_TRUE(details) << details.error().message;
        const cli::ChartOutput chart{state, sink.runs(), c.engine == Engine::Precise ? "precise" : "defined",
                                     request->clock, &details};
        const std::string line = cli::FormatJsonLine(chart, c.withReading);
        ASSERT_EQ(line.find('\n'), line.size() - 1) << c.name;  // one line
        auto document = nlohmann::ordered_json::parse(cli::FormatJson(chart));
        if (!c.withReading) document.erase("reading");
        EXPECT_EQ(nlohmann::ordered_json::parse(line), document) << c.name;
        EXPECT_TRUE(nlohmann::ordered_json::parse(line)["bodies"][0].contains("essential")) << c.name;
    }
}

}  // namespace
