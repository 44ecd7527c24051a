#pragma once
// One table of IANA zones at local times and the clock in force, shared by the core's tests
// and the window's atlas tests. The values are those of the system's tzdata as `zdump -v`
// lists them, for example `zdump -v -c 2040,2041 America/New_York`:
//   America/New_York 2040: EST (gmtoff=-18000) until Sun Mar 11 01:59:59, EDT (-14400) from
//     03:00; back to EST at Sun Nov 4 02:00 EDT = 01:00 EST. 2099: EDT from Sun Mar 8 03:00.
//   Australia/Sydney 2038: AEST (36000) from Sun Apr 4 until Sun Oct 3.
//     2100: AEDT until Sun Apr 4 02:59:59, AEST from 02:00.
//   Europe/Paris 2038: CEST (7200) in summer. 2100: CEST from Sun Mar 28 03:00.
//   Europe/Dublin: DMT gmtoff=-1521 (-0:25:21) from 1880 until Sun May 21 1916.
//   Africa/Monrovia: MMT gmtoff=-2588 (-0:43:08) from 1882 until 1919.
//   Asia/Kolkata: +0630 gmtoff=23400, isdst=1, from Tue Sep 1 1942 01:00 (war time).
// Dates after 2037 lie beyond each zone file's listed changes and come from the rule the file
// ends with.

namespace zodiara::testing {

enum class ClockKind { Offset, Skipped, Ambiguous };

struct ZoneClockCase {
    const char* zone;
    int year, month, day, hour, minute;
    ClockKind kind;
    int offsetSeconds;  // east of Universal Time; for an ambiguous time, its first occurrence
};

inline constexpr ZoneClockCase kZoneClockCases[] = {
    {"America/New_York", 2040, 7, 15, 10, 30, ClockKind::Offset, -4 * 3600},
    {"America/New_York", 2040, 1, 15, 10, 30, ClockKind::Offset, -5 * 3600},
    {"Australia/Sydney", 2038, 7, 15, 12, 0, ClockKind::Offset, 10 * 3600},
    {"Australia/Sydney", 2038, 1, 15, 12, 0, ClockKind::Offset, 11 * 3600},
    {"Europe/Paris", 2038, 7, 15, 12, 0, ClockKind::Offset, 2 * 3600},
    {"America/New_York", 2040, 3, 11, 2, 30, ClockKind::Skipped, 0},
    {"America/New_York", 2040, 3, 11, 3, 0, ClockKind::Offset, -4 * 3600},
    {"America/New_York", 2040, 11, 4, 1, 30, ClockKind::Ambiguous, -4 * 3600},
    {"America/New_York", 2099, 3, 8, 2, 30, ClockKind::Skipped, 0},
    {"Europe/Paris", 2100, 3, 28, 2, 30, ClockKind::Skipped, 0},
    {"Australia/Sydney", 2100, 4, 4, 2, 30, ClockKind::Ambiguous, 11 * 3600},
    {"Europe/Dublin", 1910, 6, 1, 12, 0, ClockKind::Offset, -(25 * 60 + 21)},
    {"Africa/Monrovia", 1901, 6, 1, 12, 0, ClockKind::Offset, -(43 * 60 + 8)},
    {"Asia/Kolkata", 1942, 9, 1, 12, 0, ClockKind::Offset, 6 * 3600 + 30 * 60},
};

}  // namespace zodiara::testing
