/*
 * Splits a longitude into truncated degree, minute, second and sign pieces and writes them as long
 * or short position texts. SplitPosition feeds WriteLongPosition and WriteShortPosition, and
 * FormatPosition chains SplitPosition with the long writer. ShortPositionInto works from an
 * existing long text rather than from numbers. The writers fill a caller's string through Store,
 * so repeated calls whose texts keep one length overwrite it in place.
 */
#include "engine/position_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chart/text_convert.h"
#include "engine/angles.h"

namespace zodiara {
namespace {

// Writes 0 <= value < 100 as plain decimal digits, no padding; returns the new end.
char* WriteSmall(char* out, int value) {
    const auto v = static_cast<unsigned>(value);
    // The tens digit is written only for two-digit values: 7 gives "7", 42 gives "42".
    if (v >= 10) *out++ = static_cast<char>('0' + v / 10);
    *out++ = static_cast<char>('0' + v % 10);
    return out;
}

// Replaces out with the bytes, without a new allocation when the length is the same as
// before (the usual case: the text of the last run).
void Store(const char* bytes, std::size_t length, std::string& out) {
    // Copying over the existing bytes keeps the string's storage; assign is used only when the
    // length changes.
    if (out.size() == length) {
        std::memcpy(out.data(), bytes, length);
    } else {
        out.assign(bytes, length);
    }
}

}  // namespace

std::optional<PositionParts> SplitPosition(double longitudeDeg) {
    const double x = std::fabs(longitudeDeg);
    if (!(x < kFullCircleDeg)) return std::nullopt;  // off the circle, or not a number
    // For 0 <= x < 360 the integer conversions below are exactly floor().
    const int deg = static_cast<int>(x);
    // Worked case: x = 223.3158 gives deg 223, minutesFull 18.948, min 18, sec 56 (from 56.88),
    // sign 7 and degreeInSign 13.
    const double minutesFull = 60.0 * (x - deg);
    const int min = static_cast<int>(minutesFull);
    const int sec = static_cast<int>(60.0 * (minutesFull - min));
    const int sign = deg / 30;
    return PositionParts{deg - 30 * sign, min, sec, sign};
}

void WriteLongPosition(const PositionParts& parts, std::string& out) {
    // The longest text is 16 bytes: two digits, the two-byte degree sign, and the blanks, marks
    // and digits that follow.
    char buffer[32];
    char* p = WriteSmall(buffer, parts.degreeInSign);
    p = std::copy(kDegreeSign.begin(), kDegreeSign.end(), p);
    *p++ = ' ';
    p = WriteSmall(p, parts.minute);
    *p++ = '\'';
    *p++ = ' ';
    p = WriteSmall(p, parts.second);
    *p++ = '"';
    *p++ = ' ';
    // Exactly three bytes are copied, so sign must be 0..11 as SplitPosition gives.
    const char* abbreviation = kSignAbbreviations[static_cast<std::size_t>(parts.sign)].data();
    *p++ = abbreviation[0];
    *p++ = abbreviation[1];
    *p++ = abbreviation[2];
    Store(buffer, static_cast<std::size_t>(p - buffer), out);
}

// The same text ShortPosition makes of the long text of these pieces.
void WriteShortPosition(const PositionParts& parts, std::string& out) {
    const char* abbreviation = kSignAbbreviations[static_cast<std::size_t>(parts.sign)].data();
    // Degree and minute always get two digits each, zero-padded, so the text is always nine bytes:
    // degree 5 and minute 7 give "05 ... 07".
    const char text[9] = {static_cast<char>('0' + parts.degreeInSign / 10),
                          static_cast<char>('0' + parts.degreeInSign % 10),
                          ' ',
                          abbreviation[0],
                          abbreviation[1],
                          abbreviation[2],
                          ' ',
                          static_cast<char>('0' + parts.minute / 10),
                          static_cast<char>('0' + parts.minute % 10)};
    Store(text, sizeof text, out);
}

std::optional<std::string> FormatPosition(double longitudeDeg) {
    const auto parts = SplitPosition(longitudeDeg);
    if (!parts) return std::nullopt;
    std::string text;
    WriteLongPosition(*parts, text);
    return text;
}

bool ShortPositionInto(std::string_view longText, std::string& out) {
    const std::string_view p = TrimBlanks(longText);
    const std::size_t degreeAt = p.find(kDegreeSign);
    if (degreeAt == std::string_view::npos) return false;
    const std::size_t minuteStart = degreeAt + kDegreeSign.size();
    const std::size_t apostropheAt = p.find('\'');
    // The apostrophe is searched from the start, so one placed before the degree sign's end is
    // rejected.
    if (apostropheAt == std::string_view::npos || apostropheAt < minuteStart) return false;

    const std::string_view deg = TrimBlanks(p.substr(0, degreeAt));
    const std::string_view min = TrimBlanks(p.substr(minuteStart, apostropheAt - minuteStart));
    // The sign is whatever the last three characters are, trimmed; a text shorter than three is
    // taken whole.
    const std::string_view sign = TrimBlanks(p.substr(p.size() >= 3 ? p.size() - 3 : 0));

    // Cleared only after both checks pass, so a false return leaves out as it was.
    out.clear();
    // The padding matches WriteShortPosition's, so "5° 7' 0\" Ari" becomes "05 Ari 07".
    if (deg.size() <= 1) out += '0';
    out += deg;
    out += ' ';
    out += sign;
    out += ' ';
    if (min.size() <= 1) out += '0';
    out += min;
    return true;
}

std::optional<std::string> ShortPosition(std::string_view longText) {
    std::string text;
    if (!ShortPositionInto(longText, text)) return std::nullopt;
    return text;
}

}  // namespace zodiara
