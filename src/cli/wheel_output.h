#pragma once
// The chart wheel written by zodiara-cli as a standalone SVG document.

#include <string>

#include "result.h"
#include "run/chart_details.h"

namespace zodiara::cli {

// The side of the SVG's square, in pixels.
inline constexpr double kWheelSizePx = 800.0;

// The wheel of a chart: the bodies at the details' longitudes with their houses, the angles,
// the cusps and the aspects.
std::string WheelSvgOf(const ChartDetails& details);

// Writes the wheel to path ("-": standard output), replacing a file as a whole. The error
// names the file and the reason.
Status WriteWheel(const std::string& path, const ChartDetails& details);

}  // namespace zodiara::cli
