#include "engine/precise_positions.h"

#include <swephexp.h>

#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ephemeris.h"
#include "engine/planet_step.h"

namespace zodiara {
namespace {

// The library's body number for each chart slot (0 Sun .. 9 Pluto).
constexpr std::array<int, kBodyCount> kSlotSweBody = {SE_SUN,     SE_MOON,   SE_MERCURY, SE_VENUS,   SE_MARS,
                                                      SE_JUPITER, SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};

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

// A daylight-saving clock runs one hour ahead of the zone's own time.
std::optional<CivilDateTime> PreciseUniversalTime(const BirthData& birth) {
    constexpr int kDaylightSavingMinutes = 60;
    return UniversalTimeFromZoneTexts(birth, birth.IsDaylightSaving != kFalse ? -kDaylightSavingMinutes : 0);
}

void ComputePrecisePositions(ChartState& state) {
    for (std::size_t slot = 0; slot < kBodyCount; ++slot) state.result.BodyNames[slot] = kBodyNames[slot];

    const std::optional<CivilDateTime> ut = PreciseUniversalTime(state.birth);
    if (!ut) return;  // the step ends here; positions and texts keep their old values
    const double julianDayUt = swe_julday(ut->year, ut->month, ut->day, ut->hour + ut->minute / 60.0, SE_GREG_CAL);

    const int flags = EphemerisSetup().flags;
    std::array<double, kBodyCount> longitudesDeg{};  // by chart slot, [0, 360)
    for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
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
        for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
            longTexts[slot] = FormatPosition(longitudesDeg[slot]);
            shortTexts[slot] = ShortPosition(longTexts[slot]);
        }
    } catch (const std::exception&) {
        return;
    }

    state.MoonLongitude = longitudesDeg[kMoonSlot];
    state.MoonPositionText = std::move(longTexts[kMoonSlot]);
    for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
        if (slot == kMoonSlot) continue;
        const int body = kSlotPlanetBody[slot];
        state.PlanetLongitudes[body] = longitudesDeg[slot];
        state.PlanetPositionTexts[body] = std::move(longTexts[slot]);
    }
    for (std::size_t slot = 0; slot < kBodyCount; ++slot) state.result.BodyPositions[slot] = std::move(shortTexts[slot]);
}

}  // namespace zodiara
