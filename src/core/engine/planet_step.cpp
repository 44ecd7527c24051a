#include "engine/planet_step.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "chart/text_convert.h"
#include "engine/ephemeris.h"
#include "engine/planet_position.h"

namespace zodiara {
namespace {


// Planet body index (0..8) whose longitude fills each chart slot; the Moon's slot has none.

constexpr std::string_view kDegreeSign = "\xC2\xB0";  // U+00B0 in UTF-8
constexpr long long kMinutesPerDay = 24 * 60;

// Integer division rounded toward minus infinity.
constexpr long FloorDiv(long a, long b) {
    const long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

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

    out.clear();
    if (deg.size() <= 1) out += '0';
    out += deg;
    out += ' ';
    out += sign;
    out += ' ';
    if (min.size() <= 1) out += '0';
    out += min;
    return true;
}

// Short position text from the pieces of a long one: the same text ShortPosition makes of
// FormatPosition's text for that longitude.
void ShortPositionFromParts(const PositionParts& parts, std::string& out) {
    const char* abbreviation = SignAbbreviations.data() + 3 * parts.sign;
    const char text[9] = {static_cast<char>('0' + parts.degreeInSign / 10),
                          static_cast<char>('0' + parts.degreeInSign % 10),
                          ' ',
                          abbreviation[0],
                          abbreviation[1],
                          abbreviation[2],
                          ' ',
                          static_cast<char>('0' + parts.minute / 10),
                          static_cast<char>('0' + parts.minute % 10)};
    if (out.size() == sizeof text) {
        std::memcpy(out.data(), text, sizeof text);  // the usual case: same length as last run
    } else {
        out.assign(text, sizeof text);
    }
}

// A zone text as a whole number. The table's texts are plain integers ("-10", "30"); those
// are read here directly, anything else goes through the general conversion.
std::optional<std::int16_t> ZoneTextValue(const std::string& text) {
    const std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t digits = text.size() - digitsFrom;
    if (digits >= 1 && digits <= 4) {
        int value = 0;
        std::size_t i = digitsFrom;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
        if (i == text.size()) return static_cast<std::int16_t>(digitsFrom ? -value : value);
    }
    return TextToInt16(text);
}

}  // namespace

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

std::string ShortPosition(std::string_view longText) {
    std::string text;
    if (!ShortPositionInto(longText, text)) throw std::invalid_argument("not a position text");
    return text;
}

std::optional<CivilDateTime> PlanetUniversalTime(const BirthData& birth) {
    return UniversalTimeFromZoneTexts(birth, 0);
}

std::optional<CivilDateTime> UniversalTimeFromZoneTexts(const BirthData& birth, int shiftMinutes) {
    using namespace std::chrono;
    if (birth.Month < 1 || birth.Month > 12 || birth.Day < 1 || birth.Day > 31) return std::nullopt;
    const year_month_day local{year{birth.Year}, month{static_cast<unsigned>(birth.Month)},
                               day{static_cast<unsigned>(birth.Day)}};
    if (!local.ok()) return std::nullopt;  // 30 February, 31 April, ...
    if (birth.Hour < 0 || birth.Hour > 23 || birth.Minute < 0 || birth.Minute > 59) return std::nullopt;

    const auto zoneHours = ZoneTextValue(birth.ZoneHoursText);
    if (!zoneHours) return std::nullopt;
    const auto zoneMinutes = ZoneTextValue(birth.ZoneMinutesText);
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

void ComputePlanets(ChartState& state) {
    for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
        std::string& name = state.result.BodyNames[slot];
        if (name != kBodyNames[slot]) name = kBodyNames[slot];  // usually already there
    }

    const std::optional<CivilDateTime> ut = PlanetUniversalTime(state.birth);
    if (!ut) return;  // the step ends here; the texts and positions keep their old values
    const double d = DayNumber(static_cast<std::int16_t>(ut->year), static_cast<std::int16_t>(ut->month),
                               static_cast<std::int16_t>(ut->day), static_cast<std::int16_t>(ut->hour),
                               static_cast<std::int16_t>(ut->minute));

    // Long texts by body index, then the chart slots. Each planet's short text is made from
    // the same pieces as its long text, which is what ShortPosition would read back.
    const std::array<double, kPlanetBodyCount> longitudes = PlanetLongitudes(d);
    state.PlanetLongitudes = longitudes;
    std::array<PositionParts, kPlanetBodyCount> parts;
    for (int body = 0; body < kPlanetBodyCount; ++body) {
        parts[body] = SplitPosition(longitudes[body]);
        FormatPositionInto(parts[body], state.PlanetPositionTexts[body]);
    }

    for (std::size_t slot = 0; slot < kBodyCount; ++slot) {
        std::string& position = state.result.BodyPositions[slot];
        if (slot == kMoonSlot) {
            if (!ShortPositionInto(state.MoonPositionText, position)) return;  // e.g. no Moon text yet
        } else {
            ShortPositionFromParts(parts[kSlotPlanetBody[slot]], position);
        }
    }
}

}  // namespace zodiara
