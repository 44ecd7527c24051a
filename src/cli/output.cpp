/*
 * Turns one chart and its reading into the command line's plain or coloured text, or into JSON.
 * FormatText lists each body's name, position and dignity, then the details text when there is
 * one, then the reading runs. In colour mode each run gets its own escape codes. Every JSON form
 * goes through WriteChartOutputJson, which builds a ChartFieldSource from the ChartOutput and
 * hands it to WriteChartJson. FormatJson indents the result; FormatJsonLine and AppendJsonLine
 * keep it on one line followed by a line feed.
 */
#include "output.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "details_output.h"
#include "reading/dignity.h"
#include "run/chart_fields.h"
#include "run/json_writer.h"

namespace zodiara::cli {
namespace {

// Terminal colours for the palette colours the reading uses; the dark blue becomes the
// terminal's blue, the light colours its bright variants.
// White headings vanish on a light terminal: they take the terminal's default colour.
const char* AnsiColour(int palette) {
    switch (palette) {
        case kColourDarkBlue: return "\x1b[34m";
        case kColourLightGreen: return "\x1b[92m";
        case kColourLightCyan: return "\x1b[96m";
        case kColourYellow: return "\x1b[93m";
        case kColourWhite: return "\x1b[39m";  // headings: bold in the terminal's own colour
        default: return "\x1b[39m";
    }
}

// Copies every byte except '\r', so a run whose lines end in CR LF prints with bare line feeds;
// reserving the input's size covers the longest possible result.
std::string WithoutCarriageReturns(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r') out += c;
    return out;
}

}  // namespace

std::string FormatText(const ChartOutput& chart, bool ansi) {
    const ChartResult& result = chart.state.result;
    std::string out;
    for (const Body body : kBodies) {
        out += fmt::format("{:<8} {}  {}\n", result.BodyNames[body], result.BodyPositions[body],
                           DignityName(chart.state.reading.BodyDignity[body]));
    }
    out += '\n';
    // Details appear only when the pointer is set and the Result holds a value; a failed Result
    // adds nothing to the text.
    if (chart.details && *chart.details) out += FormatDetailsText(**chart.details, ansi);
    for (const TextRun& run : chart.reading) {
        // Each run starts with a reset, so the bold or colour of the run before never carries
        // over; bold, when wanted, comes before the colour code.
        if (ansi) out += fmt::format("\x1b[0m{}{}", run.bold ? "\x1b[1m" : "", AnsiColour(run.colour));
        out += WithoutCarriageReturns(run.text);
    }
    // A closing reset leaves the terminal in its default style after the last run.
    if (ansi) out += "\x1b[0m";
    return out;
}

namespace {

// With `withReading` false the reading pointer stays null; the zone part joins the clock's list
// index, its offset in minutes and its zone text.
void WriteChartOutputJson(std::string& out, const ChartOutput& chart, bool withReading) {
    const ChartFieldSource source{
        .state = chart.state,
        .engine = chart.engine,
        .zone = {chart.clock.zoneIndex, chart.clock.offsetMinutes(), chart.clock.zone},
        .reading = withReading ? &chart.reading : nullptr,
        .details = chart.details,
    };
    JsonWriter json(out);
    WriteChartJson(json, source);
}

}  // namespace

std::string FormatJson(const ChartOutput& chart) {
    std::string line;
    WriteChartOutputJson(line, chart, true);
    // The one-line object is reformatted with indentation and ended with a line feed.
    return IndentedJson(line) + "\n";
}

std::string FormatJsonLine(const ChartOutput& chart, bool withReading) {
    std::string line;
    // Appending to an empty string gives exactly one line.
    AppendJsonLine(line, chart, withReading);
    return line;
}

void AppendJsonLine(std::string& line, const ChartOutput& chart, bool withReading) {
    WriteChartOutputJson(line, chart, withReading);
    line += '\n';
}

}  // namespace zodiara::cli
