#pragma once
// The Moon of the defined engine: a truncated lunar series of 25 terms.

#include "chart/birth_data.h"

namespace zodiara {

// Moon's longitude in degrees, [0, 360), for a Julian day number and Universal Time hours
// from midnight of that day (may lie outside 0..24).
double MoonLongitudeAt(double julianDayNumber, double utHours);

// The Moon's own Universal Time of the birth, in hours from midnight of the date as entered
// (not wrapped into 0..24): the zone offset taken by magnitude, its direction and the
// daylight-saving hour from the East/West choice.
double MoonUniversalHours(const BirthData& birth);

// The Moon's longitude at the birth, with the Moon's own Universal Time: the zone offset
// taken by magnitude, its direction and the daylight-saving hour from the East/West choice.
double MoonLongitudeOf(const BirthData& birth);

}  // namespace zodiara
