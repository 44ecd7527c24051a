// Start-up and shut-down: one copy at a time (also across processes), the update reminder
// before the main window, and the exit screen after it.

#include "startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <sys/stat.h>

#include "exit_screen.h"
#include "links.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "single_instance.h"
#include "test_app.h"
#include "update_reminder.h"

namespace zodiara::ui {
namespace {

using testing::ScriptedDialogs;

// A fixed today passed to every start, so the reminder's date checks do not depend on the day the
// tests run; stored dates are counted back from it.
const QDate kToday(2024, 3, 10);

// The scripted dialogs, plus a look at the windows at the moment a question is asked.
class WatchedDialogs final : public UserDialogs {
public:
    // Every dialog call is passed on to the scripted dialogs, which record it and answer from
    // their queues.
    ScriptedDialogs script;
    // Runs before the question is handed on, so a test can look at the windows while the question
    // is open.
    std::function<void()> onQuestion;

    void showMessage(QWidget* parent, MessageIcon icon, const QString& text) override {
        script.showMessage(parent, icon, text);
    }
    bool askYesNo(QWidget* parent, MessageIcon icon, const QString& text) override {
        if (onQuestion) onQuestion();
        return script.askYesNo(parent, icon, text);
    }
    QString chooseFile(QWidget* parent, const FileRequest& request) override {
        return script.chooseFile(parent, request);
    }
    void openUrl(const QUrl& url) override { script.openUrl(url); }
};

// Counts top-level widgets that are MainWindow instances and visible; hidden windows and other
// kinds are not counted, so 0 means no main window is on screen.
int VisibleMainWindows() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow*>(window) && window->isVisible()) ++count;
    return count;
}

// Each test has its own temporary folder holding the lock and the INI settings file, so tests
// share neither a lock nor stored dates.
class StartupTest : public ::testing::Test {
protected:
    QString lockPath() const { return dir_.filePath(QStringLiteral("zodiara.lock")); }
    QString iniPath() const { return dir_.filePath(QStringLiteral("zodiara.ini")); }

    // Stores a date under ReminderKey, formatted yyyy-MM-dd and passed through ScrambleSetting, in
    // the same INI file that start() gives the session.
    void storeDate(QDate date) {
        QSettings settings(iniPath(), QSettings::IniFormat);
        settings.setValue(ReminderKey(), ScrambleSetting(date.toString(QStringLiteral("yyyy-MM-dd"))));
    }

    // Raw bytes of the settings file, or empty when it cannot be opened, including when it does
    // not exist, so a before and after comparison also notices a file that was created.
    QByteArray settingsFile() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An empty pointer from Session::start means the program did not start, as for a second copy.
    std::unique_ptr<Session> start(const QString& lock) {
        return Session::start(dialogs_, lock, std::make_unique<QSettings>(iniPath(), QSettings::IniFormat), kToday);
    }
    std::unique_ptr<Session> start() { return start(lockPath()); }

    QTemporaryDir dir_;
    WatchedDialogs dialogs_;
    // Refers into dialogs_, which is declared just above and so built first; the reference stays
    // valid for the fixture's whole life.
    ScriptedDialogs& script_ = dialogs_.script;
};

// A stored date twenty days before today makes the reminder ask, and the queued Yes opens the
// download page. The question must come while no main window is visible, the window shows only
// after it, no message is shown, and the lock file stays while the session lives.
TEST_F(StartupTest, RunsTheReminderThenShowsTheMainWindow) {
    storeDate(kToday.addDays(-20));
    int mainWindowsAtQuestion = -1;
    dialogs_.onQuestion = [&] { mainWindowsAtQuestion = VisibleMainWindows(); };
    script_.yesNoAnswers = {true};

    const auto session = start();
    ASSERT_TRUE(session);
    EXPECT_EQ(mainWindowsAtQuestion, 0);
    EXPECT_EQ(script_.openedUrls, std::vector<QUrl>{PageUrl(WebPage::Download)});
    ASSERT_TRUE(session->mainWindow());
    EXPECT_EQ(session->mainWindow()->objectName(), QStringLiteral("frmMain"));
    EXPECT_TRUE(session->mainWindow()->isVisible());
    EXPECT_FALSE(session->exitScreen());
    EXPECT_TRUE(script_.messages.empty());
    EXPECT_TRUE(QFileInfo::exists(lockPath()));
}

// This process holds the lock through SingleInstance, so the session is a second copy: one
// information message, no question, the settings file byte for byte unchanged, no window shown,
// and the first holder keeps its lock.
TEST_F(StartupTest, SecondCopyIsToldAndEndsWithoutTouchingTheSettings) {
    SingleInstance first(lockPath());
    ASSERT_EQ(first.tryAcquire(), SingleInstance::Outcome::Acquired);
    storeDate(kToday.addDays(-20));  // the reminder would ask, were it run
    const QByteArray before = settingsFile();

    EXPECT_FALSE(start());
    EXPECT_EQ(script_.messages,
              (std::vector<ScriptedDialogs::Message>{{MessageIcon::Information, QStringLiteral("Application is already running")}}));
    EXPECT_TRUE(script_.questions.empty());
    EXPECT_EQ(settingsFile(), before);
    EXPECT_EQ(VisibleMainWindows(), 0);
    EXPECT_TRUE(first.isHeld());
}

// "zodiara FILE.zdr": the file is opened in the main window once it shows, with the checks
// and messages of the open command.
TEST_F(StartupTest, AReadingFileGivenIsOpenedOnceTheWindowShows) {
    // An empty file is not a reading file, so opening it gives the check-file message.
    const QString notReading = dir_.filePath(QStringLiteral("notes.txt"));
    QFile file(notReading);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const auto session =
        Session::start(dialogs_, lockPath(), std::make_unique<QSettings>(iniPath(), QSettings::IniFormat), kToday, {},
                       notReading);
    ASSERT_TRUE(session);
    // The file is not opened inside Session::start; its message comes only later, once the window
    // is on screen, so the test waits for it, and no file dialog is asked for.
    EXPECT_TRUE(script_.messages.empty()) << "not before the window is on screen";
    EXPECT_TRUE(testing::WaitUntil([&] { return !script_.messages.empty(); }));
    EXPECT_TRUE(session->mainWindow()->isVisible());
    EXPECT_EQ(script_.messages,
              (std::vector<ScriptedDialogs::Message>{{MessageIcon::Critical, QStringLiteral("Please Check The File.")}}));
    EXPECT_TRUE(script_.fileRequests.empty());
}

// Only a live copy's lock keeps the program out; a lock that cannot be made here lets it
// start (and says why on standard error).
TEST_F(StartupTest, ALockThatCannotBeMadeDoesNotStopStartUp) {
    // Three lock paths that cannot be made: a folder at the lock's own path, a lock inside a
    // folder that does not exist, and a lock under a plain file. Each gives Unavailable with a
    // problem naming the path, yet the session starts with its window shown and no message.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("in-the-way")));
    QFile plainFile(dir_.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const struct {
        const char* what;
        QString lock;
    } cases[] = {
        {"a folder where the lock file goes", dir_.filePath(QStringLiteral("in-the-way"))},
        {"a runtime folder that is missing", dir_.filePath(QStringLiteral("missing/zodiara.lock"))},
        {"a file where the runtime folder goes", dir_.filePath(QStringLiteral("plain/zodiara.lock"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SingleInstance probe(c.lock);
        EXPECT_EQ(probe.tryAcquire(), SingleInstance::Outcome::Unavailable);
        EXPECT_TRUE(probe.problem().contains(c.lock)) << probe.problem().toStdString();

        // Clears what the previous case recorded; the previous session has also been destroyed at
        // the end of its iteration before this start.
        script_.forget();
        auto session = start(c.lock);
        ASSERT_TRUE(session);
        EXPECT_TRUE(session->mainWindow()->isVisible());
        EXPECT_TRUE(script_.messages.empty());
    }
    // The folder in the lock's place is neither removed nor replaced by the attempts.
    EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("in-the-way"))).isDir());
}

// A settings file that is no regular file is never opened: the store starts empty, keeps its
// values in memory and writes nothing.
TEST_F(StartupTest, ASettingsFileThatIsAPipeIsLeftAlone) {
    // A FIFO where the settings file goes; opening it for reading would wait for a writer that
    // never comes, so the store must not open it.
    const QString fifo = dir_.filePath(QStringLiteral("zodiara.conf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto store = OpenSettingsStore(fifo);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->allKeys().isEmpty());
    // The value is kept in memory and reads back after sync, while the pipe stays a pipe and is
    // the only entry in the folder, so nothing was written beside it.
    store->setValue(QStringLiteral("Settings/PrecisePositions"), true);
    store->sync();
    EXPECT_TRUE(store->value(QStringLiteral("Settings/PrecisePositions")).toBool());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);

    // A regular file and an absent one are the store as before.
    const QString regular = dir_.filePath(QStringLiteral("regular.conf"));
    // The returned store is released at the end of this statement; the value is then read back
    // through a separate QSettings from the file, so it must have reached the disk.
    OpenSettingsStore(regular)->setValue(QStringLiteral("a"), 1);
    EXPECT_EQ(QSettings(regular, QSettings::IniFormat).value(QStringLiteral("a")).toInt(), 1);
}

// A plain file named blocked stands where the settings folder would be, so the INI file can never
// be written; start-up still succeeds with the window shown and neither a message nor a question.
TEST_F(StartupTest, AReminderThatCannotStoreDoesNotStopStartUp) {
    QFile blocker(dir_.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto settings = std::make_unique<QSettings>(dir_.filePath(QStringLiteral("blocked/zodiara.ini")),
                                                QSettings::IniFormat);
    const auto session = Session::start(dialogs_, lockPath(), std::move(settings), kToday);
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->mainWindow()->isVisible());
    EXPECT_TRUE(script_.messages.empty() && script_.questions.empty());
}

// Closing the main window hands over to the exit screen; the steps run inside QApplication::exec
// so the close, the window's deletion and the screen's appearance happen through the event loop.
TEST_F(StartupTest, ClosingTheMainWindowLeavesTheExitScreenUntilItsExit) {
    const auto session = start();
    ASSERT_TRUE(session);
    QPointer<MainWindow> main = session->mainWindow();

    bool exitScreenSeen = false;
    QTimer poll;
    // Polled every 10 ms: once the exit screen exists it must be visible, the main window already
    // deleted so the QPointer is null, nothing shown or asked, and its Close button is clicked,
    // which must end exec with 0.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ExitScreen* screen = session->exitScreen();
        if (!screen) return;
        poll.stop();
        exitScreenSeen = true;
        EXPECT_TRUE(screen->isVisible());
        EXPECT_FALSE(main);  // discarded with its entries, nothing asked
        EXPECT_TRUE(script_.messages.empty() && script_.questions.empty());
        screen->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    // Queued so the close runs inside exec, after the loop has started.
    QTimer::singleShot(0, [&] { main->close(); });
    poll.start(10);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // a stuck loop fails, not hangs
    EXPECT_EQ(QApplication::exec(), 0);
    // After exec the session still holds the exit screen, now hidden.
    EXPECT_TRUE(exitScreenSeen);
    ASSERT_TRUE(session->exitScreen());
    EXPECT_FALSE(session->exitScreen()->isVisible());
}

// A copy of the real program in its own process holds the lock; this process plays the
// second copy, with the lock path the program takes from the runtime folder.
TEST_F(StartupTest, AnotherProcessHoldsTheLockUntilItIsKilled) {
    // Runs the real program offscreen in a child process with its runtime, config and home folders
    // in the temporary folder, so its lock lands at run/zodiara.lock and its settings stay out of
    // the user's home.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/zodiara");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the zodiara target first: " << program.toStdString();
    QDir(dir_.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(dir_.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString lock = dir_.filePath(QStringLiteral("run/zodiara.lock"));

    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("HOME"), dir_.path());
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // Kills the child on every way out of the test, failed assertions included, so no copy
    // outlives it.
    const auto stop = qScopeGuard([&] {
        first.kill();
        first.waitForFinished();
    });
    // Waits up to 1000 times 20 ms, 20 seconds, for the lock to appear, stopping early if the
    // child exits.
    for (int i = 0; i < 1000 && !QFileInfo::exists(lock) && first.state() == QProcess::Running; ++i)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(lock)) << "the first copy took no lock";

    // While the child holds the lock, the start in this process is refused with the
    // already-running message and creates no settings file.
    EXPECT_FALSE(start(lock));
    EXPECT_EQ(script_.messages,
              (std::vector<ScriptedDialogs::Message>{{MessageIcon::Information, QStringLiteral("Application is already running")}}));
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
    EXPECT_EQ(first.state(), QProcess::Running);  // the first copy is left alone

    // A copy that is killed leaves its lock file behind; the next start is not blocked by it.
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    // The killed copy's lock file is still there, yet the next start succeeds with no message.
    EXPECT_TRUE(QFileInfo::exists(lock));
    script_.forget();
    EXPECT_TRUE(start(lock));
    EXPECT_TRUE(script_.messages.empty());
}

// The real program, with a named pipe where its settings file goes, gets past start-up (it
// takes its lock) and says why it starts with the defaults.
TEST_F(StartupTest, TheProgramStartsWithAPipeAsItsSettingsFile) {
    // The same child set-up as above, with a named pipe at the path where the program's settings
    // file goes.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/zodiara");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the zodiara target first: " << program.toStdString();
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("config/zodiara")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(dir_.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString fifo = dir_.filePath(QStringLiteral("config/zodiara/zodiara.conf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString lock = dir_.filePath(QStringLiteral("run/zodiara.lock"));

    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("HOME"), dir_.path());
    copy.setProcessEnvironment(env);
    copy.start(program, {});
    ASSERT_TRUE(copy.waitForStarted());
    const auto stop = qScopeGuard([&] {
        copy.kill();
        copy.waitForFinished();
    });
    // Up to 500 times 20 ms, 10 seconds, for the lock: its appearance shows start-up got past the
    // settings file.
    for (int i = 0; i < 500 && !QFileInfo::exists(lock) && copy.state() == QProcess::Running; ++i)
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(lock)) << "start-up did not get past the settings file";
    // Standard error is not forwarded here, so it can be read: up to 100 reads of 20 ms each,
    // appended because the text may arrive in pieces, until the program's explanation appears.
    copy.setReadChannel(QProcess::StandardError);
    QByteArray said;
    for (int i = 0; i < 100 && !said.contains("is not a regular file"); ++i) {
        copy.waitForReadyRead(20);
        said += copy.readAllStandardError();
    }
    EXPECT_TRUE(said.contains("is not a regular file")) << said.toStdString();
}

}  // namespace
}  // namespace zodiara::ui
