// Changes that another program (another instance on the same vault folder) saved into a container's index while
// this program held the container: merged into the children by item id before this program writes the index.
#include "vault/zelitemcontainer.h"

#include <cstring>

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelfile.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <sys/stat.h>

namespace
{
// Both programs gave one file new content: the other program's, on disk under the file's id until this save
// switches this program's in, is copied to a content file of a new item beside it, which switches in with this
// save, under `name`. Null (nothing left behind) when it cannot be.
ZELFile *keepTheirVersion(ZELItemContainer *container, ZELFile *theirs, const QString &name,
                          ZELSaveJournal *transaction, const QString &vaultFolder)
{
    const QString from = theirs->contentPathIn(vaultFolder);
    auto copy = std::make_unique<ZELFile>(container, ZELItem::FromRecord());
    copy->SetId(QUuid::createUuid());
    copy->adoptStoredFields(*theirs);
    copy->SetName_imp(name);
    const QString target = copy->contentPathIn(vaultFolder);
    QFile source(from);
    if (!Cindral::FileUtils::makeFolderIn(Cindral::FileUtils::getFilePath(target)) ||
        !Cindral::FileUtils::openRegularForRead(source))
        return nullptr;
    Cindral::AtomicFile out(target);
    const int fd = out.open();
    bool ok = fd >= 0;
    QByteArray chunk;
    while (ok && !source.atEnd())
    {
        chunk = source.read(1 << 20);
        ok = source.error() == QFileDevice::NoError && Cindral::writeAll(fd, chunk.constData(), chunk.size());
    }
    ok = ok && out.prepare();
    if (!ok || !transaction->stageReplacement(out.tempPath(), target))
    {
        out.cancel();
        ZLOG_ERROR << "the other program's version of" << theirs->GetName() << "could not be kept beside it";
        return nullptr;
    }
    return copy.release();
}
} // namespace

ZELItemContainer::DiskStamp ZELItemContainer::diskStampOf(const QString &path)
{
    DiskStamp out;
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return out;
    out.valid = true;
    out.inode = quint64(st.st_ino);
    out.size = qint64(st.st_size);
    out.seconds = qint64(st.st_mtim.tv_sec);
    out.nanoseconds = qint64(st.st_mtim.tv_nsec);
    return out;
}

ZELItemContainer::StoredChild ZELItemContainer::storedOf(const ZELItem *child, bool unshared)
{
    const bool file = child->GetClassID() == ClassFile;
    if (unshared)
        return {child->unsharedId(), child->unsharedNamePrint(), file ? child->unsharedContentPrint() : quint64(0)};
    return {child->GetId(), child->namePrint(), file ? child->contentPrint() : quint64(0)};
}

std::vector<ZELItemContainer::StoredChild> ZELItemContainer::storedOf(const QList<ZELItem *> &children, bool unshared)
{
    std::vector<StoredChild> stored;
    stored.reserve(size_t(children.size()));
    for (const ZELItem *child : children)
        stored.push_back(storedOf(child, unshared));
    return stored;
}

void ZELItemContainer::noteStored_imp(const QList<ZELItem *> &children, const DiskStamp &stamp)
{
    setStored_imp(storedOf(children, false), stamp);
}

void ZELItemContainer::setStored_imp(std::vector<StoredChild> stored, const DiskStamp &stamp)
{
    // Any total order of the ids does: the table is only ever searched by it.
    std::sort(stored.begin(), stored.end(),
              [](const StoredChild &a, const StoredChild &b) { return idBytesBefore(a.id, b.id); });
    std::lock_guard<std::mutex> guard(m_stampGuard);
    m_stored.swap(stored);
    m_diskStamp = stamp;
    m_storedKnown = true;
}

bool ZELItemContainer::changedOnDisk_imp(const QString &path) const
{
    const DiskStamp now = diskStampOf(path);
    // Gone: what this program holds is written again rather than taken for an empty folder.
    if (!now.valid)
        return false;
    std::lock_guard<std::mutex> guard(m_stampGuard);
    return !m_storedKnown || !(now == m_diskStamp);
}

bool ZELItemContainer::knowsStoredIndex_imp() const
{
    std::lock_guard<std::mutex> guard(m_stampGuard);
    return m_storedKnown && m_diskStamp.valid;
}

QString ZELItemContainer::ownIndexPath_imp() const
{
    return getIndexFilePhysicalName(false);
}

int ZELItemContainer::mergeOwnIndex_imp(QStringList *conflicts)
{
    QList<ZELItem *> theirs;
    DiskStamp seen;
    const QString path = ownIndexPath_imp();
    const int read = loadIndexFile_imp(path, &theirs, &seen);
    if (read != 0)
        return read;
    mergeChildren_imp(theirs, seen, conflicts);
    setIdxTimeStamp_imp(Cindral::FileUtils::modifiedUtc(path));
    return 0;
}

int ZELItemContainer::mergeOthersChanges_imp(QStringList *conflicts)
{
    if (!isLoaded())
        return 0;
    if (changedOnDisk_imp(ownIndexPath_imp()))
    {
        ZLOG_INFO << "the index of" << GetFullPath_imp() << "was changed by another program; merging";
        int merged = 1;
        try
        {
            merged = mergeOwnIndex_imp(conflicts);
        }
        catch (const ZELException &e)
        {
            ZLOG_ERROR << e.message();
        }
        // What cannot be read holds nothing to keep: this program's version replaces it, as a repair would.
        if (merged != 0)
            ZLOG_WARNING << "the index of" << GetFullPath_imp()
                         << "changed on disk and cannot be read; it is written anew";
    }
    // A container that is not written writes no record of the folders below it either.
    if (!isSaveNeeded())
        return 0;
    for (ZELItem *child : children_imp())
        if (child->GetClassID() == ClassFolder)
            if (static_cast<ZELItemContainer *>(child)->mergeOthersChanges_imp(conflicts) != 0)
                return 1;
    return 0;
}

bool ZELItemContainer::mergeChildren_imp(const QList<ZELItem *> &theirs, const DiskStamp &stamp, QStringList *conflicts)
{
    ZELVault *vault = findVault();
    const QString vaultFolder = vault ? vault->getFullPhysicalVaultPath_imp() : QString();
    ZELSaveJournal *transaction = vault ? ZELSaveJournal::current(vaultFolder) : nullptr;
    std::vector<StoredChild> base;
    {
        std::lock_guard<std::mutex> guard(m_stampGuard);
        if (m_storedKnown)
            base = m_stored;
    }
    auto baseOf = [&base](const QUuid &id) -> const StoredChild * {
        const auto found = std::lower_bound(base.cbegin(), base.cend(), id, [](const StoredChild &c, const QUuid &key) {
            return idBytesBefore(c.id, key);
        });
        return found != base.cend() && found->id == id ? &*found : nullptr;
    };
    // The new base: the index as the other program left it, noted before anything of it is given away.
    noteStored_imp(theirs, stamp);

    const QList<ZELItem *> ours = children_imp();
    QHash<QUuid, ZELItem *> oursById;
    oursById.reserve(ours.size());
    for (ZELItem *o : ours)
        oursById.insert(o->GetId(), o);
    QSet<QString> queued;
    if (vault)
        for (const QString &path : vault->pendingRemovals())
            queued.insert(path);

    QSet<QUuid> theirIds;
    QList<ZELItem *> result;
    // Items that carry the name the other program gave them (they keep it when names meet).
    QSet<ZELItem *> theirNames;
    QList<ZELItem *> unused;
    QList<ZELItem *> dropped;
    // Copies that keep the other program's version of a file both changed.
    QList<ZELItem *> copies;
    // A copy's name is one that no item of either side and no other copy holds: the renames of names that meet,
    // below, would otherwise give it a number after its suffix, past the length a name may have, and the window
    // would name the item that kept the name.
    QSet<QString> names;
    for (const QList<ZELItem *> *side : {&ours, &theirs})
        for (const ZELItem *item : *side)
            names.insert(nameKey(item->GetName()));
    const QDateTime now = QDateTime::currentDateTime();
    bool differs = false;
    auto met = [&](ZELItem *item) {
        if (conflicts)
            *conflicts << item->GetFullPath_imp();
        differs = true;
    };

    for (ZELItem *t : theirs)
    {
        const QUuid id = t->GetId();
        if (theirIds.contains(id))
        {
            unused << t;
            continue;
        }
        theirIds.insert(id);
        const StoredChild *b = baseOf(id);
        const bool file = t->GetClassID() == ClassFile;
        ZELItem *o = oursById.value(id);
        if (o && o->GetClassID() != t->GetClassID())
        {
            // One id for two kinds of item: this program's stays.
            unused << t;
            result << o;
            differs = true;
            continue;
        }
        if (o)
        {
            const bool theirName = !b || t->namePrint() != b->name;
            const bool ourName = !b || o->namePrint() != b->name;
            bool both = false;
            if (theirName && !ourName)
                o->SetName_imp(t->GetName());
            else if (o->GetName() != t->GetName())
            {
                both = theirName;
                differs = true;
            }
            if (file)
            {
                const quint64 ourPrint = o->contentPrint();
                const quint64 theirPrint = t->contentPrint();
                const bool theirContent = !b || theirPrint != b->content;
                const bool ourContent = !b || ourPrint != b->content;
                if (theirContent && !ourContent)
                    o->adoptStoredFields(*t);
                else if (ourPrint != theirPrint)
                {
                    both = both || theirContent;
                    differs = true;
                    if (theirContent && b && transaction)
                    {
                        const QString name = Cindral::FileUtils::conflictName(
                            t->GetName(), now, [&names](const QString &n) { return names.contains(nameKey(n)); });
                        if (ZELFile *copy =
                                keepTheirVersion(this, static_cast<ZELFile *>(t), name, transaction, vaultFolder))
                        {
                            names.insert(nameKey(name));
                            copies << copy;
                            vault->keptOtherVersion_imp(copy->GetFullPath_imp());
                        }
                    }
                }
            }
            else
            {
                auto *folder = static_cast<ZELItemContainer *>(o);
                // A folder not read here carries its record as the other program last wrote it.
                if (!folder->isLoaded())
                    o->adoptStoredFields(*t);
                else if (folder->isSaveNeeded())
                    differs = true;
            }
            if (both && b)
                met(o);
            if (o->GetName() == t->GetName())
                theirNames.insert(o);
            unused << t;
            result << o;
            continue;
        }
        if (b)
        {
            // Taken out here since (deleted, or moved to another folder). Deleted here while the other program
            // changed it: its version stays, and so does its content.
            const QString content = file && vault ? static_cast<ZELFile *>(t)->contentPathIn(vaultFolder) : QString();
            const bool changedThere = t->namePrint() != b->name || (file && t->contentPrint() != b->content);
            if (file && changedThere && queued.contains(content))
            {
                vault->unqueueRemoval_imp(content);
                result << t;
                theirNames.insert(t);
                met(t);
            }
            else
            {
                unused << t;
                differs = true;
            }
            continue;
        }
        // New here: added by the other program, or moved in from another folder.
        if (!file && vault)
        {
            ZELItemContainer *elsewhere = vault->folderById_imp(id);
            ZELItemContainer *from = elsewhere ? elsewhere->GetParentContainer() : nullptr;
            if (elsewhere && from && from != this)
            {
                // The other program moved it here: this program's object follows, with what it holds.
                from->removeItem_imp(elsewhere);
                elsewhere->SetParent(this);
                unused << t;
                result << elsewhere;
                theirNames.insert(elsewhere);
                continue;
            }
        }
        result << t;
        theirNames.insert(t);
    }
    for (ZELItem *o : ours)
    {
        if (theirIds.contains(o->GetId()) || result.contains(o))
            continue;
        const StoredChild *b = baseOf(o->GetId());
        if (!b)
        {
            // Added here.
            result << o;
            differs = true;
            continue;
        }
        // Taken out by the other program (deleted, or moved away): it stays only where this program changed it,
        // and for a file only while its content is there.
        bool keep;
        if (o->GetClassID() == ClassFile)
        {
            const bool changed = o->namePrint() != b->name || o->contentPrint() != b->content;
            const QString content = static_cast<ZELFile *>(o)->contentPathIn(vaultFolder);
            keep = changed && (QFileInfo::exists(content) || (transaction && transaction->replaces(content)));
        }
        else
        {
            keep = static_cast<ZELItemContainer *>(o)->isSaveNeeded() || o->namePrint() != b->name;
        }
        if (keep)
        {
            result << o;
            met(o);
        }
        else
        {
            dropped << o;
        }
    }

    result << copies;
    // Names that meet: the other program's stay, this program's items take the next free name of the series.
    QSet<QString> taken;
    for (ZELItem *item : qAsConst(result))
        if (theirNames.contains(item))
            taken.insert(nameKey(item->GetName()));
    QList<QPair<ZELItem *, QString>> renames;
    for (ZELItem *item : qAsConst(result))
    {
        if (theirNames.contains(item))
            continue;
        QString name = item->GetName();
        if (taken.contains(nameKey(name)))
        {
            QString candidate;
            // Cut by bytes, so that the name still fits where the one it meets does.
            for (int n = 1; taken.contains(
                     nameKey(candidate = Cindral::FileUtils::fitName(name, QLatin1Char('_') + QString::number(n))));
                 ++n)
            {
            }
            renames << qMakePair(item, candidate);
            name = candidate;
            differs = true;
        }
        taken.insert(nameKey(name));
    }

    for (ZELItem *item : qAsConst(result))
        item->SetParent(this);
    setChildren_imp(result);
    for (const auto &rename : qAsConst(renames))
    {
        rename.first->SetName_imp(rename.second);
        met(rename.first);
    }
    for (ZELItem *item : qAsConst(dropped))
    {
        if (auto *container = item_cast<ZELItemContainer *>(item))
            container->removeAll_imp();
        discardItem_imp(item);
    }
    qDeleteAll(unused);
    if (vault)
    {
        QList<ZELItem *> folders;
        for (ZELItem *item : qAsConst(result))
            if (item->GetClassID() == ClassFolder)
                folders << item;
        QString clash;
        if (!vault->claimFolderIds_imp(folders, ours, &clash))
            ZLOG_ERROR << "the merged index of" << GetFullPath_imp() << "lists a folder that" << clash << "holds";
        vault->refresh_imp(GetInternalPath_imp(), false);
    }
    invalidateHash_imp();
    SetSizeHasChanged_imp();
    if (differs)
        setSaveNeeded_imp();
    return differs;
}
