#pragma once
// Start-up and shut-down: one copy at a time, the update reminder, the main window, and the
// exit screen once the main window has closed.

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QApplication;
class QSettings;

namespace zodiara::ui {

class ExitScreen;
class MainWindow;
class SingleInstance;
class UserDialogs;

inline const QString kAlreadyRunning = QStringLiteral("Application is already running");

// Connects the main window to what lives outside it (the location search), before it shows.
using MainWindowSetup = std::function<void(MainWindow&)>;

// The running program: holds the single-instance lock for its whole life and owns the
// settings store, the main window and, after that has closed, the exit screen.
class Session : public QObject {
    Q_OBJECT
public:
    // Start-up in its order: refuse a second copy, run the update reminder, show the main
    // window, which keeps its own choices in the same store. A `readingFile` given is opened
    // in the main window once the event loop runs, that is once the window shows, as "Open
    // Previously Saved Reading" opens a chosen one. A second copy tells the user, ends
    // through QuitApplication and gives nothing back; it reads and writes no setting.
    static std::unique_ptr<Session> start(UserDialogs& dialogs, const QString& lockPath,
                                          std::unique_ptr<QSettings> settings, QDate today,
                                          const MainWindowSetup& setup = {}, const QString& readingFile = {});
    ~Session() override;

    MainWindow* mainWindow() const;
    ExitScreen* exitScreen() const;

private slots:
    void mainWindowClosed();

private:
    Session(UserDialogs& dialogs, std::unique_ptr<SingleInstance> instance,
            std::unique_ptr<QSettings> settings);
    void openMainWindow(const MainWindowSetup& setup);

    UserDialogs& dialogs_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<QSettings> settings_;
    QPointer<MainWindow> mainWindow_;
    QPointer<ExitScreen> exitScreen_;
};

// The file of the user's settings: "zodiara/zodiara.conf" in the user's configuration folder
// ($XDG_CONFIG_HOME, ~/.config), named after the executable.
QString DefaultSettingsPath();

// The settings store kept in `path`. Anything there but a regular file (a named pipe, a
// device, a folder) is never opened, neither read nor written: reading a pipe waits for ever.
// The store then starts from the defaults and lives in memory for this run only, and
// standard error says why.
std::unique_ptr<QSettings> OpenSettingsStore(const QString& path);

// The program: start-up with the real lock, settings store and date and the atlas location
// search, then the event loop until the exit screen ends it. A `readingFile` given is opened
// in the main window once it shows, as "Open Previously Saved Reading" opens a chosen one.
// Returns the exit code.
int RunZodiara(QApplication& app, UserDialogs& dialogs, const QString& readingFile = {});

}  // namespace zodiara::ui
