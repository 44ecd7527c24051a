#pragma once
// A chart's details as the wheel draws them, and the short note on each body's essential
// dignities that goes beside its place wherever the wheel shows a body in full.

#include <string>

#include "engine/body.h"
#include "run/chart_details.h"
#include "wheel/wheel_layout.h"

namespace zodiara {

// The longitudes, houses, angles, cusps and aspects of the details. A chart without houses
// (at a pole) has no wheel: its angles and cusps here are all 0.
WheelChart WheelChartOf(const ChartDetails& details);

// "peregrine, score −5", "domicile, triplicity (night), term, score +10", "no traditional
// dignities" for the outer planets; followed by "; precise: Virgo" where the precise engine
// puts the body in another sign.
std::string DignityNote(const ChartDetails& details, Body body);

}  // namespace zodiara
