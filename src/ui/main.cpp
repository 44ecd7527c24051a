// Zodiara: start the application and show the main window.
#include <QApplication>

#include "dialogs.h"
#include "main_window.h"

namespace {

int RunApplication(QApplication& app) {
    zodiara::ui::SystemDialogs dialogs;
    zodiara::ui::MainWindow window(dialogs);
    window.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunApplication(app);
}
