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

TEST(WheelLayout, BodiesStayNearTheirPlacesInZodiacOrderAndNeverOverlap) {
    for (double size : {300.0, 2000.0}) {
        for (const WheelChart& chart : RandomCharts(400)) {
            const WheelLayout layout = LayOutWheel(chart, size);
            SCOPED_TRACE(::testing::Message() << "size " << size << ", Sun at " << chart.longitudesDeg[Body::Sun]
                                            << ", Ascendant " << chart.ascendantDeg);
            for (Body body : kBodies) {
                const WheelBodyPlace& place = layout.bodies[body];
                EXPECT_LE(AngleBetween(place.spreadLongitudeDeg, chart.longitudesDeg[body]),
                          layout.spreadLimitDeg + 1e-9)
                    << BodyName(body);
                EXPECT_NEAR(AngleBetween(Direction(layout, place.symbolCentre),
                                         180.0 + place.spreadLongitudeDeg - chart.ascendantDeg),
                            0.0, 1e-6)
                    << BodyName(body);
            }
            // Walking round the ring through the bodies in their true order covers exactly one
            // turn of their spread places: no body overtakes another.
            std::vector<Body> order(kBodies.begin(), kBodies.end());
            std::stable_sort(order.begin(), order.end(), [&](Body a, Body b) {
                return Normalized(chart.longitudesDeg[a]) < Normalized(chart.longitudesDeg[b]);
            });
            double turn = 0;
            for (std::size_t i = 0; i < order.size(); ++i) {
                turn += Normalized(layout.bodies[order[(i + 1) % order.size()]].spreadLongitudeDeg -
                                   layout.bodies[order[i]].spreadLongitudeDeg);
            }
            EXPECT_NEAR(turn, 360.0, 1e-6);

            // No text of a body touches a text of another body, nor any sign symbol, house
            // number or angle label; every text lies inside the picture.
            const std::vector<Drawn> texts = Texts(layout);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const WheelBox a = BoxOf(*texts[i].text);
                EXPECT_GE(a.left, 0.0);
                EXPECT_GE(a.top, 0.0);
                EXPECT_LE(a.right, size);
                EXPECT_LE(a.bottom, size);
                if (!texts[i].primitive->body) continue;
                for (std::size_t j = 0; j < texts.size(); ++j) {
                    if (texts[j].primitive->body == texts[i].primitive->body) continue;
                    EXPECT_FALSE(Overlap(a, BoxOf(*texts[j].text)))
                        << "'" << texts[i].text->text << "' of " << BodyName(*texts[i].primitive->body)
                        << " overlaps '" << texts[j].text->text << "'";
                }
            }
        }
    }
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
    EXPECT_NEAR(AngleBetween(c.bodies[Body::Moon].spreadLongitudeDeg, 0.0), 0.0, c.spreadLimitDeg);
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
