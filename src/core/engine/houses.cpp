#include "engine/houses.h"

#include <swephexp.h>

#include <cmath>
#include <cstddef>

#include "engine/sidereal_time.h"
#include "engine/zodiac_sign.h"

namespace zodiara {
namespace {

struct HouseSystemRow {
    HouseSystem system;
    std::string_view name;
    std::string_view displayName;
    int libraryCode;  // the house routine's letter
};

constexpr std::array<HouseSystemRow, kHouseSystems.size()> kHouseSystemRows{{
    {HouseSystem::WholeSign, "whole-sign", "Whole sign", 'W'},
    {HouseSystem::Placidus, "placidus", "Placidus", 'P'},
    {HouseSystem::Koch, "koch", "Koch", 'K'},
    {HouseSystem::Regiomontanus, "regiomontanus", "Regiomontanus", 'R'},
    {HouseSystem::Campanus, "campanus", "Campanus", 'C'},
    {HouseSystem::Equal, "equal", "Equal", 'E'},
    {HouseSystem::Porphyry, "porphyry", "Porphyry", 'O'},
}};

constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kHouseSystemRows.size(); ++i) {
        if (kHouseSystemRows[i].system != kHouseSystems[i] || static_cast<std::size_t>(kHouseSystems[i]) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "one row per house system, in the order of the enumeration");

const HouseSystemRow& RowOf(HouseSystem system) { return kHouseSystemRows[static_cast<std::size_t>(system)]; }

// The systems that divide the four quadrants between the angles: their cusps 1, 4, 7 and 10
// are the Ascendant, the lower meridian, the Descendant and the Midheaven.
constexpr bool IsQuadrantSystem(HouseSystem system) {
    return system == HouseSystem::Placidus || system == HouseSystem::Koch || system == HouseSystem::Regiomontanus ||
           system == HouseSystem::Campanus || system == HouseSystem::Porphyry;
}
constexpr HouseSystem kPolarFallback = HouseSystem::Porphyry;
constexpr double kAngleMatchDeg = 1e-6;

constexpr double kMaxLatitudeDeg = 90.0;
constexpr double kMaxLongitudeDeg = 180.0;
constexpr double kMinutesPerHour = 60.0;

struct LibraryHouses {
    double ascendantDeg;
    double midheavenDeg;
    std::array<double, kHouseCount> cuspsDeg;
};

// Where the sky stands over the place: the right ascension of its meridian and the obliquity.
struct LocalSky {
    double meridianRightAscensionDeg;
    double obliquityDeg;
};

// The library's answer, or empty on its error (the polar case included).
std::optional<LibraryHouses> AskLibrary(const LocalSky& sky, double latitudeDeg, HouseSystem system) {
    double cusps[13] = {};  // [1]..[12]
    double angles[10] = {};  // [0] Ascendant, [1] Midheaven, then points not used here
    char error[AS_MAXCH] = {};
    const int returned = swe_houses_armc_ex2(sky.meridianRightAscensionDeg, latitudeDeg, sky.obliquityDeg,
                                             RowOf(system).libraryCode, cusps, angles, nullptr, nullptr, error);
    if (returned < 0) return std::nullopt;
    LibraryHouses result{NormalizedLongitudeDeg(angles[0]), NormalizedLongitudeDeg(angles[1]), {}};
    for (std::size_t house = 0; house < kHouseCount; ++house) {
        result.cuspsDeg[house] = NormalizedLongitudeDeg(cusps[house + 1]);
        if (!std::isfinite(result.cuspsDeg[house])) return std::nullopt;
    }
    if (!std::isfinite(result.ascendantDeg) || !std::isfinite(result.midheavenDeg)) return std::nullopt;
    return result;
}

// Quadrant cusps a chart can show: the angles on cusps 1, 4, 7 and 10, and the twelve cusps
// in order forward through the zodiac, each house between its cusp and the next. Inside the
// polar circles Regiomontanus and Campanus can give cusps running backwards with the
// Midheaven on cusp 4; Placidus and Koch may have no cusps at all.
bool InOrderFromTheAngles(const std::array<double, kHouseCount>& cuspsDeg, double ascendantDeg, double midheavenDeg) {
    const auto near = [](double a, double b) { return std::fabs(std::remainder(a - b, kZodiacLengthDeg)) < kAngleMatchDeg; };
    if (!near(cuspsDeg[0], ascendantDeg) || !near(cuspsDeg[3], midheavenDeg + kZodiacLengthDeg / 2) ||
        !near(cuspsDeg[6], ascendantDeg + kZodiacLengthDeg / 2) || !near(cuspsDeg[9], midheavenDeg)) {
        return false;
    }
    double aroundDeg = 0.0;  // the forward arcs from each cusp to the next, once round: one turn
    for (std::size_t house = 0; house < kHouseCount; ++house) {
        const double arcDeg = NormalizedLongitudeDeg(cuspsDeg[(house + 1) % kHouseCount] - cuspsDeg[house]);
        if (!(arcDeg > 0.0)) return false;
        aroundDeg += arcDeg;
    }
    return std::fabs(aroundDeg - kZodiacLengthDeg) < kAngleMatchDeg;
}

}  // namespace

std::string_view HouseSystemName(HouseSystem system) { return RowOf(system).name; }

std::optional<HouseSystem> HouseSystemFromName(std::string_view name) {
    for (const HouseSystemRow& row : kHouseSystemRows) {
        if (row.name == name) return row.system;
    }
    return std::nullopt;
}

std::string_view HouseSystemDisplayName(HouseSystem system) { return RowOf(system).displayName; }

double JulianDayUt(int year, int month, int day, int hour, int minute) {
    return swe_julday(year, month, day, hour + minute / kMinutesPerHour, SE_GREG_CAL);
}

std::optional<HouseCusps> ComputeHouses(double julianDayUt, double latitudeDeg, double longitudeDeg, HouseSystem system) {
    if (!std::isfinite(julianDayUt) || !(std::fabs(latitudeDeg) < kMaxLatitudeDeg) ||
        !(std::fabs(longitudeDeg) <= kMaxLongitudeDeg)) {
        return std::nullopt;
    }
    // The angles come from the Porphyry call, which has a solution at every latitude; within
    // the polar circles the library keeps the Ascendant east of the Midheaven there, while for
    // Regiomontanus and Campanus it turns the Midheaven under the horizon instead. The angles
    // of a chart must not depend on its house system.
    const SkyOrientation orientation = SkyOrientationAt(julianDayUt);
    const LocalSky sky{NormalizedLongitudeDeg(orientation.apparentSiderealTimeDeg + longitudeDeg),
                       orientation.trueObliquityDeg};
    const std::optional<LibraryHouses> porphyry = AskLibrary(sky, latitudeDeg, HouseSystem::Porphyry);
    if (!porphyry) return std::nullopt;
    HouseCusps result;
    result.system = system;
    result.ascendantDeg = porphyry->ascendantDeg;
    result.midheavenDeg = porphyry->midheavenDeg;
    result.cuspsDeg = porphyry->cuspsDeg;
    if (system == HouseSystem::WholeSign) {
        const double firstCuspDeg = kSignWidthDeg * static_cast<double>(Index(SignOf(result.ascendantDeg)));
        for (std::size_t house = 0; house < kHouseCount; ++house) {
            result.cuspsDeg[house] = NormalizedLongitudeDeg(firstCuspDeg + kSignWidthDeg * static_cast<double>(house));
        }
    } else if (system != HouseSystem::Porphyry) {
        const std::optional<LibraryHouses> computed = AskLibrary(sky, latitudeDeg, system);
        const bool shown = computed && (!IsQuadrantSystem(system) ||
                                        InOrderFromTheAngles(computed->cuspsDeg, result.ascendantDeg, result.midheavenDeg));
        if (shown) {
            result.cuspsDeg = computed->cuspsDeg;
        } else if (IsQuadrantSystem(system)) {
            result.fallback = kPolarFallback;  // the Porphyry cusps are in place already
        } else {
            return std::nullopt;
        }
    }
    return result;
}

namespace {

// NormalizedLongitudeDeg(toDeg - fromDeg) for two values it has already given (each in
// [0, 360) or NaN), whose difference lies within a turn, but for the sign of a zero (which
// no comparison sees). The difference is as often negative as not: a turn is added by
// arithmetic rather than behind a branch.
double ForwardArcDeg(double fromDeg, double toDeg) {
    const double difference = toDeg - fromDeg;
    const double wrapped = difference + (difference < 0.0 ? kZodiacLengthDeg : 0.0);
    return wrapped >= kZodiacLengthDeg ? 0.0 : wrapped;  // -1e-17 + 360 rounds to 360; NaN stays
}

}  // namespace

int HouseOf(double longitudeDeg, const std::array<double, kHouseCount>& cuspsDeg) {
    // The house whose cusp lies the shortest way back from the longitude, measured forward
    // through the zodiac from the cusp: that is the cusp passed last.
    const double at = NormalizedLongitudeDeg(longitudeDeg);
    int house = 1;
    double shortestDeg = kZodiacLengthDeg;
    for (std::size_t i = 0; i < kHouseCount; ++i) {
        const double sinceCuspDeg = ForwardArcDeg(NormalizedLongitudeDeg(cuspsDeg[i]), at);
        const bool shorter = sinceCuspDeg < shortestDeg;
        shortestDeg = shorter ? sinceCuspDeg : shortestDeg;
        house = shorter ? static_cast<int>(i) + 1 : house;
    }
    return house;
}

}  // namespace zodiara
