// How far the wheel moves the bodies' symbols from their true places, over random births:
// 1901..2050, any zone, any longitude, latitudes within 60° of the equator, Placidus houses
// (Porphyry where Placidus has none), the defined engine. For each wheel size it prints the
// distribution of every chart's largest displacement (max, 99th and 90th percentile, median),
// how many charts have a symbol beyond 5° and beyond 10°, how many symbols stand outside their
// sign or house, and how many charts needed a second or third row.
//
//   wheel_displacement [births=10000] [seed=19]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "run/chart_details.h"
#include "run/chart_state.h"
#include "run/chart_wheel.h"
#include "run/steps.h"
#include "wheel/wheel_layout.h"

namespace {

using namespace zodiara;

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

double Turned(double deg) {
    const double d = std::fmod(deg, 360.0);
    return d < 0 ? d + 360.0 : d;
}

double Apart(double a, double b) {
    const double d = Turned(a - b);
    return std::min(d, 360.0 - d);
}

// The index of the sector of `edges` (a turn round, in zodiac order) that holds `deg`.
int SectorOf(double deg, const std::array<double, 12>& edges) {
    for (int i = 0; i < 12; ++i) {
        const double width = Turned(edges[std::size_t((i + 1) % 12)] - edges[std::size_t(i)]);
        if (width > 0 && Turned(deg - edges[std::size_t(i)]) < width) return i;
    }
    return -1;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(p * double(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 19u;
    ChartState state;
    InitZoneTables(state.zones);
    std::mt19937_64 random(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };

    std::vector<WheelChart> charts;
    while (static_cast<int>(charts.size()) < count) {
        BirthData& b = state.birth;
        b = BirthData{};
        b.Year = static_cast<std::int16_t>(pick(1901, 2050));
        b.Month = static_cast<std::int16_t>(pick(1, 12));
        b.Day = static_cast<std::int16_t>(pick(1, DaysInMonth(b.Year, b.Month)));
        b.Hour = static_cast<std::int16_t>(pick(0, 23));
        b.Minute = static_cast<std::int16_t>(pick(0, 59));
        const int zone = pick(0, kZoneCount - 1);
        b.ZoneHoursText = state.zones.ZoneHourTable[zone];
        b.ZoneMinutesText = state.zones.ZoneMinuteTable[zone];
        b.ZoneHours = static_cast<std::int16_t>(std::abs(std::atoi(b.ZoneHoursText.c_str())));
        b.ZoneMinutes = static_cast<std::int16_t>(std::abs(std::atoi(b.ZoneMinutesText.c_str())));
        b.LonDeg = static_cast<std::int16_t>(pick(0, 179));
        b.LonMin = static_cast<std::int16_t>(pick(0, 59));
        b.IsEast = pick(0, 1) ? kTrue : kFalse;
        b.LatDeg = static_cast<std::int16_t>(pick(0, 59));
        b.LatMin = static_cast<std::int16_t>(pick(0, 59));
        b.IsNorth = pick(0, 1) ? kTrue : kFalse;
        b.IsDaylightSaving = pick(0, 3) == 0 ? kTrue : kFalse;
        ComputeMoon(state);
        ComputePlanets(state);
        const Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::Placidus, Engine::Defined);
        if (!details) continue;
        charts.push_back(WheelChartOf(*details));
    }

    std::printf("%d random births, Placidus houses\n", count);
    std::printf("%6s %8s %8s %8s %8s %8s %8s %10s %10s %7s %7s\n", "size", "max", "p99", "p90", "median",
                ">5deg", ">10deg", "off-sign", "off-house", "2 rows", "3 rows");
    for (double size : {300.0, 400.0, 600.0, 800.0, 1000.0, 1600.0}) {
        std::vector<double> furthest;
        int beyond5 = 0, beyond10 = 0, offSign = 0, offHouse = 0, two = 0, three = 0;
        for (const WheelChart& chart : charts) {
            const WheelLayout layout = LayOutWheel(chart, size);
            double worst = 0;
            int rows = 0;
            for (Body body : kBodies) {
                const double lon = chart.longitudesDeg[body];
                const WheelBodyPlace& place = layout.bodies[body];
                worst = std::max(worst, Apart(place.spreadLongitudeDeg, lon));
                const bool off = int(Turned(lon) / 30.0) != int(Turned(place.spreadLongitudeDeg) / 30.0);
                offSign += off;
                offHouse += SectorOf(lon, chart.cuspsDeg) != SectorOf(place.spreadLongitudeDeg, chart.cuspsDeg);
                rows = std::max(rows, place.row + 1);
            }
            furthest.push_back(worst);
            beyond5 += worst > 5.0;
            beyond10 += worst > 10.0;
            two += rows == 2;
            three += rows == 3;
        }
        std::printf("%6.0f %8.2f %8.2f %8.2f %8.2f %8d %8d %10d %10d %7d %7d\n", size,
                    *std::max_element(furthest.begin(), furthest.end()), Percentile(furthest, 0.99),
                    Percentile(furthest, 0.90), Percentile(furthest, 0.5), beyond5, beyond10, offSign, offHouse, two,
                    three);
    }
    return 0;
}
