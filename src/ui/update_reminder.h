#pragma once
// The update reminder run at start-up: more than 14 days after the date it last stored,
// it offers to open the download page.

#include <QDate>
#include <QString>

class QSettings;

namespace zodiara::ui {

class UserDialogs;

// The two lines are joined by a carriage return alone; a message box shows it as a line break.
inline const QString kUpdateQuestion =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");

// The program's own character shift applied to a text through its Windows-1252 bytes, as
// the settings store keeps it; characters outside Windows-1252 or above byte 170 are left out.
QString ScrambleSetting(const QString& text);
QString UnscrambleSetting(const QString& text);

// The full key of the stored date: section "Settings", value name "Duration" scrambled.
QString ReminderKey();

// Reads the stored date, asks when it lies more than 14 days from today in either
// direction, and stores today on the first run and after every question. Yes opens the
// download page. A value that is not a date counts as a first run.
void UpdateReminder(UserDialogs& dialogs, QSettings& settings, QDate today);

}  // namespace zodiara::ui
