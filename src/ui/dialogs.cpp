#include "dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "program_identity.h"

namespace zodiara::ui {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    return icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
}

// Icons and type names from a file's kind and name, never from its contents.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }

    QIcon icon(const QFileInfo& info) const override {
        if (info.isDir()) return QFileIconProvider::icon(Folder);
        return QFileIconProvider::icon(File);
    }
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }

    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QStringLiteral("Folder");
        if (!info.isFile()) return QStringLiteral("Special file");
        return mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }

private:
    QMimeDatabase mimeTypes_;
};

// Keeps the icon provider as long as its dialog lives (a dialog does not own its provider).
class IconProviderHolder final : public QObject {
public:
    using QObject::QObject;
    NameOnlyIconProvider provider;
};

}  // namespace

void ConfigureFileDialog(QFileDialog& dialog, const FileRequest& request) {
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
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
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
    ConfigureFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void SystemDialogs::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace zodiara::ui
