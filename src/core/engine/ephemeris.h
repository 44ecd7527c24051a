#pragma once
// The Moon from a truncated lunar series, the Julian day number, and position texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "chart/chart_state.h"

namespace zodiara {

// Sign s (0 Aries .. 11 Pisces) is characters 3s..3s+2.
inline constexpr std::string_view SignAbbreviations = "AriTauGemCanLeoVirLibScoSagCapAquPis";

// Julian date at noon of a civil date (Julian calendar up to 1582-10-15, Gregorian after).
double JulianDayNumber(std::int16_t month, std::int16_t day, std::int16_t year);

// Moon's longitude in degrees, [0, 360), for a Julian day number and Universal Time hours
// from midnight of that day (may lie outside 0..24).
double MoonLongitudeAt(double julianDayNumber, double utHours);

// Long position text: degree within the sign, "° ", minute, "' ", second, '"', a blank and
// the sign abbreviation; every part truncated, never rounded ("13° 18' 57\" Sco").
// Longitudes are taken by magnitude and must lie within (-360, 360); others throw
// std::domain_error (the engine's own longitudes are always in [0, 360)).
std::string FormatPosition(double longitudeDeg);

// FormatPosition written into an existing string, reusing its storage.
void FormatPositionInto(double longitudeDeg, std::string& out);

// The numbers of a position text, each truncated, never rounded.
struct PositionParts {
    int degreeInSign;  // 0..29
    int minute;        // 0..59
    int second;        // 0..59
    int sign;          // 0 Aries .. 11 Pisces
};

// The pieces FormatPosition writes, for the same longitudes (others throw std::domain_error).
PositionParts SplitPosition(double longitudeDeg);

// The long position text of given pieces, written into an existing string. Pieces outside
// the ranges above throw std::domain_error.
void FormatPositionInto(const PositionParts& parts, std::string& out);

// The Moon step: reads state.birth, sets state.MoonLongitude and state.MoonPositionText.
void ComputeMoon(ChartState& state);

}  // namespace zodiara
