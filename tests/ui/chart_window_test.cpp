// The Chart window: opened on the reading in front from the reading panel or the File menu,
// its table of essential dignities, angles, sect and receptions for the worked birth, the
// house-system choice and its notice where a system has no houses, a window that follows new
// calculations, the size and system kept in the settings store, the table copied as text, the
// keyboard, and the place for the chart wheel.
//
// Reference values: the positions are the worked birth's (tests/common/worked_birth.h); the
// dignities are worked out by hand from them with the rules of essential_dignities.h (noted
// beside each row); the angles are those of scripts/crosscheck_angles.py, which computes
// them without the ephemeris library (see tests/core/houses_test.cpp).

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "chart_window.h"
#include "common/boundary_longitudes.h"
#include "common/worked_birth.h"
#include "dignity_table_model.h"
#include "reading/reading_sink.h"
#include "reading_view.h"
#include "run/chart_details.h"
#include "run/run.h"
#include "storage/reading_file.h"
#include "wheel_view.h"
#include "window_fixture.h"

namespace zodiara::ui::testing {
namespace {

using Column = DignityTableModel::Column;

constexpr double kAngleToleranceDeg = 1e-4;
constexpr double kWorkedAscendantDeg = 181.694457;  // crosscheck_angles.py
constexpr double kWorkedMidheavenDeg = 91.958744;   // crosscheck_angles.py

const QString kWorkedReceptions = QStringLiteral(
    "Moon and Mercury: mutual reception by domicile\n"
    "Mercury and Jupiter: mutual reception by exaltation");

// The number in the brackets of an angle's text: "1°41′ Libra (181.694462°)".
double BracketedDegrees(const QString& text) {
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.indexOf(QStringLiteral("°)"));
    if (open < 0 || close < open) return -1.0;
    return text.mid(open + 1, close - open - 1).toDouble();
}

void DeletePendingWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProcessEvents();
}

class ChartWindowTest : public WindowTest {
protected:
    void calculate() {
        button("cmdCalculate")->click();
        ASSERT_EQ(panelInFront(), readingPanel());
    }
    void calculateWorkedBirth() {
        enterWorkedBirth();
        calculate();
    }
    ChartWindow* openChart() {
        button("cmdChart")->click();
        ProcessEvents();
        return window.chartWindow();
    }
    void closeChart() {
        window.chartWindow()->close();
        DeletePendingWindows();
    }

    template <class T>
    static T* in(const QWidget* w, const char* name) {
        T* found = w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QTableView* table(const QWidget* chart) { return in<QTableView>(chart, "tblDignities"); }
    static QString label(const QWidget* chart, const char* name) { return in<QLabel>(chart, name)->text(); }
    static QString cell(const QWidget* chart, Body body, Column column) {
        const QAbstractItemModel* model = table(chart)->model();
        return model->index(static_cast<int>(Index(body)), column).data().toString();
    }
    static void pickSystem(const QWidget* chart, const QString& system) {
        QComboBox* list = in<QComboBox>(chart, "cboHouseSystem");
        const int index = list->findText(system, Qt::MatchExactly);
        ASSERT_GE(index, 0) << system.toStdString();
        list->setCurrentIndex(index);
    }
};

TEST_F(ChartWindowTest, ReadingPanelOpensTheWorkedBirthsTable) {
    calculateWorkedBirth();
    // Alt+R ("Cha&rt") reaches the button while the reading is in front.
    QApplication::setActiveWindow(&window);
    PressKey(window.readingView(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return window.chartWindow() != nullptr; }));  // the button is clicked visibly
    ChartWindow* chart = window.chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->objectName(), QStringLiteral("frmChart"));
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Chart"));
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->isWindow());
    EXPECT_EQ(chart->windowModality(), Qt::NonModal);
    // The zone with its offset, the daylight-saving hour and Universal Time (10:30 EST is 15:30 UT).
    EXPECT_TRUE(label(chart, "lblChartOf")
                    .startsWith(QStringLiteral("Ada Lovelace · 15 July 1980, 10:30 · Eastern Standard Time (EST), "
                                               "UTC-5:00, no daylight saving; 15 July 1980, 15:30 UT · New York")))
        << label(chart, "lblChartOf").toStdString();

    const struct {
        Body body;
        Column column;
        const char* text;
    } cells[] = {
        // Sun 23 Can 33: Cancer is the 10th sign from the Ascendant's Libra; term Jupiter
        // (19-26), face the Moon, water's rulers Venus, Mars, the Moon: peregrine.
        {Body::Sun, Column::BodyColumn, "Sun"},
        {Body::Sun, Column::SignColumn, "Cancer"},
        {Body::Sun, Column::DegreeColumn, "23°33′"},
        {Body::Sun, Column::HouseColumn, "10"},
        {Body::Sun, Column::DomicileColumn, ""},
        {Body::Sun, Column::TermColumn, ""},
        {Body::Sun, Column::PeregrineColumn, "-5"},
        {Body::Sun, Column::ScoreColumn, "-5"},
        // Moon 02 Vir 42: night ruler of earth in a day chart, shown unscored: peregrine.
        {Body::Moon, Column::HouseColumn, "12"},
        {Body::Moon, Column::TriplicityColumn, "night"},
        {Body::Moon, Column::ScoreColumn, "-5"},
        // Mercury 17 Can 32: its own term (13-19) and face (10-20).
        {Body::Mercury, Column::TermColumn, "+2"},
        {Body::Mercury, Column::FaceColumn, "+1"},
        {Body::Mercury, Column::PeregrineColumn, ""},
        {Body::Mercury, Column::ScoreColumn, "+3"},
        // Mars 03 Lib 02: opposite its Aries, term Saturn, face the Moon.
        {Body::Mars, Column::DegreeColumn, "3°02′"},
        {Body::Mars, Column::HouseColumn, "1"},
        {Body::Mars, Column::DetrimentColumn, "-5"},
        {Body::Mars, Column::PeregrineColumn, "-5"},
        {Body::Mars, Column::ScoreColumn, "-10"},
        // Jupiter 08 Vir 48: opposite its Pisces.
        {Body::Jupiter, Column::DetrimentColumn, "-5"},
        {Body::Jupiter, Column::ScoreColumn, "-10"},
        // The outer planets: sign, degree and house only.
        {Body::Uranus, Column::SignColumn, "Scorpio"},
        // Uranus retrograde: at opposition to the Sun about 11 May 1980 (Sun 21° Taurus,
        // Uranus 21° Scorpio), it stations direct some 75 days after, late in July.
        {Body::Uranus, Column::DegreeColumn, "21°52′ \u211E"},
        {Body::Uranus, Column::HouseColumn, "2"},
        {Body::Uranus, Column::PeregrineColumn, ""},
        {Body::Uranus, Column::ScoreColumn, ""},
        {Body::Pluto, Column::HouseColumn, "1"},
        {Body::Pluto, Column::TriplicityColumn, ""},
    };
    EXPECT_EQ(table(chart)->model()->rowCount(), 10);
    EXPECT_EQ(table(chart)->model()->columnCount(), Column::ColumnCount);
    for (const auto& c : cells)
        EXPECT_EQ(cell(chart, c.body, c.column), QString::fromUtf8(c.text))
            << BodyName(c.body) << " column " << c.column;

    const QString ascendant = label(chart, "lblAscendant");
    const QString midheaven = label(chart, "lblMidheaven");
    EXPECT_TRUE(ascendant.startsWith(QStringLiteral("1°41′ Libra ("))) << ascendant.toStdString();
    EXPECT_NEAR(BracketedDegrees(ascendant), kWorkedAscendantDeg, kAngleToleranceDeg);
    EXPECT_TRUE(midheaven.startsWith(QStringLiteral("1°57′ Cancer ("))) << midheaven.toStdString();
    EXPECT_NEAR(BracketedDegrees(midheaven), kWorkedMidheavenDeg, kAngleToleranceDeg);
    EXPECT_EQ(label(chart, "lblSect"), QStringLiteral("Day chart"));
    EXPECT_EQ(label(chart, "lblReceptions"), kWorkedReceptions);
    EXPECT_FALSE(in<QLabel>(chart, "lblHouseFallback")->isVisible());
    EXPECT_FALSE(in<QLabel>(chart, "lblChartError")->isVisible());
    EXPECT_EQ(in<QComboBox>(chart, "cboHouseSystem")->currentText(), QStringLiteral("Whole sign"));
    // A first window is as large as the whole table, with the wheel beside it (the test's
    // screen is 1600 × 1000 pixels).
    ProcessEvents();
    EXPECT_FALSE(table(chart)->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(table(chart)->verticalScrollBar()->isVisible());

    // What the window shows is the core's account of the run's own chart.
    const auto expected = ComputeChartDetails(window.chartState(), HouseSystem::WholeSign, Engine::Defined);
    ASSERT_TRUE(expected.ok());
    ASSERT_TRUE(chart->details().has_value());
    EXPECT_EQ(chart->details()->dignities, expected->dignities);
    EXPECT_EQ(chart->details()->houses, expected->houses);
}

// The File menu item and the button open the chart of the reading in front and only that;
// the button's access key is the only one of its letter while the reading is in front.
// The table's degrees are cut off as every other output cuts them (83.55° is 23°32′ Gemini, not
// 23°33′), and its columns are the chart's table fields in their order.
TEST(DignityTable, ShowsTheBoundaryLongitudesCutOffUnderItsHeadings) {
    ChartState state;
    NullSink sink;
    ASSERT_FALSE(RunCalculation(zodiara::testing::WorkedBirthForm(), state, sink));
    PerBody<double> longitudes;
    for (const Body body : kBodies) longitudes[body] = state.Longitude(body);
    const auto& edges = zodiara::testing::kBoundaryLongitudes;
    for (std::size_t i = 0; i < edges.size(); ++i) longitudes[kBodies[i]] = edges[i].longitudeDeg;
    const Result<ChartDetails> details = ComputeChartDetails(state.birth, *state.moment, longitudes, HouseSystem::WholeSign, Engine::Defined);
    ASSERT_TRUE(details);
    DignityTableModel model;
    model.setDetails(*details);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        EXPECT_EQ(model.cellText(kBodies[i], Column::DegreeColumn).toStdString(), edges[i].degreeMinute);
        EXPECT_EQ(model.cellText(kBodies[i], Column::SignColumn).toStdString(), edges[i].sign);
    }
    QStringList headings;
    for (int c = 0; c < model.columnCount(); ++c) headings << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headings.join(QLatin1Char(',')),
              QStringLiteral("Body,Sign,Degree,House,Domicile,Exaltation,Triplicity,Term,Face,Detriment,Fall,"
                             "Peregrine,Score,Accidental,Acc. score,Strength,Note"));
}

TEST_F(ChartWindowTest, OpensOnlyOnTheReadingInFrontWithAnAccessKeyOfItsOwn) {
    auto* item = window.findChild<QAction*>(QStringLiteral("mnuChart"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Cha&rt"));
    EXPECT_EQ(button("cmdChart")->text(), QStringLiteral("Cha&rt"));
    EXPECT_FALSE(item->isEnabled());
    window.showChart();
    EXPECT_EQ(window.chartWindow(), nullptr);

    calculateWorkedBirth();
    EXPECT_TRUE(item->isEnabled());
    QStringList keys;  // the access keys in reach: the reading panel's buttons and the menu bar
    for (QPushButton* b : readingPanel()->findChildren<QPushButton*>())
        keys << QKeySequence::mnemonic(b->text()).toString();
    for (QAction* a : window.menuBar()->actions())
        if (!QKeySequence::mnemonic(a->text()).isEmpty()) keys << QKeySequence::mnemonic(a->text()).toString();
    EXPECT_EQ(keys.count(QStringLiteral("Alt+R")), 1) << keys.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QStringList(keys).removeDuplicates(), 0) << keys.join(QLatin1Char(' ')).toStdString();

    item->trigger();
    ASSERT_NE(window.chartWindow(), nullptr);
    ChartWindow* chart = window.chartWindow();
    window.showChart();  // a second request brings the same window forward
    EXPECT_EQ(window.chartWindow(), chart);

    // Back on the form the item is off and Alt+R is the form's again; the window stays.
    button("cmdBack")->click();
    EXPECT_FALSE(item->isEnabled());
    PressKey(box("txtName"), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), box("txtCountry"));
    EXPECT_EQ(window.chartWindow(), chart);
}

TEST_F(ChartWindowTest, HouseSystemChoiceRecomputesAndIsRemembered) {
    calculateWorkedBirth();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    QComboBox* systems = in<QComboBox>(chart, "cboHouseSystem");
    QStringList names;
    for (int i = 0; i < systems->count(); ++i) names << systems->itemText(i);
    EXPECT_EQ(names, (QStringList{"Whole sign", "Placidus", "Koch", "Regiomontanus", "Campanus", "Equal", "Porphyry"}));
    EXPECT_EQ(cell(chart, Body::Moon, Column::HouseColumn), QStringLiteral("12"));

    std::vector<HouseSystem> shown;
    QObject::connect(chart, &ChartWindow::detailsChanged, chart,
                     [&shown](const ChartDetails& details) { shown.push_back(details.houses->system); });
    pickSystem(chart, QStringLiteral("Placidus"));
    // Moon at 152.7°: past the Placidus 11th cusp (125.48°), short of the 12th (155.80°).
    EXPECT_EQ(cell(chart, Body::Moon, Column::HouseColumn), QStringLiteral("11"));
    EXPECT_EQ(chart->houseSystem(), HouseSystem::Placidus);
    EXPECT_EQ(shown, std::vector<HouseSystem>{HouseSystem::Placidus});
    // The angles are the same in every system.
    EXPECT_TRUE(label(chart, "lblAscendant").startsWith(QStringLiteral("1°41′ Libra")));
    EXPECT_EQ(settings.value(QStringLiteral("Settings/ChartHouseSystem")).toString(), QStringLiteral("placidus"));

    // Size and system come back in the next window, from the store alone.
    const QSize remembered(1200, 520);
    chart->resize(remembered);
    ProcessEvents();
    closeChart();
    EXPECT_EQ(window.chartWindow(), nullptr);
    chart = openChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->size(), remembered);
    EXPECT_EQ(in<QComboBox>(chart, "cboHouseSystem")->currentText(), QStringLiteral("Placidus"));
    EXPECT_EQ(cell(chart, Body::Moon, Column::HouseColumn), QStringLiteral("11"));

    QSettings again(settings.fileName(), QSettings::IniFormat);
    ChartWindow fresh(again);
    fresh.show();
    EXPECT_EQ(fresh.size(), remembered);
    EXPECT_EQ(fresh.houseSystem(), HouseSystem::Placidus);
}

TEST_F(ChartWindowTest, StoreWithoutAUsableChoiceGivesWholeSignAndASizeForTheTable) {
    for (const QVariant& stored : {QVariant(QStringLiteral("Placidus")), QVariant(QStringLiteral("topocentric")),
                                   QVariant(3), QVariant(QString())}) {
        SCOPED_TRACE(stored.toString().toStdString());
        settings.setValue(QStringLiteral("Settings/ChartHouseSystem"), stored);
        settings.setValue(QStringLiteral("Settings/ChartWindowSize"), QStringLiteral("huge"));
        ChartWindow chart(settings);
        chart.show();
        EXPECT_EQ(chart.houseSystem(), HouseSystem::WholeSign);
        EXPECT_GE(chart.width(), chart.minimumSizeHint().width());
        EXPECT_GE(chart.height(), chart.minimumSizeHint().height());
    }
}

TEST_F(ChartWindowTest, SystemsWithoutHousesNearThePoleSayWhatIsShown) {
    enterWorkedBirth();
    box("txtLatD")->clear();
    type("txtLatD", QStringLiteral("70"));
    calculate();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    const struct {
        const char* system;
        const char* notice;
    } cases[] = {
        {"Placidus", "Placidus has no solution at this latitude; Porphyry houses are shown"},
        {"Koch", "Koch has no solution at this latitude; Porphyry houses are shown"},
        {"Regiomontanus", ""},
        {"Whole sign", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        pickSystem(chart, QLatin1String(c.system));
        QLabel* notice = in<QLabel>(chart, "lblHouseFallback");
        EXPECT_EQ(notice->text(), QLatin1String(c.notice));
        EXPECT_EQ(notice->isVisible(), *c.notice != '\0');
        EXPECT_EQ(chart->chartText().contains(QLatin1String(c.notice)), true);
        EXPECT_EQ(table(chart)->model()->rowCount(), 10);
    }
}

// At the North Pole there are no angles or houses: the table stands without its house
// column's numbers, the window says so, and the wheel shows nothing rather than a chart
// drawn on made-up angles.
TEST_F(ChartWindowTest, AtThePoleTheTableStandsWithoutHouses) {
    enterWorkedBirth();
    box("txtLatD")->clear();
    type("txtLatD", QStringLiteral("90"));
    box("txtLatM")->clear();
    type("txtLatM", QStringLiteral("0"));
    calculate();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    pickSystem(chart, QStringLiteral("Placidus"));
    EXPECT_EQ(table(chart)->model()->rowCount(), 10);
    EXPECT_EQ(cell(chart, Body::Sun, Column::HouseColumn), QString());
    EXPECT_EQ(cell(chart, Body::Mercury, Column::ScoreColumn), QStringLiteral("+3"));
    EXPECT_EQ(label(chart, "lblAscendant"), QStringLiteral("-"));
    EXPECT_EQ(label(chart, "lblSect"), QStringLiteral("Day chart"));
    EXPECT_TRUE(chart->chartText().contains(QStringLiteral("Houses\tnone at the poles"))) << chart->chartText().toStdString();
    auto* wheel = qobject_cast<WheelView*>(chart->wheel());
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->hasChart());
}

// A new calculation (a changed birth, the other engine, a file opened) shows in the window
// that is open; a chart the core cannot work out is said in words, with nothing of the chart
// before left standing.
TEST_F(ChartWindowTest, FollowsEveryNewCalculation) {
    calculateWorkedBirth();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(label(chart, "lblSect"), QStringLiteral("Day chart"));

    button("cmdBack")->click();
    pick("cboHour", QStringLiteral("22"));  // the Sun well below the horizon
    calculate();
    EXPECT_EQ(window.chartWindow(), chart);
    EXPECT_EQ(label(chart, "lblSect"), QStringLiteral("Night chart"));
    EXPECT_TRUE(label(chart, "lblChartOf").contains(QStringLiteral("22:30")));

    window.findChild<QAction*>(QStringLiteral("mnuPrecise"))->trigger();  // computes the reading again
    EXPECT_TRUE(label(chart, "lblChartOf").endsWith(QStringLiteral(" · precise positions")));
    const auto precise = ComputeChartDetails(window.chartState(), HouseSystem::WholeSign, Engine::Precise);
    ASSERT_TRUE(precise.ok());
    ASSERT_TRUE(chart->details().has_value());
    EXPECT_EQ(chart->details()->longitudesDeg, precise->longitudesDeg);
    EXPECT_EQ(chart->details()->preciseSign, PerBody<std::optional<Sign>>{});  // no sign in doubt
    window.findChild<QAction*>(QStringLiteral("mnuPrecise"))->trigger();

    // A file whose latitude has four digits: the box takes all of them, a place with no houses.
    BirthData far = window.chartState().birth;
    far.LatDeg = 1234;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("far.zdr"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const std::string bytes = EncodeReadingFile(far, zodiara::testing::kEasternStandardTime).bytes;
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    button("cmdBack")->click();
    dialogs.fileAnswers.push_back(file);
    button("cmdOpen")->click();
    ASSERT_EQ(panelInFront(), readingPanel());
    EXPECT_EQ(window.chartState().birth.LatDeg, 1234);
    QLabel* error = in<QLabel>(chart, "lblChartError");
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), QStringLiteral("The birth place has no houses: its latitude or longitude is out of range."));
    EXPECT_FALSE(chart->details().has_value());
    EXPECT_FALSE(in<QSplitter>(chart, "splChart")->isVisible());
    EXPECT_EQ(table(chart)->model()->rowCount(), 0);
    EXPECT_FALSE(in<QPushButton>(chart, "cmdCopy")->isEnabled());
    EXPECT_TRUE(label(chart, "lblChartOf").contains(QStringLiteral("1234°43′N")));

    // The next good chart brings the table back.
    button("cmdBack")->click();
    box("txtLatD")->clear();
    type("txtLatD", QStringLiteral("40"));
    pick("cboHour", QStringLiteral("10"));
    calculate();
    EXPECT_FALSE(error->isVisible());
    EXPECT_TRUE(in<QSplitter>(chart, "splChart")->isVisible());
    EXPECT_EQ(cell(chart, Body::Sun, Column::DegreeColumn), QStringLiteral("23°33′"));
}

// Madrid, CET, 40°25' North, 3°42' West, 15 July 1980 10:30: the defined Moon stands at
// 0°40' Virgo, the precise one at 29°39' Leo (see tests/core/chart_details_test.cpp).
TEST_F(ChartWindowTest, SignInDoubtIsNotedWhileTheDefinedEngineIsInUse) {
    FormValues madrid = zodiara::testing::WorkedBirthForm();
    madrid.zoneIndex = list("cboTimeZone")->findText(QStringLiteral("Central European Time,CET,+1.0"));
    madrid.latDegText = "40", madrid.latMinText = "25", madrid.lonDegText = "3", madrid.lonMinText = "42";
    madrid.city = "Madrid", madrid.state = "Madrid", madrid.country = "Spain";
    window.setFormValues(madrid);
    calculate();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(cell(chart, Body::Moon, Column::SignColumn), QStringLiteral("Virgo"));
    for (const Body body : kBodies)
        EXPECT_EQ(cell(chart, body, Column::NoteColumn), body == Body::Moon ? QStringLiteral("precise: Leo") : QString())
            << BodyName(body);

    window.findChild<QAction*>(QStringLiteral("mnuPrecise"))->trigger();
    EXPECT_EQ(cell(chart, Body::Moon, Column::SignColumn), QStringLiteral("Leo"));
    EXPECT_EQ(cell(chart, Body::Moon, Column::NoteColumn), QString());
}

TEST_F(ChartWindowTest, TableAndChartCopyAsTabSeparatedText) {
    calculateWorkedBirth();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    QTableView* view = table(chart);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString header = QStringLiteral(
        "Body\tSign\tDegree\tHouse\tDomicile\tExaltation\tTriplicity\tTerm\tFace\tDetriment\tFall\tPeregrine\tScore\t"
        "Accidental\tAcc. score\tStrength\tNote");

    // Nothing selected: the whole table.
    clipboard->clear();
    view->setFocus();
    PressKey(view, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = clipboard->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 12);  // the header, ten bodies, the end of the last line
    EXPECT_EQ(lines[0], header);
    // The defined engine judges no accidental dignities: their columns stay empty.
    EXPECT_EQ(lines[1], QStringLiteral("Sun\tCancer\t23°33′\t10\t\t\t\t\t\t\t\t-5\t-5\t\t\t\t"));
    EXPECT_EQ(lines[5], QStringLiteral("Mars\tLibra\t3°02′\t1\t\t\t\t\t\t-5\t\t-5\t-10\t\t\t\t"));
    EXPECT_EQ(lines[8], QStringLiteral("Uranus\tScorpio\t21°52′ \u211E\t2\t\t\t\t\t\t\t\t\t\t\t\t\t"));
    EXPECT_EQ(lines[11], QString());

    // A selection: its rows and columns, a cell of them left unselected copied empty.
    const QAbstractItemModel* model = view->model();
    const auto select = [&](int row, int firstColumn, int lastColumn) {
        view->selectionModel()->select(QItemSelection(model->index(row, firstColumn), model->index(row, lastColumn)),
                                       QItemSelectionModel::Select);
    };
    select(2, Column::TermColumn, Column::ScoreColumn);
    PressKey(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Term\tFace\tDetriment\tFall\tPeregrine\tScore\n+2\t+1\t\t\t\t+3\n"));
    view->clearSelection();
    select(0, Column::BodyColumn, Column::BodyColumn);
    select(4, Column::ScoreColumn, Column::ScoreColumn);
    PressKey(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Body\tScore\nSun\t\n\t-10\n"));

    // Copy: everything the window shows.
    in<QPushButton>(chart, "cmdCopy")->click();
    const QString all = clipboard->text();
    EXPECT_EQ(all, chart->chartText());
    EXPECT_TRUE(all.startsWith(label(chart, "lblChartOf") + QStringLiteral("\n\n") + header + QLatin1Char('\n')));
    for (const QString& line :
         {QStringLiteral("Ascendant\t") + label(chart, "lblAscendant"), QStringLiteral("Midheaven\t") + label(chart, "lblMidheaven"),
          QStringLiteral("Houses\tWhole sign"), QStringLiteral("Sect\tDay chart"),
          QStringLiteral("Reception\tMoon and Mercury: mutual reception by domicile"),
          QStringLiteral("Reception\tMercury and Jupiter: mutual reception by exaltation")})
        EXPECT_TRUE(all.contains(QLatin1Char('\n') + line + QLatin1Char('\n'))) << line.toStdString();
}

// A judgement made by hand for the worked birth's details (whole-sign houses from Libra): the
// Sun's accidental state, Saturn and Pluto retrograde, the nodes, the Lots, a full Moon, the
// planetary hour and a tie for the almuten.
Judgement HandJudgement() {
    Judgement j;
    j.speedsDegPerDay.values.fill(0.5);
    j.speedsDegPerDay[Body::Saturn] = -0.01;
    j.speedsDegPerDay[Body::Pluto] = -0.02;
    PerBody<std::optional<AccidentalDignities>> accidental;
    accidental[Body::Sun] = AccidentalDignities{{{AccidentalKind::House, "house 10", 5},
                                                 {AccidentalKind::Slow, "slow", -2},
                                                 {AccidentalKind::Partile, "partile trine Jupiter", 4},
                                                 {AccidentalKind::Partile, "partile conjunction South Node", -4},
                                                 {AccidentalKind::FixedStar, "Regulus", 6}},
                                                9,
                                                4};
    accidental[Body::Saturn] = AccidentalDignities{{{AccidentalKind::Retrograde, "retrograde", -5}}, -5, -8};
    j.accidental = accidental;
    j.nodes = {151.1753, 331.1753};
    j.lots = Lots{354.0, 9.5};
    j.syzygy = {SyzygyKind::Full, 2444430.1, 288.25, ClockReading{1980, 6, 27, 14, 25, 0}};
    j.planetaryHour = PlanetaryHour{Body::Mars, Body::Venus, 4};
    j.almuten = Almuten{{5, 3, 0, 9, 9, 2, 1}, {Body::Venus, Body::Mars}};
    return j;
}

// The judgement in the table (℞ after the degree, the accidental conditions as short marks
// with the full text in the tooltip and the copied text, the accidental score and the
// strength), below it line by line, and on the wheel; the defined engine's own judgement says
// why there are no accidental dignities.
TEST_F(ChartWindowTest, JudgementInTheTableBelowItAndOnTheWheel) {
    calculateWorkedBirth();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->details() && chart->judgement());
    EXPECT_TRUE(label(chart, "lblJudgement").contains(QString::fromUtf8(kAccidentalNeedPrecise).toHtmlEscaped()));
    EXPECT_TRUE(table(chart)->isColumnHidden(Column::AccidentalColumn));
    EXPECT_TRUE(chart->chartText().contains(QStringLiteral("\nAccidental dignities\t") +
                                            QString::fromUtf8(kAccidentalNeedPrecise) + QLatin1Char('\n')));
    EXPECT_EQ(cell(chart, Body::Sun, Column::AccidentalColumn), QString());

    chart->setDetails(*chart->details(), HandJudgement());
    EXPECT_FALSE(table(chart)->isColumnHidden(Column::AccidentalColumn));
    const struct {
        Body body;
        Column column;
        const char* text;
    } cells[] = {
        {Body::Sun, Column::DegreeColumn, "23°33′"},
        {Body::Saturn, Column::DegreeColumn, "22°51′ \u211E"},
        {Body::Pluto, Column::DegreeColumn, "19°19′ \u211E"},
        {Body::Sun, Column::AccidentalColumn, "H10 Sl \u25B3\u2643 \u260C\u260B Reg"},
        {Body::Sun, Column::AccidentalScoreColumn, "+9"},
        {Body::Sun, Column::StrengthColumn, "+4"},
        {Body::Saturn, Column::AccidentalColumn, "\u211E"},
        {Body::Saturn, Column::AccidentalScoreColumn, "-5"},
        {Body::Saturn, Column::StrengthColumn, "-8"},
        {Body::Moon, Column::AccidentalColumn, ""},
        {Body::Pluto, Column::StrengthColumn, ""},
    };
    for (const auto& c : cells)
        EXPECT_EQ(cell(chart, c.body, c.column), QString::fromUtf8(c.text)) << BodyName(c.body) << " column " << c.column;
    const QString sunInFull =
        QStringLiteral("house 10 +5, slow -2, partile trine Jupiter +4, partile conjunction South Node -4, Regulus +6");
    const QModelIndex sunConditions = table(chart)->model()->index(0, Column::AccidentalColumn);
    EXPECT_EQ(sunConditions.data(Qt::ToolTipRole).toString(), sunInFull);
    EXPECT_EQ(sunConditions.data(Qt::AccessibleTextRole).toString(), sunInFull);
    EXPECT_TRUE(chart->chartText().contains(QStringLiteral("\t-5\t-5\t") + sunInFull + QStringLiteral("\t+9\t+4\t\n")))
        << chart->chartText().toStdString();

    // Below the table, and in the copied text, line by line.
    const QString text = chart->chartText();
    for (const QString& line : {
             QStringLiteral("North Node\t1°10′ Virgo (151.175300°), house 12"),
             QStringLiteral("South Node\t1°10′ Pisces (331.175300°), house 6"),
             QStringLiteral("Lot of Fortune\t24°00′ Pisces (354.000000°), house 6"),
             QStringLiteral("Lot of Spirit\t9°30′ Aries (9.500000°), house 7"),
             QStringLiteral("Prenatal syzygy\tFull Moon, 27 June 1980, 14:25, 18°15′ Capricorn (288.250000°)"),
             QStringLiteral("Planetary day\tMars"),
             QStringLiteral("Planetary hour\tVenus (hour 4 of 24)"),
             QStringLiteral("Almuten\tVenus and Mars (points: Sun 5, Moon 3, Mercury 0, Venus 9, Mars 9, Jupiter 2, Saturn 1)"),
         }) {
        EXPECT_TRUE(text.contains(QLatin1Char('\n') + line + QLatin1Char('\n'))) << line.toStdString();
        EXPECT_TRUE(label(chart, "lblJudgement").contains(line.section(QLatin1Char('\t'), 1).toHtmlEscaped()))
            << line.toStdString();
    }
    EXPECT_FALSE(text.contains(QString::fromUtf8(kAccidentalNeedPrecise)));

    // The wheel beside the table has the marks and the ℞.
    auto* wheel = qobject_cast<WheelView*>(chart->wheel());
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->markText(WheelMark::NorthNode), QStringLiteral("North Node 1°10′ Virgo, house 12"));
    EXPECT_EQ(wheel->markText(WheelMark::Fortune), QStringLiteral("Lot of Fortune 24°00′ Pisces, house 6"));
    EXPECT_TRUE(wheel->bodyText(Body::Saturn).startsWith(QStringLiteral("Saturn 22°51′ Virgo \u211E, house 12")));
    EXPECT_TRUE(wheel->bodyText(Body::Sun).endsWith(QStringLiteral(
        "; accidental: house 10 +5, slow \u22122, partile trine Jupiter +4, partile conjunction South Node \u22124, "
        "Regulus +6, score +9, strength +4")))
        << wheel->bodyText(Body::Sun).toStdString();

    // Where the Sun does not rise or set, and a judgement that failed.
    Judgement polar = HandJudgement();
    polar.planetaryHour.reset();
    chart->setDetails(*chart->details(), polar);
    EXPECT_TRUE(chart->chartText().contains(QStringLiteral("\nPlanetary hour\tThe Sun does not rise or set there that day\n")));
    chart->setDetails(*chart->details(), Error{"The syzygy could not be found."});
    EXPECT_TRUE(label(chart, "lblJudgement").contains(QStringLiteral("The syzygy could not be found.")));
    EXPECT_EQ(cell(chart, Body::Sun, Column::AccidentalColumn), QString());
    EXPECT_FALSE(wheel->layout().marks[WheelMark::NorthNode].has_value());
}

TEST_F(ChartWindowTest, KeyboardReachesEveryControlAndEscapeCloses) {
    calculateWorkedBirth();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(WaitUntil([chart] { return QApplication::activeWindow() == chart; }));

    const QStringList expected = {"cboHouseSystem", "tblDignities", "wheelView", "cmdCopy",
                                  "cmdPrint",       "cmdExportPdf", "cmdClose"};
    QStringList seen;
    QWidget* w = in<QWidget>(chart, "cboHouseSystem");
    for (int guard = 0; guard < 100 && seen.size() < expected.size(); ++guard, w = w->nextInFocusChain())
        if (expected.contains(w->objectName()) && !seen.contains(w->objectName())) seen << w->objectName();
    EXPECT_EQ(seen, expected);
    for (QWidget* control : chart->findChildren<QWidget*>()) {
        if (control->focusPolicy() & Qt::TabFocus) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
    EXPECT_FALSE(table(chart)->tabKeyNavigation());

    // Alt+H goes to the house system; the arrows move through the table.
    QTableView* view = table(chart);
    view->setFocus();
    PressKey(view, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(chart, "cboHouseSystem"));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    PressKey(view, Qt::Key_Down);
    PressKey(view, Qt::Key_Right);
    EXPECT_EQ(view->currentIndex(), view->model()->index(1, 1));

    PressKey(view, Qt::Key_Escape);
    DeletePendingWindows();
    EXPECT_EQ(window.chartWindow(), nullptr);
}

TEST_F(ChartWindowTest, WheelTakesThePlaceBesideTheDetailsAndHearsOfEveryChart) {
    calculateWorkedBirth();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    auto* splitter = in<QSplitter>(chart, "splChart");
    // The main window puts the chart wheel there.
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_NE(qobject_cast<WheelView*>(splitter->widget(1)), nullptr);

    QPointer<QWidget> first = new QLabel(QStringLiteral("first"));
    chart->setWheel(first);
    EXPECT_EQ(splitter->count(), 2);  // in the wheel's place
    EXPECT_EQ(splitter->widget(1), first.data());
    auto* second = new QLabel(QStringLiteral("second"));
    chart->setWheel(second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(splitter->count(), 2);
    EXPECT_EQ(chart->wheel(), second);

    int charts = 0;
    QObject::connect(chart, &ChartWindow::detailsChanged, second, [&charts, second](const ChartDetails& details) {
        ++charts;
        second->setText(QString::number(details.houses->ascendantDeg));
    });
    pickSystem(chart, QStringLiteral("Equal"));
    button("cmdBack")->click();
    calculate();
    EXPECT_EQ(charts, 2);
}

// The report of the chart in front, through the Chart window's Export PDF button: the PDF's
// text as pdftotext (poppler-utils) extracts it holds the name, the table and the reading.
TEST_F(ChartWindowTest, ExportPdfWritesTheReportOfTheChartInFront) {
    calculateWorkedBirth();
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    // Another zone picked in the form afterwards is not the chart's until it is calculated.
    button("cmdBack")->click();
    list("cboTimeZone")->setCurrentIndex(list("cboTimeZone")->findText(QStringLiteral("Greenwich Mean Time,GMT,0.0")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    dialogs.fileAnswers = {path};
    in<QPushButton>(chart, "cmdExportPdf")->click();
    ASSERT_TRUE(QFile::exists(path));

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(tool.isEmpty()) << "pdftotext is missing: scripts/install-deps test";
    QProcess process;
    process.start(tool, {path, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const char* expected : {"Ada Lovelace", "Eastern Standard Time (EST), UTC-5:00", "15:30 UT",
                                 "Ascendant 1°41′ Libra", "Mars is in Libra Detriment"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Greenwich")));
}

}  // namespace
}  // namespace zodiara::ui::testing
