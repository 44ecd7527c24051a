#pragma once
// The reading text box RTB of the reading panel. The reading step writes into it through
// sink(); the view shows the runs with their bold and colour on a background on
// which the dark blue and the four light colours of the reading can all be read.
// Any change of the text and any click, press, move or release of the mouse over it
// empties the system clipboard, so a copied piece of the reading does not stay there.

#include <QColor>
#include <QTextEdit>
#include <functional>

#include "reading/reading_sink.h"

namespace zodiara::ui {

class ReadingView final : public QTextEdit {
    Q_OBJECT
public:
    explicit ReadingView(QWidget* parent = nullptr);

    // Called when a reading has been written, to bring the reading panel to the front.
    void setShowReadingHandler(std::function<void()> handler);

    // Where the calculation writes the reading: emptying the view starts a reading, showing
    // it ends one.
    zodiara::ReadingSink& sink() { return sink_; }

    // The background of the reading (a mid grey, see the .cpp for the contrast figures).
    static QColor backgroundColour();

public slots:
    void emptyClipboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the reading into the view it belongs to.
    class Sink final : public zodiara::ReadingSink {
    public:
        explicit Sink(ReadingView& view) : view_(view) {}
        void Clear() override;
        void SetBold(bool bold) override;
        void SetColour(int paletteIndex) override;
        void InsertText(std::string_view text) override;
        void ShowReading() override;

    private:
        ReadingView& view_;
    };

    void textWasChanged();

    Sink sink_{*this};

    std::function<void()> showReading_;
    bool bold_ = false;
    QColor colour_{Qt::black};
    bool writing_ = false;  // between the sink emptying the view and showing the reading
};

}  // namespace zodiara::ui
