// Times the main window on the offscreen platform (or any other, by QT_QPA_PLATFORM):
// from process start to the window shown, and from a click on the calculate button to the
// reading shown, over several calculations; reports the peak resident memory.
// Run through bench/window_startup.sh, which passes the launch time.
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/worked_birth.h"
#include "dialogs.h"
#include "main_window.h"

namespace {

// Nothing may wait for a user here: messages are counted, questions answered No.
class SilentDialogs final : public zodiara::ui::UserDialogs {
public:
    int messages = 0;
    void showMessage(QWidget*, zodiara::ui::MessageIcon, const QString&) override { ++messages; }
    bool askYesNo(QWidget*, zodiara::ui::MessageIcon, const QString&) override { return false; }
    QString chooseFile(QWidget*, const zodiara::ui::FileRequest&) override { return {}; }
    void openUrl(const QUrl&) override {}
};

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }


}  // namespace

int main(int argc, char** argv) {
    std::int64_t launchedNs = 0;
    int runs = 20;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--launched-ns") == 0) launchedNs = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[++i]));
    }
    if (launchedNs == 0) launchedNs = NowNs();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    SilentDialogs dialogs;
    // A store of its own, so that the user's choice of engine does not change the figures.
    QTemporaryDir settingsDir;
    QSettings settings(settingsDir.filePath(QStringLiteral("zodiara.conf")), QSettings::IniFormat);
    zodiara::ui::MainWindow window(dialogs, settings);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();  // the first paint
    const double startupMs = Ms(NowNs() - launchedNs);

    window.setFormValues(zodiara::testing::WorkedBirthForm());
    auto* calculate = window.findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
    auto* back = window.findChild<QPushButton*>(QStringLiteral("cmdBack"));
    std::vector<double> readingMs;
    for (int i = 0; i < runs; ++i) {
        back->click();
        QCoreApplication::processEvents();
        const std::int64_t start = NowNs();
        calculate->click();
        QCoreApplication::processEvents();  // the reading panel painted
        readingMs.push_back(Ms(NowNs() - start));
        if (!window.isReadingShown() || dialogs.messages != 0) {
            std::fprintf(stderr, "the worked birth did not give a reading\n");
            return 1;
        }
    }
    const double firstMs = readingMs.front();
    std::sort(readingMs.begin(), readingMs.end());

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("startup_ms %.1f\nreading_first_ms %.2f\nreading_median_ms %.2f\nreading_max_ms %.2f\n"
                "peak_rss_mb %.1f\n",
                startupMs, firstMs, readingMs[readingMs.size() / 2], readingMs.back(),
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
