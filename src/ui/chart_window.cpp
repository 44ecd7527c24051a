/*
 * Shows the chart of one birth: the dignity table, the twelve cusps, the ascendant, midheaven,
 * sect, receptions and judgement lines, beside an optional wheel widget in a splitter. setChart
 * stores the birth, moment, longitudes and engine. recompute then runs ComputeChartDetails and
 * ComputeJudgement for the house system chosen in the list, and either setDetails or the error
 * branch replaces the state. showDetails repaints every control from details_, judgement_ and the
 * error strings, and chartText reads the labels back for the clipboard. The house system, window
 * size and splitter state are kept in QSettings. Size and splitter are written only after
 * restoreSize has run on the first showing.
 */
#include "chart_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

#include "chart_texts.h"
#include "copyable_table.h"
#include "dignity_table_model.h"
#include "program_identity.h"

namespace zodiara::ui {
namespace {

const QString kSizeKey = QStringLiteral("Settings/ChartWindowSize");
const QString kHouseSystemKey = QStringLiteral("Settings/ChartHouseSystem");
const QString kSplitterKey = QStringLiteral("Settings/ChartSplitter");
// Six rows, so that houses 7 to 12 sit in columns 2 and 3 beside houses 1 to 6.
constexpr int kCuspRows = 6;  // houses 1-6 beside 7-12
const QString kTitle = QStringLiteral("Chart");
const QString kNoReceptions = QStringLiteral("None");

std::optional<zodiara::HouseSystem> StoredHouseSystem(const QSettings& settings) {
    // A missing or unknown stored name gives an empty optional, and the constructor then uses
    // kDefaultHouseSystem.
    return zodiara::HouseSystemFromName(settings.value(kHouseSystemKey).toString().toStdString());
}

// Values are selectable by mouse so that they can be copied, and each gets an object name and an
// accessible name for lookup and screen readers.
QLabel* ValueLabel(const char* name, const QString& accessibleName) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessibleName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A scroll area that asks for the whole of what it holds (Qt's caps its wish at a few dozen
// lines), so that a window with room shows all of it without scrolling.
class WholeScrollArea final : public QScrollArea {
public:
    QSize sizeHint() const override {
        const QWidget* inside = widget();
        if (!inside) return QScrollArea::sizeHint();
        // The width gains room for a vertical scroll bar and the frame on both sides, while the
        // height gains only the frame.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return inside->sizeHint() + QSize(2 * frameWidth() + bar, 2 * frameWidth());
    }
};

}  // namespace

ChartWindow::ChartWindow(QSettings& settings, QWidget* parent) : QWidget(parent, Qt::Window), settings_(settings) {
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(kTitle);
    setWindowIcon(ProgramIcon());
    // system_ must be set before createControls, because the list's first selection is taken from
    // it.
    system_ = StoredHouseSystem(settings_).value_or(zodiara::kDefaultHouseSystem);
    createControls();
    createLayout();
    // With no birth yet, this hides the heading and the chart, and disables the copy, print and
    // export buttons.
    showDetails();
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::createControls() {
    heading_ = ValueLabel("lblChartOf", QStringLiteral("Chart of"));
    heading_->setWordWrap(true);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);

    systemList_ = new QComboBox;
    systemList_->setObjectName(QStringLiteral("cboHouseSystem"));
    systemList_->setAccessibleName(QStringLiteral("House system"));
    for (const zodiara::HouseSystem system : zodiara::kHouseSystems) systemList_->addItem(HouseSystemText(system));
    // The index is set before the signal is connected, so the first selection does not call
    // chooseHouseSystem.
    systemList_->setCurrentIndex(static_cast<int>(std::find(zodiara::kHouseSystems.begin(), zodiara::kHouseSystems.end(), system_) -
                                                  zodiara::kHouseSystems.begin()));
    connect(systemList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The bounds check skips the index -1 that the list reports when it has no current item.
        if (index >= 0 && index < static_cast<int>(zodiara::kHouseSystems.size()))
            chooseHouseSystem(zodiara::kHouseSystems[static_cast<std::size_t>(index)]);
    });
    systemLabel_ = new QLabel(QStringLiteral("&House system:"));
    systemLabel_->setObjectName(QStringLiteral("lblHouseSystem"));
    // The buddy lets the label's Alt+H mnemonic move focus to the list.
    systemLabel_->setBuddy(systemList_);

    fallback_ = ValueLabel("lblHouseFallback", QStringLiteral("House system notice"));
    fallback_->setWordWrap(true);
    errorLabel_ = ValueLabel("lblChartError", QStringLiteral("Why the chart cannot be shown"));
    errorLabel_->setWordWrap(true);

    model_ = new DignityTableModel(this);
    table_ = new CopyableTableView;
    table_->setObjectName(QStringLiteral("tblDignities"));
    table_->setAccessibleName(QStringLiteral("Essential dignities"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // Every column as wide as its cells; the note, last, takes any room left.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(DignityTableModel::NoteColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move within it
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    // Rows are the font's height plus 8 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);

    cuspModel_ = new QStandardItemModel(kCuspRows, 4, this);
    cuspModel_->setHorizontalHeaderLabels(
        {QStringLiteral("House"), QStringLiteral("Cusp"), QStringLiteral("House"), QStringLiteral("Cusp")});
    cuspTable_ = new CopyableTableView;
    cuspTable_->setObjectName(QStringLiteral("tblCusps"));
    cuspTable_->setAccessibleName(QStringLiteral("House cusps"));
    cuspTable_->setModel(cuspModel_);
    cuspTable_->verticalHeader()->hide();
    cuspTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cuspTable_->horizontalHeader()->setHighlightSections(false);
    cuspTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cuspTable_->setTabKeyNavigation(false);
    cuspTable_->setWordWrap(false);
    cuspTable_->verticalHeader()->setDefaultSectionSize(cuspTable_->fontMetrics().height() + 6);
    // The height is fixed by fitCuspTable to show all six rows, so the table never needs a
    // vertical scroll bar.
    cuspTable_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    cuspTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ascendant_ = ValueLabel("lblAscendant", QStringLiteral("Ascendant"));
    midheaven_ = ValueLabel("lblMidheaven", QStringLiteral("Midheaven"));
    sect_ = ValueLabel("lblSect", QStringLiteral("Sect"));
    receptions_ = ValueLabel("lblReceptions", QStringLiteral("Mutual receptions"));
    receptions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    receptions_->setWordWrap(true);  // the details may be narrower than a reception's line
    judgementLabel_ = ValueLabel("lblJudgement", QStringLiteral("Judgement"));
    judgementLabel_->setTextFormat(Qt::RichText);
    judgementLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    judgementLabel_->setWordWrap(true);  // the details may be narrower than the almuten's line

    copyButton_ = new QPushButton(QStringLiteral("&Copy"));
    copyButton_->setObjectName(QStringLiteral("cmdCopy"));
    copyButton_->setAccessibleName(QStringLiteral("Copy the chart as text"));
    copyButton_->setAutoDefault(false);
    connect(copyButton_, &QPushButton::clicked, this, &ChartWindow::copyChart);
    printButton_ = new QPushButton(QStringLiteral("&Print…"));
    printButton_->setObjectName(QStringLiteral("cmdPrint"));
    printButton_->setAccessibleName(QStringLiteral("Print the chart report"));
    printButton_->setAutoDefault(false);
    connect(printButton_, &QPushButton::clicked, this, &ChartWindow::printRequested);
    exportPdfButton_ = new QPushButton(QStringLiteral("&Export PDF…"));
    exportPdfButton_->setObjectName(QStringLiteral("cmdExportPdf"));
    exportPdfButton_->setAccessibleName(QStringLiteral("Export the chart report as a PDF file"));
    exportPdfButton_->setAutoDefault(false);
    connect(exportPdfButton_, &QPushButton::clicked, this, &ChartWindow::exportPdfRequested);
    closeButton_ = new QPushButton(QStringLiteral("C&lose"));
    closeButton_->setObjectName(QStringLiteral("cmdClose"));
    closeButton_->setAccessibleName(QStringLiteral("Close"));
    closeButton_->setAutoDefault(false);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    // A plain Qt::Window gets no Escape handling of its own, so this shortcut closes it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ChartWindow::createLayout() {
    auto* choice = new QHBoxLayout;
    choice->addWidget(systemLabel_);
    choice->addWidget(systemList_);
    choice->addStretch(1);

    const auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    auto* facts = new QGridLayout;
    facts->addWidget(caption(QStringLiteral("Ascendant:")), 0, 0);
    facts->addWidget(ascendant_, 0, 1);
    facts->addWidget(caption(QStringLiteral("Midheaven:")), 1, 0);
    facts->addWidget(midheaven_, 1, 1);
    facts->addWidget(caption(QStringLiteral("Sect:")), 2, 0);
    facts->addWidget(sect_, 2, 1);
    // The receptions span the three rows of the other facts in column 4, which takes the spare
    // width; column 2 is a gap of at least 24 pixels.
    facts->addWidget(caption(QStringLiteral("Receptions:")), 0, 3);
    facts->addWidget(receptions_, 0, 4, 3, 1);
    facts->setColumnMinimumWidth(2, 24);
    facts->setColumnStretch(4, 1);

    detailsPane_ = new QWidget;
    detailsPane_->setObjectName(QStringLiteral("fraChartDetails"));
    auto* pane = new QVBoxLayout(detailsPane_);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addWidget(table_, 1);
    pane->addWidget(cuspTable_, 0, Qt::AlignLeft);
    pane->addLayout(facts);
    pane->addWidget(judgementLabel_);

    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("splChart"));
    splitter_->setChildrenCollapsible(false);
    // The details scroll where the window is too small for them, so that nothing overlaps.
    auto* detailsScroll = new WholeScrollArea;
    detailsScroll->setObjectName(QStringLiteral("scrChartDetails"));
    detailsScroll->setWidget(detailsPane_);
    detailsScroll->setWidgetResizable(true);
    detailsScroll->setFrameShape(QFrame::NoFrame);
    detailsScroll->setFocusPolicy(Qt::NoFocus);
    splitter_->addWidget(detailsScroll);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        // Layout changes before the first restore also move the splitter, and these must not
        // overwrite the stored state.
        if (sizeRestored_) settings_.setValue(kSplitterKey, splitter_->saveState());
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copyButton_);
    buttons->addWidget(printButton_);
    buttons->addWidget(exportPdfButton_);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(choice);
    layout->addWidget(fallback_);
    layout->addWidget(errorLabel_);
    layout->addWidget(splitter_, 1);
    layout->addLayout(buttons);

    // Each call places its second widget right after its first in the Tab order.
    setTabOrder(systemList_, table_);
    setTabOrder(table_, cuspTable_);
    setTabOrder(cuspTable_, copyButton_);
    setTabOrder(copyButton_, printButton_);
    setTabOrder(printButton_, exportPdfButton_);
    setTabOrder(exportPdfButton_, closeButton_);
}

void ChartWindow::setWheel(QWidget* wheel) {
    // Passing the current wheel again changes nothing. A different one replaces it and deletes the
    // old widget, and nullptr only removes it.
    if (wheel_ == wheel) return;
    delete wheel_.data();
    wheel_ = wheel;
    if (!wheel) return;
    splitter_->addWidget(wheel);
    // The wheel takes the room the window gains; the tables scroll when they lose it.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // In the Tab order after the tables and before the buttons.
    QWidget::setTabOrder(cuspTable_, wheel);
    QWidget::setTabOrder(wheel, copyButton_);
}

void ChartWindow::setChart(const zodiara::ChartState& state, zodiara::Engine engine, int zoneIndex) {
    birth_ = state.birth;
    moment_ = state.moment;
    zoneIndex_ = zoneIndex;
    // The longitudes of every body in kBodies are copied, so later house-system changes recompute
    // without the state.
    for (const zodiara::Body body : zodiara::kBodies) longitudesDeg_[body] = state.Longitude(body);
    engine_ = engine;
    recompute();
}

void ChartWindow::chooseHouseSystem(zodiara::HouseSystem system) {
    const int index = static_cast<int>(std::find(zodiara::kHouseSystems.begin(), zodiara::kHouseSystems.end(), system) -
                                       zodiara::kHouseSystems.begin());
    // When called directly with a system the list does not yet show, only the list is changed. Its
    // signal then calls back with a matching index and carries on below.
    if (systemList_->currentIndex() != index) {
        systemList_->setCurrentIndex(index);  // comes back here through the list's signal
        return;
    }
    // Choosing the system already in use neither writes the setting nor recomputes.
    if (system == system_) return;
    system_ = system;
    const std::string_view name = zodiara::HouseSystemName(system);
    settings_.setValue(kHouseSystemKey, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // A store that cannot be written only means the choice is not remembered next time.
    settings_.sync();
    recompute();
}

void ChartWindow::recompute() {
    // Before any setChart there is nothing to compute.
    if (!birth_) return;
    zodiara::Result<zodiara::ChartDetails> result =
        moment_ ? zodiara::ComputeChartDetails(*birth_, *moment_, longitudesDeg_, system_, engine_)
                : zodiara::Result<zodiara::ChartDetails>(
                      zodiara::Error{"The birth's date or time does not exist in Universal Time."});
    // The judgement is computed only when the details succeed. Its own failure keeps the details
    // and shows as a single judgement line.
    if (result) {
        zodiara::Result<zodiara::Judgement> judgement = zodiara::ComputeJudgement(*birth_, *moment_, *result, engine_);
        setDetails(std::move(*result), std::move(judgement));
        return;
    }
    // On failure everything of the old chart is dropped, and detailsChanged is not emitted.
    details_.reset();
    judgement_.reset();
    judgementError_.clear();
    error_ = QString::fromStdString(result.error().message);
    showDetails();
}

void ChartWindow::setDetails(zodiara::ChartDetails details, zodiara::Result<zodiara::Judgement> judgement) {
    details_ = std::move(details);
    error_.clear();
    if (judgement) {
        judgement_ = std::move(*judgement);
        judgementError_.clear();
    } else {
        judgement_.reset();
        judgementError_ = QString::fromStdString(judgement.error().message);
    }
    showDetails();
    // Emitted after showDetails, so the window already shows what listeners receive.
    emit detailsChanged(*details_);
}

void ChartWindow::showDetails() {
    heading_->setText(birth_ ? ChartHeadingText(*birth_, engine_, zoneIndex_) : QString());
    heading_->setVisible(birth_.has_value());
    model_->setDetails(details_, judgement_);
    // The accidental columns only where there are accidental dignities: the line under the
    // table says why there are none.
    const bool accidental = judgement_ && judgement_->accidental;
    // True when the columns are about to switch: hidden while they should show, or shown while
    // they should hide.
    const bool columnsChange = table_->isColumnHidden(DignityTableModel::AccidentalColumn) == accidental;
    for (const int column : {DignityTableModel::AccidentalColumn, DignityTableModel::AccidentalScoreColumn,
                             DignityTableModel::StrengthColumn}) {
        table_->setColumnHidden(column, !accidental);
    }
    // The table grew or shrank by them: the wheel gives up or takes back the room, as on the
    // window's first showing.
    if (columnsChange && sizeRestored_ && wheel_ && isVisible()) shareWidth();

    // Without details nothing of the chart is shown, the wheel included: a table or a wheel
    // of the chart before would pass for this one.
    errorLabel_->setText(error_);
    errorLabel_->setVisible(!error_.isEmpty());
    splitter_->setVisible(details_.has_value());
    copyButton_->setEnabled(details_.has_value());
    printButton_->setEnabled(details_.has_value());
    exportPdfButton_->setEnabled(details_.has_value());
    const QString notice = details_ && details_->houses ? HouseFallbackText(*details_->houses) : QString();
    fallback_->setText(notice);
    fallback_->setVisible(!notice.isEmpty());
    // The house number goes to row (house − 1) mod 6, in column 0 for houses 1 to 6 and column 2
    // for the others. House 8, for example, lands at row 1, column 2.
    for (int house = 1; house <= 12; ++house) {
        const int row = (house - 1) % kCuspRows;
        const int column = house > kCuspRows ? 2 : 0;
        // Without houses the cusp cells are emptied, while the house numbers stay.
        const QString place = details_ && details_->houses ? ZodiacPlaceText(details_->houses->cuspsDeg[std::size_t(house - 1)]) : QString();
        cuspModel_->setItem(row, column, new QStandardItem(QString::number(house)));
        cuspModel_->setItem(row, column + 1, new QStandardItem(place));
    }
    fitCuspTable();
    // Without details every value label is cleared, and the judgement is not built.
    if (!details_) {
        for (QLabel* label : {ascendant_, midheaven_, sect_, receptions_, judgementLabel_}) label->clear();
        return;
    }
    QString judgement = QStringLiteral("<table cellspacing=\"2\">");
    const auto row = [&judgement](const QString& label, const QString& value) {
        // The label shows rich text, so both cells are HTML-escaped; a value holding "<" or "&" is
        // shown as written.
        judgement += QStringLiteral("<tr><td>%1:</td><td>&nbsp;%2</td></tr>").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
    };
    if (judgement_) {
        for (const FactLine& line : JudgementLines(*details_, *judgement_, engine_)) row(line.label, line.value);
    } else {
        row(QStringLiteral("Judgement"), judgementError_);
    }
    judgementLabel_->setText(judgement + QStringLiteral("</table>"));
    // A dash stands for an angle that cannot be given without houses.
    const QString noAngle = QStringLiteral("-");
    ascendant_->setText(details_->houses ? AngleText(details_->houses->ascendantDeg) : noAngle);
    midheaven_->setText(details_->houses ? AngleText(details_->houses->midheavenDeg) : noAngle);
    sect_->setText(SectText(details_->sect));
    QStringList receptions;
    for (const zodiara::MutualReception& reception : details_->receptions) receptions << ReceptionText(reception);
    // Receptions appear one per line, or "None" when there are none.
    receptions_->setText(receptions.isEmpty() ? kNoReceptions : receptions.join(QLatin1Char('\n')));
}

QString ChartWindow::chartText() const {
    // The text is lines of a label, a tab and a value, so that it pastes into a spreadsheet as two
    // columns. The heading and angles are read back from the labels that showDetails filled.
    QString text;
    if (birth_) text += heading_->text() + QStringLiteral("\n\n");
    // Without details only the heading and the error are copied.
    if (!details_) return text + error_ + QLatin1Char('\n');
    text += TableText(*model_);
    text += QLatin1Char('\n');
    text += QStringLiteral("Ascendant\t") + ascendant_->text() + QLatin1Char('\n');
    text += QStringLiteral("Midheaven\t") + midheaven_->text() + QLatin1Char('\n');
    if (const auto& houses = details_->houses) {
        const QString notice = HouseFallbackText(*houses);
        // When the houses fell back, the notice naming both systems replaces the system's name.
        text += QStringLiteral("Houses\t") + (notice.isEmpty() ? HouseSystemText(houses->system) : notice) +
                QLatin1Char('\n');
        for (int house = 1; house <= 12; ++house)
            text += QStringLiteral("Cusp %1\t").arg(house) + ZodiacPlaceText(houses->cuspsDeg[std::size_t(house - 1)]) +
                    QLatin1Char('\n');
    } else {
        text += QStringLiteral("Houses\t") + QString::fromUtf8(zodiara::kNoHousesAtThePoles.data(),
                                                               static_cast<qsizetype>(zodiara::kNoHousesAtThePoles.size())) +
                QLatin1Char('\n');
    }
    text += QStringLiteral("Sect\t") + sect_->text() + QLatin1Char('\n');
    if (details_->receptions.empty()) text += QStringLiteral("Receptions\t") + kNoReceptions + QLatin1Char('\n');
    for (const zodiara::MutualReception& reception : details_->receptions)
        text += QStringLiteral("Reception\t") + ReceptionText(reception) + QLatin1Char('\n');
    if (judgement_) {
        for (const FactLine& line : JudgementLines(*details_, *judgement_, engine_))
            text += line.label + QLatin1Char('\t') + line.value + QLatin1Char('\n');
    } else {
        text += QStringLiteral("Judgement\t") + judgementError_ + QLatin1Char('\n');
    }
    return text;
}

void ChartWindow::copyChart() {
    // The button is disabled without details, and this check covers any other caller.
    if (details_) QApplication::clipboard()->setText(chartText());
}

void ChartWindow::fitCuspTable() {
    // Every row shown, with room for a scroll bar below where the details are narrow.
    cuspTable_->resizeColumnsToContents();
    // The fixed height is the size hint, which covers all six rows and room for a horizontal
    // scroll bar.
    cuspTable_->setFixedHeight(cuspTable_->sizeHint().height());
}

void ChartWindow::showEvent(QShowEvent* event) {
    // Polishing first gives the table the style's fonts before its height is measured.
    ensurePolished();
    fitCuspTable();  // with the fonts the style gives the table once shown
    if (!sizeRestored_) restoreSize();
    QWidget::showEvent(event);
}

void ChartWindow::restoreSize() {
    // Set first, so the resize below counts as the user's size and is stored by resizeEvent.
    sizeRestored_ = true;
    if (QLayout* layout = this->layout()) layout->activate();  // the minimum with the tables as filled
    QSize size = settings_.value(kSizeKey).toSize();
    // An invalid or missing stored size falls back to the size hint.
    if (!size.isValid()) size = sizeHint();  // the whole table, and any wheel beside it
    size = size.expandedTo(minimumSizeHint());
    // The size is grown to the minimum and then capped by the screen's free area, so on a small
    // screen the cap wins.
    if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    if (!wheel_) return;
    const QByteArray state = settings_.value(kSplitterKey).toByteArray();
    // An empty or unreadable stored splitter state falls back to sharing the width afresh.
    if (state.isEmpty() || !splitter_->restoreState(state)) shareWidth();
}

void ChartWindow::shareWidth() {
    // The details as wide as they ask, the wheel the rest; but on a narrow screen the wheel
    // keeps kMinimumWheelWidth (or most of the width) and the tables scroll.
    if (QLayout* layout = this->layout()) layout->activate();
    // At least 2, so the sums below stay positive before the splitter has a real width.
    const int total = std::max(splitter_->width() - splitter_->handleWidth(), 2);
    const int details = splitter_->widget(0)->sizeHint().width();
    int wheel = std::max(total - details, kMinimumWheelWidth);
    // With a total of 995 and details asking for 400, the wheel gets 595 unless kMinimumWheelWidth
    // is larger. The wheel is then capped at 995 minus the details' minimum width (at least 1), so
    // the details never go below their minimum.
    wheel = std::min(wheel, total - std::max(1, splitter_->widget(0)->minimumSizeHint().width()));
    splitter_->setSizes({total - wheel, wheel});
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the sizes the window takes once it is on screen are the user's.
    if (sizeRestored_ && isVisible()) settings_.setValue(kSizeKey, size());
}

}  // namespace zodiara::ui
