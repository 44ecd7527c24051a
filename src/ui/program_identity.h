#pragma once
// Who the program says it is: the caption of its windows, the title of its message boxes,
// and its icon.

#include <QIcon>
#include <QString>

#include "version.h"

namespace zodiara::ui {

// The caption of the main window, the about box and the exit screen.
inline const QString kProgramCaption = QStringLiteral("Zodiara v" ZODIARA_VERSION);
// The title of every message box.
inline const QString kAppTitle = QStringLiteral("Zodiara");

// The program's icon, as every window and the about box show it.
QIcon ProgramIcon();

}  // namespace zodiara::ui
