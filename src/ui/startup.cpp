#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

#include "program_identity.h"
#include "dialogs.h"
#include "exit_screen.h"
#include "location_dialog.h"
#include "main_window.h"
#include "quit_application.h"
#include "single_instance.h"
#include "update_reminder.h"

namespace zodiara::ui {

Session::Session(UserDialogs& dialogs, std::unique_ptr<SingleInstance> instance,
                 std::unique_ptr<QSettings> settings)
    : dialogs_(dialogs), instance_(std::move(instance)), settings_(std::move(settings)) {}

Session::~Session() {
    if (mainWindow_) {
        disconnect(mainWindow_, nullptr, this, nullptr);
        delete mainWindow_.data();
    }
    delete exitScreen_.data();
}

MainWindow* Session::mainWindow() const {
    return mainWindow_;
}

ExitScreen* Session::exitScreen() const {
    return exitScreen_;
}

std::unique_ptr<Session> Session::start(UserDialogs& dialogs, const QString& lockPath,
                                        std::unique_ptr<QSettings> settings, QDate today,
                                        const MainWindowSetup& setup, const QString& readingFile) {
    auto instance = std::make_unique<SingleInstance>(lockPath);
    switch (instance->tryAcquire()) {
        case SingleInstance::Outcome::Acquired: break;
        case SingleInstance::Outcome::HeldByAnother:
            // The copy that is already running is left as it is.
            dialogs.showMessage(nullptr, MessageIcon::Information, kAlreadyRunning);
            QuitApplication();
            return nullptr;
        case SingleInstance::Outcome::Unavailable:
            // No copy can be shown to run, so this one starts; it just cannot keep a second
            // one out.
            std::fprintf(stderr, "zodiara: %s; starting without the check for another running copy\n",
                         qUtf8Printable(instance->problem()));
            break;
    }
    // The program ends only from the exit screen, never because its last window closed:
    // between the main window and the exit screen no window is open.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<Session> session(new Session(dialogs, std::move(instance), std::move(settings)));
    // The reminder cannot stop start-up: a store that cannot be read or written leaves it
    // without a question, and the main window opens all the same.
    UpdateReminder(dialogs, *session->settings_, today);
    session->openMainWindow(setup);
    if (!readingFile.isEmpty()) {
        // Queued, so that the window is on screen and a refused file's message appears over it.
        MainWindow* window = session->mainWindow_;
        QMetaObject::invokeMethod(
            window, [window, readingFile] { window->openReadingFile(readingFile); }, Qt::QueuedConnection);
    }
    return session;
}

void Session::openMainWindow(const MainWindowSetup& setup) {
    mainWindow_ = new MainWindow(dialogs_, *settings_);
    if (setup) setup(*mainWindow_);
    // Closing the main window (close box or Exit) discards the entries and the reading
    // without asking; the exit screen takes over once the window is gone.
    mainWindow_->setAttribute(Qt::WA_DeleteOnClose);
    connect(mainWindow_, &QObject::destroyed, this, &Session::mainWindowClosed);
    mainWindow_->show();
}

void Session::mainWindowClosed() {
    if (QuitInProgress() || exitScreen_) return;
    exitScreen_ = ShowExitScreen(dialogs_);
}

QString DefaultSettingsPath() {
    // Settings live under the executable's name, where the desktop's settings store keeps a
    // program's own file.
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty()) name = QStringLiteral("zodiara");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(name + QLatin1Char('/') + name + QStringLiteral(".conf"));
}

std::unique_ptr<QSettings> OpenSettingsStore(const QString& path) {
    const QFileInfo file(path);
    // A dangling symbolic link counts as absent: a save makes the file.
    if (!file.exists() || file.isFile()) return std::make_unique<QSettings>(path, QSettings::IniFormat);
    std::fprintf(stderr, "zodiara: the settings file %s is not a regular file; starting with the defaults, "
                         "and nothing is remembered after this run\n",
                 qUtf8Printable(path));
    // A file below /dev/null can neither be read nor made, so this store never touches a
    // file: its values live in memory, and saving them fails quietly.
    return std::make_unique<QSettings>(QStringLiteral("/dev/null/zodiara.conf"), QSettings::IniFormat);
}

int RunZodiara(QApplication& app, UserDialogs& dialogs, const QString& readingFile) {
    QApplication::setWindowIcon(ProgramIcon());
    auto settings = OpenSettingsStore(DefaultSettingsPath());
    const auto useAtlas = [&dialogs](MainWindow& window) {
        window.setLocationSearch(MakeAtlasLocationSearch(&window, dialogs));
    };
    const auto session = Session::start(dialogs, DefaultLockPath(), std::move(settings), QDate::currentDate(),
                                        useAtlas, readingFile);
    if (!session) return 0;
    return app.exec();
}

}  // namespace zodiara::ui
