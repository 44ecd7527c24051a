/*
 * Writes a laid-out wheel as one SVG document: a background rectangle in the Paper colour, then
 * the primitives in the layout's order, each in its role's colour for the chosen background. The
 * primitives of a body or of a placed mark are gathered into one group, written where the first of
 * them comes, translated to the symbol's centre and titled with the place's title. Every other
 * primitive is written alone, with its own title when it has a description. A Writer holds the
 * resolved colours and the growing text, which WheelSvg returns.
 */
#include "wheel/wheel_svg.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zodiara {

namespace {

// Generic families last: the symbols are in DejaVu Sans, and in the Noto symbol fonts.
constexpr std::string_view kFontFamily =
    "'DejaVu Sans', 'Noto Sans Symbols', 'Noto Sans Symbols 2', 'Segoe UI Symbol', sans-serif";

// SVG has no vertical centring every viewer honours: the baseline goes this far below the
// centre, half the height of a digit or symbol.
constexpr double kBaselineBelowCentreEm = 0.36;

// Character data and attribute values: markup characters escaped, characters XML forbids
// dropped.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Every byte of a multi-byte UTF-8 character is 0x80 or above as unsigned, so
                // those pass through whole and only the control bytes other than tab, newline and
                // carriage return are dropped.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
                out += c;
        }
    }
    return out;
}

// Two lowercase hex digits per channel, e.g. r=255, g=0, b=16 gives #ff0010.
std::string Hex(Rgb c) { return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b); }

// Two decimals, as the coordinates inside the elements are printed, e.g. 512 gives 512.00.
std::string Number(double v) { return fmt::format("{:.2f}", v); }

class Writer {
public:
    // Each role's colour is resolved once per document; the loop takes the roles to be numbered 0
    // to kColourRoleCount - 1.
    explicit Writer(WheelBackground background) {
        for (std::size_t r = 0; r < kColourRoleCount; ++r) {
            colours_[r] = Hex(WheelColour(static_cast<ColourRole>(r), background));
        }
    }

    const std::string& Colour(ColourRole role) const { return colours_[static_cast<std::size_t>(role)]; }

    // One primitive, its coordinates shifted by -origin.
    void Primitive(const WheelPrimitive& p, WheelPoint origin, bool withTitle) {
        // A group's members are written with withTitle false, so only the group carries the
        // place's title.
        const std::string title =
            withTitle && !p.description.empty() ? fmt::format("<title>{}</title>", Escaped(p.description)) : "";
        std::visit([&](const auto& shape) { Shape(shape, p, origin, title); }, p.shape);
    }

    std::string out;

private:
    // Self-closes the element when there is no title, else puts the title inside it as its child.
    void Close(std::string_view element, const std::string& title) {
        if (title.empty()) {
            out += "/>\n";
        } else {
            fmt::format_to(std::back_inserter(out), ">{}</{}>\n", title, element);
        }
    }

    void Shape(const WheelCircle& c, const WheelPrimitive&, WheelPoint o, const std::string& title) {
        fmt::format_to(std::back_inserter(out),
                       R"(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}" fill="none" stroke="{}" stroke-width="{:.2f}")",
                       c.centre.x - o.x, c.centre.y - o.y, c.radius, Colour(c.stroke), c.strokeWidth);
        Close("circle", title);
    }

    void Shape(const WheelLine& l, const WheelPrimitive& p, WheelPoint o, const std::string& title) {
        fmt::format_to(std::back_inserter(out),
                       R"(<line x1="{:.2f}" y1="{:.2f}" x2="{:.2f}" y2="{:.2f}" stroke="{}" stroke-width="{:.2f}" stroke-linecap="round")",
                       l.from.x - o.x, l.from.y - o.y, l.to.x - o.x, l.to.y - o.y, Colour(l.colour),
                       l.strokeWidth);
        if (p.house != 0) fmt::format_to(std::back_inserter(out), R"( data-house="{}")", p.house);
        Close("line", title);
    }

    void Shape(const WheelText& t, const WheelPrimitive&, WheelPoint o, const std::string& title) {
        // For a 20 px text centred at y = 100, the baseline goes at 100 + 0.36 × 20 = 107.20.
        fmt::format_to(std::back_inserter(out),
                       R"(<text x="{:.2f}" y="{:.2f}" font-size="{:.2f}" text-anchor="middle" fill="{}")",
                       t.centre.x - o.x, t.centre.y - o.y + kBaselineBelowCentreEm * t.fontSize, t.fontSize,
                       Colour(t.colour));
        // paint-order="stroke" paints the Paper outline beneath the fill, so the halo hides lines
        // behind the text without thinning its glyphs.
        if (t.haloWidth > 0) {
            fmt::format_to(std::back_inserter(out),
                           R"( stroke="{}" stroke-width="{:.2f}" stroke-linejoin="round" paint-order="stroke")",
                           Colour(ColourRole::Paper), t.haloWidth);
        }
        fmt::format_to(std::back_inserter(out), ">{}{}</text>", title, Escaped(t.text));
        out += '\n';
    }

    std::array<std::string, kColourRoleCount> colours_;
};

}  // namespace

std::string WheelSvg(const WheelLayout& layout, WheelBackground background) {
    Writer w(background);
    const std::string size = Number(layout.size);
    w.out += R"(<?xml version="1.0" encoding="UTF-8"?>)" "\n";
    w.out += fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}" font-family="{1}" role="img">)"
        "\n",
        size, Escaped(kFontFamily));
    w.out += "<title>Chart wheel</title>\n";
    w.out += fmt::format(R"(<rect width="{0}" height="{0}" fill="{1}"/>)" "\n", size,
                         w.Colour(ColourRole::Paper));

    // These flags let each body and mark come out once, at the position of its first primitive, so
    // everything listed before it is still painted beneath it.
    PerBody<bool> written{};
    PerMark<bool> markWritten{};
    for (const WheelPrimitive& p : layout.primitives) {
        // A primitive naming a mark the layout did not place falls through, and is written by its
        // body's group or alone.
        if (p.mark && layout.marks[*p.mark]) {
            // A mark's texts and pointer in a group of their own, as a body's.
            const WheelMark mark = *p.mark;
            if (markWritten[mark]) continue;
            markWritten[mark] = true;
            const WheelBodyPlace& place = *layout.marks[mark];
            w.out += fmt::format(R"x(<g data-point="{}" data-longitude="{}" transform="translate({} {})">)x"
                                 "<title>{}</title>\n",
                                 WheelMarkName(mark), nlohmann::json(place.longitudeDeg).dump(),
                                 Number(place.symbolCentre.x), Number(place.symbolCentre.y), Escaped(place.title));
            // The inner scan takes every primitive of this mark from the whole list, later ones
            // included, each shifted so the symbol's centre is the group's origin.
            for (const WheelPrimitive& q : layout.primitives) {
                if (q.mark == mark) w.Primitive(q, place.symbolCentre, false);
            }
            w.out += "</g>\n";
            continue;
        }
        // Primitives of no body or mark keep their absolute coordinates and their own titles.
        if (!p.body) {
            w.Primitive(p, {0, 0}, true);
            continue;
        }
        const Body body = *p.body;
        if (written[body]) continue;
        written[body] = true;
        const WheelBodyPlace& place = layout.bodies[body];
        // The same text the JSON output gives a longitude.
        const std::string longitude = nlohmann::json(place.longitudeDeg).dump();
        w.out += fmt::format(R"x(<g data-body="{}" data-longitude="{}" transform="translate({} {})">)x"
                             "<title>{}</title>\n",
                             BodyName(body), longitude, Number(place.symbolCentre.x),
                             Number(place.symbolCentre.y), Escaped(place.title));
        for (const WheelPrimitive& q : layout.primitives) {
            if (q.body == body) w.Primitive(q, place.symbolCentre, false);
        }
        w.out += "</g>\n";
    }
    w.out += "</svg>\n";
    return w.out;
}

}  // namespace zodiara
