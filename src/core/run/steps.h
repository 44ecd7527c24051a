#pragma once
// The steps of a calculation, each reading and writing the chart state. A step that fails
// stops where it is: what it wrote stays, the rest keeps the previous run's values. No step
// throws.

#include "chart/form_values.h"
#include "reading/reading_sink.h"
#include "run/chart_state.h"

namespace zodiara {

// Copies the entry form into the birth record, field by field in the defined order. A field
// whose value does not convert (not a number, outside 16 bits, zone index outside 0..71)
// keeps the value it had; the other fields are still captured.
void CaptureForm(const FormValues& form, ChartState& state);

// The defined engine's Moon: reads state.birth, sets MoonLongitude and MoonPositionText.
void ComputeMoon(ChartState& state);

// The defined engine's planets: writes the body names, then the planets' longitudes and long
// texts, then every body's short position; the Moon's is taken over from MoonPositionText.
// Stops after the names when the birth's Universal Time does not exist, and before the
// Moon's short position when MoonPositionText is not a position text.
void ComputePlanets(ChartState& state);

// The precise engine: the same fields as ComputeMoon and ComputePlanets together, from the
// Swiss Ephemeris at state.moment. Stops after the names when there is no moment or on any
// failure of the engine.
void ComputePrecisePositions(ChartState& state);

// The reading step: fills state.reading from state.result and writes the reading. For a
// sink that keeps no text (NullSink) only the dignities are filled and the texts left empty.
void WriteDignityReading(ChartState& state, ReadingSink& sink);

}  // namespace zodiara
