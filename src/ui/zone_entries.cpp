#include "zone_entries.h"

#include <QStringList>
#include <cstddef>

#include "chart/zones.h"

namespace zodiara::ui {
namespace {

const ZoneTables& Tables() {
    static const ZoneTables tables = [] {
        ZoneTables filled;
        InitZoneTables(filled);
        return filled;
    }();
    return tables;
}

std::size_t Slot(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

int ZoneEntryCount() {
    return kZoneCount;
}

QString ZoneEntryText(int index) {
    return QString::fromStdString(Tables().ZoneNameTable[Slot(index)]);
}

QString ZoneEntryName(int index) {
    return ZoneEntryText(index).section(QLatin1Char(','), 0, 0);
}

QString ZoneEntryAbbreviation(int index) {
    const QStringList parts = ZoneEntryText(index).split(QLatin1Char(','));
    return parts.size() == 3 ? parts[1].trimmed() : QString();
}

int ZoneEntryOffsetMinutes(int index) {
    const int hours = QString::fromStdString(Tables().ZoneHourTable[Slot(index)]).toInt();
    const int minutes = QString::fromStdString(Tables().ZoneMinuteTable[Slot(index)]).toInt();
    return -(hours * 60 + minutes);
}

}  // namespace zodiara::ui
