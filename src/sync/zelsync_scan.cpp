// Folder scans: the disk scan and the vault walk, which describe both sides of a peer in the same form.
#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zellogger.h"
#include "sync/zelsync.h"
#include "sync/zelsyncwalk.h"
#include "vault/zelitemcontainer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <vector>

namespace
{
std::mutex s_hookMutex;
ZELSync::ListingFailureHook s_listingHook;

bool listingRefused(const QString &absolutePath)
{
    std::lock_guard<std::mutex> guard(s_hookMutex);
    return s_listingHook && s_listingHook(absolutePath);
}

// One entry of a folder as the scan keeps it, or a link, which the scan names but does not follow.
struct Listed
{
    QString name;
    bool isDir = false;
    bool isLink = false;
    bool leftover = false; // a temporary of our writes, a plain file
    // Named to the user and not taken: a name that is not UTF-8 (escaped), a pipe, a socket or a device.
    bool skipped = false;
    bool special = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;
};

qint64 modifiedMsOf(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// Reads a folder with one look at each entry (none at hidden ones but our temporaries). No link is
// followed: what it points to may lie anywhere, outside the synchronized folder too, so links are only
// named. A name that is not UTF-8 and anything but files, folders and links are only named too: no vault can
// hold them. false when the folder cannot be opened.
bool listFolder(const QString &absolutePath, std::vector<Listed> &out, bool wantLeftovers)
{
    if (listingRefused(absolutePath))
        return false;
    const int fd = ::open(QFile::encodeName(absolutePath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    DIR *d = ::fdopendir(fd);
    if (!d)
    {
        ::close(fd);
        return false;
    }
    while (const struct dirent *e = ::readdir(d))
    {
        const char *raw = e->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        Listed item;
        struct stat st;
        if (raw[0] != '.' && !Cindral::FileUtils::isUtf8Name(QByteArray(raw)))
        {
            item.name = Cindral::FileUtils::escapedName(QByteArray(raw));
            item.skipped = true;
            out.push_back(std::move(item));
            continue;
        }
        item.name = QFile::decodeName(raw);
        if (raw[0] == '.')
        {
            // Never synchronised; only our own temporaries matter, and only plain files among them.
            if (!wantLeftovers || !Cindral::AtomicFile::isTemporaryName(item.name))
                continue;
            if (::fstatat(dirfd(d), raw, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
                continue;
            item.leftover = true;
            out.push_back(std::move(item));
            continue;
        }
        if (e->d_type == DT_LNK)
        {
            item.isLink = true;
            out.push_back(std::move(item));
            continue;
        }
        if (::fstatat(dirfd(d), raw, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        item.isLink = S_ISLNK(st.st_mode);
        if (!item.isLink && !S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
        {
            item.skipped = true;
            item.special = true;
            out.push_back(std::move(item));
            continue;
        }
        item.isDir = S_ISDIR(st.st_mode);
        item.size = qint64(st.st_size);
        item.modifiedMs = modifiedMsOf(st);
        out.push_back(std::move(item));
    }
    ::closedir(d);
    return true;
}

struct DiskScan
{
    ZELDiskListing *listing = nullptr;
    QStringList *unknown = nullptr;
    QStringList *leftovers = nullptr;
    QStringList *links = nullptr;
    QList<ZELSync::NotTaken> *skipped = nullptr;
};

// The XOR of the hashes of the folder's own entries; `complete` turns false when something below could
// not be listed (the hashes above it are then 0, so no short cut trusts them). `keyPrefix` is the folder's
// key and "/" (empty at the root).
quint32 scanFolder(const QString &folderPath, const QString &keyPrefix, const std::vector<Listed> &entries,
                   DiskScan &scan, bool &complete)
{
    quint32 result = 0;
    QSet<QString> folded;
    folded.reserve(int(entries.size()));
    const QString folderSlash = folderPath.endsWith(QLatin1Char('/')) ? folderPath : folderPath + QLatin1Char('/');
    for (const Listed &item : entries)
    {
        const QString &name = item.name;
        if (item.leftover)
        {
            if (scan.leftovers)
                scan.leftovers->append(folderSlash + name);
            continue;
        }
        const QString key = keyPrefix + name;
        if (item.skipped)
        {
            if (scan.skipped)
                scan.skipped->append({key, item.special});
            continue;
        }
        if (item.isLink)
        {
            if (scan.links)
                scan.links->append(key);
            continue;
        }
        // Names differing only in case hash alike and cancel out in the XOR: the folder's hash could then
        // match a vault folder holding neither, and the short cut would hide them.
        const QString fold = syncFoldKey(name);
        if (folded.contains(fold))
            complete = false;
        folded.insert(fold);
        ZELFolderEntry entry;
        entry.path = key;
        // In UTC: the same instant as the local time, without a time-zone look-up for every entry.
        entry.lastModified = QDateTime::fromMSecsSinceEpoch(item.modifiedMs, Qt::UTC);
        entry.size = item.size;
        const int first = scan.listing->records.size();
        if (item.isDir)
        {
            entry.isDir = true;
            bool childComplete = true;
            quint32 x = 0;
            std::vector<Listed> children;
            const QString absolute = folderSlash + name;
            const bool listed = listFolder(absolute, children, scan.leftovers != nullptr);
            if (listed)
                x = scanFolder(absolute, key + QLatin1Char('/'), children, scan, childComplete);
            else
            {
                ZLOG_WARNING << "sync: cannot list folder" << absolute;
                if (scan.unknown)
                    scan.unknown->append(key);
            }
            if (!listed || !childComplete)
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
        result ^= quint32(entry.hash);
        scan.listing->records.append(std::move(entry));
        scan.listing->firstBelow.append(first);
    }
    return result;
}

// Scans the folder at an absolute, canonical path; false when it cannot be listed.
bool scanRoot(const QString &canonical, DiskScan &scan)
{
    std::vector<Listed> entries;
    if (!listFolder(canonical, entries, scan.leftovers != nullptr))
        return false;
    bool complete = true;
    scanFolder(canonical, QString(), entries, scan, complete);
    return true;
}
} // namespace

void ZELSync::setListingFailureHook(ListingFailureHook hook)
{
    std::lock_guard<std::mutex> guard(s_hookMutex);
    s_listingHook = std::move(hook);
}

bool ZELSync::getDiskFolderInfoH(const QString &path, ZELFolderEntryTable &table, QStringList *unknown,
                                 QStringList *leftovers, QStringList *links, QList<NotTaken> *skipped)
{
    ZELDiskListing listing;
    if (getDiskFolderListing(path, listing, unknown, leftovers, links, skipped))
        return true;
    table.reserve(table.size() + listing.records.size());
    for (const ZELFolderEntry &entry : qAsConst(listing.records))
        table.insert(entry.path, entry);
    return false;
}

bool ZELSync::getDiskFolderListing(const QString &path, ZELDiskListing &listing, QStringList *unknown,
                                   QStringList *leftovers, QStringList *links, QList<NotTaken> *skipped)
{
    QDir dir(path);
    if (!dir.exists())
        return true;
    // The folder itself may be a link, the one the user chose: it is resolved once, and below it none is
    // followed, so every path of the scan is free of links.
    const QString absolute = dir.canonicalPath();
    if (absolute.isEmpty())
        return true;
    DiskScan scan;
    scan.listing = &listing;
    scan.unknown = unknown;
    scan.leftovers = leftovers;
    scan.links = links;
    scan.skipped = skipped;
    if (!scanRoot(absolute, scan))
    {
        ZLOG_ERROR << "sync: cannot list the peer folder" << absolute;
        return true;
    }
    return false;
}

// ---- the vault walk -------------------------------------------------------------------------------------

void ZELVaultWalk::indexDisk(const ZELDiskListing &listing)
{
    disk = &listing;
    skipped.clear();
    diskFolders.clear();
    // Only folders can be taken: below a folder of one spelling, every key spells it so.
    for (int i = 0; i < listing.records.size(); ++i)
        if (listing.records.at(i).isDir)
            diskFolders[syncFoldKey(listing.records.at(i).path)].append(i);
}

ZELFolderEntryTable ZELVaultWalk::remaining() const
{
    ZELFolderEntryTable table;
    if (!disk)
        return table;
    QVector<bool> taken(disk->records.size(), false);
    int count = disk->records.size();
    for (const auto &range : skipped)
        for (int i = range.first; i <= range.second; ++i)
            if (!taken.at(i))
            {
                taken[i] = true;
                --count;
            }
    table.reserve(count);
    for (int i = 0; i < disk->records.size(); ++i)
        if (!taken.at(i))
            table.insert(disk->records.at(i).path, disk->records.at(i));
    return table;
}

namespace
{
// Milliseconds the local clock is ahead of UTC at an instant.
bool localOffsetAt(qint64 msecsSinceEpoch, qint64 *offset)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
    if (!at.isValid())
        return false;
    *offset = qint64(at.offsetFromUtc()) * 1000;
    return true;
}
} // namespace

QDateTime ZELVaultWalk::modifiedOf(const ZELItem *item)
{
    const ZELItemTime time = item->modifiedTime();
    char stored[ZELItemTime::StoredFormMax];
    const qint64 kEpochDay = 2440588; // 1970-01-01
    const qint64 kDayMs = 86400000;
    const qint64 kDays = 1000000;
    if (time.storedForm(stored) == 13 && stored[12] == char(Qt::LocalTime))
    {
        const qint64 day = qFromBigEndian<qint64>(stored);
        const quint32 msecs = qFromBigEndian<quint32>(stored + 8);
        if (msecs < quint32(kDayMs) && day > kEpochDay - kDays && day < kEpochDay + kDays)
        {
            const qint64 midnight = (day - kEpochDay) * kDayMs;
            auto found = m_localOffsets.find(day);
            if (found == m_localOffsets.end())
            {
                // One offset at both ends of the day: no change of offset within it (no zone changes it and back
                // within a day), so no gap either, and every time of the day converts with it.
                const QDate date = QDate::fromJulianDay(day);
                const QDateTime first(date, QTime(0, 0), Qt::LocalTime);
                const QDateTime last(date, QTime(23, 59, 59, 999), Qt::LocalTime);
                const qint64 offset = first.toMSecsSinceEpoch() - midnight;
                const bool even =
                    first.isValid() && last.isValid() && last.toMSecsSinceEpoch() - (midnight + kDayMs - 1) == offset;
                found = m_localOffsets.emplace(day, even ? offset : kUneven).first;
            }
            if (found->second != kUneven)
                return QDateTime::fromMSecsSinceEpoch(midnight + qint64(msecs) + found->second, Qt::UTC);
            // The day the offset changes. A local time the clock shows twice is the earlier instant: QDateTime
            // gives either, after the C library's previous conversion. Each offset in force a day before or after
            // is tried, and it holds where the instant it gives has that offset (an instant's local time has one
            // answer). None holds in the hour the clock skips: QDateTime says what it is.
            const qint64 local = midnight + qint64(msecs);
            qint64 earliest = 0;
            bool held = false;
            for (const qint64 around : {local - kDayMs, local + kDayMs})
            {
                qint64 offset = 0;
                qint64 check = 0;
                if (localOffsetAt(around, &offset) && localOffsetAt(local - offset, &check) && check == offset &&
                    (!held || local - offset < earliest))
                {
                    earliest = local - offset;
                    held = true;
                }
            }
            if (held)
                return QDateTime::fromMSecsSinceEpoch(earliest, Qt::UTC);
        }
    }
    return time.toDateTime();
}

void buildVaultFolderInfoH(const QString &prefix, ZELFolderEntryTable &vaultTable, ZELItem *item, ZELVaultWalk &walk)
{
    auto *container = item_cast<ZELItemContainer *>(item);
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
                // Unchanged on both sides: neither is walked. Otherwise the folder is read, whatever the disk
                // holds: one walked without its index would count as empty.
                const auto disk = walk.disk ? walk.diskFolders.find(syncFoldKey(key)) : walk.diskFolders.end();
                if (disk != walk.diskFolders.end() && disk.value().size() == 1)
                {
                    const int at = disk.value().first();
                    const ZELFolderEntry &found = walk.disk->records.at(at);
                    if (found.hash != 0 && quint32(found.hash) == child->GetHash())
                    {
                        walk.skipped.append(qMakePair(walk.disk->firstBelow.at(at), at));
                        walk.diskFolders.erase(disk);
                        continue;
                    }
                }
                const int loaded = folder->load_imp();
                if (loaded != 0)
                {
                    // What it holds is unknown: neither it nor what the disk holds at its place is compared, so
                    // nothing is deleted or copied because of it, and the rest of the run goes on.
                    walk.lines.append(
                        QCoreApplication::translate("ZELSync", "The vault folder %1 cannot be read (error %2).")
                            .arg(key)
                            .arg(loaded));
                    ZLOG_WARNING << "sync: vault folder skipped, its index cannot be read:" << key << loaded;
                    walk.unreadable.append(key);
                    continue;
                }
            }
        }
        if (classId != ZELItem::ClassFolder && classId != ZELItem::ClassFile)
            continue;
        ZELFolderEntry entry;
        entry.path = key;
        entry.lastModified = walk.modifiedOf(child);
        entry.isDir = classId == ZELItem::ClassFolder;
        // A folder's size would load it; the copy progress counts file bytes.
        entry.size = entry.isDir ? 0 : qint64(child->GetOriginalSize_imp());
        entry.hash = int(child->GetHash());
        vaultTable.insert(key, entry);
        if (entry.isDir)
            buildVaultFolderInfoH(key + QLatin1Char('/'), vaultTable, child, walk);
    }
}
