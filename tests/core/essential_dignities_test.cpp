/*
 * Checks the essential-dignity reading against hand-worked and tabulated cases. RulersAt maps an
 * ecliptic longitude to its sign and that place's rulers (domicile, exaltation, triplicity, term,
 * face). DignitiesOf judges one body at a longitude in a day or night chart and sums a score.
 * DignityTable gives every body a row with its place and, for the seven classical bodies, its
 * dignities; SectOf and SectAtPole choose the sect, and MutualReceptions lists pairs of bodies in
 * each other's signs. The worked-birth test chains them: SectOf on the Sun and Ascendant picks the
 * sect that DignityTable uses, and the same longitudes feed MutualReceptions.
 */
#include "reading/essential_dignities.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zodiara {
namespace {

using Role = std::optional<TriplicityRole>;
// Expected triplicity when the body is none of the three rulers of its sign's element.
constexpr Role kNoRole = std::nullopt;

// Each case worked out by hand from the tables: sign = ⌊λ/30⌋, term by end degree, decan
// k = 3 × sign + ⌊degree/10⌋ ruled by the (k + 2) mod 7-th of Saturn, Jupiter, Mars, Sun,
// Venus, Mercury, Moon.
TEST(EssentialDignities, OneBodyPerDignityKind) {
    // One row of the table below, compared whole through EssentialDignities's equality, so each
    // initializer must follow the field order in the comment above the table. The expected scores
    // fit these weights: domicile 5, exaltation 4, scored triplicity 3, term 2, face 1, detriment
    // -5, fall -4, peregrine -5. For example, Mercury at Gemini 0 by night is 5 + 3 + 2 = 10, and
    // Mercury at Pisces 20 is -5 - 4 - 5 = -14.
    struct Case {
        const char* what;
        Body body;
        double longitudeDeg;
        Sect sect;
        EssentialDignities expected;
    };
    // {domicile, exaltation, triplicity, scored, term, face, detriment, fall, peregrine, score}
    const Case cases[] = {
        {"Sun Leo 15: domicile, fire day ruler by day (term Saturn, face Jupiter)", Body::Sun, 135.0, Sect::Day,
         {true, false, TriplicityRole::Day, true, false, false, false, false, false, 8}},
        {"the same by night: the day ruler scores nothing", Body::Sun, 135.0, Sect::Night,
         {true, false, TriplicityRole::Day, false, false, false, false, false, false, 5}},
        {"Moon Taurus 3: exaltation, earth night ruler by night (term Venus, face Mercury)", Body::Moon, 33.0,
         Sect::Night, {false, true, TriplicityRole::Night, true, false, false, false, false, false, 7}},
        {"Mercury Gemini 0: domicile and its own first term (face Jupiter)", Body::Mercury, 60.0, Sect::Night,
         {true, false, TriplicityRole::Night, true, true, false, false, false, false, 10}},
        {"Mercury Virgo 15: domicile and exaltation at once", Body::Mercury, 165.0, Sect::Day,
         {true, true, kNoRole, false, false, false, false, false, false, 9}},
        {"Mars Capricorn 28.5: exaltation, its own last term, participating only", Body::Mars, 298.5, Sect::Day,
         {false, true, TriplicityRole::Participating, false, true, false, false, false, false, 6}},
        {"Jupiter Leo 12: its own face alone keeps it from peregrine", Body::Jupiter, 132.0, Sect::Day,
         {false, false, TriplicityRole::Night, false, false, true, false, false, false, 1}},
        {"Venus Aries 8: detriment, but its own term", Body::Venus, 8.0, Sect::Day,
         {false, false, kNoRole, false, true, false, true, false, false, -3}},
        {"Venus Aries 15: detriment and peregrine (term Mercury, face Sun)", Body::Venus, 15.0, Sect::Day,
         {false, false, kNoRole, false, false, false, true, false, true, -10}},
        {"Saturn Aries 27: fall, its own term, participating fire ruler", Body::Saturn, 27.0, Sect::Night,
         {false, false, TriplicityRole::Participating, false, true, false, false, true, false, -2}},
        {"Saturn Aries 10: fall and peregrine (term Venus, face Sun)", Body::Saturn, 10.0, Sect::Day,
         {false, false, TriplicityRole::Participating, false, false, false, false, true, true, -9}},
        {"Mercury Pisces 20: detriment, fall and peregrine", Body::Mercury, 350.0, Sect::Day,
         {false, false, kNoRole, false, false, false, true, true, true, -14}},
        {"Sun Cancer 23.5: nothing at all, peregrine", Body::Sun, 113.5, Sect::Day,
         {false, false, kNoRole, false, false, false, false, false, true, -5}},
    };
    // In these rows peregrine means none of domicile, exaltation, scored triplicity, term or face.
    // Jupiter at Leo 12 holds only its face and is not peregrine. Saturn at Aries 10 by day is a
    // participating ruler yet still peregrine, because an unscored triplicity does not count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<EssentialDignities> got = DignitiesOf(c.body, c.longitudeDeg, c.sect);
        // ASSERT rather than EXPECT: a missing value ends the test here instead of dereferencing
        // an empty optional on the next line.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.expected);
    }
}

// Uranus, Neptune and Pluto get an empty optional from DignitiesOf, tried here at one longitude
// each.
TEST(EssentialDignities, OuterPlanetsHaveNone) {
    for (const Body body : {Body::Uranus, Body::Neptune, Body::Pluto}) {
        EXPECT_FALSE(DignitiesOf(body, 231.0, Sect::Day).has_value()) << BodyName(body);
    }
    // Only Pluto is placed; the rest keep what PerBody default-constructs. The test therefore also
    // checks that a classical body left at that value still gets dignities in its row.
    PerBody<double> longitudes;
    longitudes[Body::Pluto] = 199.33;
    const PerBody<DignityRow> table = DignityTable(longitudes, Sect::Day);
    EXPECT_FALSE(table[Body::Pluto].dignities.has_value());
    EXPECT_EQ(table[Body::Pluto].place.sign, Sign::Libra);  // the place is still shown
    EXPECT_TRUE(table[Body::Saturn].dignities.has_value());
}

// Term and face rulers on both sides of their boundaries.
TEST(EssentialDignities, RulersAtBoundaries) {
    // Inputs on either side of a term or face boundary. termEndDegree is the exclusive end of the
    // term holding the degree, so 5.999999° is still in Jupiter's term ending at 6, while 6.0 is
    // already in Venus's term ending at 12.
    struct Case {
        double longitudeDeg;
        Sign sign;
        Body term;
        int termEnd;
        Body face;
    };
    // Faces follow the decan rule above the first test. At 251.999999°, Sagittarius is sign 8 and
    // the degree is 11.99, so k = 24 + 1 = 25 and (25 + 2) mod 7 = 6, the Moon. At 65.999999°,
    // Gemini degree 5.99 gives k = 6 and 8 mod 7 = 1, Jupiter. The inputs 360.0 and -0.000001
    // check that longitudes are folded into one turn before the sign is taken.
    const Case cases[] = {
        {0.0, Sign::Aries, Body::Jupiter, 6, Body::Mars},
        {5.999999, Sign::Aries, Body::Jupiter, 6, Body::Mars},
        {6.0, Sign::Aries, Body::Venus, 12, Body::Mars},
        {9.999999, Sign::Aries, Body::Venus, 12, Body::Mars},
        {10.0, Sign::Aries, Body::Venus, 12, Body::Sun},
        {29.999999, Sign::Aries, Body::Saturn, 30, Body::Venus},
        {30.0, Sign::Taurus, Body::Venus, 8, Body::Mercury},
        {65.999999, Sign::Gemini, Body::Mercury, 6, Body::Jupiter},
        {66.0, Sign::Gemini, Body::Jupiter, 12, Body::Jupiter},
        {251.999999, Sign::Sagittarius, Body::Jupiter, 12, Body::Moon},
        {252.0, Sign::Sagittarius, Body::Venus, 17, Body::Moon},
        {359.999999, Sign::Pisces, Body::Saturn, 30, Body::Mars},  // Mars closes the circle as it opens it
        {360.0, Sign::Aries, Body::Jupiter, 6, Body::Mars},
        {-0.000001, Sign::Pisces, Body::Saturn, 30, Body::Mars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitudeDeg);
        const PlaceRulers place = RulersAt(c.longitudeDeg);
        EXPECT_EQ(place.sign, c.sign);
        EXPECT_EQ(place.termRuler, c.term);
        EXPECT_EQ(place.termEndDegree, c.termEnd);
        EXPECT_EQ(place.faceRuler, c.face);
        // Holds for the folded inputs too: -0.000001° must land just under 30° of Pisces, not on
        // 30.
        EXPECT_GE(place.degreeInSign, 0.0);
        EXPECT_LT(place.degreeInSign, 30.0);
    }
}

// The triplicity rulers of Dorotheus, Carmen Astrologicum I.1 (Pingree's translation): fire
// the Sun by day, Jupiter by night, Saturn participating; earth Venus, the Moon, Mars; air
// Saturn, Mercury, Jupiter; water Venus, Mars, the Moon. One case per element and sect, each
// ruler placed in the element's middle sign (15°); only the ruler of the chart's sect scores.
TEST(EssentialDignities, TriplicityRulersByDayAndByNight) {
    // Each element's three triplicity rulers, checked both as RulersAt fields and as the role
    // DignitiesOf gives each of those bodies at the same longitude.
    struct Case {
        const char* element;
        double longitudeDeg;
        Body day, night, participating;
        Sect sect;
    };
    const Case cases[] = {
        {"fire (Leo)", 135.0, Body::Sun, Body::Jupiter, Body::Saturn, Sect::Day},
        {"fire (Leo)", 135.0, Body::Sun, Body::Jupiter, Body::Saturn, Sect::Night},
        {"earth (Virgo)", 165.0, Body::Venus, Body::Moon, Body::Mars, Sect::Day},
        {"earth (Virgo)", 165.0, Body::Venus, Body::Moon, Body::Mars, Sect::Night},
        {"air (Libra)", 195.0, Body::Saturn, Body::Mercury, Body::Jupiter, Sect::Day},
        {"air (Libra)", 195.0, Body::Saturn, Body::Mercury, Body::Jupiter, Sect::Night},
        {"water (Scorpio)", 225.0, Body::Venus, Body::Mars, Body::Moon, Sect::Day},
        {"water (Scorpio)", 225.0, Body::Venus, Body::Mars, Body::Moon, Sect::Night},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + (c.sect == Sect::Day ? " by day" : " by night"));
        const PlaceRulers place = RulersAt(c.longitudeDeg);
        EXPECT_EQ(place.triplicityDayRuler, c.day);
        EXPECT_EQ(place.triplicityNightRuler, c.night);
        EXPECT_EQ(place.triplicityParticipatingRuler, c.participating);
        // Only the ruler that matches the chart's sect has triplicityScored set. The participating
        // ruler gets its role but does not score in either sect in any of these cases.
        const struct {
            Body body;
            TriplicityRole role;
            bool scored;
        } rulers[] = {{c.day, TriplicityRole::Day, c.sect == Sect::Day},
                      {c.night, TriplicityRole::Night, c.sect == Sect::Night},
                      {c.participating, TriplicityRole::Participating, false}};
        for (const auto& r : rulers) {
            const std::optional<EssentialDignities> d = DignitiesOf(r.body, c.longitudeDeg, c.sect);
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(d->triplicity, r.role) << BodyName(r.body);
            EXPECT_EQ(d->triplicityScored, r.scored) << BodyName(r.body);
        }
    }
}

// The Egyptian terms as Ptolemy lists them, Tetrabiblos I.20, the table of the terms
// "according to the Egyptians" (Robbins's Loeb translation, 1940), typed here as the table
// gives them: each sign's five rulers with the number of degrees each holds, in order from
// 0° of the sign. Every half degree of the zodiac is checked against it.
TEST(EssentialDignities, TermsAgreeWithThePublishedEgyptianTable) {
    // One term as the table lists it: its ruler and its length in degrees. A term's start degree
    // within the sign is the sum of the lengths before it.
    struct Listed {
        Body ruler;
        int degrees;
    };
    // Short names keep each row on one line; the table names no Sun or Moon.
    constexpr Body Sa = Body::Saturn, Ju = Body::Jupiter, Ma = Body::Mars, Ve = Body::Venus, Me = Body::Mercury;
    const Listed table[12][5] = {
        {{Ju, 6}, {Ve, 6}, {Me, 8}, {Ma, 5}, {Sa, 5}},   // Aries
        {{Ve, 8}, {Me, 6}, {Ju, 8}, {Sa, 5}, {Ma, 3}},   // Taurus
        {{Me, 6}, {Ju, 6}, {Ve, 5}, {Ma, 7}, {Sa, 6}},   // Gemini
        {{Ma, 7}, {Ve, 6}, {Me, 6}, {Ju, 7}, {Sa, 4}},   // Cancer
        {{Ju, 6}, {Ve, 5}, {Sa, 7}, {Me, 6}, {Ma, 6}},   // Leo
        {{Me, 7}, {Ve, 10}, {Ju, 4}, {Ma, 7}, {Sa, 2}},  // Virgo
        {{Sa, 6}, {Me, 8}, {Ju, 7}, {Ve, 7}, {Ma, 2}},   // Libra
        {{Ma, 7}, {Ve, 4}, {Me, 8}, {Ju, 5}, {Sa, 6}},   // Scorpio
        {{Ju, 12}, {Ve, 5}, {Me, 4}, {Sa, 5}, {Ma, 4}},  // Sagittarius
        {{Me, 7}, {Ju, 7}, {Ve, 8}, {Sa, 4}, {Ma, 4}},   // Capricorn
        {{Me, 7}, {Ve, 6}, {Ju, 7}, {Ma, 5}, {Sa, 5}},   // Aquarius
        {{Ve, 12}, {Ju, 4}, {Me, 3}, {Ma, 9}, {Sa, 2}},  // Pisces
    };
    // For each sign, from is the current term's start degree within the sign. Each term is sampled
    // every half degree from its start up to, but not including, its end, and that end must equal
    // termEndDegree. Example: Aries's third term, Mercury's, starts at 6 + 6 = 12, is sampled from
    // 12 to 19.5, and ends at 20.
    for (int sign = 0; sign < 12; ++sign) {
        int from = 0;
        for (const Listed& term : table[sign]) {
            for (double degree = from; degree < from + term.degrees; degree += 0.5) {
                const double longitudeDeg = 30.0 * sign + degree;
                const PlaceRulers place = RulersAt(longitudeDeg);
                EXPECT_EQ(place.termRuler, term.ruler) << longitudeDeg;
                EXPECT_EQ(place.termEndDegree, from + term.degrees) << longitudeDeg;
                if (term.ruler != Body::Sun) {
                    // The term ruler must also have the term dignity from DignitiesOf at that
                    // longitude, which ties RulersAt's table to the scorer.
                    EXPECT_TRUE(DignitiesOf(term.ruler, longitudeDeg, Sect::Day)->term) << longitudeDeg;
                }
            }
            from += term.degrees;
        }
        // Each sign's five listed lengths must add up to exactly 30, checked independently of
        // RulersAt.
        EXPECT_EQ(from, 30) << "sign " << sign;
    }
}

// Rulers that depend only on the sign, read at a Libra and a Gemini longitude. Gemini has no
// exaltation, so both exaltation fields are empty optionals.
TEST(EssentialDignities, RulersOfASign) {
    const PlaceRulers libra = RulersAt(183.04);
    EXPECT_EQ(libra.domicileRuler, Body::Venus);
    EXPECT_EQ(libra.exaltationRuler, Body::Saturn);
    EXPECT_EQ(libra.exaltationDegree, 21);
    EXPECT_EQ(libra.triplicityDayRuler, Body::Saturn);
    EXPECT_EQ(libra.triplicityNightRuler, Body::Mercury);
    EXPECT_EQ(libra.triplicityParticipatingRuler, Body::Jupiter);
    // EXPECT_NEAR, because 183.04 - 180 is not exactly 3.04 in double arithmetic.
    EXPECT_NEAR(libra.degreeInSign, 3.04, 1e-9);

    const PlaceRulers gemini = RulersAt(77.7);
    EXPECT_EQ(gemini.domicileRuler, Body::Mercury);
    EXPECT_FALSE(gemini.exaltationRuler.has_value());
    EXPECT_FALSE(gemini.exaltationDegree.has_value());
}

TEST(Sect, SunAboveTheHorizonOnTheEclipticIsDay) {
    struct Case {
        double sunDeg, ascendantDeg;
        Sect expected;
        const char* what;
    };
    const Case cases[] = {
        {113.55, 181.69, Sect::Day, "worked birth: Sun 68° before the Ascendant, high in the sky"},
        {200.0, 181.69, Sect::Night, "Sun just below the eastern horizon"},
        {1.69, 181.69, Sect::Day, "Sun exactly on the Descendant counts as day"},
        {1.70, 181.69, Sect::Day, "just above the western horizon"},
        {1.68, 181.69, Sect::Night, "just below the western horizon"},
        {181.69, 181.69, Sect::Night, "Sun exactly on the Ascendant is still below"},
        {350.0, 10.0, Sect::Day, "across 0° Aries"},
        {10.0, 350.0, Sect::Night, "across 0° Aries the other way"},
    };
    // The wrapped cases: (10 - 350) mod 360 = 20 gives day, and (350 - 10) = 340 gives night.
    for (const Case& c : cases) EXPECT_EQ(SectOf(c.sunDeg, c.ascendantDeg), c.expected) << c.what;
    EXPECT_EQ(SectName(Sect::Day), "day");

    // At a pole: day while the Sun stands on the pole's side of the equator.
    const struct {
        double sunDeg;
        bool northPole;
        Sect expected;
    } poles[] = {
        {90.0, true, Sect::Day},    {90.0, false, Sect::Night}, {270.0, true, Sect::Night}, {270.0, false, Sect::Day},
        {0.0, true, Sect::Night},   {0.0, false, Sect::Night},  {180.0, true, Sect::Night}, {180.0, false, Sect::Night},
        {0.01, true, Sect::Day},    {179.99, true, Sect::Day},  {180.01, false, Sect::Day}, {359.99, false, Sect::Day},
        {-10.0, false, Sect::Day},
    };
    // At the north pole it is day for Sun longitudes strictly between 0 and 180, and at the south
    // pole strictly between 180 and 360. At exactly 0 and 180 both poles count night. -10 is read
    // as 350, which is day in the south.
    for (const auto& p : poles) EXPECT_EQ(SectAtPole(p.sunDeg, p.northPole), p.expected) << p.sunDeg << " " << p.northPole;
    EXPECT_EQ(SectName(Sect::Night), "night");
}

// The seven classical bodies all in Gemini 5°: Mercury's own sign, nobody's exaltation, so no
// pair receives another; each case moves a few bodies out (and any whose staying behind
// would make a reception of its own with them).
PerBody<double> Longitudes(std::initializer_list<std::pair<Body, double>> moved) {
    // Every body in kBodies starts at 65.0 before the listed bodies are moved, so an empty list
    // gives the all-in-Gemini chart. A body listed twice ends at its last value.
    PerBody<double> longitudes;
    for (const Body body : kBodies) longitudes[body] = 65.0;
    for (const auto& [body, longitude] : moved) longitudes[body] = longitude;
    return longitudes;
}

TEST(MutualReceptions, EachKindAndThePrecedence) {
    using R = MutualReception;
    struct Case {
        const char* what;
        PerBody<double> longitudes;
        std::vector<R> expected;
    };
    // A pair that qualifies in more than one way is expected once, with domicile or exaltation
    // ranked above mixed. In the first precedence case Saturn goes to Aquarius: left in Gemini
    // (Mercury's sign) with Mercury in Libra (Saturn's exaltation), it would form a mixed pair
    // with Mercury. In the second, Venus goes to Taurus: left in Gemini with Mercury in Libra
    // (Venus's sign), it would form a domicile pair.
    const Case cases[] = {
        {"none", Longitudes({}), {}},
        {"domicile: Venus in Aries, Mars in Libra",
         Longitudes({{Body::Venus, 15.0}, {Body::Mars, 195.0}}), {{Body::Venus, Body::Mars, ReceptionKind::Domicile}}},
        {"exaltation: Sun in Libra, Saturn in Aries",
         Longitudes({{Body::Sun, 190.0}, {Body::Saturn, 10.0}}), {{Body::Sun, Body::Saturn, ReceptionKind::Exaltation}}},
        {"mixed: Mars in the Moon's Cancer, the Moon in Mars's exaltation Capricorn",
         Longitudes({{Body::Moon, 280.0}, {Body::Mars, 100.0}}), {{Body::Moon, Body::Mars, ReceptionKind::Mixed}}},
        {"domicile before mixed: Mercury in Libra, Venus in Virgo (also Mercury's exaltation)",
         Longitudes({{Body::Mercury, 190.0}, {Body::Venus, 160.0}, {Body::Saturn, 310.0}}),
         {{Body::Mercury, Body::Venus, ReceptionKind::Domicile}}},
        {"exaltation before mixed: Mercury in Libra, Saturn in Virgo (also Mercury's domicile)",
         Longitudes({{Body::Mercury, 190.0}, {Body::Saturn, 160.0}, {Body::Venus, 40.0}}),
         {{Body::Mercury, Body::Saturn, ReceptionKind::Exaltation}}},
        {"several pairs, in Sun..Saturn order, the outer planets not counted",
         [] {
             // Sun and Venus form a mixed pair (the Sun in Venus's sign, Venus in the Sun's
             // exaltation). Sun and Saturn are each in the other's exaltation. Venus and Mars are
             // each in the other's sign. Mars and Saturn form a mixed pair (Saturn in Mars's sign,
             // Mars in Saturn's exaltation).
             PerBody<double> l = Longitudes({{Body::Sun, 190.0}, {Body::Venus, 15.0}, {Body::Mars, 195.0}, {Body::Saturn, 10.0}});
             l[Body::Uranus] = 100.0;  // Uranus in Cancer would receive nothing anyway: not read
             // Pluto is placed as well and ignored, so only the four classical pairs are expected.
             l[Body::Pluto] = 280.0;
             return l;
         }(),
         {{Body::Sun, Body::Venus, ReceptionKind::Mixed},
          {Body::Sun, Body::Saturn, ReceptionKind::Exaltation},
          {Body::Venus, Body::Mars, ReceptionKind::Domicile},
          {Body::Mars, Body::Saturn, ReceptionKind::Mixed}}},
    };
    // Compared as whole vectors, so order counts: pairs are sorted by first body and then second,
    // in Sun-to-Saturn order, with the earlier body first in each pair.
    for (const Case& c : cases) EXPECT_EQ(MutualReceptions(c.longitudes), c.expected) << c.what;

    EXPECT_EQ(ReceptionKindName(ReceptionKind::Domicile), "domicile");
    EXPECT_EQ(ReceptionKindName(ReceptionKind::Exaltation), "exaltation");
    EXPECT_EQ(ReceptionKindName(ReceptionKind::Mixed), "mixed");
}

// The worked birth (15 July 1980, 10:30 EST, New York), longitudes of the defined engine as
// the command-line tool prints them; Ascendant 181.694° (see the houses test), so a day chart.
TEST(EssentialDignities, WorkedBirth) {
    // values is filled in body order, Sun through Pluto, ten longitudes. The trailing comments of
    // the expected table give the sign and degree of the first seven.
    PerBody<double> longitudes;
    longitudes.values = {113.55382771365929, 152.70105558790965, 107.54422731179294, 77.72867788036906,
                         183.04089405444682, 158.80673640820245, 172.85953574805555, 231.87711651768845,
                         260.7408680699151,  199.3318361692235};
    // Ascendant minus Sun is 181.694 - 113.554 ≈ 68.14, inside (0, 180], so the chart is diurnal
    // and the night triplicity rulers go unscored.
    const Sect sect = SectOf(longitudes[Body::Sun], 181.694462);
    ASSERT_EQ(sect, Sect::Day);
    const PerBody<DignityRow> table = DignityTable(longitudes, sect);

    struct Expected {
        Body body;
        Role triplicity;
        bool term, face, detriment, peregrine;
        int score;
        Body termRuler, faceRuler;
    };
    // Scores use the weights of the first test. Mercury in Cancer holds its own term and face, 2 +
    // 1 = 3. Mars in Libra is in detriment and peregrine, -5 - 5 = -10. The Moon in Virgo is the
    // earth night ruler in a day chart, so its role is recorded but it stays peregrine at -5.
    const Expected expected[] = {
        {Body::Sun, kNoRole, false, false, false, true, -5, Body::Jupiter, Body::Moon},            // Can 23.55
        {Body::Moon, TriplicityRole::Night, false, false, false, true, -5, Body::Mercury, Body::Sun},  // Vir 2.70
        {Body::Mercury, kNoRole, true, true, false, false, 3, Body::Mercury, Body::Mercury},      // Can 17.54
        {Body::Venus, kNoRole, false, false, false, true, -5, Body::Mars, Body::Mars},             // Gem 17.73
        {Body::Mars, kNoRole, false, false, true, true, -10, Body::Saturn, Body::Moon},            // Lib 3.04
        {Body::Jupiter, kNoRole, false, false, true, true, -10, Body::Venus, Body::Sun},           // Vir 8.81
        {Body::Saturn, kNoRole, false, false, false, true, -5, Body::Mars, Body::Mercury},         // Vir 22.86
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(BodyName(e.body));
        const DignityRow& row = table[e.body];
        ASSERT_TRUE(row.dignities.has_value());
        const EssentialDignities& d = *row.dignities;
        // No body here has domicile, exaltation, fall or a scored triplicity, so those four are
        // checked once for all rows instead of having their own columns.
        EXPECT_FALSE(d.domicile || d.exaltation || d.fall || d.triplicityScored);
        EXPECT_EQ(d.triplicity, e.triplicity);
        EXPECT_EQ(d.term, e.term);
        EXPECT_EQ(d.face, e.face);
        EXPECT_EQ(d.detriment, e.detriment);
        EXPECT_EQ(d.peregrine, e.peregrine);
        EXPECT_EQ(d.score, e.score);
        EXPECT_EQ(row.place.termRuler, e.termRuler);
        EXPECT_EQ(row.place.faceRuler, e.faceRuler);
    }
    for (const Body outer : {Body::Uranus, Body::Neptune, Body::Pluto}) EXPECT_FALSE(table[outer].dignities);

    // The Moon in Virgo and Mercury in Cancer are each in the other's domicile. Mercury in Cancer
    // and Jupiter in Virgo are each in the other's exaltation.
    const std::vector<MutualReception> expectedReceptions = {
        {Body::Moon, Body::Mercury, ReceptionKind::Domicile},     // Moon in Virgo, Mercury in Cancer
        {Body::Mercury, Body::Jupiter, ReceptionKind::Exaltation},  // Mercury in Cancer, Jupiter in Virgo
    };
    EXPECT_EQ(MutualReceptions(longitudes), expectedReceptions);
}

}  // namespace
}  // namespace zodiara
