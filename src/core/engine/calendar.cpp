#include "engine/calendar.h"

#include <chrono>
#include <limits>

#include <swephexp.h>

#include "chart/text_convert.h"

namespace zodiara {
namespace {

constexpr long long kMinutesPerDay = 24 * 60;

}  // namespace

// The formulas divide in real numbers and round down; for whole numbers that is exactly
// integer division rounded toward minus infinity, which is what is done here.
double JulianDayNumber(std::int16_t month, std::int16_t day, std::int16_t year) {
    const long m = 12L * (year + 4800L) + month - 3L;  // months from March of -4800
    const long r = m - 12L * FloorDiv(m, 12);
    long j = day + FloorDiv(365L * m + 7L + 2L * r, 12) + FloorDiv(m, 48) - 32083L;  // Julian calendar
    if (j > 2299171L) j = j + FloorDiv(m, 4800) - FloorDiv(m, 1200) + 38L;        // Gregorian
    return static_cast<double>(j);
}

double DayNumber(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
                 std::int16_t minute) {
    // 367y - floor(7(y + floor((m + 9) / 12)) / 4) + floor(275m / 9) + D is a whole number,
    // computed here in integers (floor of a real quotient is floor division); every partial
    // sum is exact in double, so the result is the same as in real arithmetic.
    const long y = year;
    const long m = month;
    const long days = 367L * y - FloorDiv(7L * (y + FloorDiv(m + 9L, 12)), 4) + FloorDiv(275L * m, 9) + day;
    return static_cast<double>(days) - 730531.5 + (hour + minute / 60.0) / 24.0;
}

double JulianDayOfUt(const ClockReading& ut) {
    // Whole minutes give hour + minute / 60 exactly as before seconds were kept.
    return swe_julday(ut.year, ut.month, ut.day, ut.hour + (ut.minute + ut.second / 60.0) / 60.0, SE_GREG_CAL);
}

std::optional<CivilDateTime> UniversalTimeFromZoneTexts(const BirthData& birth, int shiftMinutes) {
    using namespace std::chrono;
    if (birth.Month < 1 || birth.Month > 12 || birth.Day < 1 || birth.Day > 31) return std::nullopt;
    const year_month_day local{year{birth.Year}, month{static_cast<unsigned>(birth.Month)},
                               day{static_cast<unsigned>(birth.Day)}};
    if (!local.ok()) return std::nullopt;  // 30 February, 31 April, ...
    if (birth.Hour < 0 || birth.Hour > 23 || birth.Minute < 0 || birth.Minute > 59) return std::nullopt;

    const auto zoneHours = TextToInt16(birth.ZoneHoursText);
    if (!zoneHours) return std::nullopt;
    const auto zoneMinutes = TextToInt16(birth.ZoneMinutesText);
    if (!zoneMinutes) return std::nullopt;

    // Minutes from 1970-01-01 00:00: the local time, then the hours, then the minutes.
    long long minutes = static_cast<long long>(sys_days{local}.time_since_epoch().count()) * kMinutesPerDay +
                        birth.Hour * 60LL + birth.Minute;
    minutes += *zoneHours * 60LL;
    minutes += *zoneMinutes;
    minutes += shiftMinutes;

    long long dayCount = minutes / kMinutesPerDay;
    long long minuteOfDay = minutes % kMinutesPerDay;
    if (minuteOfDay < 0) {
        minuteOfDay += kMinutesPerDay;
        --dayCount;
    }
    const year_month_day ut{sys_days{days{dayCount}}};
    const int utYear = static_cast<int>(ut.year());
    if (utYear < std::numeric_limits<std::int16_t>::min() || utYear > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;  // the day number takes a 16-bit year
    return CivilDateTime{utYear, static_cast<int>(static_cast<unsigned>(ut.month())),
                         static_cast<int>(static_cast<unsigned>(ut.day())), static_cast<int>(minuteOfDay / 60),
                         static_cast<int>(minuteOfDay % 60)};
}

std::optional<CivilDateTime> PlanetUniversalTime(const BirthData& birth) {
    return UniversalTimeFromZoneTexts(birth, 0);
}

}  // namespace zodiara
