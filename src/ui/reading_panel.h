#pragma once
// The reading panel Frame2: the reading view RTB, Chart, Save and Back, and a caption that
// tells which engine placed the bodies of the reading it shows.

#include <QGroupBox>
#include <QList>

class QPushButton;

namespace zodiara::ui {

class ReadingView;

class ReadingPanel final : public QGroupBox {
    Q_OBJECT
public:
    explicit ReadingPanel(QWidget* parent = nullptr);

    ReadingView* view() const { return view_; }

    // "Zodiara", or "Zodiara (precise positions)" for a reading from the precise engine.
    void showEngineCaption(bool precise);

    // The panel's controls in the order Tab visits them.
    QList<QWidget*> tabOrder() const;

signals:
    void chartRequested();  // cmdChart
    void saveRequested();   // cmdSave
    void backRequested();   // cmdBack
    void readingWritten();  // a new reading is in the view and wants to be seen

private:
    ReadingView* view_ = nullptr;
    QPushButton* chartButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
};

}  // namespace zodiara::ui
