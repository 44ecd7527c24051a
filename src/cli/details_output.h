#pragma once
// What zodiara-cli shows beside the reading: the table of essential dignities, the angles and
// houses, the sect, the mutual receptions and the aspects, as text (their JSON keys are
// written from run/chart_fields.h).

#include <optional>
#include <string>
#include <string_view>

#include "engine/houses.h"
#include "result.h"
#include "run/chart_details.h"

namespace zodiara::cli {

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
