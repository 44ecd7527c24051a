/*
 * Turns the Qt date, time and zone id into a ClockInZone request and copies its answer into a
 * ZoneAtTime; on failure only the problem text is filled and known stays false.
 */
#include "zone_match.h"

#include <QDate>
#include <QTime>

#include "places/time_zones.h"
#include "run/birth_moment.h"

namespace zodiara::ui {

ZoneAtTime ZoneAtLocalTime(const QString& ianaZone, const QDate& date, const QTime& time,
                           const QString& country) {
    // Defaults mean unknown, so an empty id or invalid date or time returns known false with no
    // problem text.
    ZoneAtTime result;
    // An empty id would say nothing about the place.
    if (ianaZone.isEmpty() || !date.isValid() || !time.isValid()) return result;
    const Result<ZoneClock> clock =
        ClockInZone(ianaZone.toStdString(),
                    places::LocalDateTime{date.year(), date.month(), date.day(), time.hour(), time.minute()},
                    country.toStdString());
    if (!clock) {
        result.problem = QString::fromStdString(clock.error().message);
        return result;
    }
    result.known = true;
    result.offsetSeconds = clock->offset.offsetSeconds;
    result.daylight = clock->offset.daylightSaving;
    result.abbreviation = QString::fromStdString(clock->offset.abbreviation);
    // No matching zone list entry becomes -1.
    result.zoneIndex = clock->zoneIndex.value_or(-1);
    result.note = QString::fromStdString(clock->offset.ambiguityNote);
    return result;
}

QString FormatUtcOffset(int offsetSeconds) {
    return QString::fromStdString(places::FormatUtcOffsetSeconds(offsetSeconds));
}

}  // namespace zodiara::ui
