#pragma once

#include <QString>

namespace Cindral
{

// An exclusive lock that programs take on one file of a folder, whether they run on this computer or on others
// that reach the folder over a share that honours locks. It is held by an open file description
// (fcntl F_OFD_SETLK): it ends when its descriptor closes, also when its holder is killed, and two holders in
// one process exclude each other as two processes do. The locked range lies far beyond the file's end, so that
// a share that enforces byte-range locks still lets everyone read the file.
class FolderLock
{
public:
    enum Result
    {
        Held,        // this object holds the lock
        Unsupported, // the file or its volume takes no lock (read-only, refused, not a file): nobody holds it here
        Busy,        // another holder kept it for the whole wait
        Missing      // the folder is not there (a pulled drive, a folder moved away)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock on `file`, an existing file (never followed through a link, never created), waiting up to
    // `timeoutMs` for another holder to let it go.
    Result acquire(const QString &file, int timeoutMs);
    bool isHeld() const { return m_fd >= 0; }
    // Whether the lock held is on the file that `file` names now (not on one that was replaced since).
    bool holds(const QString &file) const;
    void release();

private:
    Result acquireOnce(const QString &file, int timeoutMs);

    int m_fd = -1;
};

} // namespace Cindral
