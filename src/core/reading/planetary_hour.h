#pragma once
// The planetary day and hour of a moment, from the Sun's day around it (engine/sunrise.h).
//
// The planetary day begins at sunrise; its ruler goes by the weekday of the local date of
// that sunrise: Sunday the Sun, Monday the Moon, Tuesday Mars, Wednesday Mercury, Thursday
// Jupiter, Friday Venus, Saturday Saturn. Daylight, sunrise to sunset, is cut into 12 equal
// hours, the night, sunset to the next sunrise, into 12 more; the first hour is the day
// ruler's and the rest follow the order Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon,
// round and round.

#include "engine/body.h"
#include "engine/sunrise.h"

namespace zodiara {

struct PlanetaryHour {
    Body dayRuler = Body::Sun;
    Body hourRuler = Body::Sun;
    int number = 1;  // 1..12 by day, 13..24 by night
    bool operator==(const PlanetaryHour&) const = default;
};

// The weekday of a Julian day (UT) shifted by an offset from Universal Time, in seconds (east
// positive, daylight saving included): 0 Monday .. 6 Sunday.
int WeekdayFromMonday(double julianDayUt, int utcOffsetSeconds);

// The day and hour of a moment within the day (sunrise ≤ moment < next sunrise; a moment
// outside it is taken as the first or the last hour).
PlanetaryHour PlanetaryHourOf(const SolarDay& day, double julianDayUt, int utcOffsetSeconds);

}  // namespace zodiara
