#pragma once
// The chart on paper: the name, the birth data, the wheel (painted as vector graphics), the
// table of essential dignities (with the accidental ones, where the chart's judgement is given)
// with the angles, sect, receptions, the judgement's lines and the aspects, and the whole
// reading in its colours, on the desktop's paper size. Everything is drawn as text and lines,
// so a PDF of it keeps its text selectable; the colours are darkened where paper needs it and
// the aspect lines carry a dash pattern each, so that a black-and-white print reads as well.

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include "chart/birth_data.h"
#include "run/chart_details.h"
#include "run/judgement.h"
#include "run/run.h"

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace zodiara::ui {

class UserDialogs;

struct ChartReportContent {
    BirthData birth;
    int zoneIndex = -1;  // the zone list entry the birth's zone came from; -1: none (an offset)
    ChartDetails details;
    const QTextDocument* reading = nullptr;  // the reading view's document; none: no reading section
    std::optional<Judgement> judgement{};  // none: the report as without it
    Engine engine = Engine::Defined;      // the engine that placed the bodies
};

// Letter where the default printer or, without one, the locale uses US measures; A4 otherwise.
QPageSize DesktopPageSize();

// Paints the report onto the pages of `device` (a printer or a PDF writer), starting on its
// current page.
void RenderChartReport(QPagedPaintDevice& device, const ChartReportContent& content);

// The report as a PDF document on the desktop's paper size.
QByteArray ChartReportPdf(const ChartReportContent& content);

// "Print…": the print dialog through the dialogs, then the report on the printer chosen.
void PrintChartReport(QWidget* parent, UserDialogs& dialogs, const ChartReportContent& content);

// "Export PDF…": the file chosen through the dialogs and written whole or not at all; a
// failure is shown as a message.
void ExportChartReportPdf(QWidget* parent, UserDialogs& dialogs, const ChartReportContent& content);

}  // namespace zodiara::ui
