#include "engine/precise_positions.h"

#include <swephexp.h>

#include <array>
#include <chrono>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "chart/text_convert.h"
#include "engine/ephemeris.h"

namespace zodiara {
namespace {

constexpr std::array<std::string_view, kBodyCount> kBodyNames = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

// The library's body number for each chart slot (0 Sun .. 9 Pluto).
constexpr std::array<int, kBodyCount> kSlotSweBody = {SE_SUN,     SE_MOON,   SE_MERCURY, SE_VENUS,   SE_MARS,
                                                      SE_JUPITER, SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};

// Planet body index (0 Mercury, 1 Venus, 2 the Sun, 3 Mars .. 8 Pluto) of each chart slot;
// the Moon's slot has none.
constexpr int kMoonSlot = 1;
constexpr std::array<int, kBodyCount> kSlotPlanetBody = {2, -1, 0, 1, 3, 4, 5, 6, 7, 8};

constexpr long long kMinutesPerDay = 24 * 60;
constexpr double kFullCircleDeg = 360.0;

// True when the library computes the body from a data file, not from its fallback theory.
bool FromDataFile(int sweBody) {
    constexpr double kJ2000Ut = 2451545.0;  // Julian day, an instant every data file set covers
    double position[6] = {};
    char error[AS_MAXCH] = {};
    const int returned = swe_calc_ut(kJ2000Ut, sweBody, SEFLG_SWIEPH, position, error);
    return returned >= 0 && (returned & SEFLG_SWIEPH) != 0;
}

struct Setup {
    PreciseEphemeris source;
    int flags;  // the library's calculation flags: the ephemeris only, everything else default
};

// Set once, on first use: the library keeps the path until the program ends. Unless both
// the planet file and the Moon file are found, every body comes from the analytic theory,
// asked for directly: one source for the whole chart, and no search of the folders on
// every call.
const Setup& EphemerisSetup() {
    static const Setup setup = [] {
        swe_set_ephe_path(kPreciseEphemerisPath);
        if (FromDataFile(SE_SUN) && FromDataFile(SE_MOON)) return Setup{PreciseEphemeris::DataFiles, SEFLG_SWIEPH};
        return Setup{PreciseEphemeris::Moshier, SEFLG_MOSEPH};
    }();
    return setup;
}

}  // namespace

PreciseEphemeris PreciseEphemerisInUse() { return EphemerisSetup().source; }

std::optional<CivilDateTime> PreciseUniversalTime(const BirthData& birth) {
    using namespace std::chrono;
    if (birth.Month < 1 || birth.Month > 12 || birth.Day < 1 || birth.Day > 31) return std::nullopt;
    const year_month_day local{year{birth.Year}, month{static_cast<unsigned>(birth.Month)},
                               day{static_cast<unsigned>(birth.Day)}};
    if (!local.ok()) return std::nullopt;  // 30 February, 31 April, ...
    if (birth.Hour < 0 || birth.Hour > 23 || birth.Minute < 0 || birth.Minute > 59) return std::nullopt;

    const auto zoneHours = TextToInt16(birth.ZoneHoursText);
    if (!zoneHours) return std::nullopt;
    const auto zoneMinutes = TextToInt16(birth.ZoneMinutesText);
    if (!zoneMinutes) return std::nullopt;

    // Minutes from 1970-01-01 00:00 of the local clock; the zone texts carry the reversed
    // offset, so adding them gives Universal Time. A daylight-saving clock runs one hour
    // ahead of the zone's own time.
    long long minutes = static_cast<long long>(sys_days{local}.time_since_epoch().count()) * kMinutesPerDay +
                        birth.Hour * 60LL + birth.Minute;
    minutes += *zoneHours * 60LL + *zoneMinutes;
    if (birth.IsDaylightSaving != kFalse) minutes -= 60;

    long long dayCount = minutes / kMinutesPerDay;
    long long minuteOfDay = minutes % kMinutesPerDay;
    if (minuteOfDay < 0) {
        minuteOfDay += kMinutesPerDay;
        --dayCount;
    }
    const year_month_day ut{sys_days{days{dayCount}}};
    return CivilDateTime{static_cast<int>(ut.year()), static_cast<int>(static_cast<unsigned>(ut.month())),
                         static_cast<int>(static_cast<unsigned>(ut.day())), static_cast<int>(minuteOfDay / 60),
                         static_cast<int>(minuteOfDay % 60)};
}

void ComputePrecisePositions(ChartState& state) {
    for (int slot = 0; slot < kBodyCount; ++slot) state.result.BodyNames[slot] = kBodyNames[slot];

    const std::optional<CivilDateTime> ut = PreciseUniversalTime(state.birth);
    if (!ut) return;  // the step ends here; positions and texts keep their old values
    const double julianDayUt = swe_julday(ut->year, ut->month, ut->day, ut->hour + ut->minute / 60.0, SE_GREG_CAL);

    const int flags = EphemerisSetup().flags;
    std::array<double, kBodyCount> longitudesDeg{};  // by chart slot, [0, 360)
    for (int slot = 0; slot < kBodyCount; ++slot) {
        double position[6] = {};  // longitude, latitude, distance (and speeds, not asked for)
        char error[AS_MAXCH] = {};
        if (swe_calc_ut(julianDayUt, kSlotSweBody[slot], flags, position, error) < 0) return;
        const double longitudeDeg = position[0];
        if (!(longitudeDeg >= 0.0 && longitudeDeg < kFullCircleDeg)) return;  // NaN or not normalised
        longitudesDeg[slot] = longitudeDeg;
    }

    // All texts first, then the state, so that a failure leaves the previous chart whole.
    std::array<std::string, kBodyCount> longTexts;
    std::array<std::string, kBodyCount> shortTexts;
    try {
        for (int slot = 0; slot < kBodyCount; ++slot) {
            longTexts[slot] = FormatPosition(longitudesDeg[slot]);
            shortTexts[slot] = ShortPosition(longTexts[slot]);
        }
    } catch (const std::exception&) {
        return;
    }

    state.MoonLongitude = longitudesDeg[kMoonSlot];
    state.MoonPositionText = std::move(longTexts[kMoonSlot]);
    for (int slot = 0; slot < kBodyCount; ++slot) {
        if (slot == kMoonSlot) continue;
        const int body = kSlotPlanetBody[slot];
        state.PlanetLongitudes[body] = longitudesDeg[slot];
        state.PlanetPositionTexts[body] = std::move(longTexts[slot]);
    }
    for (int slot = 0; slot < kBodyCount; ++slot) state.result.BodyPositions[slot] = std::move(shortTexts[slot]);
}

}  // namespace zodiara
