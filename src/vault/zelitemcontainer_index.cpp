// The folder index file of a container: its name, loading and saving.
#include "vault/zelitemcontainer.h"

#include "core/boundedinflate.h"
#include "core/fileutils.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelfolder.h"
#include "vault/zelindexwrites.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelrecordreader.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
int lockTimeout()
{
    return ZELTimeouts::lockTimeoutMs();
}

// The bytes a name takes in UTF-8, counted without converting it.
int utf8Length(const QString &name)
{
    int bytes = 0;
    for (const QChar c : name)
    {
        const ushort u = c.unicode();
        bytes += u < 0x80 ? 1 : (u < 0x800 || QChar::isSurrogate(u) ? 2 : 3);
    }
    return bytes;
}

// Content header, plain block and encrypted check word.
const qint64 kEnvelopeSize = 512 + 24;

enum class ReadOutcome
{
    Ok,
    Damaged,
    UnknownClass
};
} // namespace

QString ZELItemContainer::getIndexFilePhysicalName(bool useTarget) const
{
    ZELVault *vault = findVault();
    if (!vault)
    {
        ZLOG_ERROR << "getFullPhysicalFileName failed";
        return QString();
    }
    uint format = vault->formatVersion();
    if (useTarget)
        format = qMax(format, vault->targetFormatVersion());
    const QString hex = Cindral::FileUtils::UuidToFileName(GetId());
    const QString sub = format < 3 ? hex.left(2) : QStringLiteral("idx");
    return vault->getFullPhysicalVaultPath_imp() + QLatin1Char('/') + sub + QLatin1Char('/') + hex;
}

// ---- the tree check --------------------------------------------------------------------------------

int ZELItemContainer::pathBytes_imp() const
{
    int bytes = 0;
    for (const ZELItem *item = this; item && !item->isVault() && bytes <= kMaxPathBytes; item = item->GetParent())
        bytes += utf8Length(item->GetName()) + 1;
    return bytes;
}

QString ZELItemContainer::treeFault_imp(const QList<ZELItem *> &records, const QList<ZELItem *> &previous,
                                        bool unshared)
{
    QList<ZELItem *> folders;
    const QString fault = recordsFault_imp(records, unshared, &folders);
    if (!fault.isEmpty())
        return fault;
    QString clash;
    ZELVault *vault = findVault();
    if (vault && !vault->claimFolderIds_imp(folders, previous, &clash))
        return QStringLiteral("lists a folder whose index already belongs to %1").arg(clash);
    return QString();
}

QString ZELItemContainer::recordsFault_imp(const QList<ZELItem *> &records, bool unshared,
                                           QList<ZELItem *> *folders) const
{
    // This container and every one above it: none of them may come back as a child.
    std::vector<QUuid> above;
    for (const ZELItem *item = this; item; item = item->GetParent())
    {
        above.push_back(item->GetId());
        if (item->isVault())
            break;
    }
    // Ids as two plain numbers: only equal ones matter here, and comparing those is far cheaper than
    // QUuid's ordering, which looks at the variant of each.
    struct IdKey
    {
        quint64 high;
        quint64 low;
        int index;
        bool operator<(const IdKey &o) const { return high != o.high ? high < o.high : low < o.low; }
        bool sameId(const IdKey &o) const { return high == o.high && low == o.low; }
    };
    auto keyOf = [](const QUuid &id, int index) {
        quint64 low = 0;
        std::memcpy(&low, id.data4, sizeof low);
        return IdKey{(quint64(id.data1) << 32) | (quint64(id.data2) << 16) | id.data3, low, index};
    };
    std::vector<IdKey> ids;
    std::vector<std::pair<uint, int>> names;
    ids.reserve(size_t(records.size()));
    names.reserve(size_t(records.size()));
    for (int i = 0; i < records.size(); ++i)
    {
        ZELItem *item = records.at(i);
        const QUuid id = unshared ? item->unsharedId() : item->GetId();
        ids.push_back(keyOf(id, i));
        names.emplace_back(foldedNameHash(unshared ? item->unsharedName() : item->GetItemName()), i);
        if (item->GetClassID() == ClassFolder)
        {
            if (std::find(above.cbegin(), above.cend(), id) != above.cend())
                return QStringLiteral("lists itself or a folder above it as its child %1").arg(item->GetName());
            folders->append(item);
        }
    }
    std::sort(ids.begin(), ids.end());
    for (size_t i = 1; i < ids.size(); ++i)
        if (ids[i].sameId(ids[i - 1]))
            return QStringLiteral("lists one id for both %1 and %2")
                .arg(records.at(ids[i - 1].index)->GetName(), records.at(ids[i].index)->GetName());
    std::sort(names.begin(), names.end());
    for (size_t start = 0; start < names.size();)
    {
        size_t end = start + 1;
        while (end < names.size() && names[end].first == names[start].first)
            ++end;
        for (size_t a = start; a < end; ++a)
            for (size_t b = a + 1; b < end; ++b)
            {
                const QString first = records.at(names[a].second)->GetName();
                const QString second = records.at(names[b].second)->GetName();
                if (first.compare(second, Qt::CaseInsensitive) == 0)
                    return QStringLiteral("holds two items named %1 and %2").arg(first, second);
            }
        start = end;
    }
    return QString();
}

// ---- loading -----------------------------------------------------------------------------------------

int ZELItemContainer::loadIndexFile_imp(const QString &path, QList<ZELItem *> *detached, DiskStamp *seen,
                                        std::unique_ptr<IndexRead> *first)
{
    ZLOG_DEBUG << "loading folder" << GetFullPath_imp();
    ZELVault *vault = findVault();
    if (!vault)
    {
        ZLOG_ERROR << "getVault failed";
        return 1;
    }
    // The file as it is before the read: a change made meanwhile shows as a change on disk later.
    const DiskStamp before = diskStampOf(path);
    // Records read only to compare are made as children of a scratch folder, so that none of them is taken for
    // one of ours.
    std::unique_ptr<ZELFolder> scratch;
    ZELItemContainer *factory = this;
    if (detached)
    {
        scratch = std::make_unique<ZELFolder>(nullptr, QStringLiteral("scratch"));
        factory = scratch.get();
    }

    // A folder's index lies in a subfolder of the vault folder: a planted link in place of the index or of
    // that subfolder would load a listing from outside the vault.
    // The stamp is taken before the read: a change made meanwhile then shows as a change on disk.
    QDateTime stamp;
    // What the look for links saw of the file: no second look for its size.
    qint64 size = 0;
    const bool isRoot = vault == static_cast<const ZELItemContainer *>(this);
    if (isRoot && QFileInfo(path).isSymLink())
    {
        ZLOG_ERROR << "damaged vault: the index file" << path << "is a symbolic link";
        return 1;
    }
    if (isRoot)
    {
        stamp = Cindral::FileUtils::modifiedUtc(path);
        size = QFileInfo(path).size();
    }
    else if (Cindral::FileUtils::isLinkedEntry(path, &stamp, &size))
    {
        ZLOG_ERROR << "damaged vault: the index file" << path << "or its folder is a symbolic link";
        return 1;
    }
    if (!isRoot && pathBytes_imp() > kMaxPathBytes)
    {
        ZLOG_ERROR << "damaged vault: the folder" << GetName() << "lies deeper than a path can hold";
        return 1;
    }
    if (size > Cindral::kIndexInflateCeiling)
    {
        ZLOG_ERROR << "damaged index file" << path << "of the folder" << GetFullPath_imp() << ": it is too large";
        return 1;
    }
    ZELCryptoFile file(path);
    ZELCipher cipher = vault->cipher();
    unsigned int version = 0;
    const int opened =
        file.open(QIODevice::ReadOnly, &cipher, vault->vaultKey(), &version, QStringLiteral("Load header"));
    if (opened != ZELCryptoFile::Opened)
    {
        ZLOG_ERROR << "could not read index file. crypto read returned" << opened;
        // A file too short for its envelope is damaged, whatever the key.
        // One stored without encryption in an encrypted vault is damaged (Unencrypted), never a wrong key.
        const bool tooShort = QFileInfo(path).size() < kEnvelopeSize;
        return opened == ZELCryptoFile::WrongKey && !tooShort ? int(ZELErrorCode::WrongKey) : 1;
    }

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    QByteArray records;
    // Folder indexes exist from format 2 on. Records of an older version name their folder by a path,
    // which the factory would look up in this very folder while it is being loaded.
    bool damaged = version < 2;
    // The index's own value tells how it was written, so a vault caught in the middle of an upgrade reads.
    const bool inMemory = version >= 3;
    if (inMemory)
    {
        // The compressed block in the stream's form of a byte array (a length, then the bytes), read into
        // storage this thread keeps from one folder to the next, as is the inflated one: a walk that
        // loads thousands of folders then allocates them once instead of twice for each folder.
        thread_local QByteArray blob;
        thread_local QByteArray inflated;
        quint32 length = 0;
        in >> length;
        if (in.status() != QDataStream::Ok || length == 0xFFFFFFFFu)
            damaged = true;
        // A length that the file cannot hold takes no more room than the bytes that are there: the block
        // grows a step at a time as they arrive.
        const int kStep = 1024 * 1024;
        for (int done = 0; !damaged && done < int(length);)
        {
            const int step = int(qMin<qint64>(kStep, qint64(length) - done));
            if (blob.capacity() < done + step)
            {
                QByteArray grown;
                grown.reserve(qMax(done + step, int(qMin<qint64>(length, qint64(blob.capacity()) * 2))));
                grown.append(blob.constData(), done);
                blob.swap(grown);
            }
            blob.resize(done + step);
            if (in.readRawData(blob.data() + done, step) != step)
                damaged = true;
            done += step;
        }
        if (!damaged)
        {
            if (!Cindral::inflateBounded(blob.constData(), length, Cindral::kIndexInflateCeiling, &inflated))
                damaged = true;
            else
                records = inflated;
        }
        // A very large folder's storage is not kept for the next one.
        const int kKept = 4 * 1024 * 1024;
        if (blob.capacity() > kKept)
            blob = QByteArray();
        if (inflated.capacity() > kKept)
            inflated = QByteArray();
    }

    // The factory takes children equal to records out of the list; keep what we had, so that a damaged
    // file changes nothing.
    const QList<ZELItem *> previous = children_imp();
    // With no children before, every record read is a new item (the factory hands back an existing child for a
    // record equal to it), which no other thread can see until the children are replaced.
    const bool fresh = !detached && previous.isEmpty();
    const bool saveNeededBefore = isSaveNeeded();
    QList<ZELItem *> loaded;
    // A record takes at least this many bytes: room for the children at once, never more than the bytes allow.
    const int kSmallestRecord = 80;
    const int estimate = inMemory ? int(records.size() / kSmallestRecord) : 0;
    loaded.reserve(estimate);
    ReadOutcome outcome = damaged ? ReadOutcome::Damaged : ReadOutcome::Ok;
    auto readRecords = [&](auto &source) {
        while (outcome == ReadOutcome::Ok && !source.atEnd())
        {
            ZELItem *item = ZELItem::item_factory(source, version, factory);
            if (!item)
                outcome = source.status() != QDataStream::Ok ? ReadOutcome::Damaged : ReadOutcome::UnknownClass;
            else
                loaded.append(item);
        }
        if (outcome == ReadOutcome::Ok && source.status() != QDataStream::Ok)
            outcome = ReadOutcome::Damaged;
    };
    if (inMemory)
    {
        ZELRecordReader source(records);
        readRecords(source);
    }
    else
    {
        readRecords(in);
    }
    if (outcome == ReadOutcome::Ok && in.status() != QDataStream::Ok)
        outcome = ReadOutcome::Damaged;
    file.close();
    if (detached)
    {
        if (outcome != ReadOutcome::Ok)
        {
            qDeleteAll(loaded);
            if (outcome == ReadOutcome::UnknownClass)
                throw ZELException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
            ZLOG_ERROR << "damaged index file" << path << "of the folder" << GetFullPath_imp();
            return 1;
        }
        for (ZELItem *item : qAsConst(loaded))
            item->SetParent(this);
        *detached = loaded;
        if (seen)
            *seen = before;
        return 0;
    }
    QString fault;
    QList<ZELItem *> folders;
    if (outcome == ReadOutcome::Ok)
    {
        fault = recordsFault_imp(loaded, fresh, &folders);
        if (!fault.isEmpty())
            outcome = ReadOutcome::Damaged;
    }

    if (outcome != ReadOutcome::Ok)
    {
        setChildren_imp(previous);
        for (ZELItem *item : loaded)
            if (!previous.contains(item))
                delete item;
        if (!saveNeededBefore)
            clearSaveNeededFlag();
        if (outcome == ReadOutcome::UnknownClass)
            throw ZELException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
        ZLOG_ERROR << "damaged index file" << path << "of the folder" << GetFullPath_imp() << ":" << fault;
        return 1;
    }

    // The estimate is about twice the usual count: the list a folder keeps is made to its size.
    if (loaded.size() < estimate)
    {
        QList<ZELItem *> exact;
        exact.reserve(loaded.size());
        for (ZELItem *item : qAsConst(loaded))
            exact.append(item);
        loaded.swap(exact);
    }
    auto read = std::make_unique<IndexRead>();
    read->path = path;
    read->loaded.swap(loaded);
    read->folders.swap(folders);
    read->previous = previous;
    // What the index holds, noted from the records before they join the tree while they are the reader's alone.
    if (fresh)
        read->stored = storedOf(read->loaded, true);
    read->before = before;
    read->stamp = stamp;
    read->fresh = fresh;
    read->saveNeededBefore = saveNeededBefore;
    if (first && fresh)
    {
        *first = std::move(read);
        return 0;
    }
    return joinRead_imp(*read);
}

int ZELItemContainer::joinRead_imp(IndexRead &read, const std::function<void()> &listed)
{
    // The factory took children equal to records out of the list: a read that does not join puts them back.
    auto keepPrevious = [this, &read]() {
        if (read.fresh)
            return;
        setChildren_imp(read.previous);
        if (!read.saveNeededBefore)
            clearSaveNeededFlag();
    };
    ZELVault *vault = findVault();
    if (!vault)
    {
        keepPrevious();
        ZLOG_ERROR << "getVault failed";
        return 1;
    }
    {
        // From the claim of the folders' ids until they are listed here: a folder read at the same time elsewhere
        // that names one of them then finds it taken.
        const std::lock_guard<std::mutex> joining(vault->folderJoinMutex());
        QString clash;
        if (!vault->claimFolderIds_imp(read.folders, read.previous, &clash))
        {
            keepPrevious();
            ZLOG_ERROR << "damaged index file" << read.path << "of the folder" << GetFullPath_imp()
                       << ": lists a folder whose index already belongs to" << clash;
            return 1;
        }
        replaceChildren_imp(read.loaded);
    }
    // What follows does not depend on the order of the joins.
    if (listed)
        listed();
    const QList<ZELItem *> joined = std::move(read.loaded);
    read.loaded.clear();
    read.previous.clear();
    if (read.fresh)
        setStored_imp(std::move(read.stored), read.before);
    else
        noteStored_imp(joined, read.before);
    setLoaded(true);
    setIdxTimeStamp_imp(read.stamp);
    registerIndexWatch_imp(vault, read.path);
    vault->noteOwnIndex_imp(read.path, read.stamp);
    clearSaveNeededFlag();
    return 0;
}

ZELItemContainer::IndexRead::~IndexRead()
{
    if (previous.isEmpty())
    {
        qDeleteAll(loaded);
        return;
    }
    const QSet<ZELItem *> kept(previous.cbegin(), previous.cend());
    for (ZELItem *item : qAsConst(loaded))
        if (!kept.contains(item))
            delete item;
}

int ZELItemContainer::readIndex(std::unique_ptr<IndexRead> *read)
{
    read->reset();
    if (isLoaded() || GetClassID() != ClassFolder)
        return 0;
    // Before format 2 a folder's children come with the root index; there is no file to read.
    ZELVault *vault = findVault();
    if (vault && vault->formatVersion() < 2)
        return 0;
    std::lock_guard<std::mutex> loading(m_loadMutex);
    if (isLoaded())
        return 0;
    return loadIndexFile_imp(existingIndexFile_imp(), nullptr, nullptr, read);
}

int ZELItemContainer::joinIndex(std::unique_ptr<IndexRead> read, const std::function<void()> &listed)
{
    bool told = false;
    const std::function<void()> tell = [&]() {
        if (!told && listed)
            listed();
        told = true;
    };
    int result = 0;
    if (read)
    {
        std::lock_guard<std::mutex> loading(m_loadMutex);
        // Loaded by another reader since: what it holds stays, and this read goes.
        if (isLoaded())
            result = 0;
        // Given children meanwhile: the records are read again against them.
        else if (!children_imp().isEmpty())
            result = loadIndexFile_imp(read->path);
        else
            result = joinRead_imp(*read, tell);
    }
    tell();
    return result;
}

QString ZELItemContainer::existingIndexFile_imp() const
{
    const QString path = getIndexFilePhysicalName(false);
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    // An upgrade that was cut off leaves some indexes in the other format's place.
    const QString hex = Cindral::FileUtils::UuidToFileName(GetId());
    const QString folder = Cindral::FileUtils::getFilePath(path);
    const QString base = Cindral::FileUtils::getFilePath(folder);
    const QString other = base + QLatin1Char('/') +
                          (QFileInfo(folder).fileName() == QLatin1String("idx") ? hex.left(2) : QStringLiteral("idx")) +
                          QLatin1Char('/') + hex;
    return QFileInfo::exists(other) ? other : path;
}

int ZELItemContainer::load_imp()
{
    std::lock_guard<std::mutex> loading(m_loadMutex);
    const QString path = existingIndexFile_imp();
    ZELVault *vault = findVault();
    // Read again (another program changed it): merged by item id, so that none of this program's changes is
    // dropped, and so that the folders it holds stay the objects that callers may be adding into right now.
    if (vault && isLoaded() && (isSaveNeeded() || knowsStoredIndex_imp()) && vault->formatVersion() >= 2 &&
        path == getIndexFilePhysicalName(false))
    {
        QList<ZELItem *> theirs;
        DiskStamp seen;
        const int read = loadIndexFile_imp(path, &theirs, &seen);
        if (read == 0)
        {
            QStringList conflicts;
            mergeChildren_imp(theirs, seen, &conflicts);
            setIdxTimeStamp_imp(Cindral::FileUtils::modifiedUtc(path));
            vault->tellChangesMet(conflicts);
            return 0;
        }
        if (isSaveNeeded())
            return read;
    }
    return loadIndexFile_imp(path);
}

int ZELItemContainer::load()
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    return load_imp();
}

// ---- saving ------------------------------------------------------------------------------------------

int ZELItemContainer::save_imp()
{
    ZELVault *vault = findVault();
    // Every index this save writes (this one and changed ones further down) switches in one step.
    std::unique_ptr<ZELSaveJournal::Use> transaction;
    if (vault)
        transaction = std::make_unique<ZELSaveJournal::Use>(vault->getFullPhysicalVaultPath_imp(), vault->vaultKey());
    // A save that starts here (not inside the vault's) merges what another program saved meanwhile first.
    if (vault && transaction->owns() && transaction->isUsable() && vault->formatVersion() >= 2 &&
        vault->targetFormatVersion() <= vault->formatVersion())
    {
        QStringList conflicts;
        if (mergeOthersChanges_imp(&conflicts) != 0)
        {
            transaction->cancel();
            return 1;
        }
        vault->tellChangesMet(conflicts);
    }
    // The indexes of this save are written together, on several threads, by the save that opened the writes.
    std::unique_ptr<ZELIndexWrites> ownWrites;
    ZELIndexWrites *writes = nullptr;
    if (vault && transaction->isUsable())
    {
        writes = ZELIndexWrites::current(transaction->operator->());
        if (!writes)
        {
            ownWrites = std::make_unique<ZELIndexWrites>(transaction->operator->(), vault->cipher(), vault->vaultKey());
            writes = ownWrites.get();
        }
    }
    if (!isSaveNeeded() || !isLoaded())
    {
        // Nothing to write here, but changed folders further down still are.
        int result = 0;
        for (ZELItem *child : children_imp())
            if (child->GetClassID() == ClassFolder && static_cast<ZELItemContainer *>(child)->save_imp() != 0)
                result = 1;
        if (ownWrites && result == 0 && !ownWrites->flush())
            result = 1;
        if (transaction && (result != 0 || !transaction->isUsable()))
            transaction->cancel();
        else if (transaction && !transaction->finish())
            result = 1;
        if (result == 0)
            GetOriginalSize_imp();
        return result;
    }

    ZLOG_DEBUG << "saving folder " << GetName();
    if (!vault)
    {
        ZLOG_ERROR << "getVault failed";
        return 1;
    }
    if (!transaction->isUsable())
    {
        ZLOG_ERROR << "could not write index list: an earlier save of the vault could not be finished";
        return 1;
    }
    const uint pathFormat = qMax(vault->formatVersion(), vault->targetFormatVersion());
    const QString finalName = getIndexFilePhysicalName(true);
    // Only the index folder itself may be made, inside a vault folder that is there.
    if (!Cindral::FileUtils::makeFolderIn(Cindral::FileUtils::getFilePath(finalName)))
    {
        ZLOG_ERROR << "could not write index list: no folder for" << finalName;
        return 1;
    }
    vault->releaseIndexWatcher_imp(finalName, this);
    vault->syncProgress(QCoreApplication::translate("ZELItemContainer", "Updating folder info") + QLatin1Char(' ') +
                        GetFullPath_imp());

    // Cleared before the children are read, so that a change made meanwhile marks the folder again.
    clearSaveNeededFlag();
    auto fail = [this]() {
        setSaveNeeded_imp();
        restoreIndexWatch_imp();
        return 1;
    };

    // Child folders write their own indexes while their records are serialised, so the tree is written
    // bottom-up and this index only ever names folders whose own index is already on disk.
    QByteArray buffer;
    // The children as this index names them, for the comparison with a version another program writes later.
    auto written = std::make_shared<std::vector<StoredChild>>();
    {
        // Written whole in the format of its place (the target format during an upgrade): the file's
        // own value names it, and readers follow that value.
        const QList<ZELItem *> children = children_imp();
        written->reserve(size_t(children.size()));
        buffer.reserve(children.size() * 128);
        // Each file's record is appended as its bytes, its parent's path worked out once for all; a folder (which
        // saves its own index first) and a record with dates of another form go through a stream.
        const QString parentPath = GetFullPath_imp();
        bool streamed = true;
        QByteArray record;
        for (ZELItem *child : children)
        {
            if (child->GetParent() != this || !child->appendRecord_imp(buffer, parentPath, pathFormat))
            {
                record.clear();
                QDataStream out(&record, QIODevice::WriteOnly);
                out.setVersion(QDataStream::Qt_5_9);
                child->serialize_imp(out, pathFormat);
                streamed = streamed && out.status() == QDataStream::Ok;
                buffer += record;
            }
            written->push_back(storedOf(child));
        }
        if (!streamed)
        {
            ZLOG_ERROR << "could not write index list: a folder below" << GetName() << "was not saved";
            return fail();
        }
    }

    const auto finished = [this, vault, finalName, written](bool committed) {
        if (committed)
        {
            const QDateTime stamp = Cindral::FileUtils::modifiedUtc(finalName);
            setIdxTimeStamp_imp(stamp);
            setStored_imp(std::move(*written), diskStampOf(finalName));
            const QString watched = getIndexFilePhysicalName(false);
            registerIndexWatch_imp(vault, watched);
            if (watched == finalName)
                vault->noteOwnIndex_imp(finalName, stamp);
        }
        else
        {
            setSaveNeeded_imp();
            restoreIndexWatch_imp();
        }
    };
    const auto known = knowsStoredIndex_imp() && getIndexFilePhysicalName(false) == finalName
                           ? Cindral::AtomicFile::Target::Existing
                           : Cindral::AtomicFile::Target::Unknown;
    ZELIndexWrites::Index index;
    index.records = std::move(buffer);
    index.target = finalName;
    index.header = GetInternalPath_imp() + QLatin1Char('/');
    index.format = pathFormat;
    index.known = known;
    index.finished = finished;
    index.failed = fail;
    writes->add(std::move(index));
    // Written and staged with the others of the save; an own save writes them now. A failed one has marked its
    // folder again, and the transaction takes back the others.
    if (ownWrites && !ownWrites->flush())
        return 1;
    // A failed transaction has marked this folder again through its notice.
    if (!transaction->finish())
        return 1;
    SetSizeHasChanged_imp();
    GetOriginalSize_imp();
    return 0;
}

int ZELItemContainer::save()
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return save_imp();
}

// ---- records -----------------------------------------------------------------------------------------

void ZELItemContainer::serialize(QDataStream &stream, unsigned int version)
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    serialize_imp(stream, version);
}

void ZELItemContainer::serialize_imp(QDataStream &stream, unsigned int version)
{
    const bool recompute = isSaveNeeded() && isLoaded();
    // The own index first, so that the hash below is built from the children's fresh hashes.
    if (version >= 2 && save_imp() != 0)
        stream.setStatus(QDataStream::WriteFailed);
    if (recompute)
        CalculateHash_imp();
    // The record keeps the stored size of what the container holds: until a later session loads it, that
    // is all it can tell (the status bar's figure for a vault whose files sit in folders).
    if (isLoaded())
        SetCurrentSize(GetCurrentSize_imp());
    ZELItem::serialize_imp(stream, version);
    if (version < 2)
        for (ZELItem *child : children_imp())
            child->serialize_imp(stream, version);
}

void ZELItemContainer::deserialize(QDataStream &, unsigned int version)
{
    if (version >= 2)
        load_imp();
}

int ZELItemContainer::upgrade(ZELItemContainer *container, QStringList *oldFiles)
{
    if (!container)
        return 1;
    const QString oldName = container->getIndexFilePhysicalName(false);
    container->setSaveNeeded_imp();
    const int result = container->save_imp();
    const QString newName = container->getIndexFilePhysicalName(true);
    if (result == 0 && oldName != newName)
    {
        if (ZELVault *vault = container->findVault())
        {
            vault->releaseIndexWatcher_imp(oldName, container);
            // Removed with the other deferred files once the vault's own index names the new layout.
            if (oldFiles)
                oldFiles->append(oldName);
            else
                vault->queueRemoval_imp(oldName);
        }
    }
    return result;
}

void ZELItemContainer::rewatchIndex(ZELItemContainer *container)
{
    if (!container)
        return;
    if (ZELVault *vault = container->findVault())
        container->registerIndexWatch_imp(vault, container->getIndexFilePhysicalName(false));
}
