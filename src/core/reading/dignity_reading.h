#pragma once
// The dignities reading: each body's dignity in its sign, the reading tables made from a
// chart, and the reading written through a sink.

#include <string>
#include <string_view>

#include "engine/body.h"
#include "engine/chart_result.h"
#include "reading/dignity.h"
#include "reading/reading_sink.h"
#include "reading/reading_tables.h"

namespace zodiara {

// Dignity of a body in the sign with this exact three-letter abbreviation.
Dignity ClassifyDignity(Body body, std::string_view signAbbreviation);

// The sign abbreviation of a short position text ("05 Leo 07" -> "Leo"): its 4th to 6th
// characters, fewer when the text is shorter, empty when it has three characters or less.
std::string_view SignOfPosition(std::string_view shortPosition);

// Full sign name of an exact abbreviation ("Sag" -> "Sagittarius"); empty when unknown.
std::string_view SignFullName(std::string_view signAbbreviation);

// "Sun is in Leo Rulership": name, " is in ", full sign name, a blank, the dignity's name.
// Empty for Peregrine or an unknown sign.
std::string Headline(std::string_view bodyName, std::string_view signAbbreviation, Dignity dignity);

// The reading tables of a chart, written into tables (reusing their storage).
void FillReadingTables(const ChartResult& chart, ReadingTables& tables);

// The bodies' dignities only, as FillReadingTables gives them, with every text slot left
// empty: for a chart whose reading is not wanted.
void ClassifyBodies(const ChartResult& chart, ReadingTables& tables);

// Writes the whole reading of a chart and its tables through the sink, ending with
// ShowReading(). A sink that throws on one operation loses that piece only.
void WriteReading(const ChartResult& chart, const ReadingTables& tables, ReadingSink& sink);

}  // namespace zodiara
