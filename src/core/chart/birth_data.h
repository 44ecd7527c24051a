#pragma once
// The birth record a chart is computed from, as captured from the entry form.

#include <cstdint>
#include <string>

namespace zodiara {

// Booleans of the record are 16-bit integers: -1 for true, 0 for false.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

struct BirthData {
    std::string Name{};               // trimmed
    std::int16_t Month = 0;           // 1..12
    std::int16_t Day = 0;             // day of month
    std::int16_t Year = 0;            // civil year
    std::int16_t Hour = 0;            // 0..23, local clock time
    std::int16_t Minute = 0;          // 0..59
    std::int16_t ZoneHours = 0;       // whole hours of the zone offset, never negative
    std::int16_t ZoneMinutes = 0;     // minutes of the zone offset, never negative
    std::string ZoneHoursText{};      // signed hours, reversed sign of the offset ("5", "-10")
    std::string ZoneMinutesText{};    // signed minutes, reversed sign ("0", "30", "-30")
    std::int16_t LonDeg = 0;          // degrees of longitude
    std::int16_t LonMin = 0;          // minutes of longitude
    std::int16_t LatDeg = 0;          // degrees of latitude
    std::int16_t LatMin = 0;          // minutes of latitude
    std::int16_t IsEast = 0;          // -1 East, 0 West
    std::int16_t IsNorth = 0;         // -1 North, 0 South
    std::int16_t IsDaylightSaving = 0;// -1 when the daylight-saving box is not unchecked
    std::string City{};               // trimmed
    std::string State{};              // trimmed
    std::string Country{};            // trimmed

    bool operator==(const BirthData&) const = default;
};

}  // namespace zodiara
