#pragma once
// Longitudes at the edges of a minute and of a sign, with the text every output of a chart
// must show for them: degrees and minutes cut off, never rounded. 83.55 is 23.549999…° into
// Gemini in binary: a sum with a little slack, or a rounding, would show 23°33′.

#include <array>
#include <string_view>

namespace zodiara::testing {

struct BoundaryLongitude {
    double longitudeDeg;
    std::string_view degreeMinute;  // "23°32′"
    std::string_view sign;          // "Gemini"
    std::string_view shortPosition; // the reading's "23 Gem 32"
};

inline constexpr std::array<BoundaryLongitude, 4> kBoundaryLongitudes = {{
    {0.0, "0°00′", "Aries", "00 Ari 00"},
    {83.55, "23°32′", "Gemini", "23 Gem 32"},
    {29.9999999, "29°59′", "Aries", "29 Ari 59"},
    {359.9999999, "29°59′", "Pisces", "29 Pis 59"},
}};

}  // namespace zodiara::testing
