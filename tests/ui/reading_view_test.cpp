// The reading view: the sink's five operations on the text box, the panel switch, the
// background's contrast with the reading's colours, and the emptied clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

#include "reading_view.h"
#include "test_app.h"

namespace zodiara::ui::testing {
namespace {

// Reads the character format in force at a position: a QTextCursor reports the format of the
// character just before it, so the cursor is placed one past the position asked for, and position
// 0 gives the first character's format.
QTextCharFormat FormatAt(const ReadingView& view, int position) {
    QTextCursor cursor(view.document());
    cursor.setPosition(position + 1);  // the format of the character before the cursor
    return cursor.charFormat();
}

// Drives the sink in the order a reading is written: Clear, bold and colour changes between
// inserts, then ShowReading, which must call the show handler exactly once. Each "\r\n" ends a
// block, so two line ends plus the trailing "Café" give three blocks, and the two UTF-8 bytes of é
// come out as one character.
TEST(ReadingView, WritesRunsWithBoldAndColourAndBreaksLines) {
    ReadingView view;
    int shown = 0;
    view.setShowReadingHandler([&] { ++shown; });
    view.sink().Clear();
    view.sink().SetBold(true);
    view.sink().SetColour(15);
    view.sink().InsertText("Rulership Sign\r\n");
    view.sink().SetBold(false);
    view.sink().SetColour(11);
    view.sink().InsertText("A planet will be happy.\r\n");
    view.sink().SetColour(99);  // not a palette colour: the text stays cyan
    view.sink().InsertText("Caf\xc3\xa9");
    view.sink().ShowReading();

    EXPECT_EQ(shown, 1);
    // Each "\r\n" pair becomes a single "\n" in the plain text, and there is no trailing one
    // because the last insert has no line end.
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Rulership Sign\nA planet will be happy.\nCaf\u00e9"));
    EXPECT_EQ(view.document()->blockCount(), 3);
    const QTextCharFormat title = FormatAt(view, 0);
    EXPECT_GE(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.foreground().color(), QColor(255, 255, 255));
    // findBlockByNumber(1).position() is the document offset of the second line's first character,
    // so FormatAt reads the format the second insert began with.
    const int second = view.document()->findBlockByNumber(1).position();
    EXPECT_LT(FormatAt(view, second).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(view, second).foreground().color(), QColor(0, 255, 255));
    const int third = view.document()->findBlockByNumber(2).position();
    // Colour 99 is not taken, so colour 11 from the line before stays in force for the third line.
    EXPECT_EQ(FormatAt(view, third).foreground().color(), QColor(0, 255, 255));

    // Clear empties the box; attributes set before it stay in force.
    view.sink().Clear();
    EXPECT_TRUE(view.toPlainText().isEmpty());
    view.sink().InsertText("x");
    EXPECT_EQ(FormatAt(view, 0).foreground().color(), QColor(0, 255, 255));
}

TEST(ReadingView, IsReadOnlyAndScrollsVertically) {
    ReadingView view;
    EXPECT_EQ(view.objectName(), QStringLiteral("RTB"));
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view.lineWrapMode(), QTextEdit::WidgetWidth);
}

// Relative luminance of an sRGB colour: each channel is scaled to 0..1 and linearised, by a
// straight division by 12.92 up to 0.04045 and a 2.4 power curve above it, then weighted with
// green counting most and blue least; white gives 1.0 and black 0.0.
double Luminance(QColor c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Contrast ratio of two colours, the lighter over the darker with 0.05 added to each, so it runs
// from 1 for equal colours to 21 for white on black: (1 + 0.05) / (0 + 0.05) = 21.
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The view's base palette colour must equal the background the class reports, and each listed
// palette colour must reach at least 3.4 to 1 against it; PaletteRgb's result is dereferenced
// without a check, so each listed index is expected to have an entry.
TEST(ReadingView, BackgroundLetsEveryColourOfTheReadingBeRead) {
    ReadingView view;
    const QColor background = view.palette().color(QPalette::Base);
    EXPECT_EQ(background, ReadingView::backgroundColour());
    for (const int index : {1, 10, 11, 14, 15}) {
        const zodiara::Rgb rgb = *zodiara::PaletteRgb(index);
        EXPECT_GE(Contrast(background, QColor(rgb.r, rgb.g, rgb.b)), 3.4) << "colour " << index;
    }
}

// A shown 300 by 200 view holding a two-line reading, so the points the tests send events to lie
// inside the viewport; the clipboard is the application's one clipboard, shared by every test.
class ClipboardTest : public ::testing::Test {
protected:
    ReadingView view;
    QClipboard* clipboard = QGuiApplication::clipboard();

    void SetUp() override {
        view.resize(300, 200);
        view.show();
        view.sink().Clear();
        view.sink().InsertText("Sun\r\nSun is in Leo Rulership\r\n");
        view.sink().ShowReading();
        // Lets the show and layout take effect before any mouse event is sent.
        ProcessEvents();
    }
    // Puts known text on the clipboard and asserts it is there, so a later empty clipboard shows
    // the view emptied it rather than that the copy never happened.
    void copySomething() {
        clipboard->setText(QStringLiteral("copied"));
        ASSERT_EQ(clipboard->text(), QStringLiteral("copied"));
    }
};

// Each kind of mouse event alone, then a whole click, must empty the clipboard; it is refilled
// before each so every event starts from a non-empty clipboard.
TEST_F(ClipboardTest, MouseOverTheReadingEmptiesTheClipboard) {
    const struct {
        const char* label;
        QEvent::Type type;
        Qt::MouseButton button;
    } events[] = {
        {"move", QEvent::MouseMove, Qt::NoButton},
        {"press", QEvent::MouseButtonPress, Qt::LeftButton},
        {"release", QEvent::MouseButtonRelease, Qt::LeftButton},
    };
    for (const auto& e : events) {
        copySomething();
        SendMouse(view.viewport(), e.type, {20, 10}, e.button);
        EXPECT_TRUE(clipboard->text().isEmpty()) << e.label;
    }
    copySomething();
    Click(view.viewport(), {20, 10});
    EXPECT_TRUE(clipboard->text().isEmpty()) << "click";
}

// Even text copied out of the reading itself does not last: the next mouse move over the viewport
// empties the clipboard.
TEST_F(ClipboardTest, SelectionCopiedFromTheReadingIsGoneAfterTheNextMove) {
    view.selectAll();
    view.copy();
    EXPECT_FALSE(clipboard->text().isEmpty());
    SendMouse(view.viewport(), QEvent::MouseMove, {30, 15});
    EXPECT_TRUE(clipboard->text().isEmpty());
}

// Writing a reading through the sink empties the clipboard by the time ShowReading returns.
TEST_F(ClipboardTest, WritingAReadingEmptiesTheClipboard) {
    copySomething();
    view.sink().Clear();
    view.sink().InsertText("Moon\r\n");
    view.sink().ShowReading();
    EXPECT_TRUE(clipboard->text().isEmpty());
    // A change of the text outside a reading empties it at once.
    copySomething();
    view.setPlainText(QStringLiteral("other"));
    EXPECT_TRUE(clipboard->text().isEmpty());
}

// A hundred lines in an 80-pixel-high view make the reading taller than the viewport; after
// ShowReading both the scroll bar and the text cursor must be at the start, not at the last
// insert.
TEST(ReadingView, ShowReadingStartsAtTheTop) {
    ReadingView view;
    view.resize(200, 80);
    view.show();
    view.sink().Clear();
    for (int i = 0; i < 100; ++i) view.sink().InsertText("line of the reading\r\n");
    view.sink().ShowReading();
    ProcessEvents();
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.textCursor().position(), 0);
}

}  // namespace
}  // namespace zodiara::ui::testing
