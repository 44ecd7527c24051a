#include "zone_match.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <cstdlib>

#include "chart/zones.h"

namespace zodiara::ui {
namespace {

QString ZoneNameText(int index) {
    const std::string_view name = ZoneName(index);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The name of a zone list entry before its abbreviation ("Brazil Zone 2").
QString EntryName(int index) {
    return ZoneNameText(index).section(QLatin1Char(','), 0, 0);
}

// The abbreviation inside a zone list name: the part between the commas, trimmed
// ("Indian Time, IST, +5.3" gives "IST").
QString EntryAbbreviation(int index) {
    const QStringList parts =
        ZoneNameText(index).split(QLatin1Char(','));
    return parts.size() == 3 ? parts[1].trimmed() : QString();
}

// Today's abbreviations that the zone list knows under an older name, for the same offset.
struct OlderName {
    const char* current;
    const char* inList;
};
constexpr OlderName kOlderNames[] = {
    {"CEST", "CED"},  // Central European Summer Time
    {"EEST", "EED"},  // Eastern European Summer Time
    {"MEST", "MED"},  // Middle European Summer Time
    {"NZST", "NZT"},  // New Zealand Standard Time, +12
    {"NZDT", "NZST"}, // New Zealand Daylight Time, +13
    {"CST", "CCT"},   // China Standard Time, +8 (US Central keeps CST at -6)
    {"HKT", "CCT"},   // Hong Kong Time
    {"UTC", "UT"},
};

int FindWithAbbreviation(int offsetMinutes, const QString& abbreviation) {
    if (abbreviation.isEmpty()) return -1;
    for (int i = 0; i < kZoneCount; ++i)
        if (ZoneEntryOffsetMinutes(i) == offsetMinutes && EntryAbbreviation(i) == abbreviation) return i;
    return -1;
}

}  // namespace

int ZoneEntryOffsetMinutes(int index) { return ZoneOffsetMinutes(index); }

int MatchZoneEntry(int offsetMinutes, const QString& abbreviation, const QString& country) {
    if (const int exact = FindWithAbbreviation(offsetMinutes, abbreviation); exact >= 0) return exact;
    for (const auto& older : kOlderNames)
        if (abbreviation == QLatin1String(older.current))
            if (const int found = FindWithAbbreviation(offsetMinutes, QLatin1String(older.inList)); found >= 0)
                return found;
    if (!country.trimmed().isEmpty())
        for (int i = 0; i < kZoneCount; ++i)
            if (ZoneEntryOffsetMinutes(i) == offsetMinutes &&
                EntryName(i).contains(country.trimmed(), Qt::CaseInsensitive))
                return i;
    for (int i = 0; i < kZoneCount; ++i)
        if (ZoneEntryOffsetMinutes(i) == offsetMinutes) return i;
    return -1;
}

ZoneAtTime ZoneAtLocalTime(const QString& ianaZone, const QDate& date, const QTime& time,
                           const QString& country) {
    ZoneAtTime result;
    // An empty id would give the desktop's own zone, which says nothing about the place.
    if (ianaZone.isEmpty()) return result;
    const QTimeZone zone(ianaZone.toUtf8());
    if (!zone.isValid() || !date.isValid() || !time.isValid()) return result;
    const QDateTime local(date, time, zone);
    if (!local.isValid()) return result;
    result.known = true;
    result.offsetMinutes = zone.offsetFromUtc(local) / 60;
    result.daylight = zone.isDaylightTime(local);
    result.abbreviation = zone.abbreviation(local);
    result.zoneIndex = MatchZoneEntry(result.offsetMinutes, result.abbreviation, country);
    return result;
}

QString FormatUtcOffset(int offsetMinutes) {
    const int magnitude = std::abs(offsetMinutes);
    return QStringLiteral("UTC%1%2:%3")
        .arg(offsetMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 60)
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace zodiara::ui
