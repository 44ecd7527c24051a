// Reading files through the window: Save on the reading panel, Open on the entry panel,
// with the file dialogs and questions answered by the scripted dialogs.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <sys/stat.h>
#include <vector>

#include "reading_view.h"
#include "storage/reading_file.h"
#include "window_fixture.h"

namespace zodiara::ui::testing {
namespace {

const QString kCheckFile = QStringLiteral("Please Check The File.");

// One stretch of the reading with one weight and colour.
struct ShownRun {
    QString text;
    bool bold = false;
    QColor colour;
    bool operator==(const ShownRun&) const = default;
};

std::vector<ShownRun> ShownRuns(const QTextDocument& doc) {
    std::vector<ShownRun> runs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        runs.push_back({QStringLiteral("\n"), false, {}});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            runs.push_back({fragment.text(), format.fontWeight() >= QFont::Bold, format.foreground().color()});
        }
    }
    return runs;
}

QByteArray BytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class ReadingFilesTest : public WindowTest {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList filesInDir() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // The worked birth with daylight saving, so that every flag line is tried both ways
    // across the tests, computed through the button.
    void calculateWorkedBirth() {
        enterWorkedBirth();
        dst()->setChecked(true);
        button("cmdCalculate")->click();
        ASSERT_EQ(panelInFront(), readingPanel());
    }

    void save(const QString& answer) {
        dialogs.fileAnswers.push_back(answer);
        button("cmdSave")->click();
    }
    void open(MainWindow& target, const QString& answer) {
        dialogs.fileAnswers.push_back(answer);
        target.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
    }

    // Everything an open that fails must leave alone.
    struct Snapshot {
        FormValues form;
        BirthData birth;
        std::vector<ShownRun> reading;
        QWidget* panel = nullptr;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        return {window.formValues(), window.chartState().birth, ShownRuns(*window.readingView()->document()),
                panelInFront()};
    }
};

TEST_F(ReadingFilesTest, SavedReadingOpensInANewWindowWithEveryEntryAndTheSameReading) {
    calculateWorkedBirth();
    const FormValues entries = window.formValues();
    const std::vector<ShownRun> reading = ShownRuns(*window.readingView()->document());
    const QString file = path(QStringLiteral("ada.zdr"));

    save(file);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(panelInFront(), readingPanel());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& saveRequest = dialogs.fileRequests[0];
    EXPECT_TRUE(saveRequest.save);
    EXPECT_EQ(saveRequest.title, QStringLiteral("Zodiara"));
    EXPECT_EQ(saveRequest.initialName, QString());
    EXPECT_EQ(saveRequest.filter, QStringLiteral("Zodiara (*.zdr)"));
    EXPECT_EQ(saveRequest.defaultSuffix, QStringLiteral("zdr"));
    EXPECT_EQ(window.lastSaveFileName(), file);
    // The birth data of the reading with the zone's list position (Eastern Standard Time).
    EXPECT_EQ(BytesOf(file).toStdString(),
              zodiara::EncodeReadingFile(window.chartState().birth, list("cboTimeZone")->currentIndex()).bytes);

    // As after a new start of the program: a fresh window opens the file.
    MainWindow reopened{dialogs, settings};
    reopened.show();
    ProcessEvents();
    dialogs.forget();
    open(reopened, file);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& openRequest = dialogs.fileRequests[0];
    EXPECT_FALSE(openRequest.save);
    EXPECT_EQ(openRequest.title, QStringLiteral("Select the source file"));
    EXPECT_EQ(openRequest.initialName, QString());
    EXPECT_EQ(openRequest.filter, QStringLiteral("Zodiara (*.zdr)"));
    EXPECT_EQ(openRequest.defaultSuffix, QStringLiteral("zdr"));

    EXPECT_EQ(reopened.formValues(), entries);
    EXPECT_TRUE(reopened.isReadingShown());
    EXPECT_EQ(reopened.chartState().birth, window.chartState().birth);
    EXPECT_EQ(reopened.chartState().result, window.chartState().result);
    EXPECT_EQ(ShownRuns(*reopened.readingView()->document()), reading);
    EXPECT_EQ(reopened.lastSaveFileName(), QString());
}

TEST_F(ReadingFilesTest, NameWithoutExtensionIsSavedAsReadingFileAndOfferedNextTime) {
    calculateWorkedBirth();
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"x", "x.zdr"},
        {"my chart", "my chart.zdr"},
        {"y.zdr", "y.zdr"},
        {"notes.txt", "notes.txt"},  // an extension of its own is kept, as the dialog keeps it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString previous = window.lastSaveFileName();
        dialogs.forget();
        save(path(QLatin1String(c.typed)));
        ASSERT_EQ(dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(dialogs.fileRequests[0].initialName, previous);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_TRUE(QFileInfo::exists(path(QLatin1String(c.written))));
        EXPECT_EQ(window.lastSaveFileName(), path(QLatin1String(c.written)));
    }
    EXPECT_EQ(filesInDir(), (QStringList{"my chart.zdr", "notes.txt", "x.zdr", "y.zdr"}));
}

TEST_F(ReadingFilesTest, CancelledSaveWritesNothingAlsoAfterEarlierSave) {
    calculateWorkedBirth();
    dialogs.forget();
    button("cmdSave")->click();  // cancelled before any save
    EXPECT_EQ(window.lastSaveFileName(), QString());
    EXPECT_TRUE(filesInDir().isEmpty());

    const QString file = path(QStringLiteral("first.zdr"));
    save(file);
    const QByteArray saved = BytesOf(file);
    ASSERT_FALSE(saved.isEmpty());

    // A different reading, then Save cancelled: the earlier file and name stay as they were.
    button("cmdBack")->click();
    pick("cboYear", QStringLiteral("1990"));
    button("cmdCalculate")->click();
    dialogs.forget();
    button("cmdSave")->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].initialName, file);
    EXPECT_EQ(window.lastSaveFileName(), file);
    EXPECT_EQ(BytesOf(file), saved);
    EXPECT_EQ(filesInDir(), QStringList{"first.zdr"});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(panelInFront(), readingPanel());
}

TEST_F(ReadingFilesTest, CancelledOpenChangesNothing) {
    calculateWorkedBirth();
    button("cmdBack")->click();
    const Snapshot before = snapshot();
    dialogs.forget();
    button("cmdOpen")->click();
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(snapshot(), before);
}

// Files the open command refuses: one error message, and the entries, the reading and the
// panel in front stay as they were.
TEST_F(ReadingFilesTest, RefusedFileChangesNothing) {
    calculateWorkedBirth();
    const QString good = path(QStringLiteral("good.zdr"));
    save(good);
    const QByteArray goodBytes = BytesOf(good);

    // A different entry on the panel, so that a wrongly applied file would show.
    button("cmdBack")->click();
    box("txtName")->setText(QStringLiteral("Grace Hopper"));
    pick("cboMonth", QStringLiteral("December"));

    ASSERT_TRUE(WriteBytes(path(QStringLiteral("reading.ZDR")), goodBytes));
    ASSERT_TRUE(WriteBytes(path(QStringLiteral("reading.Zdr")), goodBytes));
    ASSERT_TRUE(WriteBytes(path(QStringLiteral("long.zdr")),
                           QByteArray(zodiara::kMaxReadingLineBytes + 1, 'a') + "\r\n"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.zdr")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.zdr"))).constData(), 0600), 0);

    const struct {
        const char* name;
        bool checkFileMessage;  // otherwise a message naming the file
    } cases[] = {
        {"reading.ZDR", true},
        {"reading.Zdr", true},
        {"long.zdr", true},       // a line no reading file has
        {"missing.zdr", false},   // gone between the dialog and the reading
        {"folder.zdr", false},
        {"pipe.zdr", false},      // not waited on: no writer will ever come
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Snapshot before = snapshot();
        dialogs.forget();
        open(window, path(QLatin1String(c.name)));
        const auto message = dialogs.onlyMessage();
        EXPECT_EQ(message.icon, MessageIcon::Critical);
        if (c.checkFileMessage) EXPECT_EQ(message.text, kCheckFile);
        else EXPECT_TRUE(message.text.contains(path(QLatin1String(c.name)))) << message.text.toStdString();
        EXPECT_EQ(snapshot(), before);
    }
}

// "zodiara FILE.zdr": the file given opens without a dialog, with the checks and messages
// of the open command, and its reading comes to the front.
TEST_F(ReadingFilesTest, FileGivenOnTheCommandLineOpensAsTheOpenCommandDoes) {
    calculateWorkedBirth();
    const QString good = path(QStringLiteral("good.zdr"));
    save(good);
    ASSERT_TRUE(WriteBytes(path(QStringLiteral("reading.ZDR")), BytesOf(good)));

    MainWindow started{dialogs, settings};
    started.show();
    ProcessEvents();
    const struct {
        const char* name;
        const char* message;  // nullptr: none; "" a message naming the file
    } refused[] = {{"reading.ZDR", "Please Check The File."}, {"missing.zdr", ""}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        dialogs.forget();
        started.openReadingFile(path(QLatin1String(c.name)));
        const auto message = dialogs.onlyMessage();
        if (*c.message) EXPECT_EQ(message.text, QLatin1String(c.message));
        else EXPECT_TRUE(message.text.contains(path(QLatin1String(c.name)))) << message.text.toStdString();
        EXPECT_FALSE(started.isReadingShown());
    }

    dialogs.forget();
    started.openReadingFile(good);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_TRUE(started.isReadingShown());
    EXPECT_EQ(started.formValues(), window.formValues());
    EXPECT_EQ(started.chartState().result, window.chartState().result);
}

TEST_F(ReadingFilesTest, FailedSaveTellsOnceNamingTheFileAndKeepsWhatWasThere) {
    calculateWorkedBirth();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.zdr")));
    // A file that nobody may write: the save is refused even for a user whom file
    // permissions do not stop.
    const QString locked = QStringLiteral("locked.zdr");
    const QByteArray previous = "the previous file\r\n";
    ASSERT_TRUE(WriteBytes(path(locked), previous));
    ASSERT_TRUE(QFile::setPermissions(path(locked), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    for (const QString& name : {QStringLiteral("no such folder/x.zdr"), QStringLiteral("folder.zdr"), locked}) {
        SCOPED_TRACE(name.toStdString());
        dialogs.forget();
        const QString file = path(name);
        save(file);
        const auto message = dialogs.onlyMessage();
        EXPECT_EQ(message.icon, MessageIcon::Critical);
        EXPECT_TRUE(message.text.contains(file)) << message.text.toStdString();
        EXPECT_EQ(panelInFront(), readingPanel());
        EXPECT_EQ(window.lastSaveFileName(), file);
    }
    EXPECT_EQ(BytesOf(path(locked)), previous);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder.zdr"))).isDir());
    EXPECT_EQ(filesInDir(), (QStringList{"folder.zdr", locked}));
}

// A name put in by pasting (the key filter stops typed accents) with characters that the
// file's code page has no room for.
TEST_F(ReadingFilesTest, SaveAsksBeforeLeavingOutCharacters) {
    enterWorkedBirth();
    box("txtName")->setText(QStringLiteral("Zo\u00eb"));
    box("txtCity")->setText(QStringLiteral("Troms\u00f8"));
    button("cmdCalculate")->click();
    ASSERT_EQ(panelInFront(), readingPanel());
    const QString question = QStringLiteral(
        "The file cannot hold some characters: Name would lose \"\u00eb\", City would lose \"\u00f8\". "
        "Save without them?");

    const QString refused = path(QStringLiteral("refused.zdr"));
    dialogs.yesNoAnswers.push_back(false);
    save(refused);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, question);
    EXPECT_FALSE(QFileInfo::exists(refused));
    EXPECT_TRUE(dialogs.messages.empty());

    const QString accepted = path(QStringLiteral("accepted.zdr"));
    dialogs.forget();
    dialogs.yesNoAnswers.push_back(true);
    save(accepted);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, question);
    EXPECT_TRUE(dialogs.messages.empty());

    open(window, accepted);
    EXPECT_EQ(box("txtName")->text(), QStringLiteral("Zo"));
    EXPECT_EQ(box("txtCity")->text(), QStringLiteral("Troms"));
    EXPECT_EQ(box("txtState")->text(), QStringLiteral("New York"));
    EXPECT_TRUE(window.isReadingShown());
}

TEST_F(ReadingFilesTest, FileOfEmptyLinesEmptiesTheBoxesAndTheInputCheckRejectsIt) {
    calculateWorkedBirth();
    const BirthData birth = window.chartState().birth;
    const std::vector<ShownRun> reading = ShownRuns(*window.readingView()->document());
    button("cmdBack")->click();
    // The other choice of each pair, so that the file's empty lines must change them.
    option("optLatSouth_0")->click();
    dst()->setChecked(false);
    const QString file = path(QStringLiteral("empty.zdr"));
    QByteArray emptyLines;
    for (int line = 0; line < 17; ++line) emptyLines += "\r\n";
    ASSERT_TRUE(WriteBytes(file, emptyLines));

    dialogs.forget();
    open(window, file);
    EXPECT_EQ(dialogs.onlyMessage(), (ScriptedDialogs::Message{MessageIcon::Critical, "Please Enter Your Name"}));
    for (const char* name : {"txtName", "txtLatD", "txtLatM", "txtLonD", "txtLonM", "txtCity", "txtState", "txtCountry"})
        EXPECT_EQ(box(name)->text(), QString()) << name;
    EXPECT_EQ(list("cboMonth")->currentText(), QStringLiteral("July"));
    EXPECT_EQ(list("cboTimeZone")->currentText(), QStringLiteral("Eastern Standard Time,EST,-5.0"));
    EXPECT_EQ(list("cboDate")->currentText(), QStringLiteral("15"));
    EXPECT_EQ(list("cboYear")->currentText(), QStringLiteral("1980"));
    EXPECT_TRUE(option("optLongEast_0")->isChecked());
    EXPECT_FALSE(option("optLongEast_1")->isChecked());
    EXPECT_TRUE(option("optLatSouth_1")->isChecked());
    EXPECT_FALSE(option("optLatSouth_0")->isChecked());
    EXPECT_EQ(dst()->checkState(), Qt::Checked);

    EXPECT_EQ(panelInFront(), entryPanel());
    EXPECT_EQ(window.focusWidget(), box("txtName"));
    // The rejected run leaves the previous reading's record and text alone.
    EXPECT_EQ(window.chartState().birth, birth);
    EXPECT_EQ(ShownRuns(*window.readingView()->document()), reading);
}

}  // namespace
}  // namespace zodiara::ui::testing
