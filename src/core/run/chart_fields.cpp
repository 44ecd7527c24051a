/*
 * Describes every output value of a chart once, in constant tables: per-body fields (BodyField,
 * whose parts nest one level) and per-chart fields (ChartField). Three outputs read these tables.
 * The JSON writer expands them at compile time into a sequence of direct calls, in table order.
 * The table and window columns, and the data set's header and cells, come from column lists
 * flattened from the tables and kept in statics. Each field carries a Need tag: Chart fields are
 * always written, Reading fields only when a reading exists, and Details fields only when chart
 * details were computed.
 */
#include "run/chart_fields.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "chart/zones.h"
#include "engine/precise.h"
#include "reading/chart_texts.h"
#include "reading/dignity.h"
#include "reading/dignity_reading.h"
#include "reading/essential_dignities_data.h"

namespace zodiara {
namespace {

namespace points = data;

// ---- Values ----------------------------------------------------------------------------

const std::optional<EssentialDignities>& Dignities(const ChartDetails& details, Body body) {
    // Empty for bodies that have no essential dignities. The returned reference points into
    // details, which must outlive its use.
    return details.dignities[body].dignities;
}

// The position text comes from the run's result; the sign functions below take the sign from this
// text.
std::string_view Position(ChartValues chart, Body body) { return chart.source.state.result.BodyPositions[body]; }

// "+5", "-4", "0".
std::string Points(int value) { return value > 0 ? fmt::format("+{}", value) : fmt::format("{}", value); }

// ---- Per body ---------------------------------------------------------------------------

[[gnu::always_inline]] inline void NameJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    json.Key(key).String(chart.source.state.result.BodyNames[body]);
}
// Takes the name from BodyName, while the JSON takes it from the run result's BodyNames.
std::string NameText(const ChartDetails&, Body body) { return std::string(BodyName(body)); }

[[gnu::always_inline]] inline void PositionJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    json.Key(key).String(Position(chart, body));
}
// Cell functions fill a string that AppendDataSetCells has just created empty, so a function that
// writes nothing leaves an empty cell.
void PositionCell(std::string& out, ChartValues chart, Body body) { out = Position(chart, body); }

[[gnu::always_inline]] inline void SignJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    json.Key(key).String(SignOfPosition(Position(chart, body)));
}
void SignCell(std::string& out, ChartValues chart, Body body) { out = SignOfPosition(Position(chart, body)); }
// Takes the sign from the dignity row's place, not from the position text as SignJson and SignCell
// do.
std::string SignText(const ChartDetails& details, Body body) {
    return std::string(SignFullName(details.dignities[body].place.sign));
}

[[gnu::always_inline]] inline void LongitudeJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    // Written as a JSON number; LongitudeCell formats with "{}", the shortest text that reads back
    // as the same double.
    json.Key(key).Number(chart.source.state.Longitude(body));
}
void LongitudeCell(std::string& out, ChartValues chart, Body body) {
    out = fmt::format("{}", chart.source.state.Longitude(body));
}

std::string DegreeText(const ChartDetails& details, Body body) {
    return DegreeMinuteText(details.dignities[body].longitudeDeg);
}

[[gnu::always_inline]] inline void DignityJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    json.Key(key).String(DignityName(chart.source.state.reading.BodyDignity[body]));
}
void DignityCell(std::string& out, ChartValues chart, Body body) {
    out = DignityName(chart.source.state.reading.BodyDignity[body]);
}

[[gnu::always_inline]] inline void HouseJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    // House 0 means there are no houses (at the poles) and becomes null, as does a chart without
    // details.
    if (const ChartDetails* details = chart.details; details && details->house[body] != 0)
        json.Key(key).Integer(details->house[body]);
    else
        json.Key(key).Null();
}
void HouseCell(std::string& out, ChartValues chart, Body body) {
    if (const ChartDetails* details = chart.details; details && details->house[body] != 0)
        out = std::to_string(details->house[body]);
}
// "-" where there are no houses (at the poles); the window leaves the cell empty.
std::string HouseText(const ChartDetails& details, Body body) {
    return details.house[body] != 0 ? std::to_string(details.house[body]) : "-";
}
std::string HouseDisplay(const ChartDetails& details, Body body) {
    return details.house[body] != 0 ? std::to_string(details.house[body]) : std::string();
}

// The parts of "essential": a flag with the points it scores when held.
template <bool EssentialDignities::*Flag>
[[gnu::always_inline]] inline void FlagJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    // Dereferences without a check: EssentialJson writes the parts only after finding that the
    // body has dignities.
    json.Key(key).Bool((*Dignities(*chart.details, body)).*Flag);
}
template <bool EssentialDignities::*Flag>
std::string FlagMark(const ChartDetails& details, Body body) {
    const auto& d = Dignities(details, body);
    // Empty when the body has no dignities, "x" when the flag is held, "." when it is not.
    return !d ? std::string() : (*d).*Flag ? "x" : ".";
}
template <bool EssentialDignities::*Flag, int Score>
std::string FlagDisplay(const ChartDetails& details, Body body) {
    const auto& d = Dignities(details, body);
    // Shows the field's points only when the flag is held, e.g. a Score of -4 gives "-4" and a
    // Score of 4 gives "+4".
    return d && (*d).*Flag ? Points(Score) : std::string();
}

std::string ExaltationDisplay(const ChartDetails& details, Body body) {
    const auto& d = Dignities(details, body);
    if (!d || !d->exaltation) return {};
    const auto& degree = details.dignities[body].place.exaltationDegree;
    // With a degree the points get it in brackets: points 4 and degree 19 give "+4 (19°)"; with no
    // degree the points stand alone.
    return degree ? fmt::format("{} ({}°)", Points(points::kExaltationPoints), *degree) : Points(points::kExaltationPoints);
}

[[gnu::always_inline]] inline void TriplicityJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    // Relies on the same precondition as FlagJson: EssentialJson has already checked that the
    // dignities exist.
    const auto& d = *Dignities(*chart.details, body);
    if (d.triplicity)
        json.Key(key).String(TriplicityRoleName(*d.triplicity));
    else
        json.Key(key).Null();
}
// "day", "night", "part", with * when it scores for the chart's sect.
std::string TriplicityMark(const ChartDetails& details, Body body) {
    const auto& d = Dignities(details, body);
    if (!d) return {};
    if (!d->triplicity) return ".";
    // Participating is shortened to "part"; other roles keep the name TriplicityRoleName gives,
    // and "*" is added when the role scores.
    const std::string_view name = *d->triplicity == TriplicityRole::Participating ? "part" : TriplicityRoleName(*d->triplicity);
    return fmt::format("{}{}", name, d->triplicityScored ? "*" : "");
}
// "day", or "day +3" when it scores.
std::string TriplicityDisplay(const ChartDetails& details, Body body) {
    const auto& d = Dignities(details, body);
    if (!d || !d->triplicity) return {};
    const std::string_view role = TriplicityRoleName(*d->triplicity);
    return d->triplicityScored ? fmt::format("{} {}", role, Points(points::kTriplicityPoints)) : std::string(role);
}

[[gnu::always_inline]] inline void ScoreJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    // Another unchecked dereference, reached only through EssentialJson.
    json.Key(key).Integer(Dignities(*chart.details, body)->score);
}
void ScoreCell(std::string& out, ChartValues chart, Body body) {
    const ChartDetails* details = chart.details;
    if (!details) return;
    // Only a body with dignities gets a score; otherwise the cell stays empty.
    if (const auto& d = Dignities(*details, body)) out = std::to_string(d->score);
}
std::string ScoreMark(const ChartDetails& details, Body body) {
    const auto& d = Dignities(details, body);
    // "{:+}" always shows a sign, so 0 gives "+0", whereas ScoreDisplay's Points gives "0".
    return d ? fmt::format("{:+}", d->score) : std::string();
}
std::string ScoreDisplay(const ChartDetails& details, Body body) {
    const auto& d = Dignities(details, body);
    return d ? Points(d->score) : std::string();
}

[[gnu::always_inline]] inline void PreciseSignJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    // Unlike house, the key is left out entirely when no differing sign is known or there are no
    // details.
    if (const ChartDetails* details = chart.details)
        if (const auto& precise = details->preciseSign[body]) json.Key(key).String(SignAbbreviation(*precise));
}
std::string PreciseSignText(const ChartDetails& details, Body body) {
    const auto& precise = details.preciseSign[body];
    return precise ? fmt::format("precise: {}", SignFullName(*precise)) : std::string();
}

// Shorthands for the tables below.
using E = EssentialDignities;
// Chart fields are always written; Details fields are skipped when the details were not computed.
constexpr Need kChart = Need::Chart, kDetails = Need::Details;

// The parts of "essential": the Sun to Saturn have them, Uranus, Neptune and Pluto not
// ("essential" is null, the cells are empty).
constexpr std::array kEssentialParts = {
    BodyField{"domicile", "", "Domicile", "Dom", 4, Align::Left, Align::Centre, "In a sign it rules: +5", kDetails, FlagJson<&E::domicile>,
              nullptr, FlagMark<&E::domicile>, FlagDisplay<&E::domicile, points::kDomicilePoints>, {}},
    BodyField{"exaltation", "", "Exaltation", "Exa", 4, Align::Left, Align::Centre,
              "In its exaltation sign: +4 (its exaltation degree in brackets)", kDetails, FlagJson<&E::exaltation>,
              nullptr, FlagMark<&E::exaltation>, ExaltationDisplay, {}},
    BodyField{"triplicity", "", "Triplicity", "Trip", 7, Align::Left, Align::Centre,
              "Its role in the triplicity of the sign's element; the ruler for the chart's sect scores +3", kDetails,
              TriplicityJson, nullptr, TriplicityMark, TriplicityDisplay, {}},
    BodyField{"term", "", "Term", "Term", 5, Align::Left, Align::Centre, "In its own term: +2", kDetails, FlagJson<&E::term>, nullptr,
              FlagMark<&E::term>, FlagDisplay<&E::term, points::kTermPoints>, {}},
    BodyField{"face", "", "Face", "Face", 5, Align::Left, Align::Centre, "In its own face: +1", kDetails, FlagJson<&E::face>, nullptr,
              FlagMark<&E::face>, FlagDisplay<&E::face, points::kFacePoints>, {}},
    BodyField{"detriment", "", "Detriment", "Det", 4, Align::Left, Align::Centre, "In the sign opposite a sign it rules: -5", kDetails,
              FlagJson<&E::detriment>, nullptr, FlagMark<&E::detriment>,
              FlagDisplay<&E::detriment, points::kDetrimentPoints>, {}},
    BodyField{"fall", "", "Fall", "Fall", 5, Align::Left, Align::Centre, "In the sign opposite its exaltation: -4", kDetails, FlagJson<&E::fall>,
              nullptr, FlagMark<&E::fall>, FlagDisplay<&E::fall, points::kFallPoints>, {}},
    BodyField{"peregrine", "", "Peregrine", "Per", 4, Align::Left, Align::Centre,
              "None of domicile, exaltation, scored triplicity, term or face: -5", kDetails, FlagJson<&E::peregrine>,
              nullptr, FlagMark<&E::peregrine>, FlagDisplay<&E::peregrine, points::kPeregrinePoints>, {}},
    BodyField{"score", "score", "Score", "Score", 6, Align::Right, Align::Centre, "The sum of the points", kDetails, ScoreJson, ScoreCell,
              ScoreMark, ScoreDisplay, {}},
};


// Writes the JSON of the fields of `table` one after the other, each call made directly (the
// table is known when this is compiled), as a hand-written writer would. `withDetails`: the
// details were asked for.
template <const auto& Table, std::size_t I>
[[gnu::always_inline]] inline void WriteFieldJson(JsonWriter& json, ChartValues chart, Body body, bool withDetails) {
    // The field is a constant expression, so a field with no JSON writer (the Degree column) adds
    // no code at all.
    constexpr const BodyField& field = Table[I];
    if constexpr (field.json != nullptr) {
        // The writer and the key as constants of their own, so that the call is a direct one,
        // inlined, and the key a few stores.
        constexpr auto write = field.json;
        constexpr std::string_view key = field.key;
        // withDetails is known only at run time, so this test remains while the writer check above
        // does not.
        if (field.need != Need::Details || withDetails) write(json, key, chart, body);
    }
}
// The comma fold calls the fields in index order, which keeps the JSON keys in table order.
template <const auto& Table, std::size_t... I>
[[gnu::always_inline]] inline void WriteFieldsJson(JsonWriter& json, ChartValues chart, Body body, bool withDetails,
                                                   std::index_sequence<I...>) {
    (WriteFieldJson<Table, I>(json, chart, body, withDetails), ...);
}
template <const auto& Table>
[[gnu::always_inline]] inline void WriteFieldsJson(JsonWriter& json, ChartValues chart, Body body, bool withDetails) {
    // Expands to indices 0 through size-1 of the table.
    WriteFieldsJson<Table>(json, chart, body, withDetails, std::make_index_sequence<Table.size()>());
}

[[gnu::always_inline]] inline void EssentialJson(JsonWriter& json, std::string_view key, ChartValues chart, Body body) {
    const ChartDetails* details = chart.details;
    // Null when there are no details or the body has no dignities. Past this test the dignities
    // exist, which the part writers' dereferences rely on; details are known to exist, so
    // withDetails is true.
    if (!details || !Dignities(*details, body)) return json.Key(key).Null();
    json.Key(key).BeginObject();
    WriteFieldsJson<kEssentialParts>(json, chart, body, true);
    json.EndObject();
}

// The order here is the order of each body's JSON keys and of the columns. A field with an empty
// key has no JSON. The parts of "essential" are flattened into the column lists directly after it.
constexpr std::array kBodyFieldTable = {
    BodyField{"name", "", "Body", "Body", 9, Align::Left, Align::Left, "The body", kChart, NameJson, nullptr, NameText, NameText, {}},
    BodyField{"position", "position", "", "", 0, Align::Left, Align::Left, "", kChart, PositionJson, PositionCell, nullptr, nullptr, {}},
    BodyField{"sign", "sign", "Sign", "Sign", 12, Align::Left, Align::Left, "The sign the body stands in", kChart, SignJson, SignCell, SignText,
              SignText, {}},
    BodyField{"longitude", "longitude", "", "", 0, Align::Left, Align::Left, "", kChart, LongitudeJson, LongitudeCell, nullptr, nullptr, {}},
    BodyField{"", "", "Degree", "Degree", 6, Align::Right, Align::Centre, "Degrees and minutes into the sign", kDetails, nullptr, nullptr,
              DegreeText, DegreeText, {}},
    BodyField{"dignity", "dignity", "", "", 0, Align::Left, Align::Left, "", kChart, DignityJson, DignityCell, nullptr, nullptr, {}},
    BodyField{"house", "house", "House", "House", 6, Align::Right, Align::Centre, "The house the body stands in", kDetails, HouseJson, HouseCell,
              HouseText, HouseDisplay, {}},
    BodyField{"essential", "", "", "", 0, Align::Left, Align::Left, "", kDetails, EssentialJson, nullptr, nullptr, nullptr, kEssentialParts},
    BodyField{"precise_sign", "", "Note", "", 0, Align::Left, Align::Left, "The sign the precise engine gives, where it differs", kDetails,
              PreciseSignJson, nullptr, PreciseSignText, PreciseSignText, {}},
};

// ---- The chart ---------------------------------------------------------------------------

[[gnu::always_inline]] inline void SchemaJson(JsonWriter& json, std::string_view key, ChartValues) { json.Key(key).Integer(2); }
[[gnu::always_inline]] inline void EngineJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    // The engine name is written as the source gives it.
    json.Key(key).String(chart.source.engine);
}

// The birth record by its own field names, then plain values.
template <auto Member>
[[gnu::always_inline]] inline void RecordIntegerJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    // Member is a pointer to a BirthData field, so one template serves every numeric field of the
    // record.
    json.Key(key).Integer(chart.source.state.birth.*Member);
}
template <auto Member>
[[gnu::always_inline]] inline void RecordTextJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    json.Key(key).String(chart.source.state.birth.*Member);
}
[[gnu::always_inline]] inline void OffsetJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    const BirthZone& zone = chart.source.zone;
    // For a list clock, writes the list entry's offset, with no daylight-saving hour added here
    // (dst is written separately); otherwise writes the clock's own whole-minute offset.
    json.Key(key).Integer(zone.listIndex ? ZoneOffsetMinutes(*zone.listIndex) : zone.offsetMinutes);
}
[[gnu::always_inline]] inline void DstJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    json.Key(key).Bool(chart.source.state.birth.IsDaylightSaving != kFalse);
}
[[gnu::always_inline]] inline void LatitudeJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    json.Key(key).Number(LatitudeDeg(chart.source.state.birth));
}
[[gnu::always_inline]] inline void BirthLongitudeJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    json.Key(key).Number(LongitudeDeg(chart.source.state.birth));
}
[[gnu::always_inline]] inline void ZoneIndexJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    // zone_index and zone_name are set for a list clock, and zone is set for any other clock, so
    // each chart has exactly one of the two forms.
    if (chart.source.zone.listIndex)
        json.Key(key).Integer(*chart.source.zone.listIndex);
    else
        json.Key(key).Null();
}
[[gnu::always_inline]] inline void ZoneNameJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    if (chart.source.zone.listIndex)
        json.Key(key).String(ZoneName(*chart.source.zone.listIndex));
    else
        json.Key(key).Null();
}
[[gnu::always_inline]] inline void ZoneJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    if (chart.source.zone.listIndex)
        json.Key(key).Null();
    else
        json.Key(key).String(chart.source.zone.name);
}

// The birth's moment in Universal Time; null when the local time has none.
[[gnu::always_inline]] inline void UtJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    // Null when the local date or time has no Universal moment; the same holds for jd_ut below.
    if (const std::optional<Moment>& moment = chart.source.state.moment)
        json.Key(key).String(UtText(*moment));
    else
        json.Key(key).Null();
}
[[gnu::always_inline]] inline void JulianDayUtJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    if (const std::optional<Moment>& moment = chart.source.state.moment)
        json.Key(key).Number(moment->jdUt);
    else
        json.Key(key).Null();
}

using B = BirthData;
// The record's fields by their own names, then values derived from them. All are Need::Chart, so
// the birth object always has every key.
constexpr auto kBirthFields = std::to_array<ChartField>({
    {"Name", kChart, RecordTextJson<&B::Name>},
    {"Month", kChart, RecordIntegerJson<&B::Month>},
    {"Day", kChart, RecordIntegerJson<&B::Day>},
    {"Year", kChart, RecordIntegerJson<&B::Year>},
    {"Hour", kChart, RecordIntegerJson<&B::Hour>},
    {"Minute", kChart, RecordIntegerJson<&B::Minute>},
    {"ZoneHours", kChart, RecordIntegerJson<&B::ZoneHours>},
    {"ZoneMinutes", kChart, RecordIntegerJson<&B::ZoneMinutes>},
    {"ZoneHoursText", kChart, RecordTextJson<&B::ZoneHoursText>},
    {"ZoneMinutesText", kChart, RecordTextJson<&B::ZoneMinutesText>},
    {"LonDeg", kChart, RecordIntegerJson<&B::LonDeg>},
    {"LonMin", kChart, RecordIntegerJson<&B::LonMin>},
    {"LatDeg", kChart, RecordIntegerJson<&B::LatDeg>},
    {"LatMin", kChart, RecordIntegerJson<&B::LatMin>},
    {"IsEast", kChart, RecordIntegerJson<&B::IsEast>},
    {"IsNorth", kChart, RecordIntegerJson<&B::IsNorth>},
    {"IsDaylightSaving", kChart, RecordIntegerJson<&B::IsDaylightSaving>},
    {"City", kChart, RecordTextJson<&B::City>},
    {"State", kChart, RecordTextJson<&B::State>},
    {"Country", kChart, RecordTextJson<&B::Country>},
    {"utc_offset_minutes", kChart, OffsetJson},
    {"dst", kChart, DstJson},
    {"latitude", kChart, LatitudeJson},
    {"longitude", kChart, BirthLongitudeJson},
    {"zone_index", kChart, ZoneIndexJson},
    {"zone_name", kChart, ZoneNameJson},
    {"zone", kChart, ZoneJson},
    {"ut", kChart, UtJson},
    {"jd_ut", kChart, JulianDayUtJson},
});

template <const auto& Table, std::size_t I>
[[gnu::always_inline]] inline void WriteChartFieldJson(JsonWriter& json, ChartValues chart) {
    // The field is read as a constant, so the Chart case is settled at compile time; the other
    // needs are tested at run time.
    constexpr const ChartField& field = Table[I];
    constexpr auto write = field.json;  // a direct call, inlined
    constexpr std::string_view key = field.key;
    if constexpr (field.need == Need::Chart) {
        write(json, key, chart);
    } else if (field.need == Need::Reading ? chart.source.reading != nullptr : chart.source.details != nullptr) {
        write(json, key, chart);
    }
}
template <const auto& Table, std::size_t... I>
[[gnu::always_inline]] inline void WriteChartFieldsJson(JsonWriter& json, ChartValues chart,
                                                        std::index_sequence<I...>) {
    (WriteChartFieldJson<Table, I>(json, chart), ...);
}
template <const auto& Table>
[[gnu::always_inline]] inline void WriteChartFieldsJson(JsonWriter& json, ChartValues chart) {
    WriteChartFieldsJson<Table>(json, chart, std::make_index_sequence<Table.size()>());
}

[[gnu::always_inline]] inline void BirthJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    json.Key(key).BeginObject();
    WriteChartFieldsJson<kBirthFields>(json, chart);
    json.EndObject();
}

[[gnu::always_inline]] inline void BodiesJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    // The details pointer of the source decides, for every body, whether the Details fields are
    // written.
    const bool withDetails = chart.source.details != nullptr;
    json.Key(key).BeginArray();
    for (const Body body : kBodies) {
        json.BeginObject();
        WriteFieldsJson<kBodyFieldTable>(json, chart, body, withDetails);
        json.EndObject();
    }
    json.EndArray();
}

// The palette colour as "#RRGGBB", put in `room`; empty for an index not in the palette.
std::string_view RgbText(int palette, std::array<char, 7>& room) {
    // Each channel is split into two hex digits, high nibble first: r 255, g 128 and b 0 give
    // "#FF8000".
    const auto c = PaletteRgb(palette);
    if (!c) return {};
    constexpr char kHex[] = "0123456789ABCDEF";
    const auto hex = [&](int value, int shift) { return kHex[(value >> shift) & 0xF]; };
    room = {'#', hex(c->r, 4), hex(c->r, 0), hex(c->g, 4), hex(c->g, 0), hex(c->b, 4), hex(c->b, 0)};
    // The view points into room, so it is valid only until room is refilled; ReadingJson writes it
    // before the next run.
    return {room.data(), room.size()};
}

[[gnu::always_inline]] inline void ReadingJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    json.Key(key).BeginArray();
    std::array<char, 7> room;
    // Dereferenced without a check: this writer is reached only through the Need::Reading entry,
    // which tests that reading is not null.
    for (const TextRun& run : *chart.source.reading) {
        json.BeginObject();
        json.Key("text").String(run.text);
        json.Key("bold").Bool(run.bold);
        json.Key("colour").Integer(run.colour);
        // An empty string when the colour is not in the palette.
        json.Key("rgb").String(RgbText(run.colour, room));
        json.EndObject();
    }
    json.EndArray();
}

[[gnu::always_inline]] inline void AnglesJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    const ChartDetails* details = chart.details;
    // Null both without details and at the poles, where houses are absent.
    if (!details || !details->houses) return json.Key(key).Null();
    json.Key(key).BeginObject();
    json.Key("ascendant").Number(details->houses->ascendantDeg);
    json.Key("midheaven").Number(details->houses->midheavenDeg);
    json.EndObject();
}

[[gnu::always_inline]] inline void HousesJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    const ChartDetails* details = chart.details;
    if (!details || !details->houses) return json.Key(key).Null();
    const HouseCusps& houses = *details->houses;
    json.Key(key).BeginObject();
    json.Key("system").String(HouseSystemName(houses.system));
    json.Key("cusps").BeginArray();
    for (const double cusp : houses.cuspsDeg) json.Number(cusp);
    json.EndArray();
    // The fallback key appears only when another house system was used in place of the one asked
    // for.
    if (houses.fallback) json.Key("fallback").String(HouseSystemName(*houses.fallback));
    json.EndObject();
}

[[gnu::always_inline]] inline void SectJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    const ChartDetails* details = chart.details;
    if (!details) return json.Key(key).Null();
    json.Key(key).String(SectName(details->sect));
}

[[gnu::always_inline]] inline void BodyPairJson(JsonWriter& json, Body first, Body second) {
    json.Key("bodies").BeginArray();
    json.String(BodyName(first));
    json.String(BodyName(second));
    json.EndArray();
}

[[gnu::always_inline]] inline void ReceptionsJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    const ChartDetails* details = chart.details;
    if (!details) return json.Key(key).Null();
    json.Key(key).BeginArray();
    for (const MutualReception& r : details->receptions) {
        json.BeginObject();
        BodyPairJson(json, r.first, r.second);
        json.Key("kind").String(ReceptionKindName(r.kind));
        json.EndObject();
    }
    json.EndArray();
}

[[gnu::always_inline]] inline void AspectsJson(JsonWriter& json, std::string_view key, ChartValues chart) {
    const ChartDetails* details = chart.details;
    if (!details) return json.Key(key).Null();
    json.Key(key).BeginArray();
    for (const Aspect& a : details->aspects) {
        json.BeginObject();
        BodyPairJson(json, a.first, a.second);
        json.Key("kind").String(AspectName(a.kind));
        json.Key("orb").Number(a.orbDeg);
        json.EndObject();
    }
    json.EndArray();
}

// What the precise engine computes with on this machine: the library, its version and its source
// (its data files or its analytic theory), found once.
void EphemerisJson(JsonWriter& json, std::string_view key, ChartValues) {
    // Function-local statics are set on the first call and reused afterwards; their initialisation
    // is thread-safe.
    static const std::string version = SwissEphemerisVersion();
    static const std::string_view source = PreciseEphemerisName(PreciseEphemerisInUse());
    json.Key(key).BeginObject();
    json.Key("name").String("Swiss Ephemeris");
    json.Key("version").String(version);
    json.Key("source").String(source);
    json.EndObject();
}

// The order here is the order of the top-level JSON keys; reading is tagged Need::Reading, so it
// is written only when a reading exists.
constexpr auto kChartFields = std::to_array<ChartField>({
    {"schema", kChart, SchemaJson},
    {"engine", kChart, EngineJson},
    {"birth", kChart, BirthJson},
    {"bodies", kChart, BodiesJson},
    {"reading", Need::Reading, ReadingJson},
    {"angles", kDetails, AnglesJson},
    {"houses", kDetails, HousesJson},
    {"sect", kDetails, SectJson},
    {"receptions", kDetails, ReceptionsJson},
    {"aspects", kDetails, AspectsJson},
    {"ephemeris", kChart, EphemerisJson},
});

// Depth first: each field is followed by its parts, so a parent and its parts stay together in
// table order. A parent that is not shown still contributes its parts.
void AppendColumns(std::span<const BodyField> fields, bool (*shown)(const BodyField&),
                   std::vector<const BodyField*>& columns) {
    for (const BodyField& field : fields) {
        if (shown(field)) columns.push_back(&field);
        AppendColumns(field.parts, shown, columns);
    }
}

}  // namespace

std::span<const BodyField> BodyFields() { return kBodyFieldTable; }

// Searches the top-level fields and their parts one level down, and returns the first match;
// nullptr when nothing matches.
const BodyField* FindBodyField(std::string_view key) {
    for (const BodyField& field : kBodyFieldTable) {
        if (field.key == key) return &field;
        for (const BodyField& part : field.parts)
            if (part.key == key) return &part;
    }
    return nullptr;
}

const std::vector<const BodyField*>& TableColumns() {
    // Built once on the first call. The pointers stay valid because they point into the constant
    // table, which lasts for the whole program.
    static const std::vector<const BodyField*> columns = [] {
        std::vector<const BodyField*> found;
        AppendColumns(kBodyFieldTable, [](const BodyField& field) { return !field.heading.empty(); }, found);
        return found;
    }();
    return columns;
}

const std::vector<const BodyField*>& DataSetColumns() {
    // Built the same way as TableColumns, keeping the fields with a non-empty column name.
    static const std::vector<const BodyField*> columns = [] {
        std::vector<const BodyField*> found;
        AppendColumns(kBodyFieldTable, [](const BodyField& field) { return !field.column.empty(); }, found);
        return found;
    }();
    return columns;
}

void WriteChartJson(JsonWriter& json, const ChartFieldSource& source) {
    // ChartValues is built once from the source and passed by value to every writer.
    const ChartValues chart(source);
    json.BeginObject();
    WriteChartFieldsJson<kChartFields>(json, chart);
    json.EndObject();
}

void AppendDataSetHeader(std::vector<std::string>& header) {
    // Header and cells both loop over kBodies and then DataSetColumns, so each cell lines up under
    // its header.
    for (const Body body : kBodies) {
        std::string prefix(BodyName(body));
        // Turns a leading capital letter into lower case, which assumes the name begins with A..Z:
        // a name "Mars" with column "sign" gives "mars_sign".
        prefix[0] = static_cast<char>(prefix[0] - 'A' + 'a');
        for (const BodyField* field : DataSetColumns()) header.push_back(fmt::format("{}_{}", prefix, field->column));
    }
}

void AppendDataSetCells(std::vector<std::string>& cells, const ChartFieldSource& source) {
    const ChartValues chart(source);
    for (const Body body : kBodies) {
        // Every data-set column's cell function is called here, so each column listed needs one;
        // it fills the empty string just appended.
        for (const BodyField* field : DataSetColumns()) field->cell(cells.emplace_back(), chart, body);
    }
}

}  // namespace zodiara
