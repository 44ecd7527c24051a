// Speed of the traditional judgement's parts for one chart, with the precise engine: the
// positions and speeds, the accidental dignities, the prenatal syzygy and the Sun's day (for
// the planetary hour), for instants spread over 1901..2050 and places between 60° South and
// 60° North. The wired chart's own figures are chart_bench's; these show where its time goes.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include "engine/houses.h"
#include "engine/lunar_node.h"
#include "engine/precise.h"
#include "engine/sunrise.h"
#include "engine/syzygy.h"
#include "reading/accidental_dignities.h"

namespace {

using namespace zodiara;

constexpr std::size_t kMomentCount = 1024;  // a power of two, cycled through

struct Moment {
    double julianDayUt;
    double latitudeDeg;
    double longitudeDeg;
};

const std::vector<Moment>& Moments() {
    static const std::vector<Moment> moments = [] {
        std::vector<Moment> m;
        std::mt19937_64 random(1901'2050);
        std::uniform_real_distribution<double> day(JulianDayUt(1901, 1, 1, 0, 0), JulianDayUt(2050, 12, 31, 23, 59));
        std::uniform_real_distribution<double> latitude(-60.0, 60.0);
        std::uniform_real_distribution<double> longitude(-180.0, 180.0);
        for (std::size_t i = 0; i < kMomentCount; ++i) m.push_back({day(random), latitude(random), longitude(random)});
        return m;
    }();
    return moments;
}

const Moment& Next(std::size_t& i) { return Moments()[i++ & (kMomentCount - 1)]; }

void BM_PreciseMotions(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PreciseMotionsAt(Next(i).julianDayUt));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreciseMotions);

void BM_AccidentalTable(benchmark::State& state) {
    std::vector<AccidentalInput> inputs;
    for (const Moment& m : Moments()) {
        AccidentalInput in;
        const Result<PreciseMotions> motions = PreciseMotionsAt(m.julianDayUt);
        if (!motions) {
            state.SkipWithError(motions.error().message.c_str());
            return;
        }
        in.longitudesDeg = motions->longitudesDeg;
        in.speedsDegPerDay = motions->speedsDegPerDay;
        for (const Body body : kBodies) in.houses[body] = 1 + static_cast<int>(in.longitudesDeg[body] / 30.0);
        in.northNodeDeg = MeanLunarNodes(m.julianDayUt).northDeg;
        in.julianDayUt = m.julianDayUt;
        inputs.push_back(in);
    }
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(AccidentalTable(inputs[i++ & (kMomentCount - 1)]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AccidentalTable);

void BM_PrenatalSyzygy(benchmark::State& state) {
    const ElongationAt elongation = [](double t) -> Result<double> {
        const Result<double> moon = PreciseLongitudeAt(t, Body::Moon);
        if (!moon) return moon.error();
        const Result<double> sun = PreciseLongitudeAt(t, Body::Sun);
        if (!sun) return sun.error();
        return *moon - *sun;
    };
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PrenatalSyzygy(elongation, Next(i).julianDayUt));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrenatalSyzygy);

void BM_SolarDay(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const Moment& m = Next(i);
        const AltitudeAt sun = [&m](double t) { return PreciseSunAltitudeDeg(t, m.latitudeDeg, m.longitudeDeg); };
        benchmark::DoNotOptimize(SolarDayAround(sun, m.julianDayUt));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SolarDay);

}  // namespace

BENCHMARK_MAIN();
