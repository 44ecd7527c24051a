#pragma once
// The precise engine: apparent tropical positions of date for the ten bodies, from the
// Swiss Ephemeris, with one Universal Time for all of them.

#include "chart/chart_state.h"

namespace zodiara {

// Fills state.MoonLongitude, state.MoonPositionText, state.PlanetLongitudes,
// state.PlanetPositionTexts and state.result exactly as the defined engine's steps do, so
// that the reading and everything after it are unchanged.
void ComputePrecisePositions(ChartState& state);

}  // namespace zodiara
