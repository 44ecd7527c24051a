#pragma once
// Every modal question, message, file dialog and web address the program shows or opens
// goes through this one interface, so that tests can answer them without a modal loop.

#include <QString>
#include <QUrl>

class QFileDialog;
class QPrinter;
class QWidget;

namespace zodiara::ui {

enum class MessageIcon { Critical, Information };

struct FileRequest {
    bool save = false;         // save dialog (asks before overwriting) or open dialog
    QString title;
    QString initialName;       // a plain file name, or the full path of a file chosen before
    QString filter;            // for example "Zodiara (*.zdr)"
    QString defaultSuffix;     // appended to a name typed without extension
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // A message box titled kAppTitle (program_identity.h) with an OK button.
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& text) = 0;
    // A message box titled kAppTitle with Yes and No; true for Yes.
    virtual bool askYesNo(QWidget* parent, MessageIcon icon, const QString& text) = 0;
    // The chosen path, or an empty string when the user cancelled.
    virtual QString chooseFile(QWidget* parent, const FileRequest& request) = 0;
    // The print dialog for `printer`, which it sets up; false when the user cancelled. A
    // stand-in that never prints may leave it: it then answers as a cancelled dialog.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) {
        (void)parent;
        (void)printer;
        return false;
    }
    // Opens an address with the desktop's default handler; never waits, never reports.
    virtual void openUrl(const QUrl& url) = 0;
};

// A plain file name made from free text such as a birth's name, for a file dialog to propose:
// separators and control characters become "-" and blanks, the dots, dashes and blanks it
// begins with are dropped (no "..", no hidden file), and it is cut to fit a file name with an
// extension. `fallback` when nothing is left. "../../../elsewhere/evil" gives "elsewhere-evil".
QString PlainFileName(const QString& text, const QString& fallback);

// The folder file dialogs open in: the folder of the last file chosen in one while it still
// exists, else the user's documents folder, else their home folder; never the folder the
// program was started in.
class FileDialogFolder {
public:
    QString startFolder() const;
    // A file was chosen: its folder is where the next dialog opens.
    void chosen(const QString& path);

private:
    QString last_;
};

// The real thing: QMessageBox, QFileDialog, QPrintDialog and QDesktopServices.
class SystemDialogs final : public UserDialogs {
public:
    void showMessage(QWidget* parent, MessageIcon icon, const QString& text) override;
    bool askYesNo(QWidget* parent, MessageIcon icon, const QString& text) override;
    QString chooseFile(QWidget* parent, const FileRequest& request) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void openUrl(const QUrl& url) override;

private:
    FileDialogFolder folder_;
};

// The set-up of the file dialogs SystemDialogs shows: Qt's own dialog, whose browsing the
// program controls, with an icon provider that tells files apart by their names alone, so
// that listing a folder or completing a typed name never reads a file's contents (reading
// some files never ends, /proc/kmsg for one). It opens in `folder` with the request's name as
// a plain file name, or, for the full path of a file chosen before, in that file's folder.
void ConfigureFileDialog(QFileDialog& dialog, const FileRequest& request, const QString& folder);

}  // namespace zodiara::ui
