// A batch computed on several threads writes exactly what one thread writes: the same lines in
// the same order, the same messages, the same exit status, whatever the format and engine,
// with refused rows and a row that cannot be read as CSV.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "batch.h"

namespace {

using namespace zodiara;

// Random births over 1901..2050 in listed zones and IANA zones, with some rows refused for a
// bad month or a missing field, and ending in an unclosed quote when `brokenTail`.
std::string SampleBatch(int rows, bool brokenTail) {
    std::mt19937 random(14);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::string csv = "name,date,time,zone,dst,lat,lon,city,state,country\n";
    for (int i = 1; i <= rows; ++i) {
        const int month = i % 97 == 0 ? 13 : pick(1, 12);
        char line[200];
        if (i % 89 == 0) {
            std::snprintf(line, sizeof line, "Short %d,1980-01-01\n", i);
        } else if (i % 7 == 0) {
            std::snprintf(line, sizeof line, "Person %d,%04d-%02d-%02d,%02d:%02d,America/New_York,,40.71,-74.01,New York,NY,USA\n",
                          i, pick(1901, 2050), month, pick(1, 28), pick(0, 23), pick(0, 59));
        } else {
            std::snprintf(line, sizeof line, "Person %d,%04d-%02d-%02d,%02d:%02d,%d,%s,%.2f,%.2f,Town,Region,Land\n", i,
                          pick(1901, 2050), month, pick(1, 28), pick(0, 23), pick(0, 59), pick(0, 70),
                          pick(0, 3) == 0 ? "yes" : "no", pick(-6000, 6000) / 100.0, pick(-17999, 17999) / 100.0);
        }
        csv += line;
    }
    if (brokenTail) csv += "\"Unclosed,1980-01-01,10:00,5,no,40,-74,T,S,C\n";
    return csv;
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunBatchOf(const std::string& csv, cli::BatchOptions options, unsigned jobs) {
    options.jobs = jobs;
    std::istringstream in(csv);
    std::ostringstream out, err;
    const int status = cli::RunBatch(in, out, err, options, cli::SharedAtlas);
    return {status, out.str(), err.str()};
}

TEST(BatchThreads, ManyThreadsWriteWhatOneThreadWrites) {
    struct Case {
        const char* what;
        cli::BatchFormat format;
        bool withReading;
        Engine engine;
        bool brokenTail;
    };
    const Case cases[] = {
        {"JSON Lines", cli::BatchFormat::JsonLines, false, Engine::Defined, false},
        {"JSON Lines with the reading, input broken at the end", cli::BatchFormat::JsonLines, true, Engine::Defined, true},
        {"CSV, precise engine", cli::BatchFormat::Csv, false, Engine::Precise, false},
    };
    const std::string whole = SampleBatch(1000, false);
    const std::string broken = SampleBatch(1000, true);
    for (const Case& c : cases) {
        cli::BatchOptions options;
        options.format = c.format;
        options.withReading = c.withReading;
        options.engine = c.engine;
        const std::string& csv = c.brokenTail ? broken : whole;
        const Outcome one = RunBatchOf(csv, options, 1);
        EXPECT_EQ(one.status, 2) << c.what;  // some rows refused
        EXPECT_NE(one.err.find("row 97: date: the month must lie between 1 and 12"), std::string::npos) << c.what;
        // The unclosed quote of the last row refuses that row alone.
        EXPECT_EQ(one.err.find("row 1001: line 1002: a quoted field is never closed") != std::string::npos,
                  c.brokenTail)
            << c.what;
        for (const unsigned jobs : {2u, 3u, 8u}) {
            const Outcome many = RunBatchOf(csv, options, jobs);
            EXPECT_EQ(many.status, one.status) << c.what << ", " << jobs << " threads";
            EXPECT_TRUE(many.out == one.out) << c.what << ", " << jobs << " threads";
            EXPECT_EQ(many.err, one.err) << c.what << ", " << jobs << " threads";
        }
    }
}

}  // namespace
