#pragma once
// Opening and saving reading files (*.zdr) with the user: the file dialogs, the checks of a
// file being opened, the question before a save that would lose characters, and the
// messages when a file cannot be read or written.

#include <QString>
#include <optional>

#include "run/chart_state.h"
#include "chart/form_values.h"

class QWidget;

namespace zodiara::ui {

class UserDialogs;

class ReadingFileFlow {
public:
    // Dialogs and messages appear over `parent`.
    ReadingFileFlow(UserDialogs& dialogs, QWidget& parent);

    // Asks for a reading file and reads it. Returns the form values with the file's lines
    // applied on top of `current` (each control takes its line on its own terms; a value it
    // refuses leaves it as it was), or nothing when the user cancelled or the file was
    // refused, in which case the user has been told.
    std::optional<zodiara::FormValues> open(const zodiara::FormValues& current);
    // The same for a file already chosen (given on the command line): the same checks and
    // the same messages.
    std::optional<zodiara::FormValues> openFile(const QString& path, const zodiara::FormValues& current);

    // Asks where to save the birth data of the reading in front, with the zone list
    // position of now, and writes it. The file is replaced only once the new one is
    // completely written; on failure the user is told and a file that was there stays.
    void save(const zodiara::BirthData& birth, int zoneIndex);

    // The file offered by the next save dialog: the one chosen in the last save dialog that
    // was not cancelled, empty before that.
    const QString& lastSaveFileName() const { return lastSaveFileName_; }

private:
    QString chooseFile(bool save, const QString& title, const QString& initialName);

    UserDialogs& dialogs_;
    QWidget& parent_;
    QString lastSaveFileName_;
};

}  // namespace zodiara::ui
