// A batch's JSON line is the chart's JSON document on one line, without the reading unless
// asked for. The line is written straight into a string with the library's text for each value,
// and the text of a set of charts is pinned byte for byte in tests/cli/data/chart_lines.golden.
// After a deliberate change of the output, ZODIARA_UPDATE_GOLDEN=1 writes that file anew.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "birth_options.h"
#include "output.h"
#include "run/json_writer.h"

#include <nlohmann/json.hpp>
#include "run/chart_details.h"

namespace {

using namespace zodiara;
using namespace std::string_literals;

std::string LibraryDump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Every ASCII character, and a long text of lines ending in CR LF as the reading's are.
std::string AllAscii() {
    std::string text;
    for (int c = 0; c < 0x80; ++c) text += static_cast<char>(c);
    return text;
}
std::string ManyLines() {
    std::string text;
    for (int line = 0; line < 200; ++line) text += "A planet will be happy in this position.\r\n";
    return text;
}

TEST(BatchJson, WrittenStringsAndNumbersAreTheLibrarysText) {
    const std::string strings[] = {
        AllAscii(),
        ManyLines(),
        "",
        "plain ASCII ~ text",
        "quote \" backslash \\ slash /",
        "controls \x01\x08\t\n\x0B\x0C\r\x1F\x7F end"s,
        "nul \0 inside"s,
        "UTF-8 Zo\xC3\xAB \xE6\x97\xA5 \xF0\x9F\x98\x80 \xE2\x80\xB2",
        "lone continuation \x80 and lead \xC3",
        "overlong \xC0\xAF surrogate \xED\xA0\x80 too big \xF4\x90\x80\x80",
        "truncated at the end \xE6\x97",
        "\xFF\xFE",
        std::string(119, 'a'),
        std::string(120, 'b'),
        std::string(121, 'c'),
        std::string(4093, 'f'),
        std::string(4096, 'g'),
        std::string(5000, 'd'),
        std::string(300, 'e') + "\"",
    };
    for (const std::string& text : strings) {
        std::string written;
        JsonWriter(written).String(text);
        EXPECT_EQ(written, LibraryDump(text)) << text;
    }

    // Inside an array and an object: commas between values, none after a key.
    std::string written;
    JsonWriter json(written);
    json.BeginArray();
    for (const std::string& text : strings) json.String(text);
    json.Number(-0.0);
    json.Integer(-32768);
    json.Bool(false);
    json.Null();
    json.BeginObject();
    json.Key(std::string(200, 'k')).Bool(true);
    json.Key(std::string(5000, 'l')).Integer(1);
    json.Key("n").Null();
    json.EndObject();
    json.EndArray();
    json.Flush();
    nlohmann::json expected = nlohmann::json::array();
    for (const std::string& text : strings) expected.push_back(text);
    expected.push_back(-0.0);
    expected.push_back(-32768);
    expected.push_back(false);
    expected.push_back(nullptr);
    expected.push_back({{std::string(200, 'k'), true}, {std::string(5000, 'l'), 1}, {"n", nullptr}});
    EXPECT_EQ(written, LibraryDump(expected));

    const double numbers[] = {0.0,     -0.0,   1.0,    -74.0,    40.7,   0.1,   1.0 / 3.0, 113.55382771365929,
                              1e-5,    1e-4,   123456789012345.0,  1e15,  1e16,  1e17,      1e21,
                              1e300,   5e-324, std::numeric_limits<double>::max(), 359.99999999999994};
    for (const double number : numbers) {
        std::string written;
        JsonWriter(written).Number(number);
        EXPECT_EQ(written, LibraryDump(number)) << number;
    }
    // Whole numbers are written without the library's digit search: the same text up to 10^15.
    std::vector<double> wholes;
    for (double whole = -1000.0; whole <= 1000.0; ++whole) wholes.push_back(whole);
    for (double power = 1024.0; power < 1e18; power *= 2.0) wholes.insert(wholes.end(), {power - 1, power, -power - 1});
    for (double power = 1e4; power < 1e18; power *= 10.0) wholes.insert(wholes.end(), {power - 1, power, power + 1});
    wholes.insert(wholes.end(), {999999999999999.0, -999999999999999.0, 999999999999999.9, 1e15 - 0.5});
    for (const double number : wholes) {
        std::string written;
        JsonWriter(written).Number(number);
        EXPECT_EQ(written, LibraryDump(number)) << std::to_string(number);
    }
    for (const double notFinite : {std::nan(""), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity()}) {
        std::string written;
        JsonWriter(written).Number(notFinite);
        EXPECT_EQ(written, "null");
    }
}

TEST(BatchJson, ADocumentLongerThanTheWritersBufferComesOutWhole) {
    // Values of every kind and length, so that the buffer fills up at every sort of piece.
    std::mt19937 random(2026);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string pieces[] = {"plain", "Zo\xC3\xAB", "quote\"", "tab\t", "bad \xFF"};
    auto text = [&] {
        std::string out(static_cast<std::size_t>(pick(0, 90)), 'a');
        if (pick(0, 3) == 0) out += pieces[pick(0, 4)];
        return out;
    };
    std::string written;
    nlohmann::json expected = nlohmann::json::array();  // objects of one key each: order is no matter
    {
        JsonWriter json(written);
        json.BeginArray();
        for (int i = 0; i < 3000; ++i) {
            switch (pick(0, 5)) {
                case 0: {
                    const std::string s = text();
                    json.String(s);
                    expected.push_back(s);
                    break;
                }
                case 1: {
                    const double d = std::uniform_real_distribution<double>(-400.0, 400.0)(random);
                    json.Number(d);
                    expected.push_back(d);
                    break;
                }
                case 2: json.Integer(i - 1500); expected.push_back(i - 1500); break;
                case 3: json.Bool(i % 2 == 0); expected.push_back(i % 2 == 0); break;
                case 4: json.Null(); expected.push_back(nullptr); break;
                default: {
                    const std::string key(static_cast<std::size_t>(pick(1, 40)), 'k');
                    json.BeginObject();
                    json.Key(key).BeginArray();
                    json.EndArray();
                    json.EndObject();
                    expected.push_back({{key, nlohmann::json::array()}});
                }
            }
        }
        json.EndArray();
    }
    EXPECT_EQ(written, LibraryDump(expected));
}

TEST(BatchJson, TheLinesOfChartsAreTheirPinnedText) {
    struct Case {
        const char* name;
        const char* zone;
        const char* lat;
        const char* lon;
        Engine engine;
        bool withReading;
        HouseSystem houses;
        // Changes the details before output: a failure, a precise sign, a value not finite.
        std::function<void(Result<ChartDetails>&)> change;
    };
    const auto failed = [](Result<ChartDetails>& d) { d = Error{"The birth place has no houses."}; };
    const auto preciseSigns = [](Result<ChartDetails>& d) {
        d->preciseSign[Body::Sun] = Sign::Leo;
        d->preciseSign[Body::Pluto] = Sign::Pisces;
    };
    const auto notFinite = [](Result<ChartDetails>& d) {
        d->houses->ascendantDeg = std::numeric_limits<double>::quiet_NaN();
        d->houses->cuspsDeg[3] = std::numeric_limits<double>::infinity();
    };
    const Case cases[] = {
        {"Sample Person", "27", "40:43N", "74:0W", Engine::Defined, false, kDefaultHouseSystem, {}},
        {"Quote \" back\\slash\ttab", "America/New_York", "40.7128", "-74.006", Engine::Defined, true,
         HouseSystem::Placidus, {}},
        {"Zo\xC3\xAB \xE6\x97\xA5", "+05:45", "-33.87", "151.21", Engine::Precise, false, HouseSystem::Koch, {}},
        {"bad \xFF byte\x01", "UTC", "0.0001", "0.00001", Engine::Defined, true, HouseSystem::Regiomontanus, {}},
        // Placidus has no cusps this far north: Porphyry's are shown, with "fallback".
        {"North", "UTC", "78.22", "15.65", Engine::Defined, false, HouseSystem::Placidus, {}},
        {"South", "-3", "-80.5", "-60.25", Engine::Precise, true, HouseSystem::Koch, {}},
        {"No details", "27", "40:43N", "74:0W", Engine::Defined, false, kDefaultHouseSystem, failed},
        {"No details, read", "27", "40:43N", "74:0W", Engine::Precise, true, HouseSystem::Equal, failed},
        {"Precise signs", "27", "40:43N", "74:0W", Engine::Defined, false, HouseSystem::Campanus, preciseSigns},
        {"Not finite", "27", "40:43N", "74:0W", Engine::Defined, false, HouseSystem::Porphyry, notFinite},
    };
    const places::Atlas noPlaces;
    bool sawFallback = false;
    // For each case its line and its line without details; the whole document, reading and all,
    // of two of them.
    std::string lines;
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
        Result<ChartDetails> details = ComputeChartDetails(state, c.houses, c.engine);
        ASSERT_TRUE(details) << details.error().message;
        sawFallback = sawFallback || details->houses->fallback.has_value();
        if (c.change) c.change(details);
        const char* engine = c.engine == Engine::Precise ? "precise" : "defined";
        const cli::ChartOutput chart{state, sink.runs(), engine, request->clock, &details};

        const std::string line = cli::FormatJsonLine(chart, c.withReading);
        ASSERT_EQ(line.find('\n'), line.size() - 1) << c.name;  // one line
        lines += line;

        // Appending keeps what the buffer held; without details no detail keys at all.
        std::string buffer = "kept";
        cli::AppendJsonLine(buffer, chart, c.withReading);
        EXPECT_EQ(buffer, "kept" + line) << c.name;
        const cli::ChartOutput bare{state, sink.runs(), engine, request->clock, nullptr};
        lines += cli::FormatJsonLine(bare, c.withReading);

        // The line is the full document less its reading, laid out as the library lays it out.
        const std::string text = cli::FormatJson(chart);
        if (c.name == "Sample Person"s || c.name == "No details"s) lines += text;
        auto document = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(text, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n") << c.name;
        if (!c.withReading) document.erase("reading");
        EXPECT_EQ(nlohmann::ordered_json::parse(line), document) << c.name;
    }
    EXPECT_TRUE(sawFallback);

    const std::string golden = ZODIARA_TEST_DATA "/chart_lines.golden";
    if (const char* update = std::getenv("ZODIARA_UPDATE_GOLDEN"); update && *update) {
        std::ofstream(golden, std::ios::binary) << lines;
        GTEST_SKIP() << "wrote " << golden;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    if (lines != expected.str()) {  // the first line that differs, rather than the whole text
        std::istringstream got(lines), want(expected.str());
        std::string a, b;
        for (int n = 1;; ++n) {
            const bool moreGot = static_cast<bool>(std::getline(got, a));
            const bool moreWant = static_cast<bool>(std::getline(want, b));
            if (!moreGot && !moreWant) break;
            ASSERT_EQ(moreGot ? a : "(the end)", moreWant ? b : "(the end)") << "line " << n << " of " << golden;
        }
        FAIL() << "the lines differ from " << golden << " in their line ends";
    }
}

}  // namespace
