/*
 * Tests the chart wheel widget. A fixture shows a WheelView at 600×600 over ScriptedDialogs with
 * the worked birth's chart, and each test reads back what it produces: layout positions, grabbed
 * pixels, tooltips, keyboard focus, the context menu, exported files and the clipboard. Layout
 * points are relative to the wheel square, so they are shifted by wheelRect's top-left before they
 * are used as widget coordinates. Dialog answers are queued on ScriptedDialogs before an action
 * runs, and the requests and messages it recorded are checked afterwards.
 */
#include "wheel_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QToolTip>
#include <QXmlStreamReader>
#include <set>

#include "common/worked_birth.h"
#include "reading/reading_sink.h"
#include "run/chart_details.h"
#include "run/run.h"
#include "scripted_dialogs.h"
#include "test_app.h"
#include "wheel_painter.h"

namespace zodiara::ui::testing {
namespace {

// The worked birth with whole-sign houses (tests/core/chart_details_test.cpp checks these
// details against an independent computation).
ChartDetails WorkedDetails() {
    // The worked form is expected to run with RunCalculation returning false. Its state is then
    // turned into whole-sign ChartDetails with the Defined engine.
    ChartState state;
    RecordingSink sink;
    EXPECT_FALSE(RunCalculation(zodiara::testing::WorkedBirthForm(), state, sink));
    Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::WholeSign, Engine::Defined);
    EXPECT_TRUE(details);
    return *details;
}

// dialogs is declared before view because members are built in declaration order and the view is
// constructed with a reference to it.
class WheelViewTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    WheelView view{dialogs};
    QTemporaryDir dir;

    // The resize comes before setChart and show so the first layout is made at 600 pixels.
    // ProcessEvents lets the pending show events be handled before a test reads the view.
    void SetUp() override {
        view.resize(600, 600);
        view.setChart(WorkedDetails());
        view.show();
        ProcessEvents();
    }

    // Example: at 900×500 the wheel square starts at (200, 0), so a layout centre of (10, 20)
    // becomes the widget point (210, 20).
    QPoint symbolCentre(Body body) const {
        const WheelPoint c = view.layout().bodies[body].symbolCentre;
        return (view.wheelRect().topLeft() + QPointF(c.x, c.y)).toPoint();
    }

    // The share of pixels in a square around a body's symbol that are not the paper.
    double inkAround(const QImage& image, Body body) const {
        // The square runs from −8 to +8 on each axis, so it holds 17×17 = 289 pixels. The 0.05
        // threshold therefore asks for at least 15 non-paper pixels.
        const QPoint c = symbolCentre(body);
        const QRgb paper = WheelQColor(ColourRole::Paper, WheelBackground::Light).rgb();
        int ink = 0, all = 0;
        for (int dy = -8; dy <= 8; ++dy) {
            for (int dx = -8; dx <= 8; ++dx, ++all) {
                if (image.pixel(c.x() + dx, c.y() + dy) != paper) ++ink;
            }
        }
        return double(ink) / all;
    }
};

TEST_F(WheelViewTest, PaintsEveryBodyAtItsPlace) {
    // Here the wheel fills the whole widget, so layout coordinates equal widget coordinates. That
    // is why the empty-image check below uses symbolCentre without any offset.
    ASSERT_EQ(view.wheelRect(), QRectF(0, 0, 600, 600));
    const QImage painted = view.grab().toImage();
    // The places are copied by value, so they remain readable after clearChart.
    const PerBody<WheelBodyPlace> places = view.layout().bodies;
    view.clearChart();
    const QImage empty = view.grab().toImage();
    for (Body body : kBodies) {
        EXPECT_GT(inkAround(painted, body), 0.05) << BodyName(body);
        // Without a chart the same square is paper alone: the ink is the body's.
        const QPoint c(static_cast<int>(places[body].symbolCentre.x), static_cast<int>(places[body].symbolCentre.y));
        EXPECT_EQ(empty.pixel(c), WheelQColor(ColourRole::Paper, WheelBackground::Light).rgb()) << BodyName(body);
    }
}

TEST_F(WheelViewTest, FollowsADarkPaletteAndLaysOutAgainOnResize) {
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    view.setPalette(dark);
    view.resize(900, 500);
    ProcessEvents();
    // The wheel is a square whose side is the smaller dimension, 500. It is expected at x 200, so
    // it lies against the right edge of the 900-pixel width.
    EXPECT_EQ(view.wheelRect(), QRectF(200, 0, 500, 500));
    EXPECT_DOUBLE_EQ(view.layout().size, 500);
    const QImage image = view.grab().toImage();
    // Pixel (5, 5) lies left of the wheel square, and it is still expected to be the dark paper
    // colour.
    EXPECT_EQ(image.pixel(5, 5), WheelQColor(ColourRole::Paper, WheelBackground::Dark).rgb());
}

TEST_F(WheelViewTest, HoveringOrClickingABodyShowsItsPlaceHouseAndDignities) {
    const QString sun = QStringLiteral("Sun 23°33′ Cancer, house 10 — peregrine, score −5");
    EXPECT_EQ(view.bodyText(Body::Sun), sun);
    EXPECT_EQ(view.bodyText(Body::Pluto), QStringLiteral("Pluto 19°19′ Libra, house 1 — no traditional dignities"));
    // The tooltip position is given in widget coordinates, and its global position is mapped from
    // that point.
    QHelpEvent over(QEvent::ToolTip, symbolCentre(Body::Sun), view.mapToGlobal(symbolCentre(Body::Sun)));
    QApplication::sendEvent(&view, &over);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), sun);
    // A click on a body puts the keyboard on it.
    Click(&view, symbolCentre(Body::Jupiter));
    EXPECT_TRUE(view.hasFocus());
    EXPECT_EQ(view.focusedBody(), Body::Jupiter);
}

// With the judgement: hovering over a node or the Lot of Fortune shows its place and house; a
// retrograde body's tip has ℞ after its place and the accidental state after its dignities;
// the marks are painted, and go again with a chart without a judgement.
TEST_F(WheelViewTest, HoveringAMarkShowsItsPlaceAndABodyItsAccidentalState) {
    Judgement judgement;
    // Every body moves forward at 0.5°/day except Mars, whose negative speed is what puts ℞ into
    // its text.
    judgement.speedsDegPerDay.values.fill(0.5);
    judgement.speedsDegPerDay[Body::Mars] = -0.3;
    PerBody<std::optional<AccidentalDignities>> accidental;
    // The two entries, +5 and −5, appear in the text as listed. The two numbers that follow show
    // up as score 0 and strength −10.
    accidental[Body::Mars] = AccidentalDignities{{{AccidentalKind::House, "house 1", 5}, {AccidentalKind::Retrograde, "retrograde", -5}}, 0, -10};
    judgement.accidental = accidental;
    // Worked signs: 60° is 2×30, which is the start of Gemini, and 240° is the start of
    // Sagittarius. The Lot at 300° is the start of Aquarius.
    judgement.nodes = {60.0, 240.0};
    judgement.lots = Lots{300.0, 100.0};
    view.setChart(WorkedDetails(), judgement);
    ProcessEvents();
    EXPECT_EQ(view.bodyText(Body::Mars),
              QStringLiteral("Mars 3°02′ Libra \u211E, house 1 — detriment, peregrine, score \u221210; "
                             "accidental: house 1 +5, retrograde \u22125, score 0, strength \u221210"));
    const struct {
        WheelMark mark;
        const char* text;
    } marks[] = {
        {WheelMark::NorthNode, "North Node 0°00′ Gemini, house 9"},
        {WheelMark::SouthNode, "South Node 0°00′ Sagittarius, house 3"},
        {WheelMark::Fortune, "Lot of Fortune 0°00′ Aquarius, house 5"},
    };
    const QImage painted = view.grab().toImage();
    for (const auto& m : marks) {
        // The marks are optional, so each one must exist before its centre is read.
        ASSERT_TRUE(view.layout().marks[m.mark]);
        const WheelPoint c = view.layout().marks[m.mark]->symbolCentre;
        const QPoint at = (view.wheelRect().topLeft() + QPointF(c.x, c.y)).toPoint();
        // The tip is hidden before each mark so that isVisible reflects this mark's event, not the
        // previous mark's tip.
        QToolTip::hideText();
        QHelpEvent over(QEvent::ToolTip, at, view.mapToGlobal(at));
        QApplication::sendEvent(&view, &over);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(m.text));
        EXPECT_EQ(view.markText(m.mark), QString::fromUtf8(m.text));
        // The square is 13×13, and more than 10 non-paper pixels count as a painted mark.
        int ink = 0;
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = -6; dx <= 6; ++dx) {
                ink += painted.pixel(at + QPoint(dx, dy)) != WheelQColor(ColourRole::Paper, WheelBackground::Light).rgb();
            }
        }
        EXPECT_GT(ink, 10) << m.text;
    }

    // A chart set without a judgement drops the marks and the retrograde sign.
    view.setChart(WorkedDetails());
    EXPECT_EQ(view.markText(WheelMark::NorthNode), QString());
    EXPECT_FALSE(view.bodyText(Body::Mars).contains(QStringLiteral("\u211E")));
}

TEST_F(WheelViewTest, ArrowKeysMoveBetweenBodiesAndDescribeTheOneInFocus) {
    // Tab focus starts on the Sun. In the steps, Left from the Sun wraps round to Pluto and Right
    // from Pluto wraps back to the Sun.
    view.setFocus(Qt::TabFocusReason);
    ProcessEvents();
    ASSERT_EQ(view.focusedBody(), Body::Sun);
    const struct {
        int key;
        Body expected;
    } steps[] = {
        {Qt::Key_Right, Body::Moon}, {Qt::Key_Down, Body::Mercury}, {Qt::Key_Up, Body::Moon},
        {Qt::Key_Left, Body::Sun},   {Qt::Key_Left, Body::Pluto},   {Qt::Key_Right, Body::Sun},
        {Qt::Key_End, Body::Pluto},  {Qt::Key_Home, Body::Sun},
    };
    for (const auto& step : steps) {
        PressKey(&view, step.key);
        EXPECT_EQ(view.focusedBody(), step.expected) << BodyName(step.expected);
        EXPECT_EQ(view.accessibleDescription(), view.bodyText(step.expected));
    }
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Chart wheel"));
}

// Tabbing into the wheel puts the keyboard on a body and shows its tip, once the change of
// focus is over (the focus events on the way hide tips); Shift+F10 opens the context menu,
// as the Menu key does.
TEST_F(WheelViewTest, TabbingInShowsTheTipAndShiftF10OpensTheMenu) {
    // The tip is hidden first so the wait below can only succeed on a tip shown by this focus
    // change. WaitUntil polls for up to 2000 ms.
    QToolTip::hideText();
    view.activateWindow();
    ASSERT_TRUE(WaitUntil([this] { return view.isActiveWindow(); }));
    view.setFocus(Qt::TabFocusReason);
    ProcessEvents();
    ASSERT_EQ(view.focusedBody(), Body::Sun);
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), view.bodyText(Body::Sun));

    const QStringList menu = {QStringLiteral("&Copy Picture"), QStringLiteral("Export as &PNG…"),
                              QStringLiteral("Export as &SVG…")};
    // PopupMenuAfter queues a zero-delay timer before the key press; the timer reads the active
    // popup's action texts and closes it. A plain F10, with no Shift, is expected to bring up no
    // menu at all.
    EXPECT_EQ(PopupMenuAfter([this] { PressKey(&view, Qt::Key_F10, Qt::ShiftModifier); }), menu);
    EXPECT_TRUE(PopupMenuAfter([this] { PressKey(&view, Qt::Key_F10); }).isEmpty());
}

// The SVG's bodies and cusps, read back with an XML parser.
std::pair<std::set<QString>, int> BodiesAndCusps(const QByteArray& svg) {
    // A g element carrying data-body names a body, and the set collapses repeats. Each line
    // element with data-house counts as one cusp.
    std::set<QString> bodies;
    int cusps = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("g") && xml.attributes().hasAttribute(QLatin1String("data-body"))) {
            bodies.insert(xml.attributes().value(QLatin1String("data-body")).toString());
        }
        if (xml.name() == QLatin1String("line") && xml.attributes().hasAttribute(QLatin1String("data-house"))) ++cusps;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return {bodies, cusps};
}

TEST_F(WheelViewTest, ExportsThePictureAsPngAndSvg) {
    view.setFileBaseName(QStringLiteral("Ada Lovelace"));
    const QString png = dir.filePath(QStringLiteral("wheel.png"));
    const QString svg = dir.filePath(QStringLiteral("wheel.svg"));
    // The answers are used in order: the first goes to the PNG dialog and the second to the SVG
    // dialog.
    dialogs.fileAnswers = {png, svg};
    view.exportPngAction()->trigger();
    view.exportSvgAction()->trigger();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_TRUE(dialogs.fileRequests[0].save);
    EXPECT_EQ(dialogs.fileRequests[0].initialName, QStringLiteral("Ada Lovelace.png"));
    EXPECT_EQ(dialogs.fileRequests[1].defaultSuffix, QStringLiteral("svg"));

    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The exported size is a fixed constant, independent of the widget's 600-pixel size.
    EXPECT_EQ(image.size(), QSize(WheelView::kExportPixels, WheelView::kExportPixels));

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto [bodies, cusps] = BodiesAndCusps(file.readAll());
    // There must be as many distinct body names as there are bodies, so each body has its own
    // group.
    EXPECT_EQ(bodies.size(), kBodyCount);
    EXPECT_TRUE(bodies.count(QStringLiteral("Sun")));
    // Whole-sign houses give 12 cusps.
    EXPECT_EQ(cusps, 12);
}

// The name offered is a plain file name: a birth's name with a path in it leads nowhere else.
TEST_F(WheelViewTest, OffersAPlainFileNameWhateverTheBirthsName) {
    // The expected names show that dot-only path parts are dropped and the remaining parts are
    // joined with '-'. The name " .. " leaves nothing, so the offer falls back to "wheel".
    view.setFileBaseName(QStringLiteral("../../../elsewhere/evil"));
    view.exportPng();
    view.setFileBaseName(QStringLiteral(" .. "));
    view.exportSvg();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].initialName, QStringLiteral("elsewhere-evil.png"));
    EXPECT_EQ(dialogs.fileRequests[1].initialName, QStringLiteral("wheel.svg"));
}

TEST_F(WheelViewTest, ACancelledOrFailedExportWritesNothingAndAFailureIsShown) {
    // With no queued answer, the file dialog returns nothing, so the export stops without a
    // message.
    view.exportPng();  // no answer queued: cancelled
    EXPECT_TRUE(dialogs.messages.empty());
    const QString existing = dir.filePath(QStringLiteral("kept.svg"));
    QFile keep(existing);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("previous");
    keep.close();
    // The folder does not exist, so the write fails. The file kept.svg keeping its content shows
    // that nothing else was written.
    dialogs.fileAnswers = {dir.filePath(QStringLiteral("no such folder/wheel.svg"))};
    view.exportSvg();
    const ScriptedDialogs::Message message = dialogs.onlyMessage();
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_TRUE(message.text.contains(QStringLiteral("wheel.svg"))) << message.text.toStdString();
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), QByteArray("previous"));
}

TEST_F(WheelViewTest, CopiesThePictureAndOffersNothingWithoutAChart) {
    view.copyPictureAction()->trigger();
    // The clipboard picture has its own fixed size, kClipboardPixels.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(WheelView::kClipboardPixels, WheelView::kClipboardPixels));
    // Every action of the view is enabled with a chart, and every one is disabled after
    // clearChart.
    for (QAction* action : view.actions()) EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    view.clearChart();
    for (QAction* action : view.actions()) EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

}  // namespace
}  // namespace zodiara::ui::testing
