/*
 * Holds a container's children as a list with a lazily built by-name table beside it, and adds,
 * renames, unloads and deletes them. A change to the children updates list and table together
 * under m_childrenGuard, lets that guard go, and then as a rule marks this container and the
 * containers above it as needing a save. Removal works depth first: a child container is emptied,
 * the child leaves the list, and the object then goes to the vault or is deleted. Deleting also
 * queues the physical file on the vault, while unloading leaves it on disk. Folder contents are
 * read on demand through ensureLoaded.
 */
#include "vault/zelitemcontainer.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace
{
int lockTimeout()
{
    return ZELTimeouts::lockTimeoutMs();
}

} // namespace

// The members' initial values make a new container not loaded and needing a save, so a caller that
// knows better has to set the flags itself, as addFolder_imp does.
ZELItemContainer::ZELItemContainer(const QString &name, ZELItem *parent) : ZELItem(name, parent) {}

ZELItemContainer::ZELItemContainer(const QString &name, ZELItem *parent, FromRecord record)
    : ZELItem(name, parent, record)
{
}

ZELItemContainer::~ZELItemContainer()
{
    // The vault's own part is gone by now; it cleans its table itself. (Only the address is compared: a vault's
    // container part lies at a fixed place in it.)
    if (m_watchVault && static_cast<ZELItemContainer *>(m_watchVault) != this)
        unregisterIndexWatch_imp();
}

// ---- flags and marks ---------------------------------------------------------------------------------

void ZELItemContainer::setSaveNeeded_imp()
{
    // The walk begins with this container and stops at the first ancestor that is not a container.
    // A change in folder B inside folder A marks B, A, their vault and any container that holds
    // the vault.
    for (ZELItem *item = this; item; item = item->GetParent())
    {
        auto *container = item_cast<ZELItemContainer *>(item);
        if (!container)
            break;
        container->m_saveNeeded.storeRelease(1);
    }
    // The children changed, so the change hash of this container and its ancestors is stale.
    invalidateHash_imp();
}

void ZELItemContainer::setSaveNeeded()
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    setSaveNeeded_imp();
}

void ZELItemContainer::setLoaded(bool loaded)
{
    m_loaded.storeRelease(loaded ? 1 : 0);
}

QDateTime ZELItemContainer::getIdxTimeStamp_imp() const
{
    // The returned copy is made before the guard is released, so a QDateTime half written by
    // setIdxTimeStamp_imp on another thread is not seen.
    std::lock_guard<std::mutex> guard(m_stampGuard);
    return m_idxTimeStamp;
}

void ZELItemContainer::setIdxTimeStamp_imp(const QDateTime &time)
{
    std::lock_guard<std::mutex> guard(m_stampGuard);
    m_idxTimeStamp = time;
}

void ZELItemContainer::registerIndexWatch_imp(ZELVault *vault, const QString &path)
{
    // A null vault or an empty path leaves an existing registration as it is.
    if (!vault || path.isEmpty())
        return;
    std::lock_guard<std::mutex> guard(m_watchGuard);
    // The old entry is released through the remembered vault and path, so this has to come before
    // the two fields are overwritten. m_watchGuard stays held during the calls into the vault and
    // is not recursive, so those calls must not come back to this container's watch methods.
    if (m_watchVault && m_watchPath != path)
        m_watchVault->releaseIndexWatcher_imp(m_watchPath, this);
    m_watchVault = vault;
    m_watchPath = path;
    vault->addIndexWatcher_imp(this, path);
}

void ZELItemContainer::unregisterIndexWatch_imp()
{
    std::lock_guard<std::mutex> guard(m_watchGuard);
    if (m_watchVault && !m_watchPath.isEmpty())
        m_watchVault->releaseIndexWatcher_imp(m_watchPath, this);
    // With both fields cleared, a second call does nothing and the destructor finds no watch to
    // remove.
    m_watchVault = nullptr;
    m_watchPath.clear();
}

void ZELItemContainer::restoreIndexWatch_imp()
{
    // This relies on the vault and path still being remembered. After unregisterIndexWatch_imp
    // they are empty and nothing is registered.
    std::lock_guard<std::mutex> guard(m_watchGuard);
    if (m_watchVault && !m_watchPath.isEmpty())
        m_watchVault->addIndexWatcher_imp(this, m_watchPath);
}

// ---- children list -----------------------------------------------------------------------------------

QList<ZELItem *> ZELItemContainer::children_imp() const
{
    // QList is implicitly shared, so the snapshot costs little until one side changes. It holds
    // plain pointers and does not keep the items alive.
    std::lock_guard<std::mutex> guard(m_childrenGuard);
    return m_children;
}

QList<ZELItem *> ZELItemContainer::children()
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    ensureLoaded();
    return children_imp();
}

namespace
{
// The folding that QString::compare applies with Qt::CaseInsensitive, code point by code point.
uint foldedHashOf(QStringView name)
{
    // Names that differ only in case get equal hashes: "AB" and "ab" both give 97 after the first
    // letter and 97 * 32 + 98 = 3202 after the second. The Latin-1 overload below must give the
    // same value for the same text, or a child stored in one form would not be found by a name in
    // the other.
    uint h = 0;
    const int n = int(name.size());
    const QChar *d = name.data();
    for (int i = 0; i < n; ++i)
    {
        uint c = d[i].unicode();
        if (c < 0x80)
        {
            // ASCII folds to its lower case, without the table look-up.
            c = (c >= 'A' && c <= 'Z') ? c + 32 : c;
        }
        else
        {
            // A surrogate pair is folded as one code point, and ++i steps over its low half. A
            // lone surrogate is passed on as it is.
            if (QChar::isHighSurrogate(c) && i + 1 < n && d[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(ushort(c), d[++i].unicode());
            c = QChar::toCaseFolded(c);
        }
        // The two shifts together rotate the 32-bit hash left by five, so the order of the
        // characters counts. Overflow of the unsigned sum simply wraps.
        h = (h << 5) + (h >> 27) + c;
    }
    return h;
}

uint foldedHashOf(QLatin1String name)
{
    uint h = 0;
    for (int i = 0, n = name.size(); i < n; ++i)
    {
        // Without the uchar cast a byte from 0x80 up could turn negative where char is signed, and
        // would no longer match the UTF-16 overload.
        uint c = uchar(name.data()[i]);
        if (c < 0x80)
            c = (c >= 'A' && c <= 'Z') ? c + 32 : c;
        else
            c = QChar::toCaseFolded(c);
        h = (h << 5) + (h >> 27) + c;
    }
    return h;
}
} // namespace

uint ZELItemContainer::foldedNameHash(const QString &name)
{
    return foldedHashOf(QStringView(name));
}

uint ZELItemContainer::foldedNameHash(const ZELItemName &name)
{
    return name.visit([](auto units) { return foldedHashOf(units); });
}

void ZELItemContainer::indexChild_locked(ZELItem *child)
{
    // Before the table exists there is nothing to update, because the first look-up builds it from
    // the whole list.
    if (m_byNameBuilt)
        m_byName.insert(foldedNameHash(child->GetItemName()), child);
}

void ZELItemContainer::unindexChild_locked(ZELItem *child)
{
    // Removal by key and value takes out just this child, even when others share its hash. An
    // entry left behind would make lookUp_locked follow a pointer to an item that may be gone.
    if (!m_byNameBuilt || m_byName.remove(foldedNameHash(child->GetItemName()), child) > 0)
        return;
    // Renamed without telling us (it had no parent then): find it by value.
    for (auto it = m_byName.begin(); it != m_byName.end(); ++it)
        if (it.value() == child)
        {
            m_byName.erase(it);
            return;
        }
}

ZELItem *ZELItemContainer::lookUp_locked(const QString &name) const
{
    // An empty folder answers without a table: one is made once there is a child to find.
    if (m_children.isEmpty())
        return nullptr;
    // The table is mutable, so this const method may build it; the caller must hold
    // m_childrenGuard.
    if (!m_byNameBuilt)
    {
        m_byName.clear();
        m_byName.reserve(m_children.size());
        for (ZELItem *child : m_children)
            m_byName.insert(foldedNameHash(child->GetItemName()), child);
        m_byNameBuilt = true;
    }
    // The hash only narrows the search, since different names can share one; the comparison
    // decides. Matches are counted to notice duplicates, as the order of equal keys in the table
    // is not the order of the list. With "Doc" before "doc" in the list, both match and the scan
    // below returns "Doc".
    const uint h = foldedNameHash(name);
    ZELItem *match = nullptr;
    int matches = 0;
    for (auto it = m_byName.constFind(h); it != m_byName.constEnd() && it.key() == h; ++it)
        if (it.value()->GetItemName().compare(name, Qt::CaseInsensitive) == 0)
        {
            match = it.value();
            ++matches;
        }
    if (matches <= 1)
        return match;
    // Several children of one name (an old or damaged index): the first in the list answers, as it always has.
    for (ZELItem *child : m_children)
        if (child->GetItemName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    return match;
}

void ZELItemContainer::childRenamed(ZELItem *child, const QString &oldName, const QString &newName)
{
    std::lock_guard<std::mutex> guard(m_childrenGuard);
    // The entry is filed under the old name's hash, so both names are needed. If no such entry
    // exists, nothing is inserted, which keeps an item that is not a child out of the table.
    // Without a table there is nothing to do, as a later build reads the current names.
    if (m_byNameBuilt && m_byName.remove(foldedNameHash(oldName), child) > 0)
        m_byName.insert(foldedNameHash(newName), child);
}

void ZELItemContainer::setChildren_imp(const QList<ZELItem *> &list)
{
    std::lock_guard<std::mutex> guard(m_childrenGuard);
    m_children = list;
    // The old table may point to items that are no longer children, so it is dropped and the next
    // look-up builds it again. No item is freed here.
    m_byName.clear();
    m_byNameBuilt = false;
}

void ZELItemContainer::replaceChildren_imp(const QList<ZELItem *> &list)
{
    // Children are compared by pointer, not by name. With A and B as the old children and B and C
    // as the new list, B and C get this parent, the list is switched, and only then is A emptied
    // and discarded, so readers do not find A in the list while it is being taken apart.
    const QList<ZELItem *> old = children_imp();
    for (ZELItem *item : list)
        item->SetParent(this);
    setChildren_imp(list);
    QSet<ZELItem *> kept;
    // On a first load there are no old children, so the set is not built.
    if (!old.isEmpty())
        kept = QSet<ZELItem *>(list.cbegin(), list.cend());
    for (ZELItem *item : old)
    {
        if (kept.contains(item))
            continue;
        if (auto *container = item_cast<ZELItemContainer *>(item))
            container->removeAll_imp();
        discardItem_imp(item);
    }
}

void ZELItemContainer::discardItem_imp(ZELItem *item)
{
    // The item must already be off the children list, because without a vault it is deleted at
    // once. The caller must not use the pointer afterwards. Only the item itself is handled, so a
    // container has to be emptied beforehand.
    if (auto *container = item_cast<ZELItemContainer *>(item))
        container->unregisterIndexWatch_imp();
    if (ZELVault *vault = findVault())
        vault->detachItem_imp(item);
    else
        delete item;
}

void ZELItemContainer::addItem_imp(ZELItem *item)
{
    if (!item)
        return;
    // The parent is set before the item becomes visible in the list. Names are not checked here;
    // keeping them unique is up to the caller.
    item->SetParent(this);
    {
        std::lock_guard<std::mutex> guard(m_childrenGuard);
        m_children.append(item);
        indexChild_locked(item);
    }
    setSaveNeeded_imp();
}

void ZELItemContainer::addItem(ZELItem *item)
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    addItem_imp(item);
}

void ZELItemContainer::removeItem_imp(ZELItem *item)
{
    {
        std::lock_guard<std::mutex> guard(m_childrenGuard);
        // The item is neither deleted nor given another parent, so it is the caller's to dispose
        // of.
        if (m_children.removeOne(item))
            unindexChild_locked(item);
    }
    setSaveNeeded_imp();
}

void ZELItemContainer::removeItem(ZELItem *item)
{
    ZELItemTryLocker locker(this, true, lockTimeout(), true);
    removeItem_imp(item);
}

void ZELItemContainer::ensureLoaded()
{
    // This first check avoids the mutex once a folder is loaded. Containers other than folders are
    // not loaded by this method.
    if (isLoaded() || GetClassID() != ClassFolder)
        return;
    // Before format 2 a folder's children come with the root index; there is no file to read.
    ZELVault *vault = findVault();
    if (vault && vault->formatVersion() < 2)
        return;
    std::lock_guard<std::mutex> loading(m_loadMutex);
    // Another thread may have finished the load while this one waited for m_loadMutex, so the flag
    // is checked again to avoid reading the index twice.
    if (isLoaded())
        return;
    // The result is not passed on. A caller that must know whether the read worked asks isLoaded()
    // afterwards, as deleteAll_imp does.
    loadIndexFile_imp(existingIndexFile_imp());
}

QString ZELItemContainer::generateName(const QString &name) const
{
    auto *self = const_cast<ZELItemContainer *>(this);
    self->ensureLoaded();
    auto taken = [this](const QString &candidate) {
        std::lock_guard<std::mutex> guard(m_childrenGuard);
        return lookUp_locked(candidate) != nullptr;
    };
    // A free name comes back unchanged. If "a.txt" is taken, "a.txt_1" is tried, then "a.txt_2",
    // so the number follows the extension. The guard is held per candidate only and nothing is
    // reserved, so the caller needs the container's write lock until the child has been added.
    QString candidate = name;
    for (int n = 1; taken(candidate); ++n)
        candidate = name + QLatin1Char('_') + QString::number(n);
    return candidate;
}

bool ZELItemContainer::exists_imp(const QString &name)
{
    return getItem_imp(name) != nullptr;
}

bool ZELItemContainer::exists(const QString &name)
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    return exists_imp(name);
}

// ---- adding ------------------------------------------------------------------------------------------

ZELVault *ZELItemContainer::addVault(const QString &name, const QString &path, ZELCipher cipher, const ZELKey &key)
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    ensureLoaded();
    QString finalName = name;
    if (exists_imp(name))
    {
        ZLOG_ERROR << "Name already exists" << name;
        finalName = generateName(name);
    }
    auto *vault = new ZELVault(this, finalName, path, cipher, key);
    // These are the steps of addItem_imp without its save mark, so a change to how children are
    // added belongs in both places.
    vault->SetParent(this);
    {
        std::lock_guard<std::mutex> guard(m_childrenGuard);
        m_children.append(vault);
        indexChild_locked(vault);
    }
    return vault;
}

ZELFolder *ZELItemContainer::addFolder_imp(const QString &name)
{
    // Our own index reader refuses such names, so never write one.
    if (!isAcceptableStoredName(name))
        throw ZELException(ZELErrorCode::InvalidFileName);
    QString finalName = name;
    if (exists_imp(name))
        finalName = generateName(name);
    auto *folder = new ZELFolder(this, finalName);
    // A new folder has no index to read. The flag is set before the folder joins the list, so that
    // nobody who finds it there tries to load one.
    folder->setLoaded(true);
    addItem_imp(folder);
    return folder;
}

ZELFolder *ZELItemContainer::addFolder(const QString &name)
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    return addFolder_imp(name);
}

ZELFile *ZELItemContainer::addFile_imp(const QString &sourcePath)
{
    const QString name = QFileInfo(sourcePath).fileName();
    ensureLoaded();
    if (exists_imp(name))
        ZLOG_ERROR << "Name already exists" << name;
    auto *file = new ZELFile(this, sourcePath);
    addItem_imp(file);
    return file;
}

ZELFile *ZELItemContainer::addFile(const QString &sourcePath)
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    return addFile_imp(sourcePath);
}

ZELFile *ZELItemContainer::addFile_imp()
{
    auto *file = new ZELFile(this);
    // The file is filed under the name it has now. A name given later must be reported through
    // childRenamed, or look-ups by name will miss it once the table is built.
    addItem_imp(file);
    return file;
}

ZELFile *ZELItemContainer::addFile()
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    return addFile_imp();
}

// ---- renaming ----------------------------------------------------------------------------------------

void ZELItemContainer::renameItem_imp(const QString &oldName, const QString &newName)
{
    ZELItem *child = getItem_imp(oldName);
    if (!child)
    {
        ZLOG_ERROR << "file does not exists" << oldName;
        return;
    }
    // A difference in case alone counts as the same name: "Report" to "report" returns with
    // nothing changed. Past this point, a child found under the new name is a different one.
    if (oldName.compare(newName, Qt::CaseInsensitive) == 0)
        return;
    if (getItem_imp(newName))
    {
        ZLOG_ERROR << "Name already exists" << newName;
        throw ZELException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    }
    if (!isAcceptableStoredName(newName))
        throw ZELException(ZELErrorCode::InvalidFileName);
    {
        // The child is locked while its parent's lock is held, the same order as in
        // deleteItem_imp. Keep to parent before child, since the reverse order could deadlock.
        ZELItemTryLocker childLock(child, true, lockTimeout(), true);
        child->SetName_imp(newName);
    }
    setSaveNeeded();
}

void ZELItemContainer::renameItem(const QString &oldName, const QString &newName)
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    renameItem_imp(oldName, newName);
}

// ---- removal -----------------------------------------------------------------------------------------

void ZELItemContainer::unloadRecursively_imp(const QString &name)
{
    ZELItem *found = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_childrenGuard);
        // The exact name, as this has always matched.
        if (ZELItem *candidate = lookUp_locked(name))
            found = candidate->GetName() == name ? candidate : nullptr;
        // The look-up ignores case, so it may return a sibling. With "Doc" and "doc" in the list
        // and "doc" asked for, it gives "Doc", and this scan finds the exact one.
        if (!found)
            for (ZELItem *child : qAsConst(m_children))
                if (child->GetName() == name)
                {
                    found = child;
                    break;
                }
    }
    // The guard must be free by now, because the overload called here takes it again and
    // std::mutex is not recursive.
    if (found)
        unloadRecursively_imp(found);
    else
        setSaveNeeded_imp();
}

void ZELItemContainer::unloadRecursively_imp(ZELItem *child)
{
    // The pointer is only compared with the list here, so an item that is not a child is left
    // alone. For a child, no physical file is queued for removal.
    if (children_imp().contains(child))
    {
        if (auto *container = item_cast<ZELItemContainer *>(child))
            container->removeAll_imp();
        {
            std::lock_guard<std::mutex> guard(m_childrenGuard);
            if (m_children.removeOne(child))
                unindexChild_locked(child);
        }
        discardItem_imp(child);
    }
    setSaveNeeded_imp();
}

void ZELItemContainer::unloadRecursively(const QString &name)
{
    ZELItemTryLocker locker(this, true, lockTimeout(), true);
    unloadRecursively_imp(name);
}

void ZELItemContainer::removeAll_imp()
{
    // Nothing is loaded first, and neither the loaded flag nor the save mark is touched, as only
    // the objects in memory go.
    removeAllInto_imp(false);
}

void ZELItemContainer::removeAll()
{
    ZELItemTryLocker locker(this, true, -1, true);
    removeAll_imp();
}

void ZELItemContainer::deleteAll_imp()
{
    ZLOG_DEBUG << "deleteAll on" << GetName();
    // A folder not read yet lists its files only in its index: without reading it they would stay for good.
    ensureLoaded();
    // Below format 2 a folder that is not loaded is no sign of a failed read, hence the version
    // check. After the message, the children that are in memory are still deleted.
    if (!isLoaded() && GetClassID() == ClassFolder)
    {
        ZELVault *vault = findVault();
        if (vault && vault->formatVersion() >= 2)
            ZLOG_ERROR << "folder index could not be read; the files it lists stay in the vault folder:"
                       << getIndexFilePhysicalName(false);
    }
    removeAllInto_imp(true);
}

void ZELItemContainer::deleteAll()
{
    ZELItemTryLocker locker(this, true, lockTimeout(), true);
    deleteAll_imp();
}

void ZELItemContainer::removeAllInto_imp(bool deleteFiles)
{
    // One child is taken per round and the guard is released before going deeper, so no list guard
    // is held during recursion or calls to the vault. A child added meanwhile is taken too, as the
    // loop ends only on an empty list.
    for (;;)
    {
        ZELItem *child = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_childrenGuard);
            if (m_children.isEmpty())
                break;
            child = m_children.takeFirst();
            unindexChild_locked(child);
        }
        if (auto *container = item_cast<ZELItemContainer *>(child))
        {
            if (deleteFiles)
                container->deleteAll_imp();
            else
                container->removeAll_imp();
        }
        discardPhysical_imp(child, deleteFiles);
    }
}

void ZELItemContainer::discardPhysical_imp(ZELItem *item, bool deleteFiles)
{
    if (deleteFiles)
    {
        if (ZELVault *vault = findVault())
        {
            // The path has to be worked out before discardItem_imp, which may delete the item.
            // Without a vault no file is queued and only the object goes.
            QString path;
            if (auto *file = item_cast<ZELFile *>(item))
                path = file->getFullPhysicalFileName_imp();
            else if (auto *container = item_cast<ZELItemContainer *>(item))
                path = container->getIndexFilePhysicalName(false);
            if (!path.isEmpty())
                vault->queueRemoval_imp(path);
        }
    }
    discardItem_imp(item);
}

bool ZELItemContainer::deleteItem_imp(const QString &name)
{
    ZELItem *child = getItem_imp(name);
    if (child)
    {
        if (auto *container = item_cast<ZELItemContainer *>(child))
        {
            // The lock covers only the emptying of the child and ends with this block, before the
            // child is discarded and possibly deleted.
            ZELItemTryLocker childLock(container, true, lockTimeout(), true);
            container->deleteAll_imp();
        }
        {
            std::lock_guard<std::mutex> guard(m_childrenGuard);
            if (m_children.removeOne(child))
                unindexChild_locked(child);
        }
        discardPhysical_imp(child, true);
    }
    setSaveNeeded_imp();
    // The object may be gone by now, so the pointer is only compared with null. An unknown name
    // returns false, though the save mark is set in that case as well.
    return child != nullptr;
}

bool ZELItemContainer::deleteItem(const QString &name)
{
    ZELItemTryLocker locker(this, true, lockTimeout());
    return deleteItem_imp(name);
}

// ---- locks -------------------------------------------------------------------------------------------

bool ZELItemContainer::isLocked(bool write, int timeout)
{
    RWTestLock test(lock(), write, timeout);
    if (!test.acquired())
        return true;
    if (write)
    {
        // A write test covers the whole subtree, while a read test looks at this container alone.
        // The timeout is passed to each item in turn, so the waits can add up in a large tree; the
        // first locked item ends the search.
        for (ZELItem *child : children_imp())
            if (child->isLocked(true, timeout))
                return true;
    }
    return false;
}
