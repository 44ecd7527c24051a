#pragma once
// Where the program's windows appear on the screen.

class QWidget;

namespace zodiara::ui {

// Moves a window, frame included, to the centre of its screen's free area.
void CentreOnScreen(QWidget& window);

// Centres the window the first time it is shown and leaves it where it is after that, so a
// window the user moved, hid and showed again stays where it was put.
void CentreOnFirstShow(QWidget& window);

}  // namespace zodiara::ui
