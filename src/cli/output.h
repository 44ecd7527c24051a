#pragma once
// The three ways zodiara-cli prints a chart and its reading, and the object of one birth in
// a batch.

#include <string>
#include <string_view>
#include <vector>

#include "reading/reading_sink.h"
#include "result.h"
#include "run/chart_details.h"
#include "run/chart_state.h"
#include "zone_option.h"

namespace zodiara::cli {

enum class Format { Text, Ansi, Json };

struct ChartOutput {
    const ChartState& state;
    const std::vector<TextRun>& reading;
    const char* engine;       // "defined" or "precise"
    const BirthClock& clock;  // the list entry, or the offset the record's zone fields were filled from
    // The houses, dignity table, receptions and aspects shown beside the reading; none shown
    // when null. When they could not be computed the text leaves them out and the JSON has
    // their keys as null.
    const Result<ChartDetails>* details = nullptr;
};

std::string FormatText(const ChartOutput& chart, bool ansi);

// The chart as one JSON document. "schema" is 2; "birth" holds the record's own fields, then
// plain values: "utc_offset_minutes" (the zone's offset, East positive, without the daylight-
// saving hour, which "dst" tells), "dst", "latitude" and "longitude" (signed decimal degrees,
// North and East positive), "zone_index" and "zone_name" (null for a clock that is not a list
// entry) and "zone" (the IANA zone or the UTC offset given, null for a list entry). Each
// reading run has "rgb" ("#RRGGBB") beside its palette "colour".
std::string FormatJson(const ChartOutput& chart);

// One birth of a batch as one line of JSON Lines: the object of FormatJson on one line,
// without "reading" unless `withReading`.
std::string FormatJsonLine(const ChartOutput& chart, bool withReading);

// The line of FormatJsonLine added to the end of `line`, for a batch that reuses one buffer.
void AppendJsonLine(std::string& line, const ChartOutput& chart, bool withReading);


}  // namespace zodiara::cli
