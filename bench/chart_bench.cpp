// Speed of one complete chart: the Moon step and the planet step with all ten position
// texts, for births spread over the years of the year list. The same instants go through
// the Swiss Ephemeris (its analytic Moshier mode, asked for on every call, so no data file
// is read) for the same ten bodies as a yardstick. Two further cases: the chart followed by
// its reading, and the precise engine. After the runs every rate is printed, then the ratio
// of our chart to the Swiss Ephemeris on one line. The chart with its whole traditional
// judgement is timed with each engine.

#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "run/birth_moment.h"
#include "engine/calendar.h"
#include "reading/reading_sink.h"
#include "run/chart_details.h"
#include "run/judgement.h"
#include "run/chart_state.h"
#include "run/steps.h"

namespace {

using namespace zodiara;

constexpr std::size_t kBirthCount = 4096;  // a power of two, cycled through
constexpr char kChartsPerSecond[] = "charts/s";

// Names under which the rates are kept for the summary line.
constexpr char kOurChart[] = "chart";
constexpr char kSwissChart[] = "swiss_ephemeris";

struct Births {
    ZoneTables zones;
    std::vector<BirthData> births;
    std::vector<double> universalJulianDates;  // the planet step's instant of each birth
};

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Random births over 1901..2050: any zone, place, East/West and daylight-saving choice.
const Births& SampleBirths() {
    static const Births sample = [] {
        Births s;
        InitZoneTables(s.zones);
        std::mt19937_64 random(1901'2050);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        for (std::size_t i = 0; i < kBirthCount; ++i) {
            BirthData b;
            b.Year = static_cast<std::int16_t>(pick(1901, 2050));
            b.Month = static_cast<std::int16_t>(pick(1, 12));
            b.Day = static_cast<std::int16_t>(pick(1, DaysInMonth(b.Year, b.Month)));
            b.Hour = static_cast<std::int16_t>(pick(0, 23));
            b.Minute = static_cast<std::int16_t>(pick(0, 59));
            const int zone = pick(0, kZoneCount - 1);
            b.ZoneHoursText = s.zones.ZoneHourTable[zone];
            b.ZoneMinutesText = s.zones.ZoneMinuteTable[zone];
            b.ZoneHours = static_cast<std::int16_t>(std::abs(std::atoi(b.ZoneHoursText.c_str())));
            b.ZoneMinutes = static_cast<std::int16_t>(std::abs(std::atoi(b.ZoneMinutesText.c_str())));
            b.LonDeg = static_cast<std::int16_t>(pick(0, 179));
            b.LonMin = static_cast<std::int16_t>(pick(0, 59));
            b.IsEast = pick(0, 1) ? kTrue : kFalse;
            b.IsDaylightSaving = pick(0, 3) == 0 ? kTrue : kFalse;

            const CivilDateTime ut = PlanetUniversalTime(b).value();
            const double d = DayNumber(static_cast<std::int16_t>(ut.year), static_cast<std::int16_t>(ut.month),
                                       static_cast<std::int16_t>(ut.day), static_cast<std::int16_t>(ut.hour),
                                       static_cast<std::int16_t>(ut.minute));
            s.births.push_back(b);
            s.universalJulianDates.push_back(2451545.0 + d);
        }
        return s;
    }();
    return sample;
}

// Runs `step` on the sample births in turn, one chart per iteration, and reports charts/s.
template <class Step>
void RunCharts(benchmark::State& bench, Step step) {
    const Births& sample = SampleBirths();
    ChartState state;
    state.zones = sample.zones;
    std::size_t i = 0;
    for (auto _ : bench) {
        state.birth = sample.births[i++ & (kBirthCount - 1)];
        step(state);
        benchmark::DoNotOptimize(state.result.BodyPositions.values.data());
        benchmark::ClobberMemory();
    }
    bench.counters[kChartsPerSecond] = benchmark::Counter(static_cast<double>(bench.iterations()),
                                                          benchmark::Counter::kIsRate);
}

// One complete chart: the Moon step and the planet step, ten short and ten long texts.
void BM_Chart(benchmark::State& bench) {
    RunCharts(bench, [](ChartState& state) {
        ComputeMoon(state);
        ComputePlanets(state);
    });
}
BENCHMARK(BM_Chart)->Name(kOurChart);

// The Swiss Ephemeris, Moshier mode: Sun, Moon and Mercury..Pluto at the same instants.
void BM_SwissEphemeris(benchmark::State& bench) {
    const Births& sample = SampleBirths();
    double position[6];
    char error[AS_MAXCH];
    std::size_t i = 0;
    for (auto _ : bench) {
        const double jdUt = sample.universalJulianDates[i++ & (kBirthCount - 1)];
        for (int body = SE_SUN; body <= SE_PLUTO; ++body) {
            if (swe_calc_ut(jdUt, body, SEFLG_MOSEPH, position, error) < 0) {
                bench.SkipWithError(error);
                return;
            }
            benchmark::DoNotOptimize(position[0]);
        }
    }
    bench.counters[kChartsPerSecond] = benchmark::Counter(static_cast<double>(bench.iterations()),
                                                          benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SwissEphemeris)->Name(kSwissChart);

// The chart followed by its reading, written into a recording sink.
void BM_ChartWithReading(benchmark::State& bench) {
    RecordingSink sink;
    RunCharts(bench, [&sink](ChartState& state) {
        ComputeMoon(state);
        ComputePlanets(state);
        WriteDignityReading(state, sink);
        benchmark::DoNotOptimize(sink.runs().data());
    });
}
BENCHMARK(BM_ChartWithReading)->Name("chart_with_reading");

// The precise engine: the Swiss Ephemeris for all ten bodies (from its data files when they
// are installed), with the same position texts.
void BM_PreciseChart(benchmark::State& bench) {
    RunCharts(bench, [](ChartState& state) {
        state.moment = MomentOfRecord(state.birth);  // the run makes the moment before the step
        ComputePrecisePositions(state);
    });
}
BENCHMARK(BM_PreciseChart)->Name("precise_chart");

// The details shown beside a reading (angles and houses, dignity table, receptions, aspects,
// and the precise sign where it differs, the precise engine asked only for the bodies in
// doubt) from a chart's defined longitudes, computed beforehand; the sample births placed at
// latitudes 0..65° North and South.
struct PlacedBirths {
    std::vector<BirthData> births;
    std::vector<PerBody<double>> longitudes;
};

const PlacedBirths& SamplePlacedBirths() {
    static const PlacedBirths placed = [] {
        const Births& sample = SampleBirths();
        PlacedBirths p;
        ChartState state;
        state.zones = sample.zones;
        for (std::size_t i = 0; i < kBirthCount; ++i) {
            BirthData birth = sample.births[i];
            birth.LatDeg = static_cast<std::int16_t>(i * 37 % 66);
            birth.LatMin = static_cast<std::int16_t>(i * 7 % 60);
            birth.IsNorth = i % 3 != 0 ? kTrue : kFalse;
            p.births.push_back(birth);
            state.birth = birth;
            ComputeMoon(state);
            ComputePlanets(state);
            PerBody<double> chart;
            for (const Body body : kBodies) chart[body] = state.Longitude(body);
            p.longitudes.push_back(chart);
        }
        return p;
    }();
    return placed;
}

void BM_ChartDetails(benchmark::State& bench, HouseSystem system) {
    const PlacedBirths& sample = SamplePlacedBirths();
    std::size_t i = 0;
    for (auto _ : bench) {
        const std::size_t at = i++ & (kBirthCount - 1);
        // The moment is made here, as the run makes it before the details.
        const Moment moment = *MomentOfRecord(sample.births[at]);
        const Result<ChartDetails> details =
            ComputeChartDetails(sample.births[at], moment, sample.longitudes[at], system, Engine::Defined);
        if (!details) {
            bench.SkipWithError(details.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(details->house.values.data());
    }
    bench.counters[kChartsPerSecond] = benchmark::Counter(static_cast<double>(bench.iterations()),
                                                          benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_ChartDetails, whole_sign, HouseSystem::WholeSign)->Name("chart_details_whole_sign");
BENCHMARK_CAPTURE(BM_ChartDetails, placidus, HouseSystem::Placidus)->Name("chart_details_placidus");

// One row of a batch: the chart and its details.
void BM_ChartWithDetails(benchmark::State& bench) {
    RunCharts(bench, [](ChartState& state) {
        ComputeMoon(state);
        ComputePlanets(state);
        const Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::WholeSign, Engine::Defined);
        benchmark::DoNotOptimize(details.ok());
    });
}
BENCHMARK(BM_ChartWithDetails)->Name("chart_with_details");

// The chart, its details and its whole traditional judgement (daily motions, accidental
// dignities with the precise engine, nodes, Lots, prenatal syzygy, planetary hour, almuten),
// with each engine; the sample births placed at latitudes 0..65° as above.
void BM_ChartWithJudgement(benchmark::State& bench, Engine engine) {
    const PlacedBirths& sample = SamplePlacedBirths();
    ChartState state;
    state.zones = SampleBirths().zones;
    std::size_t i = 0;
    for (auto _ : bench) {
        state.birth = sample.births[i++ & (kBirthCount - 1)];
        state.moment = MomentOfRecord(state.birth);
        if (engine == Engine::Precise) {
            ComputePrecisePositions(state);
        } else {
            ComputeMoon(state);
            ComputePlanets(state);
        }
        const Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::WholeSign, engine);
        if (!details) {
            bench.SkipWithError(details.error().message.c_str());
            return;
        }
        const Result<Judgement> judgement = ComputeJudgement(state.birth, *state.moment, *details, engine);
        if (!judgement) {
            bench.SkipWithError(judgement.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(judgement->speedsDegPerDay.values.data());
    }
    bench.counters[kChartsPerSecond] = benchmark::Counter(static_cast<double>(bench.iterations()),
                                                          benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_ChartWithJudgement, defined, Engine::Defined)->Name("chart_with_judgement_defined");
BENCHMARK_CAPTURE(BM_ChartWithJudgement, precise, Engine::Precise)->Name("chart_with_judgement_precise");

// Console output as usual, plus the charts/s rate of every run, kept by benchmark name.
class RateKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const auto counter = run.counters.find(kChartsPerSecond);
            if (counter == run.counters.end()) continue;
            // With repetitions, the median stands for the name; otherwise the single run.
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration && medians_.count(run.run_name.function_name) == 0)
                rates_[run.run_name.function_name] = counter->second.value;
            if (isMedian) {
                rates_[run.run_name.function_name] = counter->second.value;
                medians_[run.run_name.function_name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Each case's rate on a line, then our chart against the Swiss Ephemeris.
    void PrintSummary() const {
        for (const auto& [name, rate] : rates_) std::printf("%s: %.0f charts/s\n", name.c_str(), rate);
        const auto ours = rates_.find(kOurChart);
        const auto swiss = rates_.find(kSwissChart);
        if (ours == rates_.end() || swiss == rates_.end() || swiss->second <= 0.0) return;
        std::printf("ratio: our chart is %.1fx the Swiss Ephemeris rate\n", ours->second / swiss->second);
    }

private:
    std::map<std::string, double> rates_;
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    // By default each case runs five times, the two cases interleaved in random order, and
    // the medians are compared: on a shared machine that keeps the ratio steady. Flags given
    // on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=5";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, interleave, aggregatesOnly});
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RateKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    reporter.PrintSummary();
    return 0;
}
