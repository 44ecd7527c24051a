#pragma once
// A chart's details as the wheel draws them, and the short note on each body's essential
// dignities that goes beside its place wherever the wheel shows a body in full.

#include <string>

#include "engine/body.h"
#include "run/chart_details.h"
#include "run/judgement.h"
#include "wheel/wheel_layout.h"

namespace zodiara {

// The longitudes, houses, angles, cusps and aspects of the details. A chart without houses
// (at a pole) has no wheel: its angles and cusps here are all 0.
WheelChart WheelChartOf(const ChartDetails& details);
// The same with the judgement's marks: the lunar nodes and the Lot of Fortune (where there is
// one) at their places and in their houses, and ℞ for each body whose daily motion is negative.
WheelChart WheelChartOf(const ChartDetails& details, const Judgement& judgement);

// "peregrine, score −5", "domicile, triplicity (night), term, score +10", "no traditional
// dignities" for the outer planets; followed by "; precise: Virgo" where the precise engine
// puts the body in another sign.
std::string DignityNote(const ChartDetails& details, Body body);

// "retrograde" for a body whose daily motion is negative, else empty.
bool IsRetrograde(const Judgement& judgement, Body body);

// A classical body's accidental state: "accidental: house 10 +5, direct +4, swift +2, …,
// score +18, strength +13"; empty for the outer planets and where the accidental dignities
// were not judged.
std::string AccidentalNote(const Judgement& judgement, Body body);

// Points as printed: "+5", "−4" (a true minus sign), "0".
std::string SignedPoints(int points);

}  // namespace zodiara
