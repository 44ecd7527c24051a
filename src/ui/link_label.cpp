/*
 * Turns a plain-text QLabel into a link-styled label that emits activated on a left-button release
 * inside it, or on Space, Return or Enter while it has the focus. Callers connect activated to
 * whatever the link opens.
 */
#include "link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zodiara::ui {

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent) : QLabel(text, parent) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setWordWrap(true);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(pal);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Testing the release point means a press that is dragged off the label before release does
    // not activate it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit activated();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit activated();
            // Returning here keeps these keys from reaching QLabel.
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

}  // namespace zodiara::ui
