#include "engine/planet_step.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "chart/text_convert.h"
#include "engine/ephemeris.h"
#include "engine/planet_position.h"

namespace zodiara {
namespace {

constexpr std::array<std::string_view, kBodyCount> kBodyNames = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

// Planet body index (0..8) whose longitude fills each chart slot; the Moon's slot has none.
constexpr int kMoonSlot = 1;
constexpr std::array<std::int16_t, kBodyCount> kSlotBody = {2, -1, 0, 1, 3, 4, 5, 6, 7, 8};

constexpr std::string_view kDegreeSign = "\xC2\xB0";  // U+00B0 in UTF-8
constexpr long long kMinutesPerDay = 24 * 60;

// ShortPosition without exceptions: false when the text has no degree sign, or no
// apostrophe after it.
bool ShortPositionInto(std::string_view longText, std::string& out) {
    const std::string_view p = TrimBlanks(longText);
    const std::size_t degreeAt = p.find(kDegreeSign);
    if (degreeAt == std::string_view::npos) return false;
    const std::size_t minuteStart = degreeAt + kDegreeSign.size();
    const std::size_t apostropheAt = p.find('\'');
    if (apostropheAt == std::string_view::npos || apostropheAt < minuteStart) return false;

    const std::string_view deg = TrimBlanks(p.substr(0, degreeAt));
    const std::string_view min = TrimBlanks(p.substr(minuteStart, apostropheAt - minuteStart));
    const std::string_view sign = TrimBlanks(p.substr(p.size() >= 3 ? p.size() - 3 : 0));

    char buffer[64];
    const std::size_t length = (deg.size() <= 1 ? 2 : deg.size()) + 1 + sign.size() + 1 +
                               (min.size() <= 1 ? 2 : min.size());
    char* q = length <= sizeof buffer ? buffer : nullptr;
    std::string slow;
    if (q == nullptr) {  // a hand-made text with long pieces
        slow.resize(length);
        q = slow.data();
    }
    char* const start = q;
    if (deg.size() <= 1) *q++ = '0';
    for (const char c : deg) *q++ = c;
    *q++ = ' ';
    for (const char c : sign) *q++ = c;
    *q++ = ' ';
    if (min.size() <= 1) *q++ = '0';
    for (const char c : min) *q++ = c;
    out.assign(start, static_cast<std::size_t>(q - start));
    return true;
}

}  // namespace

double DayNumber(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
                 std::int16_t minute) {
    const double y = year;
    const double m = month;
    return 367.0 * y - std::floor(7.0 * (y + std::floor((m + 9.0) / 12.0)) / 4.0) +
           std::floor(275.0 * m / 9.0) + day - 730531.5 + (hour + minute / 60.0) / 24.0;
}

std::string ShortPosition(std::string_view longText) {
    std::string text;
    if (!ShortPositionInto(longText, text)) throw std::invalid_argument("not a position text");
    return text;
}

std::optional<CivilDateTime> PlanetUniversalTime(const BirthData& birth) {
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

void ComputePlanets(ChartState& state) {
    for (int slot = 0; slot < kBodyCount; ++slot) state.result.BodyNames[slot] = kBodyNames[slot];

    const std::optional<CivilDateTime> ut = PlanetUniversalTime(state.birth);
    if (!ut) return;  // the step ends here; the texts and positions keep their old values
    const double d = DayNumber(static_cast<std::int16_t>(ut->year), static_cast<std::int16_t>(ut->month),
                               static_cast<std::int16_t>(ut->day), static_cast<std::int16_t>(ut->hour),
                               static_cast<std::int16_t>(ut->minute));

    const std::array<double, kPlanetBodyCount> longitudes = PlanetLongitudes(d);
    for (int body = 0; body < kPlanetBodyCount; ++body)
        FormatPositionInto(longitudes[body], state.PlanetPositionTexts[body]);

    for (int slot = 0; slot < kBodyCount; ++slot) {
        const std::string& source =
            slot == kMoonSlot ? state.MoonPositionText : state.PlanetPositionTexts[kSlotBody[slot]];
        if (!ShortPositionInto(source, state.result.BodyPositions[slot])) return;  // e.g. no Moon text yet
    }
}

}  // namespace zodiara
