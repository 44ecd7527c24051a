#pragma once
// The ten bodies of a chart, in the fixed body order used by every per-body table:
// 0 Sun, 1 Moon, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Uranus, 8 Neptune, 9 Pluto.

#include <array>
#include <string>

namespace zodiara {

inline constexpr int kBodyCount = 10;

struct ChartResult {
    std::array<std::string, kBodyCount> BodyNames;
    // Short position texts, "DD Sig MM" (degree within the sign, sign abbreviation, minute).
    std::array<std::string, kBodyCount> BodyPositions;

    bool operator==(const ChartResult&) const = default;
};

}  // namespace zodiara
