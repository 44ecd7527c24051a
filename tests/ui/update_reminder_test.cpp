// The update reminder: when it asks, what it stores in the settings file, what it opens.

#include "update_reminder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "links.h"
#include "scripted_dialogs.h"
#include "test_app.h"

namespace zodiara::ui {
namespace {

using testing::ScriptedDialogs;

const QDate kToday(2024, 3, 10);

class UpdateReminderTest : public ::testing::Test {
protected:
    QString iniPath() const { return dir_.filePath(QStringLiteral("zodiara.ini")); }

    // A fresh view of the file, as the next start of the program would have.
    std::unique_ptr<QSettings> store() const {
        return std::make_unique<QSettings>(iniPath(), QSettings::IniFormat);
    }

    void storeRaw(const QString& value) {
        auto settings = store();
        settings->setValue(ReminderKey(), value);
    }

    void storeDate(QDate date) { storeRaw(ScrambleSetting(date.toString(QStringLiteral("yyyy-MM-dd")))); }

    QString storedText() const {
        return UnscrambleSetting(store()->value(ReminderKey()).toString());
    }

    void run(QDate today = kToday) {
        auto settings = store();
        UpdateReminder(dialogs_, *settings, today);
    }

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
};

TEST(UpdateReminderSetting, ScramblesTheWindows1252BytesOfTheNameAndValue) {
    // "Duration" shifted by 85: D 44 -> 99 (trade mark sign), u 75 -> CA, and so on.
    EXPECT_EQ(ScrambleSetting(QStringLiteral("Duration")), QStringLiteral("\u2122\u00CA\u00C7\u00B6\u00C9\u00BE\u00C4\u00C3"));
    EXPECT_EQ(ScrambleSetting(QStringLiteral("abc")), QStringLiteral("\u00B6\u00B7\u00B8"));
    EXPECT_EQ(ReminderKey(), QStringLiteral("Settings/") + ScrambleSetting(QStringLiteral("Duration")));
    EXPECT_EQ(UnscrambleSetting(ScrambleSetting(QStringLiteral("2031-08-29"))), QStringLiteral("2031-08-29"));
}

TEST_F(UpdateReminderTest, FirstRunStoresTodayWithoutAsking) {
    run();
    EXPECT_TRUE(dialogs_.questions.empty());
    EXPECT_TRUE(dialogs_.openedUrls.empty());
    EXPECT_EQ(storedText(), QStringLiteral("2024-03-10"));

    // The file holds one value in section "Settings", under the scrambled name, and the
    // value is not readable as a date without unscrambling.
    auto settings = store();
    settings->beginGroup(QStringLiteral("Settings"));
    EXPECT_EQ(settings->childKeys(), QStringList{ScrambleSetting(QStringLiteral("Duration"))});
    settings->endGroup();
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    EXPECT_TRUE(raw.startsWith("[Settings]")) << raw.constData();
    EXPECT_FALSE(raw.contains("2024")) << raw.constData();
    EXPECT_FALSE(raw.contains("Duration")) << raw.constData();
}

TEST_F(UpdateReminderTest, EveryDigitOfADateSurvivesTheSettingsFile) {
    // Scrambled digits become bytes 85..8E, among them 8D, which Windows-1252 leaves as a
    // control character.
    for (const QDate day : {QDate(2024, 5, 16), QDate(2038, 9, 27), QDate(1999, 12, 31)}) {
        QFile::remove(iniPath());
        run(day);
        EXPECT_EQ(storedText(), day.toString(QStringLiteral("yyyy-MM-dd")));
        // And the next start more than 14 days later reads it back as that date.
        dialogs_.yesNoAnswers = {false};
        dialogs_.forget();
        run(day.addDays(15));
        EXPECT_EQ(dialogs_.questions.size(), 1u) << day.toString().toStdString();
    }
}

TEST_F(UpdateReminderTest, AsksOnlyMoreThanFourteenDaysAwayFromTheStoredDate) {
    struct Case {
        int storedOffset;  // stored date minus today, in days
        bool asks;
    };
    for (const Case c : {Case{0, false}, Case{-14, false}, Case{14, false}, Case{-15, true}, Case{15, true},
                         Case{-400, true}}) {
        SCOPED_TRACE(c.storedOffset);
        const QDate stored = kToday.addDays(c.storedOffset);
        storeDate(stored);
        dialogs_.forget();
        dialogs_.yesNoAnswers = {false};
        run();
        if (c.asks) {
            ASSERT_EQ(dialogs_.questions.size(), 1u);
            EXPECT_EQ(dialogs_.questions[0].icon, MessageIcon::Information);
            EXPECT_EQ(dialogs_.questions[0].text,
                      QStringLiteral("There maybe an update to this software available\r"
                                     "Do you want to check for an update?"));
            EXPECT_EQ(storedText(), QStringLiteral("2024-03-10"));
        } else {
            EXPECT_TRUE(dialogs_.questions.empty());
            EXPECT_EQ(storedText(), stored.toString(QStringLiteral("yyyy-MM-dd")));  // not rewritten
        }
        EXPECT_TRUE(dialogs_.openedUrls.empty());
    }
}

TEST_F(UpdateReminderTest, YesStoresTodayThenOpensTheDownloadPage) {
    storeDate(kToday.addDays(-30));
    dialogs_.yesNoAnswers = {true};
    run();
    ASSERT_EQ(dialogs_.openedUrls.size(), 1u);
    EXPECT_EQ(dialogs_.openedUrls[0], PageUrl(WebPage::Download));
    EXPECT_EQ(storedText(), QStringLiteral("2024-03-10"));

    // Asked today: the next start the same day stays quiet.
    dialogs_.forget();
    run();
    EXPECT_TRUE(dialogs_.questions.empty());
}

TEST_F(UpdateReminderTest, NoStoresTodayAndOpensNothing) {
    storeDate(kToday.addDays(-30));
    dialogs_.yesNoAnswers = {false};
    run();
    EXPECT_EQ(dialogs_.questions.size(), 1u);
    EXPECT_TRUE(dialogs_.openedUrls.empty());
    EXPECT_EQ(storedText(), QStringLiteral("2024-03-10"));
}

TEST_F(UpdateReminderTest, AValueThatIsNotADateCountsAsAFirstRun) {
    // Such a value used to silence the reminder for good; it is now replaced by today.
    for (const QString& raw : {ScrambleSetting(QStringLiteral("10/03/2024 garbage")),
                               QStringLiteral("2024-01-01"),  // not scrambled: unscrambles to nothing
                               ScrambleSetting(QStringLiteral("2024-02-30"))}) {
        SCOPED_TRACE(raw.toStdString());
        storeRaw(raw);
        dialogs_.forget();
        run();
        EXPECT_TRUE(dialogs_.questions.empty());
        EXPECT_EQ(storedText(), QStringLiteral("2024-03-10"));
    }
}

TEST_F(UpdateReminderTest, AStoreThatCannotBeWrittenEndsQuietly) {
    // The settings file's folder is a plain file, so nothing can be written there.
    QFile blocker(dir_.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings settings(dir_.filePath(QStringLiteral("blocked/zodiara.ini")), QSettings::IniFormat);
    UpdateReminder(dialogs_, settings, kToday);
    EXPECT_TRUE(dialogs_.questions.empty());
    EXPECT_EQ(settings.status(), QSettings::AccessError);
}

}  // namespace
}  // namespace zodiara::ui
