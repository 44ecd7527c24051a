#pragma once
// The three ways zodiara-cli prints a chart and its reading, and the object of one birth in
// a batch.

#include <string>
#include <string_view>
#include <vector>

#include "reading/reading_sink.h"
#include "run/chart_details.h"
#include "run/chart_state.h"
#include "zone_option.h"

namespace zodiara::cli {

enum class Format { Text, Ansi, Json };

struct ChartOutput {
    const ChartState& state;
    const std::vector<TextRun>& reading;
    const char* engine;      // "defined" or "precise"
    const BirthClock& clock;  // the list entry, or the offset the record's zone fields were filled from
};

std::string FormatText(const ChartOutput& chart, bool ansi);

// The chart as one JSON document. "schema" is 2; "birth" holds the record's own fields, then
// plain values: "utc_offset_minutes" (the zone's offset, East positive, without the daylight-
// saving hour, which "dst" tells), "dst", "latitude" and "longitude" (signed decimal degrees,
// North and East positive), "zone_index" and "zone_name" (null for a clock that is not a list
// entry) and "zone" (the IANA zone or the UTC offset given, null for a list entry). Each
// reading run has "rgb" ("#RRGGBB") beside its palette "colour".
std::string FormatJson(const ChartOutput& chart);

// One birth of a batch as one line of JSON Lines: the object of FormatJson without "reading"
// (unless `withReading`), with the angles and each body's house and essential dignities.
// Written directly, without building a JSON tree, for speed.
std::string FormatBatchJson(const ChartOutput& chart, const ChartDetails& details, bool withReading);

// The same text built as a JSON tree: slower, kept as the reference the direct writing is
// held to.
std::string FormatBatchJsonAsTree(const ChartOutput& chart, const ChartDetails& details, bool withReading);

// The text as a JSON string, quotes included; invalid UTF-8 is replaced.
std::string JsonString(std::string_view text);

}  // namespace zodiara::cli
