#include "single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace zodiara::ui {

QString DefaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return QDir(folder).filePath(QStringLiteral("zodiara.lock"));
}

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
    // A running copy may hold its lock for days: only a dead owner makes a lock stale,
    // never its age.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::tryAcquire() {
    if (lock_.isLocked()) return true;
    if (lock_.tryLock(0)) return true;
    // tryLock already takes over a lock whose owner has gone. A lock file that names no
    // owner (a copy killed while writing it) is removed here, which succeeds only when no
    // live copy keeps the file locked.
    if (lock_.error() == QLockFile::LockFailedError && lock_.removeStaleLockFile())
        return lock_.tryLock(0);
    return false;
}

}  // namespace zodiara::ui
