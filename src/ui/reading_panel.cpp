#include "reading_panel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "panel_fonts.h"
#include "reading_view.h"

namespace zodiara::ui {
namespace {

const QString kReadingCaption = QStringLiteral("Zodiara");
const QString kPreciseReadingCaption = QStringLiteral("Zodiara (precise positions)");

QPushButton* MakeButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setFont(CaptionFont());
    button->setMinimumWidth(80);
    return button;
}

}  // namespace

ReadingPanel::ReadingPanel(QWidget* parent) : QGroupBox(kReadingCaption, parent) {
    setObjectName(QStringLiteral("Frame2"));
    setFont(CaptionFont());

    view_ = new ReadingView;
    view_->setFont([] {
        QFont f = BodyFont();
        f.setPointSizeF(10.0);
        return f;
    }());
    view_->setShowReadingHandler([this] { emit readingWritten(); });

    // Alt+R: S and B are Save's and Back's, F and H the menu bar's, C the File menu's first
    // item's; the entry form's R ("Country") is out of reach while the reading is in front.
    chartButton_ = MakeButton("cmdChart", QStringLiteral("Cha&rt"));
    saveButton_ = MakeButton("cmdSave", QStringLiteral("&Save"));
    backButton_ = MakeButton("cmdBack", QStringLiteral("&Back"));
    connect(chartButton_, &QPushButton::clicked, this, &ReadingPanel::chartRequested);
    connect(saveButton_, &QPushButton::clicked, this, &ReadingPanel::saveRequested);
    connect(backButton_, &QPushButton::clicked, this, &ReadingPanel::backRequested);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(chartButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(backButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
}

void ReadingPanel::showEngineCaption(bool precise) {
    setTitle(precise ? kPreciseReadingCaption : kReadingCaption);
}

QList<QWidget*> ReadingPanel::tabOrder() const {
    return {view_, chartButton_, saveButton_, backButton_};
}

}  // namespace zodiara::ui
