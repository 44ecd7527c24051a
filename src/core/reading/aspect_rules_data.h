#pragma once
// The five classical (Ptolemaic) aspects with the orbs in common modern use: eight degrees
// for the conjunction, opposition and trine, seven for the square, five for the sextile.

#include <array>
#include <cstddef>
#include <string_view>

namespace zodiara {

enum class AspectKind : int { Conjunction, Sextile, Square, Trine, Opposition };

inline constexpr std::size_t kAspectKindCount = 5;

struct AspectRule {
    AspectKind kind;
    std::string_view name;
    double angleDeg;   // exact separation of the aspect, degrees
    double maxOrbDeg;  // largest departure from angleDeg that still counts, degrees (inclusive)
};

// In AspectKind order, by increasing angle.
inline constexpr std::array<AspectRule, kAspectKindCount> kAspectRules{{
    {AspectKind::Conjunction, "conjunction", 0.0, 8.0},
    {AspectKind::Sextile, "sextile", 60.0, 5.0},
    {AspectKind::Square, "square", 90.0, 7.0},
    {AspectKind::Trine, "trine", 120.0, 8.0},
    {AspectKind::Opposition, "opposition", 180.0, 8.0},
}};

}  // namespace zodiara
