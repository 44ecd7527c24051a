#pragma once
// At most one copy of the program runs at a time: the first copy holds a lock file for its
// whole life, and a later copy that cannot take it knows it is not alone.

#include <QLockFile>
#include <QString>

namespace zodiara::ui {

// The lock of the running copy: "zodiara.lock" in the user's runtime folder, or in the
// temporary folder when the platform has no runtime folder.
QString DefaultLockPath();

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Outcome {
        Acquired,       // this copy holds the lock
        HeldByAnother,  // a live copy holds it
        Unavailable,    // the lock file cannot be made here (see problem())
    };

    // Takes the lock unless a live copy holds it. A lock left behind by a copy that crashed
    // or was killed is stale and is taken over. Only a lock file that is there and belongs
    // to a live copy counts as held by another: a folder that is missing, read-only or full,
    // or something other than a file in the lock's place, leaves the lock unavailable.
    Outcome tryAcquire();
    // Why the lock was unavailable, for the user; empty otherwise.
    const QString& problem() const { return problem_; }
    bool isHeld() const { return lock_.isLocked(); }

private:
    QString path_;
    QLockFile lock_;
    QString problem_;
};

}  // namespace zodiara::ui
