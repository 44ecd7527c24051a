#pragma once
// The defined engine's own instants, in this one place. The defined engine does not compute
// at the birth's moment (chart/moment.h): its planets and the Sun take their Universal Time
// from the record's zone texts alone, ignoring daylight saving; its Moon takes the zone
// offset by magnitude, with the direction and the daylight-saving hour from the East/West
// choice of the longitude. Only the defined engine and the check of its signs against the
// precise engine (sign_doubt.h) read them; every other calculation takes the moment.

#include <optional>

#include "chart/birth_data.h"
#include "chart/moment.h"
#include "engine/body.h"

namespace zodiara {

// An instant as a day number and hours from that day's midnight, kept apart so that the
// difference of two instants is exact.
struct DayAndHours {
    double julianDayNumber;  // Julian date at noon of the day
    double hours;            // from midnight; the Moon's may lie outside 0..24

    double JulianDate() const;
};

// The instant the defined engine computes the body at for this record; empty when its
// Universal Time does not exist (a zone text that is no number, a date not in the calendar).
std::optional<DayAndHours> DefinedInstantOf(const BirthData& birth, Body body);

// The moment's instant in the same form.
DayAndHours DayAndHoursOf(const ClockReading& ut);

// Hours from one instant to the other (negative when `to` is earlier).
double HoursBetween(const DayAndHours& from, const DayAndHours& to);

}  // namespace zodiara
