#pragma once
// The three ways zodiara-cli prints a chart and its reading.

#include <string>
#include <vector>

#include "reading/reading_sink.h"
#include "run/chart_state.h"

namespace zodiara::cli {

enum class Format { Text, Ansi, Json };

struct ChartOutput {
    const ChartState& state;
    const std::vector<TextRun>& reading;
    const char* engine;  // "defined" or "precise"
};

std::string FormatText(const ChartOutput& chart, bool ansi);
std::string FormatJson(const ChartOutput& chart);

}  // namespace zodiara::cli
