#pragma once
// The ten bodies of a chart, in the fixed body order used by every per-body table:
// 0 Sun, 1 Moon, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Uranus, 8 Neptune, 9 Pluto.

#include <array>
#include <string>
#include <string_view>

#include "engine/body.h"

namespace zodiara {

inline constexpr int kMoonSlot = 1;

// Planet body index (0 Mercury, 1 Venus, 2 Earth for the Sun, 3 Mars .. 8 Pluto) whose
// longitude fills each chart slot; the Moon's slot has none (-1).
inline constexpr std::array<int, kBodyCount> kSlotPlanetBody = {2, -1, 0, 1, 3, 4, 5, 6, 7, 8};

struct ChartResult {
    std::array<std::string, kBodyCount> BodyNames;
    // Short position texts, "DD Sig MM" (degree within the sign, sign abbreviation, minute).
    std::array<std::string, kBodyCount> BodyPositions;

    bool operator==(const ChartResult&) const = default;
};

}  // namespace zodiara
