/*
 * Turns a birth record's local date and time into a Moment in Universal Time. MomentAt does the
 * arithmetic for any offset in seconds east of Universal Time and rejects dates and times that do
 * not exist. MomentOf takes the offset from a clock (a list entry plus an hour for the record's
 * daylight-saving flag, or a stored offset that already includes daylight saving), and
 * MomentOfRecord takes it from the record's own zone texts. ClockInZone and BirthClockInZone
 * resolve an IANA zone at a local time into such an offset, keeping the matching list entry apart
 * so the offset itself stays exact to the second.
 */
#include "run/birth_moment.h"

#include <chrono>
#include <limits>

#include "chart/text_convert.h"
#include "chart/zones.h"
#include "engine/calendar.h"
#include "run/chart_details.h"

namespace zodiara {
namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;
constexpr int kSecondsPerHour = 60 * 60;
constexpr int kDaylightSavingSeconds = kSecondsPerHour;  // a daylight-saving clock runs an hour ahead

// The record's local date and time read on a clock `offsetSeconds` east of Universal Time.
std::optional<Moment> MomentAt(const BirthData& birth, int offsetSeconds, bool daylightSaving) {
    using namespace std::chrono;
    // Checked before the unsigned casts below, so month and day reach the chrono types only as
    // 1..12 and 1..31; localDate.ok() then rejects days the month lacks.
    if (birth.Month < 1 || birth.Month > 12 || birth.Day < 1 || birth.Day > 31) return std::nullopt;
    const year_month_day localDate{year{birth.Year}, month{static_cast<unsigned>(birth.Month)},
                                   day{static_cast<unsigned>(birth.Day)}};
    if (!localDate.ok()) return std::nullopt;  // 30 February, 31 April, ...
    if (birth.Hour < 0 || birth.Hour > 23 || birth.Minute < 0 || birth.Minute > 59) return std::nullopt;

    // Seconds from 1970-01-01 00:00 UT.
    const long long seconds = static_cast<long long>(sys_days{localDate}.time_since_epoch().count()) * kSecondsPerDay +
                              birth.Hour * 3600LL + birth.Minute * 60LL - offsetSeconds;
    // Division truncates toward zero, so a negative total needs a correction to reach the floor.
    // For example, 1970-01-01 00:30 local on a clock at +3600 gives -1800 seconds: dayCount 0 and
    // secondOfDay -1800 become -1 and 84600, which is 1969-12-31 23:30 UT.
    long long dayCount = seconds / kSecondsPerDay;
    long long secondOfDay = seconds % kSecondsPerDay;
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --dayCount;
    }
    const year_month_day utDate{sys_days{days{dayCount}}};
    const int utYear = static_cast<int>(utDate.year());
    // Universal Time can fall in a year one past the local one; that year must still fit the
    // 16-bit year of a record.
    if (utYear < std::numeric_limits<std::int16_t>::min() || utYear > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;

    Moment moment;
    moment.ut = {utYear,
                 static_cast<int>(static_cast<unsigned>(utDate.month())),
                 static_cast<int>(static_cast<unsigned>(utDate.day())),
                 static_cast<int>(secondOfDay / 3600),
                 static_cast<int>(secondOfDay / 60 % 60),
                 static_cast<int>(secondOfDay % 60)};
    // The Julian day is taken from the Universal fields, seconds included, so it agrees with the
    // clock time shown.
    moment.jdUt = JulianDayOfUt(moment.ut);
    // The local time keeps the record's own values, with seconds always 0, since a record holds no
    // seconds.
    moment.local = {birth.Year, birth.Month, birth.Day, birth.Hour, birth.Minute, 0};
    moment.offsetSeconds = offsetSeconds;
    moment.daylightSaving = daylightSaving;
    moment.latitudeDeg = LatitudeDeg(birth);
    moment.longitudeDeg = LongitudeDeg(birth);
    return moment;
}

}  // namespace

int BirthClock::offsetMinutes() const {
    const int minutes = offsetSeconds / 60;
    // Flooring division: -90 seconds gives minutes -1 and remainder -30, so the result is -2.
    return offsetSeconds % 60 < 0 ? minutes - 1 : minutes;
}

Result<ZoneClock> ClockInZone(std::string_view zone, const places::LocalDateTime& local, std::string_view country) {
    Result<places::ZoneOffset> offset = places::OffsetInZone(zone, local);
    if (!offset) return offset.error();
    ZoneClock clock{std::move(*offset), std::nullopt};
    // The list entry is matched on offset, abbreviation and the place's country; it stays empty
    // when no entry fits.
    clock.zoneIndex = MatchZoneEntry(clock.offset.offsetSeconds, clock.offset.abbreviation, country);
    return clock;
}

Result<BirthClock> BirthClockInZone(std::string_view zone, const places::LocalDateTime& local,
                                    std::string_view country) {
    Result<ZoneClock> found = ClockInZone(zone, local, country);
    if (!found) return found.error();
    BirthClock clock;
    clock.offsetSeconds = found->offset.offsetSeconds;
    clock.zone = std::string(zone);
    clock.note = std::move(found->offset.ambiguityNote);
    // The match goes to listEntry while zoneIndex stays empty, so MomentOf uses offsetSeconds to
    // the second and not the list's whole-minute offset.
    clock.listEntry = found->zoneIndex;
    return clock;
}

std::optional<Moment> MomentOf(const BirthData& birth, const BirthClock& clock) {
    if (!clock.zoneIndex) return MomentAt(birth, clock.offsetSeconds, false);
    // An index outside the list gives no moment instead of a read past the list's end.
    if (*clock.zoneIndex < 0 || *clock.zoneIndex >= kZoneCount) return std::nullopt;
    // Any flag value other than kFalse counts as daylight saving.
    const bool daylightSaving = birth.IsDaylightSaving != kFalse;
    return MomentAt(birth, ZoneOffsetMinutes(*clock.zoneIndex) * 60 + (daylightSaving ? kDaylightSavingSeconds : 0),
                    daylightSaving);
}

std::optional<Moment> MomentOfRecord(const BirthData& birth) {
    // Both texts must parse as 16-bit numbers; if either fails, there is no moment.
    const auto hours = TextToInt16(birth.ZoneHoursText);
    const auto minutes = TextToInt16(birth.ZoneMinutesText);
    if (!hours || !minutes) return std::nullopt;
    const bool daylightSaving = birth.IsDaylightSaving != kFalse;
    // The texts carry the offset with its sign reversed.
    return MomentAt(birth, -(*hours * kSecondsPerHour + *minutes * 60) + (daylightSaving ? kDaylightSavingSeconds : 0),
                    daylightSaving);
}

}  // namespace zodiara
