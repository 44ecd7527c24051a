#pragma once
// A label that reads as a link: underlined dark blue text that is activated by a click, or
// by Space or Enter while it has the focus. The main window's advertising lines, the about
// box and the exit screen all use it.

#include <QLabel>

namespace zodiara::ui {

class LinkLabel final : public QLabel {
    Q_OBJECT
public:
    // The text wraps at the label's width unless setWordWrap(false) is called.
    LinkLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zodiara::ui
