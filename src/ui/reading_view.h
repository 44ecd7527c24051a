#pragma once
// The reading text box RTB of the reading panel. The reading step writes into it through
// the reading sink; the view shows the runs with their bold and colour on a background on
// which the dark blue and the four light colours of the reading can all be read.
// Any change of the text and any click, press, move or release of the mouse over it
// empties the system clipboard, so a copied piece of the reading does not stay there.

#include <QColor>
#include <QTextEdit>
#include <functional>

#include "reading/reading_sink.h"

namespace zodiara::ui {

class ReadingView final : public QTextEdit, public zodiara::ReadingSink {
    Q_OBJECT
public:
    explicit ReadingView(QWidget* parent = nullptr);

    // Called by ShowReading to bring the reading panel to the front.
    void setShowReadingHandler(std::function<void()> handler);

    void Clear() override;
    void SetBold(bool bold) override;
    void SetColour(int paletteIndex) override;
    void InsertText(std::string_view text) override;
    void ShowReading() override;

    // The background of the reading (a mid grey, see the .cpp for the contrast figures).
    static QColor backgroundColour();

public slots:
    void emptyClipboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textWasChanged();

    std::function<void()> showReading_;
    bool bold_ = false;
    QColor colour_{Qt::black};
    bool writing_ = false;  // between Clear and ShowReading of one reading
};

}  // namespace zodiara::ui
