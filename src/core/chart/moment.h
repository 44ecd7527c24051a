#pragma once
// A moment at a place: one instant of Universal Time with the local clock reading it came
// from, and the place's latitude and longitude. Every chart at an instant is computed from
// one; a chart at another instant is computed from another.

#include <string>

namespace zodiara {

// A civil date and time of day to the second (proleptic Gregorian calendar).
struct ClockReading {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const ClockReading&) const = default;
};

struct Moment {
    double jdUt = 0.0;           // Julian day in Universal Time
    ClockReading ut;             // the same instant as a date and time of Universal Time
    ClockReading local;          // the local date and time it was read from, for display
    int offsetSeconds = 0;       // the local clock's offset east of Universal Time, daylight saving included
    bool daylightSaving = false; // that offset includes an hour of daylight saving
    double latitudeDeg = 0.0;    // North positive
    double longitudeDeg = 0.0;   // East positive
    bool operator==(const Moment&) const = default;
};

// The instant in Universal Time as ISO 8601: "1980-07-15T14:30:00Z".
std::string UtText(const Moment& moment);

}  // namespace zodiara
