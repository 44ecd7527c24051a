/*
 * The main window: a menu bar, the forum link on top, a stack that swaps the entry form and the
 * reading panel, and the branding frame below. A reading request from the form or the menu runs
 * the calculation into the reading view and keeps its birth state, engine and zone index, so that
 * saving, the chart window and the printed or exported report all describe the reading in front.
 * The chart window is built on first request and follows each new reading. Focus on the entry form
 * is remembered on the way to the reading and put back on the way back.
 */
#include "main_window.h"

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QSettings>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "about_box.h"
#include "chart/zones.h"
#include "dialogs.h"
#include "places/time_zones.h"
#include "run/birth_moment.h"
#include "chart_report.h"
#include "chart_window.h"
#include "run/run.h"
#include "entry_form.h"
#include "link_label.h"
#include "program_identity.h"
#include "reading_panel.h"
#include "reading_view.h"
#include "return_key.h"
#include "wheel_view.h"
#include "window_placement.h"

namespace zodiara::ui {
namespace {

// Written by usePrecisePositions as a bool and read back in createMenus as text; a true value
// comes back as "true".
const QString kPreciseKey = QStringLiteral("Settings/PrecisePositions");

const QString kForumAdvert = QStringLiteral(
    "Talk about your chart with other stargazers in the Starhall astrology forum. Click here to visit!");
const QString kCobrandText = QStringLiteral(
    "Co-brand this software for your site. Increase loyalty and traffic to your site. "
    "The Help menu above has more about this program. Click Here for more info on co-branding.");
const QString kFullBrandText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website. Click here for more details.");

}  // namespace

// The order matters: the menus read settings_, and the entry form, reading panel and link labels
// must exist before the central area lays them out and the tab order chains them.
MainWindow::MainWindow(UserDialogs& dialogs, QSettings& settings, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), settings_(settings), readingFiles_(dialogs, *this) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kProgramCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createMenus();
    entryForm_ = new EntryForm(dialogs_);
    readingPanel_ = new ReadingPanel;
    createLinkLabels();
    createCentralArea();
    setTabOrder();

    // Calculating only writes the reading; the panel comes to the front when the reading panel
    // reports the reading written, through the readingWritten connection below.
    connect(entryForm_, &EntryForm::readingRequested, this, &MainWindow::calculate);
    connect(entryForm_, &EntryForm::openRequested, this, &MainWindow::openReading);
    connect(readingPanel_, &ReadingPanel::chartRequested, this, &MainWindow::showChart);
    connect(readingPanel_, &ReadingPanel::saveRequested, this, &MainWindow::saveReading);
    connect(readingPanel_, &ReadingPanel::backRequested, this, &MainWindow::showEntryPanel);
    connect(readingPanel_, &ReadingPanel::readingWritten, this, &MainWindow::showReadingPanel);

    // Set here because the showEntryPanel call below moves focus only when the reading was in
    // front, which it never is at this point.
    entryForm_->firstField()->setFocus(Qt::OtherFocusReason);
    showEntryPanel();
    PressButtonsWithReturn(*this);
    CentreOnFirstShow(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus() {
    // Each action is parented to the window, which owns it, and carries an object name for the
    // menu item.
    auto item = [this](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    // The page is captured by value, so each action opens its own page whenever it is triggered.
    auto opening = [this, &item](const char* name, const QString& text, WebPage page) {
        QAction* action = item(name, text);
        connect(action, &QAction::triggered, this, [this, page] { openPage(page); });
        return action;
    };

    QAction* calculateAction = item("mnuCalculate", QStringLiteral("Get My Natal &Chart"));
    connect(calculateAction, &QAction::triggered, this, &MainWindow::calculate);
    // Opens on the reading in front, so it can be chosen only while there is one.
    chartAction_ = item("mnuChart", QStringLiteral("Cha&rt"));
    chartAction_->setEnabled(false);
    connect(chartAction_, &QAction::triggered, this, &MainWindow::showChart);
    preciseAction_ = item("mnuPrecise", QStringLiteral("&Precise Positions"));
    preciseAction_->setCheckable(true);
    // Off unless the user switched it on in an earlier run; only "true" counts as on.
    preciseAction_->setChecked(settings_.value(kPreciseKey).toString() == QLatin1String("true"));
    // Fires also when the check is set from code, so every change of the item goes through
    // usePrecisePositions.
    connect(preciseAction_, &QAction::toggled, this, &MainWindow::usePrecisePositions);
    QAction* momentAction = item("mnuChartOfThisMoment", QStringLiteral("Chart of This &Moment"));
    connect(momentAction, &QAction::triggered, this, &MainWindow::fillWithThisMoment);
    QAction* exitAction = item("mnuExit", QStringLiteral("&Exit"));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    QAction* aboutAction = item("mnuAbout", QStringLiteral("&About Software"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    fileMenu->addAction(calculateAction);
    fileMenu->addAction(preciseAction_);
    fileMenu->addAction(chartAction_);
    fileMenu->addAction(momentAction);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("mnuFileSep"));
    fileMenu->addAction(exitAction);

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    QAction* helpAction = item("mnuOnline", QStringLiteral("&Online Help"));
    connect(helpAction, &QAction::triggered, this, &MainWindow::openHelp);
    helpMenu->addAction(helpAction);
    helpMenu->addAction(opening("mnuVisit", QStringLiteral("&Visit Us Online"), WebPage::ForumHome));
    helpMenu->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep1"));
    helpMenu->addAction(opening("mnuUpdate", QStringLiteral("Check for Software &Update"), WebPage::Download));
    helpMenu->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep2"));
    helpMenu->addAction(aboutAction);

    menuBar()->addAction(opening("mnuDonate", QStringLiteral("Donate"), WebPage::Donate));

    // Stored switched off in the window's design: neither shown nor enabled. It is kept out
    // of the menu bar: a hidden item there would still claim Alt+O, which belongs to
    // "&Open Previously Saved Reading".
    QAction* makeMoney = opening("mnuMakeMoney", QStringLiteral("Make Money &Online"), WebPage::FullyBranded);
    makeMoney->setVisible(false);
    makeMoney->setEnabled(false);
    addAction(makeMoney);
}

void MainWindow::createLinkLabels() {
    // Every link label opens its page when activated, as the menu items made by opening do.
    const auto link = [this](const char* name, const QString& text, WebPage page) {
        auto* label = new LinkLabel(QLatin1String(name), text);
        connect(label, &LinkLabel::activated, this, [this, page] { openPage(page); });
        return label;
    };
    forumLink_ = link("Label8", kForumAdvert, WebPage::ForumHome);
    forumLink_->setWordWrap(false);
    forumLink_->setAlignment(Qt::AlignCenter);
    coBrandLink_ = link("lblCobrand", kCobrandText, WebPage::CoBrand);
    fullBrandLink_ = link("lblFullBrand", kFullBrandText, WebPage::FullyBranded);

    brandFrame_ = new QFrame;
    brandFrame_->setObjectName(QStringLiteral("fraFullBrand"));
    brandFrame_->setFrameShape(QFrame::StyledPanel);
    auto* holder = new QWidget;
    // A stacked layout shows one widget at a time: the full-branding text stays behind the
    // co-branding offer.
    auto* place = new QStackedLayout(holder);
    place->addWidget(fullBrandLink_);
    place->addWidget(coBrandLink_);
    place->setCurrentWidget(coBrandLink_);  // the co-branding offer is the one in front
    auto* frameLayout = new QVBoxLayout(brandFrame_);
    frameLayout->setContentsMargins(8, 4, 8, 4);
    frameLayout->addWidget(holder);
}

void MainWindow::createCentralArea() {
    // The entry form is added first, so it is the current page until a reading is shown.
    panels_ = new QStackedWidget;
    panels_->setObjectName(QStringLiteral("panels"));
    panels_->addWidget(entryForm_);
    panels_->addWidget(readingPanel_);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(forumLink_);
    layout->addWidget(panels_, 1);
    layout->addWidget(brandFrame_);
    setCentralWidget(central);
    // The window keeps the size its contents ask for; the user cannot resize it.
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::setTabOrder() {
    const QList<QWidget*> order = entryForm_->tabOrder() + readingPanel_->tabOrder() +
                                  QList<QWidget*>{forumLink_, coBrandLink_, fullBrandLink_};
    // Chains each widget to the next: for the order [a, b, c] this sets a→b and b→c; a list of
    // fewer than two widgets sets nothing.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

ReadingView* MainWindow::readingView() const {
    return readingPanel_->view();
}

bool MainWindow::isReadingShown() const {
    return panels_->currentWidget() == readingPanel_;
}

void MainWindow::showEntryPanel() {
    // Read before the switch, since afterwards the entry form is always current.
    const bool wasReading = isReadingShown();
    panels_->setCurrentWidget(entryForm_);
    chartAction_->setEnabled(false);
    if (wasReading) {
        // Falls back to the first field when no entry-form widget had focus when the reading was
        // shown, or that widget is gone.
        QWidget* target = entryFocus_ ? entryFocus_.data() : entryForm_->firstField();
        target->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::showReadingPanel() {
    // Only on a switch from the entry form; a second call with the reading already in front would
    // otherwise overwrite the remembered widget with one outside the form and clear it.
    if (!isReadingShown()) {
        QWidget* focus = focusWidget();
        entryFocus_ = (focus && entryForm_->isAncestorOf(focus)) ? focus : nullptr;
    }
    panels_->setCurrentWidget(readingPanel_);
    chartAction_->setEnabled(true);
    readingView()->setFocus(Qt::OtherFocusReason);
}

zodiara::FormValues MainWindow::formValues() const {
    return entryForm_->values();
}

void MainWindow::setFormValues(const zodiara::FormValues& form) {
    entryForm_->setValues(form);
}

bool MainWindow::validateInput() {
    // An empty result means every field passed; otherwise the failing field is shown and false is
    // returned.
    const auto failure = zodiara::ValidateInput(entryForm_->values());
    if (!failure) return true;
    reportInvalidInput(*failure);
    return false;
}

void MainWindow::reportInvalidInput(const zodiara::ValidationFailure& failure) {
    // The field to correct is on the entry form; bring it to the front if it is not.
    showEntryPanel();
    entryForm_->showFailure(failure);
}

void MainWindow::setLocationSearch(LocationSearchHook hook) {
    entryForm_->setLocationSearch(std::move(hook));
}

void MainWindow::calculate() {
    const bool precise = precisePositions();
    const auto engine = precise ? zodiara::Engine::Precise : zodiara::Engine::Defined;
    // On failure the engine, zone index and caption below stay those of the previous reading.
    if (const auto failure = zodiara::RunCalculation(entryForm_->values(), state_, readingView()->sink(), engine)) {
        reportInvalidInput(*failure);
        return;
    }
    // Only a new reading changes the caption: it tells which engine placed the bodies of the
    // reading in the panel.
    readingPanel_->showEngineCaption(precise);
    stateEngine_ = engine;
    // Taken from the form as it stands once the calculation has succeeded, and kept for the chart
    // window and the report.
    stateZoneIndex_ = entryForm_->values().zoneIndex;
    // An open Chart window follows the reading.
    if (chartWindow_) chartWindow_->setChart(state_, stateEngine_, stateZoneIndex_);
}

bool MainWindow::precisePositions() const {
    return preciseAction_->isChecked();
}

void MainWindow::usePrecisePositions(bool on) {
    // A direct call with a value that differs from the item only sets the check; the toggled
    // signal calls back with matching values and does the work once. For example, unchecked and
    // called with true: setChecked(true) emits toggled(true), the nested call stores and
    // recalculates, and the outer call returns.
    if (preciseAction_->isChecked() != on) {
        preciseAction_->setChecked(on);  // comes back here through the item's toggled signal
        return;
    }
    settings_.setValue(kPreciseKey, on);
    // A store that cannot be written only means the choice is not remembered next time; the
    // calculations of this run follow it all the same.
    settings_.sync();
    // The reading in front follows the choice at once, so that its caption and its bodies
    // never come from different engines. Its entries are those of the reading: the entry
    // form cannot be changed while the reading is in front.
    if (isReadingShown()) calculate();
}

void MainWindow::openReading() {
    // When the reading files give back no form, the entry form and the reading stay as they were.
    if (const auto form = readingFiles_.open(entryForm_->values())) {
        entryForm_->setValues(*form);
        calculate();
    }
}

void MainWindow::openReadingFile(const QString& path) {
    // As openReading, but for a path given directly rather than one chosen by the user.
    if (const auto form = readingFiles_.openFile(path, entryForm_->values())) {
        entryForm_->setValues(*form);
        calculate();
    }
}

void MainWindow::saveReading() {
    // The birth data of the reading in the panel, with the zone list position of now.
    readingFiles_.save(state_.birth, entryForm_->zoneIndex());
}

ChartWindow* MainWindow::chartWindow() const {
    // Null until the Chart item or the reading panel asks for the chart.
    return chartWindow_;
}

void MainWindow::showChart() {
    if (!isReadingShown()) return;  // the chart of the reading in front, never of an older one
    if (!chartWindow_) {
        chartWindow_ = createChartWindow();
        chartWindow_->setChart(state_, stateEngine_, stateZoneIndex_);
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

ChartWindow* MainWindow::createChartWindow() {
    // A window of its own that goes with the main window; closing it forgets it, and the next
    // one starts again from the settings store.
    auto* window = new ChartWindow(settings_, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* wheel = new WheelView(dialogs_);
    window->setWheel(wheel);
    connect(window, &ChartWindow::detailsChanged, wheel,
            [wheel, window, this](const zodiara::ChartDetails& details) {
                wheel->setFileBaseName(QString::fromStdString(state_.birth.Name));
                if (const auto& judgement = window->judgement()) {
                    wheel->setChart(details, *judgement);
                } else {
                    wheel->setChart(details);
                }
            });
    connect(window, &ChartWindow::printRequested, this, &MainWindow::printChart);
    connect(window, &ChartWindow::exportPdfRequested, this, &MainWindow::exportChartPdf);
    return window;
}

void MainWindow::setClock(Clock clock) {
    // Replaces the time source read by fillWithThisMoment.
    clock_ = std::move(clock);
}

void MainWindow::fillWithThisMoment() {
    const auto refuse = [this](const QString& text) { dialogs_.showMessage(this, MessageIcon::Critical, text); };
    // Any failure to read the system zone, the clock in it or an out-of-range year ends with a
    // critical message and leaves the form untouched.
    const zodiara::Result<std::string> zone = zodiara::places::SystemZoneName();
    if (!zone) return refuse(QStringLiteral("The time of this moment cannot be read: %1.").arg(QString::fromStdString(zone.error().message)));
    // Whole seconds since the epoch of the clock's time point.
    const long long seconds =
        std::chrono::duration_cast<std::chrono::seconds>(clock_().time_since_epoch()).count();
    const zodiara::Result<zodiara::places::ZoneReading> now = zodiara::places::ReadClockInZone(*zone, seconds);
    if (!now) return refuse(QStringLiteral("The time of this moment cannot be read: %1.").arg(QString::fromStdString(now.error().message)));
    const zodiara::places::LocalDateTime& local = now->local;
    if (local.year < zodiara::kFirstYear || local.year > zodiara::kLastYear) {
        return refuse(QStringLiteral("This moment's year, %1, is outside the years the form takes (%2 to %3).")
                          .arg(local.year)
                          .arg(zodiara::kFirstYear)
                          .arg(zodiara::kLastYear));
    }

    zodiara::FormValues form = entryForm_->values();
    // The list entry with the offset in force, as the atlas picks it (the abbreviation only
    // where the zone's answer is for this very occurrence of the local time); else the
    // standard entry with the daylight-saving box.
    const zodiara::Result<zodiara::ZoneClock> clock = zodiara::ClockInZone(*zone, local, form.country);
    const bool daylight = clock && clock->offset.daylightSaving;
    // When the atlas's answer for this zone and local time has the offset now in force, its entry
    // is taken as is; otherwise any entry with that offset for the form's country is looked for.
    std::optional<int> entry = clock && clock->offset.offsetSeconds == now->offsetSeconds
                                   ? clock->zoneIndex
                                   : zodiara::MatchZoneEntry(now->offsetSeconds, {}, form.country);
    bool tickDaylight = false;
    // In daylight saving with no entry for the full offset, the standard entry one hour less is
    // tried and the daylight box ticked: an offset of 7200 looks for the entry of 3600.
    if (!entry && daylight) {
        entry = zodiara::MatchZoneEntry(now->offsetSeconds - 3600, {}, form.country);
        tickDaylight = entry.has_value();
    }
    // The month and day lists count from zero: 14 March gives month index 2 and day index 13.
    form.monthIndex = local.month - 1;
    form.dayIndex = local.day - 1;
    form.dayText = std::to_string(local.day);
    form.yearText = std::to_string(local.year);
    form.hourText = std::to_string(local.hour);
    form.minuteText = std::to_string(local.minute);
    // Without a matching entry the form's zone and daylight box keep their previous values, and
    // the message below asks for a zone.
    if (entry) {
        form.zoneIndex = *entry;
        form.daylightSaving = tickDaylight ? zodiara::CheckState::Checked : zodiara::CheckState::Unchecked;
    }
    entryForm_->setValues(form);
    // The form's fields are only visible on the entry panel.
    showEntryPanel();
    if (!entry) {
        dialogs_.showMessage(this, MessageIcon::Information,
                             QStringLiteral("No entry of the time zone list has the clock of %1 now (%2). "
                                            "Please choose the time zone.")
                                 .arg(QString::fromStdString(*zone),
                                      QString::fromStdString(zodiara::places::FormatUtcOffsetSeconds(now->offsetSeconds))));
    }
}

ChartReportContent MainWindow::chartReportContent() const {
    // Without a chart window, or one whose details are not yet known, the report gets empty
    // details and no judgement.
    return ChartReportContent{
        .birth = state_.birth,
        .zoneIndex = stateZoneIndex_,
        .details = chartWindow_ && chartWindow_->details() ? *chartWindow_->details() : zodiara::ChartDetails{},
        .reading = readingView()->document(),
        .judgement = chartWindow_ ? chartWindow_->judgement() : std::nullopt,
        .engine = stateEngine_,
    };
}

void MainWindow::printChart() {
    // Nothing to print until the chart window has details.
    if (!chartWindow_ || !chartWindow_->details()) return;
    PrintChartReport(chartWindow_, dialogs_, chartReportContent());
}

void MainWindow::exportChartPdf() {
    // The same condition as printChart: no details, no PDF.
    if (!chartWindow_ || !chartWindow_->details()) return;
    ExportChartReportPdf(chartWindow_, dialogs_, chartReportContent());
}

void MainWindow::showAbout() {
    ShowAboutBox(this, dialogs_);
}

void MainWindow::openPage(WebPage page) {
    OpenWebPage(dialogs_, page);
}

void MainWindow::openHelp() {
    OpenWebPage(dialogs_, HelpAddress());
}

}  // namespace zodiara::ui
