#include "program_identity.h"

#include <QSize>

// The icon lives in this static library's resources, which the linker keeps only when
// something refers to them.
static void LoadIconResources() {
    Q_INIT_RESOURCE(zodiara);
}

namespace zodiara::ui {

QIcon ProgramIcon() {
    static const bool loaded = (LoadIconResources(), true);
    Q_UNUSED(loaded);
    QIcon icon;
    for (const int size : {32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/zodiara/zodiara-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace zodiara::ui
