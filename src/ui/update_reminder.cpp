#include "update_reminder.h"

#include <QSettings>
#include <string>

#include "dialogs.h"
#include "links.h"
#include "storage/code_page.h"
#include "storage/scramble.h"

namespace zodiara::ui {
namespace {

constexpr qint64 kQuietDays = 14;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QString FromCp1252(const std::string& bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string ToCp1252(const QString& text) {
    return Utf8ToCp1252(text.toStdString()).bytes;
}

void StoreToday(QSettings& settings, QDate today) {
    settings.setValue(ReminderKey(), ScrambleSetting(today.toString(kDateFormat)));
    // A store that cannot be written (a read-only home, a full disk) is not the user's
    // concern at start-up: the reminder simply asks again on a later start.
    settings.sync();
}

}  // namespace

QString ScrambleSetting(const QString& text) {
    return FromCp1252(ScrambleText(ToCp1252(text)));
}

QString UnscrambleSetting(const QString& text) {
    return FromCp1252(UnscrambleText(ToCp1252(text)));
}

QString ReminderKey() {
    // The scrambled name has no "/" or "\", which the store would read as a group separator:
    // every byte of it is 85 or more.
    return QStringLiteral("Settings/") + ScrambleSetting(QStringLiteral("Duration"));
}

void UpdateReminder(UserDialogs& dialogs, QSettings& settings, QDate today) {
    const QString stored = UnscrambleSetting(settings.value(ReminderKey(), QString()).toString());
    const QDate last = QDate::fromString(stored, kDateFormat);
    // An empty value is the first run. A value that is not a date (edited by hand, written
    // by something else) is treated the same way, so that it is replaced and the reminder
    // works again instead of staying silent forever.
    if (!last.isValid()) {
        StoreToday(settings, today);
        return;
    }
    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays) return;

    const bool check = dialogs.askYesNo(nullptr, MessageIcon::Information, kUpdateQuestion);
    StoreToday(settings, today);
    if (check) OpenWebPage(dialogs, WebPage::Download);
}

}  // namespace zodiara::ui
