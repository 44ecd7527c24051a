#pragma once
// The reading step: classify each body's dignity in its sign and write the reading.

#include <cstdint>
#include <string_view>

#include "chart/chart_state.h"
#include "reading/dignity.h"
#include "reading/reading_sink.h"

namespace zodiara {

// Dignity of body (0 Sun .. 9 Pluto) in the sign with this exact three-letter abbreviation.
Dignity ClassifyDignity(int body, std::string_view signAbbreviation);

// Reads state.result, fills state.reading and writes the whole reading through the sink,
// ending with ShowReading().
void WriteDignityReading(ChartState& state, ReadingSink& sink);

}  // namespace zodiara
