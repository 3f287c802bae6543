// The sync scan and the two-way sync run.
#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/linkfreefolder.h"
#include "core/operationrecord.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "platform/utils.h"
#include "sync/zelsync.h"
#include "sync/zelsyncreplacements.h"
#include "sync/zelsyncwalk.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMetaType>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Scans and runs of all vaults and all ZELSync objects take turns. First in the lock order (README,
// Threads): item locks and saves are taken under it.
std::mutex s_syncMutex;

// The largest file FAT can hold.
const qint64 kFatMaxFileSize = qint64(0xFFFFFFFF);

// The entry a run adds to the state it writes once both sides are durable. A state without it (left by a
// run that wrote its state before the vault was saved) cannot tell a file deleted on one side from one that
// never reached it: that run deletes nothing and copies again. A NUL never occurs in a path.
QString provenMark()
{
    return QString(QChar(0)) + QStringLiteral("both sides saved");
}

void sendProgressText(ZELVault *vault, const QString &text)
{
    ZLOG_DEBUG << text;
    vault->syncProgress(text);
}

// A failure of the run, said as it is, or as the vault being away when its folder is gone by now: what failed
// then (a content file that cannot be read, an index that cannot be written) is no fault of the vault.
QString failedText(ZELVault *vault, const QString &reason)
{
    if (!vault->isAvailable())
        return ZELSync::tr("Sync failed: the vault %1 is not available, its drive or its folder is gone")
            .arg(vault->GetDisplayName());
    return ZELSync::tr("Sync failed: %1").arg(reason);
}

QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// A file's time as the state file keeps it (its low 32 bits; 0 unknown).
int stateTime(const QDateTime &time)
{
    return time.isValid() ? int(quint32(time.toSecsSinceEpoch())) : 0;
}

bool sameTime(const QDateTime &time, int stored, int tolerance)
{
    return qAbs(time.toSecsSinceEpoch() - qint64(quint32(stored))) <= tolerance;
}

void sortByLength(QStringList &keys, bool longestFirst)
{
    std::stable_sort(keys.begin(), keys.end(), [longestFirst](const QString &a, const QString &b) {
        return longestFirst ? a.size() > b.size() : a.size() < b.size();
    });
}

// The files a run wrote to the disk, and the folders that name them, reach the disk before a state file
// names them: a few each, more in one sync of the file system that holds them. false on the first failure.
bool syncWrittenFiles(Cindral::VolumeSyncs &volumes, const QString &diskRoot, const QStringList &paths)
{
    const int kSyncEachUpTo = 8;
    if (paths.size() > kSyncEachUpTo)
        return volumes.sync(diskRoot);
    QSet<QString> folders;
    for (const QString &path : paths)
        folders.insert(QFileInfo(path).absolutePath());
    return Cindral::AtomicFile::syncFiles(paths) && Cindral::AtomicFile::syncFolders(folders.values());
}

bool diskRefuses(const QString &name, bool fat)
{
    if (name.toUtf8().size() > 255)
        return true;
    if (!fat)
        return false;
    static const QString forbidden = QStringLiteral("\"*:<>?\\|");
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return true;
    for (QChar c : name)
        if (c.unicode() < 0x20 || forbidden.contains(c))
            return true;
    return false;
}

// The container at a vault path; the caller holds the vault's write lock. A folder index that cannot be
// read throws: such a folder must never look missing (its peer would be dropped) or empty.
ZELItemContainer *getItemContainer(ZELVault *vault, const QString &path)
{
    auto loaded = [&path](ZELItemContainer *container) {
        if (container->GetClassID() == ZELItem::ClassFolder && !container->isLoaded())
        {
            const int result = container->load_imp();
            if (result != 0)
                throw ZELException(ZELSync::tr("The vault folder %1 cannot be read (error %2).").arg(path).arg(result));
        }
        return container;
    };
    ZELItemContainer *current = vault;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    {
        ZELItem *found = loaded(current)->getItem_imp(part);
        if (!found || found->GetClassID() != ZELItem::ClassFolder)
            return nullptr;
        current = static_cast<ZELItemContainer *>(found);
    }
    return loaded(current);
}

// true on failure.
bool createVaultFolder(ZELVault *vault, const QString &path)
{
    ZELItemTryLocker locker(vault, true, -1);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    ZELItemContainer *parent = getItemContainer(vault, path.left(slash + 1));
    if (!parent || !parent->canAddFolder())
    {
        ZLOG_ERROR << "Can't create a directory inside the Vault" << path;
        return true;
    }
    if (vault->itemAtPath_imp(path))
    {
        ZLOG_ERROR << "Directory already exists" << path;
        return true;
    }
    ZELFolder *folder = parent->addFolder_imp(name);
    if (!folder)
    {
        ZLOG_ERROR << "Can't create a directory inside the Vault" << path;
        return true;
    }
    folder->setLoaded(true);
    vault->setSaveNeeded_imp();
    vault->syncProgress(folder->GetName());
    return false;
}

// The item at a vault path, locked for reading, or null when there is none. A busy item is waited for in
// steps, by the try-lock's answer (no exception per attempt); past the time limit ZELException 13.
std::unique_ptr<ZELItemTryLocker> lockVaultItem(ZELVault *vault, const QString &path)
{
    const int step = ZELTimeouts::lockStepMs();
    const int timeoutMs = ZELTimeouts::lockTimeoutMs();
    QElapsedTimer clock;
    clock.start();
    for (;;)
    {
        {
            std::unique_ptr<ZELItemTryLocker> walk = ZELItemTryLocker::tryLock(vault, false, step);
            if (walk)
            {
                ZELItem *found = vault->itemAtPath_imp(path);
                if (!found)
                    return nullptr;
                std::unique_ptr<ZELItemTryLocker> locker = ZELItemTryLocker::tryLock(found, false, step);
                if (locker)
                    return locker;
            }
        }
        if (timeoutMs != -1 && clock.elapsed() >= timeoutMs)
            throw ZELException(ZELErrorCode::ItemLocked);
        QThread::msleep(ulong(step));
    }
}

// 0 copied; 1 no item at the path; 2 the item is not a file; 3 its content cannot be read (a content file that is
// damaged or gone from a vault folder that is still there). Other exceptions of the copy pass through: a failed
// write, and any failure once the vault's folder is gone. The copy is written to `writePath`, which reaches the disk
// path's folder through a descriptor; what is said names `diskPath`.
int decryptVaultItem(ZELVault *vault, const QString &vaultPath, const QString &diskPath, const QString &writePath)
{
    std::unique_ptr<ZELItemTryLocker> locker = lockVaultItem(vault, vaultPath);
    if (!locker)
        return 1;
    auto *file = item_cast<ZELFile *>(locker->item());
    if (!file || file->GetClassID() != ZELItem::ClassFile)
        return 2;
    ZLOG_DEBUG << "decrypt" << vaultPath << "to" << diskPath;
    vault->syncProgress(vaultPath);
    const QString through = writePath.left(writePath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString folder = diskPath.left(diskPath.lastIndexOf(QLatin1Char('/')) + 1);
    try
    {
        file->decrypt(writePath);
    }
    catch (const ZELWriteException &e)
    {
        QString message = e.message();
        throw ZELException(message.replace(through, folder));
    }
    catch (const ZELException &e)
    {
        // What reads the content says so in its own words; a failed write is said as DiskFull or WriteError.
        const int code = e.getErrorCode();
        if (code != ZELErrorCode::DiskFull && code != ZELErrorCode::WriteError &&
            code != ZELErrorCode::ActionCancelled && vault->isAvailable())
        {
            ZLOG_WARNING << "sync: the content of" << vaultPath << "cannot be read:" << e.message();
            return 3;
        }
        QString message = e.message();
        throw ZELException(message.replace(through, folder));
    }
    return 0;
}

// Whether taking a disk file failed in the reading of it: the reader's own words for a file that cannot be opened
// or is no regular file by now (the add tells them apart by these too), or a read error.
bool isReadFailure(int code, const QString &message)
{
    return code == ZELErrorCode::ReadError ||
           (code == ZELErrorCode::GeneralError && (message.startsWith(QLatin1String("cannot open file for read ")) ||
                                                   message.startsWith(QLatin1String("not a regular file "))));
}

// Everything one peer's scan or run knows.
struct PeerState
{
    explicit PeerState(const ZELSyncEntry &peer)
        : entry(peer), vaultRoot(withSlash(peer.vaultFolder)), diskRoot(withSlash(QDir::cleanPath(peer.diskFolder)))
    {
    }

    ZELSyncEntry entry;
    QString vaultRoot;
    QString diskRoot;
    int tolerance = 0;
    bool fat = false;
    QString statePath;
    ZELSyncState state;
    bool stateProven = true;
    bool stateStored = false;        // the state file holds `state` and the proven mark, encrypted
    QStringList written;             // disk files this run wrote
    Cindral::VolumeSyncs diskVolume; // opened before the first of them
    ZELDiskListing listing;
    ZELSyncSide disk; // what the walk's short cut left of the listing
    ZELSyncSide vault;
    QStringList unknown;
    QStringList links;                // disk keys of links, which are not followed
    QList<ZELSync::NotTaken> skipped; // disk entries no vault can hold
    QSet<QString> linkFolds;
    // The copies to the disk go through temporaries that carry this run's id, noted beside the state file
    // before the first is made: what a crash leaves of them is proven ours by that note.
    QString copyId;
    int copyCount = 0;
    ZELVaultWalk walk;

    ZELFolderEntryTable toDisk, toVault, delFromVault, delFromDisk;
    QSet<QString> excludedPrefixes; // folded; nothing strictly below is compared
    QSet<QString> excludedKeys;     // folded; neither compared nor in the new state
    QHash<QString, int> carried;    // old state entries kept as they are
    // Folded key -> the path of a folder the run made on the disk: its spelling there from then on.
    QHash<QString, QString> madeOnDisk;
    QSet<QString> caseClashes; // disk keys of pairs whose names differ in letter case only
    qint64 total = 0;

    bool isBelowExcluded(const QString &fold) const
    {
        if (excludedPrefixes.isEmpty())
            return false;
        int slash = fold.lastIndexOf(QLatin1Char('/'));
        while (slash > 0)
        {
            if (excludedPrefixes.contains(fold.left(slash)))
                return true;
            slash = fold.lastIndexOf(QLatin1Char('/'), slash - 1);
        }
        return false;
    }
    bool isExcluded(const QString &fold) const { return excludedKeys.contains(fold) || isBelowExcluded(fold); }
    bool hasExclusions() const { return !excludedKeys.isEmpty() || !excludedPrefixes.isEmpty(); }
    bool isAtOrBelowLink(const QString &fold) const
    {
        if (linkFolds.isEmpty())
            return false;
        for (int slash = fold.size(); slash > 0; slash = fold.lastIndexOf(QLatin1Char('/'), slash - 1))
            if (linkFolds.contains(fold.left(slash)))
                return true;
        return false;
    }

    // The state's entry of a key, as the vault compares names (most are spelled as stored: the folded table of the
    // whole state is made only when one is not).
    std::optional<QPair<QString, int>> stateEntry(const QString &key, const QString &fold) const
    {
        if (const int *exact = state.find(key))
            return qMakePair(key, *exact);
        if (!m_foldedState)
        {
            m_foldedState = std::make_unique<QHash<QString, QPair<QString, int>>>();
            m_foldedState->reserve(state.size());
            state.forEach([this](QStringView stored, int value) {
                const QString key = stored.toString();
                m_foldedState->insert(syncFoldKey(key), qMakePair(key, value));
            });
        }
        const auto found = m_foldedState->constFind(fold);
        if (found == m_foldedState->constEnd())
            return std::nullopt;
        return found.value();
    }
    bool inState(const QString &key, const QString &fold) const { return stateEntry(key, fold).has_value(); }
    int storedTime(const QString &key) const
    {
        const auto entry = stateEntry(key, syncFoldKey(key));
        return entry ? entry->second : 0;
    }

    // The disk's spelling of a folded key: a folder the run made there, or the key of `disk` (the last one, where
    // two spell it), or null.
    const QString *diskSpelling(const QString &fold) const
    {
        const auto made = madeOnDisk.constFind(fold);
        if (made != madeOnDisk.constEnd())
            return &made.value();
        const int spelled = disk.lastOfFold(fold);
        return spelled < 0 ? nullptr : &disk.at(spelled).key;
    }

    // The disk path of a key, its folders spelled as the disk spells them.
    QString diskRelative(const QString &key) const
    {
        const QStringList parts = key.split(QLatin1Char('/'));
        for (int n = parts.size(); n > 0; --n)
        {
            if (const QString *spelled = diskSpelling(syncFoldKey(parts.mid(0, n).join(QLatin1Char('/')))))
            {
                QStringList rest = parts.mid(n);
                rest.prepend(*spelled);
                return rest.join(QLatin1Char('/'));
            }
        }
        return key;
    }
    bool isInside(const QString &path) const
    {
        const QString clean = QDir::cleanPath(path);
        return clean.size() > diskRoot.size() && clean.startsWith(diskRoot);
    }
    // A key that was not copied leaves the new state: a one-sided item that never reached the other side
    // must not look deleted there later. A pair keeps its previous state entry.
    void dropFromNewState(const QString &key)
    {
        const QString fold = syncFoldKey(key);
        vault.removeFold(fold);
        const auto old = stateEntry(key, fold);
        if (old && disk.contains(key))
            carried.insert(old->first, old->second);
    }

private:
    mutable std::unique_ptr<QHash<QString, QPair<QString, int>>> m_foldedState;
};

// Sorts every record into the four change tables; false when cancelled (the scan only).
bool compare(ZELVault *vault, PeerState &p, bool countRecords, const std::function<bool()> &cancelled)
{
    // The disk's key of each folded key is its spelling (where two spell one, both are excluded below). Each vault
    // entry's pair, the disk's spelling of its folded key (-1: none), is worked out once here for the loops below,
    // which walk the vault side in its order (nothing is added to either side before those loops end); a spelling
    // that a vault key folds to is marked paired.
    std::vector<int> vaultSpelled(size_t(p.vault.count()), -1);
    std::vector<bool> paired(size_t(p.disk.count()), false);
    for (int at = 0; at < p.vault.count(); ++at)
    {
        const ZELSyncSide::Entry &v = p.vault.at(at);
        if (v.removed)
            continue;
        const int spelled = p.disk.lastOfFold(v.fold);
        vaultSpelled[size_t(at)] = spelled;
        if (spelled >= 0)
            paired[size_t(spelled)] = true;
    }

    // Names that differ only in letter case cannot both live in the vault: neither is synchronised.
    auto twins = [&](const ZELSyncSide &side) {
        for (int at = 0; at < side.count(); ++at)
        {
            // The first entry of each folded key that has others.
            const ZELSyncSide::Entry &first = side.at(at);
            if (first.lastTwin < 0 || first.lastTwin == at || p.excludedKeys.contains(first.fold))
                continue;
            QStringList names;
            for (int twin = at; twin >= 0; twin = side.at(twin).nextTwin)
                if (!side.at(twin).removed)
                    names.append(side.at(twin).key);
            if (names.size() < 2)
                continue;
            p.excludedKeys.insert(first.fold);
            p.excludedPrefixes.insert(first.fold);
            names.sort();
            sendProgressText(vault, ZELSync::tr("Not synchronized, the names differ only in letter case: %1")
                                        .arg(names.join(QStringLiteral(", "))));
        }
    };
    twins(p.disk);
    twins(p.vault);
    // A folder that cannot be listed is neither made in the vault (it would be made empty) nor compared below: what
    // it holds is unknown, never deleted. Its state entry, and those below it, stay as they were.
    // So is a vault folder whose index cannot be read (the walk named it).
    QSet<QString> unreadFolders;
    for (const QStringList *unread : {&p.unknown, &p.walk.unreadable})
        for (const QString &key : *unread)
        {
            const QString fold = syncFoldKey(key);
            unreadFolders.insert(fold);
            p.excludedKeys.insert(fold);
            p.excludedPrefixes.insert(fold);
            if (unread == &p.unknown)
                sendProgressText(vault, ZELSync::tr("Skipped %1: the folder cannot be read").arg(key));
        }
    // Named, and neither they nor a vault item of their key are synchronised.
    for (const ZELSync::NotTaken &one : qAsConst(p.skipped))
    {
        const QString fold = syncFoldKey(one.key);
        p.excludedKeys.insert(fold);
        p.excludedPrefixes.insert(fold);
        sendProgressText(vault, one.special
                                    ? ZELSync::tr("Skipped %1: it is not a regular file or folder").arg(one.key)
                                    : ZELSync::tr("Skipped %1: the name cannot be stored in a vault").arg(one.key));
    }
    // A link may lead anywhere: neither it nor a vault item of its name is synchronised. Said once per run.
    if (!p.links.isEmpty())
    {
        for (const QString &key : qAsConst(p.links))
        {
            const QString fold = syncFoldKey(key);
            p.linkFolds.insert(fold);
            p.excludedKeys.insert(fold);
            p.excludedPrefixes.insert(fold);
        }
        QStringList names = p.links;
        names.sort();
        const int shown = 20;
        QString list = QStringList(names.mid(0, shown)).join(QStringLiteral(", "));
        if (names.size() > shown)
            list += QStringLiteral(", ...");
        sendProgressText(vault, ZELSync::tr("Skipped, links are not followed: %1").arg(list));
    }
    // A vault name that the disk cannot hold stays in the vault only, and out of the state.
    for (int at = 0; at < p.vault.count(); ++at)
    {
        const ZELSyncSide::Entry &v = p.vault.at(at);
        if (v.removed || vaultSpelled[size_t(at)] >= 0 ||
            !diskRefuses(v.key.mid(v.key.lastIndexOf(QLatin1Char('/')) + 1), p.fat))
            continue;
        p.excludedKeys.insert(v.fold);
        p.excludedPrefixes.insert(v.fold);
        sendProgressText(vault, ZELSync::tr("Skipped %1: the name cannot be used on this disk").arg(v.key));
    }
    // What the state knew below an excluded folder stays known. Not below a link: what lies there now is not
    // ours, and what the vault holds under its name must never look deleted on the disk once the link goes.
    if (!p.excludedPrefixes.isEmpty())
        p.state.forEach([&](QStringView stored, int value) {
            const QString key = stored.toString();
            const QString fold = syncFoldKey(key);
            if ((unreadFolders.contains(fold) || p.isBelowExcluded(fold)) && !p.isAtOrBelowLink(fold))
                p.carried.insert(key, value);
        });

    auto add = [&](ZELFolderEntryTable &table, const QString &key, const ZELFolderEntry &entry) {
        table.insert(key, entry);
        p.total += countRecords ? 1 : entry.size;
    };
    for (int at = 0; at < p.vault.count(); ++at)
    {
        const ZELSyncSide::Entry &entry = p.vault.at(at);
        const QString &fold = entry.fold;
        if (entry.removed || p.isExcluded(fold))
            continue;
        if (cancelled && cancelled())
            return false;
        const ZELFolderEntry &v = entry.record;
        // Folded keys that the disk spells in two ways are excluded: the spelling is the one disk key.
        if (vaultSpelled[size_t(at)] < 0)
        {
            if (p.stateProven && p.inState(entry.key, fold))
                add(p.delFromVault, entry.key, v);
            else
                add(p.toDisk, entry.key, v);
            continue;
        }
        const QString &diskKey = p.disk.at(vaultSpelled[size_t(at)]).key;
        const ZELFolderEntry &d = p.disk.at(vaultSpelled[size_t(at)]).record;
        if (v.isDir || d.isDir)
            continue;
        if (!v.lastModified.isValid() || !d.lastModified.isValid())
        {
            sendProgressText(vault, ZELSync::tr("Skipped %1: its modification time is not valid").arg(entry.key));
            continue;
        }
        const qint64 vs = v.lastModified.toSecsSinceEpoch();
        const qint64 ds = d.lastModified.toSecsSinceEpoch();
        if (qAbs(vs - ds) <= p.tolerance)
            continue;
        // Two files that only share a name up to case were never one file: neither overwrites the other.
        if (entry.key != diskKey)
            p.caseClashes.insert(diskKey);
        if (vs < ds)
        {
            ZLOG_DEBUG << "newer on disk" << entry.key << "v=" << vs << "d=" << ds;
            add(p.toVault, diskKey, d);
        }
        else
        {
            ZLOG_DEBUG << "newer in vault" << entry.key << "v=" << vs << "d=" << ds;
            add(p.toDisk, diskKey, d);
        }
    }
    // Each disk key is the spelling of its folded key, but where two spell one (those are excluded).
    for (int at = 0; at < p.disk.count(); ++at)
    {
        // Once for each folded key, at its first entry.
        const int spelledAt = p.disk.at(at).lastTwin;
        const QString &fold = p.disk.at(at).fold;
        // Paired with the vault's key of that folded key above.
        if (spelledAt < 0 || paired[size_t(spelledAt)] || p.isExcluded(fold))
            continue;
        if (cancelled && cancelled())
            return false;
        const ZELSyncSide::Entry &spelled = p.disk.at(spelledAt);
        const QString &key = spelled.key;
        if (p.stateProven && p.inState(key, fold))
            add(p.delFromDisk, key, spelled.record);
        else if (!spelled.record.isDir && !Cindral::FileUtils::isPortableFileName(QFileInfo(key).fileName()))
            sendProgressText(vault, ZELSync::tr("Skipped %1: the name cannot be stored in a vault").arg(key));
        else
            add(p.toVault, key, spelled.record);
    }
    return true;
}

// Whether a disk path reaches its entry through no link, and the entry is none: its folder is opened into
// `folder`. false otherwise; `error` receives the reason when the folder cannot be opened for another one.
bool reachesWithoutLink(const QString &diskPath, Cindral::LinkFreeFolder &folder, QString &name, int *error)
{
    struct stat st;
    if (folder.openParentOf(diskPath, &name))
        return !folder.look(name, &st) || !S_ISLNK(st.st_mode);
    if (errno != ELOOP && errno != ENOTDIR && error)
        *error = errno;
    return false;
}

// The folder of a disk path of the peer, opened along no link, for an entry of the run to write or read there.
// false, said to the user, when a link lies on the way or in the entry's place, or a folder on the way is gone;
// throws when the folder cannot be opened otherwise.
bool openDiskFolder(ZELVault *vault, const PeerState &p, const QString &key, const QString &diskPath,
                    Cindral::LinkFreeFolder &folder, QString &name)
{
    int error = 0;
    if (reachesWithoutLink(diskPath, folder, name, &error))
        return true;
    // A folder of the peer removed since the scan: the user's doing, not a failure of the run. The peer's own
    // folder gone (a pulled drive) still ends it.
    if ((error == ENOENT || error == ENOTDIR) && QFileInfo(p.diskRoot).isDir())
    {
        ZLOG_WARNING << "sync: gone from the disk since the scan:" << diskPath;
        sendProgressText(
            vault, ZELSync::tr("Skipped %1: it or its folder was removed from the disk during the run").arg(diskPath));
        return false;
    }
    if (error != 0)
        throw ZELWriteException(diskPath, QString::fromLocal8Bit(strerror(error)));
    ZLOG_WARNING << "sync: a link lies on the way to" << diskPath << "under" << p.diskRoot;
    sendProgressText(vault, ZELSync::tr("Skipped %1: the path leads outside the synchronized folder").arg(key));
    return false;
}

// A disk file as the run sees it at one moment.
struct DiskLook
{
    bool regular = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    bool operator==(const DiskLook &o) const
    {
        return regular == o.regular && size == o.size && modifiedMs == o.modifiedMs;
    }
    bool operator!=(const DiskLook &o) const { return !(*this == o); }
};

DiskLook lookAtDisk(const Cindral::LinkFreeFolder &folder, const QString &name)
{
    DiskLook look;
    struct stat st;
    if (folder.look(name, &st) && S_ISREG(st.st_mode))
    {
        look.regular = true;
        look.size = qint64(st.st_size);
        look.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    }
    return look;
}

// Whether the disk file of a key is still what the scan saw, or still absent where it saw none.
bool diskAsScanned(const PeerState &p, const QString &key, const DiskLook &now)
{
    const ZELSyncSide::Entry *seen = p.disk.find(key);
    if (!seen || seen->record.isDir)
        return !now.regular;
    return now.regular && now.size == seen->record.size &&
           now.modifiedMs == seen->record.lastModified.toMSecsSinceEpoch();
}

// Renames the disk's version of a file out of the way, said to the user. false when it could not be moved.
bool keepDiskVersion(ZELVault *vault, const QString &key, const QString &diskPath,
                     const Cindral::LinkFreeFolder &folder, const QString &name, const DiskLook &look)
{
    const QString kept = Cindral::FileUtils::conflictName(name, QDateTime::fromMSecsSinceEpoch(look.modifiedMs),
                                                          [&](const QString &candidate) {
                                                              struct stat other;
                                                              return folder.look(candidate, &other);
                                                          });
    const QByteArray from = QFile::encodeName(name);
    const QByteArray to = QFile::encodeName(kept);
    int renamed = ::renameat2(folder.fd(), from.constData(), folder.fd(), to.constData(), RENAME_NOREPLACE);
    if (renamed != 0 && errno == EINVAL)
        renamed = ::renameat(folder.fd(), from.constData(), folder.fd(), to.constData());
    if (renamed != 0)
    {
        sendProgressText(vault,
                         ZELSync::tr("Skipped %1: it changed on both sides and could not be renamed").arg(diskPath));
        return false;
    }
    sendProgressText(vault,
                     ZELSync::tr("Changed on both sides: the disk's version of %1 is kept as %2").arg(key, kept));
    return true;
}

// Renames the disk version out of the way when it changed since the last run, or since this run looked at
// it. false when it had to be kept and could not be moved. `folder` holds the file's folder, opened along no
// link.
bool keepChangedDiskVersion(ZELVault *vault, const PeerState &p, const QString &key, const QString &diskPath,
                            const Cindral::LinkFreeFolder &folder, const QString &name)
{
    const DiskLook look = lookAtDisk(folder, name);
    if (!look.regular)
        return true;
    const int stored = p.storedTime(key);
    const bool clash = p.caseClashes.contains(key);
    if (!clash && diskAsScanned(p, key, look) &&
        (stored == 0 || sameTime(QDateTime::fromMSecsSinceEpoch(look.modifiedMs), stored, p.tolerance)))
        return true;
    return keepDiskVersion(vault, key, diskPath, folder, name, look);
}

// The run's thread answers its events every few milliseconds rather than after each item: each look costs a
// system call.
class EventPump
{
public:
    void operator()()
    {
        if (m_clock.isValid() && m_clock.elapsed() < 20)
            return;
        Utils::sleepWithEvents(0);
        m_clock.start();
    }

private:
    QElapsedTimer m_clock;
};

// When a run's new files are committed. Each commit syncs the whole file system and journals the indexes
// it touches, which in a run of many small files costs more than the files themselves: a run commits every
// few seconds and few hundred MiB, and past a count of files large enough that it bounds only the memory
// the waiting items take.
class RunSlice
{
public:
    static const int kMs = 3000;
    static const qint64 kBytes = 256LL * 1024 * 1024;
    static const int kFiles = 50000;

    bool isDue(const ZELContentBatch &batch, const ZELSyncReplacements &replacements) const
    {
        const int waiting = batch.pendingCount() + replacements.pendingCount();
        return waiting > 0 && (waiting >= kFiles || m_bytes >= kBytes || (m_started && m_clock.elapsed() >= kMs));
    }
    void added(qint64 bytes)
    {
        if (!m_started)
            m_clock.start();
        m_started = true;
        m_bytes += qMax<qint64>(bytes, 0) + 512;
    }
    void restart()
    {
        m_started = false;
        m_bytes = 0;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_bytes = 0;
    bool m_started = false;
};

// Copies one disk file into the vault; the caller holds the vault's write lock. true when copied. A new file
// goes into `batch` and is listed when the batch commits; new content of a vault file goes into `replacements`
// and switches in when they commit. `folder` holds the disk file's folder, opened along no link, and `name` the
// file's name in it.
bool encryptVaultItem(ZELVault *vault, PeerState &p, const QString &key, const QString &diskPath, qint64 scannedSize,
                      ZELContentBatch &batch, ZELSyncReplacements &replacements, const Cindral::LinkFreeFolder &folder,
                      const QString &name)
{
    const QString vaultPath = p.vaultRoot + key;
    ZELItem *existing = vault->itemAtPath_imp(vaultPath);
    ZELItemContainer *parent = nullptr;
    QString oldName;
    QString keptAs;
    if (existing)
    {
        if (existing->GetClassID() != ZELItem::ClassFile)
        {
            sendProgressText(vault, ZELSync::tr("Skipped %1: a folder of that name is in the vault").arg(key));
            return false;
        }
        const int stored = p.storedTime(key);
        const QDateTime current = existing->GetModifiedDate();
        const bool clash = existing->GetName() != QFileInfo(key).fileName();
        // Changed in the vault since the run looked at it (an edit saved back, a file added): that version is
        // newer than the run's choice.
        const ZELSyncSide::Entry *seen = p.vault.firstLiveOfFold(syncFoldKey(key));
        const bool asScanned =
            seen && !seen->record.isDir && seen->record.lastModified.toMSecsSinceEpoch() == current.toMSecsSinceEpoch();
        if (!clash && asScanned && (stored == 0 || !current.isValid() || sameTime(current, stored, p.tolerance)))
        {
            ZLOG_DEBUG << "encrypt (existing)" << vaultPath << "from" << diskPath;
            if (replacements.add(vault, static_cast<ZELFile *>(existing), folder.fd(), name, diskPath, key))
                return true;
            sendProgressText(vault, ZELSync::tr("Skipped %1: the path leads outside the synchronized folder").arg(key));
            return false;
        }
        // Changed in the vault too since the last run: that version stays, under a new name.
        parent = existing->GetParentContainer();
        oldName = existing->GetName();
        keptAs = Cindral::FileUtils::conflictName(
            oldName, current, [&](const QString &candidate) { return parent->exists_imp(candidate); });
        parent->renameItem_imp(oldName, keptAs);
    }
    else
    {
        parent = getItemContainer(vault, vaultPath.left(vaultPath.lastIndexOf(QLatin1Char('/')) + 1));
        if (!parent)
            return false;
        ZLOG_DEBUG << "encrypt (new)" << vaultPath << "from" << diskPath;
        ZLOG_DEBUG << "folder name is" << parent->GetName();
        // Another disk name of this run that differs only in case: the next run takes it.
        if (batch.isPending(parent, Cindral::FileUtils::getFileName(diskPath)))
            return false;
        // The size the scan saw: the free space is an estimate that the batch asks again when it runs out.
        const int room = batch.reserve(vault, quint64(qMax<qint64>(scannedSize, 0)) + 512);
        if (room != 0)
            throw ZELException(room == ZELErrorCode::DiskFull ? ZELErrorCode::DiskFull : ZELErrorCode::WriteError);
        if (batch.add(parent, diskPath) != 0)
            throw ZELException(ZELErrorCode::EncryptionError);
        return true;
    }
    ZELFile *file = parent->addFile_imp(diskPath);
    try
    {
        file->encrypt(diskPath);
    }
    catch (...)
    {
        // No item without content stays behind, and the vault's version keeps its name: under another one, the file
        // would look deleted from the vault to the next run.
        parent->deleteItem_imp(file->GetName());
        if (!keptAs.isEmpty())
            parent->renameItem_imp(keptAs, oldName);
        throw;
    }
    if (!keptAs.isEmpty())
        sendProgressText(
            vault, ZELSync::tr("Changed on both sides: the vault's version of %1 is kept as %2").arg(key, keptAs));
    return true;
}

// true when the peer folder and the vault folder overlap (one holds the other).
bool overlapsVault(ZELVault *vault, const QString &diskFolder)
{
    const QString disk = QFileInfo(diskFolder).canonicalFilePath();
    const QString own = QFileInfo(vault->getFullPhysicalVaultPath()).canonicalFilePath();
    if (disk.isEmpty() || own.isEmpty())
        return false;
    return disk == own || disk.startsWith(withSlash(own)) || own.startsWith(withSlash(disk));
}

// ---- the steps of a scan and of a run, peer by peer ----

// The peers of an open vault; false when the vault is not open or its list cannot be read.
bool readPeers(ZELVault *vault, QList<ZELSyncEntry> *peers)
{
    if (!vault->isLoaded())
    {
        // Every folder of a vault that is not open would look missing, and its peers would be dropped.
        sendProgressText(vault, ZELSync::tr("Sync failed: the vault is not open"));
        return false;
    }
    if (ZELSync::readSyncList(peers, vault))
    {
        ZLOG_ERROR << "readSyncList failed";
        return false;
    }
    return true;
}

bool vaultFolderExists(ZELVault *vault, const ZELSyncEntry &entry)
{
    ZELItemTryLocker locker(vault, true, -1);
    const bool exists = getItemContainer(vault, entry.vaultFolder) != nullptr;
    locker.release();
    return exists;
}

// true, said to the user, when the peer folder holds the vault or lies inside it.
bool refusesOverlap(ZELVault *vault, const ZELSyncEntry &entry)
{
    if (!overlapsVault(vault, entry.diskFolder))
        return false;
    sendProgressText(vault,
                     ZELSync::tr("Skipped %1: the folder holds the vault or lies inside it").arg(entry.diskFolder));
    return true;
}

// The peer's state from its last run; false, said to the user, when it cannot be read.
bool readState(ZELVault *vault, PeerState &p)
{
    p.statePath = ZELSync::syncStateFilePath(vault, p.entry.id);
    const int stateResult = ZELSync::readSyncDBList(p.statePath, vault, p.state, &p.stateStored);
    if (stateResult != 0)
    {
        ZLOG_ERROR << "reading the sync state" << p.statePath << "failed:" << stateResult;
        sendProgressText(vault, ZELSync::tr("Failed to read sync state file"));
        return false;
    }
    const bool marked = p.state.remove(provenMark());
    p.stateStored = p.stateStored && marked;
    p.stateProven = marked || p.state.isEmpty();
    if (!p.stateProven)
        sendProgressText(
            vault, ZELSync::tr("The last synchronization was not completed: nothing is deleted this time, missing "
                               "files are copied again"));
    return true;
}

// The peer folder's records; false, said to the user, when it does not exist or cannot be listed.
bool readDisk(ZELSync &sync, ZELVault *vault, PeerState &p, QStringList *leftovers)
{
    if (sync.getDiskFolderListing(p.entry.diskFolder, p.listing, &p.unknown, leftovers, &p.links, &p.skipped))
    {
        ZLOG_DEBUG << "getFolderInfo failed";
        sendProgressText(vault, ZELSync::tr("Sync failed: the peer does not exist"));
        return false;
    }
    // The run's disk paths start from the folder the peer names, resolved once: below it, every write is
    // checked to reach its place through no link.
    const QString canonical = QFileInfo(p.entry.diskFolder).canonicalFilePath();
    if (!canonical.isEmpty())
        p.diskRoot = withSlash(canonical);
    p.diskVolume.open(p.diskRoot);
    return true;
}

// The note of the runs of a peer that began copying to the disk and have not completed since: their ids, one a
// line, beside the peer's state file.
QString copyNotePath(const PeerState &p)
{
    return p.statePath + QStringLiteral(".copies");
}

QStringList readCopyNote(const PeerState &p)
{
    QFile note(copyNotePath(p));
    if (!note.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList ids;
    for (const QByteArray &line : note.read(64 * 1024).split('\n'))
    {
        const QString id = QString::fromLatin1(line.trimmed());
        // Twelve hexadecimal digits, as made below; anything else is no id of ours.
        static const QRegularExpression form(QStringLiteral("^[0-9a-f]{12}$"));
        if (form.match(id).hasMatch())
            ids.append(id);
    }
    return ids;
}

// A name of the run's own temporaries on the disk, and whether a name is one of a noted run (the atomic writer's
// temporary of such a name carries it too).
QString copyPartName(const QString &id, int n)
{
    return QStringLiteral(".brelwick-sync-%1-%2.tmp").arg(id).arg(n);
}

bool isNotedCopyName(const QString &name, const QStringList &ids)
{
    if (!Cindral::AtomicFile::isTemporaryName(name))
        return false;
    for (const QString &id : ids)
        if (name.contains(QStringLiteral(".brelwick-sync-") + id + QLatin1Char('-')))
            return true;
    return false;
}

// A copy to the disk cut off by a crash leaves a temporary beside the file it was to replace. One whose name
// carries the id of a run noted as unfinished is that run's own and goes (the vault holds what it held); any
// other stays where it is, as its name alone proves nothing. Hidden, neither is ever synchronised.
void removeNotedLeftovers(const PeerState &p, const QStringList &leftovers)
{
    if (leftovers.isEmpty())
        return;
    const QStringList ids = readCopyNote(p);
    for (const QString &path : leftovers)
    {
        Cindral::LinkFreeFolder folder;
        QString name;
        struct stat st;
        if (!isNotedCopyName(Cindral::FileUtils::getFileName(path), ids) || !folder.openParentOf(path, &name) ||
            !folder.look(name, &st) || !S_ISREG(st.st_mode))
        {
            ZLOG_INFO << "sync: a temporary file of an interrupted copy is left in place:" << path;
            continue;
        }
        ZLOG_INFO << "sync: removing the temporary of an interrupted copy:" << path;
        if (::unlinkat(folder.fd(), QFile::encodeName(name).constData(), 0) != 0)
            ZLOG_WARNING << "sync: cannot remove" << path << strerror(errno);
    }
}

// Notes the run's id before its first copy to the disk; false when the note cannot be written (the copy then
// goes on, but what a crash left of it would stay).
bool noteCopies(PeerState &p)
{
    if (!p.copyId.isEmpty())
        return true;
    p.copyId = QUuid::createUuid().toString(QUuid::Id128).left(12);
    QStringList ids = readCopyNote(p);
    ids.append(p.copyId);
    if (Cindral::AtomicFile::writeFile(copyNotePath(p), ids.join(QLatin1Char('\n')).toLatin1() + '\n'))
        return true;
    ZLOG_WARNING << "sync: cannot note the run's copies in" << copyNotePath(p);
    return false;
}

// The run completed: every temporary a noted run left was taken away by its scan, and its own are in place.
void dropCopyNote(const PeerState &p)
{
    const QString path = copyNotePath(p);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        ZLOG_WARNING << "sync: cannot remove" << path;
}

void readDiskKind(PeerState &p)
{
    Cindral::FileUtils::ZELFileSystemType fsType = Cindral::FileUtils::Other;
    if (!Cindral::FileUtils::getFileSystemType(p.entry.diskFolder, &fsType) && fsType == Cindral::FileUtils::FAT)
    {
        p.fat = true;
        p.tolerance = 2; // FAT keeps times in steps of two seconds
    }
}

// The vault folder's records, walked beside the disk's; false when the vault folder is gone.
bool walkVault(ZELVault *vault, PeerState &p, int lockTimeoutMs)
{
    {
        ZELItemTryLocker locker(vault, true, lockTimeoutMs);
        ZELItemContainer *root = getItemContainer(vault, p.entry.vaultFolder);
        if (!root)
            return false;
        p.walk.indexDisk(p.listing);
        buildVaultFolderInfoH(QString(), p.vault, root, p.walk);
    }
    p.disk = p.walk.remaining();
    for (const QString &text : qAsConst(p.walk.lines))
        sendProgressText(vault, text);
    return true;
}

// What one peer's run writes in the vault's folder itself (the new contents of its files, the saves of its indexes,
// its state and its notes) carries the run's tag, recorded there before the first of it: what a kill leaves of it is
// proven the run's own, and the next run or batch in that folder removes it. The new files of the run are a batch's,
// which records its own. A run that writes nothing there records nothing. Used on the run's thread only.
class RunRecord
{
public:
    RunRecord() = default;
    RunRecord(const RunRecord &) = delete;
    RunRecord &operator=(const RunRecord &) = delete;
    ~RunRecord() { end(); }

    // Before the run's first write in the vault's folder. Where the record cannot be written (the folder is gone or
    // full), the writes go on untagged, as the failures they meet will say.
    void begin(ZELVault *vault, const bool *ok)
    {
        if (m_begun)
            return;
        m_begun = true;
        m_ok = ok;
        m_vaultFolder = vault->getFullPhysicalVaultPath();
        const QString tag = Cindral::OperationRecord::newId(6);
        if (ZELContentBatch::writeRecordIn(m_vaultFolder, tag, &m_path) != 0)
        {
            ZLOG_WARNING << "sync: the run's writes in" << m_vaultFolder << "cannot be recorded";
            m_path.clear();
            return;
        }
        m_scope = std::make_unique<Cindral::AtomicFile::TagScope>(tag);
    }

    // Once the run is over. After a completed run everything it wrote is in place; after a failure, what it could not
    // take away itself goes with the record. Where the folder has gone, the record stays with what it names, for the
    // run or batch after it once the folder is back.
    void end()
    {
        m_scope.reset();
        if (m_path.isEmpty())
            return;
        const bool failed = (m_ok && !*m_ok) || std::uncaught_exceptions() > 0;
        if (!QFileInfo(m_vaultFolder).isDir())
            Cindral::OperationRecord::release(m_path);
        else if (!failed)
            ZELContentBatch::dropRecordIn(m_path);
        else if (QFileInfo::exists(ZELSaveJournal::journalPath(m_vaultFolder)))
        {
            // A save of the run was decided by its journal but not finished: the temporaries it names are the
            // vault's content now. The vault's next opening finishes it; the record stays for the run or batch after.
            Cindral::OperationRecord::release(m_path);
            ZLOG_WARNING << "sync: the record" << m_path << "stays until the save it waits for is finished";
        }
        else
        {
            Cindral::OperationRecord::release(m_path);
            Cindral::OperationRecord::CleanUp how;
            how.wipe = false;
            if (!Cindral::OperationRecord::clean(m_path, how))
                ZLOG_WARNING << "sync: the record" << m_path << "stays for the next run";
        }
        m_path.clear();
    }

private:
    bool m_begun = false;
    const bool *m_ok = nullptr;
    QString m_vaultFolder;
    QString m_path;
    std::unique_ptr<Cindral::AtomicFile::TagScope> m_scope;
};

// One peer's run once both sides are compared, in its steps: the copies both ways, the deletions it
// proposes, the new state. A step that answers false was cancelled: the run stops there.
struct PeerRun
{
    ZELSync &sync;
    ZELVault *vault;
    PeerState &p;
    EventPump &pump;
    bool *ok;
    qint64 done = 0; // bytes copied, for the progress
    RunRecord writes;

    bool run()
    {
        makeDiskFolders();
        if (!makeVaultFolders() || !copyToDisk() || !copyToVault() || !proposeDeletions())
            return false;
        writeState();
        return true;
    }

    void advance(qint64 size)
    {
        if (p.total <= 0)
            return;
        done += size;
        emit sync.syncProgress(int(done * 100 / p.total));
    }

    // 1. Folders to the disk, parents first.
    void makeDiskFolders()
    {
        QStringList keys;
        for (auto it = p.toDisk.constBegin(); it != p.toDisk.constEnd(); ++it)
            if (it.value().isDir)
                keys.append(it.key());
        sortByLength(keys, false);
        for (const QString &key : qAsConst(keys))
        {
            const QString relative = p.diskRelative(key);
            const QString path = p.diskRoot + relative;
            ZLOG_DEBUG << "need to make path on disk" << path;
            // Made along no link: a folder on the way may have become one since the scan.
            Cindral::LinkFreeFolder made;
            if (!p.isInside(path) || !made.make(p.diskRoot, relative))
            {
                if (p.isInside(path) && (errno == ELOOP || errno == ENOTDIR))
                    sendProgressText(
                        vault, ZELSync::tr("Skipped %1: the path leads outside the synchronized folder").arg(key));
                else
                    sendProgressText(vault, ZELSync::tr("Could not create the folder %1").arg(path));
                p.dropFromNewState(key);
                continue;
            }
            p.madeOnDisk.insert(syncFoldKey(key), relative);
        }
    }

    // 2. Folders to the vault, parents first.
    bool makeVaultFolders()
    {
        QStringList keys;
        for (auto it = p.toVault.constBegin(); it != p.toVault.constEnd(); ++it)
        {
            if (sync.isCancelled())
                return false;
            if (it.value().isDir)
                keys.append(it.key());
        }
        sortByLength(keys, false);
        for (const QString &key : qAsConst(keys))
        {
            ZLOG_DEBUG << "need to make path in vault" << p.vaultRoot + key;
            if (!createVaultFolder(vault, p.vaultRoot + key))
                p.vault.insert(key, p.toVault.value(key));
        }
        return true;
    }

    // 3. Files to the disk.
    bool copyToDisk()
    {
        QStringList tooLarge;
        for (auto it = p.toDisk.constBegin(); it != p.toDisk.constEnd(); ++it)
        {
            if (sync.isCancelled())
                return false;
            if (!it.value().isDir)
            {
                copyFileToDisk(it.key(), it.value(), tooLarge);
                advance(it.value().size);
            }
            pump();
        }
        if (!tooLarge.isEmpty())
            sendProgressText(vault, ZELSync::tr("Skipped, larger than 4 GiB, which this disk cannot hold: %1")
                                        .arg(tooLarge.join(QStringLiteral(", "))));
        return true;
    }

    void copyFileToDisk(const QString &key, const ZELFolderEntry &record, QStringList &tooLarge)
    {
        const QString vaultPath = p.vaultRoot + key;
        const QString diskPath = p.diskRoot + p.diskRelative(key);
        ZLOG_DEBUG << "need to copy" << vaultPath << "to disk" << diskPath;
        const ZELSyncSide::Entry *inVault = p.vault.firstLiveOfFold(syncFoldKey(key));
        const qint64 size = inVault ? inVault->record.size : record.size;
        if (p.fat && size > kFatMaxFileSize)
        {
            // It would fail at 4 GiB, in every run again: the rest of the peer goes on without it.
            tooLarge << key;
            p.dropFromNewState(key);
        }
        else if (!p.isInside(diskPath))
        {
            sendProgressText(vault, ZELSync::tr("Skipped %1: the path leads outside the synchronized folder").arg(key));
            p.dropFromNewState(key);
        }
        else
        {
            sendProgressText(vault, ZELSync::tr("Copy %1 from vault to disk %2").arg(vaultPath, diskPath));
            // Looked at now, as it is written: a folder on the way may have become a link since the scan.
            Cindral::LinkFreeFolder folder;
            QString name;
            if (!openDiskFolder(vault, p, key, diskPath, folder, name) ||
                !keepChangedDiskVersion(vault, p, key, diskPath, folder, name))
            {
                p.dropFromNewState(key);
                return;
            }
            // What the copy is to replace: once it is written, the disk file must still be that one.
            const DiskLook replaced = lookAtDisk(folder, name);
            writes.begin(vault, ok);
            noteCopies(p);
            const QString part = copyPartName(p.copyId, ++p.copyCount);
            const int copied = decryptVaultItem(vault, vaultPath, diskPath, folder.path(part));
            if (copied == 2)
                sendProgressText(vault, ZELSync::tr("Skipped %1: a folder of that name is in the vault").arg(key));
            else if (copied == 3)
                sendProgressText(
                    vault, ZELSync::tr("Skipped %1: its content in the vault is damaged or missing").arg(vaultPath));
            if (copied != 0)
            {
                p.dropFromNewState(key);
                return;
            }
            // Written or saved on the disk while the copy was made: that version stays beside the vault's.
            const DiskLook now = lookAtDisk(folder, name);
            if (now != replaced && now.regular && !keepDiskVersion(vault, key, diskPath, folder, name, now))
            {
                ::unlinkat(folder.fd(), QFile::encodeName(part).constData(), 0);
                p.dropFromNewState(key);
                return;
            }
            putInPlace(folder, part, name, diskPath);
            p.written.append(diskPath);
        }
    }

    // The complete copy `part` takes the place of `name` in its folder. A folder there stays: that would be the
    // user's files.
    static void putInPlace(const Cindral::LinkFreeFolder &folder, const QString &part, const QString &name,
                           const QString &diskPath)
    {
        const QByteArray from = QFile::encodeName(part);
        const QByteArray to = QFile::encodeName(name);
        int err = 0;
        if (Cindral::AtomicFile::isFailureInjected(Cindral::AtomicFile::StepRename, diskPath))
            err = EIO;
        else if (::renameat(folder.fd(), from.constData(), folder.fd(), to.constData()) != 0)
            err = errno;
        if (err == 0)
            return;
        ::unlinkat(folder.fd(), from.constData(), 0);
        if (err == EISDIR || err == ENOTEMPTY || err == EEXIST)
            throw ZELException(QCoreApplication::translate("ZELFile", "File [%1] is locked.\nPlease close the "
                                                                      "application which is locking that file and "
                                                                      "then try again.")
                                   .arg(diskPath));
        throw ZELWriteException(diskPath, QString::fromLocal8Bit(strerror(err)));
    }

    // 4. Files to the vault.
    bool copyToVault();

    // 5. and 6. The deletions to propose, contents before their folders; 7. the user decides on them.
    bool proposeDeletions()
    {
        QStringList fromVault;
        QStringList fromDisk;
        QStringList keys = p.delFromVault.keys();
        for (const QString &key : qAsConst(keys))
            p.vault.remove(key);
        sortByLength(keys, true);
        for (const QString &key : qAsConst(keys))
        {
            if (sync.isCancelled())
                return false;
            fromVault.append(p.vaultRoot + key);
            ZLOG_DEBUG << "delete from vault" << p.vaultRoot + key;
            pump();
        }
        keys = p.delFromDisk.keys();
        sortByLength(keys, true);
        for (const QString &key : qAsConst(keys))
        {
            if (sync.isCancelled())
                return false;
            const QString path = p.diskRoot + key;
            if (!p.isInside(path))
            {
                sendProgressText(vault,
                                 ZELSync::tr("Skipped %1: the path leads outside the synchronized folder").arg(key));
                continue;
            }
            fromDisk.append(path);
            ZLOG_DEBUG << "delete from disk" << path;
            pump();
        }
        emit sync.syncItemRemove(vault, p.total, fromVault, fromDisk);
        return true;
    }

    // What both sides hold now (besides the entries carried over as they were), until `take` answers false: the
    // vault side as walked and copied, and the subtrees the walk found unchanged.
    template <typename Take> void forEachNewStateEntry(Take take) const
    {
        for (int at = 0; at < p.vault.count(); ++at)
        {
            const ZELSyncSide::Entry &entry = p.vault.at(at);
            if (entry.removed || (p.hasExclusions() && p.isExcluded(entry.fold)))
                continue;
            if (!take(entry.key, entry.record.isDir ? 0 : stateTime(entry.record.lastModified)))
                return;
        }
        for (const auto &range : qAsConst(p.walk.skipped))
            for (int i = range.first; i <= range.second; ++i)
            {
                const ZELFolderEntry &entry = p.listing.records.at(i);
                if (!take(entry.path, entry.isDir ? 0 : stateTime(entry.lastModified)))
                    return;
            }
    }

    // The new state, streamed to its file: the proven mark, the carried entries that both sides do not name again,
    // and what both sides hold. false when it could not be written (the previous file stays).
    bool writeNewState()
    {
        QSet<QString> namedAgain;
        int entries = 0;
        forEachNewStateEntry([&](const QString &key, int) {
            ++entries;
            if (!p.carried.isEmpty() && p.carried.contains(key))
                namedAgain.insert(key);
            return true;
        });
        writes.begin(vault, ok);
        ZELSyncStateWriter writer(p.statePath, vault);
        if (writer.begin(quint32(1 + p.carried.size() - namedAgain.size() + entries)) != 0)
            return false;
        writer.add(provenMark(), 0);
        for (auto it = p.carried.constBegin(); it != p.carried.constEnd(); ++it)
            if (!namedAgain.contains(it.key()))
                writer.add(it.key(), it.value());
        forEachNewStateEntry([&](const QString &key, int value) {
            writer.add(key, value);
            return true;
        });
        return writer.commit() == 0;
    }

    // 8. The new state: what both sides hold now. It names only what survives a crash on both sides, so the
    // disk's copies and the vault's index reach the disk first.
    void writeState()
    {
        if (!syncWrittenFiles(p.diskVolume, p.diskRoot, p.written))
        {
            sendProgressText(vault, vault->isAvailable()
                                        ? ZELSync::tr("Sync failed: the files copied to the disk could not be written")
                                        : failedText(vault, QString()));
            *ok = false;
            return;
        }
        if (vault->isSaveNeeded())
            writes.begin(vault, ok);
        if (vault->isSaveNeeded() && vault->save() != 0)
        {
            sendProgressText(vault, vault->isAvailable() ? ZELSync::tr("Sync failed: the vault could not be saved")
                                                         : failedText(vault, QString()));
            *ok = false;
            return;
        }
        // A run that changed nothing leaves the stored state as it is: writing it again would cost more than
        // the rest of such a run. The entries are compared as they come, without building the new state.
        bool unchanged = p.stateStored && p.carried.isEmpty();
        int entries = 0;
        forEachNewStateEntry([&](const QString &key, int value) {
            if (!unchanged)
                return false;
            const int *found = p.state.find(key);
            unchanged = found && *found == value;
            ++entries;
            return unchanged;
        });
        unchanged = unchanged && entries == p.state.size();
        if (!unchanged && !writeNewState())
        {
            ZLOG_ERROR << "could not write the sync state" << p.statePath;
            sendProgressText(vault, ZELSync::tr("Failed to write sync state file"));
            *ok = false;
            return;
        }
        dropCopyNote(p);
    }
};

// A run's files to the vault, in key order. New ones go in batches that are listed once their content is
// durable; a batch that fails takes its files out of the new state again, so the next run retries. New small
// files go in windows, written on the batch's threads while the next ones are checked; the others, and any
// file that needs more than a new item, one at a time. A window that stops at a file ends the run there as
// that file would have alone.
class VaultCopy
{
public:
    explicit VaultCopy(PeerRun &run) : r(run), p(run.p), vault(run.vault) {}

    // false when cancelled.
    bool copyAll()
    {
        QStringList keys = p.toVault.keys();
        std::sort(keys.begin(), keys.end());
        for (int i = 0; i < keys.size();)
        {
            if (r.sync.isCancelled())
            {
                // The copies made so far stay, as they would have one by one.
                finishWriting();
                commitBatch();
                return false;
            }
            // Outside the vault's lock: a commit takes the save's locks in their order.
            if (slice.isDue(newFiles, replacements))
            {
                finishWriting();
                commitBatch();
            }
            QStringList windowKeys;
            ZELContentBatch::WindowNames names;
            ZELContentBatch::WindowPtr next = prepareWindow(keys, i, windowKeys, names);
            if (next)
            {
                finishWriting();
                newFiles.startWindow(*next);
                writing = std::move(next);
                writingKeys = windowKeys;
                writingNames = std::move(names);
                i += windowKeys.size();
                r.pump();
                continue;
            }
            finishWriting();
            copyOne(keys.at(i++));
            r.pump();
        }
        finishWriting();
        commitBatch();
        return true;
    }

private:
    // The new contents of vault files, then the new files: each one save of the vault.
    void commitBatch()
    {
        slice.restart();
        // A vault file given other content while the run went on keeps it: as a file not copied, it keeps its
        // previous state entry, so that the next run finds it changed on both sides and keeps both versions.
        QStringList skipped;
        const int replacedResult = replacements.commit(&skipped);
        for (const QString &key : qAsConst(skipped))
            p.dropFromNewState(key);
        const QSet<QString> notTaken(skipped.cbegin(), skipped.cend());
        for (const auto &part :
             {std::make_pair(&replaced, replacedResult), std::make_pair(&batched, newFiles.commit())})
        {
            if (part.second != 0)
            {
                sendProgressText(vault, failedText(vault, ZELException(part.second).message()));
                for (const QString &key : qAsConst(*part.first))
                    p.dropFromNewState(key);
                *r.ok = false;
            }
            else
                for (const QString &key : qAsConst(*part.first))
                    if (!notTaken.contains(key))
                        tellCopied(key);
            part.first->clear();
        }
    }

    // Said once a file's copy is in the vault for good: a copy that waits for its batch's commit is not said
    // before that commit, which may still fail.
    void tellCopied(const QString &key)
    {
        const QString diskPath = p.diskRoot + key;
        sendProgressText(vault, ZELSync::tr("Copy %1 from disk to vault %2").arg(diskPath, p.vaultRoot + key));
        vault->syncProgress(diskPath);
    }

    // After a file went into the vault: the new state names it.
    void copied(const QString &key, const ZELFolderEntry &record)
    {
        vault->setSaveNeeded_imp();
        const QString fold = syncFoldKey(key);
        p.vault.removeFold(fold);
        p.vault.insert(key, fold, record);
    }

    // A disk file read twice and changed both times is not taken this time; the next run tries again.
    void skipChanged(const QString &key)
    {
        sendProgressText(vault, ZELSync::tr("Skipped %1: it changed while it was copied").arg(p.diskRoot + key));
        p.dropFromNewState(key);
    }

    // A disk file that cannot be read (no permission, a read error) or that was removed since the scan, with its
    // folder or alone, is not taken this time, said with the reason, and the run goes on; the next run tries again.
    // false for any other failure, and for any in a peer folder that is gone: that ends the run. `err` is the errno
    // of the failure.
    bool skipUnreadable(const QString &key, int code, const QString &message, int err)
    {
        if (!isReadFailure(code, message) || !QFileInfo(p.diskRoot).isDir())
            return false;
        const QString path = p.diskRoot + key;
        ZLOG_WARNING << "sync: not taken, it cannot be read:" << path << message << strerror(err);
        if (err == ENOENT || err == ENOTDIR)
            sendProgressText(
                vault, ZELSync::tr("Skipped %1: it or its folder was removed from the disk during the run").arg(path));
        else if (message.startsWith(QLatin1String("not a regular file ")))
            sendProgressText(vault, ZELSync::tr("Skipped %1: it is not a regular file or folder").arg(key));
        else
            sendProgressText(vault, ZELSync::tr("Skipped %1: it cannot be read (%2)")
                                        .arg(path, Cindral::FileUtils::systemErrorText(err == 0 ? EIO : err)));
        p.dropFromNewState(key);
        return true;
    }

    // Counts a file in the progress as the run takes it.
    void announce(const QString &key, const ZELFolderEntry &record)
    {
        ZLOG_DEBUG << "need to copy" << p.diskRoot + key << "to vault" << p.vaultRoot + key;
        r.advance(record.size);
    }

    // Waits for the window being written and answers for each of its files.
    void finishWriting()
    {
        if (!writing)
            return;
        ZELItemTryLocker locker(vault, true, -1);
        const int added = newFiles.finishWindow(*writing);
        const QList<ZELContentBatch::NewFile> &files = ZELContentBatch::filesOf(*writing);
        const ZELContentBatch::NewFile failed = added < files.size() ? files.at(added) : ZELContentBatch::NewFile();
        writing.reset();
        const QStringList written = writingKeys;
        writingKeys.clear();
        writingNames.clear();
        for (int k = 0; k < added; ++k)
        {
            const ZELFolderEntry record = p.toVault.value(written.at(k));
            announce(written.at(k), record);
            batched.append(written.at(k));
            slice.added(record.size);
            copied(written.at(k), record);
        }
        if (added < written.size() && (failed.thrown == ZELErrorCode::SourceChanged ||
                                       skipUnreadable(written.at(added), failed.thrown, failed.message, failed.error)))
        {
            // Not taken, and the run goes on: the files after it in the window go one by one.
            if (failed.thrown == ZELErrorCode::SourceChanged)
                skipChanged(written.at(added));
            for (int k = added + 1; k < written.size(); ++k)
                copyOne(written.at(k));
            return;
        }
        if (added < written.size())
            announce(written.at(added), p.toVault.value(written.at(added)));
        if (failed.thrown == ZELErrorCode::GeneralError)
            throw ZELException(failed.message);
        if (failed.thrown != 0)
            throw ZELException(failed.thrown);
        if (failed.result != 0)
            throw ZELException(ZELErrorCode::EncryptionError);
    }

    // Whether the file of `key` can join the window of `names`: new in the vault, small, in a folder of it.
    bool joins(const QString &key, const ZELFolderEntry &record, ZELContentBatch::NewFile &file,
               ZELContentBatch::WindowNames &names)
    {
        const QString diskPath = p.diskRoot + key;
        const QString vaultPath = p.vaultRoot + key;
        if (record.isDir || vault->itemAtPath_imp(vaultPath))
            return false;
        // One behind a link is copyOne's to refuse.
        Cindral::LinkFreeFolder folder;
        QString name;
        if (!reachesWithoutLink(diskPath, folder, name, nullptr))
            return false;
        ZELItemContainer *parent = getItemContainer(vault, vaultPath.left(vaultPath.lastIndexOf(QLatin1Char('/')) + 1));
        return parent && newFiles.fitsWindow(file, vault, parent, diskPath, names, writingNames);
    }

    // The window of the files from keys[from] on that can join one, named but not written yet; null when the
    // first cannot.
    ZELContentBatch::WindowPtr prepareWindow(const QStringList &keys, int from, QStringList &windowKeys,
                                             ZELContentBatch::WindowNames &names)
    {
        ZELItemTryLocker locker(vault, true, -1);
        QList<ZELContentBatch::NewFile> window;
        quint64 bytes = 0;
        for (int j = from;
             j < keys.size() && window.size() < ZELContentBatch::WindowFiles && bytes < ZELContentBatch::WindowBytes;
             ++j)
        {
            const QString &key = keys.at(j);
            const ZELFolderEntry record = p.toVault.value(key);
            ZELContentBatch::NewFile file;
            if (!joins(key, record, file, names))
                break;
            bytes += file.look.size;
            window.append(file);
            windowKeys.append(key);
        }
        if (window.isEmpty())
            return nullptr;
        return newFiles.prepareWindow(std::move(window));
    }

    // A file on its own: one that replaces a vault file, a large one, or one that cannot join a window.
    void copyOne(const QString &key)
    {
        const ZELFolderEntry record = p.toVault.value(key);
        if (record.isDir)
            return;
        ZELItemTryLocker locker(vault, true, -1);
        const QString diskPath = p.diskRoot + key;
        announce(key, record);
        // Looked at now, as it is read: what lies behind a link is not the peer's.
        Cindral::LinkFreeFolder folder;
        QString name;
        int error = 0;
        if (!reachesWithoutLink(diskPath, folder, name, &error) && error == 0)
        {
            sendProgressText(vault, ZELSync::tr("Skipped %1: the path leads outside the synchronized folder").arg(key));
            p.dropFromNewState(key);
            return;
        }
        if ((error == ENOENT || error == ENOTDIR) && skipUnreadable(key, ZELErrorCode::ReadError, QString(), error))
            return;
        // A new content of a vault file is written beside it, in the vault's folder: recorded first.
        if (vault->itemAtPath_imp(p.vaultRoot + key))
            r.writes.begin(vault, r.ok);
        const int waitingBefore = newFiles.pendingCount();
        const int replacingBefore = replacements.pendingCount();
        bool taken = false;
        try
        {
            taken = encryptVaultItem(vault, p, key, diskPath, record.size, newFiles, replacements, folder, name);
        }
        catch (const ZELException &e)
        {
            const int err = errno;
            if (e.getErrorCode() == ZELErrorCode::SourceChanged)
                skipChanged(key);
            else if (!skipUnreadable(key, e.getErrorCode(), e.message(), err))
                throw;
            return;
        }
        if (taken)
        {
            if (newFiles.pendingCount() > waitingBefore)
            {
                batched.append(key);
                slice.added(record.size);
            }
            else if (replacements.pendingCount() > replacingBefore)
            {
                replaced.append(key);
                slice.added(record.size);
            }
            else
                tellCopied(key);
            copied(key, record);
        }
        else
            p.dropFromNewState(key);
    }

    PeerRun &r;
    PeerState &p;
    ZELVault *vault;
    ZELContentBatch newFiles;
    QStringList batched;
    ZELSyncReplacements replacements;
    QStringList replaced;
    RunSlice slice;
    ZELContentBatch::WindowPtr writing;
    QStringList writingKeys;
    ZELContentBatch::WindowNames writingNames;
};

bool PeerRun::copyToVault()
{
    VaultCopy copy(*this);
    return copy.copyAll();
}
} // namespace

ZELSync::ZELSync() : QObject(nullptr)
{
    qRegisterMetaType<ZELVault *>("ZELVault*");
    qRegisterMetaType<ZELFolderEntry>("ZELFolderEntry");
    qRegisterMetaType<ZELFolderEntryTable>("ZELFolderEntryTable");
    qRegisterMetaType<QStringList>("QStringList");
}

ZELSync::~ZELSync() = default;

void ZELSync::Cancel()
{
    m_cancel.storeRelease(1);
}

bool ZELSync::syncFolders(ZELVault *vault)
{
    bool ok = true;
    bool stopped = true;
    try
    {
        stopped = runPeers(vault, &ok);
    }
    catch (const ZELException &e)
    {
        ok = false;
        sendProgressText(vault, failedText(vault, e.message()));
    }
    catch (const std::exception &e)
    {
        ok = false;
        sendProgressText(vault, failedText(vault, QString::fromUtf8(e.what())));
    }
    emit syncFinished(vault, ok && !stopped);
    return stopped;
}

bool ZELSync::scanVault(ZELVault *vault)
{
    try
    {
        return scanPeers(vault);
    }
    catch (const ZELException &e)
    {
        sendProgressText(vault, tr("Sync failed: %1").arg(e.message()));
    }
    catch (const std::exception &e)
    {
        sendProgressText(vault, tr("Sync failed: %1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

bool ZELSync::scanPeers(ZELVault *vault)
{
    std::lock_guard<std::mutex> serial(s_syncMutex);
    if (isCancelled())
        return true;
    QList<ZELSyncEntry> peers;
    if (!readPeers(vault, &peers))
        return true;
    if (peers.isEmpty())
    {
        emit vault->itemSyncScan(0);
        return false;
    }

    const QString host = Utils::getHostName();
    for (const ZELSyncEntry &entry : qAsConst(peers))
    {
        if (isCancelled())
            return true;
        PeerState p(entry);
        if (!vaultFolderExists(vault, entry))
        {
            ZLOG_ERROR << "vault folder" << entry.vaultFolder << "not found, skipping";
            continue;
        }
        if (entry.hostName != host)
            continue;
        sendProgressText(vault,
                         tr("Starting scan on %1 %2 to %3").arg(entry.hostName, entry.diskFolder, entry.vaultFolder));
        if (refusesOverlap(vault, entry) || !readState(vault, p))
            continue;
        if (!readDisk(*this, vault, p, nullptr))
            return true;
        readDiskKind(p);
        if (!walkVault(vault, p, -1))
            continue;
        ZLOG_DEBUG << "disk contains" << p.disk.size() << "files";
        ZLOG_DEBUG << "vault contains" << p.vault.size() << "files";
        if (!compare(vault, p, true, [this]() { return isCancelled(); }))
            return true;
        ZLOG_DEBUG << "toDisk" << p.toDisk.size() << "toVault" << p.toVault.size() << "delFromVault"
                   << p.delFromVault.size() << "delFromDisk" << p.delFromDisk.size() << "total changes" << p.total;
        vault->SyncItemScan(uint(p.total), p.toDisk, p.toVault, p.delFromDisk, p.delFromVault);
    }
    return false;
}

bool ZELSync::runPeers(ZELVault *vault, bool *ok)
{
    std::lock_guard<std::mutex> serial(s_syncMutex);
    sendProgressText(vault, tr("Starting..."));
    QList<ZELSyncEntry> peers;
    if (!readPeers(vault, &peers))
    {
        *ok = false;
        return true;
    }
    if (peers.isEmpty())
    {
        sendProgressText(vault, tr("No synchronization peers defined."));
        sendProgressText(vault, tr("Done"));
        return false;
    }

    const QString host = Utils::getHostName();
    EventPump pump;
    for (const ZELSyncEntry &entry : qAsConst(peers))
    {
        PeerState p(entry);
        if (!vaultFolderExists(vault, entry))
        {
            ZLOG_ERROR << "vault folder" << entry.vaultFolder << "not found, erasing from syncfile";
            delSyncPeer(vault, entry.hostName, entry.diskFolder, entry.vaultFolder);
            continue;
        }
        if (entry.hostName != host)
            continue;
        sendProgressText(
            vault,
            tr("Starting synchronization on %1 %2 to %3").arg(entry.hostName, entry.diskFolder, entry.vaultFolder));
        if (refusesOverlap(vault, entry) || !readState(vault, p))
        {
            *ok = false;
            continue;
        }
        QStringList leftovers;
        if (!readDisk(*this, vault, p, &leftovers))
        {
            sendProgressText(vault, tr("Done"));
            *ok = false;
            return true;
        }
        removeNotedLeftovers(p, leftovers);
        // And what a killed run or batch left in the vault's folder, proven theirs by their records.
        ZELContentBatch::cleanKilledRecordsIn(vault->getFullPhysicalVaultPath());
        readDiskKind(p);
        if (!walkVault(vault, p, ZELTimeouts::lockTimeoutMs()))
            continue;
        ZLOG_DEBUG << "disk contains" << p.disk.size();
        ZLOG_DEBUG << "vault contains" << p.vault.size();
        if (!compare(vault, p, false, {}))
            return true;
        PeerRun peerRun{*this, vault, p, pump, ok, 0, {}};
        if (!peerRun.run())
            return true;
    }
    return false;
}
