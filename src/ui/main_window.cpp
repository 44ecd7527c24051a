#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <functional>

#include "about_box.h"
#include "chart/zones.h"
#include "dialogs.h"
#include "key_filter.h"
#include "reading_view.h"
#include "run/reading_form.h"
#include "run/run.h"
#include "storage/atomic_file.h"
#include "storage/reading_file.h"
#include "window_placement.h"

namespace zodiara::ui {
namespace {


// The reading panel's caption, and the one it has while its reading comes from the precise
// engine.
const QString kReadingCaption = QStringLiteral("Zodiara");
const QString kPreciseReadingCaption = QStringLiteral("Zodiara (precise positions)");

const QString kReadingFileFilter = QStringLiteral("Zodiara (*.zdr)");
const QString kReadingFileSuffix = QStringLiteral("zdr");
const QString kOpenTitle = QStringLiteral("Select the source file");

const QString kPreciseKey = QStringLiteral("Settings/PrecisePositions");

const QString kForumAdvert = QStringLiteral(
    "Talk about your chart with other stargazers in the Starhall astrology forum. Click here to visit!");
const QString kCobrandText = QStringLiteral(
    "Co-brand this software for your site. Increase loyalty and traffic to your site. "
    "The Help menu above has more about this program. Click Here for more info on co-branding.");
const QString kFullBrandText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website. Click here for more details.");

// A label that opens a page when clicked, or when it has the focus and Space or Enter is
// pressed.
class LinkLabel final : public QLabel {
public:
    LinkLabel(const QString& text, std::function<void()> activate, QWidget* parent = nullptr)
        : QLabel(text, parent), activate_(std::move(activate)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setWordWrap(true);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
        setPalette(pal);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            activate_();
        QLabel::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                activate_();
                return;
            default:
                QLabel::keyPressEvent(event);
        }
    }

private:
    std::function<void()> activate_;
};

// The font of the panel captions and the reading panel's buttons.
QFont CaptionFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// The application's font with family, size and weight set explicitly, so that the controls
// inside a panel do not take over the panel's caption font.
QFont BodyFont() {
    QFont font = QApplication::font();
    font.setFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF());
    else font.setPixelSize(font.pixelSize());
    font.setBold(false);
    return font;
}

QComboBox* MakeList(const char* name, const QString& accessibleName) {
    auto* list = new QComboBox;
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setAccessibleName(accessibleName);
    list->setMaxVisibleItems(15);
    return list;
}

QLineEdit* MakeBox(const char* name, const QString& accessibleName) {
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    return box;
}

QLineEdit* MakeAngleBox(const char* name, const QString& accessibleName) {
    QLineEdit* box = MakeBox(name, accessibleName);
    box->setMaxLength(3);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    return box;
}

QLabel* MakeLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QLabel* MakeHint(const QString& text) {
    auto* hint = new QLabel(text);
    QFont f = hint->font();
    f.setPointSizeF(f.pointSizeF() > 0 ? f.pointSizeF() * 0.85 : 8.0);
    hint->setFont(f);
    return hint;
}

QStringList Numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) items << QString::number(n);
    return items;
}

// Checks one button of an option pair, or none of them. A group that has one button
// checked keeps one checked when the user clicks, so "none" can only be set from here.
void SetOptionPair(QRadioButton* first, QRadioButton* second, bool firstOn, bool secondOn) {
    first->setAutoExclusive(false);
    second->setAutoExclusive(false);
    first->setChecked(firstOn);
    second->setChecked(secondOn && !firstOn);
    first->setAutoExclusive(true);
    second->setAutoExclusive(true);
}

void SelectIndex(QComboBox* list, int index) {
    if (index >= 0 && index < list->count()) list->setCurrentIndex(index);
}

void SelectText(QComboBox* list, const std::string& text) {
    const int index = list->findText(QString::fromStdString(text), Qt::MatchExactly);
    if (index >= 0) list->setCurrentIndex(index);
}

// The settings store of the application, kept under the executable's name.
std::unique_ptr<QSettings> ApplicationSettings() {
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty()) name = QStringLiteral("zodiara");
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, name, name);
}

// A name typed without extension gets the reading file's one, as the save dialog does it:
// only when the last part of the path has no dot at all and is not a folder.
QString WithReadingSuffix(const QString& path) {
    return QFile::decodeName(zodiara::WithReadingFileExtension(QFile::encodeName(path).toStdString()).c_str());
}

// The question before a save that would leave characters out, naming each field and what it
// would lose.
QString LostCharactersQuestion(const std::vector<zodiara::LostCharacters>& lost) {
    QStringList parts;
    for (const auto& field : lost) {
        parts << QStringLiteral("%1 would lose \"%2\"")
                     .arg(QString::fromStdString(field.field), QString::fromStdString(field.characters));
    }
    return QStringLiteral("The file cannot hold some characters: %1. Save without them?")
        .arg(parts.join(QStringLiteral(", ")));
}

// Texts of the storage routines name files with the bytes the file system uses.
QString FromFileSystemText(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

}  // namespace

MainWindow::MainWindow(UserDialogs& dialogs, QWidget* parent)
    : MainWindow(dialogs, ApplicationSettings(), nullptr, parent) {}

MainWindow::MainWindow(UserDialogs& dialogs, QSettings& settings, QWidget* parent)
    : MainWindow(dialogs, nullptr, &settings, parent) {}

MainWindow::MainWindow(UserDialogs& dialogs, std::unique_ptr<QSettings> ownSettings, QSettings* givenSettings,
                       QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      ownSettings_(std::move(ownSettings)),
      settings_(givenSettings ? *givenSettings : *ownSettings_) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kProgramCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createActions();
    createMenus();
    createEntryPanel();
    createReadingPanel();
    createLinkLabels();
    createCentralArea();
    createKeyFilters();
    setTabOrder();
    loadLists();
    showEntryPanel();
}

MainWindow::~MainWindow() = default;

void MainWindow::createActions() {
    auto make = [this](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    mnuCalculate_ = make("mnuCalculate", QStringLiteral("Get My Natal &Chart"));
    mnuPrecise_ = make("mnuPrecise", QStringLiteral("&Precise Positions"));
    mnuPrecise_->setCheckable(true);
    // Off unless the user switched it on in an earlier run; only "true" counts as on.
    mnuPrecise_->setChecked(settings_.value(kPreciseKey).toString() == QLatin1String("true"));
    mnuExit_ = make("mnuExit", QStringLiteral("&Exit"));
    mnuOnline_ = make("mnuOnline", QStringLiteral("&Online Help"));
    mnuVisit_ = make("mnuVisit", QStringLiteral("&Visit Us Online"));
    mnuUpdate_ = make("mnuUpdate", QStringLiteral("Check for Software &Update"));
    mnuAbout_ = make("mnuAbout", QStringLiteral("&About Software"));
    mnuDonate_ = make("mnuDonate", QStringLiteral("Donate"));
    mnuMakeMoney_ = make("mnuMakeMoney", QStringLiteral("Make Money &Online"));
    // Stored switched off in the window's design: neither shown nor enabled.
    mnuMakeMoney_->setVisible(false);
    mnuMakeMoney_->setEnabled(false);

    connect(mnuCalculate_, &QAction::triggered, this, &MainWindow::calculate);
    connect(mnuPrecise_, &QAction::toggled, this, &MainWindow::usePrecisePositions);
    connect(mnuExit_, &QAction::triggered, this, &QWidget::close);
    connect(mnuOnline_, &QAction::triggered, this, [this] { openPage(WebPage::OnlineHelp); });
    connect(mnuVisit_, &QAction::triggered, this, [this] { openPage(WebPage::ForumHome); });
    connect(mnuUpdate_, &QAction::triggered, this, [this] { openPage(WebPage::Download); });
    connect(mnuAbout_, &QAction::triggered, this, &MainWindow::showAbout);
    connect(mnuDonate_, &QAction::triggered, this, [this] { openPage(WebPage::Donate); });
    connect(mnuMakeMoney_, &QAction::triggered, this, [this] { openPage(WebPage::FullyBranded); });
}

void MainWindow::createMenus() {
    mnuFile_ = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    mnuFile_->addAction(mnuCalculate_);
    mnuFile_->addAction(mnuPrecise_);
    mnuFile_->addSeparator()->setObjectName(QStringLiteral("mnuFileSep"));
    mnuFile_->addAction(mnuExit_);

    mnuHelp_ = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp_->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp_->addAction(mnuOnline_);
    mnuHelp_->addAction(mnuVisit_);
    mnuHelp_->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep1"));
    mnuHelp_->addAction(mnuUpdate_);
    mnuHelp_->addSeparator()->setObjectName(QStringLiteral("mnuHelpSep2"));
    mnuHelp_->addAction(mnuAbout_);

    menuBar()->addAction(mnuDonate_);
    // The branded-edition item is kept switched off and out of the menu bar: a hidden item
    // there would still claim Alt+O, which belongs to "&Open Previously Saved Reading".
    addAction(mnuMakeMoney_);
}

void MainWindow::createEntryPanel() {
    frame1_ = new QGroupBox(QStringLiteral("Personal Details"));
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFont(CaptionFont());
    auto* form = new QWidget;
    form->setFont(BodyFont());

    txtName_ = MakeBox("txtName", QStringLiteral("Name"));
    txtName_->setMinimumWidth(220);
    cboMonth_ = MakeList("cboMonth", QStringLiteral("Birthday month"));
    cboDate_ = MakeList("cboDate", QStringLiteral("Birthday day"));
    cboYear_ = MakeList("cboYear", QStringLiteral("Birthday year"));
    cboHour_ = MakeList("cboHour", QStringLiteral("Time Of Birth hour"));
    cboMinute_ = MakeList("cboMinute", QStringLiteral("Time Of Birth minute"));
    chkDST_ = new QCheckBox(QStringLiteral("&Daylight Saving Time"));
    chkDST_->setObjectName(QStringLiteral("chkDST"));
    chkDST_->setCheckState(Qt::Unchecked);
    // A grayed box (set from outside) is left three-state only until the user clicks it.
    connect(chkDST_, &QCheckBox::clicked, this, [this] { chkDST_->setTristate(false); });
    cboTimeZone_ = MakeList("cboTimeZone", QStringLiteral("Time Zone"));
    cboTimeZone_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    txtLatD_ = MakeAngleBox("txtLatD", QStringLiteral("Latitude degrees"));
    txtLatM_ = MakeAngleBox("txtLatM", QStringLiteral("Latitude minutes"));
    txtLonD_ = MakeAngleBox("txtLonD", QStringLiteral("Longitude degrees"));
    txtLonM_ = MakeAngleBox("txtLonM", QStringLiteral("Longitude minutes"));

    auto makePair = [](const char* frameName, const QString& accessibleName, const char* firstName,
                       const QString& firstText, const char* secondName, const QString& secondText,
                       QRadioButton*& first, QRadioButton*& second) {
        auto* frame = new QFrame;
        frame->setObjectName(QLatin1String(frameName));
        frame->setAccessibleName(accessibleName);
        frame->setFrameShape(QFrame::StyledPanel);
        first = new QRadioButton(firstText, frame);
        first->setObjectName(QLatin1String(firstName));
        second = new QRadioButton(secondText, frame);
        second->setObjectName(QLatin1String(secondName));
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(6, 2, 6, 2);
        row->addWidget(first);
        row->addWidget(second);
        return frame;
    };
    frame3_ = makePair("Frame3", QStringLiteral("Latitude direction"), "optLatSouth_0", QStringLiteral("&South"),
                       "optLatSouth_1", QStringLiteral("Nor&th"), optSouth_, optNorth_);
    frame4_ = makePair("Frame4", QStringLiteral("Longitude direction"), "optLongEast_0", QStringLiteral("&East"),
                       "optLongEast_1", QStringLiteral("&West"), optEast_, optWest_);
    optNorth_->setChecked(true);
    optEast_->setChecked(true);

    txtCity_ = MakeBox("txtCity", QStringLiteral("City"));
    txtState_ = MakeBox("txtState", QStringLiteral("State"));
    txtCountry_ = MakeBox("txtCountry", QStringLiteral("Country"));

    command1_ = new QPushButton(QStringLiteral("Click here to find Latitude && Longitude"));
    command1_->setObjectName(QStringLiteral("Command1"));
    cmdCalculate_ = new QPushButton(QStringLiteral("&Get My Zodiara Reading"));
    cmdCalculate_->setObjectName(QStringLiteral("cmdCalculate"));
    cmdOpen_ = new QPushButton(QStringLiteral("&Open Previously Saved Reading"));
    cmdOpen_->setObjectName(QStringLiteral("cmdOpen"));
    connect(command1_, &QPushButton::clicked, this, &MainWindow::findLocation);
    connect(cmdCalculate_, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(cmdOpen_, &QPushButton::clicked, this, &MainWindow::openReading);

    // Left column: one row per label.
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(8);
    int row = 0;
    auto addRow = [&](QLabel* label, std::initializer_list<QWidget*> fields) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        for (QWidget* field : fields) line->addWidget(field);
        line->addStretch(1);
        if (label) left->addWidget(label, row, 0);
        left->addLayout(line, row, 1);
        ++row;
    };
    addRow(MakeLabel(QStringLiteral("&Name:"), txtName_), {txtName_});
    addRow(MakeLabel(QStringLiteral("B&irthday:"), cboMonth_), {cboMonth_, cboDate_, cboYear_});
    addRow(MakeLabel(QStringLiteral("Ti&me Of Birth:"), cboHour_),
           {cboHour_, cboMinute_, MakeHint(QStringLiteral("HH/MM/SS"))});
    addRow(nullptr, {chkDST_});
    addRow(MakeLabel(QStringLiteral("Time &Zone:"), cboTimeZone_), {cboTimeZone_});
    addRow(MakeLabel(QStringLiteral("&Latitude:"), txtLatD_),
           {txtLatD_, txtLatM_, MakeHint(QStringLiteral("DEG/MIN")), frame3_});
    addRow(MakeLabel(QStringLiteral("Longit&ude:"), txtLonD_),
           {txtLonD_, txtLonM_, MakeHint(QStringLiteral("DEG/MIN")), frame4_});

    // Right column: the place.
    auto* right = new QGridLayout;
    right->setHorizontalSpacing(8);
    right->addWidget(MakeLabel(QStringLiteral("&City:"), txtCity_), 0, 0);
    right->addWidget(txtCity_, 0, 1);
    right->addWidget(MakeLabel(QStringLiteral("St&ate:"), txtState_), 1, 0);
    right->addWidget(txtState_, 1, 1);
    right->addWidget(MakeLabel(QStringLiteral("Count&ry:"), txtCountry_), 2, 0);
    right->addWidget(txtCountry_, 2, 1);
    right->setRowStretch(3, 1);
    right->setColumnMinimumWidth(1, 160);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addSpacing(12);
    columns->addLayout(right, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addStretch(1);
    buttons->addWidget(cmdCalculate_);
    buttons->addWidget(cmdOpen_);

    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addLayout(columns);
    formLayout->addSpacing(6);
    formLayout->addLayout(buttons);

    auto* frameLayout = new QVBoxLayout(frame1_);
    frameLayout->addWidget(form);
}

void MainWindow::createReadingPanel() {
    frame2_ = new QGroupBox(kReadingCaption);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setFont(CaptionFont());

    rtb_ = new ReadingView;
    rtb_->setFont([] {
        QFont f = BodyFont();
        f.setPointSizeF(10.0);
        return f;
    }());
    rtb_->setShowReadingHandler([this] { showReadingPanel(); });

    cmdSave_ = new QPushButton(QStringLiteral("&Save"));
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdBack_ = new QPushButton(QStringLiteral("&Back"));
    cmdBack_->setObjectName(QStringLiteral("cmdBack"));
    for (QPushButton* button : {cmdSave_, cmdBack_}) {
        button->setFont(CaptionFont());
        button->setMinimumWidth(80);
    }
    connect(cmdSave_, &QPushButton::clicked, this, &MainWindow::saveReading);
    connect(cmdBack_, &QPushButton::clicked, this, &MainWindow::showEntryPanel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdBack_);
    auto* layout = new QVBoxLayout(frame2_);
    layout->addWidget(rtb_, 1);
    layout->addLayout(buttons);
}

void MainWindow::createLinkLabels() {
    label8_ = new LinkLabel(kForumAdvert, [this] { openPage(WebPage::ForumHome); });
    label8_->setObjectName(QStringLiteral("Label8"));
    label8_->setWordWrap(false);
    label8_->setAlignment(Qt::AlignCenter);

    lblCobrand_ = new LinkLabel(kCobrandText, [this] { openPage(WebPage::CoBrand); });
    lblCobrand_->setObjectName(QStringLiteral("lblCobrand"));
    lblFullBrand_ = new LinkLabel(kFullBrandText, [this] { openPage(WebPage::FullyBranded); });
    lblFullBrand_->setObjectName(QStringLiteral("lblFullBrand"));

    fraFullBrand_ = new QFrame;
    fraFullBrand_->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand_->setFrameShape(QFrame::StyledPanel);
    auto* holder = new QWidget;
    auto* place = new QStackedLayout(holder);
    place->addWidget(lblFullBrand_);
    place->addWidget(lblCobrand_);
    place->setCurrentWidget(lblCobrand_);  // the co-branding offer is the one in front
    auto* frameLayout = new QVBoxLayout(fraFullBrand_);
    frameLayout->setContentsMargins(8, 4, 8, 4);
    frameLayout->addWidget(holder);
}

void MainWindow::createCentralArea() {
    panels_ = new QStackedWidget;
    panels_->setObjectName(QStringLiteral("panels"));
    panels_->addWidget(frame1_);
    panels_->addWidget(frame2_);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(label8_);
    layout->addWidget(panels_, 1);
    layout->addWidget(fraFullBrand_);
    setCentralWidget(central);
    // The window keeps the size its contents ask for; the user cannot resize it.
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::createKeyFilters() {
    lettersFilter_ = new KeyFilter(KeyFilterKind::Letters, dialogs_, this);
    for (QWidget* box : {static_cast<QWidget*>(txtName_), static_cast<QWidget*>(txtCity_),
                         static_cast<QWidget*>(txtState_), static_cast<QWidget*>(txtCountry_)})
        lettersFilter_->watch(box);
    digitsFilter_ = new KeyFilter(KeyFilterKind::Digits, dialogs_, this);
    for (QWidget* box : {txtLatD_, txtLatM_, txtLonD_, txtLonM_}) digitsFilter_->watch(box);
}

void MainWindow::setTabOrder() {
    const QList<QWidget*> order = {
        txtName_, cboDate_, cboMonth_, cboYear_, cboHour_, cboMinute_, cboTimeZone_,
        txtLatD_, txtLatM_, txtLonD_, txtLonM_, txtCity_, txtState_, txtCountry_, cmdCalculate_,
        optSouth_, optNorth_, optEast_, optWest_, chkDST_, command1_, cmdOpen_,
        rtb_, cmdSave_, cmdBack_, label8_, lblCobrand_, lblFullBrand_};
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::loadLists() {
    cboDate_->addItems(Numbers(1, 31));
    for (const char* month : kMonthNames) cboMonth_->addItem(QLatin1String(month));
    cboYear_->addItems(Numbers(kFirstYear, kLastYear));
    cboHour_->addItems(Numbers(0, 23));
    cboMinute_->addItems(Numbers(0, 59));
    InitZoneTables(state_.zones);
    for (int z = 0; z < kZoneCount; ++z)
        cboTimeZone_->addItem(QString::fromStdString(state_.zones.ZoneNameTable[static_cast<std::size_t>(z)]));
    for (QComboBox* list : {cboDate_, cboMonth_, cboYear_, cboHour_, cboMinute_, cboTimeZone_})
        list->setCurrentIndex(0);
    txtName_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(*this);
    }
}

bool MainWindow::isReadingShown() const {
    return panels_->currentWidget() == frame2_;
}

void MainWindow::showEntryPanel() {
    const bool wasReading = isReadingShown();
    panels_->setCurrentWidget(frame1_);
    if (wasReading) {
        QWidget* target = entryFocus_ ? entryFocus_.data() : txtName_;
        target->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::showReadingPanel() {
    if (!isReadingShown()) {
        QWidget* focus = focusWidget();
        entryFocus_ = (focus && frame1_->isAncestorOf(focus)) ? focus : nullptr;
    }
    panels_->setCurrentWidget(frame2_);
    rtb_->setFocus(Qt::OtherFocusReason);
}

zodiara::FormValues MainWindow::formValues() const {
    zodiara::FormValues f;
    f.name = txtName_->text().toStdString();
    f.monthIndex = cboMonth_->currentIndex();
    f.dayIndex = cboDate_->currentIndex();
    f.dayText = cboDate_->currentText().toStdString();
    f.yearText = cboYear_->currentText().toStdString();
    f.hourText = cboHour_->currentText().toStdString();
    f.minuteText = cboMinute_->currentText().toStdString();
    f.zoneIndex = cboTimeZone_->currentIndex();
    f.latDegText = txtLatD_->text().toStdString();
    f.latMinText = txtLatM_->text().toStdString();
    f.lonDegText = txtLonD_->text().toStdString();
    f.lonMinText = txtLonM_->text().toStdString();
    f.southSelected = optSouth_->isChecked();
    f.northSelected = optNorth_->isChecked();
    f.eastSelected = optEast_->isChecked();
    f.westSelected = optWest_->isChecked();
    switch (chkDST_->checkState()) {
        case Qt::Unchecked: f.daylightSaving = CheckState::Unchecked; break;
        case Qt::PartiallyChecked: f.daylightSaving = CheckState::Grayed; break;
        case Qt::Checked: f.daylightSaving = CheckState::Checked; break;
    }
    f.city = txtCity_->text().toStdString();
    f.state = txtState_->text().toStdString();
    f.country = txtCountry_->text().toStdString();
    return f;
}

void MainWindow::setFormValues(const zodiara::FormValues& f) {
    txtName_->setText(QString::fromStdString(f.name));
    SelectIndex(cboMonth_, f.monthIndex);
    SelectText(cboDate_, f.dayText);
    SelectText(cboYear_, f.yearText);
    SelectText(cboHour_, f.hourText);
    SelectText(cboMinute_, f.minuteText);
    SelectIndex(cboTimeZone_, f.zoneIndex);
    txtLonD_->setText(QString::fromStdString(f.lonDegText));
    txtLonM_->setText(QString::fromStdString(f.lonMinText));
    txtLatD_->setText(QString::fromStdString(f.latDegText));
    txtLatM_->setText(QString::fromStdString(f.latMinText));
    SetOptionPair(optEast_, optWest_, f.eastSelected, f.westSelected);
    SetOptionPair(optNorth_, optSouth_, f.northSelected, f.southSelected);
    switch (f.daylightSaving) {
        case CheckState::Unchecked: chkDST_->setCheckState(Qt::Unchecked); break;
        case CheckState::Checked: chkDST_->setCheckState(Qt::Checked); break;
        case CheckState::Grayed: chkDST_->setCheckState(Qt::PartiallyChecked); break;
    }
    txtCity_->setText(QString::fromStdString(f.city));
    txtState_->setText(QString::fromStdString(f.state));
    txtCountry_->setText(QString::fromStdString(f.country));
}

bool MainWindow::validateInput() {
    const auto failure = zodiara::ValidateInput(formValues());
    if (!failure) return true;
    reportInvalidInput(*failure);
    return false;
}

void MainWindow::reportInvalidInput(const zodiara::ValidationFailure& failure) {
    // The field to correct is on the entry panel; bring it to the front if it is not.
    showEntryPanel();
    const MessageIcon icon =
        failure.kind == zodiara::MessageKind::Error ? MessageIcon::Critical : MessageIcon::Information;
    dialogs_.showMessage(this, icon, QString::fromStdString(failure.message));
    if (QWidget* field = fieldWidget(failure.focus)) field->setFocus(Qt::OtherFocusReason);
    switch (failure.select) {
        case zodiara::OptionToSelect::South: SetOptionPair(optSouth_, optNorth_, true, false); break;
        case zodiara::OptionToSelect::East: SetOptionPair(optEast_, optWest_, true, false); break;
        case zodiara::OptionToSelect::None: break;
    }
}

QWidget* MainWindow::fieldWidget(zodiara::FormField field) const {
    using zodiara::FormField;
    switch (field) {
        case FormField::Name: return txtName_;
        case FormField::LatDeg: return txtLatD_;
        case FormField::LatMin: return txtLatM_;
        case FormField::LonDeg: return txtLonD_;
        case FormField::LonMin: return txtLonM_;
        case FormField::City: return txtCity_;
        case FormField::State: return txtState_;
        case FormField::Country: return txtCountry_;
        case FormField::None: return nullptr;
    }
    return nullptr;
}

void MainWindow::calculate() {
    const bool precise = precisePositions();
    const auto engine = precise ? zodiara::Engine::Precise : zodiara::Engine::Defined;
    if (const auto failure = zodiara::RunCalculation(formValues(), state_, *rtb_, engine)) {
        reportInvalidInput(*failure);
        return;
    }
    // Only a new reading changes the caption: it tells which engine placed the bodies of the
    // reading in the panel.
    showReadingCaption(precise);
}

bool MainWindow::precisePositions() const {
    return mnuPrecise_->isChecked();
}

void MainWindow::usePrecisePositions(bool on) {
    if (mnuPrecise_->isChecked() != on) {
        mnuPrecise_->setChecked(on);  // comes back here through the item's toggled signal
        return;
    }
    settings_.setValue(kPreciseKey, on);
    // A store that cannot be written only means the choice is not remembered next time; the
    // calculations of this run follow it all the same.
    settings_.sync();
    // The reading in front follows the choice at once, so that its caption and its bodies
    // never come from different engines. Its entries are those of the reading: the entry
    // panel cannot be changed while the reading is in front.
    if (isReadingShown()) calculate();
}

void MainWindow::showReadingCaption(bool precise) {
    frame2_->setTitle(precise ? kPreciseReadingCaption : kReadingCaption);
}

void MainWindow::findLocation() {
    const struct {
        QLineEdit* box;
        const char* message;
    } required[] = {{txtCity_, "Please Enter City"},
                    {txtState_, "Please Enter State"},
                    {txtCountry_, "Please Enter Country"}};
    for (const auto& check : required) {
        if (!check.box->text().isEmpty()) continue;
        dialogs_.showMessage(this, MessageIcon::Critical, QLatin1String(check.message));
        check.box->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!locationSearch_) return;

    LocationRequest request;
    request.city = txtCity_->text();
    request.state = txtState_->text();
    request.country = txtCountry_->text();
    request.phrase = request.city + QLatin1Char(' ') + request.state + QLatin1Char(' ') + request.country +
                     QStringLiteral(" Latitude Longitude");
    request.siteAddress = PageUrl(WebPage::ForumHome).toString();
    request.year = cboYear_->currentText().toInt();
    request.month = cboMonth_->currentIndex() + 1;
    request.day = cboDate_->currentText().toInt();
    request.hour = cboHour_->currentText().toInt();
    request.minute = cboMinute_->currentText().toInt();
    // The search may answer after this handler has ended, even after the window has gone.
    request.usePlace = [window = QPointer<MainWindow>(this)](const PlaceChoice& place) {
        if (window) window->applyPlace(place);
    };
    locationSearch_(request);
}

void MainWindow::applyPlace(const PlaceChoice& place) {
    txtLatD_->setText(QString::number(place.latDeg));
    txtLatM_->setText(QString::number(place.latMin));
    txtLonD_->setText(QString::number(place.lonDeg));
    txtLonM_->setText(QString::number(place.lonMin));
    SetOptionPair(optNorth_, optSouth_, place.north, !place.north);
    SetOptionPair(optEast_, optWest_, place.east, !place.east);
    if (place.zoneIndex >= 0) SelectIndex(cboTimeZone_, place.zoneIndex);
    chkDST_->setCheckState(Qt::Unchecked);
}

void MainWindow::setLocationSearch(LocationSearchHook hook) {
    locationSearch_ = std::move(hook);
}

QString MainWindow::chooseReadingFile(bool save, const QString& title, const QString& initialName) {
    FileRequest request;
    request.save = save;
    request.title = title;
    request.initialName = initialName;
    request.filter = kReadingFileFilter;
    request.defaultSuffix = kReadingFileSuffix;
    const QString path = dialogs_.chooseFile(this, request);
    if (path.isEmpty() || !save) return path;
    // Whatever dialog answered, a name typed without extension is saved as a reading file.
    return WithReadingSuffix(path);
}

void MainWindow::openReading() {
    const QString path = chooseReadingFile(false, kOpenTitle, QString());
    if (path.isEmpty()) return;
    const std::string filePath = QFile::encodeName(path).toStdString();
    if (!zodiara::HasReadingFileExtension(filePath)) {
        dialogs_.showMessage(this, MessageIcon::Critical, QString::fromUtf8(zodiara::kCheckFileMessage));
        return;
    }
    const zodiara::Result<std::string> content = zodiara::ReadReadingFile(filePath);
    if (!content) {
        dialogs_.showMessage(this, MessageIcon::Critical, FromFileSystemText(content.error().message));
        return;
    }
    // Each control takes its line on its own terms; a value it refuses leaves it as it was.
    zodiara::FormValues form = formValues();
    if (const zodiara::Status applied = zodiara::ApplyReadingFile(*content, form); !applied) {
        dialogs_.showMessage(this, MessageIcon::Critical, QString::fromStdString(applied.error().message));
        return;
    }
    setFormValues(form);
    calculate();
}

void MainWindow::saveReading() {
    const QString path = chooseReadingFile(true, kAppTitle, lastSaveFileName_);
    if (path.isEmpty()) return;
    lastSaveFileName_ = path;

    // The birth data of the reading in the panel, with the zone list position of now.
    const zodiara::EncodedReading encoded = zodiara::EncodeReadingFile(state_.birth, cboTimeZone_->currentIndex());
    if (!encoded.lost.empty() &&
        !dialogs_.askYesNo(this, MessageIcon::Information, LostCharactersQuestion(encoded.lost)))
        return;
    // The file is replaced only once the new one is completely written; on failure the user
    // is told, and a file that was there stays as it was.
    const zodiara::Status written = zodiara::WriteFileAtomically(QFile::encodeName(path).toStdString(), encoded.bytes);
    if (!written) dialogs_.showMessage(this, MessageIcon::Critical, FromFileSystemText(written.error().message));
}

void MainWindow::showAbout() {
    ShowAboutBox(this, dialogs_);
}

void MainWindow::openPage(WebPage page) {
    OpenWebPage(dialogs_, page);
}

}  // namespace zodiara::ui
