/*
 * Shows a chart's wheel in a widget and lets the user inspect and export it. setChart keeps the
 * WheelChart and the notes and lays the chart out at the side of wheelRect, the largest centred
 * square; resizeEvent lays it out again, so layout_ follows the widget's size, and paintEvent
 * translates the painter to that square's corner. Hit tests, tooltips, the keyboard ring and the
 * accessible description all read layout_, mapped through toWidget. The three actions are enabled
 * only while a chart is set; the exports lay the chart out afresh at their own fixed sizes on the
 * light background.
 */
#include "wheel_view.h"

#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <string>

#include "context_menu_key.h"
#include "dialogs.h"
#include "run/chart_wheel.h"
#include "storage/atomic_file.h"
#include "wheel/wheel_svg.h"
#include "wheel_painter.h"

namespace zodiara::ui {
namespace {

// A body is under the pointer within this many of its symbol's font sizes from the symbol's
// centre.
constexpr double kHitRadiusEm = 0.75;

// The font size of the symbol of a body or of a mark.
double GlyphSize(const WheelLayout& layout, std::optional<Body> body, std::optional<WheelMark> mark = std::nullopt) {
    // The first BodyGlyph text tagged with exactly this body and this mark gives the size: body
    // lookups pass no mark, mark lookups no body. With no such text the size is 0, so the hit
    // radius is 0 and only a point right on the centre hits.
    for (const WheelPrimitive& p : layout.primitives) {
        if (p.body != body || p.mark != mark) continue;
        if (const auto* text = std::get_if<WheelText>(&p.shape); text && text->font == FontRole::BodyGlyph) {
            return text->fontSize;
        }
    }
    return 0;
}

Body Step(Body body, int by) {
    const auto count = static_cast<int>(kBodyCount);
    // The double modulo keeps C++'s negative remainder in range. Worked for a count of 10: index 0
    // stepped by -1 gives (-1 % 10 + 10) % 10 = 9, the last body.
    return kBodies[static_cast<std::size_t>(((static_cast<int>(Index(body)) + by) % count + count) % count)];
}

}  // namespace

QImage RenderWheelImage(const WheelLayout& layout, WheelBackground background) {
    // Rounded to whole pixels and at least one, so even a tiny layout gives a valid image.
    const int side = std::max(1, static_cast<int>(std::lround(layout.size)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Filled first because PaintWheel covers only `layout.size`, which can be a fraction of a
    // pixel smaller than the rounded side.
    image.fill(WheelQColor(ColourRole::Paper, background));
    QPainter painter(&image);
    PaintWheel(painter, layout, WheelPaintOptions{background, false});
    return image;
}

WheelView::WheelView(UserDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("wheelView"));
    setAccessibleName(QStringLiteral("Chart wheel"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    copyPicture_ = new QAction(QStringLiteral("&Copy Picture"), this);
    copyPicture_->setObjectName(QStringLiteral("copyWheelPicture"));
    copyPicture_->setShortcut(QKeySequence::Copy);
    exportPng_ = new QAction(QStringLiteral("Export as &PNG…"), this);
    exportPng_->setObjectName(QStringLiteral("exportWheelPng"));
    exportSvg_ = new QAction(QStringLiteral("Export as &SVG…"), this);
    exportSvg_->setObjectName(QStringLiteral("exportWheelSvg"));
    for (QAction* action : {copyPicture_, exportPng_, exportSvg_}) {
        // Widget shortcuts: Ctrl+C copies the picture only while the wheel itself has the focus,
        // leaving Copy to the window's other widgets. All stay disabled until setChart.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    connect(copyPicture_, &QAction::triggered, this, &WheelView::copyPicture);
    connect(exportPng_, &QAction::triggered, this, &WheelView::exportPng);
    connect(exportSvg_, &QAction::triggered, this, &WheelView::exportSvg);
    // The context menu is the widget's own action list, so the three actions above are its
    // entries.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    updateAccessibleDescription();
}

void WheelView::setChart(const WheelChart& chart, const PerBody<QString>& notes) {
    chart_ = chart;
    notes_ = notes;
    for (QAction* action : {copyPicture_, exportPng_, exportSvg_}) action->setEnabled(true);
    // The layout comes first: the tip and the description below read titles from layout_. The
    // focused body is kept across charts.
    layOut();
    if (focused_ && hasFocus()) showBodyTip(*focused_);
    updateAccessibleDescription();
    update();
}

void WheelView::setChart(const ChartDetails& details) {
    if (!details.houses) return clearChart();  // at a pole: no angles to draw the wheel on
    PerBody<QString> notes;
    for (Body body : kBodies) notes[body] = QString::fromStdString(DignityNote(details, body));
    setChart(WheelChartOf(details), notes);
}

void WheelView::setChart(const ChartDetails& details, const Judgement& judgement) {
    if (!details.houses) return clearChart();
    PerBody<QString> notes;
    for (Body body : kBodies) {
        std::string note = DignityNote(details, body);
        // The accidental state is joined with "; " only when there is one.
        if (const std::string accidental = AccidentalNote(judgement, body); !accidental.empty()) {
            note += "; " + accidental;
        }
        notes[body] = QString::fromStdString(note);
    }
    setChart(WheelChartOf(details, judgement), notes);
}

void WheelView::clearChart() {
    chart_.reset();
    notes_ = {};
    layout_ = {};
    focused_.reset();
    for (QAction* action : {copyPicture_, exportPng_, exportSvg_}) action->setEnabled(false);
    updateAccessibleDescription();
    update();
}

void WheelView::setFileBaseName(const QString& name) {
    baseName_ = PlainFileName(name, QStringLiteral("wheel"));
}

QString WheelView::bodyText(Body body) const {
    if (!chart_) return {};
    QString text = QString::fromStdString(layout_.bodies[body].title);
    // The dash and note are added only when the body has a note.
    if (!notes_[body].isEmpty()) text += QStringLiteral(" \u2014 ") + notes_[body];
    return text;
}

QString WheelView::markText(WheelMark mark) const {
    if (!chart_ || !layout_.marks[mark]) return {};
    return QString::fromStdString(layout_.marks[mark]->title);
}

QRectF WheelView::wheelRect() const {
    // Worked: a 600×400 widget gives the square at (100, 0), 400 on each side.
    const double side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QImage WheelView::renderImage(int pixels) const {
    if (!chart_) return {};
    return RenderWheelImage(LayOutWheel(*chart_, pixels), WheelBackground::Light);
}

WheelBackground WheelView::background() const {
    // A window lightness under 128 (of 255) picks the dark colours. It is read on every paint, so
    // a palette change needs only a repaint.
    return palette().color(QPalette::Window).lightness() < 128 ? WheelBackground::Dark : WheelBackground::Light;
}

void WheelView::layOut() {
    if (!chart_) return;
    // A size of at least one pixel, so that the titles are there before the first resize.
    layout_ = LayOutWheel(*chart_, std::max(1.0, wheelRect().width()));
}

QPointF WheelView::toWidget(WheelPoint point) const {
    return wheelRect().topLeft() + QPointF(point.x, point.y);
}

void WheelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const WheelBackground back = background();
    // The whole widget, including the margins beside the square.
    painter.fillRect(rect(), WheelQColor(ColourRole::Paper, back));
    if (!chart_) return;
    painter.translate(wheelRect().topLeft());
    PaintWheel(painter, layout_, WheelPaintOptions{back, false});
    if (focused_ && hasFocus()) {
        // A ring around the symbol the keyboard is on, in the desktop's highlight colour.
        const double glyph = GlyphSize(layout_, *focused_);
        const WheelPoint c = layout_.bodies[*focused_].symbolCentre;
        painter.setRenderHint(QPainter::Antialiasing);
        // The ring is 12% of the glyph size thick, at least 2, with the same radius as the hit
        // test, so it marks the area a click would take.
        painter.setPen(QPen(palette().color(QPalette::Highlight), std::max(2.0, glyph * 0.12)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(c.x, c.y), glyph * kHitRadiusEm, glyph * kHitRadiusEm);
    }
}

void WheelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Laid out again so that painting and hit tests use the new square's side.
    layOut();
}

void WheelView::changeEvent(QEvent* event) {
    // The layout does not depend on colours, so a repaint is enough.
    if (event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

std::optional<Body> WheelView::bodyAt(QPointF widgetPoint) const {
    if (!chart_) return std::nullopt;
    std::optional<Body> nearest;
    double nearestDistance = 0;
    for (Body body : kBodies) {
        const QPointF c = toWidget(layout_.bodies[body].symbolCentre);
        const double distance = std::hypot(widgetPoint.x() - c.x(), widgetPoint.y() - c.y());
        // Of every body within its own hit radius the nearest wins; with the strict comparison a
        // tie keeps the earlier body in kBodies.
        if (distance <= kHitRadiusEm * GlyphSize(layout_, body) && (!nearest || distance < nearestDistance)) {
            nearest = body;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<WheelMark> WheelView::markAt(QPointF widgetPoint) const {
    if (!chart_) return std::nullopt;
    std::optional<WheelMark> nearest;
    double nearestDistance = 0;
    for (WheelMark mark : kWheelMarks) {
        // Marks not drawn in this chart are never hit.
        if (!layout_.marks[mark]) continue;
        const QPointF c = toWidget(layout_.marks[mark]->symbolCentre);
        const double distance = std::hypot(widgetPoint.x() - c.x(), widgetPoint.y() - c.y());
        if (distance <= kHitRadiusEm * GlyphSize(layout_, std::nullopt, mark) && (!nearest || distance < nearestDistance)) {
            nearest = mark;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool WheelView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Bodies are tried before marks, so where a body's symbol overlaps a mark's the body's
        // text is shown.
        if (const std::optional<Body> body = bodyAt(help->pos())) {
            QToolTip::showText(help->globalPos(), bodyText(*body), this);
        } else if (const std::optional<WheelMark> mark = markAt(help->pos())) {
            QToolTip::showText(help->globalPos(), markText(*mark), this);
        } else {
            // Outside every symbol the tip is hidden and the event left unaccepted; returning true
            // still keeps QWidget from showing a tooltip of its own.
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void WheelView::keyPressEvent(QKeyEvent* event) {
    // Handled before the chart check, so the menu opens without a chart too, at the middle of the
    // wheel.
    if (IsContextMenuKey(*event)) {
        // At the body the keyboard is on, or the middle of the wheel.
        const QPointF at = chart_ && focused_ ? toWidget(layout_.bodies[*focused_].symbolCentre) : wheelRect().center();
        OpenContextMenu(*this, at.toPoint());
        event->accept();
        return;
    }
    // With Ctrl, Alt or Meta held, or with no chart, keys go to QWidget so shortcuts and focus
    // moves keep working.
    if (!chart_ || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Body current = focused_.value_or(Body::Sun);
    switch (event->key()) {
        case Qt::Key_Right:
        // With no body focused, Right and Down start at the Sun and Left and Up at Pluto;
        // otherwise Step moves one body along kBodies, wrapping at either end.
        case Qt::Key_Down: focusBody(focused_ ? Step(current, 1) : Body::Sun); break;
        case Qt::Key_Left:
        case Qt::Key_Up: focusBody(focused_ ? Step(current, -1) : Body::Pluto); break;
        case Qt::Key_Home: focusBody(kBodies.front()); break;
        case Qt::Key_End: focusBody(kBodies.back()); break;
        // Other keys go to QWidget and are not accepted here.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void WheelView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!chart_) return;
    // The first focus lands on the Sun.
    if (!focused_) focused_ = Body::Sun;
    // The tip once the change of focus is over: every focus event on the way hides tips.
    if (event->reason() != Qt::MouseFocusReason) {
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && focused_) showBodyTip(*focused_);
        });
    }
    updateAccessibleDescription();
    update();
}

void WheelView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void WheelView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const std::optional<Body> body = bodyAt(event->position())) {
            // The focus comes first: focusInEvent, seeing a mouse reason, shows no tip, and
            // focusBody then shows the tip of the body clicked.
            setFocus(Qt::MouseFocusReason);
            focusBody(*body);
        }
    }
    QWidget::mousePressEvent(event);
}

void WheelView::focusBody(std::optional<Body> body) {
    focused_ = body;
    if (body) showBodyTip(*body);
    updateAccessibleDescription();
    update();
}

void WheelView::showBodyTip(Body body) {
    // Nothing while hidden, for example when a chart is set before the window shows.
    if (!isVisible()) return;
    const QPointF c = toWidget(layout_.bodies[body].symbolCentre);
    QToolTip::showText(mapToGlobal(c.toPoint()), bodyText(body), this);
}

void WheelView::updateAccessibleDescription() {
    QString description;
    // No chart, the focused body alone, or every body and every drawn mark joined by "; ".
    if (!chart_) {
        description = QStringLiteral("No chart");
    } else if (focused_) {
        description = bodyText(*focused_);
    } else {
        QStringList titles;
        for (Body body : kBodies) titles << bodyText(body);
        for (WheelMark mark : kWheelMarks) {
            if (layout_.marks[mark]) titles << markText(mark);
        }
        description = titles.join(QStringLiteral("; "));
    }
    // An unchanged description sends no DescriptionChanged event, so assistive tools are not told
    // again.
    if (description == accessibleDescription()) return;
    setAccessibleDescription(description);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void WheelView::exportPng() {
    if (!chart_) return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoded in memory first, so a failed encoding is reported before any file dialog opens.
    buffer.open(QIODevice::WriteOnly);
    if (!renderImage(kExportPixels).save(&buffer, "PNG")) {
        dialogs_.showMessage(this, MessageIcon::Critical, QStringLiteral("The wheel could not be made into a PNG image."));
        return;
    }
    saveFile(QStringLiteral("Export Wheel as PNG"), QStringLiteral("PNG image (*.png)"), QStringLiteral("png"), bytes);
}

void WheelView::exportSvg() {
    if (!chart_) return;
    // Laid out afresh at kSvgPixels, whatever the widget's size.
    const std::string svg = WheelSvg(LayOutWheel(*chart_, kSvgPixels), WheelBackground::Light);
    saveFile(QStringLiteral("Export Wheel as SVG"), QStringLiteral("SVG image (*.svg)"), QStringLiteral("svg"),
             QByteArray::fromStdString(svg));
}

void WheelView::copyPicture() {
    if (!chart_) return;
    QGuiApplication::clipboard()->setImage(renderImage(kClipboardPixels));
}

void WheelView::saveFile(const QString& title, const QString& filter, const QString& suffix, const QByteArray& bytes) {
    FileRequest request;
    request.save = true;
    request.title = title;
    // For example "wheel.png" before any base name is set.
    request.initialName = baseName_ + QLatin1Char('.') + suffix;
    request.filter = filter;
    request.defaultSuffix = suffix;
    const QString path = dialogs_.chooseFile(this, request);
    // An empty path is the user cancelling; nothing is written.
    if (path.isEmpty()) return;
    // QFile::encodeName gives the path in the file system's encoding; a failed write shows the
    // Status error's message.
    const Status written = WriteFileAtomically(QFile::encodeName(path).toStdString(),
                                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written) dialogs_.showMessage(this, MessageIcon::Critical, QString::fromStdString(written.error().message));
}

}  // namespace zodiara::ui
