// The stages of one batch row, each on its own, for finding where the batch spends its time:
// the birth's options read into a request, the calculation run, the chart details (houses,
// dignities, receptions, aspects, signs in doubt) and the JSON line. The births are random
// over 1901..2050, in listed zones, anywhere up to 60 degrees from the equator.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "batch.h"
#include "chart/zones.h"
#include "output.h"
#include "reading/reading_sink.h"
#include "run/chart_details.h"

namespace {

using namespace zodiara;

constexpr int kSampleSize = 4096;

std::vector<cli::BirthOptions> SampleOptions() {
    std::mt19937_64 random(2026);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<cli::BirthOptions> sample;
    for (int i = 0; i < kSampleSize; ++i) {
        cli::BirthOptions o;
        char text[64];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", pick(1901, 2050), pick(1, 12), pick(1, 28));
        o.date = text;
        std::snprintf(text, sizeof text, "%02d:%02d", pick(0, 23), pick(0, 59));
        o.time = text;
        o.name = "Person " + std::to_string(i);
        o.zone = std::to_string(pick(0, kZoneCount - 1));
        o.dst = pick(0, 3) == 0;
        std::snprintf(text, sizeof text, "%.2f", pick(-6000, 6000) / 100.0);
        o.lat = text;
        std::snprintf(text, sizeof text, "%.2f", pick(-17999, 17999) / 100.0);
        o.lon = text;
        o.city = "Town", o.state = "Region", o.country = "Land";
        sample.push_back(o);
    }
    return sample;
}

const std::vector<cli::BirthOptions>& Sample() {
    static const std::vector<cli::BirthOptions> sample = SampleOptions();
    return sample;
}

std::vector<cli::BirthRequest> Requests() {
    std::vector<cli::BirthRequest> requests;
    for (const auto& o : Sample()) requests.push_back(*cli::ToBirthRequest(o, cli::SharedAtlas, ""));
    return requests;
}

void OptionsToRequest(benchmark::State& s) {
    std::size_t i = 0;
    for (auto _ : s) benchmark::DoNotOptimize(cli::ToBirthRequest(Sample()[i++ % kSampleSize], cli::SharedAtlas, ""));
}
BENCHMARK(OptionsToRequest);

void CalculationRun(benchmark::State& s) {
    const auto requests = Requests();
    ChartState state;
    NullSink sink;
    std::size_t i = 0;
    for (auto _ : s) benchmark::DoNotOptimize(cli::RunBirth(requests[i++ % kSampleSize], state, sink, Engine::Defined));
}
BENCHMARK(CalculationRun);

std::vector<ChartState> States() {
    std::vector<ChartState> states(kSampleSize);
    NullSink sink;
    const auto requests = Requests();
    for (int i = 0; i < kSampleSize; ++i) cli::RunBirth(requests[i], states[i], sink, Engine::Defined);
    return states;
}

void ChartDetails(benchmark::State& s) {
    const auto states = States();
    std::size_t i = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(ComputeChartDetails(states[i++ % kSampleSize], HouseSystem::WholeSign, Engine::Defined));
}
BENCHMARK(ChartDetails);

// The line of each chart in turn. With all the sample's charts, its data comes from memory;
// with a few, it stays in the cache, as a batch row's does when its line is written right
// after its chart was worked out.
void JsonLine(benchmark::State& s) {
    const auto charts = static_cast<std::size_t>(s.range(0));
    const auto states = States();
    const auto requests = Requests();
    std::vector<Result<zodiara::ChartDetails>> details;
    for (const auto& state : states) details.push_back(ComputeChartDetails(state, HouseSystem::WholeSign, Engine::Defined));
    const std::vector<TextRun> noReading;
    std::string line;
    std::size_t i = 0;
    for (auto _ : s) {
        const std::size_t k = i++ % charts;
        const cli::ChartOutput chart{states[k], noReading, "defined", requests[k].clock, &details[k]};
        line.clear();
        cli::AppendJsonLine(line, chart, false);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(JsonLine)->ArgName("charts")->Arg(kSampleSize)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
