#pragma once
// The clock of a place at a given local date and time, as the core answers it from the
// system's zone files, with the entry of the program's zone list that has the same offset.

#include <QString>

class QDate;
class QTime;

namespace zodiara::ui {

struct ZoneAtTime {
    bool known = false;      // false: the zone id is unknown, the date is no calendar date, or the time was skipped
    int offsetSeconds = 0;   // east of Universal Time, daylight saving included, to the second
    bool daylight = false;   // daylight saving was in force
    QString abbreviation;    // for example "EDT", "IST", "GMT"
    int zoneIndex = -1;      // zone list entry with exactly this offset, -1 when none has it
    QString note;            // the time occurred twice: which occurrence is used; else empty
    QString problem;         // when not known, why: "2040-03-11 02:30 does not exist in ..."
};

// The offset, daylight saving and abbreviation in force in the IANA zone at that local
// date and time, with the matching zone list entry (the core's MatchZoneEntry; `country` is
// the place's country).
ZoneAtTime ZoneAtLocalTime(const QString& ianaZone, const QDate& date, const QTime& time,
                           const QString& country = {});

// "UTC-4:00", "UTC+5:30", "UTC+0:00", "UTC-0:25:21".
QString FormatUtcOffset(int offsetSeconds);

}  // namespace zodiara::ui
