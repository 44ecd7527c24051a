#include "chart/zones.h"

#include "chart/zone_table_data.h"

namespace zodiara {

void InitZoneTables(ZoneTables& tables) {
    for (std::size_t i = 0; i < data::kZoneRows.size(); ++i) {
        const auto& row = data::kZoneRows[i];
        tables.ZoneNameTable[i] = row.name;
        tables.ZoneHourTable[i] = row.hourText;
        tables.ZoneMinuteTable[i] = row.minuteText;
    }
}

}  // namespace zodiara
