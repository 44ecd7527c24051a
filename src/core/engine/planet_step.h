#pragma once
// The planet step: Universal Time from the zone table texts, the day number, the nine
// longitudes, and the chart result of ten short position texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_state.h"

namespace zodiara {

// Days from 2000 January 1, 12:00 UT; exact from 1900-03-01 to 2100-02-28.
double DayNumber(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
                 std::int16_t minute);

// Long position text to short position text ("12° 34' 56\" Leo" -> "12 Leo 34").
// Throws std::invalid_argument when the text has no degree sign or no apostrophe after it.
std::string ShortPosition(std::string_view longText);

// A civil date and time of day.
struct CivilDateTime {
    int year, month, day, hour, minute;
    bool operator==(const CivilDateTime&) const = default;
};

// Local date and time plus the zone's hour and minute texts, with carry into day, month and
// year (proleptic Gregorian calendar). Empty when a text is not a number, the local date
// does not exist, the hour is outside 0..23 or the minute outside 0..59, or the Universal
// year leaves the 16-bit range.
std::optional<CivilDateTime> PlanetUniversalTime(const BirthData& birth);

// The same, with a further shift in minutes added after the zone texts.
std::optional<CivilDateTime> UniversalTimeFromZoneTexts(const BirthData& birth, int shiftMinutes);

// The planet step: reads state.birth and state.MoonPositionText; writes state.result's
// names, then state.PlanetLongitudes with state.PlanetPositionTexts, then state.result's
// positions. On a failure (a zone text that is not a number, a local date or time that does
// not exist, no Moon text to take over) it stops where it is: what it wrote stays, the rest
// keeps the previous run's values. It throws nothing.
void ComputePlanets(ChartState& state);

}  // namespace zodiara
