#pragma once
// The clock in force at a place: the UTC offset of an IANA zone at a local date and time,
// from the system's time-zone database, and fixed offsets typed as text.

#include <string>
#include <string_view>

#include "result.h"

namespace zodiara::places {

// A date and time on a local clock (proleptic Gregorian calendar).
struct LocalDateTime {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

struct ZoneOffset {
    int offsetSeconds = 0;        // east of Universal Time, daylight saving included, to the second
    bool daylightSaving = false;  // a daylight-saving (summer) clock was in force
    std::string abbreviation;     // for example "EDT", "+0545", "BST"
    // The local time occurred twice (clocks went back); the offset is that of its first
    // occurrence and `ambiguityNote` says so in a sentence.
    bool ambiguous = false;
    std::string ambiguityNote;
};

// The offset in force in IANA zone `zone` ("America/New_York") at local time `local`, from
// the zone's file in the system's database: its listed changes, and after the last of them
// the rule the file ends with (the clock changes of every later year, 2038 and on).
// Errors: an unknown zone, a date that is not in the calendar, a time out of 00:00..23:59,
// and a local time that the zone's clocks skipped, named with the change:
// "1980-04-27 02:30 does not exist in America/New_York: clocks went from 02:00 to 03:00
// (UTC-5:00 to UTC-4:00)".
Result<ZoneOffset> OffsetInZone(std::string_view zone, const LocalDateTime& local);

// Whether `text` is written as a fixed offset: it begins with "+", "-" or "UTC" (any case).
// A bare number ("3") is not one.
bool IsFixedOffsetText(std::string_view text);

// Minutes east of Universal Time from "UTC", "UTC+05:45", "UTC-3:30", "+05:45", "-3",
// "+14": an optional "UTC", a sign, one or two digits of hours and optionally ":" with two
// digits of minutes (00..59), within UTC-12:00..UTC+14:00.
Result<int> ParseFixedOffset(std::string_view text);

// "UTC-4:00", "UTC+5:45", "UTC+0:00".
std::string FormatUtcOffset(int offsetMinutes);

// The IANA zone of the system's clock: the TZ variable when it names a zone of the database
// (a leading ":" or the zoneinfo folder before it allowed), otherwise the zone /etc/localtime
// links to, otherwise the one /etc/timezone names. An error when none names a known zone.
Result<std::string> SystemZoneName();

// An instant on the clock of IANA zone `zone`: the local date and time (the seconds dropped)
// and the offset in force then.
struct ZoneReading {
    LocalDateTime local;
    int offsetSeconds = 0;  // east of Universal Time, daylight saving included
    // The local time occurred twice that day and this is its second occurrence, which
    // OffsetInZone does not give (it answers with the first).
    bool secondOccurrence = false;
};

// The instant is given in seconds from 1970-01-01 00:00 UT. Errors as OffsetInZone.
Result<ZoneReading> ReadClockInZone(std::string_view zone, long long unixSeconds);

// The version of the system's time-zone database that OffsetInZone reads ("2025b"), or
// "unknown" when the database cannot be read or does not say.
std::string TimeZoneDataVersion();
// The same for an offset in seconds, with the seconds when it has any: "UTC-0:25:21",
// "UTC-4:00".
std::string FormatUtcOffsetSeconds(int offsetSeconds);

}  // namespace zodiara::places
