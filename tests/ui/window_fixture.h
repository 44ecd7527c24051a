/*
 * Gives each UI test a shown main window wired to scripted dialogs and to a settings store inside
 * a temporary directory. It also supplies helpers that find the window's child widgets by object
 * name and drive them as a user would. Members are built in declaration order, so the dialogs and
 * settings exist before the window that takes them. SetUp shows and activates the window, then
 * handles pending events, before any test body runs. A lookup that finds no widget records a
 * non-fatal failure naming it and returns null.
 */
#pragma once
// A shown main window with scripted dialogs, and the worked birth entered through its
// controls: 15 July 1980, 10:30, Eastern Standard Time, 40°43' North, 74°0' West.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "main_window.h"
#include "scripted_dialogs.h"
#include "test_app.h"

namespace zodiara::ui::testing {

class WindowTest : public ::testing::Test {
protected:
    ScriptedDialogs dialogs;
    QTemporaryDir settingsDir;  // a store of the window's own, away from the user's
    // Built from settingsDir, so it must stay declared after it; the INI file lives in a directory
    // that is removed along with the fixture.
    QSettings settings{settingsDir.filePath(QStringLiteral("zodiara.conf")), QSettings::IniFormat};
    // Declared last so that dialogs and settings are constructed before the window receives them
    // and are destroyed after it.
    MainWindow window{dialogs, settings};

    void SetUp() override {
        window.show();
        window.activateWindow();
        // Lets the show and activation events be handled before a test looks at focus, panels or
        // geometry.
        ProcessEvents();
    }

    template <class T>
    T* child(const char* name) const {
        T* widget = window.findChild<T*>(QLatin1String(name));
        // Non-fatal, so the test goes on; the object name is added to the failure message.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return child<QComboBox>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QRadioButton* option(const char* name) const { return child<QRadioButton>(name); }
    QCheckBox* dst() const { return child<QCheckBox>("chkDST"); }

    // The page the stack currently shows, or null when the stack has no pages.
    QWidget* panelInFront() const { return child<QStackedWidget>("panels")->currentWidget(); }
    QWidget* entryPanel() const { return child<QGroupBox>("Frame1"); }
    QWidget* readingPanel() const { return child<QGroupBox>("Frame2"); }

    void pick(const char* listName, const QString& item) const {
        QComboBox* l = list(listName);
        // MatchExactly without MatchCaseSensitive compares the whole item text while ignoring
        // case.
        const int index = l->findText(item, Qt::MatchExactly);
        // A fatal assertion here returns only from pick, so the calling test carries on unless it
        // checks for fatal failures.
        ASSERT_GE(index, 0) << listName << ": " << item.toStdString();
        l->setCurrentIndex(index);
    }

    // Types into a text box the way the user does: focus, then one key per character.
    void type(const char* boxName, const QString& text) const {
        QLineEdit* b = box(boxName);
        // QLineEdit selects all its text on tab focus, so the typed keys replace whatever the box
        // held.
        b->setFocus(Qt::TabFocusReason);
        TypeText(b, text);
    }

    // Fills the birth fields in order; the zone is picked by its full list text: name,
    // abbreviation and offset joined by commas.
    void enterWorkedBirth() const {
        type("txtName", QStringLiteral("Ada Lovelace"));
        pick("cboMonth", QStringLiteral("July"));
        pick("cboDate", QStringLiteral("15"));
        pick("cboYear", QStringLiteral("1980"));
        pick("cboHour", QStringLiteral("10"));
        pick("cboMinute", QStringLiteral("30"));
        pick("cboTimeZone", QStringLiteral("Eastern Standard Time,EST,-5.0"));
        type("txtLatD", QStringLiteral("40"));
        type("txtLatM", QStringLiteral("43"));
        option("optLatSouth_1")->click();
        type("txtLonD", QStringLiteral("74"));
        type("txtLonM", QStringLiteral("0"));
        option("optLongEast_1")->click();
        type("txtCity", QStringLiteral("New York"));
        type("txtState", QStringLiteral("New York"));
        type("txtCountry", QStringLiteral("USA"));
    }
};

}  // namespace zodiara::ui::testing
