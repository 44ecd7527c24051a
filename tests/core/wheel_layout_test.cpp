#include "wheel/wheel_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "reading/aspects.h"
#include "wheel/wheel_palette.h"
#include "common/worked_wheel.h"

namespace zodiara {
namespace {

double Normalized(double deg) {
    const double d = std::fmod(deg, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// Smallest angle between two directions, degrees.
double AngleBetween(double a, double b) {
    const double d = Normalized(a - b);
    return std::min(d, 360.0 - d);
}

// Direction of a point seen from the wheel's centre: degrees counter-clockwise from 3 o'clock.
double Direction(const WheelLayout& layout, WheelPoint p) {
    return Normalized(std::atan2(layout.centre.y - p.y, p.x - layout.centre.x) * 180.0 / std::numbers::pi);
}

// Equal houses from the Ascendant, each body's house counted from them.
WheelChart ChartOf(const PerBody<double>& longitudes, double ascendant, double midheaven) {
    WheelChart chart;
    chart.longitudesDeg = longitudes;
    chart.ascendantDeg = ascendant;
    chart.midheavenDeg = midheaven;
    for (int h = 0; h < 12; ++h) chart.cuspsDeg[std::size_t(h)] = Normalized(ascendant + 30.0 * h);
    for (Body body : kBodies) {
        chart.houses[body] = int(Normalized(longitudes[body] - ascendant) / 30.0) + 1;
    }
    chart.aspects = FindAspects(longitudes);
    return chart;
}

WheelChart WorkedBirth() { return testing::WorkedWheel(); }

struct Drawn {
    const WheelPrimitive* primitive;
    const WheelText* text;
};

std::vector<Drawn> Texts(const WheelLayout& layout) {
    std::vector<Drawn> out;
    for (const WheelPrimitive& p : layout.primitives) {
        if (const auto* t = std::get_if<WheelText>(&p.shape)) out.push_back({&p, t});
    }
    return out;
}

// Random charts: bodies anywhere, often crowded (a third of them within a few degrees of
// another), any Ascendant, the Midheaven within the quadrant above it.
std::vector<WheelChart> RandomCharts(int count) {
    std::mt19937 rng(20260712);
    std::uniform_real_distribution<double> anywhere(0.0, 360.0);
    std::uniform_real_distribution<double> near(-4.0, 4.0);
    std::uniform_real_distribution<double> mcOffset(-130.0, -50.0);
    std::bernoulli_distribution crowd(0.35);
    std::vector<WheelChart> charts;
    for (int i = 0; i < count; ++i) {
        PerBody<double> lon;
        for (std::size_t b = 0; b < kBodyCount; ++b) {
            lon.values[b] = b > 0 && crowd(rng) ? Normalized(lon.values[b - 1] + near(rng)) : anywhere(rng);
        }
        const double asc = anywhere(rng);
        charts.push_back(ChartOf(lon, asc, Normalized(asc + mcOffset(rng))));
    }
    // The hardest cases: all ten at one place, and ten in a row one degree apart across 0°.
    PerBody<double> same;
    same.values.fill(123.0);
    charts.push_back(ChartOf(same, 100.0, 10.0));
    PerBody<double> row;
    for (std::size_t b = 0; b < kBodyCount; ++b) row.values[b] = Normalized(355.0 + double(b));
    charts.push_back(ChartOf(row, 0.0, 270.0));
    return charts;
}

// The sector of `edges` (a turn round, in zodiac order) that holds `deg`; -1 for none.
int SectorOf(double deg, const std::vector<double>& edges) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const double width = Normalized(edges[(i + 1) % edges.size()] - edges[i]);
        if (width > 0 && Normalized(deg - edges[i]) < width) return int(i);
    }
    return -1;
}

int SignOf(double deg) { return int(Normalized(deg) / 30.0); }

// What a text, line or symbol belongs to: a body (0..9) or a mark (10..12); -1 for neither.
int OwnerOf(const WheelPrimitive& p) {
    if (p.body) return int(Index(*p.body));
    if (p.mark) return int(kBodyCount + Index(*p.mark));
    return -1;
}

// The bodies and the marks drawn, each with its true longitude and its place on the wheel.
struct Owner {
    int key;
    std::string name;
    double trueDeg;
    const WheelBodyPlace* place;
};

std::vector<Owner> OwnersOf(const WheelChart& chart, const WheelLayout& layout) {
    std::vector<Owner> owners;
    for (Body body : kBodies) {
        owners.push_back({int(Index(body)), std::string(BodyName(body)), chart.longitudesDeg[body], &layout.bodies[body]});
    }
    for (WheelMark mark : kWheelMarks) {
        EXPECT_EQ(layout.marks[mark].has_value(), chart.marksDeg[mark].has_value()) << WheelMarkName(mark);
        if (!layout.marks[mark] || !chart.marksDeg[mark]) continue;
        owners.push_back({int(kBodyCount + Index(mark)), std::string(WheelMarkName(mark)), *chart.marksDeg[mark],
                          &*layout.marks[mark]});
    }
    return owners;
}

// The properties every wheel keeps at any size: each symbol (of a body or a mark) stands where
// its place says; in each row of symbols none overtakes another; no text of a body or mark
// touches a text of another, nor any sign symbol, house number, cusp degree or angle label;
// every text lies inside the picture; each pointer runs from its true place to its own symbol.
// Returns the furthest any symbol stands from its true place.
double CheckWheelProperties(const WheelChart& chart, const WheelLayout& layout) {
    double furthest = 0;
    const std::vector<Owner> owners = OwnersOf(chart, layout);
    std::map<int, const Owner*> byKey;
    for (const Owner& owner : owners) {
        byKey[owner.key] = &owner;
        const WheelBodyPlace& place = *owner.place;
        furthest = std::max(furthest, AngleBetween(place.spreadLongitudeDeg, owner.trueDeg));
        EXPECT_NEAR(AngleBetween(Direction(layout, place.symbolCentre),
                                 180.0 + place.spreadLongitudeDeg - chart.ascendantDeg),
                    0.0, 1e-6)
            << owner.name;
        EXPECT_GE(place.row, 0);
        EXPECT_LT(place.row, 3);
    }
    for (int row = 0; row < 3; ++row) {
        std::vector<const Owner*> order;
        for (const Owner& owner : owners) {
            if (owner.place->row == row) order.push_back(&owner);
        }
        if (order.size() < 2) continue;
        std::stable_sort(order.begin(), order.end(), [&](const Owner* a, const Owner* b) {
            return Normalized(a->trueDeg) < Normalized(b->trueDeg);
        });
        // Walking round the row through its symbols in their true order covers exactly one
        // turn of their spread places.
        double turn = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            turn += Normalized(order[(i + 1) % order.size()]->place->spreadLongitudeDeg -
                               order[i]->place->spreadLongitudeDeg);
        }
        EXPECT_NEAR(turn, 360.0, 1e-6) << "row " << row;
    }

    const std::vector<Drawn> texts = Texts(layout);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const WheelBox a = BoxOf(*texts[i].text);
        EXPECT_GE(a.left, 0.0) << texts[i].text->text;
        EXPECT_GE(a.top, 0.0) << texts[i].text->text;
        EXPECT_LE(a.right, layout.size) << texts[i].text->text;
        EXPECT_LE(a.bottom, layout.size) << texts[i].text->text;
        const int owner = OwnerOf(*texts[i].primitive);
        if (owner < 0) continue;
        for (std::size_t j = 0; j < texts.size(); ++j) {
            if (OwnerOf(*texts[j].primitive) == owner) continue;
            EXPECT_FALSE(Overlap(a, BoxOf(*texts[j].text)))
                << "'" << texts[i].text->text << "' of " << byKey[owner]->name << " overlaps '" << texts[j].text->text
                << "'";
        }
    }
    // The texts of a body or mark stand in one column on the line from the centre through its
    // symbol, the symbol outermost: the labels of neighbours cannot change places.
    for (const Drawn& d : texts) {
        const int owner = OwnerOf(*d.primitive);
        if (owner < 0) continue;
        const WheelBodyPlace& place = *byKey.at(owner)->place;
        EXPECT_NEAR(AngleBetween(Direction(layout, d.text->centre), Direction(layout, place.symbolCentre)), 0, 1e-6);
        EXPECT_LE(std::hypot(d.text->centre.x - layout.centre.x, d.text->centre.y - layout.centre.y),
                  std::hypot(place.symbolCentre.x - layout.centre.x, place.symbolCentre.y - layout.centre.y) + 1e-9);
    }
    // The pointer of each body and mark ends at its own symbol.
    for (const WheelPrimitive& p : layout.primitives) {
        const auto* line = std::get_if<WheelLine>(&p.shape);
        const int owner = OwnerOf(p);
        if (!line || owner < 0 || line->colour != ColourRole::Body) continue;
        const double truePlace = 180.0 + byKey.at(owner)->trueDeg - chart.ascendantDeg;
        EXPECT_NEAR(AngleBetween(Direction(layout, line->from), truePlace), 0, 1e-6) << byKey.at(owner)->name;
        const double to = Direction(layout, line->to);
        EXPECT_TRUE(AngleBetween(to, truePlace) < 1e-6 ||
                    AngleBetween(to, Direction(layout, byKey.at(owner)->place->symbolCentre)) < 1e-6)
            << byKey.at(owner)->name;
    }
    return furthest;
}

// Symbols stand in the sign and the house of their true places.
void CheckSignsAndHouses(const WheelChart& chart, const WheelLayout& layout) {
    const std::vector<double> cusps(chart.cuspsDeg.begin(), chart.cuspsDeg.end());
    for (Body body : kBodies) {
        const double lon = chart.longitudesDeg[body];
        const double drawn = layout.bodies[body].spreadLongitudeDeg;
        EXPECT_EQ(SignOf(drawn), SignOf(lon)) << BodyName(body) << " at " << lon << " drawn at " << drawn;
        EXPECT_EQ(SectorOf(drawn, cusps), SectorOf(lon, cusps)) << BodyName(body) << " at " << lon << " drawn at " << drawn;
    }
}

// Sizes from a thumbnail to a poster: below the size where everything fits the texts shrink
// (and the degrees go) instead of the bodies moving further.
constexpr double kSizes[] = {150.0, 225.0, 300.0, 360.0, 800.0, 2000.0};

TEST(WheelLayout, PropertiesHoldAtEverySize) {
    const std::vector<WheelChart> charts = RandomCharts(300);
    for (double size : kSizes) {
        for (const WheelChart& chart : charts) {
            SCOPED_TRACE(::testing::Message() << "size " << size << ", Sun at " << chart.longitudesDeg[Body::Sun]
                                            << ", Ascendant " << chart.ascendantDeg);
            const WheelLayout layout = LayOutWheel(chart, size);
            // Even all ten bodies at one place stand within this of it.
            EXPECT_LE(CheckWheelProperties(chart, layout), 20.0);
        }
    }
}

// With the nodes, the Lot of Fortune and some retrograde bodies the same rules hold: the marks
// stand among the bodies (often beside one, sometimes on top of one), never interleave their
// labels, and ℞ stands in the label stack of exactly the retrograde bodies.
TEST(WheelLayout, MarksAndRetrogradeKeepTheRulesAtEverySize) {
    std::mt19937 rng(19800715);
    std::uniform_real_distribution<double> anywhere(0.0, 360.0);
    std::uniform_real_distribution<double> near(-3.0, 3.0);
    std::bernoulli_distribution coin(0.4);
    std::vector<WheelChart> charts = RandomCharts(150);
    for (WheelChart& chart : charts) {
        for (Body body : kBodies) chart.retrograde[body] = body != Body::Sun && body != Body::Moon && coin(rng);
        const double north = coin(rng) ? Normalized(chart.longitudesDeg[Body::Mars] + near(rng)) : anywhere(rng);
        chart.marksDeg[WheelMark::NorthNode] = north;
        chart.marksDeg[WheelMark::SouthNode] = Normalized(north + 180.0);
        if (coin(rng)) chart.marksDeg[WheelMark::Fortune] = chart.longitudesDeg[Body::Sun];
        else if (coin(rng)) chart.marksDeg[WheelMark::Fortune] = anywhere(rng);
    }
    for (double size : kSizes) {
        for (const WheelChart& chart : charts) {
            SCOPED_TRACE(::testing::Message() << "size " << size << ", Sun at " << chart.longitudesDeg[Body::Sun]
                                            << ", Ascendant " << chart.ascendantDeg);
            const WheelLayout layout = LayOutWheel(chart, size);
            // Thirteen at one place stand within this of it.
            EXPECT_LE(CheckWheelProperties(chart, layout), 25.0);
            PerBody<int> marks{};
            for (const Drawn& d : Texts(layout)) {
                if (d.text->text == "\u211E") {
                    ASSERT_TRUE(d.primitive->body);
                    ++marks[*d.primitive->body];
                }
            }
            for (Body body : kBodies) EXPECT_EQ(marks[body], chart.retrograde[body] ? 1 : 0) << BodyName(body);
        }
    }
}

// The worked birth with its nodes and Lot: each mark says what and where it is, the ℞ goes
// into the title after the place, and a chart without them has no marks at all.
TEST(WheelLayout, MarksAndRetrogradeOfTheWorkedBirth) {
    WheelChart chart = WorkedBirth();
    const WheelLayout plain = LayOutWheel(chart, 800);
    EXPECT_TRUE(std::none_of(plain.primitives.begin(), plain.primitives.end(),
                             [](const WheelPrimitive& p) { return p.mark.has_value(); }));
    chart.retrograde[Body::Pluto] = true;
    chart.marksDeg[WheelMark::NorthNode] = 151.1753;
    chart.marksDeg[WheelMark::SouthNode] = 331.1753;
    chart.markHouses[WheelMark::NorthNode] = 12;
    chart.markHouses[WheelMark::SouthNode] = 6;
    chart.marksDeg[WheelMark::Fortune] = -366.0;  // any turn: 354°, 24°00′ Pisces
    const WheelLayout layout = LayOutWheel(chart, 800);
    ASSERT_TRUE(layout.marks[WheelMark::NorthNode] && layout.marks[WheelMark::Fortune]);
    EXPECT_EQ(layout.marks[WheelMark::NorthNode]->title, "North Node 1°10′ Virgo, house 12");
    EXPECT_EQ(layout.marks[WheelMark::SouthNode]->title, "South Node 1°10′ Pisces, house 6");
    EXPECT_EQ(layout.marks[WheelMark::Fortune]->title, "Lot of Fortune 24°00′ Pisces");
    EXPECT_EQ(layout.bodies[Body::Pluto].title, "Pluto 19°19′ Libra \u211E, house 2");
    EXPECT_EQ(layout.bodies[Body::Sun].title, "Sun 23°33′ Cancer, house 11");
    std::map<WheelMark, std::string> glyphs;
    for (const Drawn& d : Texts(layout)) {
        if (d.primitive->mark && d.text->font == FontRole::BodyGlyph) glyphs[*d.primitive->mark] = d.text->text;
    }
    EXPECT_EQ(glyphs, (std::map<WheelMark, std::string>{
                          {WheelMark::NorthNode, "\u260A"}, {WheelMark::SouthNode, "\u260B"}, {WheelMark::Fortune, "\u2297"}}));
    // The North Node stands 1.5° from the Moon: both near their places.
    EXPECT_LE(AngleBetween(layout.marks[WheelMark::NorthNode]->spreadLongitudeDeg, 151.1753), 3.0);
    EXPECT_LE(AngleBetween(layout.bodies[Body::Moon].spreadLongitudeDeg, chart.longitudesDeg[Body::Moon]), 3.0);
}

// The same wheel at every size: a small wheel moves no body further than a large one, or
// than the few degrees a crowd may be spread by before a row is added.
TEST(WheelLayout, SmallWheelsMoveNoBodyFurther) {
    const auto furthest = [](const WheelChart& chart, const WheelLayout& layout) {
        double most = 0;
        for (Body body : kBodies) {
            most = std::max(most, AngleBetween(layout.bodies[body].spreadLongitudeDeg, chart.longitudesDeg[body]));
        }
        return most;
    };
    for (const WheelChart& chart : RandomCharts(100)) {
        const double large = furthest(chart, LayOutWheel(chart, 1000));
        for (double size : kSizes) {
            EXPECT_LE(furthest(chart, LayOutWheel(chart, size)), std::max(large, 3.0) + 1e-9) << size << " px";
        }
    }
}

// Close bodies are stacked inwards before they are spread: ten bodies within 21° stand in
// rows, none more than a few degrees from its place, each in its own sign.
TEST(WheelLayout, CrowdedBodiesStackInRows) {
    PerBody<double> lon;
    const std::array<double, kBodyCount> crowd = {238.5, 241.0, 243.2, 244.9, 247.0,
                                                  249.6, 251.3, 253.8, 256.0, 259.4};
    lon.values = crowd;
    const WheelChart chart = ChartOf(lon, 200.0, 110.0);
    for (double size : kSizes) {
        SCOPED_TRACE(::testing::Message() << "size " << size);
        const WheelLayout layout = LayOutWheel(chart, size);
        EXPECT_GE(layout.bodyRows, 2);
        EXPECT_LE(CheckWheelProperties(chart, layout), 5.0);
        CheckSignsAndHouses(chart, layout);
    }
}

// Houses of very unequal width, as quadrant systems give near the poles (cusps running forward
// from the Ascendant, some only a few degrees wide), with two bodies in each narrow one.
TEST(WheelLayout, NarrowPolarHousesKeepEachBodyInItsHouse) {
    WheelChart chart;
    chart.ascendantDeg = 100.0;
    chart.midheavenDeg = 341.0;
    chart.cuspsDeg = {100.0, 103.0, 108.0, 161.0, 250.0, 276.0, 280.0, 284.0, 288.0, 341.0, 70.0, 96.0};
    chart.longitudesDeg.values = {100.7, 104.3, 106.1, 109.2, 280.4, 282.6, 285.2, 287.6, 340.2, 345.0};
    const std::vector<double> cusps(chart.cuspsDeg.begin(), chart.cuspsDeg.end());
    for (Body body : kBodies) chart.houses[body] = SectorOf(chart.longitudesDeg[body], cusps) + 1;
    chart.aspects = FindAspects(chart.longitudesDeg);
    for (double size : kSizes) {
        SCOPED_TRACE(::testing::Message() << "size " << size);
        const WheelLayout layout = LayOutWheel(chart, size);
        EXPECT_LE(CheckWheelProperties(chart, layout), 6.0);
        CheckSignsAndHouses(chart, layout);
        // The number of every house wider than a few numbers inside it.
        for (const Drawn& d : Texts(layout)) {
            if (d.primitive->description.rfind("House ", 0) != 0) continue;
            const int house = std::stoi(d.text->text);
            if (Normalized(cusps[std::size_t(house % 12)] - cusps[std::size_t(house - 1)]) < 40.0) continue;
            EXPECT_EQ(SectorOf(Direction(layout, d.text->centre) - 180.0 + chart.ascendantDeg, cusps), house - 1)
                << "house " << house;
        }
    }
}

// Each cusp's degree stands outside the sign ring by its cusp (the angles' cusps carry the
// angle labels instead; cusps all at 0° of a sign, as whole signs give, carry none).
TEST(WheelLayout, CuspDegreesByTheirCusps) {
    const auto cuspLabels = [](const WheelLayout& layout) {
        std::map<std::string, WheelText> labels;
        for (const Drawn& d : Texts(layout)) {
            if (d.primitive->description.rfind("Cusp of house ", 0) == 0) labels[d.primitive->description] = *d.text;
        }
        return labels;
    };
    const WheelChart wholeSigns = WorkedBirth();
    EXPECT_TRUE(cuspLabels(LayOutWheel(wholeSigns, 800)).empty());

    WheelChart chart = wholeSigns;  // the cusps 12°20′ into each sign
    for (double& cusp : chart.cuspsDeg) cusp += 12.0 + 1.0 / 3.0;
    const WheelLayout layout = LayOutWheel(chart, 800);
    std::map<std::string, WheelText> labels = cuspLabels(layout);
    EXPECT_EQ(labels.size(), 12u);  // no cusp on an angle
    ASSERT_EQ(labels.count("Cusp of house 3, 12°20′ Scorpio"), 1u);
    const WheelText& third = labels["Cusp of house 3, 12°20′ Scorpio"];
    EXPECT_EQ(third.text, "12°20′");
    EXPECT_NEAR(AngleBetween(Direction(layout, third.centre), 180.0 + chart.cuspsDeg[2] - chart.ascendantDeg), 0, 1e-6);
    EXPECT_GT(std::hypot(third.centre.x - layout.centre.x, third.centre.y - layout.centre.y), layout.radius);
    // The second cusp, 17°50′ from the Ascendant, keeps its place too; the first, 6°10′ from
    // it, makes way for the Ascendant's label.
    EXPECT_NEAR(AngleBetween(Direction(layout, labels["Cusp of house 2, 12°20′ Libra"].centre),
                             180.0 + chart.cuspsDeg[1] - chart.ascendantDeg), 0, 1e-6);
    EXPECT_NEAR(AngleBetween(Direction(layout, labels["Cusp of house 1, 12°20′ Virgo"].centre),
                             180.0 + chart.cuspsDeg[0] - chart.ascendantDeg), 0, 4.0);

    chart.cuspsDeg[0] = chart.ascendantDeg;
    chart.cuspsDeg[9] = chart.midheavenDeg;
    EXPECT_EQ(cuspLabels(LayOutWheel(chart, 800)).size(), 10u);
}

TEST(WheelLayout, BodiesWithRoomStayAtTheirTruePlaces) {
    PerBody<double> lon;
    for (std::size_t b = 0; b < kBodyCount; ++b) lon.values[b] = 5.0 + 36.0 * double(b);
    const WheelLayout layout = LayOutWheel(ChartOf(lon, 200.0, 110.0), 800);
    for (Body body : kBodies) {
        EXPECT_DOUBLE_EQ(layout.bodies[body].spreadLongitudeDeg, lon[body]) << BodyName(body);
    }
}

// The Ascendant at 9 o'clock whatever its longitude; longitudes run counter-clockwise, so the
// Midheaven stands where its longitude puts it and a body 90° after the Ascendant at 6 o'clock.
TEST(WheelLayout, AscendantLeftAndLongitudesCounterClockwise) {
    struct Case {
        double ascendant, midheaven;
    };
    for (const Case& c : std::vector<Case>{{174.5, 84.0}, {0.0, 270.0}, {300.0, 240.0}, {95.0, 352.0}}) {
        PerBody<double> lon;
        for (std::size_t b = 0; b < kBodyCount; ++b) lon.values[b] = Normalized(c.ascendant + 90.0 + 36.0 * double(b));
        const WheelChart chart = ChartOf(lon, c.ascendant, c.midheaven);
        const WheelLayout layout = LayOutWheel(chart, 1000);
        SCOPED_TRACE(::testing::Message() << "Ascendant " << c.ascendant << ", Midheaven " << c.midheaven);

        std::map<std::string, WheelPoint> labels;
        for (const Drawn& d : Texts(layout)) labels[d.text->text] = d.text->centre;
        ASSERT_EQ(labels.count("ASC"), 1u);
        EXPECT_NEAR(labels["ASC"].y, layout.centre.y, 1e-9);
        EXPECT_LT(labels["ASC"].x, layout.centre.x - layout.radius);
        EXPECT_NEAR(AngleBetween(Direction(layout, labels["MC"]), 180.0 + c.midheaven - c.ascendant), 0, 1e-9);
        EXPECT_NEAR(AngleBetween(Direction(layout, labels["DSC"]), 0.0), 0, 1e-9);
        EXPECT_NEAR(AngleBetween(Direction(layout, labels["IC"]), c.midheaven - c.ascendant), 0, 1e-9);

        const WheelPoint sun = layout.bodies[Body::Sun].symbolCentre;
        EXPECT_NEAR(sun.x, layout.centre.x, 1e-6);
        EXPECT_GT(sun.y, layout.centre.y);
    }
}

TEST(WheelLayout, CuspsAspectsAndTitlesOfTheWorkedBirth) {
    const WheelChart chart = WorkedBirth();
    const WheelLayout layout = LayOutWheel(chart, 800);

    std::vector<int> houses;
    std::size_t aspectLines = 0;
    for (const WheelPrimitive& p : layout.primitives) {
        const auto* line = std::get_if<WheelLine>(&p.shape);
        if (!line) continue;
        if (p.house != 0) {
            houses.push_back(p.house);
            const double cusp = chart.cuspsDeg[std::size_t(p.house - 1)];
            const double expected = 180.0 + cusp - chart.ascendantDeg;
            EXPECT_NEAR(AngleBetween(Direction(layout, line->from), expected), 0, 1e-9) << p.house;
            EXPECT_NEAR(AngleBetween(Direction(layout, line->to), expected), 0, 1e-9) << p.house;
            EXPECT_EQ(line->colour, ColourRole::Cusp);
        }
        if (line->colour >= ColourRole::Conjunction && line->colour <= ColourRole::Opposition) {
            ++aspectLines;
        }
    }
    EXPECT_EQ(houses, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(aspectLines, chart.aspects.size());

    // The Sun-Pluto square: a line in the square's colour between the two true places.
    bool found = false;
    for (const WheelPrimitive& p : layout.primitives) {
        if (p.description != "Sun square Pluto, orb 4°13′") continue;
        found = true;
        const auto& line = std::get<WheelLine>(p.shape);
        EXPECT_EQ(line.colour, ColourRole::Square);
        EXPECT_NEAR(AngleBetween(Direction(layout, line.from), 180.0 + chart.longitudesDeg[Body::Sun] - 174.5), 0, 1e-9);
        EXPECT_NEAR(AngleBetween(Direction(layout, line.to), 180.0 + chart.longitudesDeg[Body::Pluto] - 174.5), 0, 1e-9);
    }
    EXPECT_TRUE(found);

    EXPECT_EQ(layout.bodies[Body::Sun].title, "Sun 23°33′ Cancer, house 11");
    EXPECT_EQ(layout.bodies[Body::Moon].title, "Moon 2°42′ Virgo, house 1");
    EXPECT_EQ(layout.bodies[Body::Pluto].title, "Pluto 19°19′ Libra, house 2");

    WheelChart unknownHouses = chart;
    unknownHouses.houses = {};
    EXPECT_EQ(LayOutWheel(unknownHouses, 800).bodies[Body::Sun].title, "Sun 23°33′ Cancer");
}

// Angles outside one turn are the same places; a longitude that is not a number does not
// upset the layout (it is drawn at 0° Aries) and keeps the other bodies apart.
TEST(WheelLayout, AnyTurnAndNonNumbersAreSafe) {
    PerBody<double> lon;
    for (std::size_t b = 0; b < kBodyCount; ++b) lon.values[b] = 5.0 + 36.0 * double(b);
    PerBody<double> turned = lon;
    for (double& l : turned.values) l -= 720.0;
    const WheelLayout a = LayOutWheel(ChartOf(lon, 200.0, 110.0), 800);
    const WheelLayout b = LayOutWheel(ChartOf(turned, 200.0 + 360.0, 110.0 - 360.0), 800);
    for (Body body : kBodies) {
        EXPECT_NEAR(a.bodies[body].symbolCentre.x, b.bodies[body].symbolCentre.x, 1e-6);
        EXPECT_NEAR(a.bodies[body].symbolCentre.y, b.bodies[body].symbolCentre.y, 1e-6);
    }

    lon[Body::Moon] = std::nan("");
    lon[Body::Mars] = INFINITY;
    const WheelLayout c = LayOutWheel(ChartOf(lon, std::nan(""), 110.0), 800);
    EXPECT_NEAR(AngleBetween(c.bodies[Body::Moon].spreadLongitudeDeg, 0.0), 0.0, 12.0);
    EXPECT_FALSE(Overlap(BoxOf(WheelText{c.bodies[Body::Moon].symbolCentre, "x", FontRole::BodyGlyph, 1, {}}),
                         BoxOf(WheelText{c.bodies[Body::Mars].symbolCentre, "x", FontRole::BodyGlyph, 1, {}})));
    for (Body body : kBodies) {
        EXPECT_TRUE(std::isfinite(c.bodies[body].symbolCentre.x)) << BodyName(body);
        EXPECT_TRUE(std::isfinite(c.bodies[body].symbolCentre.y)) << BodyName(body);
    }
}

// Every colour role stands out from the paper of both palettes: 3:1 for lines, 4.5:1 for the
// roles that colour text.
TEST(WheelPalette, EveryRoleContrastsWithItsBackground) {
    const std::vector<ColourRole> textRoles = {ColourRole::Ink,  ColourRole::Fire,  ColourRole::Earth,
                                               ColourRole::Air,  ColourRole::Water, ColourRole::Angle,
                                               ColourRole::Cusp, ColourRole::Body};
    for (WheelBackground background : {WheelBackground::Light, WheelBackground::Dark}) {
        const Rgb paper = WheelColour(ColourRole::Paper, background);
        for (std::size_t r = 0; r + 1 < kColourRoleCount; ++r) {
            const auto role = static_cast<ColourRole>(r);
            const bool text = std::find(textRoles.begin(), textRoles.end(), role) != textRoles.end();
            EXPECT_GE(ContrastRatio(WheelColour(role, background), paper), text ? 4.5 : 3.0)
                << "role " << r << (background == WheelBackground::Light ? " on light" : " on dark");
        }
    }
    // The formula itself: black on white is 21:1, a colour on itself 1:1.
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({90, 30, 200}, {90, 30, 200}), 1.0, 1e-12);
}

}  // namespace
}  // namespace zodiara
