/*
 * Maps each colour role to its sRGB colour on a light or dark background by indexing a table with
 * the role, and measures the contrast of two colours from their relative luminance.
 */
#include "wheel/wheel_palette.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "wheel/wheel_palette_data.h"

namespace zodiara {

namespace {

constexpr bool PaletteInRoleOrder() {
    for (std::size_t i = 0; i < kWheelPalette.size(); ++i) {
        if (static_cast<std::size_t>(kWheelPalette[i].role) != i) return false;
    }
    return true;
}
// WheelColour indexes the table by role, so row i must hold role i; a table out of order fails to
// compile.
static_assert(PaletteInRoleOrder(), "the wheel palette must list every colour role in order");

double Luminance(Rgb c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

}  // namespace

Rgb WheelColour(ColourRole role, WheelBackground background) {
    const WheelPaletteRow& row = kWheelPalette[static_cast<std::size_t>(role)];
    return background == WheelBackground::Light ? row.onLight : row.onDark;
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 keeps the ratio finite; black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace zodiara
