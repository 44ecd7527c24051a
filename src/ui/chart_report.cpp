/*
 * Builds a chart report and draws it onto a paged device, either a printer or an in-memory PDF.
 * RenderChartReport draws page one from a header document holding the name and birth lines,
 * followed by the wheel scaled to the space left and a key of aspect pens. It then lays out a
 * second document in page-sized pieces: the dignities table, the angles and houses, the
 * receptions, the judgement, the aspects and an optional reading. That document is split where
 * paragraphs cross page breaks and drawn page by page through a clip. ChartReportPdf renders into
 * bytes. PrintChartReport first asks for a printer. ExportChartReportPdf asks for a path, renders,
 * and writes the file, showing any error.
 */
#include "chart_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <array>
#include <cmath>
#include <fmt/format.h>

#include "birth_clock_text.h"
#include "chart_texts.h"
#include "dialogs.h"
#include "engine/houses.h"
#include "reading/chart_texts.h"
#include "run/chart_fields.h"
#include "run/chart_wheel.h"
#include "storage/atomic_file.h"
#include "wheel/wheel_layout.h"
#include "wheel_painter.h"

namespace zodiara::ui {
namespace {

// The same 15 mm margin is set on every side, for the printer and for the PDF alike.
constexpr double kMarginMm = 15.0;
// At 600 dpi, the 180 mm between A4's side margins is about 4252 device pixels.
constexpr int kPdfResolutionDpi = 600;
// The least contrast (WCAG 2.1) a reading colour keeps against white paper; lighter colours
// are darkened in their own hue until they reach it.
constexpr double kPaperTextContrast = 4.5;

// Escaping turns characters such as < and & in names into entities, so the rich-text document
// shows them literally.
QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }
QString Html(std::string_view text) { return Html(std::string(text)); }

QString Place(double longitudeDeg) {
    return QString::fromStdString(zodiara::ZodiacPlaceText(longitudeDeg));
}

QString BirthLines(const ChartReportContent& content) {
    const BirthData& b = content.birth;
    const std::string_view monthName = MonthName(b.Month);
    // Falls back to the month's number when MonthName gives an empty name.
    const QString month = monthName.empty() ? QString::number(b.Month) : QString::fromLatin1(monthName.data(), qsizetype(monthName.size()));
    const QString date = QStringLiteral("%1 %2 %3, %4:%5")
                             .arg(b.Day)
                             .arg(month)
                             .arg(b.Year)
                             .arg(b.Hour, 2, 10, QLatin1Char('0'))
                             .arg(b.Minute, 2, 10, QLatin1Char('0'));
    QStringList place;
    // Empty parts are skipped, so a record with only a city and a country gives "City, Country"
    // with no empty slot between them.
    for (const std::string& part : {b.City, b.State, b.Country}) {
        if (!part.empty()) place << QString::fromStdString(part);
    }
    // Minutes are padded to two digits, so 40° 7′ north gives "40°07′ North". The string is built
    // only from numbers and fixed words.
    const QString coordinates = QStringLiteral("%1°%2′ %3, %4°%5′ %6")
                                    .arg(b.LatDeg)
                                    .arg(b.LatMin, 2, 10, QLatin1Char('0'))
                                    .arg(b.IsNorth ? QStringLiteral("North") : QStringLiteral("South"))
                                    .arg(b.LonDeg)
                                    .arg(b.LonMin, 2, 10, QLatin1Char('0'))
                                    .arg(b.IsEast ? QStringLiteral("East") : QStringLiteral("West"));
    // Both the date and the clock text are escaped before they go into the HTML.
    QString html = QStringLiteral("<p>Born %1 local time<br>%2<br>")
                       .arg(date.toHtmlEscaped(), BirthClockText(b, content.zoneIndex).toHtmlEscaped());
    if (!place.isEmpty()) html += place.join(QStringLiteral(", ")).toHtmlEscaped() + QStringLiteral(", ");
    html += coordinates + QStringLiteral("</p>");
    return html;
}

QString HeaderHtml(const ChartReportContent& content) {
    const QString name = QString::fromStdString(content.birth.Name).trimmed();
    // A name that is empty or only whitespace falls back to the heading "Chart".
    return QStringLiteral("<h1>%1</h1>").arg((name.isEmpty() ? QStringLiteral("Chart") : name).toHtmlEscaped()) +
           BirthLines(content);
}

QString DetailsHtml(const ChartDetails& d, const std::optional<Judgement>& judgement, Engine engine) {
    // The body and its house as the chart's fields show them.
    const BodyField& name = *FindBodyField("name");
    const BodyField& house = *FindBodyField("house");
    QString html = QStringLiteral("<h2>Essential dignities</h2>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                                  "<tr><th align=\"left\">%1</th><th align=\"left\">Place</th>"
                                  "<th>%2</th><th align=\"left\">Dignities and score</th></tr>")
                       .arg(Html(name.heading), Html(house.heading));
    // Each body in kBodies gets one row. The retrograde sign and the accidental note appear only
    // when there is a judgement; the note follows the dignity note after "; " when it is
    // non-empty.
    for (Body body : kBodies) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"center\">%3</td><td>%4</td></tr>")
                    .arg(Html(name.display(d, body)),
                         (Place(d.longitudesDeg[body]) +
                          (judgement && IsRetrograde(*judgement, body) ? QStringLiteral(" \u211E") : QString()))
                             .toHtmlEscaped(),
                         Html(house.display(d, body)),
                         Html(judgement && !AccidentalNote(*judgement, body).empty()
                                  ? DignityNote(d, body) + "; " + AccidentalNote(*judgement, body)
                                  : DignityNote(d, body)));
    }
    html += QStringLiteral("</table>");
    // Without houses, the fixed kNoHousesAtThePoles text stands in for the angles. With a
    // fallback, the line names the system whose cusps were used because the chosen one had no
    // solution.
    if (d.houses) {
        QString houses = Html(HouseSystemDisplayName(d.houses->system));
        if (d.houses->fallback) {
            houses += QStringLiteral(" (no solution here: %1 cusps)").arg(Html(HouseSystemDisplayName(*d.houses->fallback)));
        }
        html += QStringLiteral("<p>Ascendant %1, Midheaven %2. Houses: %3. A %4 chart.</p>")
                    .arg(Place(d.houses->ascendantDeg).toHtmlEscaped(), Place(d.houses->midheavenDeg).toHtmlEscaped(),
                         houses, Html(SectName(d.sect)));
    } else {
        html += QStringLiteral("<p>Ascendant, Midheaven and houses: %1. A %2 chart.</p>")
                    .arg(Html(kNoHousesAtThePoles), Html(SectName(d.sect)));
    }
    if (!d.receptions.empty()) {
        QStringList receptions;
        for (const MutualReception& r : d.receptions) {
            receptions << Html(fmt::format("{} and {} by {}", BodyName(r.first), BodyName(r.second),
                                           ReceptionKindName(r.kind)));
        }
        html += QStringLiteral("<p>Mutual receptions: %1.</p>").arg(receptions.join(QStringLiteral("; ")));
    }
    if (judgement) {
        QStringList lines;
        for (const FactLine& line : JudgementLines(d, *judgement, engine)) {
            lines << QStringLiteral("%1: %2").arg(line.label.toHtmlEscaped(), line.value.toHtmlEscaped());
        }
        html += QStringLiteral("<h2>Judgement</h2><p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    }
    if (!d.aspects.empty()) {
        // The line each kind has on the wheel, so that a print without colour still tells them apart.
        constexpr std::array<const char*, kAspectKindCount> kLines = {"solid line", "dotted line", "dashed line",
                                                                       "dash-dot line", "dash-dot-dot line"};
        html += QStringLiteral("<h2>Aspects</h2><p>");
        QStringList aspects;
        for (const Aspect& a : d.aspects) {
            aspects << Html(fmt::format("{} {} {}, orb {} ({})", BodyName(a.first), AspectName(a.kind),
                                        BodyName(a.second), OrbText(a.orbDeg),
                                        kLines[static_cast<std::size_t>(a.kind)]));
        }
        html += aspects.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    }
    return html;
}

// The reading's heading, and why it may differ from the table: it judges by the sign alone.
QString ReadingIntroHtml() {
    return QStringLiteral("<h2>Reading</h2><p>The reading below judges each body by its sign alone, while the table "
                          "of essential dignities adds triplicity, terms and faces.</p>");
}

double Luminance(const QColor& c) {
    // Converts each sRGB channel to linear light and weights the channels into relative luminance;
    // white gives 1 and black gives 0.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The colour itself when it reads on white paper, else the same hue darkened until it does.
QColor OnPaper(QColor colour) {
    // The contrast ratio against white is 1.05/(L+0.05). Mid grey at 0.5 has linear L 0.214, a
    // ratio of about 3.98, which is too low. One darker(110) step brings it to about 0.455, with L
    // 0.174 and a ratio of 4.67, and the loop stops. The loop runs at most 40 steps.
    for (int step = 0; step < 40 && 1.05 / (Luminance(colour) + 0.05) < kPaperTextContrast; ++step) {
        colour = colour.darker(110);
    }
    return colour;
}

// The reading appended to the document in its bold and its colours made fit for paper.
void AppendReading(QTextDocument& document, const QTextDocument& reading) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // The new block is given empty block and character formats, so the reading starts fresh rather
    // than carrying on the format of the intro paragraph before it.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    const int start = cursor.position();
    cursor.insertFragment(QTextDocumentFragment(&reading));
    const int end = cursor.position();
    // Only the blocks that the inserted fragment covers are visited, between the positions
    // recorded before and after the insertion.
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            QTextCharFormat format = fragment.charFormat();
            const QColor colour = format.foreground().color();
            // A fragment with no foreground of its own is set to black. A coloured fragment is
            // darkened, and it is skipped when its colour already passes the contrast check.
            // mergeCharFormat changes only the foreground, so bold and other formatting stay as
            // they were.
            const QColor paper = format.hasProperty(QTextFormat::ForegroundBrush) ? OnPaper(colour) : QColor(Qt::black);
            if (paper == colour && format.hasProperty(QTextFormat::ForegroundBrush)) continue;
            QTextCursor piece(&document);
            piece.setPosition(fragment.position());
            piece.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat change;
            change.setForeground(paper);
            piece.mergeCharFormat(change);
        }
    }
}

// Lays out a document at the device's resolution, in pages of `pageSize` device pixels (none:
// one long page).
void Prepare(QTextDocument& document, QPagedPaintDevice& device, QSizeF pageSize) {
    // With the device as its paint device, the layout measures fonts at the device's resolution,
    // so page breaks match what is drawn.
    document.documentLayout()->setPaintDevice(&device);
    QFont font = document.defaultFont();
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(10.0);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    // An invalid size, as the header passes, leaves no page size set, so the document is laid out
    // as one unbroken page.
    if (pageSize.isValid()) document.setPageSize(pageSize);
}

// Splits each paragraph that a page break runs through into one paragraph on each page. Each
// page is drawn from the one long layout with the page as its clip, and Qt draws a paragraph
// that meets the clip with the line beside it: a paragraph across a break was drawn on both
// pages, clipped away on paper but twice in a PDF's text, so that search and copy found it
// twice. Paragraphs inside tables are left as they are: a table row moves to the next page
// as a whole.
void SplitParagraphsAtPageBreaks(QTextDocument& document, double pageHeight) {
    // Maps a y position to a page index; with a page height of 6000, y 6100 falls on page 1.
    const auto pageOf = [pageHeight](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
    bool split = true;
    // Each round lays the document out again and splits at most one paragraph, then starts over,
    // because a split moves every paragraph after it. The loop stops after a round with no split,
    // or after 1000 rounds.
    for (int round = 0; split && round < 1000; ++round) {
        split = false;
        document.pageCount();  // lays the document out again
        for (QTextBlock block = document.begin(); block.isValid() && !split; block = block.next()) {
            const QTextLayout* layout = block.layout();
            // Single-line paragraphs cannot cross a break, and paragraphs in table cells are left
            // whole.
            if (!layout || layout->lineCount() < 2 || QTextCursor(block).currentTable()) continue;
            const double top = layout->position().y();
            // Each line is placed by its vertical middle, so a line that merely touches a page
            // edge counts on the page holding most of it.
            const int firstPage = pageOf(top + layout->lineAt(0).y() + layout->lineAt(0).height() / 2);
            for (int l = 1; l < layout->lineCount(); ++l) {
                const QTextLine line = layout->lineAt(l);
                if (pageOf(top + line.y() + line.height() / 2) == firstPage) continue;
                const QTextBlockFormat format = block.blockFormat();
                QTextCursor cursor(block);
                // The first half keeps the top margin and the second half keeps the bottom margin.
                // The continuation loses its first-line indent, so the two blocks keep the spacing
                // of the single paragraph they replace.
                QTextBlockFormat ending = format;
                ending.setBottomMargin(0);
                cursor.setBlockFormat(ending);
                cursor.setPosition(block.position() + line.textStart());
                QTextBlockFormat continuation = format;
                continuation.setTopMargin(0);
                continuation.setTextIndent(0);
                cursor.insertBlock(continuation);
                split = true;
                break;
            }
        }
    }
}

// A small key under the wheel: a line of each aspect's pen and its name.
double PaintAspectKey(QPainter& painter, QPointF at, double width, double wheelSize) {
    // Line width is 0.4% of the wheel's size and each sample line is a fourteenth of the width.
    // Each of the five aspects gets a column one fifth of the width.
    const double lineWidth = wheelSize * 0.004;
    const double sampleLength = width / 14;
    QFont font = painter.font();
    font.setPointSizeF(8.0);
    painter.setFont(font);
    const double lineHeight = QFontMetricsF(font, painter.device()).height();
    const WheelPaintOptions options{WheelBackground::Light, true};
    constexpr std::array<ColourRole, kAspectKindCount> kRoles = {ColourRole::Conjunction, ColourRole::Sextile,
                                                                  ColourRole::Square, ColourRole::Trine,
                                                                  ColourRole::Opposition};
    double x = at.x();
    for (std::size_t k = 0; k < kAspectKindCount; ++k) {
        const double y = at.y() + lineHeight / 2;
        painter.setPen(AspectPen(kRoles[k], lineWidth, options));
        painter.drawLine(QPointF(x, y), QPointF(x + sampleLength, y));
        painter.setPen(Qt::black);
        const QString name = QString::fromUtf8(AspectName(static_cast<AspectKind>(k)).data(),
                                               static_cast<qsizetype>(AspectName(static_cast<AspectKind>(k)).size()));
        const QRectF box(x + sampleLength * 1.15, at.y(), width / 5 - sampleLength * 1.2, lineHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, name);
        x += width / 5;
    }
    // Returns the height of the key's single row.
    return lineHeight;
}

}  // namespace

// Uses the default printer's page size when there is one. Otherwise it chooses Letter for the US
// imperial measurement system and A4 for every other locale.
QPageSize DesktopPageSize() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid()) return printer.defaultPageSize();
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                       : QPageSize(QPageSize::A4);
}

void RenderChartReport(QPagedPaintDevice& device, const ChartReportContent& content) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The page size is in device pixels inside the margins; for A4 at 600 dpi it is about 4252 by
    // 6307.
    const QSizeF page(device.width(), device.height());

    // Page one: the name and birth data, then the wheel as large as the page allows.
    QTextDocument header;
    Prepare(header, device, QSizeF());
    header.setTextWidth(page.width());
    header.setHtml(HeaderHtml(content));
    header.drawContents(&painter);
    const double headerHeight = header.documentLayout()->documentSize().height();
    // Five percent of the page height is kept for the key. On that A4 page, with a 1000-pixel
    // header, the height left is 6307-1000-315 = 4992, so the wheel is limited to the 4252-pixel
    // width.
    const double keyReserve = page.height() * 0.05;
    const double wheelSize = std::min(page.width(), page.height() - headerHeight - keyReserve);
    if (content.details.houses) {  // at a pole there are no angles to draw the wheel on
        const WheelLayout layout = LayOutWheel(
            content.judgement ? WheelChartOf(content.details, *content.judgement) : WheelChartOf(content.details), wheelSize);
        painter.save();
        // The wheel is centred across the page and drawn just under the header.
        painter.translate((page.width() - wheelSize) / 2, headerHeight);
        PaintWheel(painter, layout, WheelPaintOptions{WheelBackground::Light, true});
        painter.restore();
        // The key starts 30% of the way into the reserved band below the wheel.
        PaintAspectKey(painter, QPointF(0, headerHeight + wheelSize + keyReserve * 0.3), page.width(), wheelSize);
    }

    // Then the table and the reading, flowing over as many pages as they need.
    QTextDocument body;
    Prepare(body, device, page);
    // The reading's intro heading is added only when there is a reading to follow it.
    body.setHtml(DetailsHtml(content.details, content.judgement, content.engine) +
                 (content.reading ? ReadingIntroHtml() : QString()));
    if (content.reading) AppendReading(body, *content.reading);
    SplitParagraphsAtPageBreaks(body, page.height());
    const int pages = body.pageCount();
    // newPage comes before every body page, including the first, so the table always starts on a
    // new page after the wheel page.
    for (int i = 0; i < pages; ++i) {
        device.newPage();
        painter.save();
        // Moves page i's slice of the long layout up to the top of the current page.
        painter.translate(0, -i * page.height());
        // The clip ends a device pixel short of the next page, whose first line Qt would draw
        // here as well when it begins right at the page's edge.
        body.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height() - 1));
        painter.restore();
    }
}

QByteArray ChartReportPdf(const ChartReportContent& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes. The writer lives only in the inner block, so it is
    // gone before bytes is returned.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolutionDpi);
        writer.setPageSize(DesktopPageSize());
        writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
        const QString name = QString::fromStdString(content.birth.Name).trimmed();
        writer.setTitle(name.isEmpty() ? QStringLiteral("Chart") : QStringLiteral("Chart of %1").arg(name));
        writer.setCreator(QStringLiteral("Zodiara"));
        RenderChartReport(writer, content);
    }
    return bytes;
}

void PrintChartReport(QWidget* parent, UserDialogs& dialogs, const ChartReportContent& content) {
    // HighResolution mode draws at the printer's own resolution rather than at screen resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(DesktopPageSize());
    printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    const QString name = QString::fromStdString(content.birth.Name).trimmed();
    printer.setDocName(name.isEmpty() ? QStringLiteral("Chart") : QStringLiteral("Chart of %1").arg(name));
    // If the user cancels the printer choice, nothing is drawn and no message is shown.
    if (!dialogs.choosePrinter(parent, printer)) return;
    RenderChartReport(printer, content);
    // Only an error state reported by the printer after rendering leads to a message.
    if (printer.printerState() == QPrinter::Error) {
        dialogs.showMessage(parent, MessageIcon::Critical, QStringLiteral("The chart could not be printed."));
    }
}

void ExportChartReportPdf(QWidget* parent, UserDialogs& dialogs, const ChartReportContent& content) {
    FileRequest request;
    request.save = true;
    request.title = QStringLiteral("Export PDF");
    const QString name = QString::fromStdString(content.birth.Name).trimmed();
    request.initialName = PlainFileName(name, QStringLiteral("chart")) + QStringLiteral(".pdf");
    request.filter = QStringLiteral("PDF document (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    const QString path = dialogs.chooseFile(parent, request);
    // An empty path means the user cancelled, so no PDF is built.
    if (path.isEmpty()) return;
    const QByteArray pdf = ChartReportPdf(content);
    // encodeName gives the path in the file system's encoding. A failed write shows the error
    // message carried in the returned status.
    const Status written = WriteFileAtomically(QFile::encodeName(path).toStdString(),
                                               std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (!written) dialogs.showMessage(parent, MessageIcon::Critical, QString::fromStdString(written.error().message));
}

}  // namespace zodiara::ui
