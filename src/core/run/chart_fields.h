#pragma once
// The fields of a chart's output, listed once: each with its name, where its value comes from
// and how each output shows it. The JSON document and its lines, the text table of the command
// line, the columns of a data set and the Chart window's table are all written from these
// lists, so a new field is one entry in a list of run/chart_fields.cpp and the functions that
// give its value.
//
// Per body (kBodyFieldTable, in the order every output shows them; an empty name or a null
// function leaves the field out of that output):
//   key           the key in each entry of "bodies" in the JSON
//   column        the data set's column "<body>_<column>" (sun_house)
//   heading       the Chart window's column heading; shortHeading the text table's
//   width         the text table's column, in characters; textAlign, windowAlign
//   explanation   the tooltip of the Chart window's heading
//   need          Need::Details for a field of the houses and dignities (left out when they
//                 were not asked for)
//   json          writes the key and the value (or nothing: "precise_sign" is there only where
//                 the engines differ)
//   cell          the data set's cell
//   mark          the text table's cell, display the Chart window's; a field with a heading but
//                 no short heading ("Note") stands on a line of its own under the text row
//   parts         a field made of fields ("essential"): the JSON writes them as one object, the
//                 tables and the data set show each part in its own column
// For example the house:
//     {"house", "house", "House", "House", 6, Align::Right, Align::Centre,
//      "The house the body stands in", Need::Details, HouseJson, HouseCell, HouseText, HouseText, {}}
// The chart's own keys (kChartFields: "schema" .. "aspects") and those of "birth"
// (kBirthFields) are listed the same way, with a key, what they need and a JSON writer.
//
// The JSON writer's calls are made straight from the lists, known when they are compiled: a
// line costs what a hand-written writer's does.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/body.h"
#include "reading/reading_sink.h"
#include "result.h"
#include "run/chart_details.h"
#include "run/chart_state.h"
#include "run/json_writer.h"

namespace zodiara {

// The zone a birth's clock was given in: a list entry, or an offset the list need not hold.
struct BirthZone {
    std::optional<int> listIndex;  // the list entry, 0..70
    int offsetMinutes = 0;         // otherwise: minutes east of Universal Time
    std::string_view name;         // otherwise: the IANA zone or the offset ("UTC+5:45")
};

// What the fields of one chart are read from.
struct ChartFieldSource {
    const ChartState& state;
    std::string_view engine;  // "defined" or "precise"
    BirthZone zone;
    // The reading's runs; null leaves "reading" out.
    const std::vector<TextRun>* reading = nullptr;
    // The houses, dignities, receptions and aspects: null when they were not asked for (their
    // fields are left out), an error when they could not be computed (their fields are null).
    const Result<ChartDetails>* details = nullptr;
};

// What the fields' functions read: the source, and its details where they were computed.
struct ChartValues {
    explicit ChartValues(const ChartFieldSource& chart)
        : source(chart), details(chart.details && *chart.details ? &**chart.details : nullptr) {}
    const ChartFieldSource& source;
    const ChartDetails* details;  // null when not asked for or not computed
};

// Which part of the chart a field needs; a field whose part is missing is left out.
enum class Need { Chart, Reading, Details };

// Where a table's cells stand in their column.
enum class Align { Left, Right, Centre };

struct BodyField {
    std::string_view key;
    std::string_view column;
    std::string_view heading;
    std::string_view shortHeading;
    std::size_t width;  // the text table's column, in characters
    Align textAlign;    // in the text table
    Align windowAlign;  // in the Chart window
    std::string_view explanation;
    Need need;
    void (*json)(JsonWriter& json, std::string_view key, ChartValues chart, Body body);
    void (*cell)(std::string& out, ChartValues chart, Body body);
    std::string (*mark)(const ChartDetails& details, Body body);
    std::string (*display)(const ChartDetails& details, Body body);
    std::span<const BodyField> parts;
};

// A key of the chart's JSON object, or of its "birth".
struct ChartField {
    std::string_view key;
    Need need;
    void (*json)(JsonWriter& json, std::string_view key, ChartValues chart);
};

// The fields of each body, in the order every output shows them.
std::span<const BodyField> BodyFields();

// The field of a body with this JSON key, a part's as well ("house", "score"); null for none.
const BodyField* FindBodyField(std::string_view key);

// The columns of the tables (and of a data set): the fields that have a heading (a column
// name), with the parts of a field in its place.
const std::vector<const BodyField*>& TableColumns();
const std::vector<const BodyField*>& DataSetColumns();

// The chart as one JSON object, "schema" first.
void WriteChartJson(JsonWriter& json, const ChartFieldSource& chart);

// The data set's columns of every body (sun_position .. pluto_score) and their cells.
void AppendDataSetHeader(std::vector<std::string>& header);
void AppendDataSetCells(std::vector<std::string>& cells, const ChartFieldSource& chart);

}  // namespace zodiara
