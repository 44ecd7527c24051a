/*
 * Builds the defined engine's instants as a noon Julian day number plus hours from midnight; the
 * Moon keeps its own hours on the entered date, every other body the planets' Universal Time.
 */
#include "engine/defined_instants.h"

#include <cstdint>

#include "engine/calendar.h"
#include "engine/moon.h"

namespace zodiara {
namespace {

constexpr double kHoursPerDay = 24.0;

}  // namespace

// The noon day number minus half a day is midnight; 6 hours then adds 0.25.
double DayAndHours::JulianDate() const { return julianDayNumber - 0.5 + hours / kHoursPerDay; }

DayAndHours DayAndHoursOf(const ClockReading& ut) {
    return {JulianDayNumber(static_cast<std::int16_t>(ut.month), static_cast<std::int16_t>(ut.day),
                            static_cast<std::int16_t>(ut.year)),
            ut.hour + (ut.minute + ut.second / 60.0) / 60.0};
}

double HoursBetween(const DayAndHours& from, const DayAndHours& to) {
    return (to.julianDayNumber - from.julianDayNumber) * kHoursPerDay + (to.hours - from.hours);
}

std::optional<DayAndHours> DefinedInstantOf(const BirthData& birth, Body body) {
    if (body == Body::Moon)  // the Moon's hours count from midnight of the date as entered
        return DayAndHours{JulianDayNumber(birth.Month, birth.Day, birth.Year), MoonUniversalHours(birth)};
    const std::optional<CivilDateTime> planets = PlanetUniversalTime(birth);
    if (!planets) return std::nullopt;
    // Planet time holds whole minutes, so the second is zero.
    return DayAndHoursOf({planets->year, planets->month, planets->day, planets->hour, planets->minute, 0});
}

}  // namespace zodiara
