#pragma once
// The reading step: classify each body's dignity in its sign and write the reading.

#include <cstdint>
#include <string>
#include <string_view>

#include "chart/chart_state.h"
#include "reading/dignity.h"
#include "reading/reading_sink.h"

namespace zodiara {

// Dignity of body (0 Sun .. 9 Pluto) in the sign with this exact three-letter abbreviation.
Dignity ClassifyDignity(int body, std::string_view signAbbreviation);

// The sign abbreviation of a short position text ("05 Leo 07" -> "Leo"): its 4th to 6th
// characters, fewer when the text is shorter, empty when it has three characters or less.
std::string_view SignOfPosition(std::string_view shortPosition);

// Full sign name of an exact abbreviation ("Sag" -> "Sagittarius"); empty when unknown.
std::string_view SignFullName(std::string_view signAbbreviation);

// "Sun is in Leo Rulership": name, " is in ", full sign name, a blank, the dignity word.
// Empty for Peregrine or an unknown sign.
std::string Headline(std::string_view bodyName, std::string_view signAbbreviation,
                     Dignity dignity);

// Reads state.result, fills state.reading and writes the whole reading through the sink,
// ending with ShowReading().
void WriteDignityReading(ChartState& state, ReadingSink& sink);

}  // namespace zodiara
