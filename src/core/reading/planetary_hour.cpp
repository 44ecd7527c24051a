/*
 * Finds a moment's weekday from its Julian day. It then takes the day ruler from the local weekday
 * of that day's sunrise and counts the moment's hour within sunrise, sunset and next sunrise to
 * name the hour's ruler.
 */
#include "reading/planetary_hour.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "reading/accidental_dignities_data.h"

namespace zodiara {

// Example: JD 2451545.0 (2000-01-01 noon UT) at offset 0 gives local 2451545.5, floor 2451545, and
// 2451545 mod 7 = 5, which is Saturday.
int WeekdayFromMonday(double julianDayUt, int utcOffsetSeconds) {
    // Julian day number 0 (noon to noon) was a Monday; a civil date starts half a day earlier.
    const double local = julianDayUt + 0.5 + utcOffsetSeconds / 86400.0;
    const auto dayNumber = static_cast<long long>(std::floor(local));
    // C++ % keeps the dividend's sign; adding 7 turns -1 into 6 (Sunday).
    return static_cast<int>(((dayNumber % 7) + 7) % 7);
}

PlanetaryHour PlanetaryHourOf(const SolarDay& day, double julianDayUt, int utcOffsetSeconds) {
    const Body dayRuler = data::kDayRulersFromMonday[static_cast<std::size_t>(
        WeekdayFromMonday(day.sunriseJulianDayUt, utcOffsetSeconds))];
    int number;
    if (julianDayUt < day.sunsetJulianDayUt) {
        const double hour = (day.sunsetJulianDayUt - day.sunriseJulianDayUt) / 12.0;
        // The clamp puts a moment before sunrise into hour 1.
        number = 1 + std::clamp(static_cast<int>(std::floor((julianDayUt - day.sunriseJulianDayUt) / hour)), 0, 11);
    } else {
        const double hour = (day.nextSunriseJulianDayUt - day.sunsetJulianDayUt) / 12.0;
        number = 13 + std::clamp(static_cast<int>(std::floor((julianDayUt - day.sunsetJulianDayUt) / hour)), 0, 11);
    }
    const auto first = static_cast<std::size_t>(std::ranges::find(data::kHourOrder, dayRuler) - data::kHourOrder.begin());
    // Hour 1 is the day ruler's, and each later hour steps one place further on.
    const Body hourRuler = data::kHourOrder[(first + static_cast<std::size_t>(number - 1)) % data::kHourOrder.size()];
    return {dayRuler, hourRuler, number};
}

}  // namespace zodiara
