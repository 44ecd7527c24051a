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
// Font sizes: fractions of R. The sign symbols, house numbers and angle labels keep a few
// pixels on a small wheel; the bodies' texts shrink with it, so that no body moves further.
constexpr double kSignGlyphFont = 0.085;
constexpr double kTickOneDegree = 0.02;   // length of a 1° tick, inwards from the sign ring
constexpr double kTickFiveDegrees = 0.04;
constexpr double kBodyMarkInner = 0.80;   // a body's true place: a mark from the ring to here
constexpr double kBodyGlyphFont = 0.085;
constexpr double kDegreeFont = 0.052;
constexpr double kHouseNumberFont = 0.042;
constexpr double kAngleLabelFont = 0.045;
constexpr double kMinGlyphPx = 11.0;  // sign symbols, as far as their ring allows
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

// ☊ ☋ ⊗, all three in DejaVu Sans.
struct MarkLook {
    std::string_view glyph;
    std::string_view name;
};
constexpr PerMark<MarkLook> kMarkLooks{{{
    {"\u260A", "North Node"},
    {"\u260B", "South Node"},
    {"\u2297", "Lot of Fortune"},
}}};

constexpr std::string_view kRetrograde = "\u211E";  // ℞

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
    for (std::optional<double>& mark : chart.marksDeg.values) {
        if (mark) mark = Normalized(*mark);
    }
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

// Places items at least `gapDeg` apart along the ring, in the order of their true longitudes
// `trueDeg`, as near their true places as can be (least squares): an item with room stays at
// its true place, a cluster of crowded items is centred on the mean of its members' places.
// Where `bounds` are given, each item also stays within its own (low, high) offsets from its
// true place, as long as the gaps can still be kept; otherwise the bounds are let go.
std::vector<double> Spread(const std::vector<double>& trueDeg, double gapDeg,
                           const std::vector<std::pair<double, double>>& bounds = {}, bool* boundsKept = nullptr) {
    if (boundsKept) *boundsKept = true;
    const std::size_t n = trueDeg.size();
    if (n == 0) return {};
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return trueDeg[a] != trueDeg[b] ? trueDeg[a] < trueDeg[b] : a < b;
    });
    // Cut the circle at the widest empty arc and unwrap from there.
    std::size_t start = 0;
    double widest = -1;
    for (std::size_t k = 0; k < n; ++k) {
        const double prev = trueDeg[order[(k + n - 1) % n]];
        const double arc = n == 1 ? 360.0 : Normalized(trueDeg[order[k]] - prev);
        if (arc > widest) {
            widest = arc;
            start = k;
        }
    }
    std::vector<double> a(n);  // unwrapped true longitudes, non-decreasing
    std::vector<std::size_t> who(n);
    for (std::size_t k = 0; k < n; ++k) {
        who[k] = order[(start + k) % n];
        a[k] = trueDeg[who[k]];
        if (k > 0) {
            while (a[k] < a[k - 1]) a[k] += 360.0;
        }
    }

    // With z[k] = x[k] - k gaps the gaps become z non-decreasing: pool adjacent violators,
    // each pool at the mean of its members' targets brought within the bounds all its members
    // share (exact for any such sum of convex terms). Across the cut, the last must keep its
    // distance from the first, a turn on; where it cannot, all form one pool.
    const auto solve = [&](bool bounded) -> std::optional<std::vector<double>> {
        struct Pool {
            std::size_t first, count;
            double sum, low, high;
            double Value() const { return std::clamp(sum / double(count), low, std::max(low, high)); }
        };
        std::vector<Pool> pools;
        const auto pool = [&](std::size_t k) {
            const double t = a[k] - gapDeg * double(k);
            const double lo = bounded ? std::min(0.0, bounds[who[k]].first) : -1e9;
            const double hi = bounded ? std::max(0.0, bounds[who[k]].second) : 1e9;
            return Pool{k, 1, t, t + lo, t + hi};
        };
        const auto join = [](Pool& p, const Pool& q) {
            p.count += q.count;
            p.sum += q.sum;
            p.low = std::max(p.low, q.low);
            p.high = std::min(p.high, q.high);
        };
        for (std::size_t k = 0; k < n; ++k) {
            pools.push_back(pool(k));
            while (pools.size() > 1 && pools[pools.size() - 2].Value() > pools.back().Value() - 1e-12) {
                const Pool last = pools.back();
                pools.pop_back();
                join(pools.back(), last);
            }
        }
        std::vector<double> x(n);
        const auto place = [&] {
            for (const Pool& p : pools) {
                for (std::size_t m = 0; m < p.count; ++m) {
                    x[p.first + m] = p.Value() + gapDeg * double(p.first + m);
                }
            }
        };
        place();
        if (n > 1 && x[0] + 360.0 - x[n - 1] < gapDeg - 1e-9) {
            while (pools.size() > 1) {
                const Pool last = pools.back();
                pools.pop_back();
                join(pools.back(), last);
            }
            place();
        }
        for (const Pool& p : pools) {
            if (p.low > p.high + 1e-9) return std::nullopt;
        }
        return x;
    };
    std::optional<std::vector<double>> placed;
    if (!bounds.empty()) placed = solve(true);
    if (!placed) {
        if (boundsKept) *boundsKept = bounds.empty();
        placed = solve(false);
    }
    const std::vector<double>& x = *placed;

    std::vector<double> spread(n);
    for (std::size_t k = 0; k < n; ++k) spread[who[k]] = Normalized(x[k]);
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
        layout_.primitives.push_back(WheelPrimitive{std::move(shape), std::move(description), {}, 0, {}});
        return layout_.primitives.back();
    }

    WheelLayout& layout_;
};

}  // namespace

std::string_view WheelMarkName(WheelMark mark) { return kMarkLooks[mark].name; }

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

namespace {

// The rows of symbols: how many, their font scale, whether the degree and minute are shown,
// whether a line is kept for ℞ below them.
struct BodyBand {
    int rows = 1;
    double scale = 1;  // of the body fonts, against kBodyGlyphFont and kDegreeFont
    bool degrees = true;
    bool retrograde = false;
    double glyphCircle = 0, degreeCircle = 0, minuteCircle = 0, retrogradeCircle = 0;
    double depth = 0;  // of one row, fractions of R
};

// Where each body's (and mark's) symbol stands: its row (0 outermost) and its longitude.
struct BodyRows {
    std::vector<int> row;
    std::vector<double> place;
    double furthestDeg = 0;  // the largest distance of a symbol from its true place
    bool inSignAndHouse = true;  // every symbol within the sign and house of its true place

    // Settled: no symbol moved far or out of its sign or house.
    bool Settled(double limitDeg) const { return inSignAndHouse && furthestDeg <= limitDeg; }
    bool BetterThan(const BodyRows& other) const {
        if (inSignAndHouse != other.inSignAndHouse) return inSignAndHouse;
        return furthestDeg < other.furthestDeg - 0.5;
    }
};

// The inner edge of the body band for one, two or three rows: the house ring and the aspects
// keep the room inside it.
constexpr std::array<double, 3> kBandInner = {0.45, 0.31, 0.25};
constexpr double kBandOuter = kBodyMarkInner - kPad;
constexpr double kMinDegreePx = 6.0;     // smaller degree texts are left out
constexpr double kSmallDegreePx = 9.0;   // below this, rather no degrees than another row
constexpr double kSettledDeg = 3.0;      // one more row only where symbols move further
constexpr double kMinCuspLabelPx = 5.5;  // smaller cusp degrees are left out
constexpr double kCuspLabelFont = 0.032;
constexpr double kMinCuspLabelFontPx = 6.5;

// The band of `rows` rows, with the degrees or without them (the symbols then keep the size
// they have with them: larger ones would need wider gaps), with a line for ℞ or without.
BodyBand BandFor(int rows, bool degrees, bool retrograde) {
    BodyBand band;
    band.rows = rows;
    band.degrees = degrees;
    band.retrograde = retrograde;
    const double glyph = CircumRadius("\u2609", kBodyGlyphFont);
    const double degree = CircumRadius("00°", kDegreeFont);
    const double minute = CircumRadius("00′", kDegreeFont);
    const double mark = retrograde ? CircumRadius(kRetrograde, kDegreeFont) : 0.0;
    const double room = kBandOuter - kBandInner[std::size_t(rows - 1)];
    band.scale = std::min(1.0, (room / rows - (retrograde ? 4 : 3) * kPad) / (2 * (glyph + degree + minute + mark)));
    band.glyphCircle = glyph * band.scale;
    band.degreeCircle = degrees ? degree * band.scale : 0.0;
    band.minuteCircle = degrees ? minute * band.scale : 0.0;
    band.retrogradeCircle = mark * band.scale;
    band.depth = 2 * (band.glyphCircle + band.degreeCircle + band.minuteCircle) + kPad * (degrees ? 3 : 1);
    if (retrograde) band.depth += 2 * band.retrogradeCircle + kPad;
    return band;
}

double RowGlyphRadius(const BodyBand& band, int row) {
    return kBandOuter - band.depth * row - band.glyphCircle;
}
double RowDegreeRadius(const BodyBand& band, int row) {
    return RowGlyphRadius(band, row) - band.glyphCircle - kPad - band.degreeCircle;
}
double RowMinuteRadius(const BodyBand& band, int row) {
    return RowDegreeRadius(band, row) - band.degreeCircle - kPad - band.minuteCircle;
}
// ℞ below the minute, or below the symbol where the degrees are left out.
double RowRetrogradeRadius(const BodyBand& band, int row) {
    const double above = band.degrees ? RowMinuteRadius(band, row) - band.minuteCircle
                                      : RowGlyphRadius(band, row) - band.glyphCircle;
    return above - kPad - band.retrogradeCircle;
}

// The angle two circles of these radii, on a ring of radius `ring`, keep apart by.
double GapDeg(double circleA, double circleB, double ring) {
    return 2 * std::asin(std::min(1.0, (circleA + circleB + kPad) / (2 * ring))) / kDegree;
}

// Bodies on one ring keep apart by the chord their circles need, on the row's tightest ring.
double RowGapDeg(const BodyBand& band, int row) {
    double gap = GapDeg(band.glyphCircle, band.glyphCircle, RowGlyphRadius(band, row));
    if (band.degrees) {
        gap = std::max(gap, GapDeg(band.degreeCircle, band.degreeCircle, RowDegreeRadius(band, row)));
        gap = std::max(gap, GapDeg(band.minuteCircle, band.minuteCircle, RowMinuteRadius(band, row)));
    }
    if (band.retrograde) {
        gap = std::max(gap, GapDeg(band.retrogradeCircle, band.retrogradeCircle, RowRetrogradeRadius(band, row)));
    }
    return gap;
}

// The offsets from `longitude` to the edges of the sector of `edges` (in zodiac order, a turn
// round) it lies in; a whole turn either way when the edges enclose nothing.
std::pair<double, double> SectorAround(double longitude, const std::vector<double>& edges) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const double from = edges[i];
        const double width = Normalized(edges[(i + 1) % edges.size()] - from);
        const double into = Normalized(longitude - from);
        if (width > 0 && into < width) return {-into, width - into};
    }
    return {-360.0, 360.0};
}

// Bounds that keep a symbol in its sign and in the house it is in, a little inside both.
std::vector<std::pair<double, double>> SignAndHouseBounds(const std::vector<double>& longitudes,
                                                          const std::array<double, 12>& cusps) {
    std::vector<double> signs, houses(cusps.begin(), cusps.end());
    for (int s = 0; s < 12; ++s) signs.push_back(30.0 * s);
    constexpr double kInside = 0.25;
    std::vector<std::pair<double, double>> bounds;
    for (double lon : longitudes) {
        const auto [signLow, signHigh] = SectorAround(lon, signs);
        const auto [houseLow, houseHigh] = SectorAround(lon, houses);
        const double low = std::max(signLow, houseLow), high = std::min(signHigh, houseHigh);
        bounds.emplace_back(std::min(0.0, low + std::min(kInside, -low / 2)),
                            std::max(0.0, high - std::min(kInside, high / 2)));
    }
    return bounds;
}

// The bodies (and marks) in `band`'s rows: each on the outermost row where its true place is
// free, else on the row where it crowds least; then each row spread apart.
BodyRows PlaceInRows(const std::vector<double>& trueDeg, const BodyBand& band, const std::array<double, 12>& cusps) {
    const std::size_t count = trueDeg.size();
    BodyRows out;
    out.row.assign(count, 0);
    out.place.assign(count, 0.0);
    std::vector<double> gaps;
    for (int r = 0; r < band.rows; ++r) gaps.push_back(RowGapDeg(band, r));

    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return trueDeg[a] != trueDeg[b] ? trueDeg[a] < trueDeg[b] : a < b;
    });
    std::size_t start = 0;  // after the widest empty arc
    double widest = -1;
    for (std::size_t k = 0; k < count; ++k) {
        const double arc = Normalized(trueDeg[order[k]] - trueDeg[order[(k + count - 1) % count]]);
        if (arc > widest) {
            widest = arc;
            start = k;
        }
    }
    std::vector<double> last(std::size_t(band.rows), -1e9);
    double previous = -1e9;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t body = order[(start + k) % count];
        double at = trueDeg[body];
        while (at < previous) at += 360.0;
        previous = at;
        int chosen = -1;
        double best = -1e18;
        for (int r = 0; r < band.rows; ++r) {
            const double room = at - last[std::size_t(r)] - gaps[std::size_t(r)];
            if (room >= 0) {
                chosen = r;
                break;
            }
            if (room > best + 1e-9) {
                best = room;
                chosen = r;
            }
        }
        out.row[body] = chosen;
        last[std::size_t(chosen)] = at;
    }

    for (int r = 0; r < band.rows; ++r) {
        std::vector<std::size_t> members;
        std::vector<double> longitudes;
        for (std::size_t b = 0; b < count; ++b) {
            if (out.row[b] == r) {
                members.push_back(b);
                longitudes.push_back(trueDeg[b]);
            }
        }
        bool kept = true;
        const std::vector<double> spread =
            Spread(longitudes, gaps[std::size_t(r)], SignAndHouseBounds(longitudes, cusps), &kept);
        out.inSignAndHouse = out.inSignAndHouse && kept;
        for (std::size_t m = 0; m < members.size(); ++m) {
            out.place[members[m]] = spread[m];
            const double moved = Normalized(spread[m] - trueDeg[members[m]]);
            out.furthestDeg = std::max(out.furthestDeg, std::min(moved, 360.0 - moved));
        }
    }
    return out;
}

}  // namespace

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
    const double R = layout.radius;
    // Below the size where every text fits at its smallest, the texts shrink with the wheel
    // rather than crowd the rings: the sign symbols within their ring, the house numbers.
    const double signFont = std::clamp(kMinGlyphPx / R, kSignGlyphFont, 0.11);
    const double houseFont = std::clamp(7.0 / R, kHouseNumberFont, 0.06);
    // The cusps' degrees just outside the sign ring, within the room the angle labels take.
    const double cuspWidthEm = std::hypot(WidthEm("00°00′"), 1.0);
    const double cuspFont = std::min(std::max(kCuspLabelFont, kMinCuspLabelFontPx / R),
                                     (beyondLine + labelWidthEm * labelFont - 1.0 - kPad) / cuspWidthEm);
    layout.ascendantDeg = chart.ascendantDeg;
    Painter paint(layout);

    // The bodies: one row of symbols, or two or three stacked inwards where one row would
    // move them further than kSettledDeg from their places or out of their sign or house.
    // The marks given stand after the ten bodies, placed by the same rules.
    std::vector<double> trueDeg;
    for (Body body : kBodies) trueDeg.push_back(chart.longitudesDeg[body]);
    std::vector<WheelMark> marks;
    for (WheelMark mark : kWheelMarks) {
        if (!chart.marksDeg[mark]) continue;
        marks.push_back(mark);
        trueDeg.push_back(*chart.marksDeg[mark]);
    }
    const bool anyRetrograde =
        std::any_of(chart.retrograde.values.begin(), chart.retrograde.values.end(), [](bool r) { return r; });
    // On a small wheel the symbols alone in one row come before a second row with degrees.
    BodyBand band;
    BodyRows rows;
    bool first = true;
    for (int n = 1; n <= 3 && (first || !rows.Settled(kSettledDeg)); ++n) {
        const double degreePx = kDegreeFont * BandFor(n, true, anyRetrograde).scale * R;
        for (const bool degrees : {true, false}) {
            if (degrees ? degreePx < kMinDegreePx : degreePx >= kSmallDegreePx) continue;
            const BodyBand candidate = BandFor(n, degrees, anyRetrograde);
            const BodyRows placed = PlaceInRows(trueDeg, candidate, chart.cuspsDeg);
            if (first || placed.BetterThan(rows)) {
                band = candidate;
                rows = placed;
                first = false;
            }
            if (rows.Settled(kSettledDeg)) break;
        }
    }
    layout.spreadLimitDeg = rows.furthestDeg;
    layout.bodyRows = band.rows;

    // The house numbers inside the bodies, the aspects inside those.
    const double houseCircle = CircumRadius("12", houseFont);
    const double houseRingOuter = kBandOuter - band.depth * band.rows;
    const double houseNumberRadius = houseRingOuter - kPad - houseCircle;
    const double aspectRadius = houseNumberRadius - houseCircle - kPad;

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

    // Houses: the ring of numbers, the cusps, a number in each house (in its middle, or as
    // near it as the numbers of narrow neighbours leave room for).
    paint.Circle(houseRingOuter, kRingStroke, ColourRole::Ink, "House ring");
    paint.Circle(aspectRadius, kRingStroke, ColourRole::Ink, "");
    std::vector<double> middles, cuspEdges(chart.cuspsDeg.begin(), chart.cuspsDeg.end());
    for (int house = 1; house <= 12; ++house) {
        const double cusp = chart.cuspsDeg[std::size_t(house - 1)];
        const double next = chart.cuspsDeg[std::size_t(house % 12)];
        middles.push_back(Normalized(cusp + Normalized(next - cusp) / 2));
    }
    // Each number kept within its house where the house is wide enough for it (or, where
    // that leaves no room, for it and a neighbour's); those of narrower houses go where there
    // is room.
    const double numberGap = GapDeg(houseCircle, houseCircle, houseNumberRadius);
    std::vector<double> numberPlaces;
    for (const double wide : {1.0, 2.0}) {
        std::vector<std::pair<double, double>> houseBounds;
        for (double middle : middles) {
            const auto [low, high] = SectorAround(middle, cuspEdges);
            houseBounds.push_back(high - low >= wide * numberGap
                                      ? std::pair{low + numberGap / 2, high - numberGap / 2}
                                      : std::pair{-180.0, 180.0});
        }
        bool kept = true;
        numberPlaces = Spread(middles, numberGap, houseBounds, &kept);
        if (kept) break;
    }
    for (int house = 1; house <= 12; ++house) {
        const double cusp = chart.cuspsDeg[std::size_t(house - 1)];
        paint.Line(paint.At(cusp, aspectRadius), paint.At(cusp, kSignRingInner), kCuspStroke,
                   ColourRole::Cusp,
                   fmt::format("Cusp of house {}, {}", house, ZodiacPlaceText(cusp)))
            .house = house;
        paint.Text(paint.At(numberPlaces[std::size_t(house - 1)], houseNumberRadius), fmt::format("{}", house),
                   FontRole::Label, houseFont, ColourRole::Cusp, fmt::format("House {}", house), kTextHalo);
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
    double angleCircle = 0;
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
        angleCircle = std::max(angleCircle, CircumRadius(angle.label, labelFont));
    }

    // The degree of each cusp outside the sign ring, where no angle stands on it; spread
    // apart where cusps crowd, the angle labels keeping their places.
    // (Cusps all at the start of signs, as whole-sign houses have, need no degrees.)
    const bool signCusps = std::all_of(chart.cuspsDeg.begin(), chart.cuspsDeg.end(),
                                       [](double cusp) { return std::fmod(cusp, 30.0) == 0.0; });
    if (cuspFont * R >= kMinCuspLabelPx && !signCusps) {
        const double cuspCircle = CircumRadius("00°00′", cuspFont);
        const double ring = 1.0 + kPad + cuspCircle;
        std::vector<double> at;
        std::vector<int> houseOf;
        std::vector<std::pair<double, double>> bounds;
        for (int house = 1; house <= 12; ++house) {
            const double cusp = chart.cuspsDeg[std::size_t(house - 1)];
            bool onAngle = false;
            for (const AngleMark& angle : angles) {
                const double d = Normalized(cusp - angle.longitude);
                onAngle = onAngle || std::min(d, 360.0 - d) < 1.0 / 60.0;
            }
            if (onAngle) continue;
            at.push_back(cusp);
            houseOf.push_back(house);
            bounds.emplace_back(-180.0, 180.0);
        }
        for (const AngleMark& angle : angles) {
            at.push_back(angle.longitude);
            houseOf.push_back(0);
            bounds.emplace_back(0.0, 0.0);
        }
        const std::vector<double> places = Spread(at, GapDeg(std::max(cuspCircle, angleCircle),
                                                             std::max(cuspCircle, angleCircle), ring),
                                                  bounds);
        for (std::size_t i = 0; i < at.size(); ++i) {
            if (houseOf[i] == 0) continue;
            paint.Text(paint.At(places[i], ring), DegreeMinuteText(at[i]), FontRole::Degree, cuspFont,
                       ColourRole::Cusp,
                       fmt::format("Cusp of house {}, {} {}", houseOf[i], DegreeMinuteText(at[i]), SignFullName(SignOf(at[i]))));
        }
    }

    // The bodies and marks: each one's tick at its true place and a line from there to its
    // symbol, all before any texts, whose halo then keeps the lines from crossing them.
    const auto tag = [&](WheelPrimitive& p, std::size_t item) {
        if (item < kBodyCount) {
            p.body = kBodies[item];
        } else {
            p.mark = marks[item - kBodyCount];
        }
    };
    for (std::size_t item = 0; item < trueDeg.size(); ++item) {
        const double lon = trueDeg[item];
        const int row = rows.row[item];
        const double place = rows.place[item];
        const double glyphRadius = RowGlyphRadius(band, row);
        tag(paint.Line(paint.At(lon, kSignRingInner), paint.At(lon, kBodyMarkInner), kBodyStroke, ColourRole::Body, ""),
            item);
        tag(paint.Line(paint.At(lon, kBodyMarkInner), paint.At(place, glyphRadius + band.glyphCircle),
                       kBodyStroke / 2, ColourRole::Body, ""),
            item);
    }
    const double glyphFont = kBodyGlyphFont * band.scale;
    const double degreeFont = kDegreeFont * band.scale;
    for (std::size_t item = 0; item < trueDeg.size(); ++item) {
        const double lon = trueDeg[item];
        const int row = rows.row[item];
        const double place = rows.place[item];
        const std::string degreeMinute = DegreeMinuteText(lon);
        const bool isBody = item < kBodyCount;
        const Body body = isBody ? kBodies[item] : Body::Sun;
        const WheelMark mark = isBody ? WheelMark::NorthNode : marks[item - kBodyCount];
        const bool retrograde = isBody && chart.retrograde[body];
        WheelBodyPlace out;
        out.longitudeDeg = isBody ? input.longitudesDeg[body] : *input.marksDeg[mark];
        out.spreadLongitudeDeg = place;
        out.row = row;
        out.symbolCentre = paint.At(place, RowGlyphRadius(band, row));
        const int house = isBody ? chart.houses[body] : chart.markHouses[mark];
        out.title = fmt::format("{} {} {}{}", isBody ? BodyName(body) : kMarkLooks[mark].name, degreeMinute,
                                SignFullName(SignOf(lon)), retrograde ? fmt::format(" {}", kRetrograde) : "");
        if (house >= 1 && house <= 12) out.title += fmt::format(", house {}", house);

        tag(paint.Text(out.symbolCentre, std::string(isBody ? kBodyGlyphs[body] : kMarkLooks[mark].glyph),
                       FontRole::BodyGlyph, glyphFont, ColourRole::Body, out.title, kTextHalo),
            item);
        if (band.degrees) {
            const std::size_t split = degreeMinute.find("°") + std::string_view("°").size();
            tag(paint.Text(paint.At(place, RowDegreeRadius(band, row)), degreeMinute.substr(0, split),
                           FontRole::Degree, degreeFont, ColourRole::Ink, "", kTextHalo),
                item);
            tag(paint.Text(paint.At(place, RowMinuteRadius(band, row)), degreeMinute.substr(split), FontRole::Degree,
                           degreeFont, ColourRole::Ink, "", kTextHalo),
                item);
        }
        if (retrograde) {
            tag(paint.Text(paint.At(place, RowRetrogradeRadius(band, row)), std::string(kRetrograde),
                           FontRole::Degree, degreeFont, ColourRole::Ink, "", kTextHalo),
                item);
        }
        if (isBody) {
            layout.bodies[body] = std::move(out);
        } else {
            layout.marks[mark] = std::move(out);
        }
    }
    return layout;
}

}  // namespace zodiara
