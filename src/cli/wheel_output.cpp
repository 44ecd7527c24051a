#include "wheel_output.h"

#include <iostream>

#include "run/chart_wheel.h"
#include "storage/atomic_file.h"
#include "wheel/wheel_layout.h"
#include "wheel/wheel_svg.h"

namespace zodiara::cli {

std::string WheelSvgOf(const ChartDetails& details) { return WheelSvg(LayOutWheel(WheelChartOf(details), kWheelSizePx)); }

Status WriteWheel(const std::string& path, const ChartDetails& details) {
    const std::string svg = WheelSvgOf(details);
    if (path != "-") return WriteFileAtomically(path, svg);
    std::cout << svg;
    std::cout.flush();
    if (!std::cout) return Error{"The wheel could not be written to standard output."};
    return {};
}

}  // namespace zodiara::cli
