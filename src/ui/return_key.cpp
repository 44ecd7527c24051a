/*
 * Installs one shared event filter on a window's push buttons that turns an unmodified Return or
 * Enter into a click; the filter is a child of the window, so it lives as long as the window.
 */
#include "return_key.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace zodiara::ui {
namespace {

class ReturnPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // With a modifier the key is someone else's (a shortcut, a menu).
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        // A disabled or hidden button lets the key pass on to its usual handling.
        if (!button || !button->isEnabled() || !button->isVisible()) return false;
        button->click();
        return true;
    }
};

}  // namespace

void PressButtonsWithReturn(QWidget& window) {
    auto* filter = new ReturnPressesButton(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) button->installEventFilter(filter);
}

}  // namespace zodiara::ui
