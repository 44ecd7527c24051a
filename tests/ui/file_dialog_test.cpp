// The program's file dialogs: Qt's own dialog, browsing by file names alone.

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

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
        ConfigureFileDialog(dialog, {.save = save, .title = "Title", .initialName = {}, .filter = "Zodiara (*.zdr)", .defaultSuffix = "zdr"});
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

}  // namespace
}  // namespace zodiara::ui
