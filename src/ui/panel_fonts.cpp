/*
 * Builds the panels' two fonts: a fixed bold Verdana, and the application font made explicit.
 */
#include "panel_fonts.h"

#include <QApplication>
#include <QStringList>

namespace zodiara::ui {

QFont CaptionFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

QFont BodyFont() {
    QFont font = QApplication::font();
    // Setting each attribute, even to its own value, stops it being taken from the panel's font.
    font.setFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF());
    else font.setPixelSize(font.pixelSize());
    font.setBold(false);
    return font;
}

}  // namespace zodiara::ui
