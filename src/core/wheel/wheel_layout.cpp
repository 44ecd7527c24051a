#include "wheel/wheel_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "reading/chart_texts.h"
#include "reading/dignity_table_data.h"

namespace zodiara {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

// Radii and font sizes as fractions of the sign ring's outer radius R.
constexpr double kSignRingInner = 0.86;
constexpr double kSignGlyphRadius = 0.93;
// Font sizes: fractions of R, but never smaller than a few pixels on a small wheel (the
// body band then widens and the bodies spread further).
constexpr double kSignGlyphFont = 0.085;
constexpr double kTickOneDegree = 0.02;   // length of a 1° tick, inwards from the sign ring
constexpr double kTickFiveDegrees = 0.04;
constexpr double kBodyMarkInner = 0.80;   // a body's true place: a mark from the ring to here
constexpr double kBodyGlyphFont = 0.085;
constexpr double kDegreeFont = 0.052;
constexpr double kHouseNumberFont = 0.042;
constexpr double kAngleLabelFont = 0.045;
constexpr double kMinGlyphPx = 11.0;
constexpr double kMinTextPx = 8.0;
constexpr double kAngleLineOuter = 1.04;  // the angles reach beyond the ring, to here
constexpr double kPad = 0.006;            // clearance between neighbouring boxes

// Line widths as fractions of R.
constexpr double kRingStroke = 0.006;
constexpr double kTickStroke = 0.003;
constexpr double kCuspStroke = 0.004;
constexpr double kAngleStroke = 0.010;
constexpr double kBodyStroke = 0.005;
constexpr double kAspectStroke = 0.005;
constexpr double kTextHalo = 0.012;  // around body texts and house numbers

constexpr std::array<std::string_view, 12> kSignGlyphs = {
    // Each followed by U+FE0E: these code points default to emoji presentation.
    "\u2648\uFE0E", "\u2649\uFE0E", "\u264A\uFE0E", "\u264B\uFE0E",
    "\u264C\uFE0E", "\u264D\uFE0E", "\u264E\uFE0E", "\u264F\uFE0E",
    "\u2650\uFE0E", "\u2651\uFE0E", "\u2652\uFE0E", "\u2653\uFE0E"};

constexpr PerBody<std::string_view> kBodyGlyphs{{
    "\u2609", "\u263D", "\u263F", "\u2640\uFE0E", "\u2642\uFE0E",
    "\u2643", "\u2644", "\u2645", "\u2646", "\u2647"}};

// Fire, Earth, Air, Water in turn from Aries.
constexpr std::array<ColourRole, 4> kElementColours = {ColourRole::Fire, ColourRole::Earth,
                                                       ColourRole::Air, ColourRole::Water};

constexpr std::array<ColourRole, kAspectKindCount> kAspectColours = {
    ColourRole::Conjunction, ColourRole::Sextile, ColourRole::Square, ColourRole::Trine,
    ColourRole::Opposition};

// 0 <= result < 360; a value that is not a finite number counts as 0.
double Normalized(double deg) {
    if (!std::isfinite(deg)) return 0.0;
    double d = std::fmod(deg, 360.0);
    if (d < 0) d += 360.0;
    return d < 360.0 ? d : 0.0;
}

// Every angle of the chart within 0..360, so that no input can upset the layout.
WheelChart Sanitized(const WheelChart& input) {
    WheelChart chart = input;
    for (double& longitude : chart.longitudesDeg.values) longitude = Normalized(longitude);
    for (double& cusp : chart.cuspsDeg) cusp = Normalized(cusp);
    chart.ascendantDeg = Normalized(chart.ascendantDeg);
    chart.midheavenDeg = Normalized(chart.midheavenDeg);
    return chart;
}

// Advance width of one code point in ems: DejaVu Sans's, rounded up (digits 0.637, degree
// sign 0.501, prime 0.228, capitals at most 0.864, the astrological symbols 0.897).
double AdvanceEm(char32_t c) {
    if (c == 0xFE0E) return 0.0;
    if (c >= U'0' && c <= U'9') return 0.64;
    if (c == U'°' || c == U'′') return 0.5;
    if (c == U' ') return 0.32;  // 0.318
    if (c >= U'A' && c <= U'Z') return 0.87;
    if (c < 0x80) return 0.7;
    return 1.0;  // symbols
}

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

double WidthEm(std::string_view utf8) {
    double width = 0;
    for (char32_t c : Decode(utf8)) width += AdvanceEm(c);
    return width;
}

// Radius of the circle around a box of this text and font: boxes whose circles keep apart
// never overlap, whatever their direction from each other.
double CircumRadius(std::string_view text, double font) {
    return 0.5 * std::hypot(std::max(WidthEm(text), 1.0) * font, font);
}

// The angle (radians, counter-clockwise from 3 o'clock) at which a longitude is drawn.
double ScreenAngle(double longitudeDeg, double ascendantDeg) {
    return (180.0 + longitudeDeg - ascendantDeg) * kDegree;
}

// Places the bodies' symbols at least `gapDeg` apart along the ring, in the order of their
// true longitudes `trueDeg`; a body with room stays at its true place, and each cluster of
// crowded bodies is centred on the mean of its members' true places.
std::array<double, kBodyCount> Spread(const std::array<double, kBodyCount>& trueDeg,
                                      double gapDeg) {
    std::array<std::size_t, kBodyCount> order{};
    for (std::size_t i = 0; i < kBodyCount; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return trueDeg[a] != trueDeg[b] ? trueDeg[a] < trueDeg[b] : a < b;
    });
    // Cut the circle at the widest empty arc and unwrap from there.
    std::size_t start = 0;
    double widest = -1;
    for (std::size_t k = 0; k < kBodyCount; ++k) {
        const double prev = trueDeg[order[(k + kBodyCount - 1) % kBodyCount]];
        const double arc = Normalized(trueDeg[order[k]] - prev);
        if (arc > widest) {
            widest = arc;
            start = k;
        }
    }
    std::array<double, kBodyCount> a{};  // unwrapped true longitudes, non-decreasing
    std::array<std::size_t, kBodyCount> who{};
    for (std::size_t k = 0; k < kBodyCount; ++k) {
        who[k] = order[(start + k) % kBodyCount];
        a[k] = trueDeg[who[k]];
        if (k > 0) {
            while (a[k] < a[k - 1]) a[k] += 360.0;
        }
    }

    struct Cluster {
        std::size_t first, count;
        double centre;
    };
    std::vector<Cluster> clusters;
    for (std::size_t k = 0; k < kBodyCount; ++k) clusters.push_back({k, 1, a[k]});
    const auto lowest = [&](const Cluster& c) { return c.centre - 0.5 * gapDeg * double(c.count - 1); };
    const auto highest = [&](const Cluster& c) { return c.centre + 0.5 * gapDeg * double(c.count - 1); };
    const auto merge = [&](std::size_t i) {
        Cluster& c = clusters[i];
        const Cluster& d = clusters[i + 1];
        c.centre = (c.centre * double(c.count) + d.centre * double(d.count)) / double(c.count + d.count);
        c.count += d.count;
        clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    };
    const double tolerance = 1e-9;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i + 1 < clusters.size(); ++i) {
            if (lowest(clusters[i + 1]) - highest(clusters[i]) < gapDeg - tolerance) {
                merge(i);
                merged = true;
                break;
            }
        }
        // Across the cut: the last cluster must keep its distance from the first, a turn on.
        if (!merged && clusters.size() > 1 &&
            lowest(clusters.front()) + 360.0 - highest(clusters.back()) < gapDeg - tolerance) {
            while (clusters.size() > 1) merge(0);
        }
    }

    std::array<double, kBodyCount> spread{};
    for (const Cluster& c : clusters) {
        for (std::size_t m = 0; m < c.count; ++m) {
            spread[who[c.first + m]] = Normalized(lowest(c) + gapDeg * double(m));
        }
    }
    return spread;
}

class Painter {
public:
    explicit Painter(WheelLayout& layout) : layout_(layout) {}

    WheelPoint At(double longitudeDeg, double fraction) const {
        return PointAt(layout_, longitudeDeg, fraction * layout_.radius);
    }
    double Px(double fraction) const { return fraction * layout_.radius; }

    void Circle(double fraction, double stroke, ColourRole role, std::string description) {
        Add(WheelCircle{layout_.centre, Px(fraction), Px(stroke), role}, std::move(description));
    }
    WheelPrimitive& Line(WheelPoint from, WheelPoint to, double stroke, ColourRole role,
                         std::string description) {
        return Add(WheelLine{from, to, Px(stroke), role}, std::move(description));
    }
    WheelPrimitive& Text(WheelPoint centre, std::string text, FontRole font, double fontFraction,
                         ColourRole role, std::string description, double haloFraction = 0) {
        return Add(WheelText{centre, std::move(text), font, Px(fontFraction), role, Px(haloFraction)},
                   std::move(description));
    }

private:
    template <typename Shape>
    WheelPrimitive& Add(Shape shape, std::string description) {
        layout_.primitives.push_back(WheelPrimitive{std::move(shape), std::move(description), {}, 0});
        return layout_.primitives.back();
    }

    WheelLayout& layout_;
};

}  // namespace

WheelBox BoxOf(const WheelText& text) {
    const double width = std::max(WidthEm(text.text), 1.0) * text.fontSize;
    const double height = text.fontSize;
    return {text.centre.x - width / 2, text.centre.y - height / 2, text.centre.x + width / 2,
            text.centre.y + height / 2};
}

bool Overlap(const WheelBox& a, const WheelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

WheelPoint PointAt(const WheelLayout& layout, double longitudeDeg, double radiusPx) {
    const double angle = ScreenAngle(longitudeDeg, layout.ascendantDeg);
    return {layout.centre.x + radiusPx * std::cos(angle), layout.centre.y - radiusPx * std::sin(angle)};
}

WheelLayout LayOutWheel(const WheelChart& input, double sizePx) {
    const WheelChart chart = Sanitized(input);
    WheelLayout layout;
    layout.size = sizePx;
    layout.centre = {sizePx / 2, sizePx / 2};
    // R such that the angle labels fit outside it at no less than kMinTextPx: ASC and DSC
    // always stand level with the centre, MC and IC at any angle.
    const double labelWidthEm =
        std::max({WidthEm("ASC"), WidthEm("DSC"), std::hypot(WidthEm("MC"), 1.0), std::hypot(WidthEm("IC"), 1.0)});
    const double half = sizePx / 2;
    const double beyondLine = kAngleLineOuter + 2 * kPad;  // a clearance each side of a label
    const double labelFont = std::max(
        kAngleLabelFont, kMinTextPx * beyondLine / std::max(half - labelWidthEm * kMinTextPx, 1.0));
    layout.radius = half / (beyondLine + labelWidthEm * labelFont);
    const double signFont = std::max(kSignGlyphFont, kMinGlyphPx / layout.radius);
    const double glyphFont = std::max(kBodyGlyphFont, kMinGlyphPx / layout.radius);
    const double degreeFont = std::max(kDegreeFont, kMinTextPx / layout.radius);
    const double houseFont = std::max(kHouseNumberFont, kMinTextPx / layout.radius);
    layout.ascendantDeg = chart.ascendantDeg;
    Painter paint(layout);

    // The body band: symbol, degree and minute stacked inwards, each kept clear of the next
    // by its circumscribed circle; the house numbers inside them, the aspects inside those.
    const double glyphCircle = CircumRadius("\u2609", glyphFont);
    const double degreeCircle = CircumRadius("00°", degreeFont);
    const double minuteCircle = CircumRadius("00′", degreeFont);
    const double houseCircle = CircumRadius("12", houseFont);
    const double glyphRadius = kBodyMarkInner - kPad - glyphCircle;
    const double degreeRadius = glyphRadius - glyphCircle - kPad - degreeCircle;
    const double minuteRadius = degreeRadius - degreeCircle - kPad - minuteCircle;
    const double houseRingOuter = minuteRadius - minuteCircle - kPad;
    const double houseNumberRadius = houseRingOuter - kPad - houseCircle;
    const double aspectRadius = houseNumberRadius - houseCircle - kPad;

    // Bodies on one ring keep apart by the chord their circles need, on the tightest ring.
    double gapDeg = 0;
    for (auto [ring, circle] : {std::pair{glyphRadius, glyphCircle},
                                std::pair{degreeRadius, degreeCircle},
                                std::pair{minuteRadius, minuteCircle}}) {
        gapDeg = std::max(gapDeg, 2 * std::asin((2 * circle + kPad) / (2 * ring)) / kDegree);
    }
    // No body moves further than half a gap for each other member of its cluster: placing
    // clusters about their members' mean is a monotone regression of (true place - k gaps),
    // whose blocks bound each member's shift that way.
    layout.spreadLimitDeg = double(kBodyCount - 1) * gapDeg / 2;

    // The sign ring.
    paint.Circle(1.0, kRingStroke, ColourRole::Ink, "Sign ring");
    paint.Circle(kSignRingInner, kRingStroke, ColourRole::Ink, "");
    for (int degree = 0; degree < 360; ++degree) {
        if (degree % 30 == 0) {
            paint.Line(paint.At(degree, kSignRingInner - kTickFiveDegrees), paint.At(degree, 1.0),
                       kRingStroke, ColourRole::Ink, "");
        } else {
            const double length = degree % 5 == 0 ? kTickFiveDegrees : kTickOneDegree;
            paint.Line(paint.At(degree, kSignRingInner - length), paint.At(degree, kSignRingInner),
                       kTickStroke, ColourRole::Tick, "");
        }
    }
    for (std::size_t sign = 0; sign < 12; ++sign) {
        const double middle = 30.0 * double(sign) + 15.0;
        paint.Text(paint.At(middle, kSignGlyphRadius), std::string(kSignGlyphs[sign]),
                   FontRole::SignGlyph, signFont, kElementColours[sign % 4],
                   std::string(kSignNames[sign].fullName));
    }

    // Houses: the ring of numbers, the cusps, a number in the middle of each house.
    paint.Circle(houseRingOuter, kRingStroke, ColourRole::Ink, "House ring");
    paint.Circle(aspectRadius, kRingStroke, ColourRole::Ink, "");
    for (int house = 1; house <= 12; ++house) {
        const double cusp = chart.cuspsDeg[std::size_t(house - 1)];
        const double next = chart.cuspsDeg[std::size_t(house % 12)];
        paint.Line(paint.At(cusp, aspectRadius), paint.At(cusp, kSignRingInner), kCuspStroke,
                   ColourRole::Cusp,
                   fmt::format("Cusp of house {}, {}", house, ZodiacPlaceText(cusp)))
            .house = house;
        const double middle = cusp + Normalized(next - cusp) / 2;
        paint.Text(paint.At(middle, houseNumberRadius), fmt::format("{}", house), FontRole::Label,
                   houseFont, ColourRole::Cusp, fmt::format("House {}", house), kTextHalo);
    }

    // Aspects between the true places.
    for (const Aspect& aspect : chart.aspects) {
        const double a = chart.longitudesDeg[aspect.first];
        const double b = chart.longitudesDeg[aspect.second];
        paint.Line(paint.At(a, aspectRadius), paint.At(b, aspectRadius), kAspectStroke,
                   kAspectColours[static_cast<std::size_t>(aspect.kind)],
                   fmt::format("{} {} {}, orb {}", BodyName(aspect.first), AspectName(aspect.kind),
                               BodyName(aspect.second), OrbText(aspect.orbDeg)));
    }

    // The four angles, drawn through the whole wheel and labelled outside it.
    struct AngleMark {
        std::string_view label, name;
        double longitude;
    };
    const std::array<AngleMark, 4> angles = {{
        {"ASC", "Ascendant", chart.ascendantDeg},
        {"MC", "Midheaven", chart.midheavenDeg},
        {"DSC", "Descendant", Normalized(chart.ascendantDeg + 180.0)},
        {"IC", "Imum Coeli", Normalized(chart.midheavenDeg + 180.0)},
    }};
    for (const AngleMark& angle : angles) {
        const std::string description =
            fmt::format("{} {}", angle.name, ZodiacPlaceText(angle.longitude));
        // Strong outside the body band, thin across it so that it hides no body's text.
        paint.Line(paint.At(angle.longitude, aspectRadius), paint.At(angle.longitude, kAngleLineOuter),
                   kCuspStroke, ColourRole::Angle, description);
        paint.Line(paint.At(angle.longitude, aspectRadius), paint.At(angle.longitude, houseRingOuter),
                   kAngleStroke, ColourRole::Angle, "");
        paint.Line(paint.At(angle.longitude, kSignRingInner - kTickFiveDegrees),
                   paint.At(angle.longitude, kAngleLineOuter), kAngleStroke, ColourRole::Angle, "");
        // Centre the label so that its box just clears the end of the line.
        const double width = WidthEm(angle.label) * labelFont;
        const double phi = ScreenAngle(angle.longitude, chart.ascendantDeg);
        const double halfExtent = width / 2 * std::fabs(std::cos(phi)) + labelFont / 2 * std::fabs(std::sin(phi));
        paint.Text(paint.At(angle.longitude, kAngleLineOuter + kPad + halfExtent), std::string(angle.label),
                   FontRole::Label, labelFont, ColourRole::Angle, description);
    }

    // The bodies.
    std::array<double, kBodyCount> trueDeg{};
    for (Body body : kBodies) trueDeg[Index(body)] = Normalized(chart.longitudesDeg[body]);
    const std::array<double, kBodyCount> spread = Spread(trueDeg, gapDeg);
    for (Body body : kBodies) {
        const double lon = trueDeg[Index(body)];
        const double place = spread[Index(body)];
        const std::string degreeMinute = DegreeMinuteText(lon);
        WheelBodyPlace& out = layout.bodies[body];
        out.longitudeDeg = input.longitudesDeg[body];
        out.spreadLongitudeDeg = place;
        out.symbolCentre = paint.At(place, glyphRadius);
        const int house = chart.houses[body];
        out.title = fmt::format("{} {} {}", BodyName(body), degreeMinute, SignFullName(SignOf(lon)));
        if (house >= 1 && house <= 12) out.title += fmt::format(", house {}", house);

        const std::size_t split = degreeMinute.find("°") + std::string_view("°").size();
        paint.Line(paint.At(lon, kSignRingInner), paint.At(lon, kBodyMarkInner), kBodyStroke,
                   ColourRole::Body, "").body = body;
        paint.Line(paint.At(lon, kBodyMarkInner), paint.At(place, glyphRadius + glyphCircle),
                   kBodyStroke / 2, ColourRole::Body, "").body = body;
        paint.Text(out.symbolCentre, std::string(kBodyGlyphs[body]), FontRole::BodyGlyph,
                   glyphFont, ColourRole::Body, out.title, kTextHalo).body = body;
        paint.Text(paint.At(place, degreeRadius), degreeMinute.substr(0, split), FontRole::Degree,
                   degreeFont, ColourRole::Ink, "", kTextHalo).body = body;
        paint.Text(paint.At(place, minuteRadius), degreeMinute.substr(split), FontRole::Degree,
                   degreeFont, ColourRole::Ink, "", kTextHalo).body = body;
    }
    return layout;
}

}  // namespace zodiara
