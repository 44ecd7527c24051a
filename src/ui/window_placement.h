#pragma once
// Where the program's windows appear on the screen.

class QWidget;

namespace zodiara::ui {

// Moves a window, frame included, to the centre of its screen's free area.
void CentreOnScreen(QWidget& window);

}  // namespace zodiara::ui
