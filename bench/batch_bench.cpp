// Speed of zodiara-cli's batch end to end: 100,000 births read from an in-memory CSV, each
// with its chart, angles and houses, essential dignities and one line of JSON Lines written
// to a stream that keeps nothing. As a yardstick, in the same run, the Swiss Ephemeris
// computes only the ten positions of the same births (swe_calc_ut for the Sun, the Moon and
// Mercury..Pluto, with the precise engine's ephemeris setup). The batch runs twice: on one
// thread, and on one thread per processor as zodiara-cli does by default. Prints the rates and
// their ratios to the Swiss Ephemeris's. Then the output set with the traditional judgement
// (--judgement), as JSON Lines and as CSV, on one thread over the first 2,000 births.

#include <swephexp.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <algorithm>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "run/birth_moment.h"
#include "batch.h"
#include "chart/zones.h"
#include "engine/calendar.h"
#include "engine/houses.h"
#include "engine/precise.h"

namespace {

using namespace zodiara;
using Clock = std::chrono::steady_clock;

int kBirthCount = 100'000;  // or the first argument
constexpr int kJudgedBirthCount = 2'000;  // the births of the output set with the judgement

// Counts what is written and keeps nothing.
class CountingBuffer final : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    int overflow(int c) override {
        ++bytes;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
};

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

struct Sample {
    std::string csv;
    std::vector<double> julianDaysUt;  // the instant of each birth, for the Swiss Ephemeris
};

// Random births over 1901..2050 at listed zones and places anywhere up to 60 degrees from the
// equator, with their coordinates in decimal degrees.
Sample MakeSample() {
    Sample s;
    s.csv = "name,date,time,zone,dst,lat,lon,city,state,country\n";
    std::mt19937_64 random(2026);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 0; i < kBirthCount; ++i) {
        BirthData b;
        b.Year = static_cast<std::int16_t>(pick(1901, 2050));
        b.Month = static_cast<std::int16_t>(pick(1, 12));
        b.Day = static_cast<std::int16_t>(pick(1, DaysInMonth(b.Year, b.Month)));
        b.Hour = static_cast<std::int16_t>(pick(0, 23));
        b.Minute = static_cast<std::int16_t>(pick(0, 59));
        const int zone = pick(0, kZoneCount - 1);
        b.ZoneHoursText = std::string(ZoneHourText(zone));
        b.ZoneMinutesText = std::string(ZoneMinuteText(zone));
        const bool dst = pick(0, 3) == 0;
        b.IsDaylightSaving = dst ? kTrue : kFalse;
        const double lat = pick(-6000, 6000) / 100.0;
        const double lon = pick(-17999, 17999) / 100.0;
        char line[256];
        std::snprintf(line, sizeof line, "Person %d,%04d-%02d-%02d,%02d:%02d,%d,%s,%.2f,%.2f,Town,Region,Land\n", i,
                      b.Year, b.Month, b.Day, b.Hour, b.Minute, zone, dst ? "yes" : "no", lat, lon);
        s.csv += line;
        s.julianDaysUt.push_back(MomentOfRecord(b).value().jdUt);
    }
    return s;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) kBirthCount = std::atoi(argv[1]);
    const Sample sample = MakeSample();
    const int flags = PreciseEphemerisInUse() == PreciseEphemeris::DataFiles ? SEFLG_SWIEPH : SEFLG_MOSEPH;

    // The batch, end to end; nullopt when it fails.
    const auto runBatchOf = [&](const std::string& csv, unsigned jobs, std::size_t& bytes, bool judgement,
                                cli::BatchFormat format) -> std::optional<double> {
        std::istringstream in(csv);
        CountingBuffer sinkBuffer;
        std::ostream out(&sinkBuffer);
        std::ostringstream err;
        cli::BatchOptions options;
        options.jobs = jobs;
        options.judgement = judgement;
        options.format = format;
        const auto start = Clock::now();
        const int status = cli::RunBatch(in, out, err, options, cli::SharedAtlas);
        const double seconds = Seconds(Clock::now() - start);
        if (status != cli::kBatchAllDone) {
            std::fprintf(stderr, "batch failed (%d): %s\n", status, err.str().c_str());
            return std::nullopt;
        }
        bytes = sinkBuffer.bytes;
        return seconds;
    };
    const auto runBatch = [&](unsigned jobs, std::size_t& bytes) {
        return runBatchOf(sample.csv, jobs, bytes, false, cli::BatchFormat::JsonLines);
    };
    std::size_t bytes = 0;
    const std::optional<double> oneThreadSeconds = runBatch(1, bytes);
    if (!oneThreadSeconds) return 1;

    // The Swiss Ephemeris: the ten positions only.
    double position[6];
    char error[AS_MAXCH];
    double checksum = 0;
    const auto sweStart = Clock::now();
    for (const double jdUt : sample.julianDaysUt)
        for (int body = SE_SUN; body <= SE_PLUTO; ++body) {
            if (swe_calc_ut(jdUt, body, flags, position, error) < 0) {
                std::fprintf(stderr, "swe_calc_ut: %s\n", error);
                return 1;
            }
            checksum += position[0];
        }
    const double sweSeconds = Seconds(Clock::now() - sweStart);

    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const std::optional<double> allThreadsSeconds = runBatch(0, bytes);
    if (!allThreadsSeconds) return 1;

    const double sweRate = kBirthCount / sweSeconds;
    const auto report = [&](const char* what, double seconds) {
        const double rate = kBirthCount / seconds;
        std::printf("batch on %s (CSV in, chart, angles, houses, essential dignities, JSON Lines out): %d births in "
                    "%.3f s, %.0f births/s, %.2fx the swiss ephemeris (at least 4 wanted)\n",
                    what, kBirthCount, seconds, rate, rate / sweRate);
    };
    std::printf("swiss ephemeris (ten positions, %s): %.3f s, %.0f births/s (checksum %.0f)\n",
                flags == SEFLG_SWIEPH ? "data files" : "Moshier", sweSeconds, sweRate, checksum);
    report("1 thread", *oneThreadSeconds);
    const std::string allThreads = std::to_string(threads) + " threads (one per processor, the default)";
    report(allThreads.c_str(), *allThreadsSeconds);
    std::printf("%.1f MB of JSON Lines written per run\n", static_cast<double>(bytes) / 1e6);

    // The output set with the traditional judgement (--judgement), on one thread, over the first
    // births only: its sunrise and syzygy searches make a chart some hundred times dearer.
    const int judgedCount = std::min(kBirthCount, kJudgedBirthCount);
    std::size_t cut = 0;
    for (int line = 0; line <= judgedCount && cut != std::string::npos; ++line) cut = sample.csv.find('\n', cut) + 1;
    const std::string judgedCsv = sample.csv.substr(0, cut);
    for (const auto& [what, format] : {std::pair{"JSON Lines", cli::BatchFormat::JsonLines},
                                       std::pair{"CSV", cli::BatchFormat::Csv}}) {
        const std::optional<double> seconds = runBatchOf(judgedCsv, 1, bytes, true, format);
        if (!seconds) return 1;
        const double rate = judgedCount / *seconds;
        std::printf("batch --judgement, %s, 1 thread: %d births in %.3f s, %.0f births/s, %.3fx the swiss "
                    "ephemeris\n",
                    what, judgedCount, *seconds, rate, rate / sweRate);
    }
    return 0;
}
