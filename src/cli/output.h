#pragma once
// The three ways zodiara-cli prints a chart and its reading.

#include <string>
#include <vector>

#include "reading/reading_sink.h"
#include "result.h"
#include "run/chart_details.h"
#include "run/chart_state.h"

namespace zodiara::cli {

enum class Format { Text, Ansi, Json };

struct ChartOutput {
    const ChartState& state;
    const std::vector<TextRun>& reading;
    const char* engine;  // "defined" or "precise"
    // The houses, dignity table, receptions and aspects shown beside the reading; none shown
    // when null. When they could not be computed the text leaves them out and the JSON has
    // their keys as null.
    const Result<ChartDetails>* details = nullptr;
};

std::string FormatText(const ChartOutput& chart, bool ansi);
std::string FormatJson(const ChartOutput& chart);

}  // namespace zodiara::cli
