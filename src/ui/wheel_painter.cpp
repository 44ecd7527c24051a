/*
 * Turns the core's wheel primitives into QPainter calls. PaintWheel fills the layout's square with
 * the Paper colour and hands each primitive to PrimitivePainter through std::visit, which picks
 * the circle, line or text overload by the primitive's shape. Every colour goes through
 * WheelQColor with the options' background, so one layout paints in either palette. Texts are
 * centred on their point by measuring their width, and a text with a halo first gets a
 * Paper-coloured outline, so whatever was painted before it is covered around the glyphs.
 */
#include "wheel_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStringList>
#include <cmath>
#include <variant>
#include <vector>

namespace zodiara::ui {
namespace {

// The baseline stands this far below a text's centre, in ems: half the height of a digit or
// symbol (the same figure the SVG writer uses).
constexpr double kBaselineBelowCentreEm = 0.36;

// Only these five roles get AspectPen's dash patterns; every other line keeps a plain solid pen in
// its colour.
bool IsAspect(ColourRole role) {
    switch (role) {
        case ColourRole::Conjunction:
        case ColourRole::Sextile:
        case ColourRole::Square:
        case ColourRole::Trine:
        case ColourRole::Opposition: return true;
        default: return false;
    }
}

// The outline a halo fills around a text set at the origin. Made once for each text, font size
// and width: the wheel repaints the same few dozen texts on every resize step.
QPainterPath Halo(const QString& text, const QFont& font, double width) {
    // The font's family is not part of the key; here the only caller passes a WheelFont, so the
    // pixel size is what varies.
    struct Key {
        QString text;
        int pixelSize;
        double width;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        QPainterPath halo;
    };
    // A function-local static, shared by every paint of every widget and image for the program's
    // life; lookups scan it from the start.
    static std::vector<Entry> cache;
    const Key key{text, font.pixelSize(), width};
    for (const Entry& entry : cache) {
        if (entry.key == key) return entry.halo;
    }
    // The whole cache is dropped at 256 entries rather than one entry at a time, so it never holds
    // more than 256 and sizes from earlier resizes go away.
    if (cache.size() >= 256) cache.clear();  // a few wheel sizes' worth
    QPainterPath glyphs;
    // The glyph outlines with their baseline at the origin; the caller translates the halo to the
    // text's baseline.
    glyphs.addText(QPointF(0, 0), font, text);
    QPainterPathStroker stroker;
    // The stroke is centred on the outlines, so the halo reaches half of `width` beyond every
    // glyph edge; round joins and caps keep its corners smooth.
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath halo = stroker.createStroke(glyphs);
    cache.push_back({key, halo});
    return halo;
}

class PrimitivePainter {
public:
    PrimitivePainter(QPainter& painter, const WheelPaintOptions& options) : p_(painter), options_(options) {}

    void operator()(const WheelCircle& c) const {
        p_.setPen(QPen(Colour(c.stroke), c.strokeWidth));
        // Outlines only, so a ring never covers what was painted inside it.
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(QPointF(c.centre.x, c.centre.y), c.radius, c.radius);
    }

    void operator()(const WheelLine& l) const {
        QPen pen = IsAspect(l.colour) ? AspectPen(l.colour, l.strokeWidth, options_)
                                      : QPen(Colour(l.colour), l.strokeWidth);
        // Round caps on solid lines only: a cap extends each dash by half the pen width and would
        // close up dotted and dashed patterns.
        pen.setCapStyle(pen.style() == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
        p_.setPen(pen);
        p_.drawLine(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y));
    }

    void operator()(const WheelText& t) const {
        const QFont font = WheelFont(t.fontSize);
        const QString text = QString::fromStdString(t.text);
        // Worked: a text 30 wide at font size 20 centred on (100, 50) starts its baseline at (85,
        // 57.2).
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        const QPointF baseline(t.centre.x - width / 2, t.centre.y + kBaselineBelowCentreEm * t.fontSize);
        // The halo goes down before the text, in the Paper colour, so lines crossing the text are
        // hidden around its glyphs.
        if (t.haloWidth > 0) p_.fillPath(Halo(text, font, t.haloWidth).translated(baseline), Colour(ColourRole::Paper));
        p_.setFont(font);
        p_.setPen(Colour(t.colour));
        p_.drawText(baseline, text);
    }

private:
    QColor Colour(ColourRole role) const { return WheelQColor(role, options_.background); }

    QPainter& p_;
    const WheelPaintOptions& options_;
};

}  // namespace

QColor WheelQColor(ColourRole role, WheelBackground background) {
    const Rgb rgb = WheelColour(role, background);
    return QColor(rgb.r, rgb.g, rgb.b);
}

QFont WheelFont(double pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols"),
                      QStringLiteral("Noto Sans Symbols 2"), QStringLiteral("Symbola")});
    font.setStyleHint(QFont::SansSerif);
    // Rounded to whole pixels and at least 1: a size of 0.4 would otherwise give a pixel size of
    // 0, which QFont does not take.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return font;
}

QPen AspectPen(ColourRole role, double width, const WheelPaintOptions& options) {
    QPen pen(WheelQColor(role, options.background), width);
    // Without the option every aspect is a solid line told apart by colour alone.
    if (!options.aspectLineStyles) return pen;
    switch (role) {
        case ColourRole::Sextile: pen.setStyle(Qt::DotLine); break;
        case ColourRole::Square: pen.setStyle(Qt::DashLine); break;
        case ColourRole::Trine: pen.setStyle(Qt::DashDotLine); break;
        case ColourRole::Opposition: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;  // conjunctions solid
    }
    return pen;
}

void PaintWheel(QPainter& painter, const WheelLayout& layout, const WheelPaintOptions& options) {
    // Saved and restored around the paint, so the caller's pen, brush, font and render hints come
    // back as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, layout.size, layout.size), WheelQColor(ColourRole::Paper, options.background));
    const PrimitivePainter paint(painter, options);
    // In the layout's order: a later primitive paints over an earlier one.
    for (const WheelPrimitive& primitive : layout.primitives) std::visit(paint, primitive.shape);
    painter.restore();
}

}  // namespace zodiara::ui
