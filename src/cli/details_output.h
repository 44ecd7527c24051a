#pragma once
// What zodiara-cli shows beside the reading: the angles and houses, the sect, the table of
// essential dignities, the mutual receptions and the aspects, as JSON keys and as a text table.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/houses.h"
#include "json_writer.h"
#include "result.h"
#include "run/chart_details.h"

namespace zodiara::cli {

// Adds the details to a chart's JSON: the top-level keys "angles", "houses", "sect",
// "receptions" and "aspects" after the keys already there, and to each entry of
// root["bodies"] (ten, Sun..Pluto) the keys "house", "essential" and, where the precise
// engine's sign differs, "precise_sign". Existing keys are left as they are. When the details
// could not be computed every new key is null (and "precise_sign" absent).
void AddDetailsJson(nlohmann::ordered_json& root, const Result<ChartDetails>& details);

// The same keys written straight into a line: WriteBodyDetailsJson inside the object of
// `body` after its own keys, WriteDetailsJson after the chart's keys; the text is the one
// AddDetailsJson's tree dumps to.
void WriteBodyDetailsJson(JsonWriter& json, const Result<ChartDetails>& details, Body body);
void WriteDetailsJson(JsonWriter& json, const Result<ChartDetails>& details);

// The table of essential dignities followed by the angles, the houses, the sect, the
// receptions and the aspects, as lines of at most 80 columns, ending with an empty line.
// Bold headings when ansi.
std::string FormatDetailsText(const ChartDetails& details, bool ansi);

// "Placidus has no solution at this latitude; Porphyry houses are shown", or empty when the
// cusps are of the system asked for.
std::string FallbackNotice(const HouseCusps& houses);

// Why a chart has no details, for standard error.
std::string NoDetailsMessage(const Error& error);

}  // namespace zodiara::cli
