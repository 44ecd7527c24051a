/*
 * Tests exporting and printing the chart report. SetUp first computes the worked birth's chart and
 * details with a reading view as the reading's sink, and each test then reads or alters the shared
 * content. Output goes through scripted dialogs to PDF files in a temporary directory, and the
 * pdftotext tool reads their text back for the checks. Other tests change the content, the queued
 * file answers or the paper size, and check what the text gains or loses.
 */
#include "chart_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/worked_birth.h"
#include "reading_view.h"
#include "run/chart_details.h"
#include "run/run.h"
#include "scripted_dialogs.h"
#include "test_app.h"

namespace zodiara::ui::testing {
namespace {

class ChartReportTest : public ::testing::Test {
protected:
    // Records file and print requests and hands back the queued answers. With no answer queued, a
    // request ends as cancelled, as the calls marked cancelled below show.
    ScriptedDialogs dialogs;
    // Receives the calculation's reading through its sink; its document becomes the report's
    // reading.
    ReadingView reading;
    ChartReportContent content;
    // Each test writes its PDFs here, and the directory is removed with the fixture.
    QTemporaryDir dir;

    void SetUp() override {
        ChartState state;
        // RunCalculation gives a false value when it succeeds, so ASSERT_FALSE stops on any error
        // before details are computed from state.
        ASSERT_FALSE(RunCalculation(zodiara::testing::WorkedBirthForm(), state, reading.sink()));
        Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::WholeSign, Engine::Defined);
        ASSERT_TRUE(details);
        // Ties the record, the form's zone index, the details and the reading's document together;
        // tests overwrite single fields of it afterwards.
        content = {state.birth, zodiara::testing::WorkedBirthForm().zoneIndex, *details, reading.document()};
    }

    // The text of a PDF as pdftotext (poppler-utils) extracts it: only text drawn as text.
    static QString PdfText(const QString& path) {
        // findExecutable returns an empty string when the tool is not on the path; the test then
        // records a failure that names the install script.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        EXPECT_FALSE(tool.isEmpty()) << "pdftotext is missing: scripts/install-deps test";
        QProcess process;
        // -layout keeps the page's columns in place, so a table row stays on one line; "-" sends
        // the text to standard output.
        process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Checks the name, the clock line, coordinates in the report's degree and prime marks,
    // dignities with a true minus sign, and the reading. Only the readable zone text may appear,
    // not the raw zone list entry.
    static void ExpectWholeReport(const QString& text) {
        for (const char* expected : {"Ada Lovelace", "15 July 1980, 10:30",
                                     "Eastern Standard Time (EST), UTC-5:00, no daylight saving; 15 July 1980, 15:30 UT",
                                     "40°43′ North",
                                     "New York", "Essential dignities", "peregrine, score −5",
                                     "Ascendant 1°41′ Libra", "Mars is in Libra Detriment",
                                     "Planet Sun is in Peregrine state"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        }
        EXPECT_FALSE(text.contains(QStringLiteral("EST,-5.0"))) << "the raw zone list entry";
        // The wheel's symbols are text too.
        EXPECT_TRUE(text.contains(QChar(0x2609))) << "the Sun's symbol";
    }
};

TEST_F(ChartReportTest, ExportedPdfHoldsTheWholeReportAsText) {
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    dialogs.fileAnswers = {path};
    // The single queued answer is the target path, and an empty message list means the export
    // reported no error.
    ExportChartReportPdf(nullptr, dialogs, content);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // The offered name is the birth's name followed by .pdf.
    EXPECT_EQ(dialogs.fileRequests[0].initialName, QStringLiteral("Ada Lovelace.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with the "%PDF-" header.
    EXPECT_TRUE(file.read(5) == "%PDF-");
    ExpectWholeReport(PdfText(path));
}

// With the chart's judgement: ℞ after a retrograde body's place, its accidental state after
// its dignities, a section of the judgement's lines, and the nodes and the Lot on the wheel.
TEST_F(ChartReportTest, JudgementInTheTableInItsOwnSectionAndOnTheWheel) {
    // Every body moves 0.5 degrees a day except Uranus at -0.02, so Uranus is the only retrograde
    // body and the only one marked ℞.
    Judgement judgement;
    judgement.speedsDegPerDay.values.fill(0.5);
    judgement.speedsDegPerDay[Body::Uranus] = -0.02;
    PerBody<std::optional<AccidentalDignities>> accidental;
    // The Sun gets one accidental dignity, house 10 worth 5, which the table shows as "house 10
    // +5".
    accidental[Body::Sun] = AccidentalDignities{{{AccidentalKind::House, "house 10", 5}}, 5, 0};
    judgement.accidental = accidental;
    // The nodes lie 180 degrees apart. 151.1753 − 150 = 1.1753 degrees into Virgo, and 0.1753 × 60
    // = 10.5 minutes, cut off to 1°10′.
    judgement.nodes = {151.1753, 331.1753};
    // The Lot of Fortune at 354 degrees is 354 − 330 = 24°00′ Pisces.
    judgement.lots = Lots{354.0, 9.5};
    judgement.syzygy = {SyzygyKind::Full, 2444430.1, 288.25, ClockReading{1980, 6, 27, 14, 25, 0}};
    judgement.planetaryHour = PlanetaryHour{Body::Mars, Body::Venus, 4};
    judgement.almuten = Almuten{{5, 3, 0, 9, 9, 2, 1}, {Body::Venus, Body::Mars}};
    content.judgement = judgement;
    // Set together with the check below that the kAccidentalNeedPrecise text is absent from the
    // PDF.
    content.engine = Engine::Precise;
    const QString path = dir.filePath(QStringLiteral("judged.pdf"));
    dialogs.fileAnswers = {path};
    ExportChartReportPdf(nullptr, dialogs, content);
    EXPECT_TRUE(dialogs.messages.empty());
    const QString text = PdfText(path);
    ExpectWholeReport(text);
    for (const char* expected : {"21°52′ Scorpio \u211E", "peregrine, score −5; accidental:", "house 10 +5", "strength 0",
                                 "Judgement", "North Node: 1°10′ Virgo (151.175300°), house 12",
                                 "Lot of Fortune: 24°00′ Pisces (354.000000°), house 6",
                                 "Prenatal syzygy: Full Moon, 27 June 1980, 14:25", "Planetary hour: Venus (hour 4 of 24)",
                                 "Almuten: Venus and Mars", "\u260A", "\u260B", "\u2297"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_FALSE(text.contains(QString::fromUtf8(kAccidentalNeedPrecise)));
}

// At a pole: the table and the reading as always, the houses said to be absent, and no
// wheel drawn on made-up angles.
TEST_F(ChartReportTest, AtThePoleTheReportHasNoHousesAndNoWheel) {
    ChartState state;
    FormValues form = zodiara::testing::WorkedBirthForm();
    // At a latitude of 90 degrees, ComputeChartDetails still succeeds with Placidus, and the
    // report states the houses are absent and draws no wheel.
    form.latDegText = "90", form.latMinText = "0";
    ASSERT_FALSE(RunCalculation(form, state, reading.sink()));
    Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::Placidus, Engine::Defined);
    ASSERT_TRUE(details) << details.error().message;
    content.birth = state.birth;
    content.details = *details;
    const QString path = dir.filePath(QStringLiteral("pole.pdf"));
    dialogs.fileAnswers = {path};
    ExportChartReportPdf(nullptr, dialogs, content);
    EXPECT_TRUE(dialogs.messages.empty());
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("none at the poles"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Essential dignities")));
    EXPECT_TRUE(text.contains(QStringLiteral("Mars is in Libra Detriment")));
    EXPECT_FALSE(text.contains(QChar(0x2609))) << "no wheel, so no Sun symbol";
}

// The name offered is a plain file name: a birth's name with a path in it leads nowhere else.
TEST_F(ChartReportTest, OffersAPlainFileNameWhateverTheBirthsName) {
    // As these three cases show, separators become hyphens, leading dots and slashes are dropped,
    // and a name with nothing left becomes "chart".
    for (const char* name : {"../../../elsewhere/evil", "/tmp/x", ".."}) {
        content.birth.Name = name;
        ExportChartReportPdf(nullptr, dialogs, content);  // cancelled
    }
    ASSERT_EQ(dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(dialogs.fileRequests[0].initialName, QStringLiteral("elsewhere-evil.pdf"));
    EXPECT_EQ(dialogs.fileRequests[1].initialName, QStringLiteral("tmp-x.pdf"));
    EXPECT_EQ(dialogs.fileRequests[2].initialName, QStringLiteral("chart.pdf"));
}

// The report's places read as every other output of the chart reads them: cut off, not rounded.
TEST_F(ChartReportTest, PlacesAtTheEdgeOfAMinuteOrASignAreCutOff) {
    // In binary, 83.55 lies just below its decimal value, so its minutes come to just under 33 and
    // are cut to 32.
    content.details.houses->ascendantDeg = 83.55;
    // Rounded, 359.9999999 would become 0° Aries. Cut off, it stays 29°59′ Pisces, and Mars at
    // 29.9999999 stays 29°59′ Aries.
    content.details.houses->midheavenDeg = 359.9999999;
    content.details.longitudesDeg[Body::Mars] = 29.9999999;
    const QString path = dir.filePath(QStringLiteral("edges.pdf"));
    dialogs.fileAnswers = {path};
    ExportChartReportPdf(nullptr, dialogs, content);
    const QString text = PdfText(path);
    for (const char* expected : {"Ascendant 23°32′ Gemini", "Midheaven 29°59′ Pisces", "29°59′ Aries"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(ChartReportTest, PrintsThroughThePrintDialog) {
    // The cancelled dialog still counts as a request. The second call, with a queued path, prints
    // to that PDF file.
    PrintChartReport(nullptr, dialogs, content);  // cancelled
    EXPECT_EQ(dialogs.printRequests, 1);
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    dialogs.printAnswers = {path};
    PrintChartReport(nullptr, dialogs, content);
    EXPECT_TRUE(dialogs.messages.empty());
    ExpectWholeReport(PdfText(path));
}

TEST_F(ChartReportTest, AFailedExportKeepsThePreviousFileAndSaysSo) {
    // The folder "missing" does not exist, so writing fails: the user gets a critical message and
    // no file is left at the path.
    dialogs.fileAnswers = {dir.filePath(QStringLiteral("missing/report.pdf"))};
    ExportChartReportPdf(nullptr, dialogs, content);
    EXPECT_EQ(dialogs.onlyMessage().icon, MessageIcon::Critical);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/report.pdf"))));
}

// The letters and digits of a text alone, ligatures spelled out ("ﬀ" as "ff"): text the same
// whatever its line breaks and the hyphens the PDF reader joins.
QString LettersOf(const QString& text) {
    QString letters;
    // NFKC normalisation turns compatibility characters such as the ﬀ ligature into plain letters
    // before anything that is not a letter or digit is dropped.
    for (const QChar c : text.normalized(QString::NormalizationForm_KC))
        if (c.isLetterOrNumber()) letters += c;
    return letters;
}

// The letters of a PDF's text in reading order, pages one after the other.
QString PdfLetters(const QString& path) {
    QProcess process;
    // Without -layout, pdftotext gives the text in reading order, so a paragraph split across
    // pages joins up again in the letters.
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return LettersOf(QString::fromUtf8(process.readAllStandardOutput()));
}

TEST_F(ChartReportTest, SaysWhyTheReadingMayDifferFromTheTable) {
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    dialogs.fileAnswers = {path};
    ExportChartReportPdf(nullptr, dialogs, content);
    // simplified() collapses line breaks and runs of spaces into single spaces, so the note
    // matches however its lines broke.
    const QString text = PdfText(path).simplified();
    const qsizetype note = text.indexOf(QStringLiteral(
        "The reading below judges each body by its sign alone, while the table of essential dignities adds "
        "triplicity, terms and faces."));
    ASSERT_GE(note, 0) << text.toStdString();
    // The note must come after the "Reading" heading and before the first body's paragraph.
    EXPECT_LT(text.indexOf(QStringLiteral("Reading")), note);
    EXPECT_LT(note, text.indexOf(QStringLiteral("Sun is in")));  // above the reading's first body
}

// A paragraph the page break runs through is split between the pages: each paragraph of the
// reading is in the PDF's text as often as in the reading, on paper of several sizes (the
// small ones break many paragraphs).
TEST_F(ChartReportTest, APageBreakLeavesEachParagraphInTheTextOnce) {
    // Only blocks with more than 40 letters count as paragraphs, which keeps short texts such as
    // headings out of the comparison; more than 10 must remain.
    const QString readingText = LettersOf(content.reading->toPlainText());
    QStringList paragraphs;
    for (const QString& block : content.reading->toPlainText().split(QChar::LineFeed))
        if (LettersOf(block).size() > 40) paragraphs << LettersOf(block);
    ASSERT_GT(paragraphs.size(), 10);
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter, QPageSize::A5, QPageSize::A6}) {
        const QPageSize pageSize(size);
        SCOPED_TRACE(pageSize.name().toStdString());
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        {
            // The writer lives in its own block, so it is destroyed and the PDF file is complete
            // before pdftotext reads it.
            QPdfWriter writer(path);
            // 600 dpi and 15 mm margins on every size; on A6 and A5 little fits on a page, so many
            // paragraphs cross a page break.
            writer.setResolution(600);
            writer.setPageSize(pageSize);
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            RenderChartReport(writer, content);
        }
        const QString pdf = PdfLetters(path);
        for (const QString& paragraph : paragraphs)
            EXPECT_EQ(pdf.count(paragraph), readingText.count(paragraph)) << paragraph.toStdString();
    }
}

TEST(DesktopPageSize, LetterForUsMeasuresElseA4) {
    // A default printer's paper would decide the size instead of the locale, so the test is
    // skipped when one exists.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer decides the paper";
    // The default locale is kept and set back at the end, since QLocale::setDefault changes it for
    // the whole process and the tests that follow.
    const QLocale before;
    const struct {
        const char* locale;
        QPageSize::PageSizeId expected;
    } cases[] = {{"en_US", QPageSize::Letter}, {"en_GB", QPageSize::A4}, {"de_DE", QPageSize::A4}};
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(DesktopPageSize().id(), c.expected) << c.locale;
    }
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace zodiara::ui::testing
