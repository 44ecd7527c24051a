// The program's file dialogs: Qt's own dialog, browsing by file names alone.

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "dialogs.h"
#include "test_app.h"

namespace zodiara::ui {
namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(FileDialog, IsQtsOwnAndTellsFilesApartByTheirNamesOnly) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        QFileDialog dialog;
        ConfigureFileDialog(dialog, {.save = save, .title = "Title", .initialName = {}, .filter = "Zodiara (*.zdr)", .defaultSuffix = "zdr"},
                            QDir::homePath());
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Title"));
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("zdr"));
        const QAbstractFileIconProvider* icons = dialog.iconProvider();
        ASSERT_TRUE(icons);
        EXPECT_TRUE(icons->options().testFlag(QAbstractFileIconProvider::DontUseCustomDirectoryIcons));

        // A file whose contents say PDF but whose name says nothing: a provider that read the
        // contents would call it a PDF document.
        QTemporaryDir dir;
        const QString disguised = dir.filePath(QStringLiteral("notes"));
        const QString plain = dir.filePath(QStringLiteral("other"));
        ASSERT_TRUE(Write(disguised, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n"));
        ASSERT_TRUE(Write(plain, "just text\n"));
        EXPECT_EQ(icons->type(QFileInfo(disguised)), icons->type(QFileInfo(plain)));
        EXPECT_FALSE(icons->type(QFileInfo(disguised)).contains(QStringLiteral("PDF")));
        const QString named = dir.filePath(QStringLiteral("named.pdf"));
        ASSERT_TRUE(Write(named, "not a pdf at all"));
        EXPECT_TRUE(icons->type(QFileInfo(named)).contains(QStringLiteral("PDF"))) << "names still count";
        EXPECT_EQ(icons->type(QFileInfo(dir.path())), QStringLiteral("Folder"));
    }
}

TEST(PlainFileName, KeepsNoFolderNoHiddenNameAndFitsAFileName) {
    struct Case {
        QString text;
        const char* name;
    };
    const Case cases[] = {
        {QStringLiteral("Ada Lovelace"), "Ada Lovelace"},
        {QStringLiteral("  Zoë  Smith "), "Zoë Smith"},
        {QStringLiteral("../../../elsewhere/evil"), "elsewhere-evil"},
        {QStringLiteral("/etc/passwd"), "etc-passwd"},
        {QStringLiteral("a\\b"), "a-b"},
        {QStringLiteral(".hidden"), "hidden"},
        {QStringLiteral(".."), "chart"},
        {QStringLiteral(" - "), "chart"},
        {QString(), "chart"},
        {QStringLiteral("tab\tand\nline"), "tab and line"},
        {QStringLiteral("Dr. J. Smith."), "Dr. J. Smith."},  // dots inside and at the end stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainFileName(c.text, QStringLiteral("chart")), QString::fromUtf8(c.name)) << c.text.toStdString();

    // A name as long as the form holds is cut to leave room for an extension, and never in
    // the middle of a character.
    const QString longName = QString(300, QChar(0x00E9)) + QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_LE(PlainFileName(longName, QStringLiteral("chart")).toUtf8().size(), 200);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(60);  // four bytes each
    const QString cut = PlainFileName(emoji, QStringLiteral("chart"));
    EXPECT_EQ(cut.toUtf8().size(), 200);
    EXPECT_EQ(QString::fromUtf8(cut.toUtf8()), cut);  // whole characters only
}

// Restores an environment variable when it goes.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.toLocal8Bit().constData(), 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FileDialogFolder, LastFolderUsedElseDocumentsElseHomeNeverTheWorkingFolder) {
    QTemporaryDir home, working, chosen;
    const ScopedEnv homeEnv("HOME", home.path());
    const ScopedEnv configEnv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")));
    const QString before = QDir::currentPath();
    QDir::setCurrent(working.path());

    FileDialogFolder folder;
    EXPECT_EQ(folder.startFolder(), QDir::homePath());  // no documents folder yet
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(folder.startFolder(), home.filePath(QStringLiteral("Documents")));

    folder.chosen(chosen.filePath(QStringLiteral("report.pdf")));
    EXPECT_EQ(folder.startFolder(), chosen.path());
    folder.chosen(QString());  // a cancelled dialog changes nothing
    EXPECT_EQ(folder.startFolder(), chosen.path());
    chosen.remove();  // gone: back to the documents folder
    EXPECT_EQ(folder.startFolder(), home.filePath(QStringLiteral("Documents")));
    EXPECT_NE(folder.startFolder(), working.path());
    QDir::setCurrent(before);
}

// The dialog shows the folder it was given and proposes a plain name in it: a name with a
// path cannot lead the file elsewhere. The full path of a file chosen before keeps its folder.
TEST(FileDialog, OpensInTheFolderWithAPlainName) {
    QTemporaryDir folder, before;
    struct Case {
        QString initialName;
        QString directory;
        QString selected;
    };
    const Case cases[] = {
        {QStringLiteral("../../../elsewhere/evil.pdf"), folder.path(), folder.filePath(QStringLiteral("evil.pdf"))},
        {QStringLiteral("Ada Lovelace.pdf"), folder.path(), folder.filePath(QStringLiteral("Ada Lovelace.pdf"))},
        {before.filePath(QStringLiteral("ada.zdr")), before.path(), before.filePath(QStringLiteral("ada.zdr"))},
        // a folder that is gone is not used
        {QStringLiteral("/nonexistent-folder/ada.zdr"), folder.path(), folder.filePath(QStringLiteral("ada.zdr"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initialName.toStdString());
        QFileDialog dialog;
        ConfigureFileDialog(dialog, {.save = true, .title = "Export", .initialName = c.initialName,
                                     .filter = "PDF document (*.pdf)", .defaultSuffix = "pdf"},
                            folder.path());
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir(c.directory).absolutePath());
        ASSERT_FALSE(dialog.selectedFiles().isEmpty());
        EXPECT_EQ(dialog.selectedFiles().constFirst(), c.selected);
    }
}

}  // namespace
}  // namespace zodiara::ui
