/*
 * Reads the core zone table's entries as Qt strings and splits an entry's comma-separated text
 * into name and abbreviation.
 */
#include "zone_entries.h"

#include <QStringList>

#include "chart/zones.h"

namespace zodiara::ui {

int ZoneEntryCount() {
    return kZoneCount;
}

QString ZoneEntryText(int index) {
    const std::string_view name = ZoneName(index);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString ZoneEntryName(int index) {
    return ZoneEntryText(index).section(QLatin1Char(','), 0, 0);
}

QString ZoneEntryAbbreviation(int index) {
    const QStringList parts = ZoneEntryText(index).split(QLatin1Char(','));
    // Only an entry of exactly three parts has an abbreviation: "Indian Time, IST, +5.3" gives
    // "IST"; any other count gives empty.
    return parts.size() == 3 ? parts[1].trimmed() : QString();
}

int ZoneEntryOffsetMinutes(int index) {
    return ZoneOffsetMinutes(index);
}

}  // namespace zodiara::ui
