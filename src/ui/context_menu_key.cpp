/*
 * Detects Shift+F10 and sends the widget the keyboard context-menu event that the Menu key would
 * have produced.
 */
#include "context_menu_key.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zodiara::ui {

bool IsContextMenuKey(const QKeyEvent& event) {
    // KeypadModifier is masked out, so Shift is the only modifier allowed with F10, and
    // Ctrl+Shift+F10 does not match.
    return event.key() == Qt::Key_F10 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

void OpenContextMenu(QWidget& widget, QPoint position) {
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, position, widget.mapToGlobal(position));
    QCoreApplication::sendEvent(&widget, &menu);
}

}  // namespace zodiara::ui
