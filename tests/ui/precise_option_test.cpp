// The File menu's "Precise Positions": off by default, remembered in the settings store,
// passed to the calculation, and named in the reading panel's caption.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "run/run.h"
#include "common/worked_birth.h"
#include "main_window.h"
#include "reading/reading_sink.h"
#include "scripted_dialogs.h"
#include "test_app.h"

namespace zodiara::ui::testing {
namespace {

const QString kKey = QStringLiteral("Settings/PrecisePositions");

// The worked birth, with a check that the window lists its zone where the core expects it.
FormValues WorkedBirth(const MainWindow& window) {
    const FormValues form = zodiara::testing::WorkedBirthForm();
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("cboTimeZone"))
                  ->findText(QStringLiteral("Eastern Standard Time,EST,-5.0"), Qt::MatchExactly),
              form.zoneIndex);
    return form;
}

class PreciseOptionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;

    QString settingsFile() const { return dir.filePath(QStringLiteral("zodiara.conf")); }
    // A store object of its own each time, as a new run of the program would have.
    std::unique_ptr<QSettings> openSettings() const {
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    }

    static QAction* preciseItem(const MainWindow& window) {
        return window.findChild<QAction*>(QStringLiteral("mnuPrecise"));
    }
    static QString readingCaption(const MainWindow& window) {
        return window.findChild<QGroupBox*>(QStringLiteral("Frame2"))->title();
    }

    // The chart of a form as the core computes it with the given engine.
    static zodiara::ChartState CoreChart(const FormValues& form, zodiara::Engine engine) {
        zodiara::ChartState state;
        zodiara::RecordingSink sink;
        EXPECT_FALSE(zodiara::RunCalculation(form, state, sink, engine).has_value());
        return state;
    }
    static void ExpectSameChart(const zodiara::ChartState& shown, const zodiara::ChartState& expected) {
        EXPECT_EQ(shown.result, expected.result);
        EXPECT_EQ(shown.MoonLongitude, expected.MoonLongitude);
        EXPECT_EQ(shown.PlanetLongitudes, expected.PlanetLongitudes);
    }
};

TEST_F(PreciseOptionTest, ItemFollowsCalculateInTheFileMenuAndIsOffByDefault) {
    const auto settings = openSettings();
    MainWindow window{dialogs, *settings};
    QMenu* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (QAction* a : file->actions()) items << a->objectName();
    EXPECT_EQ(items, (QStringList{"mnuCalculate", "mnuPrecise", "mnuChart", "mnuChartOfThisMoment", "mnuFileSep", "mnuExit"}));

    QAction* item = preciseItem(window);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&Precise Positions"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(window.precisePositions());
    EXPECT_EQ(readingCaption(window), QStringLiteral("Zodiara"));
    // Opening the window writes nothing to the store.
    EXPECT_FALSE(openSettings()->contains(kKey));
}

TEST_F(PreciseOptionTest, ChoiceIsRememberedForTheNextWindow) {
    {
        const auto settings = openSettings();
        MainWindow window{dialogs, *settings};
        preciseItem(window)->trigger();
        EXPECT_TRUE(window.precisePositions());
    }
    {
        const auto settings = openSettings();
        EXPECT_EQ(settings->value(kKey).toString(), QStringLiteral("true"));
        MainWindow window{dialogs, *settings};
        EXPECT_TRUE(preciseItem(window)->isChecked());
        preciseItem(window)->trigger();
    }
    const auto settings = openSettings();
    MainWindow window{dialogs, *settings};
    EXPECT_FALSE(preciseItem(window)->isChecked());
}

TEST_F(PreciseOptionTest, StoreWithSomethingElseThanTrueLeavesItOff) {
    for (const QVariant& stored : {QVariant(QStringLiteral("yes")), QVariant(2), QVariant(QString())}) {
        SCOPED_TRACE(stored.toString().toStdString());
        openSettings()->setValue(kKey, stored);
        const auto settings = openSettings();
        MainWindow window{dialogs, *settings};
        EXPECT_FALSE(preciseItem(window)->isChecked());
    }
}

// The reading in the panel comes from the engine its caption names: a new calculation uses
// the choice, and switching while the reading is in front computes it again.
TEST_F(PreciseOptionTest, CalculationUsesTheChosenEngineAndTheCaptionSaysWhich) {
    const auto settings = openSettings();
    MainWindow window{dialogs, *settings};
    window.show();
    ProcessEvents();
    const FormValues form = WorkedBirth(window);
    window.setFormValues(form);

    preciseItem(window)->trigger();
    // Switched on at the entry panel: no reading yet, so nothing is computed.
    EXPECT_FALSE(window.isReadingShown());
    EXPECT_EQ(readingCaption(window), QStringLiteral("Zodiara"));

    window.calculate();
    ASSERT_TRUE(window.isReadingShown());
    EXPECT_EQ(readingCaption(window), QStringLiteral("Zodiara (precise positions)"));
    ExpectSameChart(window.chartState(), CoreChart(form, zodiara::Engine::Precise));

    preciseItem(window)->trigger();  // off, with the reading in front
    EXPECT_TRUE(window.isReadingShown());
    EXPECT_EQ(readingCaption(window), QStringLiteral("Zodiara"));
    ExpectSameChart(window.chartState(), CoreChart(form, zodiara::Engine::Defined));
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace zodiara::ui::testing
