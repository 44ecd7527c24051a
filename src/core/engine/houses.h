#pragma once
// The Ascendant, the Midheaven and the twelve house cusps for one moment and place, from
// the Swiss Ephemeris house routine (tropical zodiac) given the sky's orientation of
// sidereal_time.h (apparent sidereal time, true obliquity of date).
//
// The moment is one Universal Time, given as a Julian day (UT); the place is a geographic
// latitude and longitude in degrees, North and East positive. The quadrant systems (Placidus,
// Koch, Regiomontanus, Campanus, Porphyry) always give cusps running forward through the
// zodiac from cusp 1 on the Ascendant, with cusp 10 on the Midheaven. Where a system cannot
// (near the poles, where some degrees of the ecliptic never rise or set, Placidus and Koch
// have no cusps, and Regiomontanus and Campanus at times give them backwards from the lower
// meridian) the cusps are Porphyry's and the result says so.
//
// Threads: the ephemeris library keeps its state per thread (see precise.h); several threads
// may compute houses at once.

#include <array>
#include <optional>
#include <string_view>

#include "chart/moment.h"

namespace zodiara {

enum class HouseSystem { WholeSign, Placidus, Koch, Regiomontanus, Campanus, Equal, Porphyry };

inline constexpr HouseSystem kDefaultHouseSystem = HouseSystem::WholeSign;
inline constexpr std::array<HouseSystem, 7> kHouseSystems = {
    HouseSystem::WholeSign, HouseSystem::Placidus, HouseSystem::Koch,    HouseSystem::Regiomontanus,
    HouseSystem::Campanus,  HouseSystem::Equal,    HouseSystem::Porphyry};

// The command-line name: "whole-sign", "placidus", "koch", "regiomontanus", "campanus",
// "equal", "porphyry".
std::string_view HouseSystemName(HouseSystem system);

// The system of a command-line name (exact, lower case); empty for any other text.
std::optional<HouseSystem> HouseSystemFromName(std::string_view name);

// The name shown in the window: "Whole sign", "Placidus", "Koch", "Regiomontanus",
// "Campanus", "Equal", "Porphyry".
std::string_view HouseSystemDisplayName(HouseSystem system);

inline constexpr std::size_t kHouseCount = 12;

struct HouseCusps {
    double ascendantDeg = 0.0;                   // [0, 360)
    double midheavenDeg = 0.0;                   // [0, 360)
    std::array<double, kHouseCount> cuspsDeg{};  // houses 1..12 at [0]..[11], each [0, 360)
    HouseSystem system = kDefaultHouseSystem;    // the system asked for
    std::optional<HouseSystem> fallback;         // the system the cusps are from, when not it
    bool operator==(const HouseCusps&) const = default;
};

// Julian day (UT) of a Gregorian civil date and Universal Time of day.
double JulianDayUt(int year, int month, int day, int hour, int minute);

// Angles and cusps. The angles are the same whatever the system: the Midheaven the ecliptic
// point on the upper meridian, the Ascendant the one on the eastern horizon (within the polar
// circles, the intersection east of the Midheaven). Whole sign: cusp 1 at 0° of the
// Ascendant's sign, then every 30°. Empty when the latitude is outside -90..90 (or ±90
// itself, where there is no horizon to speak of), the longitude outside -180..180, a value is
// not finite, or the library reports an error for Porphyry or a system other than the quadrant
// ones.
std::optional<HouseCusps> ComputeHouses(double julianDayUt, double latitudeDeg, double longitudeDeg, HouseSystem system);

// The same at the moment's Universal Time and place.
inline std::optional<HouseCusps> ComputeHouses(const Moment& moment, HouseSystem system) {
    return ComputeHouses(moment.jdUt, moment.latitudeDeg, moment.longitudeDeg, system);
}

// The house (1..12) of a longitude: the house whose cusp it has passed last, going forward
// through the zodiac. A longitude exactly on a cusp is in that cusp's house.
int HouseOf(double longitudeDeg, const std::array<double, kHouseCount>& cuspsDeg);

}  // namespace zodiara
