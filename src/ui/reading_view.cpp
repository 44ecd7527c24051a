#include "reading_view.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace zodiara::ui {
namespace {

// Mid grey #747474, relative luminance 0.175. WCAG contrast against it: dark blue
// (0,0,128) 3.43:1, light green (0,255,0) 3.41:1, light cyan (0,255,255) 3.73:1,
// yellow (255,255,0) 4.35:1, white 4.67:1. Dark blue wants a light background and light
// green a dark one; no background gives both more than about 3.42:1, and this grey sits
// at that balance point.
constexpr QRgb kBackground = 0x747474;

QString WithLineBreaks(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace

ReadingView::ReadingView(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("RTB"));
    setAccessibleName(QStringLiteral("Reading"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QPalette pal = palette();
    pal.setColor(QPalette::Base, backgroundColour());
    pal.setColor(QPalette::Text, Qt::white);
    setPalette(pal);
    QFont font = this->font();
    font.setPointSizeF(10.0);
    setFont(font);

    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
    connect(this, &QTextEdit::textChanged, this, &ReadingView::textWasChanged);
}

QColor ReadingView::backgroundColour() {
    return QColor::fromRgb(kBackground);
}

void ReadingView::setShowReadingHandler(std::function<void()> handler) {
    showReading_ = std::move(handler);
}

void ReadingView::Sink::Clear() {
    view_.writing_ = true;
    view_.clear();
}

void ReadingView::Sink::SetBold(bool bold) {
    view_.bold_ = bold;
}

void ReadingView::Sink::SetColour(int paletteIndex) {
    // A colour outside the palette changes nothing: the text goes on in the colour before.
    const std::optional<Rgb> rgb = PaletteRgb(paletteIndex);
    if (!rgb) return;
    view_.colour_ = QColor(rgb->r, rgb->g, rgb->b);
}

void ReadingView::Sink::InsertText(std::string_view text) {
    QTextCharFormat format;
    format.setFontWeight(view_.bold_ ? QFont::Bold : QFont::Normal);
    format.setForeground(view_.colour_);
    QTextCursor cursor(view_.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(WithLineBreaks(text), format);
}

void ReadingView::Sink::ShowReading() {
    // The reading is read from its beginning.
    view_.moveCursor(QTextCursor::Start);
    view_.verticalScrollBar()->setValue(view_.verticalScrollBar()->minimum());
    if (view_.writing_) {
        view_.writing_ = false;
        view_.emptyClipboard();  // once for all the changes that wrote this reading
    }
    if (view_.showReading_) view_.showReading_();
}

void ReadingView::emptyClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
}

void ReadingView::textWasChanged() {
    if (!writing_) emptyClipboard();
}

bool ReadingView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                emptyClipboard();
                break;
            default:
                break;
        }
    }
    return QTextEdit::eventFilter(watched, event);
}

}  // namespace zodiara::ui
