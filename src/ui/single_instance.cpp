#include "single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zodiara::ui {

QString DefaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return QDir(folder).filePath(QStringLiteral("zodiara.lock"));
}

SingleInstance::SingleInstance(const QString& lockPath) : path_(lockPath), lock_(lockPath) {
    // A running copy may hold its lock for days: only a dead owner makes a lock stale,
    // never its age.
    lock_.setStaleLockTime(0);
}

SingleInstance::Outcome SingleInstance::tryAcquire() {
    problem_.clear();
    if (lock_.isLocked() || lock_.tryLock(0)) return Outcome::Acquired;
    if (lock_.error() == QLockFile::LockFailedError) {
        // Something is in the lock's place. Only a regular file can be a live copy's lock;
        // a folder or a device there can never be taken and means nobody holds the lock.
        const QFileInfo place(path_);
        if (!place.isFile()) {
            problem_ = QStringLiteral("%1 is not a regular file").arg(path_);
            return Outcome::Unavailable;
        }
        // tryLock already takes over a lock whose owner has gone. A lock file that names no
        // owner (a copy killed while writing it) is removed here, which succeeds only when
        // no live copy keeps the file locked.
        if (lock_.removeStaleLockFile() && lock_.tryLock(0)) return Outcome::Acquired;
        if (lock_.error() == QLockFile::LockFailedError) return Outcome::HeldByAnother;
    }
    const QFileInfo folder(QFileInfo(path_).absolutePath());
    const QString reason = lock_.error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                           : !folder.isDir() ? QStringLiteral("no such folder")
                                             : QStringLiteral("the folder cannot be written, perhaps full");
    problem_ = QStringLiteral("cannot create %1 (%2)").arg(path_, reason);
    return Outcome::Unavailable;
}

}  // namespace zodiara::ui
