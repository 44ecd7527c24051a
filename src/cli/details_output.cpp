#include "details_output.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zodiara::cli {
namespace {

using Json = nlohmann::ordered_json;

// Columns on a terminal: UTF-8 code points, each one column wide (° and ′ are).
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string out(text);
    for (std::size_t n = Columns(text); n < width; ++n) out += ' ';
    return out;
}

std::string PadLeft(std::string_view text, std::size_t width) {
    std::string out;
    for (std::size_t n = Columns(text); n < width; ++n) out += ' ';
    return out + std::string(text);
}

// "23°33′": degrees and minutes into the sign, truncated as the positions are.
std::string DegreeMinute(double longitudeDeg) {
    const double inSign = DegreeInSign(longitudeDeg);
    const int degree = std::clamp(static_cast<int>(std::floor(inSign)), 0, 29);
    const int minute = std::clamp(static_cast<int>(std::floor((inSign - degree) * 60.0)), 0, 59);
    return fmt::format("{}°{:02}′", degree, minute);
}

// "1°23′": an orb in degrees and minutes, truncated.
std::string DegreeMinuteOrb(double orbDeg) {
    const int minutes = static_cast<int>(std::floor(std::fabs(orbDeg) * 60.0));
    return fmt::format("{}°{:02}′", minutes / 60, minutes % 60);
}

// "1°41′ Libra"
std::string PlaceText(double longitudeDeg) {
    return fmt::format("{} {}", DegreeMinute(longitudeDeg), SignFullName(SignOf(longitudeDeg)));
}

Json EssentialJson(const std::optional<EssentialDignities>& d) {
    if (!d) return nullptr;
    return Json{
        {"domicile", d->domicile},
        {"exaltation", d->exaltation},
        {"triplicity", d->triplicity ? Json(TriplicityRoleName(*d->triplicity)) : Json(nullptr)},
        {"term", d->term},
        {"face", d->face},
        {"detriment", d->detriment},
        {"fall", d->fall},
        {"peregrine", d->peregrine},
        {"score", d->score},
    };
}

Json HousesJson(const HouseCusps& houses) {
    Json json = {{"system", HouseSystemName(houses.system)}, {"cusps", houses.cuspsDeg}};
    if (houses.fallback) json["fallback"] = HouseSystemName(*houses.fallback);
    return json;
}

Json ReceptionsJson(const std::vector<MutualReception>& receptions) {
    Json json = Json::array();
    for (const MutualReception& r : receptions)
        json.push_back({{"bodies", {BodyName(r.first), BodyName(r.second)}}, {"kind", ReceptionKindName(r.kind)}});
    return json;
}

Json AspectsJson(const std::vector<Aspect>& aspects) {
    Json json = Json::array();
    for (const Aspect& a : aspects)
        json.push_back(
            {{"bodies", {BodyName(a.first), BodyName(a.second)}}, {"kind", AspectName(a.kind)}, {"orb", a.orbDeg}});
    return json;
}

std::string Heading(std::string_view text, bool ansi) {
    return ansi ? fmt::format("\x1b[1m{}\x1b[0m\n", text) : fmt::format("{}\n", text);
}

std::string Mark(bool on) { return on ? "x" : "."; }

// "day", "night", "part", with * when it scores for the chart's sect.
std::string TriplicityMark(const EssentialDignities& d) {
    if (!d.triplicity) return ".";
    const std::string_view name = *d.triplicity == TriplicityRole::Participating ? "part" : TriplicityRoleName(*d.triplicity);
    return fmt::format("{}{}", name, d.triplicityScored ? "*" : "");
}

// The table's columns after the house: heading and width; the marks stand under the
// heading's first letter, each column wider than its longest mark ("night*").
struct MarkColumn {
    std::string_view heading;
    std::size_t width;
};
constexpr MarkColumn kMarkColumns[] = {{"Dom", 4},  {"Exa", 4},  {"Trip", 7}, {"Term", 5},
                                       {"Face", 5}, {"Det", 4},  {"Fall", 5}, {"Per", 4}};
constexpr std::size_t kBodyWidth = 9, kSignWidth = 12, kDegreeWidth = 6, kHouseWidth = 6, kScoreWidth = 6;
constexpr std::string_view kGap = "  ";

std::string TableHeading() {
    std::string line = PadRight("Body", kBodyWidth) + PadRight("Sign", kSignWidth) + PadLeft("Degree", kDegreeWidth) +
                       PadLeft("House", kHouseWidth) + std::string(kGap);
    for (const MarkColumn& column : kMarkColumns) line += PadRight(column.heading, column.width);
    return line + PadLeft("Score", kScoreWidth) + '\n';
}

std::string DignityLine(const ChartDetails& details, Body body) {
    const DignityRow& row = details.dignities[body];
    std::string line = PadRight(BodyName(body), kBodyWidth) + PadRight(SignFullName(row.place.sign), kSignWidth) +
                       PadLeft(DegreeMinute(row.longitudeDeg), kDegreeWidth) +
                       PadLeft(details.house[body] != 0 ? std::to_string(details.house[body]) : "-", kHouseWidth);
    if (const auto& d = row.dignities) {
        const std::string marks[] = {Mark(d->domicile), Mark(d->exaltation), TriplicityMark(*d), Mark(d->term),
                                     Mark(d->face),     Mark(d->detriment),  Mark(d->fall),      Mark(d->peregrine)};
        static_assert(std::size(marks) == std::size(kMarkColumns));
        line += kGap;
        for (std::size_t i = 0; i < std::size(marks); ++i) line += PadRight(marks[i], kMarkColumns[i].width);
        line += PadLeft(fmt::format("{:+}", d->score), kScoreWidth);
    }
    line += '\n';
    if (const auto& precise = details.preciseSign[body])
        line += fmt::format("{}precise: {}\n", std::string(kBodyWidth, ' '), SignFullName(*precise));
    return line;
}

}  // namespace

std::string FallbackNotice(const HouseCusps& houses) {
    if (!houses.fallback) return {};
    return fmt::format("{} has no solution at this latitude; {} houses are shown",
                       HouseSystemDisplayName(houses.system), HouseSystemDisplayName(*houses.fallback));
}

std::string NoDetailsMessage(const Error& error) {
    return fmt::format("No houses, dignity table or aspects: {}", error.message);
}

void AddDetailsJson(Json& root, const Result<ChartDetails>& details) {
    Json& bodies = root["bodies"];
    for (const Body body : kBodies) {
        Json& entry = bodies[Index(body)];
        if (!details) {
            entry["house"] = nullptr;
            entry["essential"] = nullptr;
            continue;
        }
        entry["house"] = details->house[body] != 0 ? Json(details->house[body]) : Json(nullptr);
        entry["essential"] = EssentialJson(details->dignities[body].dignities);
        if (const auto& precise = details->preciseSign[body]) entry["precise_sign"] = SignAbbreviation(*precise);
    }
    if (!details) {
        for (const char* key : {"angles", "houses", "sect", "receptions", "aspects"}) root[key] = nullptr;
        return;
    }
    if (const auto& houses = details->houses) {
        root["angles"] = {{"ascendant", houses->ascendantDeg}, {"midheaven", houses->midheavenDeg}};
        root["houses"] = HousesJson(*houses);
    } else {
        root["angles"] = nullptr;
        root["houses"] = nullptr;
    }
    root["sect"] = SectName(details->sect);
    root["receptions"] = ReceptionsJson(details->receptions);
    root["aspects"] = AspectsJson(details->aspects);
}

namespace {

void WriteEssentialJson(JsonWriter& json, const std::optional<EssentialDignities>& d) {
    if (!d) return json.Key("essential").Null();
    json.Key("essential").BeginObject();
    json.Key("domicile").Bool(d->domicile);
    json.Key("exaltation").Bool(d->exaltation);
    if (d->triplicity)
        json.Key("triplicity").String(TriplicityRoleName(*d->triplicity));
    else
        json.Key("triplicity").Null();
    json.Key("term").Bool(d->term);
    json.Key("face").Bool(d->face);
    json.Key("detriment").Bool(d->detriment);
    json.Key("fall").Bool(d->fall);
    json.Key("peregrine").Bool(d->peregrine);
    json.Key("score").Integer(d->score);
    json.EndObject();
}

void WriteHousesJson(JsonWriter& json, const HouseCusps& houses) {
    json.Key("houses").BeginObject();
    json.Key("system").String(HouseSystemName(houses.system));
    json.Key("cusps").BeginArray();
    for (const double cusp : houses.cuspsDeg) json.Number(cusp);
    json.EndArray();
    if (houses.fallback) json.Key("fallback").String(HouseSystemName(*houses.fallback));
    json.EndObject();
}

void WriteBodyPairJson(JsonWriter& json, Body first, Body second) {
    json.Key("bodies").BeginArray();
    json.String(BodyName(first));
    json.String(BodyName(second));
    json.EndArray();
}

void WriteReceptionsJson(JsonWriter& json, const std::vector<MutualReception>& receptions) {
    json.Key("receptions").BeginArray();
    for (const MutualReception& r : receptions) {
        json.BeginObject();
        WriteBodyPairJson(json, r.first, r.second);
        json.Key("kind").String(ReceptionKindName(r.kind));
        json.EndObject();
    }
    json.EndArray();
}

void WriteAspectsJson(JsonWriter& json, const std::vector<Aspect>& aspects) {
    json.Key("aspects").BeginArray();
    for (const Aspect& a : aspects) {
        json.BeginObject();
        WriteBodyPairJson(json, a.first, a.second);
        json.Key("kind").String(AspectName(a.kind));
        json.Key("orb").Number(a.orbDeg);
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

void WriteBodyDetailsJson(JsonWriter& json, const Result<ChartDetails>& details, Body body) {
    if (!details) {
        json.Key("house").Null();
        json.Key("essential").Null();
        return;
    }
    if (details->house[body] != 0)
        json.Key("house").Integer(details->house[body]);
    else
        json.Key("house").Null();
    WriteEssentialJson(json, details->dignities[body].dignities);
    if (const auto& precise = details->preciseSign[body]) json.Key("precise_sign").String(SignAbbreviation(*precise));
}

void WriteDetailsJson(JsonWriter& json, const Result<ChartDetails>& details) {
    if (!details) {
        for (const char* key : {"angles", "houses", "sect", "receptions", "aspects"}) json.Key(key).Null();
        return;
    }
    if (const auto& houses = details->houses) {
        json.Key("angles").BeginObject();
        json.Key("ascendant").Number(houses->ascendantDeg);
        json.Key("midheaven").Number(houses->midheavenDeg);
        json.EndObject();
        WriteHousesJson(json, *houses);
    } else {
        json.Key("angles").Null();
        json.Key("houses").Null();
    }
    json.Key("sect").String(SectName(details->sect));
    WriteReceptionsJson(json, details->receptions);
    WriteAspectsJson(json, details->aspects);
}

std::string FormatDetailsText(const ChartDetails& details, bool ansi) {
    std::string out = Heading("Essential dignities", ansi);
    out += TableHeading();
    for (const Body body : kBodies) out += DignityLine(details, body);
    out += "x: holds it; Trip: triplicity role, * when it scores for the sect.\n\n";

    if (!details.houses) {
        out += fmt::format("Ascendant  -\nMidheaven  -\nHouses     {}\n", kNoHousesAtThePoles);
    } else {
        const HouseCusps& houses = *details.houses;
        out += fmt::format("Ascendant  {}\nMidheaven  {}\n", PlaceText(houses.ascendantDeg),
                           PlaceText(houses.midheavenDeg));
        out += fmt::format("Houses     {}\n", HouseSystemDisplayName(houses.system));
        if (const std::string notice = FallbackNotice(houses); !notice.empty()) out += fmt::format("           {}\n", notice);
        constexpr std::size_t kCuspsPerLine = 4;
        for (std::size_t first = 0; first < kHouseCount; first += kCuspsPerLine) {
            out += first == 0 ? "Cusps     " : "          ";
            for (std::size_t i = first; i < first + kCuspsPerLine; ++i) {
                const double cusp = houses.cuspsDeg[i];
                out += PadRight(fmt::format(" {:>2} {} {}", i + 1, PadLeft(DegreeMinute(cusp), 6),
                                            SignAbbreviation(SignOf(cusp))),
                                14);
            }
            while (out.back() == ' ') out.pop_back();
            out += '\n';
        }
    }
    out += fmt::format("Sect       {}\n\n", details.sect == Sect::Day ? "day (the Sun above the horizon)"
                                                                         : "night (the Sun below the horizon)");

    out += Heading("Mutual receptions", ansi);
    if (details.receptions.empty()) out += "  none\n";
    for (const MutualReception& r : details.receptions)
        out += fmt::format("  {} {} by {}\n", PadRight(BodyName(r.first), 8), PadRight(BodyName(r.second), 8),
                           ReceptionKindName(r.kind));
    out += '\n';

    out += Heading("Aspects", ansi);
    if (details.aspects.empty()) out += "  none\n";
    for (const Aspect& a : details.aspects)
        out += fmt::format("  {} {} {} orb {}\n", PadRight(BodyName(a.first), 8), PadRight(AspectName(a.kind), 11),
                           PadRight(BodyName(a.second), 8), DegreeMinuteOrb(a.orbDeg));
    out += '\n';
    return out;
}

}  // namespace zodiara::cli
