/*
 * Builds the plain or bold-headed text of a chart's details. The dignity table is driven by the
 * BodyFields() column list: one heading row, then one row per body, with each column padded to its
 * own width and alignment. The padding helpers count UTF-8 code points rather than bytes, so
 * degree and minute signs keep columns aligned. The sections follow in a fixed order: dignities,
 * angles and cusps, sect, receptions, aspects.
 */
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
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx); "12°" is four bytes,
    // since ° takes two, but three columns.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string out(text);
    // Text already at or past the width comes back unchanged and is never cut, so an overlong cell
    // pushes later cells right.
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

// The text of the fields that have a short heading: their cells side by side, the parts of a
// field set off by two blanks (and left out for a body without them); the others on lines of
// their own under the row. Headings when `details` is null.
std::string TableRow(const ChartDetails* details, Body body) {
    constexpr std::string_view kGap = "  ";
    std::string line, below;
    const auto add = [&](const BodyField& column) {
        // A field without a mark adds nothing to either the heading row or the body rows.
        if (!column.mark) return;
        if (column.shortHeading.empty()) {
            if (!details) return;
            if (const std::string text = column.mark(*details, body); !text.empty())
                below += fmt::format("{}{}\n", std::string(BodyFields().front().width, ' '), text);
            return;
        }
        // In the heading row the short heading is padded exactly like the values, so headings line
        // up with their cells.
        line += Cell(column, details ? column.mark(*details, body) : std::string(column.shortHeading));
    };
    for (const BodyField& field : BodyFields()) {
        if (field.parts.empty()) {
            add(field);
            continue;
        }
        // For a body row, a grouped field whose first part marks nothing is dropped together with
        // its gap; the heading row has no details and always shows it.
        if (details && field.parts.front().mark(*details, body).empty()) continue;  // none for this body
        line += kGap;
        for (const BodyField& part : field.parts) add(part);
    }
    return line + '\n' + below;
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
    // With null details no mark is called, so the body passed here is not used.
    out += TableRow(nullptr, Body::Sun);
    for (const Body body : kBodies) out += TableRow(&details, body);
    out += "x: holds it; Trip: triplicity role, * when it scores for the sect.\n\n";

    if (!details.houses) {
        out += fmt::format("Ascendant  -\nMidheaven  -\nHouses     {}\n", kNoHousesAtThePoles);
    } else {
        const HouseCusps& houses = *details.houses;
        out += fmt::format("Ascendant  {}\nMidheaven  {}\n", ZodiacPlaceText(houses.ascendantDeg),
                           ZodiacPlaceText(houses.midheavenDeg));
        out += fmt::format("Houses     {}\n", HouseSystemDisplayName(houses.system));
        if (const std::string notice = FallbackNotice(houses); !notice.empty()) out += fmt::format("           {}\n", notice);
        constexpr std::size_t kCuspsPerLine = 4;
        // Each line takes four cusps, the first line prefixed "Cusps"; each entry is padded to 14
        // columns and trailing blanks are trimmed before the newline.
        for (std::size_t first = 0; first < kHouseCount; first += kCuspsPerLine) {
            out += first == 0 ? "Cusps     " : "          ";
            for (std::size_t i = first; i < first + kCuspsPerLine; ++i) {
                // PadLeft to 6 columns aligns degree texts of different widths before the sign
                // abbreviation.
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
    // An empty list prints "none" so that the heading is never left standing alone.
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
    return out;
}

}  // namespace zodiara::cli
