/*
 * Tests how each body's dignity is classified from its sign and how the dignity reading is
 * written, both into the chart state and onto a sink. Charts are ChartState values whose result
 * fields (body names and "DD Sgn MM" position strings) are the input and whose reading fields
 * (dignity and text per body) are the output. The sink must receive a fixed legend of eight runs,
 * then four runs per body in body order, then one show call. Several tests pre-fill or reuse the
 * reading fields to check that every write replaces all of them. Helper sinks log the order of
 * calls, throw on one piece of text, or keep no text.
 */
#include "reading/dignity_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reading/reading_sink.h"
#include "reading/reading_texts.h"
#include "run/chart_state.h"
#include "run/steps.h"

namespace zodiara {
namespace {

using enum Dignity;

// Indexed by the same int as kBodies, so kNames[i] is the name the default chart gives body i.
constexpr std::array<std::string_view, 10> kNames = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
// The exact three-letter spellings that ClassifyDignity accepts; any other case or length is
// peregrine.
constexpr std::array<std::string_view, 12> kSigns = {
    "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

const std::string kCrLf = "\r\n";

// The result line a peregrine body gets; it takes the name as written in the chart, so a renamed
// body shows its new name.
std::string PeregrineLine(std::string_view name) {
    return "Planet " + std::string(name) +
           " is in Peregrine state. This word means foreigner or away from home. In general it "
           "means a drifter. There will be no attachment to the job / effect associated with "
           "the planet.\r\n";
}

// The legend opening every reading, written out in full.
const std::vector<TextRun> kLegendRuns = {
    {"Rulership Sign\r\n", true, 15},
    {"A planet will be happy in this position. This is the most comfortable position for a "
     "planet. The planet is at home and will act out its functions positively.\r\n",
     false, 11},
    {"Exaltation Sign\r\n", true, 15},
    {"A planet will be happy in this position. This is a favorable and happy position for the "
     "planet.\r\n",
     false, 11},
    {"Debilitation / Fall Sign\r\n", true, 15},
    {"A planet will not be happy in this position. The planet will not like this position "
     "much.\r\n",
     false, 11},
    {"Detriment Sign\r\n", true, 15},
    {"This is not a good position. The effect of the planet is weakened and nearly "
     "non-existent.\r\n\r\n",
     false, 11},
};

// A chart whose bodies all stand in a sign that gives them no dignity.
ChartState PeregrineChart() {
    ChartState state;
    // Each sign here is none of the body's four dignity cells in kExpectedRows; for example Mars
    // in Tau is peregrine because Mars's rulership signs are Ari and Sco.
    const std::array<std::string_view, 10> signs = {"Gem", "Gem", "Leo", "Gem", "Tau",
                                                    "Vir", "Leo", "Gem", "Gem", "Gem"};
    for (std::size_t i = 0; i < 10; ++i) {
        state.result.BodyNames.values[i] = std::string(kNames[i]);
        // The sign takes characters 3 to 5 of the position, which is where SignOfPosition reads
        // it.
        state.result.BodyPositions.values[i] = "10 " + std::string(signs[i]) + " 00";
    }
    return state;
}

ChartState ChartWith(int body, std::string_view sign) {
    ChartState state = PeregrineChart();
    // Only one body moves, so every other section stays peregrine; only the sign matters, so the
    // degrees and minutes here are arbitrary.
    state.result.BodyPositions.values[static_cast<std::size_t>(body)] = "12 " + std::string(sign) + " 34";
    return state;
}

// The four runs of one body's section: name, reading text, result line, empty line.
std::vector<TextRun> SectionOf(const RecordingSink& sink, int body) {
    // The legend's eight runs come first, then four per body; for Mars (body 4) the section starts
    // at 8 + 16 = 24. Returning an empty vector when the sink holds too few runs makes the
    // comparison fail rather than read past the end.
    const auto first = kLegendRuns.size() + 4 * static_cast<std::size_t>(body);
    if (sink.runs().size() < first + 4) return {};
    return {sink.runs().begin() + static_cast<std::ptrdiff_t>(first),
            sink.runs().begin() + static_cast<std::ptrdiff_t>(first + 4)};
}

std::vector<TextRun> Section(std::string_view name, const std::string& readingText,
                             const std::string& resultLine) {
    // Name runs are bold with colour 1; the reading text gets a CRLF appended and colour 14; the
    // result line and the blank line use colour 10.
    return {{std::string(name) + kCrLf, true, 1},
            {readingText + kCrLf, false, 14},
            {resultLine, false, 10},
            {kCrLf, false, 10}};
}

std::string Paragraph(int body, std::string_view sign) {
    return std::string(PrimaryParagraphText(kBodies[body], sign));
}

// ---------------------------------------------------------------------------------------
// Classification

struct Row {
    // A body with one rulership sign keeps an empty second slot; ExpectedDignity is only given
    // entries of kSigns.
    std::string_view rulership[2];
    std::string_view exaltation, detriment, fall;
};

// Every body's dignity signs, written out independently of the program's own table.
const std::array<Row, 10> kExpectedRows = {{
    {{"Leo", ""}, "Ari", "Aqu", "Lib"},
    {{"Can", ""}, "Tau", "Cap", "Sco"},
    {{"Gem", ""}, "Vir", "Sag", "Pis"},
    {{"Tau", "Lib"}, "Pis", "Ari", "Vir"},
    {{"Ari", "Sco"}, "Cap", "Lib", "Can"},
    {{"Sag", "Pis"}, "Can", "Gem", "Cap"},
    {{"Cap", "Aqu"}, "Lib", "Can", "Ari"},
    {{"Aqu", ""}, "Sco", "Leo", "Tau"},
    {{"Pis", ""}, "Leo", "Vir", "Aqu"},
    {{"Sco", ""}, "Ari", "Tau", "Lib"},
}};

Dignity ExpectedDignity(int body, std::string_view sign) {
    const Row& row = kExpectedRows[static_cast<std::size_t>(body)];
    // Cells are tried in the order rulership, exaltation, detriment, fall, and the first match
    // wins.
    if (sign == row.rulership[0] || sign == row.rulership[1]) return Rulership;
    if (sign == row.exaltation) return Exaltation;
    if (sign == row.detriment) return Detriment;
    if (sign == row.fall) return Fall;
    return Peregrine;
}

TEST(ClassifyDignityTest, EveryBodyInEverySign) {
    int dignified = 0;
    for (int body = 0; body < 10; ++body) {
        for (std::string_view sign : kSigns) {
            const Dignity expected = ExpectedDignity(body, sign);
            EXPECT_EQ(ClassifyDignity(kBodies[body], sign), expected) << kNames[body] << " in " << sign;
            if (expected != Peregrine) ++dignified;
        }
    }
    // Ten bodies with four cells each make 40, plus second rulership signs for Venus, Mars,
    // Jupiter and Saturn, giving 44.
    EXPECT_EQ(dignified, 44);
}

TEST(ClassifyDignityTest, SignsOutsideTheTableArePeregrine) {
    // Covers signs opposite a second rulership that are still not detriments, cells that must not
    // be mistaken for a neighbouring dignity, and signs whose spelling, case or length differs
    // from the table.
    const struct {
        int body;
        std::string_view sign;
        Dignity expected;
    } cases[] = {
        {3, "Sco", Peregrine},   // each body has a single detriment sign
        {4, "Tau", Peregrine},
        {5, "Vir", Peregrine},
        {6, "Leo", Peregrine},
        {2, "Vir", Exaltation},  // not Rulership
        {2, "Pis", Fall},        // not Detriment
        {0, "leo", Peregrine},   // exact case
        {0, "LEO", Peregrine},
        {0, "Le", Peregrine},
        {0, "Leo ", Peregrine},
        {0, "", Peregrine},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyDignity(kBodies[c.body], c.sign), c.expected) << c.body << " '" << c.sign << "'";
    }
}

// The sign is characters 3 to 5, cut short when the string ends early: "12 Le" gives "Le", and
// "123" or "" give "".
TEST(SignOfPositionTest, FourthToSixthCharacters) {
    EXPECT_EQ(SignOfPosition("05 Leo 07"), "Leo");
    EXPECT_EQ(SignOfPosition("xx Sag"), "Sag");
    EXPECT_EQ(SignOfPosition("12 Le"), "Le");
    EXPECT_EQ(SignOfPosition("123"), "");
    EXPECT_EQ(SignOfPosition(""), "");
}

// The headline spells the sign out in full; it is empty for Peregrine and for an abbreviation that
// does not match exactly, such as "leo".
TEST(HeadlineTest, NameSignAndDignityWord) {
    EXPECT_EQ(Headline("Sun", "Leo", Rulership), "Sun is in Leo Rulership");
    EXPECT_EQ(Headline("Mercury", "Sag", Detriment), "Mercury is in Sagittarius Detriment");
    EXPECT_EQ(Headline("Uranus", "Sco", Exaltation), "Uranus is in Scorpio Exaltation");
    EXPECT_EQ(Headline("Pluto", "Lib", Fall), "Pluto is in Libra Fall");
    EXPECT_EQ(Headline("Sun", "Gem", Peregrine), "");
    EXPECT_EQ(Headline("Sun", "leo", Rulership), "");
}

// ---------------------------------------------------------------------------------------
// Reading tables

TEST(WriteDignityReadingTest, ReadingTextIsHeadlineAndParagraphWhereThereIsOne) {
    // Bodies whose dignity cells carry a headline only.
    const auto headlineOnly = [](int body, std::string_view sign) {
        // Cells whose reading text is the headline alone: every dignity of bodies 7 to 9, Venus in
        // Aries and Saturn in Libra.
        return body >= 7 || (body == 3 && sign == "Ari") || (body == 6 && sign == "Lib");
    };
    // Indexed by the Dignity value, which assumes Rulership, Exaltation, Detriment and Fall map to
    // 0 to 3 in that order.
    const std::array<std::string_view, 4> words = {"Rulership", "Exaltation", "Detriment",
                                                   "Fall"};
    int withParagraph = 0;
    for (int body = 0; body < 10; ++body) {
        for (std::string_view sign : kSigns) {
            const Dignity dignity = ExpectedDignity(body, sign);
            if (dignity == Peregrine) continue;
            SCOPED_TRACE(std::string(kNames[body]) + " in " + std::string(sign));
            ChartState state = ChartWith(body, sign);
            RecordingSink sink;
            WriteDignityReading(state, sink);

            const std::string headline =
                std::string(kNames[body]) + " is in " + std::string(SignFullName(sign)) + " " +
                std::string(words[static_cast<std::size_t>(dignity)]);
            const auto i = static_cast<std::size_t>(body);
            EXPECT_EQ(state.reading.BodyDignity.values[i], dignity);
            if (headlineOnly(body, sign)) {
                EXPECT_EQ(state.reading.ReadingText.values[i], headline);
            } else {
                ++withParagraph;
                ASSERT_FALSE(PrimaryParagraphText(kBodies[body], sign).empty());
                // Headline and paragraph are joined by one CRLF with none at the end; the run sent
                // to the sink adds the trailing CRLF.
                EXPECT_EQ(state.reading.ReadingText.values[i], headline + kCrLf + Paragraph(body, sign));
            }
        }
    }
    // 44 dignified cells, minus the 12 of bodies 7 to 9, minus Venus in Aries and Saturn in Libra,
    // leaves 30.
    EXPECT_EQ(withParagraph, 30);
}

TEST(WriteDignityReadingTest, FillsEverySlotAndOverwritesTheLastRun) {
    ChartState state = ChartWith(0, "Leo");
    // Every output slot starts stale, so any slot the writer skipped would still read "stale" or
    // Rulership afterwards.
    for (std::size_t i = 0; i < 10; ++i) {
        state.reading.BodyDignity.values[i] = Rulership;
        state.reading.ReadingText.values[i] = "stale";
        state.reading.RulershipText.values[i] = "stale";
        state.reading.ExaltationText.values[i] = "stale";
        state.reading.DetrimentText.values[i] = "stale";
        state.reading.FallText.values[i] = "stale";
    }
    RecordingSink sink;
    WriteDignityReading(state, sink);

    EXPECT_EQ(state.reading.BodyDignity.values[0], Rulership);
    for (std::size_t i = 1; i < 10; ++i) {
        EXPECT_EQ(state.reading.BodyDignity.values[i], Peregrine) << kNames[i];
        // A peregrine body's reading text is "NA", not empty, when the sink is a RecordingSink.
        EXPECT_EQ(state.reading.ReadingText.values[i], "NA") << kNames[i];
    }
    for (int body = 0; body < 10; ++body) {
        const auto i = static_cast<std::size_t>(body);
        // The four secondary texts are filled for every body, whatever the body's own dignity in
        // this chart.
        EXPECT_EQ(state.reading.RulershipText.values[i], SecondaryText(kBodies[body], Rulership));
        EXPECT_EQ(state.reading.ExaltationText.values[i], SecondaryText(kBodies[body], Exaltation));
        EXPECT_EQ(state.reading.DetrimentText.values[i], SecondaryText(kBodies[body], Detriment));
        EXPECT_EQ(state.reading.FallText.values[i], SecondaryText(kBodies[body], Fall));
        if (body <= 6) {
            // For bodies 0 to 6 the detriment secondary text holds "NA", which is why their
            // detriment sections show "NA" as the result line.
            EXPECT_EQ(state.reading.DetrimentText.values[i], "NA");
        }
    }
}

TEST(WriteDignityReadingTest, MalformedPositionsArePeregrine) {
    ChartState state = PeregrineChart();
    state.result.BodyPositions = {"",         "1",        "12 Le",   "12 leo 00", "Leo",
                                  "12  Sag 0", "12 \xC2\xB0Sag", "?? Sco", "   ",      "12Leo00"};
    RecordingSink sink;
    WriteDignityReading(state, sink);

    EXPECT_EQ(state.reading.BodyDignity.values[7], Exaltation);
    for (std::size_t i = 0; i < 10; ++i) {
        if (i == 7) continue;
        EXPECT_EQ(state.reading.BodyDignity.values[i], Peregrine) << kNames[i];
        EXPECT_EQ(state.reading.ReadingText.values[i], "NA") << kNames[i];
    }
    // The reading is shown once, whether or not any body has a dignity.
    EXPECT_EQ(sink.showCount(), 1);
}

// ---------------------------------------------------------------------------------------
// Sections of the reading

TEST(WriteDignityReadingTest, SunInLeo) {
    ChartState state = ChartWith(0, "Leo");
    RecordingSink sink;
    WriteDignityReading(state, sink);
    // Sun's rulership sign gives Rulership, and its section carries headline, paragraph and the
    // Sun's rulership result line.
    EXPECT_EQ(state.reading.BodyDignity.values[0], Rulership);
    EXPECT_EQ(SectionOf(sink, 0),
              Section("Sun", "Sun is in Leo Rulership\r\n" + Paragraph(0, "Leo"),
                      "You will be strong and fierce and known for your acts of bravery.\r\n"));
}

TEST(WriteDignityReadingTest, SectionsByBodyAndSign) {
    const struct {
        int body;
        std::string_view sign;
        std::string readingText;
        std::string resultLine;
    } cases[] = {
        {4, "Sco", "Mars is in Scorpio Rulership\r\n" + Paragraph(4, "Sco"),
         "You will be rich, impulsive but firm by nature.\r\n"},
        {4, "Ari", "Mars is in Aries Rulership\r\n" + Paragraph(4, "Ari"),
         "You will be rich, impulsive but firm by nature.\r\n"},
        // The body's own result line, not that of the Sun's slot.
        {5, "Sag", "Jupiter is in Sagittarius Rulership\r\n" + Paragraph(5, "Sag"),
         "You will be well learned in literature, rich and known for your deeds.\r\n"},
        {3, "Ari", "Venus is in Aries Detriment", "NA\r\n"},
        {6, "Lib", "Saturn is in Libra Exaltation",
         "You will be fond of fun and creative activities like music, art, dance and "
         "sports.\r\n"},
        {3, "Sco", "NA", PeregrineLine("Venus")},
        {7, "Aqu", "Uranus is in Aquarius Rulership",
         "Idealist in nature, you will be able to usher new ideas and thoughts casting heavy "
         "impact on the social order. This placement of Uranus in Aquarius helps to introduce "
         "original and innovative notions capable of bringing new changes.\r\n"},
        {0, "Aqu", "Sun is in Aquarius Detriment\r\n" + Paragraph(0, "Aqu"), "NA\r\n"},
        {0, "leo", "NA", PeregrineLine("Sun")},
        {2, "Pis", "Mercury is in Pisces Fall\r\n" + Paragraph(2, "Pis"),
         "You will have some fights with your relatives.\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kNames[c.body]) + " in " + std::string(c.sign));
        ChartState state = ChartWith(c.body, c.sign);
        RecordingSink sink;
        WriteDignityReading(state, sink);
        // Only the moved body's section is compared; the legend and the other sections are covered
        // by WorkedChartRunByRun.
        EXPECT_EQ(SectionOf(sink, c.body), Section(kNames[c.body], c.readingText, c.resultLine));
    }
}

TEST(WriteDignityReadingTest, NamesComeFromTheChartResult) {
    ChartState state = ChartWith(4, "Lib");
    // Names come from the chart, not from a table: the headline, the name run and a peregrine
    // body's result line all use them.
    state.result.BodyNames.values[4] = "Ares";
    state.result.BodyNames.values[3] = "Aphrodite";
    RecordingSink sink;
    WriteDignityReading(state, sink);
    EXPECT_EQ(SectionOf(sink, 4)[0].text, "Ares\r\n");
    // The 26-character headline followed by "\r" shows that a paragraph follows the headline for
    // this cell.
    EXPECT_EQ(state.reading.ReadingText.values[4].substr(0, 27), "Ares is in Libra Detriment\r");
    EXPECT_EQ(SectionOf(sink, 3)[2].text, PeregrineLine("Aphrodite"));
}

// The worked chart: Sun 23 Can 33 .. Pluto 19 Lib 19, written out run by run.
TEST(WriteDignityReadingTest, WorkedChartRunByRun) {
    ChartState state = PeregrineChart();
    // Mars in Lib is a detriment, Uranus in Sco an exaltation and Pluto in Lib a fall; every other
    // body is peregrine.
    state.result.BodyPositions = {"23 Can 33", "02 Vir 42", "17 Can 32", "17 Gem 43",
                                  "03 Lib 02", "08 Vir 48", "22 Vir 51", "21 Sco 52",
                                  "20 Sag 44", "19 Lib 19"};
    RecordingSink sink;
    WriteDignityReading(state, sink);

    std::vector<TextRun> expected = kLegendRuns;
    const auto add = [&expected](const std::vector<TextRun>& section) {
        expected.insert(expected.end(), section.begin(), section.end());
    };
    add(Section("Sun", "NA", PeregrineLine("Sun")));
    add(Section("Moon", "NA", PeregrineLine("Moon")));
    add(Section("Mercury", "NA", PeregrineLine("Mercury")));
    add(Section("Venus", "NA", PeregrineLine("Venus")));
    // Mars has a paragraph, but its detriment result line is "NA".
    add(Section("Mars", "Mars is in Libra Detriment\r\n" + Paragraph(4, "Lib"), "NA\r\n"));
    add(Section("Jupiter", "NA", PeregrineLine("Jupiter")));
    add(Section("Saturn", "NA", PeregrineLine("Saturn")));
    // Uranus and Pluto have headline-only reading texts; their result lines are their secondary
    // texts plus a CRLF.
    add(Section("Uranus", "Uranus is in Scorpio Exaltation",
                std::string(SecondaryText(kBodies[7], Exaltation)) + kCrLf));
    add(Section("Neptune", "NA", PeregrineLine("Neptune")));
    add(Section("Pluto", "Pluto is in Libra Fall", std::string(SecondaryText(kBodies[9], Fall)) + kCrLf));

    EXPECT_EQ(sink.runs(), expected);
    EXPECT_EQ(sink.showCount(), 1);
    // The whole per-body dignity array is compared at once, so a stray value in any slot fails the
    // test.
    EXPECT_EQ(state.reading.BodyDignity,
              (PerBody<Dignity>{{Peregrine, Peregrine, Peregrine, Peregrine, Detriment, Peregrine, Peregrine,
                                 Exaltation, Peregrine, Fall}}));
}

TEST(WriteDignityReadingTest, SecondRunLeavesNoTraceOfTheFirst) {
    ChartState first = ChartWith(0, "Leo");
    ChartState second = ChartWith(4, "Cap");
    RecordingSink sink;
    WriteDignityReading(first, sink);
    // Writing a second chart into the same sink must first clear it, so its runs match a fresh
    // sink's exactly.
    WriteDignityReading(second, sink);

    RecordingSink fresh;
    WriteDignityReading(second, fresh);
    EXPECT_EQ(sink.runs(), fresh.runs());
    // Two shows are counted, one per write, so clearing the sink does not reset its show count.
    EXPECT_EQ(sink.showCount(), 2);
}

// ---------------------------------------------------------------------------------------
// Order of the sink operations

// Logs every operation as text, so the order of attribute changes can be checked too.
class LoggingSink : public ReadingSink {
public:
    // Records each call as text, so the tests can check attribute changes, which a run list alone
    // does not show.
    void Clear() override { log.push_back("clear"); }
    void SetBold(bool bold) override { log.push_back(bold ? "bold on" : "bold off"); }
    void SetColour(int colour) override { log.push_back("colour " + std::to_string(colour)); }
    void InsertText(std::string_view text) override {
        log.push_back("insert " + std::string(text));
    }
    void ShowReading() override { log.push_back("show"); }

    std::vector<std::string> log;
};

TEST(WriteDignityReadingTest, OperationOrder) {
    ChartState state = ChartWith(0, "Leo");
    LoggingSink sink;
    WriteDignityReading(state, sink);

    // Each legend run sets bold, then colour, then inserts. The result line sets only its colour,
    // since bold is already off, and the blank line after it sets nothing.
    const std::vector<std::string> opening = {
        "clear",
        "bold on", "colour 15", "insert " + kLegendRuns[0].text,
        "bold off", "colour 11", "insert " + kLegendRuns[1].text,
        "bold on", "colour 15", "insert " + kLegendRuns[2].text,
        "bold off", "colour 11", "insert " + kLegendRuns[3].text,
        "bold on", "colour 15", "insert " + kLegendRuns[4].text,
        "bold off", "colour 11", "insert " + kLegendRuns[5].text,
        "bold on", "colour 15", "insert " + kLegendRuns[6].text,
        "bold off", "colour 11", "insert " + kLegendRuns[7].text,
        "bold on", "colour 1", "insert Sun\r\n",
        "bold off", "colour 14", "insert Sun is in Leo Rulership\r\n" + Paragraph(0, "Leo") + kCrLf,
        "colour 10",
        "insert You will be strong and fierce and known for your acts of bravery.\r\n",
        "insert \r\n",
        "bold on", "colour 1", "insert Moon\r\n",
    };
    ASSERT_GE(sink.log.size(), opening.size());
    EXPECT_EQ(std::vector<std::string>(sink.log.begin(),
                                       sink.log.begin() + static_cast<std::ptrdiff_t>(opening.size())),
              opening);
    // Each of the ten sections takes the same nine operations; the panel is shown last, once.
    EXPECT_EQ(sink.log.size(), 1 + 4 * 6 + 10 * 9 + 1);
    EXPECT_EQ(sink.log.back(), "show");
    EXPECT_EQ(std::count(sink.log.begin(), sink.log.end(), "show"), 1);
}

// A view that cannot take one piece of text; everything else it records.
class FailingSink : public ReadingSink {
public:
    explicit FailingSink(std::string failOn) : failOn_(std::move(failOn)) {}
    void Clear() override { recorded.Clear(); }
    void SetBold(bool bold) override { recorded.SetBold(bold); }
    void SetColour(int colour) override { recorded.SetColour(colour); }
    void InsertText(std::string_view text) override {
        // Throws for any text containing the given piece, so only the inserts that hold it fail.
        if (text.find(failOn_) != std::string_view::npos) throw std::runtime_error("view full");
        recorded.InsertText(text);
    }
    void ShowReading() override { recorded.ShowReading(); }

    RecordingSink recorded;

private:
    std::string failOn_;
};

TEST(WriteDignityReadingTest, FailedInsertSkipsOnlyThatPiece) {
    ChartState state = ChartWith(4, "Lib");
    RecordingSink good;
    WriteDignityReading(state, good);

    // Matches only the run carrying Mars's reading text; the headline alone never reaches the sink
    // as a separate insert.
    FailingSink failing("Mars is in Libra");
    WriteDignityReading(state, failing);

    std::vector<TextRun> expected = good.runs();
    const auto mars = kLegendRuns.size() + 4 * 4;
    // Mars's section starts at 24, so run 25, the reading text, is the one the failing sink
    // refused.
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(mars + 1));
    EXPECT_EQ(failing.recorded.runs(), expected);
    EXPECT_EQ(failing.recorded.showCount(), 1);
    // The failed insert does not keep the dignity from being stored, nor stop the remaining
    // sections and the show call.
    EXPECT_EQ(state.reading.BodyDignity.values[4], Detriment);
}

}  // namespace
}  // namespace zodiara

namespace zodiara {
namespace {

// A sink that keeps no text gets the same dignities without any text, even in a state that
// held the texts of an earlier chart.
TEST(WriteDignityReadingTest, ASinkKeepingNoTextGetsTheDignitiesOnly) {
    std::vector<ChartState> charts;
    // One chart per body and sign, 120 in all, plus a chart of malformed positions.
    for (int body = 0; body < 10; ++body)
        for (const std::string_view sign : kSigns) charts.push_back(ChartWith(body, sign));
    ChartState malformed = PeregrineChart();
    malformed.result.BodyPositions = {"", "1", "12 Le", "12 leo 00", "Leo", "12  Sag 0", "?? Sco", "   ", "12Leo00", "x"};
    charts.push_back(malformed);

    for (ChartState& chart : charts) {
        // A copy written through a RecordingSink gives the dignities the NullSink run must match.
        ChartState withText = chart;
        RecordingSink recording;
        WriteDignityReading(withText, recording);

        ChartState reused = ChartWith(3, "Pis");
        RecordingSink earlier;
        // This chart holds Venus's rulership, so a real headline and paragraph sit in slot 3
        // before the result is replaced.
        WriteDignityReading(reused, earlier);  // leaves texts in every slot
        // Only the result is replaced; the reading fields keep the texts of the earlier write.
        reused.result = chart.result;
        NullSink none;
        WriteDignityReading(reused, none);

        EXPECT_EQ(reused.reading.BodyDignity, withText.reading.BodyDignity);
        for (const Body body : kBodies) {
            // With a sink that keeps no text, every text slot must end up empty, not "NA" and not
            // the earlier chart's text.
            for (const auto* texts : {&reused.reading.ReadingText, &reused.reading.RulershipText,
                                      &reused.reading.ExaltationText, &reused.reading.DetrimentText,
                                      &reused.reading.FallText})
                EXPECT_EQ((*texts)[body], "") << BodyName(body);
        }
    }
}

}  // namespace
}  // namespace zodiara
