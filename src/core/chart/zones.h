#pragma once
// The three parallel time-zone tables. Slots 0..70 hold the zones of the zone list in list
// order (the list index is the table index); slot 71 stays empty.

#include <array>
#include <string>

namespace zodiara {

inline constexpr int kZoneCount = 71;  // zones in the list
inline constexpr int kZoneSlots = 72;  // table slots, the last one empty

struct ZoneTables {
    std::array<std::string, kZoneSlots> ZoneNameTable;
    std::array<std::string, kZoneSlots> ZoneHourTable;    // reversed-sign whole hours as text
    std::array<std::string, kZoneSlots> ZoneMinuteTable;  // reversed-sign minutes as text
};

// Fills slots 0..70 of the three tables; slot 71 is left as it is. Idempotent.
void InitZoneTables(ZoneTables& tables);

}  // namespace zodiara
