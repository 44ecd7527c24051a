#pragma once
// The clock of a place at a given local date and time, from the system's time-zone
// database, and the entry of the program's zone list that has the same offset.

#include <QString>

#include "zone_entries.h"

class QDate;
class QTime;

namespace zodiara::ui {

struct ZoneAtTime {
    bool known = false;      // false: the zone id is unknown here, or the date is no calendar date
    int offsetMinutes = 0;   // east of Universal Time, daylight saving included
    bool daylight = false;   // daylight saving was in force
    QString abbreviation;    // for example "EDT", "IST", "GMT"
    int zoneIndex = -1;      // zone list entry with exactly this offset, -1 when none has it
};

// The offset, daylight saving and abbreviation in force in the IANA zone at that local
// date and time, with the matching zone list entry (see MatchZoneEntry; `country` is the
// place's country).
ZoneAtTime ZoneAtLocalTime(const QString& ianaZone, const QDate& date, const QTime& time,
                           const QString& country = {});

// The zone list entry whose offset is exactly `offsetMinutes` (east positive). Among
// several, the one whose abbreviation is `abbreviation` wins, then the one that the
// list calls by an older name for it (CEST is the list's CED), then one named after the
// country ("Brazil Zone 2" for a place in Brazil), then the first. -1: none.
int MatchZoneEntry(int offsetMinutes, const QString& abbreviation, const QString& country = {});

// "UTC-4:00", "UTC+5:30", "UTC+0:00".
QString FormatUtcOffset(int offsetMinutes);

}  // namespace zodiara::ui
