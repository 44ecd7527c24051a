#pragma once
// The texts every output of a chart shows for its numbers: a place in the zodiac in degrees and
// minutes, an orb, the names of the signs and of the months. The window, the wheel, the report,
// the command line and the data sets all take them from here, so that one longitude reads
// the same everywhere.
//
// Degrees and minutes are cut off, never rounded, as the positions of the reading are: a body
// at 83.55° (23.55° into Gemini, a hair less in binary) stands at 23°32′ until it reaches
// 23°33′ exactly.

#include <string>
#include <string_view>

#include "chart/form_values.h"
#include "engine/zodiac_sign.h"

namespace zodiara {

// "23°32′": degrees (0..29) and minutes into the sign of a longitude (any finite value, taken
// into [0, 360) first).
std::string DegreeMinuteText(double longitudeDeg);

// "23°32′ Gemini": DegreeMinuteText and the sign's full name.
std::string ZodiacPlaceText(double longitudeDeg);

// "1°23′": an orb (its size; the sign is dropped) in degrees and minutes.
std::string OrbText(double orbDeg);

// The sign names: SignFullName ("Gemini"), SignAbbreviation ("Gem") and kSignCount come
// from engine/zodiac_sign.h, included above.

// "January" for 1 .. "December" for 12; empty for any other number.
constexpr std::string_view MonthName(int month) {
    return month >= 1 && month <= kMonthCount ? std::string_view(kMonthNames[month - 1]) : std::string_view();
}

}  // namespace zodiara
