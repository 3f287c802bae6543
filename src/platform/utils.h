#pragma once

#include "core/stritemtoencrypt.h"
#include "platform/usbstick.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QAction;

// General helpers, static only.
class Utils
{
    Q_DECLARE_TR_FUNCTIONS(Utils)

public:
    Utils() = delete;

    // This computer's name as vault locations and sync peers record it: the system's host name up to its
    // first dot (a name that begins with a dot is kept whole).
    static QString getHostName();
    static QString shortHostName(const QString &systemName);

    // Icon and tool tip of the sync action: the count as a badge, or the plain picture for 0.
    static void setSynchronizeIcon(QAction *action, unsigned int count);

    // Waits about `ms` milliseconds while the calling thread keeps handling its events (at least one pass,
    // also for 0). Callers must expect their own state to have changed when it returns.
    static void sleepWithEvents(int ms);

    // Gives a vault folder the vault icon in file managers; never reports a failure.
    static void setVaultDirIcon(const QString &folder);

    // The pressed mouse buttons as a bit mask, bit 0 the primary button.
    static int getMouseState();

    // Why something the user pointed at was not taken.
    enum class NotTaken
    {
        // A named pipe, a socket or a device: nothing a vault can hold.
        SpecialFile,
        // A folder whose entries cannot be listed: none of it is taken, not even the folder.
        UnreadableFolder,
        // A name that is not UTF-8: no path of the program can name it, and it could not come back the same.
        UnstorableName,
        // A file that changed while it was read, twice.
        Changed,
    };
    struct LeftOut
    {
        // The path as the user reads it (a name that is not UTF-8 with its other bytes as \xHH).
        QString path;
        NotTaken reason;
    };

    // What an expansion left out, and how its caller follows and ends it.
    struct ExpandState
    {
        // Hidden entries left out inside the folders (a hidden folder counts once; nothing below it is looked
        // at).
        int hidden = 0;
        // Links to folders left out, wherever they stood (a chosen entry included): a link is never entered,
        // so one to "/" or back up the tree cannot make the walk endless.
        int folderLinks = 0;
        // Special files, folders that cannot be listed and names that are not UTF-8, wherever they stood; the walk
        // goes on past each.
        QList<LeftOut> leftOut;
        // When set, the walk ends early (the result is then false) once it reads true.
        const std::atomic<bool> *stop = nullptr;
        // When set, called with every folder the walk is about to list, on the walking thread.
        std::function<void(const QString &folder)> listing;
    };

    // Appends one job per entry of `paths` and, below each folder, the jobs of everything in it (pre-order,
    // folders' contents sorted by name without regard to case, hidden entries left out). Targets are
    // formed below `targetFolder`; `sourceFolder` is put in front of entries that are bare names. A link
    // to a regular file is listed as that file; a link to a folder, a link that leads nowhere inside a folder,
    // and whatever `state` counts as left out are not listed. False when an entry names the root folder (the
    // expansion of that list stops there), a folder below failed, or the walk was stopped. Touches nothing
    // shared: it may run on any thread.
    static bool expandDirTree(const QStringList &paths, QList<strItemToEncrypt> &items, const QString &targetFolder,
                              const QString &sourceFolder, ExpandState *state = nullptr);
    // Tests make the listing of chosen folders fail (the test runner reads every folder as root).
    static void setFolderListingFailure(std::function<bool(const QString &folder)> fails);

    // Whether the volume holding the path is mounted from a network share (its mounted-from name begins
    // with "//").
    static bool isUNCPath(const QString &path);
    // The free blocks the user can write (the superuser's reserve left out, as df shows them) and all blocks
    // of the path's volume, in bytes. A volume that tells no size (0 blocks, as ramfs) has the largest free figure:
    // it sets no limit that can be seen.
    // False on failure, logged at Error level, with bytes unchanged.
    static bool getFreeDisk(const QString &path, quint64 &bytes);
    static bool getTotalDisk(const QString &path, quint64 &bytes);

    // The attached USB drives by serial number, as the enumeration returns them.
    static QHash<QString, USBStick> getUSBSticks();
};
