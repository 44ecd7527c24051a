#pragma once
// Shift+F10 opens a widget's context menu from the keyboard, as the Menu key does (Qt turns
// only the Menu key into a context-menu event): the widget sends itself the same event, at a
// point of its own choosing (the current cell, the body the keyboard is on).

#include <QPoint>

class QKeyEvent;
class QWidget;

namespace zodiara::ui {

// Whether the key press is Shift+F10.
bool IsContextMenuKey(const QKeyEvent& event);

// Sends `widget` a keyboard context-menu event at `position` (widget coordinates).
void OpenContextMenu(QWidget& widget, QPoint position);

}  // namespace zodiara::ui
