#include "chart_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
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
    ScriptedDialogs dialogs;
    ReadingView reading;
    ChartReportContent content;
    QTemporaryDir dir;

    void SetUp() override {
        ChartState state;
        ASSERT_FALSE(RunCalculation(zodiara::testing::WorkedBirthForm(), state, reading.sink()));
        Result<ChartDetails> details = ComputeChartDetails(state, HouseSystem::WholeSign, Engine::Defined);
        ASSERT_TRUE(details);
        content = {state.birth, QStringLiteral("Eastern Standard Time,EST,-5.0"), *details, reading.document()};
    }

    // The text of a PDF as pdftotext (poppler-utils) extracts it: only text drawn as text.
    static QString PdfText(const QString& path) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        EXPECT_FALSE(tool.isEmpty()) << "pdftotext is missing: scripts/install-deps test";
        QProcess process;
        process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static void ExpectWholeReport(const QString& text) {
        for (const char* expected : {"Ada Lovelace", "15 July 1980, 10:30", "Eastern Standard Time", "40°43′ North",
                                     "New York", "Essential dignities", "peregrine, score −5",
                                     "Ascendant 1°41′ Libra", "Mars is in Libra Detriment",
                                     "Planet Sun is in Peregrine state"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        }
        // The wheel's symbols are text too.
        EXPECT_TRUE(text.contains(QChar(0x2609))) << "the Sun's symbol";
    }
};

TEST_F(ChartReportTest, ExportedPdfHoldsTheWholeReportAsText) {
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    dialogs.fileAnswers = {path};
    ExportChartReportPdf(nullptr, dialogs, content);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].initialName, QStringLiteral("Ada Lovelace.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    ExpectWholeReport(PdfText(path));
}

// The report's places read as every other output of the chart reads them: cut off, not rounded.
TEST_F(ChartReportTest, PlacesAtTheEdgeOfAMinuteOrASignAreCutOff) {
    content.details.houses.ascendantDeg = 83.55;
    content.details.houses.midheavenDeg = 359.9999999;
    content.details.longitudesDeg[Body::Mars] = 29.9999999;
    const QString path = dir.filePath(QStringLiteral("edges.pdf"));
    dialogs.fileAnswers = {path};
    ExportChartReportPdf(nullptr, dialogs, content);
    const QString text = PdfText(path);
    for (const char* expected : {"Ascendant 23°32′ Gemini", "Midheaven 29°59′ Pisces", "29°59′ Aries"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(ChartReportTest, PrintsThroughThePrintDialog) {
    PrintChartReport(nullptr, dialogs, content);  // cancelled
    EXPECT_EQ(dialogs.printRequests, 1);
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    dialogs.printAnswers = {path};
    PrintChartReport(nullptr, dialogs, content);
    EXPECT_TRUE(dialogs.messages.empty());
    ExpectWholeReport(PdfText(path));
}

TEST_F(ChartReportTest, AFailedExportKeepsThePreviousFileAndSaysSo) {
    dialogs.fileAnswers = {dir.filePath(QStringLiteral("missing/report.pdf"))};
    ExportChartReportPdf(nullptr, dialogs, content);
    EXPECT_EQ(dialogs.onlyMessage().icon, MessageIcon::Critical);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/report.pdf"))));
}

TEST(DesktopPageSize, LetterForUsMeasuresElseA4) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer decides the paper";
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
