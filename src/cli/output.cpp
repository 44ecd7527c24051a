#include "output.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "details_output.h"
#include "json_writer.h"
#include "provenance.h"
#include "reading/dignity.h"
#include "reading/dignity_reading.h"
#include "chart/zones.h"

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
    if (chart.details && *chart.details) out += FormatDetailsText(**chart.details, ansi);
    for (const TextRun& run : chart.reading) {
        if (ansi) out += fmt::format("\x1b[0m{}{}", run.bold ? "\x1b[1m" : "", AnsiColour(run.colour));
        out += WithoutCarriageReturns(run.text);
    }
    if (ansi) out += "\x1b[0m";
    return out;
}

namespace {

// The palette colour as "#RRGGBB", put in `room`; empty for an index not in the palette.
std::string_view RgbText(int palette, std::array<char, 7>& room) {
    const auto c = PaletteRgb(palette);
    if (!c) return {};
    constexpr char kHex[] = "0123456789ABCDEF";
    const auto hex = [&](int value, int shift) { return kHex[(value >> shift) & 0xF]; };
    room = {'#', hex(c->r, 4), hex(c->r, 0), hex(c->g, 4), hex(c->g, 0), hex(c->b, 4), hex(c->b, 0)};
    return {room.data(), room.size()};
}

nlohmann::ordered_json ChartJson(const ChartOutput& chart, bool withReading) {
    const BirthData& b = chart.state.birth;
    nlohmann::ordered_json birth = {
        {"Name", b.Name}, {"Month", b.Month}, {"Day", b.Day}, {"Year", b.Year}, {"Hour", b.Hour},
        {"Minute", b.Minute}, {"ZoneHours", b.ZoneHours}, {"ZoneMinutes", b.ZoneMinutes},
        {"ZoneHoursText", b.ZoneHoursText}, {"ZoneMinutesText", b.ZoneMinutesText}, {"LonDeg", b.LonDeg},
        {"LonMin", b.LonMin}, {"LatDeg", b.LatDeg}, {"LatMin", b.LatMin}, {"IsEast", b.IsEast},
        {"IsNorth", b.IsNorth}, {"IsDaylightSaving", b.IsDaylightSaving}, {"City", b.City},
        {"State", b.State}, {"Country", b.Country},
    };
    const BirthClock& clock = chart.clock;
    birth["utc_offset_minutes"] = clock.zoneIndex ? ZoneOffsetMinutes(*clock.zoneIndex) : clock.offsetMinutes();
    birth["dst"] = b.IsDaylightSaving != kFalse;
    birth["latitude"] = LatitudeDeg(b);
    birth["longitude"] = LongitudeDeg(b);
    birth["zone_index"] = clock.zoneIndex ? nlohmann::ordered_json(*clock.zoneIndex) : nullptr;
    birth["zone_name"] = clock.zoneIndex ? nlohmann::ordered_json(std::string(ZoneName(*clock.zoneIndex))) : nullptr;
    birth["zone"] = clock.zoneIndex ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(clock.zone);
    const std::optional<Moment>& moment = chart.state.moment;
    birth["ut"] = moment ? nlohmann::ordered_json(UtText(*moment)) : nullptr;
    birth["jd_ut"] = moment ? nlohmann::ordered_json(moment->jdUt) : nullptr;

    nlohmann::ordered_json bodies = nlohmann::ordered_json::array();
    const ChartResult& result = chart.state.result;
    for (const Body body : kBodies) {
        bodies.push_back({
            {"name", result.BodyNames[body]},
            {"position", result.BodyPositions[body]},
            {"sign", SignOfPosition(result.BodyPositions[body])},
            {"longitude", chart.state.Longitude(body)},
            {"dignity", DignityName(chart.state.reading.BodyDignity[body])},
        });
    }
    nlohmann::ordered_json root = {{"schema", 2}, {"engine", chart.engine}, {"birth", birth}, {"bodies", bodies}};
    if (withReading) {
        nlohmann::ordered_json reading = nlohmann::ordered_json::array();
        std::array<char, 7> room;
        for (const TextRun& run : chart.reading)
            reading.push_back({{"text", run.text},
                               {"bold", run.bold},
                               {"colour", run.colour},
                               {"rgb", std::string(RgbText(run.colour, room))}});
        root["reading"] = std::move(reading);
    }
    if (chart.details) AddDetailsJson(root, *chart.details);
    root["ephemeris"] = EphemerisJson();
    return root;
}

// ChartJson's tree, written in the same order.
void WriteBirthJson(JsonWriter& json, const BirthData& b, const BirthClock& clock, const std::optional<Moment>& moment) {
    json.Key("birth").BeginObject();
    json.Key("Name").String(b.Name);
    json.Key("Month").Integer(b.Month);
    json.Key("Day").Integer(b.Day);
    json.Key("Year").Integer(b.Year);
    json.Key("Hour").Integer(b.Hour);
    json.Key("Minute").Integer(b.Minute);
    json.Key("ZoneHours").Integer(b.ZoneHours);
    json.Key("ZoneMinutes").Integer(b.ZoneMinutes);
    json.Key("ZoneHoursText").String(b.ZoneHoursText);
    json.Key("ZoneMinutesText").String(b.ZoneMinutesText);
    json.Key("LonDeg").Integer(b.LonDeg);
    json.Key("LonMin").Integer(b.LonMin);
    json.Key("LatDeg").Integer(b.LatDeg);
    json.Key("LatMin").Integer(b.LatMin);
    json.Key("IsEast").Integer(b.IsEast);
    json.Key("IsNorth").Integer(b.IsNorth);
    json.Key("IsDaylightSaving").Integer(b.IsDaylightSaving);
    json.Key("City").String(b.City);
    json.Key("State").String(b.State);
    json.Key("Country").String(b.Country);
    json.Key("utc_offset_minutes").Integer(clock.zoneIndex ? ZoneOffsetMinutes(*clock.zoneIndex) : clock.offsetMinutes());
    json.Key("dst").Bool(b.IsDaylightSaving != kFalse);
    json.Key("latitude").Number(LatitudeDeg(b));
    json.Key("longitude").Number(LongitudeDeg(b));
    if (clock.zoneIndex) {
        json.Key("zone_index").Integer(*clock.zoneIndex);
        json.Key("zone_name").String(ZoneName(*clock.zoneIndex));
        json.Key("zone").Null();
    } else {
        json.Key("zone_index").Null();
        json.Key("zone_name").Null();
        json.Key("zone").String(clock.zone);
    }
    if (moment) {
        json.Key("ut").String(UtText(*moment));
        json.Key("jd_ut").Number(moment->jdUt);
    } else {
        json.Key("ut").Null();
        json.Key("jd_ut").Null();
    }
    json.EndObject();
}

void WriteBodyJson(JsonWriter& json, const ChartOutput& chart, Body body) {
    const ChartResult& result = chart.state.result;
    json.BeginObject();
    json.Key("name").String(result.BodyNames[body]);
    json.Key("position").String(result.BodyPositions[body]);
    json.Key("sign").String(SignOfPosition(result.BodyPositions[body]));
    json.Key("longitude").Number(chart.state.Longitude(body));
    json.Key("dignity").String(DignityName(chart.state.reading.BodyDignity[body]));
    if (chart.details) WriteBodyDetailsJson(json, *chart.details, body);
    json.EndObject();
}

void WriteReadingJson(JsonWriter& json, const std::vector<TextRun>& reading) {
    json.Key("reading").BeginArray();
    std::array<char, 7> room;
    for (const TextRun& run : reading) {
        json.BeginObject();
        json.Key("text").String(run.text);
        json.Key("bold").Bool(run.bold);
        json.Key("colour").Integer(run.colour);
        json.Key("rgb").String(RgbText(run.colour, room));
        json.EndObject();
    }
    json.EndArray();
}

void WriteChartJson(JsonWriter& json, const ChartOutput& chart, bool withReading) {
    json.BeginObject();
    json.Key("schema").Integer(2);
    json.Key("engine").String(chart.engine);
    WriteBirthJson(json, chart.state.birth, chart.clock, chart.state.moment);
    json.Key("bodies").BeginArray();
    for (const Body body : kBodies) WriteBodyJson(json, chart, body);
    json.EndArray();
    if (withReading) WriteReadingJson(json, chart.reading);
    if (chart.details) WriteDetailsJson(json, *chart.details);
    WriteEphemerisJson(json);
    json.EndObject();
}

}  // namespace

std::string FormatJson(const ChartOutput& chart) {
    // Full double precision for the longitudes; invalid UTF-8 in a name is replaced, not fatal.
    return ChartJson(chart, true).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string FormatJsonLine(const ChartOutput& chart, bool withReading) {
    std::string line;
    AppendJsonLine(line, chart, withReading);
    return line;
}

void AppendJsonLine(std::string& line, const ChartOutput& chart, bool withReading) {
    {
        JsonWriter json(line);
        WriteChartJson(json, chart, withReading);
    }
    line += '\n';
}

std::string FormatJsonLineFromTree(const ChartOutput& chart, bool withReading) {
    return ChartJson(chart, withReading).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string JsonString(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zodiara::cli
