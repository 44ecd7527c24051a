#pragma once
// Calendar arithmetic and Universal Time: day numbers of the two engines, the Julian day of a
// Universal Time, and the defined planets' own Universal Time read from the record's zone
// texts, which is not the birth's moment (see defined_instants.h).

#include <cstdint>
#include <optional>

#include "chart/birth_data.h"
#include "chart/moment.h"

namespace zodiara {

inline constexpr double kJ2000 = 2451545.0;  // Julian date of 2000 January 1, 12:00
inline constexpr double kDaysPerCentury = 36525.0;

// Integer division rounded toward minus infinity.
constexpr long FloorDiv(long a, long b) {
    const long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Julian date at noon of a civil date (Julian calendar up to 1582-10-15, Gregorian after).
double JulianDayNumber(std::int16_t month, std::int16_t day, std::int16_t year);

// Days from 2000 January 1, 12:00 UT; exact from 1900-03-01 to 2100-02-28.
double DayNumber(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
                 std::int16_t minute);

// A civil date and time of day.
struct CivilDateTime {
    int year, month, day, hour, minute;
    bool operator==(const CivilDateTime&) const = default;
};

// Julian day (UT) of a date and time of Universal Time, to the second.
double JulianDayOfUt(const ClockReading& ut);

// Local date and time plus the zone's hour and minute texts, with carry into day, month and
// year (proleptic Gregorian calendar), then a further shift in minutes. Empty when a text is
// not a number, the local date does not exist, the hour is outside 0..23 or the minute
// outside 0..59, or the Universal year leaves the 16-bit range.
std::optional<CivilDateTime> UniversalTimeFromZoneTexts(const BirthData& birth, int shiftMinutes);

// Universal Time of the defined engine's planets: the zone texts alone.
std::optional<CivilDateTime> PlanetUniversalTime(const BirthData& birth);

}  // namespace zodiara
