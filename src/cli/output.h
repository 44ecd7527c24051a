#pragma once
// The three ways zodiara-cli prints a chart and its reading.

#include <string>
#include <vector>

#include "chart/chart_state.h"
#include "reading/reading_sink.h"

namespace zodiara::cli {

enum class Format { Text, Ansi, Json };

struct ChartOutput {
    const ChartState& state;
    const std::vector<TextRun>& reading;
    const char* engine;  // "defined" or "precise"
};

std::string FormatText(const ChartOutput& chart, bool ansi);
std::string FormatJson(const ChartOutput& chart);

// Longitude of a chart slot (0 Sun .. 9 Pluto) in degrees.
double BodyLongitude(const ChartState& state, int slot);

}  // namespace zodiara::cli
