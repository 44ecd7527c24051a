/*
 * Centres a window on its screen's free area, now or at its first show: a filter object, owned by
 * the window as its child, centres it on the first Show event, then uninstalls itself and deletes
 * itself later.
 */
#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

namespace zodiara::ui {
namespace {

// Watches its window for the first show, centres it and goes away.
class FirstShowCentring final : public QObject {
public:
    explicit FirstShowCentring(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            CentreOnScreen(*static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    // Uses the primary screen when the window has none; with neither, nothing moves.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void CentreOnFirstShow(QWidget& window) {
    new FirstShowCentring(window);
}

}  // namespace zodiara::ui
