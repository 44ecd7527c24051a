/*
 * Checks the SVG drawing of a wheel by reading it back. Each test lays out a worked chart, renders
 * it with WheelSvg and parses the text with pugixml. It then compares the elements and attributes
 * it finds against the chart and the layout that produced them. The tests cover the root element
 * and viewBox, the body and mark groups, house lines, escaping, and paper and ink colours.
 */
#include "wheel/wheel_svg.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reading/aspects.h"
#include "common/worked_wheel.h"

namespace zodiara {
namespace {

// Every test starts from this same worked chart; MarksInGroupsOfTheirOwn changes its own copy
// before laying it out.
WheelChart WorkedBirth() { return testing::WorkedWheel(); }

// parse_declaration keeps the XML declaration as a node, which the first test needs. EXPECT rather
// than ASSERT means a bad parse is reported but an empty document still comes back, so later
// lookups find nothing.
pugi::xml_document Parse(const std::string& svg) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_string(svg.c_str(), pugi::parse_default | pugi::parse_declaration);
    EXPECT_TRUE(result) << result.description() << " at offset " << result.offset;
    return doc;
}

// Reads whitespace-separated numbers and stops at the first token that is not a number. "0 0 800
// 800" gives four values, but "1,2" gives only {1}, so comma-separated coordinates would fail the
// size checks.
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> out;
    std::istringstream in(text);
    for (double v; in >> v;) out.push_back(v);
    return out;
}

TEST(WheelSvg, ReadsBackAsTheWheelOfTheChart) {
    const WheelChart chart = WorkedBirth();
    const WheelLayout layout = LayOutWheel(chart, 800);
    const std::string svg = WheelSvg(layout);
    const pugi::xml_document doc = Parse(svg);

    const pugi::xml_node decl = doc.first_child();
    ASSERT_EQ(decl.type(), pugi::node_declaration);
    EXPECT_STREQ(decl.attribute("encoding").value(), "UTF-8");
    const pugi::xml_node root = doc.child("svg");
    ASSERT_TRUE(root);
    EXPECT_STREQ(root.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
    EXPECT_NE(std::string(root.attribute("font-family").value()).find("'DejaVu Sans'"), std::string::npos);

    // The wheel's centre is the middle of the viewBox.
    const std::vector<double> viewBox = Numbers(root.attribute("viewBox").value());
    ASSERT_EQ(viewBox.size(), 4u);
    // The centre is min plus half the extent. A viewBox of "0 0 800 800" would need a centre of
    // (400, 400).
    EXPECT_NEAR(viewBox[0] + viewBox[2] / 2, layout.centre.x, 1e-9);
    EXPECT_NEAR(viewBox[1] + viewBox[3] / 2, layout.centre.y, 1e-9);

    // Ten bodies in body order, each with the longitude as the JSON prints it, its title, and
    // its symbol's centre as the group's origin.
    std::vector<std::string> bodies;
    for (pugi::xpath_node node : root.select_nodes("//g[@data-body]")) {
        const pugi::xml_node g = node.node();
        const std::string name = g.attribute("data-body").value();
        bodies.push_back(name);
        // Checked before kBodies is indexed, so an extra group fails instead of reading past the
        // table. Indexing by count means the groups must appear in kBodies order.
        ASSERT_LT(bodies.size() - 1, kBodyCount);
        const Body body = kBodies[bodies.size() - 1];
        ASSERT_EQ(name, BodyName(body));
        const std::string longitude = g.attribute("data-longitude").value();
        // The attribute must match the JSON text of the double exactly, and the next line shows it
        // parses back to the same value, so no rounding is allowed.
        EXPECT_EQ(longitude, nlohmann::json(chart.longitudesDeg[body]).dump()) << name;
        EXPECT_EQ(std::strtod(longitude.c_str(), nullptr), chart.longitudesDeg[body]) << name;
        EXPECT_EQ(std::string(g.child_value("title")), layout.bodies[body].title);

        std::string transform = g.attribute("transform").value();
        // rfind at position 0 is a prefix test. The substr on the next line skips the ten
        // characters of "translate(" and stops at ')'.
        ASSERT_EQ(transform.rfind("translate(", 0), 0u) << transform;
        const std::vector<double> xy = Numbers(transform.substr(10, transform.find(')') - 10));
        ASSERT_EQ(xy.size(), 2u) << transform;
        // The 0.006 tolerance admits printed coordinates up to about half a hundredth away from
        // the layout's.
        EXPECT_NEAR(xy[0], layout.bodies[body].symbolCentre.x, 0.006) << name;
        EXPECT_NEAR(xy[1], layout.bodies[body].symbolCentre.y, 0.006) << name;
        // The symbol itself is drawn about the group's origin.
        bool symbolAtOrigin = false;
        for (pugi::xml_node text : g.children("text")) {
            // Only x is tested; any text child at x≈0 counts as the symbol.
            if (std::abs(text.attribute("x").as_double()) < 0.006) symbolAtOrigin = true;
        }
        EXPECT_TRUE(symbolAtOrigin) << name;
    }
    EXPECT_EQ(bodies.size(), kBodyCount);
    EXPECT_EQ(layout.bodies[Body::Sun].title, "Sun 23°33′ Cancer, house 11");

    std::multiset<int> houses;
    for (pugi::xpath_node node : root.select_nodes("//line[@data-house]")) {
        houses.insert(node.node().attribute("data-house").as_int());
    }
    // A multiset makes each house 1–12 appear exactly once, so a missing or duplicated cusp line
    // fails.
    EXPECT_EQ(houses, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// The nodes and the Lot of Fortune each come in a group of their own, like a body's: named,
// with the longitude as given and the mark's title; the ℞ of a retrograde body in its group.
TEST(WheelSvg, MarksInGroupsOfTheirOwn) {
    WheelChart chart = WorkedBirth();
    chart.retrograde[Body::Saturn] = true;
    chart.marksDeg[WheelMark::NorthNode] = 151.5;
    chart.marksDeg[WheelMark::SouthNode] = 331.5;
    chart.marksDeg[WheelMark::Fortune] = 203.25;
    const WheelLayout layout = LayOutWheel(chart, 800);
    const pugi::xml_document doc = Parse(WheelSvg(layout));
    std::vector<std::string> points;
    for (pugi::xpath_node node : doc.select_nodes("//g[@data-point]")) {
        const pugi::xml_node g = node.node();
        points.push_back(g.attribute("data-point").value());
        // Indexing by the number seen so far requires the groups to follow kWheelMarks order.
        const WheelMark mark = kWheelMarks[points.size() - 1];
        EXPECT_EQ(g.attribute("data-longitude").as_double(), *chart.marksDeg[mark]);
        EXPECT_EQ(std::string(g.child_value("title")), layout.marks[mark]->title);
        EXPECT_FALSE(g.child("text").empty());
    }
    EXPECT_EQ(points, (std::vector<std::string>{"North Node", "South Node", "Lot of Fortune"}));
    const pugi::xpath_node saturn = doc.select_node("//g[@data-body='Saturn']");
    ASSERT_TRUE(saturn);
    bool retrograde = false;
    // U+211E is the ℞ sign; any text child of Saturn's group may carry it.
    for (pugi::xml_node text : saturn.node().children("text")) retrograde = retrograde || text.child_value() == std::string("\u211E");
    EXPECT_TRUE(retrograde);
    // Every body still in its one group.
    EXPECT_EQ(doc.select_nodes("//g[@data-body]").size(), kBodyCount);
}

// Text and descriptions with markup characters come back unchanged; control characters XML
// cannot carry are dropped rather than breaking the document.
TEST(WheelSvg, EscapesTextSoTheDocumentStaysWellFormed) {
    WheelLayout layout = LayOutWheel(WorkedBirth(), 400);
    // Covers every markup character plus "]]>", which ends a CDATA section. The \x01 goes only
    // into the displayed text, so the equality below shows it was dropped.
    const std::string nasty = "<a & \"b\" 'c'> ]]>";
    layout.primitives.push_back({WheelText{{10, 10}, nasty + "\x01", FontRole::Label, 12, ColourRole::Ink},
                                 nasty, std::nullopt, 0, std::nullopt});
    const pugi::xml_document doc = Parse(WheelSvg(layout));
    bool found = false;
    // Only direct text children of the root are searched, where the added primitive is expected.
    for (pugi::xml_node text : doc.child("svg").children("text")) {
        if (std::string(text.child_value("title")) == nasty) {
            found = true;
            EXPECT_EQ(std::string(text.child_value()), nasty);
        }
    }
    EXPECT_TRUE(found);
}

TEST(WheelSvg, PaperAndInkFollowTheBackground) {
    const WheelLayout layout = LayOutWheel(WorkedBirth(), 400);
    for (WheelBackground background : {WheelBackground::Light, WheelBackground::Dark}) {
        const pugi::xml_document doc = Parse(WheelSvg(layout, background));
        // Formats lowercase #rrggbb; the 8-byte buffer holds the seven characters and the
        // terminator.
        const auto hex = [](Rgb c) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
            return std::string(buffer);
        };
        // The first rect must take the background's paper colour and the first circle its ink,
        // under both backgrounds.
        EXPECT_EQ(std::string(doc.child("svg").child("rect").attribute("fill").value()),
                  hex(WheelColour(ColourRole::Paper, background)));
        EXPECT_EQ(std::string(doc.child("svg").child("circle").attribute("stroke").value()),
                  hex(WheelColour(ColourRole::Ink, background)));
    }
}

}  // namespace
}  // namespace zodiara
