#pragma once
// What the program's windows share: their caption and their place on the screen.

#include <QString>

#include "version.h"

class QWidget;

namespace zodiara::ui {

inline const QString kProgramCaption = QStringLiteral("Zodiara v" ZODIARA_VERSION);

// Moves a window, frame included, to the centre of its screen's free area.
void CentreOnScreen(QWidget& window);

}  // namespace zodiara::ui
