#pragma once
// Position texts: a longitude as degree, minute and second within its sign (the long text,
// "13° 18' 57\" Sco") and as degree, sign and minute (the short text, "13 Sco 18"). Every
// part is truncated, never rounded.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/zodiac_sign.h"

namespace zodiara {

inline constexpr std::string_view kDegreeSign = "\xC2\xB0";  // U+00B0 in UTF-8

// The numbers of a position text.
struct PositionParts {
    int degreeInSign;  // 0..29
    int minute;        // 0..59
    int second;        // 0..59
    int sign;          // 0 Aries .. 11 Pisces
    bool operator==(const PositionParts&) const = default;
};

// The pieces of a longitude, taken by magnitude; empty unless it lies within (-360, 360).
std::optional<PositionParts> SplitPosition(double longitudeDeg);

// Long position text: degree within the sign, "° ", minute, "' ", second, '"', a blank and
// the sign abbreviation. Empty for the longitudes SplitPosition refuses.
std::optional<std::string> FormatPosition(double longitudeDeg);

// The long and the short text of pieces that SplitPosition gave, written into an existing
// string (reusing its storage).
void WriteLongPosition(const PositionParts& parts, std::string& out);
void WriteShortPosition(const PositionParts& parts, std::string& out);

// Long position text to short position text ("12° 34' 56\" Leo" -> "12 Leo 34"), written into
// out; false (out unchanged) when the text has no degree sign or no apostrophe after it.
bool ShortPositionInto(std::string_view longText, std::string& out);

// The same as a new string; empty for a text that is not a position text.
std::optional<std::string> ShortPosition(std::string_view longText);

}  // namespace zodiara
