#pragma once
// The chart wheel as drawing primitives: every position, size, colour role and font role is
// decided here, so that a painter (the window, the SVG writer) only paints what it is given.
//
// Orientation: the Ascendant at the left (9 o'clock), longitudes increasing counter-clockwise.
// From the outside in: the angle labels (ASC, MC, DSC, IC) and the other cusps' degrees just
// outside the wheel, the ring of the twelve signs with its 1° and 5° ticks, the bodies (symbol,
// then degree, then minute, then ℞ for a retrograde body, stacked towards the centre; the
// lunar nodes and the Lot of Fortune, where given, as marks placed among them by the same
// rules; where they crowd, in a second and third
// row further in, and only then spread apart along the row, each kept within its sign and
// house while there is room), the ring of house numbers and the aspect lines across the centre.
// On a small wheel the bodies' texts shrink, and the degrees are left out, rather than the
// bodies move further from their places.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/body.h"
#include "reading/aspects.h"

namespace zodiara {

enum class ColourRole : int {
    Ink,    // rings, sign boundaries, degree texts
    Tick,   // the 1° and 5° ticks
    Fire,   // sign symbols by element
    Earth,
    Air,
    Water,
    Angle,  // the four angles and their labels
    Cusp,   // house cusps and house numbers
    Body,   // body symbols, their marks and pointer lines
    Conjunction,
    Sextile,
    Square,
    Trine,
    Opposition,
    Paper,  // the background the wheel is drawn on (painted by the renderer, not a primitive)
};
inline constexpr std::size_t kColourRoleCount = 15;

enum class FontRole : int {
    SignGlyph,  // ♈ .. ♓ in the outer ring
    BodyGlyph,  // ☉ .. ♇
    Label,      // ASC, MC, DSC, IC and house numbers
    Degree,     // the small degree and minute beside each body
};

struct WheelPoint {
    double x = 0;  // pixels from the left
    double y = 0;  // pixels from the top
};

struct WheelCircle {
    WheelPoint centre;
    double radius = 0;
    double strokeWidth = 0;
    ColourRole stroke = ColourRole::Ink;
};

struct WheelLine {
    WheelPoint from;
    WheelPoint to;
    double strokeWidth = 0;
    ColourRole colour = ColourRole::Ink;
};

// Text drawn centred on `centre`, horizontally and vertically.
struct WheelText {
    WheelPoint centre;
    std::string text;  // UTF-8
    FontRole font = FontRole::Label;
    double fontSize = 0;  // pixels (the em)
    ColourRole colour = ColourRole::Ink;
    // Width of an outline in the Paper colour painted beneath the glyphs, so that lines behind
    // the text do not cut through it; 0 for none.
    double haloWidth = 0;
};

// The points drawn as marks among the bodies, each with its symbol: ☊ ☋ ⊗.
enum class WheelMark : int { NorthNode, SouthNode, Fortune };
inline constexpr std::size_t kWheelMarkCount = 3;
inline constexpr std::array<WheelMark, kWheelMarkCount> kWheelMarks = {WheelMark::NorthNode, WheelMark::SouthNode,
                                                                       WheelMark::Fortune};
constexpr std::size_t Index(WheelMark mark) { return static_cast<std::size_t>(mark); }
// "North Node", "South Node", "Lot of Fortune".
std::string_view WheelMarkName(WheelMark mark);

// A value per mark.
template <typename T>
using PerMark = PerKey<WheelMark, T, kWheelMarkCount>;

struct WheelPrimitive {
    std::variant<WheelCircle, WheelLine, WheelText> shape;
    std::string description;    // accessible description; empty for decoration (ticks)
    std::optional<Body> body;   // the body whose symbol, degree, mark or pointer this is
    int house = 0;              // 1..12 on a house cusp line, else 0
    std::optional<WheelMark> mark;  // the mark (node, Lot) whose symbol, degree or pointer this is
};

// An axis-aligned rectangle in pixels.
struct WheelBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The box a text occupies: its font size high, as wide as its characters (estimated from the
// advances of DejaVu Sans, rounded up); a single symbol is a square of the font size.
WheelBox BoxOf(const WheelText& text);
bool Overlap(const WheelBox& a, const WheelBox& b);

struct WheelChart {
    PerBody<double> longitudesDeg;
    PerBody<int> houses{};  // each body's house, 1..12 (0: not known, left out of the title)
    double ascendantDeg = 0;
    double midheavenDeg = 0;
    std::array<double, 12> cuspsDeg{};  // cusps of houses 1..12
    std::vector<Aspect> aspects;
    PerBody<bool> retrograde{};  // ℞ in the body's label stack and title
    // The marks to draw, each at its longitude and in its house (0: not known); none by default.
    PerMark<std::optional<double>> marksDeg{};
    PerMark<int> markHouses{};
};

struct WheelBodyPlace {
    double longitudeDeg = 0;        // true place, as given
    double spreadLongitudeDeg = 0;  // where its symbol stands, within spreadLimitDeg of the true place
    int row = 0;                    // the row of symbols it stands in, 0 outermost
    WheelPoint symbolCentre;
    std::string title;  // "Sun 23°33′ Cancer, house 10", "Mars 12°03′ Libra ℞, house 2"
};

struct WheelLayout {
    double size = 0;       // side of the square, pixels
    WheelPoint centre;     // the wheel's centre, the middle of the square
    double radius = 0;     // outer edge of the sign ring
    double ascendantDeg = 0;  // the longitude drawn at 9 o'clock
    double spreadLimitDeg = 0;  // the furthest any symbol stands from its true place, degrees
    int bodyRows = 1;           // rows of symbols: a second and third stacked inwards in a crowd
    std::vector<WheelPrimitive> primitives;  // in painting order
    PerBody<WheelBodyPlace> bodies;
    PerMark<std::optional<WheelBodyPlace>> marks;  // the marks drawn, placed as the bodies are
};

// The wheel of `chart` in a square of `sizePx` pixels (> 0). Angles may be given in any turn;
// one that is not a finite number is drawn at 0° Aries rather than upsetting the layout.
WheelLayout LayOutWheel(const WheelChart& chart, double sizePx);

// The point at `longitudeDeg` on the circle of `radiusPx` about the layout's centre.
WheelPoint PointAt(const WheelLayout& layout, double longitudeDeg, double radiusPx);

}  // namespace zodiara
