/*
 * Converts between signed decimal degrees and degrees-and-minutes text with a side letter, and
 * parses typed latitudes and longitudes. Both parsers share ParseDecimal, which takes an Axis
 * holding the side letters, the range limit and the wording for error messages. Formatting goes
 * through ToDegreesMinutes, so the printed side follows the rounded value.
 */
#include "places/coordinates.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cctype>

namespace zodiara::places {
namespace {

std::string FormatAngle(double angle, char positiveSide, char negativeSide) {
    const DegreesMinutes dm = ToDegreesMinutes(angle);
    // The side comes from the rounded value: −0.004 rounds to 0 minutes and prints as 0°0'N, not
    // 0°0'S.
    return fmt::format("{}°{}'{}", dm.degrees, dm.minutes, dm.positive ? positiveSide : negativeSide);
}

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits with at most one decimal point and at least one digit.
bool IsPlainDecimal(std::string_view text) {
    // This check runs before from_chars, so signs, exponents and words such as inf or nan are
    // refused; "." has no digit and "1.2.3" has two points, and both fail.
    int digits = 0, points = 0;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
        else if (c == '.') ++points;
        else return false;
    }
    return digits > 0 && points <= 1;
}

// One coordinate's wording for messages, its two side letters and its largest allowed magnitude.
struct Axis {
    const char* what;      // "latitude"
    char positiveSide;     // 'N'
    char negativeSide;     // 'S'
    double limitDeg;       // 90
    const char* example;   // "40.7128N"
};
constexpr Axis kLatitude{"latitude", 'N', 'S', 90.0, "40.7128, -33.87 or 40.7128N"};
constexpr Axis kLongitude{"longitude", 'E', 'W', 180.0, "-74.006, 151.21 or 74.006W"};

Result<double> ParseDecimal(std::string_view typed, const Axis& axis) {
    const auto formError = [&] {
        return Error{fmt::format(
            "expected the {} in decimal degrees ({}; negative or {} is {}), not \"{}\"", axis.what,
            axis.example, axis.negativeSide, axis.negativeSide == 'S' ? "south" : "west", typed)};
    };
    std::string_view text = Trimmed(typed);
    double sign = 1.0;
    bool signed_ = false;
    // A leading sign is taken first, then a trailing side letter; the two together are refused.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front() == '-' ? -1.0 : 1.0;
        signed_ = true;
        text.remove_prefix(1);
    }
    if (!text.empty()) {
        // The side letter is matched without regard to case, and the rest is trimmed again so
        // "33.87 s" parses.
        const char side = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
        if (side == axis.positiveSide || side == axis.negativeSide) {
            if (signed_) return formError();  // "-40N": a sign and a side at once
            sign = side == axis.negativeSide ? -1.0 : 1.0;
            text.remove_suffix(1);
            text = Trimmed(text);
        }
    }
    if (!IsPlainDecimal(text)) return formError();
    double magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return formError();
    // The limit itself is allowed: 90 is a valid latitude, 90.5 is not. The message quotes the
    // text as typed, untrimmed.
    if (magnitude > axis.limitDeg)
        return Error{fmt::format("the {} \"{}\" is outside -{:g}..{:g} degrees", axis.what,
                                                typed, axis.limitDeg, axis.limitDeg)};
    // A zero magnitude gives plain 0, so "-0" or "0S" never yield negative zero.
    return magnitude == 0 ? 0.0 : sign * magnitude;
}

}  // namespace

DegreesMinutes ToDegreesMinutes(double angle) {
    // The total minutes are rounded once, before splitting, which keeps the minutes in 0..59:
    // 10.99999 × 60 = 659.9994 rounds to 660, giving 11°0'.
    const long totalMinutes = std::lround(std::fabs(angle) * 60.0);
    DegreesMinutes dm;
    dm.degrees = static_cast<int>(totalMinutes / 60);
    dm.minutes = static_cast<int>(totalMinutes % 60);
    // An angle that rounds to zero minutes counts as positive whatever its sign.
    dm.positive = angle >= 0 || totalMinutes == 0;
    return dm;
}

std::string FormatLatitude(double latitude) { return FormatAngle(latitude, 'N', 'S'); }

std::string FormatLongitude(double longitude) { return FormatAngle(longitude, 'E', 'W'); }

Result<double> ParseDecimalLatitude(std::string_view text) { return ParseDecimal(text, kLatitude); }

Result<double> ParseDecimalLongitude(std::string_view text) { return ParseDecimal(text, kLongitude); }

}  // namespace zodiara::places
