// Speed of the chart wheel for one chart (the worked birth of 15 July 1980, New York): the
// layout alone, and the layout followed by the SVG document, at 1,000 pixels; the aspects are
// found once beforehand, as the caller does. Then the same with the chart's judgement drawn:
// the nodes and the Lot of Fortune as marks, and ℞ under the bodies retrograde that day.

#include <benchmark/benchmark.h>

#include <cmath>

#include "reading/aspects.h"
#include "wheel/wheel_layout.h"
#include "wheel/wheel_svg.h"

#include "common/worked_wheel.h"

namespace {

using namespace zodiara;

constexpr double kSizePx = 1000.0;

WheelChart WorkedBirth() { return zodiara::testing::WorkedWheel(); }

void BM_WheelLayout(benchmark::State& state) {
    const WheelChart chart = WorkedBirth();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayOutWheel(chart, kSizePx));
    }
}
BENCHMARK(BM_WheelLayout)->Unit(benchmark::kMicrosecond);

void BM_WheelLayoutAndSvg(benchmark::State& state) {
    const WheelChart chart = WorkedBirth();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = WheelSvg(LayOutWheel(chart, kSizePx));
        bytes += svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WheelLayoutAndSvg)->Unit(benchmark::kMicrosecond);

// The worked birth's nodes, Lot of Fortune and retrograde bodies (Mercury, Uranus, Neptune).
WheelChart WorkedBirthWithMarks() {
    WheelChart chart = WorkedBirth();
    for (const Body body : {Body::Mercury, Body::Uranus, Body::Neptune}) chart.retrograde[body] = true;
    chart.marksDeg[WheelMark::NorthNode] = 141.487;
    chart.marksDeg[WheelMark::SouthNode] = 321.487;
    chart.marksDeg[WheelMark::Fortune] = 208.735;
    return chart;
}

void BM_WheelLayoutWithMarks(benchmark::State& state) {
    const WheelChart chart = WorkedBirthWithMarks();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayOutWheel(chart, kSizePx));
    }
}
BENCHMARK(BM_WheelLayoutWithMarks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
