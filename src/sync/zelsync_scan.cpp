// Folder scans: the disk scan and the vault walk, which describe both sides of a peer in the same form.
#include "core/atomicfile.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "sync/zelsync.h"
#include "sync/zelsyncwalk.h"
#include "vault/zelitemcontainer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <dirent.h>

namespace
{
QMutex s_hookMutex;
ZELSync::ListingFailureHook s_listingHook;

bool canList(const QString &absolutePath)
{
    {
        QMutexLocker guard(&s_hookMutex);
        if (s_listingHook && s_listingHook(absolutePath))
            return false;
    }
    // QDir gives an empty list for a folder it cannot read: ask the system itself.
    DIR *d = ::opendir(QFile::encodeName(absolutePath).constData());
    if (!d)
        return false;
    ::closedir(d);
    return true;
}

struct DiskScan
{
    int prefixLength = 0;
    ZELFolderEntryTable *table = nullptr;
    QStringList *unknown = nullptr;
    QStringList *leftovers = nullptr;
    // Canonical paths of the folders on the way down: a linked folder leading back to one is a loop.
    QStringList ancestors;
};

// The XOR of the hashes of the folder's own entries; `complete` turns false when something below could
// not be listed (the hashes above it are then 0, so no short cut trusts them).
quint32 scanFolder(const QString &folderPath, DiskScan &scan, bool &complete)
{
    quint32 result = 0;
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    QSet<QString> folded;
    for (const QFileInfo &info : entries)
    {
        const QString name = info.fileName();
        if (name.startsWith(QLatin1Char('.')))
        {
            if (scan.leftovers && Cindral::AtomicFile::isTemporaryName(name) && info.isFile() && !info.isSymLink())
                scan.leftovers->append(info.absoluteFilePath());
            continue;
        }
        // Names differing only in case hash alike and cancel out in the XOR: the folder's hash could then
        // match a vault folder holding neither, and the short cut would hide them.
        const QString fold = name.toCaseFolded();
        if (folded.contains(fold))
            complete = false;
        folded.insert(fold);
        const QString key = info.absoluteFilePath().mid(scan.prefixLength);
        ZELFolderEntry entry;
        entry.path = key;
        entry.lastModified = info.lastModified();
        entry.size = info.size();
        if (info.isDir())
        {
            entry.isDir = true;
            const QString canonical = info.canonicalFilePath();
            bool childComplete = true;
            bool unlisted = false;
            quint32 x = 0;
            if (scan.ancestors.contains(canonical))
            {
                ZLOG_WARNING << "sync: folder link loop not followed:" << info.absoluteFilePath();
                unlisted = true;
            }
            else if (!canList(info.absoluteFilePath()))
            {
                ZLOG_WARNING << "sync: cannot list folder" << info.absoluteFilePath();
                unlisted = true;
            }
            else
            {
                scan.ancestors.append(canonical);
                x = scanFolder(info.absoluteFilePath(), scan, childComplete);
                scan.ancestors.removeLast();
            }
            if (unlisted && scan.unknown)
                scan.unknown->append(key);
            if (unlisted || !childComplete)
            {
                // Its contents were not (all) seen: no hash above it may vouch for them.
                complete = false;
                entry.hash = 0;
            }
            else
                entry.hash = int(ZELItem::hashName(x, name));
        }
        else
            entry.hash = int(ZELItem::itemHash(quint64(entry.size), entry.lastModified, name));
        scan.table->insert(key, entry);
        result ^= quint32(entry.hash);
    }
    return result;
}
} // namespace

void ZELSync::setListingFailureHook(ListingFailureHook hook)
{
    QMutexLocker guard(&s_hookMutex);
    s_listingHook = std::move(hook);
}

bool ZELSync::getDiskFolderInfoH(const QString &path, ZELFolderEntryTable &table, QStringList *unknown,
                                 QStringList *leftovers)
{
    QDir dir(path);
    if (!dir.exists())
        return true;
    const QString absolute = dir.absolutePath();
    if (!canList(absolute))
    {
        ZLOG_ERROR << "sync: cannot list the peer folder" << absolute;
        return true;
    }
    const int prefixLength = absolute.size() + (absolute.endsWith(QLatin1Char('/')) ? 0 : 1);
    DiskScan scan;
    scan.prefixLength = prefixLength;
    scan.table = &table;
    scan.unknown = unknown;
    scan.leftovers = leftovers;
    scan.ancestors.append(QFileInfo(absolute).canonicalFilePath());
    bool complete = true;
    scanFolder(absolute, scan, complete);
    return false;
}

quint32 ZELSync::buildDiskFolderInfoH(QDir dir, int prefixLength, ZELFolderEntryTable &table)
{
    DiskScan scan;
    scan.prefixLength = prefixLength;
    scan.table = &table;
    scan.ancestors.append(QFileInfo(dir.absolutePath()).canonicalFilePath());
    bool complete = true;
    return scanFolder(dir.absolutePath(), scan, complete);
}

// ---- the vault walk -------------------------------------------------------------------------------------

void ZELVaultWalk::indexDisk(const ZELFolderEntryTable &disk)
{
    diskIndex.clear();
    for (auto it = disk.constBegin(); it != disk.constEnd(); ++it)
        diskIndex[syncFoldKey(it.key())].append(it.key());
}

namespace
{
// Moves the disk records of a folded key and of everything below it from the disk table to `skipped`.
void takeSubtree(const QString &fold, ZELFolderEntryTable &disk, ZELVaultWalk &walk)
{
    auto take = [&](QMap<QString, QStringList>::iterator it) {
        for (const QString &key : qAsConst(it.value()))
        {
            auto found = disk.find(key);
            if (found != disk.end())
            {
                walk.skipped.insert(key, found.value());
                disk.erase(found);
            }
        }
        return walk.diskIndex.erase(it);
    };
    auto exact = walk.diskIndex.find(fold);
    if (exact != walk.diskIndex.end())
        take(exact);
    const QString below = fold + QLatin1Char('/');
    auto it = walk.diskIndex.lowerBound(below);
    while (it != walk.diskIndex.end() && it.key().startsWith(below))
        it = take(it);
}

void loadForWalk(ZELItemContainer *folder, const QString &key)
{
    const int result = folder->load_imp();
    if (result != 0)
        throw ZELException(QCoreApplication::translate("ZELSync", "The vault folder %1 cannot be read (error %2).")
                               .arg(key)
                               .arg(result));
}
} // namespace

void buildVaultFolderInfoH(const QString &prefix, ZELFolderEntryTable &vaultTable, ZELFolderEntryTable &diskTable,
                           ZELItem *item, ZELVaultWalk &walk)
{
    auto *container = qobject_cast<ZELItemContainer *>(item);
    if (!container)
        return;
    const QList<ZELItem *> children = container->children_imp();
    for (ZELItem *child : children)
    {
        const QString name = child->GetName();
        // The disk scan never lists hidden names: seen from here they would always look deleted there.
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString key = prefix + name;
        if (!ZELItem::isAcceptableStoredName(name))
        {
            walk.lines.append(
                QCoreApplication::translate("ZELSync", "Skipped %1: the name cannot be used on a disk").arg(key));
            ZLOG_WARNING << "sync: unusable vault name skipped" << key;
            continue;
        }
        const int classId = child->GetClassID();
        if (classId == ZELItem::ClassFolder)
        {
            auto *folder = static_cast<ZELItemContainer *>(child);
            if (!folder->isLoaded())
            {
                const QString fold = syncFoldKey(key);
                auto disk = walk.diskIndex.constFind(fold);
                if (disk != walk.diskIndex.constEnd())
                {
                    const ZELFolderEntry *record = nullptr;
                    if (disk.value().size() == 1)
                    {
                        auto found = diskTable.constFind(disk.value().first());
                        if (found != diskTable.constEnd())
                            record = &found.value();
                    }
                    if (record && record->isDir && record->hash != 0 && quint32(record->hash) == child->GetHash())
                    {
                        takeSubtree(fold, diskTable, walk);
                        continue;
                    }
                    loadForWalk(folder, key);
                }
                else if (walk.stateKeys.contains(fold))
                    loadForWalk(folder, key);
            }
        }
        if (classId != ZELItem::ClassFolder && classId != ZELItem::ClassFile)
            continue;
        ZELFolderEntry entry;
        entry.path = key;
        entry.lastModified = child->GetModifiedDate();
        entry.isDir = classId == ZELItem::ClassFolder;
        // A folder's size would load it; the copy progress counts file bytes.
        entry.size = entry.isDir ? 0 : qint64(child->GetOriginalSize_imp());
        entry.hash = int(child->GetHash());
        vaultTable.insert(key, entry);
        if (entry.isDir)
            buildVaultFolderInfoH(key + QLatin1Char('/'), vaultTable, diskTable, child, walk);
    }
}
