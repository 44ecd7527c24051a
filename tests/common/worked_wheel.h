#pragma once
// The worked birth (15 July 1980, 10:30 EST, New York) as a wheel: zodiara-cli's longitudes of
// the defined engine, an Ascendant at 24°30′ Virgo, the Midheaven at 24° Gemini and whole-sign
// houses from Virgo, with its aspects. For the wheel's tests and its benchmark.

#include <cmath>
#include <cstddef>

#include "reading/aspects.h"
#include "wheel/wheel_layout.h"

namespace zodiara::testing {

inline WheelChart WorkedWheel() {
    WheelChart chart;
    chart.longitudesDeg.values = {113.55382771365929, 152.70105558790965, 107.54422731179294,
                                  77.72867788036906,  183.04089405444682, 158.80673640820245,
                                  172.85953574805555, 231.87711651768845, 260.7408680699151,
                                  199.3318361692235};
    chart.ascendantDeg = 174.5;
    chart.midheavenDeg = 84.0;
    for (std::size_t h = 0; h < 12; ++h) chart.cuspsDeg[h] = std::fmod(150.0 + 30.0 * static_cast<double>(h), 360.0);
    for (const Body body : kBodies)
        chart.houses[body] = (static_cast<int>(chart.longitudesDeg[body] / 30.0) - 5 + 12) % 12 + 1;
    chart.aspects = FindAspects(chart.longitudesDeg);
    return chart;
}

}  // namespace zodiara::testing
