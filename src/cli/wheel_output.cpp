#include "wheel_output.h"

#include <iostream>

#include "run/chart_wheel.h"
#include "storage/atomic_file.h"
#include "wheel/wheel_layout.h"
#include "wheel/wheel_svg.h"

namespace zodiara::cli {

// With the traditional judgement, the nodes, the Lot of Fortune and the retrograde marks too.
std::string WheelSvgOf(const ChartDetails& details) {
    const bool judged = details.judgement && *details.judgement;
    const WheelChart chart = judged ? WheelChartOf(details, **details.judgement) : WheelChartOf(details);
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
