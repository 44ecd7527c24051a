#pragma once
// The time zones of the zone list, read from the one table (zone_table_data.h). A zone's
// list index is its table index. Each zone has a name, shown as it stands, and an offset from
// Universal Time, kept as hour and minute texts with the sign reversed: adding them to a
// local clock time gives Universal Time.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "chart/birth_data.h"

namespace zodiara {

inline constexpr int kZoneCount = 71;  // zones in the list
inline constexpr int kZoneSlots = 72;  // slots of the chart state's tables, the last one empty

// The zone's name, hour text and minute text; empty for an index outside 0..70.
std::string_view ZoneName(int index);
std::string_view ZoneHourText(int index);
std::string_view ZoneMinuteText(int index);

// The zone's offset from Universal Time in minutes, east of Greenwich positive (the texts'
// reversed sign undone); 0 for an index outside 0..70.
int ZoneOffsetMinutes(int index);

// The record's zone fields for a clock `offsetMinutes` east of Universal Time, filled the way
// a listed zone fills them: ZoneHours and ZoneMinutes the magnitudes, ZoneHoursText and
// ZoneMinutesText the whole hours and the remaining minutes with the sign reversed ("4" and
// "0" for UTC-4:00, "-5" and "-45" for UTC+5:45).
void SetZoneOffset(BirthData& birth, int offsetMinutes);

// The abbreviation between the name's commas, trimmed ("IST" of "Indian Time, IST, +5.3");
// empty when the name has none.
std::string_view ZoneAbbreviation(int index);

// The list entry whose offset is exactly `offsetSeconds` east of Universal Time. Among several,
// the one whose abbreviation is `abbreviation` wins, then the one the list calls by an older name
// for it (CEST is the list's CED), then one whose name holds `country` (any case: "Brazil Zone 2"
// for a place in Brazil), then the first. Empty when no entry has the offset (one with seconds
// has none).
std::optional<int> MatchZoneEntry(int offsetSeconds, std::string_view abbreviation, std::string_view country = {});

// The index of the zone with exactly this name.
std::optional<int> ZoneIndexOf(std::string_view name);

// The three parallel tables the calculation run keeps: slots 0..70 hold the zones in list
// order, slot 71 stays empty.
struct ZoneTables {
    std::array<std::string, kZoneSlots> ZoneNameTable;
    std::array<std::string, kZoneSlots> ZoneHourTable;    // reversed-sign whole hours as text
    std::array<std::string, kZoneSlots> ZoneMinuteTable;  // reversed-sign minutes as text
};

// Fills slots 0..70 of the three tables; slot 71 is left as it is. Idempotent.
void InitZoneTables(ZoneTables& tables);

}  // namespace zodiara
