#include "quit_application.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace zodiara::ui {
namespace {

bool quitting = false;

}  // namespace

void QuitApplication() {
    if (quitting) return;
    quitting = true;
    // A window's closing routine may delete or open others, so hold them weakly.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) windows.append(window);
    for (const QPointer<QWidget>& window : windows)
        if (window && window->isVisible()) window->close();
    quitting = false;
    QCoreApplication::exit(0);
}

bool QuitInProgress() {
    return quitting;
}

}  // namespace zodiara::ui
