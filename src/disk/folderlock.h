#pragma once

#include <QLockFile>
#include <QString>

// The lock file that keeps two programs' saves out of one folder at a time: QLockFile's file
// (the holder's process id, program and machine), taken over once its program has ended.
//
// QLockFile reads whatever stands at its path to tell whether the holder still runs: a named
// pipe there blocks it for ever, a device or a huge file is read without end, and a folder or a
// dangling link reads as a lock held for ever. So before each attempt the path is looked at
// without following a link and without blocking, and anything but a regular file of a few
// hundred bytes is refused and left as it is. And since QLockFile makes its file before it
// writes the process id into it, a program killed in between leaves an empty file that QLockFile
// would take for a held lock until it is minutes old: an empty or unreadable lock file older
// than a few seconds is taken for what it is, abandoned, and removed.
class FolderLock {
public:
    explicit FolderLock(const QString& path);

    enum class Outcome {
        Locked,
        Busy,          // held by another program that still runs, for the whole wait
        NotALockFile,  // something else stands at the path; nothing was changed
        Failed,        // the lock file could not be made or removed: failure() says why
    };
    // Tries for up to waitMs milliseconds. The lock is given back when the object goes.
    Outcome lock(int waitMs);
    QString failure() const { return failure_; }

private:
    QString path_;
    QLockFile lock_;
    QString failure_;
};
