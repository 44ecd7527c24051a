#include "output.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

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
    for (const TextRun& run : chart.reading) {
        if (ansi) out += fmt::format("\x1b[0m{}{}", run.bold ? "\x1b[1m" : "", AnsiColour(run.colour));
        out += WithoutCarriageReturns(run.text);
    }
    if (ansi) out += "\x1b[0m";
    return out;
}

namespace {

// The palette colour as "#RRGGBB".
std::string RgbText(int palette) {
    const auto c = PaletteRgb(palette);
    return c ? fmt::format("#{:02X}{:02X}{:02X}", c->r, c->g, c->b) : std::string();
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
    birth["utc_offset_minutes"] = clock.zoneIndex ? ZoneOffsetMinutes(*clock.zoneIndex) : clock.offsetMinutes;
    birth["dst"] = b.IsDaylightSaving != kFalse;
    birth["latitude"] = LatitudeDeg(b);
    birth["longitude"] = LongitudeDeg(b);
    birth["zone_index"] = clock.zoneIndex ? nlohmann::ordered_json(*clock.zoneIndex) : nullptr;
    birth["zone_name"] = clock.zoneIndex ? nlohmann::ordered_json(std::string(ZoneName(*clock.zoneIndex))) : nullptr;
    birth["zone"] = clock.zoneIndex ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(clock.zone);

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
        for (const TextRun& run : chart.reading)
            reading.push_back({{"text", run.text}, {"bold", run.bold}, {"colour", run.colour}, {"rgb", RgbText(run.colour)}});
        root["reading"] = std::move(reading);
    }
    return root;
}

}  // namespace

std::string FormatJson(const ChartOutput& chart) {
    // Full double precision for the longitudes; invalid UTF-8 in a name is replaced, not fatal.
    return ChartJson(chart, true).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string FormatBatchJsonAsTree(const ChartOutput& chart, const ChartDetails& details, bool withReading) {
    nlohmann::ordered_json root = ChartJson(chart, withReading);
    root["angles"] = {{"ascendant", details.houses.ascendantDeg}, {"midheaven", details.houses.midheavenDeg}};
    nlohmann::ordered_json essential = nlohmann::ordered_json::array();
    for (const Body body : kBodies) {
        const DignityRow& row = details.dignities[body];
        nlohmann::ordered_json entry = {{"name", std::string(BodyName(body))}, {"house", details.house[body]}};
        entry["score"] = row.dignities ? nlohmann::ordered_json(row.dignities->score) : nullptr;
        essential.push_back(std::move(entry));
    }
    root["essential"] = std::move(essential);
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

namespace {

// JSON text written straight into a string, exactly as the tree's compact dump writes it.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void key(std::string_view name) {
        separate();
        out_ += '"';
        out_ += name;  // the keys are plain ASCII
        out_ += "\":";
        fresh_ = true;
    }
    void open(char bracket) {
        separate();
        out_ += bracket;
        fresh_ = true;
    }
    void close(char bracket) {
        out_ += bracket;
        fresh_ = false;
    }
    void string(std::string_view text) {
        separate();
        if (IsPlain(text)) {
            out_ += '"';
            out_ += text;
            out_ += '"';
        } else {
            out_ += JsonString(text);  // escapes and invalid UTF-8 as the tree writes them
        }
    }
    void number(double value) {
        separate();
        if (!std::isfinite(value)) {
            out_ += "null";
            return;
        }
        std::array<char, 64> buffer{};
        const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        out_.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    }
    void integer(long long value) {
        separate();
        const fmt::format_int digits(value);
        out_.append(digits.data(), digits.size());
    }
    void boolean(bool value) {
        separate();
        out_ += value ? "true" : "false";
    }
    void null() {
        separate();
        out_ += "null";
    }

private:
    // Printable ASCII without a quote or a backslash: written as it is.
    static bool IsPlain(std::string_view text) {
        for (const char c : text)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f || c == '"' || c == '\\')
                return false;
        return true;
    }
    void separate() {
        if (!fresh_) out_ += ',';
        fresh_ = false;
    }

    std::string& out_;
    bool fresh_ = true;
};

}  // namespace

std::string FormatBatchJson(const ChartOutput& chart, const ChartDetails& details, bool withReading) {
    const BirthData& b = chart.state.birth;
    const BirthClock& clock = chart.clock;
    std::string text;
    text.reserve(withReading ? 8192 : 2048);
    JsonWriter w(text);
    w.open('{');
    w.key("schema"), w.integer(2);
    w.key("engine"), w.string(chart.engine);
    w.key("birth"), w.open('{');
    w.key("Name"), w.string(b.Name);
    w.key("Month"), w.integer(b.Month);
    w.key("Day"), w.integer(b.Day);
    w.key("Year"), w.integer(b.Year);
    w.key("Hour"), w.integer(b.Hour);
    w.key("Minute"), w.integer(b.Minute);
    w.key("ZoneHours"), w.integer(b.ZoneHours);
    w.key("ZoneMinutes"), w.integer(b.ZoneMinutes);
    w.key("ZoneHoursText"), w.string(b.ZoneHoursText);
    w.key("ZoneMinutesText"), w.string(b.ZoneMinutesText);
    w.key("LonDeg"), w.integer(b.LonDeg);
    w.key("LonMin"), w.integer(b.LonMin);
    w.key("LatDeg"), w.integer(b.LatDeg);
    w.key("LatMin"), w.integer(b.LatMin);
    w.key("IsEast"), w.integer(b.IsEast);
    w.key("IsNorth"), w.integer(b.IsNorth);
    w.key("IsDaylightSaving"), w.integer(b.IsDaylightSaving);
    w.key("City"), w.string(b.City);
    w.key("State"), w.string(b.State);
    w.key("Country"), w.string(b.Country);
    w.key("utc_offset_minutes"), w.integer(clock.zoneIndex ? ZoneOffsetMinutes(*clock.zoneIndex) : clock.offsetMinutes);
    w.key("dst"), w.boolean(b.IsDaylightSaving != kFalse);
    w.key("latitude"), w.number(LatitudeDeg(b));
    w.key("longitude"), w.number(LongitudeDeg(b));
    w.key("zone_index");
    if (clock.zoneIndex) w.integer(*clock.zoneIndex); else w.null();
    w.key("zone_name");
    if (clock.zoneIndex) w.string(ZoneName(*clock.zoneIndex)); else w.null();
    w.key("zone");
    if (clock.zoneIndex) w.null(); else w.string(clock.zone);
    w.close('}');

    const ChartResult& result = chart.state.result;
    w.key("bodies"), w.open('[');
    for (const Body body : kBodies) {
        w.open('{');
        w.key("name"), w.string(result.BodyNames[body]);
        w.key("position"), w.string(result.BodyPositions[body]);
        w.key("sign"), w.string(SignOfPosition(result.BodyPositions[body]));
        w.key("longitude"), w.number(chart.state.Longitude(body));
        w.key("dignity"), w.string(DignityName(chart.state.reading.BodyDignity[body]));
        w.close('}');
    }
    w.close(']');
    if (withReading) {
        w.key("reading"), w.open('[');
        for (const TextRun& run : chart.reading) {
            w.open('{');
            w.key("text"), w.string(run.text);
            w.key("bold"), w.boolean(run.bold);
            w.key("colour"), w.integer(run.colour);
            w.key("rgb"), w.string(RgbText(run.colour));
            w.close('}');
        }
        w.close(']');
    }
    w.key("angles"), w.open('{');
    w.key("ascendant"), w.number(details.houses.ascendantDeg);
    w.key("midheaven"), w.number(details.houses.midheavenDeg);
    w.close('}');
    w.key("essential"), w.open('[');
    for (const Body body : kBodies) {
        const DignityRow& row = details.dignities[body];
        w.open('{');
        w.key("name"), w.string(BodyName(body));
        w.key("house"), w.integer(details.house[body]);
        w.key("score");
        if (row.dignities) w.integer(row.dignities->score); else w.null();
        w.close('}');
    }
    w.close(']');
    w.close('}');
    text += '\n';
    return text;
}

std::string JsonString(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zodiara::cli
