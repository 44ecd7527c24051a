#include "wheel_output.h"

#include <iostream>

#include "storage/atomic_file.h"
#include "wheel/wheel_layout.h"
#include "wheel/wheel_svg.h"

namespace zodiara::cli {

std::string WheelSvgOf(const ChartDetails& details) {
    WheelChart chart;
    chart.longitudesDeg = details.longitudesDeg;
    chart.houses = details.house;
    chart.ascendantDeg = details.houses.ascendantDeg;
    chart.midheavenDeg = details.houses.midheavenDeg;
    chart.cuspsDeg = details.houses.cuspsDeg;
    chart.aspects = details.aspects;
    return WheelSvg(LayOutWheel(chart, kWheelSizePx));
}

Status WriteWheel(const std::string& path, const ChartDetails& details) {
    const std::string svg = WheelSvgOf(details);
    if (path != "-") return WriteFileAtomically(path, svg);
    std::cout << svg;
    std::cout.flush();
    if (!std::cout) return Error{"The wheel could not be written to standard output."};
    return {};
}

}  // namespace zodiara::cli
