#pragma once

#include <QString>

struct stat;

namespace Cindral
{

// A folder opened along its absolute path one component at a time, following no symbolic link on the
// way, and held open. What is done through it (path(), the *at calls on fd()) happens in that folder even
// when a component of its path is swapped for a link afterwards; a path that leads through a link is
// refused when it is opened. For writes into a folder tree that someone else can change meanwhile.
class LinkFreeFolder
{
public:
    LinkFreeFolder() = default;
    ~LinkFreeFolder();
    LinkFreeFolder(const LinkFreeFolder &) = delete;
    LinkFreeFolder &operator=(const LinkFreeFolder &) = delete;

    // Opens an absolute folder path. false, with errno, when it is missing, not a folder, or a link lies
    // on the way (ENOTDIR or ELOOP).
    bool open(const QString &absoluteFolder);
    // The same, making the missing folders below `base` (which must exist) on the way.
    bool make(const QString &base, const QString &relativeFolder);
    void close();

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // A path that names `name` in the open folder for calls that take paths: it reaches the folder through
    // the open descriptor, not along the folder's path.
    QString path(const QString &name) const;
    // lstat of an entry of the folder; false when it is missing.
    bool look(const QString &name, struct stat *st) const;

    // Splits an absolute file path into its folder and its name and opens the folder. false as open().
    bool openParentOf(const QString &absolutePath, QString *name);

private:
    bool walk(const QString &absoluteFolder, int startFd, bool makeMissing);

    int m_fd = -1;
};

} // namespace Cindral
