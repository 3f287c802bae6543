// Folder scans: the disk scan and the vault walk, which describe both sides of a peer in the same form.
#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/parallelsteps.h"
#include "core/zellogger.h"
#include "sync/zelsync.h"
#include "sync/zelsyncwalk.h"
#include "vault/zelitemcontainer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QtEndian>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <unordered_map>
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
    QString key; // the folder's key prefix and the name
    int nameAt = 0;
    bool isDir = false;
    bool isLink = false;
    bool leftover = false; // a temporary of our writes, a plain file
    // Named to the user and not taken: a name that is not UTF-8 (escaped), a pipe, a socket or a device.
    bool skipped = false;
    bool special = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;

    // The name, sharing the key's characters (valid while the key is).
    QString name() const { return QString::fromRawData(key.constData() + nameAt, key.size() - nameAt); }
};

qint64 modifiedMsOf(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// `prefix` followed by a name of `length` bytes below 0x80, in one string.
QString plainKey(const QString &prefix, const char *raw, int length)
{
    QString key(prefix.size() + length, Qt::Uninitialized);
    QChar *out = key.data();
    std::copy(prefix.constData(), prefix.constData() + prefix.size(), out);
    out += prefix.size();
    for (int i = 0; i < length; ++i)
        out[i] = QLatin1Char(raw[i]);
    return key;
}

// Reads a folder with one look at each entry (none at hidden ones but our temporaries). No link is
// followed: what it points to may lie anywhere, outside the synchronized folder too, so links are only
// named. A name that is not UTF-8 and anything but files, folders and links are only named too: no vault can
// hold them. Each entry's key is `keyPrefix` and its name. false when the folder cannot be opened.
bool listFolder(const QString &absolutePath, const QString &keyPrefix, std::vector<Listed> &out, bool wantLeftovers)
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
        int length = 0;
        bool plain = true;
        for (; raw[length]; ++length)
            plain = plain && uchar(raw[length]) < 0x80;
        Listed item;
        item.nameAt = keyPrefix.size();
        struct stat st;
        if (raw[0] == '.')
        {
            // Never synchronised; only our own temporaries matter, and only plain files among them.
            if (!wantLeftovers)
                continue;
            const QString name = QFile::decodeName(raw);
            if (!Cindral::AtomicFile::isTemporaryName(name))
                continue;
            if (::fstatat(dirfd(d), raw, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
                continue;
            item.key = keyPrefix + name;
            item.leftover = true;
            out.push_back(std::move(item));
            continue;
        }
        if (!plain && !Cindral::FileUtils::isUtf8Name(QByteArray::fromRawData(raw, length)))
        {
            item.key = keyPrefix + Cindral::FileUtils::escapedName(QByteArray::fromRawData(raw, length));
            item.skipped = true;
            out.push_back(std::move(item));
            continue;
        }
        item.key = plain ? plainKey(keyPrefix, raw, length) : keyPrefix + QFile::decodeName(raw);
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

// A hash of a name as the vault folds it (syncFoldKey), working the fold out as it goes when the name is ASCII.
quint32 foldedHash(const QString &name)
{
    quint32 h = 0;
    for (const QChar c : name)
    {
        ushort unit = c.unicode();
        if (unit >= 0x80)
        {
            h = 0;
            for (const QChar f : syncFoldKey(name))
                h = 31u * h + f.unicode();
            return h;
        }
        if (ushort(unit - 'A') < 26)
            unit = ushort(unit + ('a' - 'A'));
        h = 31u * h + unit;
    }
    return h;
}

// Whether two of the folder's entries (those at `taken`) have names that differ only in letter case.
bool hasCaseTwins(const std::vector<Listed> &entries, const std::vector<int> &taken)
{
    std::vector<std::pair<quint32, int>> folds;
    folds.reserve(taken.size());
    for (const int at : taken)
        folds.emplace_back(foldedHash(entries[size_t(at)].name()), at);
    std::sort(folds.begin(), folds.end());
    for (size_t first = 0; first < folds.size();)
    {
        size_t end = first + 1;
        while (end < folds.size() && folds[end].first == folds[first].first)
            ++end;
        for (size_t a = first; a + 1 < end; ++a)
            for (size_t b = a + 1; b < end; ++b)
                if (syncFoldKey(entries[size_t(folds[a].second)].name()) ==
                    syncFoldKey(entries[size_t(folds[b].second)].name()))
                    return true;
        first = end;
    }
    return false;
}

// What a scan gathers: the records, each folder after what lies below it, and the names it passed by.
struct DiskScan
{
    std::vector<ZELFolderEntry> records;
    std::vector<int> firstBelow;
    bool wantUnknown = false;
    bool wantLeftovers = false;
    bool wantLinks = false;
    bool wantSkipped = false;
    QStringList unknown;
    QStringList leftovers;
    QStringList links;
    QList<ZELSync::NotTaken> skipped;

    // An empty scan that gathers what this one does.
    DiskScan alike() const
    {
        DiskScan scan;
        scan.wantUnknown = wantUnknown;
        scan.wantLeftovers = wantLeftovers;
        scan.wantLinks = wantLinks;
        scan.wantSkipped = wantSkipped;
        return scan;
    }
    // Takes another scan's records and names after its own.
    void append(DiskScan &&other)
    {
        const int base = int(records.size());
        records.reserve(records.size() + other.records.size());
        firstBelow.reserve(firstBelow.size() + other.firstBelow.size());
        for (ZELFolderEntry &entry : other.records)
            records.push_back(std::move(entry));
        for (const int first : other.firstBelow)
            firstBelow.push_back(base + first);
        unknown += other.unknown;
        leftovers += other.leftovers;
        links += other.links;
        skipped += other.skipped;
    }
};

// What lies below one folder: its listing's outcome and the XOR of its entries' hashes.
struct Below
{
    bool listed = false;
    bool complete = true;
    quint32 hash = 0;
};

Below scanBelow(const QString &absolutePath, const QString &keyPrefix, DiskScan &scan);

// The XOR of the hashes of the folder's own entries; `complete` turns false when something below could
// not be listed (the hashes above it are then 0, so no short cut trusts them). `below`, when given, holds what
// lies below each folder among the entries, scanned already into `belowScans`.
quint32 scanFolder(const QString &folderPath, std::vector<Listed> &entries, DiskScan &scan, bool &complete,
                   const std::vector<Below> *below = nullptr, std::vector<DiskScan> *belowScans = nullptr)
{
    quint32 result = 0;
    const QString folderSlash = folderPath.endsWith(QLatin1Char('/')) ? folderPath : folderPath + QLatin1Char('/');
    std::vector<int> taken;
    taken.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].leftover && !entries[i].skipped && !entries[i].isLink)
            taken.push_back(int(i));
    // Names differing only in case hash alike and cancel out in the XOR: the folder's hash could then
    // match a vault folder holding neither, and the short cut would hide them.
    if (hasCaseTwins(entries, taken))
        complete = false;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        Listed &item = entries[i];
        if (item.leftover)
        {
            if (scan.wantLeftovers)
                scan.leftovers.append(folderSlash + item.name());
            continue;
        }
        if (item.skipped)
        {
            if (scan.wantSkipped)
                scan.skipped.append({item.key, item.special});
            continue;
        }
        if (item.isLink)
        {
            if (scan.wantLinks)
                scan.links.append(item.key);
            continue;
        }
        const QString name = item.name();
        ZELFolderEntry entry;
        // In UTC: the same instant as the local time, without a time-zone look-up for every entry.
        entry.lastModified = QDateTime::fromMSecsSinceEpoch(item.modifiedMs, Qt::UTC);
        entry.size = item.size;
        const int first = int(scan.records.size());
        if (item.isDir)
        {
            entry.isDir = true;
            Below seen;
            if (below)
            {
                seen = (*below)[i];
                scan.append(std::move((*belowScans)[i]));
            }
            else
                seen = scanBelow(folderSlash + name, item.key + QLatin1Char('/'), scan);
            if (!seen.listed)
            {
                ZLOG_WARNING << "sync: cannot list folder" << folderSlash + name;
                if (scan.wantUnknown)
                    scan.unknown.append(item.key);
            }
            if (!seen.listed || !seen.complete)
            {
                // Its contents were not (all) seen: no hash above it may vouch for them.
                complete = false;
                entry.hash = 0;
            }
            else
                entry.hash = int(ZELItem::hashName(seen.hash, name));
        }
        else
            entry.hash = int(ZELItem::itemHash(quint64(entry.size), entry.lastModified, name));
        result ^= quint32(entry.hash);
        entry.path = std::move(item.key);
        scan.records.push_back(std::move(entry));
        scan.firstBelow.push_back(first);
    }
    return result;
}

Below scanBelow(const QString &absolutePath, const QString &keyPrefix, DiskScan &scan)
{
    Below below;
    std::vector<Listed> children;
    below.listed = listFolder(absolutePath, keyPrefix, children, scan.wantLeftovers);
    if (below.listed)
        below.hash = scanFolder(absolutePath, children, scan, below.complete);
    return below;
}

// Scans the folder at an absolute, canonical path; false when it cannot be listed. The subtrees of its folders
// are scanned on several threads (the kernel serves several listings at once) and taken in their order.
bool scanRoot(const QString &canonical, DiskScan &scan)
{
    std::vector<Listed> entries;
    if (!listFolder(canonical, QString(), entries, scan.wantLeftovers))
        return false;
    const QString rootSlash = canonical.endsWith(QLatin1Char('/')) ? canonical : canonical + QLatin1Char('/');
    std::vector<int> folders;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].isDir && !entries[i].leftover && !entries[i].skipped && !entries[i].isLink)
            folders.push_back(int(i));
    std::vector<Below> below(entries.size());
    std::vector<DiskScan> belowScans(entries.size());
    for (const int at : folders)
        belowScans[size_t(at)] = scan.alike();
    Cindral::runSteps(int(folders.size()), 4, 2, [&](int step) {
        const size_t at = size_t(folders[size_t(step)]);
        below[at] = scanBelow(rootSlash + entries[at].name(), entries[at].key + QLatin1Char('/'), belowScans[at]);
        return true;
    });
    size_t total = entries.size();
    for (const DiskScan &part : belowScans)
        total += part.records.size();
    scan.records.reserve(total);
    scan.firstBelow.reserve(total);
    bool complete = true;
    scanFolder(canonical, entries, scan, complete, &below, &belowScans);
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
    scan.wantUnknown = unknown != nullptr;
    scan.wantLeftovers = leftovers != nullptr;
    scan.wantLinks = links != nullptr;
    scan.wantSkipped = skipped != nullptr;
    if (!scanRoot(absolute, scan))
    {
        ZLOG_ERROR << "sync: cannot list the peer folder" << absolute;
        return true;
    }
    listing.records.reserve(listing.records.size() + int(scan.records.size()));
    listing.firstBelow.reserve(listing.firstBelow.size() + int(scan.firstBelow.size()));
    const int base = listing.records.size();
    for (ZELFolderEntry &entry : scan.records)
        listing.records.append(std::move(entry));
    for (const int first : scan.firstBelow)
        listing.firstBelow.append(base + first);
    if (unknown)
        *unknown += scan.unknown;
    if (leftovers)
        *leftovers += scan.leftovers;
    if (links)
        *links += scan.links;
    if (skipped)
        *skipped += scan.skipped;
    return false;
}

// ---- the vault walk -------------------------------------------------------------------------------------

void ZELVaultWalk::indexDisk(const ZELDiskListing &listing)
{
    disk = &listing;
    skipped.clear();
    diskFolders.clear();
    m_diskFiles.clear();
    m_diskFilesIndexed = false;
    // Only folders can be taken: below a folder of one spelling, every key spells it so.
    for (int i = 0; i < listing.records.size(); ++i)
        if (listing.records.at(i).isDir)
            diskFolders[syncFoldKey(listing.records.at(i).path)].append(i);
}

ZELSyncSide ZELVaultWalk::remaining() const
{
    ZELSyncSide side;
    if (!disk)
        return side;
    std::vector<bool> taken(size_t(disk->records.size()), false);
    int count = disk->records.size();
    for (const auto &range : skipped)
        for (int i = range.first; i <= range.second; ++i)
            if (!taken[size_t(i)])
            {
                taken[size_t(i)] = true;
                --count;
            }
    side.reserve(count);
    for (int i = 0; i < disk->records.size(); ++i)
        if (!taken[size_t(i)])
            side.insert(disk->records.at(i).path, disk->records.at(i));
    return side;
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

const ZELFolderEntry *ZELVaultWalk::diskFile(const QString &key)
{
    if (!disk)
        return nullptr;
    if (!m_diskFilesIndexed)
    {
        m_diskFilesIndexed = true;
        for (int i = 0; i < disk->records.size(); ++i)
            if (!disk->records.at(i).isDir)
                m_diskFiles.insert(syncFoldKey(disk->records.at(i).path), i);
    }
    const auto found = m_diskFiles.constFind(syncFoldKey(key));
    return found == m_diskFiles.constEnd() ? nullptr : &disk->records.at(found.value());
}

QDateTime ZELVaultWalk::modifiedOf(const ZELItem *item, const QString &key)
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
            // The day the offset changes. A local time the clock shows twice is the instant nearer to the disk's
            // file of the same key (the one it was most likely taken from), the earlier one when there is none:
            // QDateTime gives either, after the C library's previous conversion. Each offset in force a day before
            // or after is tried, and it holds where the instant it gives has that offset (an instant's local time
            // has one answer). None holds in the hour the clock skips: QDateTime says what it is.
            const qint64 local = midnight + qint64(msecs);
            qint64 instants[2] = {0, 0};
            int held = 0;
            for (const qint64 around : {local - kDayMs, local + kDayMs})
            {
                qint64 offset = 0;
                qint64 check = 0;
                if (localOffsetAt(around, &offset) && localOffsetAt(local - offset, &check) && check == offset &&
                    (held == 0 || instants[0] != local - offset))
                    instants[held++] = local - offset;
            }
            if (held == 2)
            {
                if (instants[1] < instants[0])
                    std::swap(instants[0], instants[1]);
                const ZELFolderEntry *file = key.isEmpty() ? nullptr : diskFile(key);
                const qint64 disk = file ? file->lastModified.toMSecsSinceEpoch() : 0;
                const bool later = file && qAbs(disk - instants[1]) < qAbs(disk - instants[0]);
                return QDateTime::fromMSecsSinceEpoch(instants[later ? 1 : 0], Qt::UTC);
            }
            if (held == 1)
                return QDateTime::fromMSecsSinceEpoch(instants[0], Qt::UTC);
        }
    }
    return time.toDateTime();
}

namespace
{
// The disk record of the folder of the same (folded) key when the unloaded vault folder `child` is unchanged on both
// sides (the short cut takes its subtree from the disk), otherwise end().
QHash<QString, QVector<int>>::iterator unchangedOnBothSides(ZELVaultWalk &walk, ZELItem *child, const QString &key)
{
    const auto disk = walk.disk ? walk.diskFolders.find(syncFoldKey(key)) : walk.diskFolders.end();
    if (disk != walk.diskFolders.end() && disk.value().size() == 1)
    {
        const ZELFolderEntry &found = walk.disk->records.at(disk.value().first());
        if (found.hash != 0 && quint32(found.hash) == child->GetHash())
            return disk;
    }
    return walk.diskFolders.end();
}

// `prefix` and an item's name in one string.
QString keyOf(const QString &prefix, const ZELItemName &name)
{
    QString key(prefix.size() + name.size(), Qt::Uninitialized);
    QChar *out = key.data();
    std::copy(prefix.constData(), prefix.constData() + prefix.size(), out);
    out += prefix.size();
    if (name.isLatin1())
    {
        const QLatin1String units = name.latin1();
        for (int i = 0; i < units.size(); ++i)
            out[i] = QLatin1Char(units.data()[i]);
    }
    else
    {
        const QStringView units = name.utf16();
        std::copy(units.begin(), units.end(), out);
    }
    return key;
}

// What a folder's load answered: its result, or what it threw.
struct FolderRead
{
    int result = 0;
    std::exception_ptr thrown;
};

// A few folders are read by the walk itself.
const int kReadsOnThreads = 4;
const int kReadThreads = 8;

// The folders among `children` that the walk is to read (not in memory, and not taken by the short cut), read on
// several threads before it visits them: reading, decrypting and inflating the indexes of many changed folders one
// by one is most of a walk's time. Each folder reads under its own load guard and asks for no item lock, while the
// caller, which holds the vault's lock, waits; then what was read joins the tree in the folders' order, so that of
// two folders that name the same folder the first keeps it in every run, as when the walk reads them itself.
std::unordered_map<const ZELItemContainer *, FolderRead> readAhead(const QString &prefix,
                                                                   const QList<ZELItem *> &children, ZELVaultWalk &walk)
{
    std::vector<ZELItemContainer *> folders;
    for (ZELItem *child : children)
    {
        if (child->GetClassID() != ZELItem::ClassFolder || static_cast<ZELItemContainer *>(child)->isLoaded())
            continue;
        const QString name = child->GetName();
        if (name.startsWith(QLatin1Char('.')) || !ZELItem::isAcceptableStoredName(name) ||
            unchangedOnBothSides(walk, child, prefix + name) != walk.diskFolders.end())
            continue;
        folders.push_back(static_cast<ZELItemContainer *>(child));
    }
    std::unordered_map<const ZELItemContainer *, FolderRead> read;
    if (int(folders.size()) < kReadsOnThreads)
        return read;
    std::vector<FolderRead> results(folders.size());
    std::vector<std::unique_ptr<ZELItemContainer::IndexRead>> indexes(folders.size());
    (void)Cindral::runSteps(int(folders.size()), qBound(1, QThread::idealThreadCount(), kReadThreads), kReadsOnThreads,
                            [&](int i) {
                                try
                                {
                                    results[size_t(i)].result = folders[size_t(i)]->readIndex(&indexes[size_t(i)]);
                                }
                                catch (...)
                                {
                                    results[size_t(i)].thrown = std::current_exception();
                                }
                                return true;
                            });
    for (size_t i = 0; i < folders.size(); ++i)
    {
        FolderRead &result = results[i];
        if (!result.thrown && result.result == 0)
        {
            try
            {
                if (indexes[i])
                    result.result = folders[i]->joinIndex(std::move(indexes[i]));
                else if (!folders[i]->isLoaded())
                    result.result = folders[i]->load_imp();
            }
            catch (...)
            {
                result.thrown = std::current_exception();
            }
        }
        read.emplace(folders[i], result);
    }
    return read;
}
} // namespace

void buildVaultFolderInfoH(const QString &prefix, ZELSyncSide &vaultTable, ZELItem *item, ZELVaultWalk &walk)
{
    auto *container = item_cast<ZELItemContainer *>(item);
    if (!container)
        return;
    const QList<ZELItem *> children = container->children_imp();
    const auto read = readAhead(prefix, children, walk);
    for (ZELItem *child : children)
    {
        const ZELItemName name = child->GetItemName();
        // The disk scan never lists hidden names: seen from here they would always look deleted there.
        if (name.visit([](auto units) { return units.startsWith(QLatin1Char('.')); }))
            continue;
        const QString key = keyOf(prefix, name);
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
            const auto ahead = read.find(folder);
            if (ahead != read.end() || !folder->isLoaded())
            {
                // Unchanged on both sides: neither is walked. Otherwise the folder is read, whatever the disk
                // holds: one walked without its index would count as empty.
                const auto disk = ahead != read.end() ? walk.diskFolders.end() : unchangedOnBothSides(walk, child, key);
                if (disk != walk.diskFolders.end())
                {
                    const int at = disk.value().first();
                    walk.skipped.append(qMakePair(walk.disk->firstBelow.at(at), at));
                    walk.diskFolders.erase(disk);
                    continue;
                }
                if (ahead != read.end() && ahead->second.thrown)
                    std::rethrow_exception(ahead->second.thrown);
                const int loaded = ahead != read.end() ? ahead->second.result : folder->load_imp();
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
        entry.lastModified = walk.modifiedOf(child, key);
        entry.isDir = classId == ZELItem::ClassFolder;
        // A folder's size would load it; the copy progress counts file bytes.
        entry.size = entry.isDir ? 0 : qint64(child->GetOriginalSize_imp());
        entry.hash = int(child->GetHash());
        vaultTable.insert(key, syncFoldKey(key), std::move(entry));
        if (classId == ZELItem::ClassFolder)
            buildVaultFolderInfoH(key + QLatin1Char('/'), vaultTable, child, walk);
    }
}
