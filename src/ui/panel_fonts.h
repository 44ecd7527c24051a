#pragma once
// The fonts of the main window's two panels.

#include <QFont>

namespace zodiara::ui {

// The panel captions and the reading panel's buttons: Verdana 8.25 pt bold.
QFont CaptionFont();

// The application's font with family, size and weight set explicitly, so that the controls
// inside a panel do not take over the panel's caption font.
QFont BodyFont();

}  // namespace zodiara::ui
