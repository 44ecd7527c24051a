#include "engine/ephemeris.h"

#include <cmath>
#include <stdexcept>

#include "engine/lunar_terms_data.h"
#include "engine/planet_position.h"

namespace zodiara {
namespace {

constexpr double kJ2000 = 2451545.0;         // Julian date of 2000 January 1, 12:00
constexpr double kDaysPerCentury = 36525.0;
constexpr double kFullCircleDeg = 360.0;

// Writes 0 <= value < 1000 as plain decimal digits, no padding; returns the new end.
char* WriteSmall(char* out, int value) {
    if (value >= 100) *out++ = static_cast<char>('0' + value / 100);
    if (value >= 10) *out++ = static_cast<char>('0' + value / 10 % 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// Whole turns off a longitude in degrees, giving [0, 360). The remainder is exact, so this
// matches adding or subtracting 360 one turn at a time.
double ReduceDegrees(double deg) {
    double r = std::fmod(deg, kFullCircleDeg);
    if (r < 0.0) r += kFullCircleDeg;
    if (r >= kFullCircleDeg) r -= kFullCircleDeg;  // a tiny negative remainder plus 360
    return r;
}

}  // namespace

double JulianDayNumber(std::int16_t month, std::int16_t day, std::int16_t year) {
    const double m = 12.0 * (year + 4800.0) + month - 3.0;  // months from March of -4800
    const double r = m - 12.0 * std::floor(m / 12.0);
    double j = day + std::floor((365.0 * m + 7.0 + 2.0 * r) / 12.0) + std::floor(m / 48.0) - 32083.0;
    if (j > 2299171.0) j = j + std::floor(m / 4800.0) - std::floor(m / 1200.0) + 38.0;  // Gregorian
    return j;
}

double MoonLongitudeAt(double julianDayNumber, double utHours) {
    const double t = (julianDayNumber - kJ2000 + utHours / 24.0 - 0.5) / kDaysPerCentury;
    const double meanLongitudeDeg = 218.3164591 + 481267.88134236 * t;  // L'
    const double elongationRad = (297.8502042 + 445267.1115168 * t) * kDegToRad;  // D
    const double sunAnomalyRad = (357.5291092 + 35999.0502909 * t) * kDegToRad;  // M
    const double moonAnomalyRad = (134.9634114 + 477198.8676313 * t) * kDegToRad;  // M'
    const double latitudeArgRad = (93.2720993 + 483202.0175273 * t) * kDegToRad;  // F
    const double eccentricityFactor = 1.0 - 0.002516 * t - 0.0000074 * t * t;  // E

    double sumDeg = 0.0;
    for (const data::LunarTerm& term : data::kLunarLongitudeTerms) {
        const double argument = term.kD * elongationRad + term.kM * sunAnomalyRad + term.kMp * moonAnomalyRad +
                                term.kF * latitudeArgRad;
        double value = term.coefficientDeg * std::sin(argument);
        if (term.kM != 0) value *= eccentricityFactor;
        sumDeg += value;
    }
    return ReduceDegrees(meanLongitudeDeg + sumDeg);
}

void FormatPositionInto(double longitudeDeg, std::string& out) {
    const double x = std::fabs(longitudeDeg);
    if (!(x < kFullCircleDeg)) throw std::domain_error("longitude outside the circle");
    const double deg = std::floor(x);
    const double minutesFull = 60.0 * (x - deg);
    const double min = std::floor(minutesFull);
    const double sec = std::floor(60.0 * (minutesFull - min));
    const int sign = static_cast<int>(std::floor(deg / 30.0));  // 0 Aries .. 11 Pisces
    const int degInSign = static_cast<int>(deg) - 30 * sign;

    char buffer[32];
    char* p = WriteSmall(buffer, degInSign);
    *p++ = '\xC2';  // U+00B0 DEGREE SIGN in UTF-8
    *p++ = '\xB0';
    *p++ = ' ';
    p = WriteSmall(p, static_cast<int>(min));
    *p++ = '\'';
    *p++ = ' ';
    p = WriteSmall(p, static_cast<int>(sec));
    *p++ = '"';
    *p++ = ' ';
    const std::string_view abbreviation = SignAbbreviations.substr(static_cast<std::size_t>(3 * sign), 3);
    for (const char c : abbreviation) *p++ = c;
    out.assign(buffer, static_cast<std::size_t>(p - buffer));
}

std::string FormatPosition(double longitudeDeg) {
    std::string text;
    FormatPositionInto(longitudeDeg, text);
    return text;
}

void ComputeMoon(ChartState& state) {
    const BirthData& b = state.birth;
    const double localHours = b.Hour + b.Minute / 60.0;
    double zoneOffsetHours = b.ZoneHours + b.ZoneMinutes / 60.0;
    double signedLongitudeDeg = b.LonDeg + b.LonMin / 60.0;  // east negative, west positive
    if (b.IsEast != kFalse) signedLongitudeDeg = -signedLongitudeDeg;
    const bool east = signedLongitudeDeg < 0.0;  // 0 counts as west

    if (b.IsDaylightSaving != kFalse) zoneOffsetHours += east ? 1.0 : -1.0;
    // Universal Time in hours from midnight of the entered date; deliberately not wrapped.
    const double utHours = east ? localHours - zoneOffsetHours : localHours + zoneOffsetHours;

    state.MoonLongitude = MoonLongitudeAt(JulianDayNumber(b.Month, b.Day, b.Year), utHours);
    FormatPositionInto(state.MoonLongitude, state.MoonPositionText);
}

}  // namespace zodiara
