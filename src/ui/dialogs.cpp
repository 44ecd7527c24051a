/*
 * Implements the program's dialog interface with Qt's message boxes, print dialog, file dialog and
 * desktop URL opener. chooseFile sets up a non-native file dialog through ConfigureFileDialog,
 * starting in the folder FileDialogFolder remembers, and then stores the chosen file's folder
 * there for the next dialog. The dialog's icon provider judges files by kind and name alone, and a
 * helper object parented to the dialog keeps the provider alive.
 */
#include "dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "program_identity.h"

namespace zodiara::ui {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    // Any icon other than Critical is shown as Information.
    return icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
}

// Icons and type names from a file's kind and name, never from its contents.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    // DontUseCustomDirectoryIcons stops the provider from looking inside folders for custom icons.
    NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }

    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir()) return QFileIconProvider::icon(Folder);
        return QFileIconProvider::icon(File);
    }
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }

    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QStringLiteral("Folder");
        if (!info.isFile()) return QStringLiteral("Special file");
        // MatchExtension looks the type up by file name only; the default matching may read the
        // file's contents.
        return mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }

private:
    QMimeDatabase mimeTypes_;
};

// Keeps the icon provider as long as its dialog lives (a dialog does not own its provider).
class IconProviderHolder final : public QObject {
public:
    using QObject::QObject;
    // Because the holder is parented to the dialog, the holder and its provider are deleted along
    // with the dialog.
    NameOnlyIconProvider provider;
};

}  // namespace

QString PlainFileName(const QString& text, const QString& fallback) {
    // Room for an extension within the 255 bytes a file name may have.
    constexpr qsizetype kMaxBytes = 200;
    QString name;
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\')) name += QLatin1Char('-');
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) name += QLatin1Char(' ');
        else name += c;
    }
    name = name.simplified();
    qsizetype start = 0;
    // For example, "../../x" becomes "..-..-x" after the separators are replaced, and dropping the
    // leading dots and dashes leaves "x".
    while (start < name.size() && (name[start] == QLatin1Char('.') || name[start] == QLatin1Char('-') ||
                                   name[start] == QLatin1Char(' ')))
        ++start;
    name = name.mid(start);
    // Cutting by characters first keeps the loop short. Characters are then dropped one at a time
    // until the UTF-8 form fits, because a non-ASCII character takes several bytes.
    if (name.size() > kMaxBytes) name.truncate(kMaxBytes);
    while (name.toUtf8().size() > kMaxBytes) name.chop(1);
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);  // half a character
    // A second trim removes a blank that the cut may have left at the end.
    name = name.trimmed();
    return name.isEmpty() ? fallback : name;
}

QString FileDialogFolder::startFolder() const {
    // The last folder is checked on every call, so a folder deleted since falls back to documents,
    // then to the home folder.
    if (!last_.isEmpty() && QFileInfo(last_).isDir()) return last_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void FileDialogFolder::chosen(const QString& path) {
    if (path.isEmpty()) return;
    // Only the folder is kept, and an empty path leaves it unchanged.
    last_ = QFileInfo(path).absolutePath();
}

void ConfigureFileDialog(QFileDialog& dialog, const FileRequest& request, const QString& folder) {
    // A desktop's own dialog would browse with its own rules, which the program cannot set.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&(new IconProviderHolder(&dialog))->provider);
    dialog.setWindowTitle(request.title);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    const QFileInfo initial(request.initialName);
    // A full path whose folder still exists opens in that folder. Otherwise the given folder is
    // used, and only the file-name part is proposed, after passing through PlainFileName.
    const bool chosenBefore = initial.isAbsolute() && QFileInfo(initial.absolutePath()).isDir();
    dialog.setDirectory(chosenBefore ? initial.absolutePath() : folder);
    const QString name = request.initialName.isEmpty() ? QString() : PlainFileName(initial.fileName(), QString());
    if (!name.isEmpty()) dialog.selectFile(name);
}

void SystemDialogs::showMessage(QWidget* parent, MessageIcon icon, const QString& text) {
    QMessageBox box(ToQtIcon(icon), kAppTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool SystemDialogs::askYesNo(QWidget* parent, MessageIcon icon, const QString& text) {
    QMessageBox box(ToQtIcon(icon), kAppTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

bool SystemDialogs::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString SystemDialogs::chooseFile(QWidget* parent, const FileRequest& request) {
    QFileDialog dialog(parent);
    ConfigureFileDialog(dialog, request, folder_.startFolder());
    // A cancelled dialog, or one with no selection, returns empty and leaves the remembered folder
    // alone.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    folder_.chosen(path);
    return path;
}

void SystemDialogs::openUrl(const QUrl& url) {
    // openUrl's result is ignored, as the interface promises no report.
    QDesktopServices::openUrl(url);
}

}  // namespace zodiara::ui
