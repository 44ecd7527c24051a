// Speed of the chart wheel for one chart (the worked birth of 15 July 1980, New York): the
// layout alone, and the layout followed by the SVG document, at 1,000 pixels; the aspects are
// found once beforehand, as the caller does.

#include <benchmark/benchmark.h>

#include <cmath>

#include "reading/aspects.h"
#include "wheel/wheel_layout.h"
#include "wheel/wheel_svg.h"

namespace {

using namespace zodiara;

constexpr double kSizePx = 1000.0;

WheelChart WorkedBirth() {
    WheelChart chart;
    chart.longitudesDeg.values = {113.55382771365929, 152.70105558790965, 107.54422731179294,
                                  77.72867788036906,  183.04089405444682, 158.80673640820245,
                                  172.85953574805555, 231.87711651768845, 260.7408680699151,
                                  199.3318361692235};
    chart.ascendantDeg = 174.5;
    chart.midheavenDeg = 84.0;
    for (int h = 0; h < 12; ++h) chart.cuspsDeg[std::size_t(h)] = std::fmod(150.0 + 30.0 * h, 360.0);
    for (Body body : kBodies) chart.houses[body] = (int(chart.longitudesDeg[body] / 30.0) - 5 + 12) % 12 + 1;
    chart.aspects = FindAspects(chart.longitudesDeg);
    return chart;
}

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

}  // namespace

BENCHMARK_MAIN();
