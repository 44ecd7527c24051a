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

    // Takes the lock unless a live copy holds it. A lock left behind by a copy that crashed
    // or was killed is stale and is taken over.
    bool tryAcquire();
    bool isHeld() const { return lock_.isLocked(); }

private:
    QLockFile lock_;
};

}  // namespace zodiara::ui
