#pragma once
// The concrete colour of each colour role of the wheel, for a light or a dark background.

#include "reading/reading_sink.h"
#include "wheel/wheel_layout.h"

namespace zodiara {

enum class WheelBackground { Light, Dark };

// sRGB colour of `role` drawn on the given background; ColourRole::Paper is the background.
Rgb WheelColour(ColourRole role, WheelBackground background);

// WCAG 2.1 contrast ratio of two sRGB colours, 1..21.
double ContrastRatio(Rgb a, Rgb b);

}  // namespace zodiara
