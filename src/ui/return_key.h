#pragma once
// Return and Enter press the push button that has the focus, in every window of the
// program, as Space does. (Qt's dialogs do this for their own buttons; a main window or a
// plain window does not.)

class QWidget;

namespace zodiara::ui {

// Lets Return and Enter (on the keypad too) press each push button of the window, those it
// has now; call it once the window's buttons are built.
void PressButtonsWithReturn(QWidget& window);

}  // namespace zodiara::ui
