#pragma once
// The chart wheel in a window: the core's layout painted at the widget's size (a centred
// square, laid out again on every resize) in the colours for the desktop's light or dark
// palette. Hovering over a body, or moving to it with the arrow keys once the wheel has the
// focus, shows its full position, house and dignities (℞ and the accidental state too, where
// the chart's judgement is given); hovering over a node or the Lot of Fortune shows its place. The picture can be exported as PNG or
// SVG and copied to the clipboard (the context menu holds the three actions).

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "engine/body.h"
#include "run/chart_details.h"
#include "run/judgement.h"
#include "wheel/wheel_layout.h"
#include "wheel/wheel_palette.h"

class QAction;

namespace zodiara::ui {

class UserDialogs;

class WheelView final : public QWidget {
    Q_OBJECT
public:
    explicit WheelView(UserDialogs& dialogs, QWidget* parent = nullptr);

    // The wheel of a chart, with an optional note on each body's dignities shown after its
    // place ("Sun 23°33′ Cancer, house 10 — peregrine, score −5").
    void setChart(const WheelChart& chart, const PerBody<QString>& notes = {});
    // The same from a chart's details, the notes from its dignities.
    void setChart(const ChartDetails& details);
    // The same with the judgement: the nodes and the Lot of Fortune as marks, ℞ beside each
    // retrograde body, and each classical body's accidental state in its note.
    void setChart(const ChartDetails& details, const Judgement& judgement);
    // No chart: an empty square, the actions disabled.
    void clearChart();
    bool hasChart() const { return chart_.has_value(); }

    // The name exported files are offered under, without extension: `name` as a plain file
    // name (PlainFileName in dialogs.h; "wheel" when nothing is left).
    void setFileBaseName(const QString& name);

    // The layout as painted now (empty before the first chart).
    const WheelLayout& layout() const { return layout_; }
    // The full text of a body: its place, house and dignities.
    QString bodyText(Body body) const;
    // The full text of a mark ("North Node 1°10′ Virgo, house 12"); empty where it is not drawn.
    QString markText(WheelMark mark) const;
    // The body the keyboard is on, if any.
    std::optional<Body> focusedBody() const { return focused_; }
    // The square the wheel is painted in, in widget coordinates.
    QRectF wheelRect() const;

    // The wheel alone at a side of `pixels`, on the light background.
    QImage renderImage(int pixels) const;

    QAction* exportPngAction() const { return exportPng_; }
    QAction* exportSvgAction() const { return exportSvg_; }
    QAction* copyPictureAction() const { return copyPicture_; }

    QSize sizeHint() const override { return {480, 480}; }
    QSize minimumSizeHint() const override { return {160, 160}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

    static constexpr int kExportPixels = 1600;
    static constexpr int kClipboardPixels = 1000;
    static constexpr int kSvgPixels = 800;

public slots:
    void exportPng();
    void exportSvg();
    void copyPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    WheelBackground background() const;
    void layOut();
    void focusBody(std::optional<Body> body);
    void showBodyTip(Body body);
    std::optional<Body> bodyAt(QPointF widgetPoint) const;
    std::optional<WheelMark> markAt(QPointF widgetPoint) const;
    QPointF toWidget(WheelPoint point) const;
    void saveFile(const QString& title, const QString& filter, const QString& suffix, const QByteArray& bytes);
    void updateAccessibleDescription();

    UserDialogs& dialogs_;
    std::optional<WheelChart> chart_;
    PerBody<QString> notes_;
    WheelLayout layout_;
    std::optional<Body> focused_;
    QString baseName_ = QStringLiteral("wheel");
    QAction* copyPicture_ = nullptr;
    QAction* exportPng_ = nullptr;
    QAction* exportSvg_ = nullptr;
};

// The wheel of `layout` painted into a new square image of its size.
QImage RenderWheelImage(const WheelLayout& layout, WheelBackground background);

}  // namespace zodiara::ui
