#include "details_output.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "reading/chart_texts.h"
#include "run/chart_fields.h"

namespace zodiara::cli {
namespace {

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

std::string Heading(std::string_view text, bool ansi) {
    return ansi ? fmt::format("\x1b[1m{}\x1b[0m\n", text) : fmt::format("{}\n", text);
}

std::string Cell(const BodyField& column, std::string_view text) {
    return column.textAlign == Align::Right ? PadLeft(text, column.width) : PadRight(text, column.width);
}

// A text under a row, indented, broken after its commas into lines of at most 80 columns.
std::string Wrapped(std::string_view text, std::size_t indent) {
    constexpr std::size_t kLineColumns = 80;
    std::string out, line(indent, ' ');
    while (!text.empty()) {
        const std::size_t comma = text.find(", ");
        const std::string_view piece = text.substr(0, comma == std::string_view::npos ? text.size() : comma + 1);
        if (Columns(line) > indent && Columns(line) + 1 + Columns(piece) > kLineColumns) {
            out += line + '\n';
            line = std::string(indent + 2, ' ');
        } else if (Columns(line) > indent) {
            line += ' ';
        }
        line += piece;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 2);
    }
    return out + line + '\n';
}

// Whether any body has the parts of a field (the accidental dignities are there only with the
// precise engine), so that the heading shows their columns only then.
bool AnyBodyHas(const ChartDetails& details, const BodyField& field) {
    for (const Body body : kBodies)
        if (!field.parts.front().mark(details, body).empty()) return true;
    return false;
}

// The text of the fields that have a short heading: their cells side by side, the parts of a
// field set off by two blanks (and left out for a body without them); the others on lines of
// their own under the row. The headings when `heading`.
std::string TableRow(const ChartDetails& details, Body body, bool heading) {
    constexpr std::string_view kGap = "  ";
    std::string line, below;
    const auto add = [&](const BodyField& column) {
        if (!column.mark) return;
        if (column.shortHeading.empty()) {
            if (heading) return;
            if (const std::string text = column.mark(details, body); !text.empty())
                below += Wrapped(text, BodyFields().front().width);
            return;
        }
        line += Cell(column, heading ? std::string(column.shortHeading) : column.mark(details, body));
    };
    for (const BodyField& field : BodyFields()) {
        if (field.parts.empty()) {
            add(field);
            continue;
        }
        if (heading ? !AnyBodyHas(details, field) : field.parts.front().mark(details, body).empty())
            continue;  // none for this body
        line += kGap;
        for (const BodyField& part : field.parts) add(part);
    }
    return line + '\n' + below;
}

// "28°44′ Libra, house 2" (no house at the poles).
std::string PlaceWithHouse(double longitudeDeg, const ChartDetails& details) {
    std::string text = ZodiacPlaceText(longitudeDeg);
    if (details.houses) text += fmt::format(", house {}", HouseOf(longitudeDeg, details.houses->cuspsDeg));
    return text;
}

// The nodes, the Lots, the prenatal syzygy, the planetary day and hour, the almuten, and why
// there are no accidental dignities where there are none.
std::string JudgementText(const ChartDetails& details, bool ansi) {
    std::string out = Heading("Traditional judgement", ansi);
    if (!*details.judgement) return out + fmt::format("  {}\n\n", details.judgement->error().message);
    const Judgement& j = **details.judgement;
    out += fmt::format("  North Node   {}\n", PlaceWithHouse(j.nodes.northDeg, details));
    out += fmt::format("  South Node   {}\n", PlaceWithHouse(j.nodes.southDeg, details));
    if (j.lots) {
        out += fmt::format("  Fortune      {}\n", PlaceWithHouse(j.lots->fortuneDeg, details));
        out += fmt::format("  Spirit       {}\n", PlaceWithHouse(j.lots->spiritDeg, details));
    } else {
        out += fmt::format("  Lots         {}\n", kNoHousesAtThePoles);
    }
    out += fmt::format("  Syzygy       {} Moon {}, {}\n", SyzygyKindName(j.syzygy.kind), SyzygyLocalTimeText(j.syzygy),
                       ZodiacPlaceText(j.syzygy.longitudeDeg));
    if (j.planetaryHour) {
        out += fmt::format("  Planetary    day of {}, hour {} of {}\n", BodyName(j.planetaryHour->dayRuler),
                           j.planetaryHour->number, BodyName(j.planetaryHour->hourRuler));
    } else {
        out += "  Planetary    none: the Sun does not rise or set there that day\n";
    }
    if (j.almuten) {
        std::string bodies, points;
        for (const Body body : j.almuten->bodies) bodies += fmt::format("{}{}", bodies.empty() ? "" : ", ", BodyName(body));
        for (std::size_t i = 0; i < kClassicalBodyCount; ++i)
            points += fmt::format("{}{} {}", i == 0 ? "" : ", ", BodyName(kBodies[i]), j.almuten->points[i]);
        out += fmt::format("  Almuten      {}\n", bodies);
        out += Wrapped("points: " + points, 4);
    } else {
        out += fmt::format("  Almuten      {}\n", kNoHousesAtThePoles);
    }
    if (!j.accidentalNote.empty()) out += Wrapped(fmt::format("{}.", j.accidentalNote), 2);
    return out + '\n';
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

std::string FormatDetailsText(const ChartDetails& details, bool ansi) {
    std::string out = Heading("Essential dignities", ansi);
    out += TableRow(details, Body::Sun, true);
    for (const Body body : kBodies) out += TableRow(details, body, false);
    out += "x: holds it; Trip: triplicity role, * when it scores for the sect.\n";
    if (details.judgement && *details.judgement) {
        out += (*details.judgement)->accidental
                   ? fmt::format("{}: retrograde; Acc: accidental score; Str: strength, essential plus accidental.\n",
                                 kRetrogradeMark)
                   : fmt::format("{}: retrograde.\n", kRetrogradeMark);
    }
    out += '\n';

    if (!details.houses) {
        out += fmt::format("Ascendant  -\nMidheaven  -\nHouses     {}\n", kNoHousesAtThePoles);
    } else {
        const HouseCusps& houses = *details.houses;
        out += fmt::format("Ascendant  {}\nMidheaven  {}\n", ZodiacPlaceText(houses.ascendantDeg),
                           ZodiacPlaceText(houses.midheavenDeg));
        out += fmt::format("Houses     {}\n", HouseSystemDisplayName(houses.system));
        if (const std::string notice = FallbackNotice(houses); !notice.empty()) out += fmt::format("           {}\n", notice);
        constexpr std::size_t kCuspsPerLine = 4;
        for (std::size_t first = 0; first < kHouseCount; first += kCuspsPerLine) {
            out += first == 0 ? "Cusps     " : "          ";
            for (std::size_t i = first; i < first + kCuspsPerLine; ++i) {
                const double cusp = houses.cuspsDeg[i];
                out += PadRight(fmt::format(" {:>2} {} {}", i + 1, PadLeft(DegreeMinuteText(cusp), 6),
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
                           PadRight(BodyName(a.second), 8), OrbText(a.orbDeg));
    out += '\n';
    if (details.judgement) out += JudgementText(details, ansi);
    return out;
}

}  // namespace zodiara::cli
