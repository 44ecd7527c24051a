#pragma once
// Paints the core's wheel primitives with a QPainter, in the layout's own coordinates (one
// unit per layout pixel): the window, the PNG and the clipboard picture, and the printed
// report all paint through here. Texts are drawn as text, so a PDF keeps them selectable.

#include <QColor>
#include <QFont>
#include <QPen>

#include "wheel/wheel_layout.h"
#include "wheel/wheel_palette.h"

class QPainter;

namespace zodiara::ui {

struct WheelPaintOptions {
    WheelBackground background = WheelBackground::Light;
    // Aspect lines each with their own dash pattern as well as their colour, for paper that
    // may be printed without colour.
    bool aspectLineStyles = false;
};

QColor WheelQColor(ColourRole role, WheelBackground background);

// The font the wheel's texts use at a size in layout pixels: DejaVu Sans first, which has
// every symbol of the wheel.
QFont WheelFont(double pixelSize);

// The pen of an aspect line of the given colour role, with its dash pattern when asked for.
QPen AspectPen(ColourRole role, double width, const WheelPaintOptions& options);

// Paints the Paper colour over the layout's square, then every primitive in order. The
// painter's transformation places the square; antialiasing is switched on.
void PaintWheel(QPainter& painter, const WheelLayout& layout, const WheelPaintOptions& options = {});

}  // namespace zodiara::ui
