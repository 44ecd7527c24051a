#pragma once
// The twelve signs of the tropical zodiac, their elements, and a longitude's place in them.
//
// A longitude λ in degrees, taken into [0, 360), lies in sign ⌊λ / 30⌋ (0 Aries .. 11 Pisces)
// at λ − 30 × sign degrees into it.

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace zodiara {

enum class Sign : int { Aries, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces };
enum class Element : int { Fire, Earth, Air, Water };

inline constexpr std::size_t kSignCount = 12;
inline constexpr double kSignWidthDeg = 30.0;
inline constexpr double kZodiacLengthDeg = 360.0;

constexpr std::size_t Index(Sign sign) { return static_cast<std::size_t>(sign); }
constexpr Sign SignAt(std::size_t index) { return static_cast<Sign>(index % kSignCount); }

// The sign across the zodiac.
constexpr Sign Opposite(Sign sign) { return SignAt(Index(sign) + kSignCount / 2); }

// Fire, Earth, Air, Water in turn from Aries.
constexpr Element ElementOf(Sign sign) { return static_cast<Element>(Index(sign) % 4); }

inline constexpr std::array<std::string_view, kSignCount> kSignFullNames = {
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
// The three-letter abbreviations of the chart positions ("23 Can 33").
inline constexpr std::array<std::string_view, kSignCount> kSignAbbreviations = {
    "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

static_assert([] {
    for (const std::string_view abbreviation : kSignAbbreviations)
        if (abbreviation.size() != 3) return false;
    return true;
}());

constexpr std::string_view SignFullName(Sign sign) { return kSignFullNames[Index(sign)]; }
constexpr std::string_view SignAbbreviation(Sign sign) { return kSignAbbreviations[Index(sign)]; }

// A longitude in degrees taken into [0, 360); NaN stays NaN.
inline double NormalizedLongitudeDeg(double longitudeDeg) {
    // Within a turn of the circle, the remainder fmod would give is the value itself, or for
    // [360, 720) the value less 360, a subtraction that is exact there; only farther values
    // need the library call.
    if (longitudeDeg >= 0.0 && longitudeDeg < kZodiacLengthDeg) return longitudeDeg;
    double wrapped;
    if (longitudeDeg > -kZodiacLengthDeg && longitudeDeg < 0.0) {
        wrapped = longitudeDeg;
    } else if (longitudeDeg >= kZodiacLengthDeg && longitudeDeg < 2.0 * kZodiacLengthDeg) {
        wrapped = longitudeDeg - kZodiacLengthDeg;
    } else {
        wrapped = std::fmod(longitudeDeg, kZodiacLengthDeg);
    }
    if (wrapped < 0.0) wrapped += kZodiacLengthDeg;
    if (wrapped >= kZodiacLengthDeg) wrapped = 0.0;  // -1e-17 + 360 rounds to 360
    return wrapped;
}

// The sign a longitude lies in (any finite value; it is taken into [0, 360) first).
inline Sign SignOf(double longitudeDeg) {
    const double wrapped = NormalizedLongitudeDeg(longitudeDeg);
    const auto index = static_cast<std::size_t>(wrapped / kSignWidthDeg);
    return SignAt(index < kSignCount ? index : kSignCount - 1);
}

// Degrees into the sign, [0, 30).
inline double DegreeInSign(double longitudeDeg) {
    const double wrapped = NormalizedLongitudeDeg(longitudeDeg);
    return wrapped - kSignWidthDeg * static_cast<double>(Index(SignOf(wrapped)));
}

}  // namespace zodiara
