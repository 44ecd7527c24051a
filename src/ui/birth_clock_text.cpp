/*
 * Composes the one-line description of a birth's clock. The record overload parses the record's
 * zone texts into an offset in minutes and shows the list entry's name only when that entry's
 * texts match the record's. It takes the Universal Time from MomentOfRecord and passes all of it
 * to the formatting overload. That overload joins the zone name, the offset, the daylight-saving
 * note and either the UT date or "Universal Time unknown".
 */
#include "birth_clock_text.h"

#include <QStringList>

#include "chart/form_values.h"
#include "chart/text_convert.h"
#include "chart/zones.h"
#include "places/time_zones.h"
#include "reading/chart_texts.h"
#include "run/birth_moment.h"

namespace zodiara::ui {
namespace {

// Uses the month's name when MonthName has one and otherwise the bare number. Hour and minute are
// padded to two digits, so day 15, month 7, 1980, 14:05 gives "15 July 1980, 14:05".
QString DateTimeText(const zodiara::CivilDateTime& t) {
    const std::string_view month = zodiara::MonthName(t.month);
    return QStringLiteral("%1 %2 %3, %4:%5")
        .arg(t.day)
        .arg(month.empty() ? QString::number(t.month) : QString::fromLatin1(month.data(), qsizetype(month.size())))
        .arg(t.year)
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'));
}

// "Eastern Standard Time (EST)" from the list's "Eastern Standard Time,EST,-5.0".
QString ZoneEntryName(int zoneIndex) {
    // Returns an empty name when the entry's first field is blank. It returns the name alone when
    // there is no second field, so "Central Time" becomes "Central Time" and "Eastern Standard
    // Time,EST,-5.0" becomes "Eastern Standard Time (EST)".
    const std::string_view entry = zodiara::ZoneName(zoneIndex);
    const QStringList parts = QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())).split(QLatin1Char(','));
    if (parts.isEmpty() || parts[0].trimmed().isEmpty()) return {};
    if (parts.size() < 2 || parts[1].trimmed().isEmpty()) return parts[0].trimmed();
    return QStringLiteral("%1 (%2)").arg(parts[0].trimmed(), parts[1].trimmed());
}

// The record's moment in Universal Time, to the minute as the heading shows it.
std::optional<zodiara::CivilDateTime> UniversalTimeOf(const zodiara::BirthData& birth) {
    // An empty result means the record has no moment, and the caller then prints "Universal Time
    // unknown". Seconds are dropped from the UT reading.
    const std::optional<zodiara::Moment> moment = zodiara::MomentOfRecord(birth);
    if (!moment) return std::nullopt;
    const zodiara::ClockReading& ut = moment->ut;
    return zodiara::CivilDateTime{ut.year, ut.month, ut.day, ut.hour, ut.minute};
}

}  // namespace

QString BirthClockText(const QString& zoneName, int offsetMinutes, bool daylightSaving,
                       const std::optional<zodiara::CivilDateTime>& universalTime) {
    const QString offset = QString::fromStdString(places::FormatUtcOffset(offsetMinutes));
    // With an empty zone name, the offset text begins the line by itself.
    QString text = zoneName.isEmpty() ? offset : QStringLiteral("%1, %2").arg(zoneName, offset);
    text += daylightSaving ? QStringLiteral(", daylight saving +1 h") : QStringLiteral(", no daylight saving");
    text += universalTime ? QStringLiteral("; %1 UT").arg(DateTimeText(*universalTime))
                          : QStringLiteral("; Universal Time unknown");
    return text;
}

QString BirthClockText(const zodiara::BirthData& birth, int zoneIndex) {
    // The record keeps the offset as texts with the sign reversed.
    const auto hours = zodiara::TextToInt16(birth.ZoneHoursText);
    const auto minutes = zodiara::TextToInt16(birth.ZoneMinutesText);
    const int offsetMinutes = hours && minutes ? -(*hours * 60 + *minutes) : 0;
    // The entry's name is used only for an index inside the list whose hour and minute texts equal
    // the record's exactly. The comparison is on the text, so the same value written differently
    // does not match.
    const bool fromEntry = zoneIndex >= 0 && zoneIndex < zodiara::kZoneCount &&
                           zodiara::ZoneHourText(zoneIndex) == birth.ZoneHoursText &&
                           zodiara::ZoneMinuteText(zoneIndex) == birth.ZoneMinutesText;
    // Daylight saving counts as on for any flag value other than kFalse.
    return BirthClockText(fromEntry ? ZoneEntryName(zoneIndex) : QString(), offsetMinutes,
                          birth.IsDaylightSaving != zodiara::kFalse,
                          UniversalTimeOf(birth));
}

}  // namespace zodiara::ui
