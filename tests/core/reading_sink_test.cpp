/*
 * Checks two things. PaletteRgb maps the indices 0..15 to fixed RGB triples and gives nullopt for
 * any other index. RecordingSink stores each InsertText call as a TextRun holding the bold flag
 * and colour in force at that moment, and joins the texts into plainText. Clear drops the runs but
 * keeps the current attributes. showCount counts ShowReading calls whether or not Clear ran
 * between them.
 */
#include "reading/reading_sink.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zodiara {
namespace {

TEST(PaletteRgbTest, ClassicSixteenColours) {
    const Rgb expected[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},   {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
    };
    // The streamed index names which colour failed, so one wrong entry does not hide the others.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(PaletteRgb(i), expected[i]) << "colour " << i;
}

TEST(PaletteRgbTest, NamedReadingColours) {
    EXPECT_EQ(PaletteRgb(kColourDarkBlue), (Rgb{0, 0, 128}));
    EXPECT_EQ(PaletteRgb(kColourLightGreen), (Rgb{0, 255, 0}));
    EXPECT_EQ(PaletteRgb(kColourLightCyan), (Rgb{0, 255, 255}));
    EXPECT_EQ(PaletteRgb(kColourYellow), (Rgb{255, 255, 0}));
    EXPECT_EQ(PaletteRgb(kColourWhite), (Rgb{255, 255, 255}));
}

// The two indices just outside 0..15 give nullopt rather than a clamped or wrapped colour.
TEST(PaletteRgbTest, IndexOutsidePaletteIsRejected) {
    EXPECT_EQ(PaletteRgb(-1), std::nullopt);
    EXPECT_EQ(PaletteRgb(16), std::nullopt);
}

TEST(RecordingSinkTest, EachInsertKeepsTheAttributesInForce) {
    RecordingSink sink;
    // A new sink starts not bold and with colour 0, as the first expected run shows.
    sink.InsertText("plain");
    sink.SetBold(true);
    sink.SetColour(15);
    sink.InsertText("Title\r\n");
    sink.InsertText("still bold");
    sink.SetBold(false);
    // An empty insert still records a run, with bold off and colour 15 kept. It adds nothing to
    // plainText.
    sink.InsertText("");
    sink.SetColour(11);
    sink.InsertText("text");

    // TextRun fields are text, bold flag, colour index, in that order.
    const std::vector<TextRun> expected = {
        {"plain", false, 0},
        {"Title\r\n", true, 15},
        {"still bold", true, 15},
        {"", false, 15},
        {"text", false, 11},
    };
    EXPECT_EQ(sink.runs(), expected);
    EXPECT_EQ(sink.plainText(), "plainTitle\r\nstill boldtext");
}

TEST(RecordingSinkTest, ClearEmptiesTheTextButKeepsAttributes) {
    RecordingSink sink;
    sink.SetBold(true);
    sink.SetColour(14);
    sink.InsertText("old reading");
    sink.Clear();
    EXPECT_TRUE(sink.runs().empty());
    EXPECT_EQ(sink.plainText(), "");

    sink.InsertText("new");
    EXPECT_EQ(sink.runs(), (std::vector<TextRun>{{"new", true, 14}}));
}

TEST(RecordingSinkTest, CountsShowReading) {
    RecordingSink sink;
    EXPECT_EQ(sink.showCount(), 0);
    sink.ShowReading();
    // Clear leaves the counter alone, so both calls count.
    sink.Clear();
    sink.ShowReading();
    EXPECT_EQ(sink.showCount(), 2);
}

}  // namespace
}  // namespace zodiara
