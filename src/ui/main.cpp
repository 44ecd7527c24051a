// Zodiara: one copy at a time, the update reminder, the main window and, once that has
// closed, the exit screen from which the program ends.
#include <QApplication>

#include "dialogs.h"
#include "startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zodiara::ui::SystemDialogs dialogs;
    return zodiara::ui::RunZodiara(app, dialogs);
}
