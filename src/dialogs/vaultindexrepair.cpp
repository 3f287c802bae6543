#include "dialogs/vaultindexrepair.h"

#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <functional>
#include <sys/stat.h>

namespace
{
VaultIndexRepair::ListingFailureHook &listingHook()
{
    static VaultIndexRepair::ListingFailureHook hook;
    return hook;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("VaultIndexRepair", text);
}

bool isHex(const QString &name, int length)
{
    if (name.size() != length)
        return false;
    for (QChar c : name)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}

// The entries of one folder (no "." and "..", no hidden names), or false when it cannot be read in full.
bool listFolder(const QString &folder, QList<QPair<QString, bool>> *entries, QString *problem)
{
    if (listingHook() && listingHook()(folder))
    {
        *problem = folder;
        return false;
    }
    const QByteArray native = QFile::encodeName(folder);
    DIR *dir = ::opendir(native.constData());
    if (!dir)
    {
        *problem = folder;
        return false;
    }
    errno = 0;
    while (dirent *e = ::readdir(dir))
    {
        if (e->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(e->d_name);
        bool isDir = false, isFile = false;
        if (e->d_type == DT_DIR)
            isDir = true;
        else if (e->d_type == DT_REG)
            isFile = true;
        else if (e->d_type == DT_UNKNOWN)
        {
            // No type from this file system: ask, without following a link.
            struct stat st;
            const QByteArray path = native + QByteArray("/") + QByteArray(e->d_name);
            if (::lstat(path.constData(), &st) == 0)
            {
                isDir = S_ISDIR(st.st_mode);
                isFile = S_ISREG(st.st_mode);
            }
        }
        if (isDir || isFile)
            entries->append(qMakePair(name, isDir));
        errno = 0;
    }
    const bool failed = errno != 0;
    ::closedir(dir);
    if (failed)
        *problem = folder;
    return !failed;
}

// A stored name that can become items: "/" first (added when missing), parts that can name an item, no
// invalid UTF-8 or control characters. A wrong key gives names that fail this.
bool storedPathParts(const QString &stored, QStringList *parts, bool *folder)
{
    if (stored.isEmpty())
        return false;
    for (QChar c : stored)
        if (c == QChar::ReplacementCharacter || c.category() == QChar::Other_Control || c == QChar::Null)
            return false;
    QString path = stored;
    *folder = path.endsWith(QLatin1Char('/'));
    if (*folder)
        path.chop(1);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    *parts = path.split(QLatin1Char('/'));
    for (const QString &part : *parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") ||
            !ZELItem::isAcceptableStoredName(part))
            return false;
    return true;
}

void collectContainers(ZELItemContainer *container, QList<ZELItemContainer *> *out)
{
    out->append(container);
    for (ZELItem *child : container->children_imp())
        if (child->GetClassID() == ZELItem::ClassFolder)
            collectContainers(static_cast<ZELItemContainer *>(child), out);
}

// Who holds whom: enough to tell whether the tree changed between the plan and the apply.
void signatureOf(ZELItemContainer *container, QVector<quintptr> *out)
{
    for (ZELItem *child : container->children_imp())
    {
        *out << quintptr(child) << quintptr(container);
        if (child->GetClassID() == ZELItem::ClassFolder)
            signatureOf(static_cast<ZELItemContainer *>(child), out);
    }
}

// The index table and the item of each entry, in one pass. A content file is named by its item's UUID.
void fileItemsOf(ZELItemContainer *container, QHash<QString, ZELFileEntry> *table, QHash<QString, ZELItem *> *items)
{
    const QList<ZELItem *> children = container->children_imp();
    if (children.isEmpty())
        return;
    QString prefix = container->GetFullPath_imp();
    if (!prefix.isEmpty())
        prefix += QLatin1Char('/');
    for (ZELItem *child : children)
    {
        if (child->GetClassID() == ZELItem::ClassFile)
        {
            const QString physical = Cindral::FileUtils::UuidToFileName(child->GetId());
            table->insert(physical, ZELFileEntry{physical, prefix + child->GetName()});
            if (items)
                items->insert(physical, child);
        }
        else if (child->GetClassID() == ZELItem::ClassFolder)
        {
            fileItemsOf(static_cast<ZELItemContainer *>(child), table, items);
        }
    }
}
} // namespace

void VaultIndexRepair::setListingFailureHook(ListingFailureHook hook)
{
    listingHook() = std::move(hook);
}

VaultIndexRepair::VaultIndexRepair(ZELVault *vault) : m_vault(vault), m_folder(vault->getFullPhysicalVaultPath()) {}

QString VaultIndexRepair::folderUnreadable(const QString &folder)
{
    return tr("The vault folder %1 cannot be read; nothing was changed.").arg(folder);
}

std::unique_ptr<ZELItemTryLocker> VaultIndexRepair::lockVault() const
{
    if (!m_busyWait)
        return std::make_unique<ZELItemTryLocker>(m_vault, true, ZELTimeouts::lockTimeoutMs(), true);
    QElapsedTimer waited;
    waited.start();
    for (;;)
    {
        if (std::unique_ptr<ZELItemTryLocker> locker = ZELItemTryLocker::tryLock(m_vault, true, 0, true))
            return locker;
        const qint64 left = ZELTimeouts::lockTimeoutMs() - waited.elapsed();
        if (left <= 0)
            throw ZELException(ZELErrorCode::ItemLocked);
        // Held by work of this program on another thread (a save holds the vault's lock for reading).
        ZELVault *vault = m_vault;
        const auto free = [vault]() { return ZELItemTryLocker::tryLock(vault, true, 0, true) != nullptr; };
        if (!m_busyWait(false, free, int(left)))
        {
            m_stopped = true;
            return nullptr;
        }
    }
}

int VaultIndexRepair::saveVault()
{
    m_vault->setSaveNeeded();
    if (!m_busyWait)
        return m_vault->save();
    QElapsedTimer waited;
    waited.start();
    for (;;)
    {
        int result = 0;
        bool busy = false;
        bool busyHere = false;
        {
            ZELSaveJournal::NoLockWait noWait;
            result = m_vault->save();
            busy = noWait.busyMet();
            busyHere = noWait.busyHereMet();
        }
        const qint64 left = ZELTimeouts::lockTimeoutMs() - waited.elapsed();
        if (result == 0 || !busy || left <= 0)
            return result;
        ZELVault *vault = m_vault;
        const QString folder = m_folder;
        // Here: work of this program on another thread holds the vault's lock or its saves (a batch's commit).
        const auto free = [vault, folder, busyHere]() {
            if (!busyHere)
                return !ZELSaveJournal::isFolderBusy(folder);
            if (!vault->saveMutex().try_lock())
                return false;
            vault->saveMutex().unlock();
            return ZELItemTryLocker::tryLock(vault, false, 0) != nullptr;
        };
        if (!m_busyWait(!busyHere, free, int(left)))
        {
            m_stopped = true;
            return -1;
        }
    }
}

void VaultIndexRepair::getVaultFolderInfo(QHash<QString, ZELFileEntry> *table, ZELItemContainer *container)
{
    fileItemsOf(container, table, nullptr);
}

QVector<quintptr> VaultIndexRepair::treeSignature() const
{
    QVector<quintptr> out;
    signatureOf(m_vault, &out);
    return out;
}

bool VaultIndexRepair::walkContent(QHash<QString, ZELFileEntry> *disk, QString *problem) const
{
    const QString root = m_vault->getFullPhysicalVaultPath();
    QList<QPair<QString, bool>> top;
    if (!listFolder(root, &top, problem))
        return false;
    for (const auto &entry : top)
    {
        // Content (and the older formats' folder indexes) lives only in the two-hex-digit folders; "idx" and
        // anything else is never taken for content.
        if (!entry.second || !isHex(entry.first, 2))
            continue;
        const QString folder = root + QLatin1Char('/') + entry.first;
        QList<QPair<QString, bool>> files;
        if (!listFolder(folder, &files, problem))
            return false;
        for (const auto &file : files)
        {
            if (file.second || !isHex(file.first, 32))
                continue;
            const QString path = folder + QLatin1Char('/') + file.first;
            disk->insert(file.first, ZELFileEntry{file.first, path});
        }
    }
    return true;
}

int VaultIndexRepair::proveKeyOnIndexes() const
{
    QStringList candidates;
    candidates << m_vault->getVaultIdxFileName();
    const QDir idx(m_vault->getFullPhysicalVaultPath() + QStringLiteral("/idx"));
    for (const QString &name : idx.entryList(QDir::Files))
        if (isHex(name, 32))
            candidates << idx.filePath(name);
    QList<ZELItemContainer *> containers;
    collectContainers(m_vault, &containers);
    for (ZELItemContainer *c : containers)
        if (c != m_vault)
            candidates << c->getIndexFilePhysicalName(false);
    bool anyFound = false;
    int tried = 0;
    for (const QString &path : candidates)
    {
        if (!QFileInfo(path).isFile())
            continue;
        anyFound = true;
        ZELCryptoFile file(path);
        ZELCipher cipher = m_vault->cipher();
        unsigned int value = 0;
        const int opened = file.open(QIODevice::ReadOnly, &cipher, m_vault->vaultKey(), &value);
        file.close();
        if (opened == ZELCryptoFile::Opened)
            return 1;
        // A damaged index says the same as a wrong key: a few tries, then the headers decide.
        if (++tried >= 8)
            break;
    }
    return anyFound ? -1 : 0;
}

bool VaultIndexRepair::makePlan(Plan *plan, Result *result)
{
    const QString root = m_vault->getFullPhysicalVaultPath();
    if (!QFileInfo(root).isDir())
    {
        result->outcome = Refused;
        result->message = folderUnreadable(root);
        return false;
    }
    if (QFileInfo(m_vault->getVersionFileName()).isFile())
        m_vault->readVaultVersion();
    // Every folder in memory, so that the index table covers the whole tree.
    if (m_vault->isLoaded())
        m_vault->getVaultItemCount();
    else
        m_vault->load();

    QList<ZELItemContainer *> containers;
    {
        const std::unique_ptr<ZELItemTryLocker> locker = lockVault();
        if (!locker)
            return false;
        getVaultFolderInfo(&plan->index, m_vault);
        collectContainers(m_vault, &containers);
        std::function<void(ZELItemContainer *)> items = [&](ZELItemContainer *c) {
            for (ZELItem *child : c->children_imp())
            {
                if (child->GetClassID() == ZELItem::ClassFile)
                    plan->items.insert(
                        Cindral::FileUtils::getFileName(static_cast<ZELFile *>(child)->getFullPhysicalFileName_imp()),
                        child);
                else if (child->GetClassID() == ZELItem::ClassFolder)
                    items(static_cast<ZELItemContainer *>(child));
            }
        };
        items(m_vault);
        plan->signature = treeSignature();
    }

    QHash<QString, ZELFileEntry> disk;
    QString unreadable;
    if (!walkContent(&disk, &unreadable))
    {
        result->outcome = Refused;
        result->message = tr("The folder %1 could not be read; nothing was changed.").arg(unreadable);
        return false;
    }
    if (disk.isEmpty() && !plan->index.isEmpty())
    {
        result->outcome = Refused;
        result->message = tr("No content files were found in %1; nothing was changed.").arg(root);
        return false;
    }
    for (auto it = disk.cbegin(); it != disk.cend(); ++it)
        plan->onDisk.insert(it.key());
    // The older formats keep folder indexes beside the content: those of folders in the tree are accounted for.
    for (ZELItemContainer *c : containers)
        if (c != m_vault)
            disk.remove(Cindral::FileUtils::UuidToFileName(c->GetId()));

    for (auto it = plan->index.cbegin(); it != plan->index.cend(); ++it)
    {
        if (cancelled())
            return false;
        progress(it->path);
        if (!disk.remove(it.key()))
            plan->dropped << plan->items.value(it.key());
    }

    // Folder indexes that no folder of the tree names (format 3 keeps them under "idx"): attached again, they
    // bring back their children as the user last named and placed them, so those are not read from headers.
    QSet<QUuid> treeFolders;
    for (ZELItemContainer *c : containers)
        treeFolders.insert(c->GetId());
    QHash<QUuid, LostIndex> lost;
    const QString idx = root + QStringLiteral("/idx");
    if (QFileInfo(idx).isDir())
    {
        QList<QPair<QString, bool>> entries;
        if (!listFolder(idx, &entries, &unreadable))
        {
            result->outcome = Refused;
            result->message = tr("The folder %1 could not be read; nothing was changed.").arg(unreadable);
            return false;
        }
        for (const auto &entry : entries)
        {
            const QUuid id =
                entry.second || !isHex(entry.first, 32) ? QUuid() : Cindral::FileUtils::FileNameToUuid(entry.first);
            if (id.isNull() || treeFolders.contains(id))
                continue;
            if (cancelled())
                return false;
            LostIndex index;
            if (!readLostIndex(idx + QLatin1Char('/') + entry.first, id, &index))
                continue;
            progress(index.stored + QLatin1Char('/'));
            lost.insert(id, index);
        }
        if (m_stopped)
            return false;
    }
    QSet<QUuid> reached;
    outermost(lost.values(), &reached);
    for (const QUuid &id : qAsConst(reached))
    {
        const QString name = Cindral::FileUtils::UuidToFileName(id);
        const auto it = disk.find(name);
        if (it == disk.end())
            continue;
        plan->viaIndex.insert(name, it->path);
        disk.erase(it);
    }

    int namesPassed = 0, namesRead = 0;
    QStringList names = disk.keys();
    std::sort(names.begin(), names.end());
    for (const QString &name : names)
    {
        if (cancelled())
            return false;
        Orphan orphan;
        if (!readOrphan(name, disk.value(name).path, &orphan, &namesRead, &namesPassed))
            continue;
        // A folder index of an older format, beside the content: attached like the others when it reads.
        LostIndex index;
        if (orphan.folder && !lost.contains(orphan.id) && !treeFolders.contains(orphan.id) &&
            readLostIndex(orphan.path, orphan.id, &index))
        {
            lost.insert(orphan.id, index);
            continue;
        }
        if (m_stopped)
            return false;
        plan->orphans << orphan;
    }
    plan->attach = outermost(lost.values(), &reached);

    // Names decrypted with a wrong key are garbage, and an index written with that key (from those names or
    // from the tree alone) would prove it from then on: the key must open an index of the vault, or else give
    // readable names.
    const int indexProof = proveKeyOnIndexes();
    const bool proven = indexProof == 1 || namesPassed > 0 || (indexProof == 0 && namesRead == 0);
    if (!proven)
    {
        result->outcome = Refused;
        result->message = tr("The vault key does not match its files");
        return false;
    }
    // Folders first (outer ones before inner ones), so that a folder index's own folder keeps its UUID.
    std::stable_sort(plan->orphans.begin(), plan->orphans.end(), [](const Orphan &a, const Orphan &b) {
        if (a.folder != b.folder)
            return a.folder;
        return a.stored.count(QLatin1Char('/')) < b.stored.count(QLatin1Char('/'));
    });
    return true;
}

bool VaultIndexRepair::readOrphan(const QString &name, const QString &path, Orphan *orphan, int *namesRead,
                                  int *namesPassed) const
{
    orphan->path = path;
    ZELCipher cipher = ZELCipherNone;
    if (ZELCrypto::readFileHeader(path, &orphan->created, &orphan->stored, &cipher, m_vault->vaultKey()) != 0)
    {
        ZLOG_ERROR << "Error during readFileHeader" << path;
        return false;
    }
    ++*namesRead;
    progress(orphan->stored);
    QStringList parts;
    if (!storedPathParts(orphan->stored, &parts, &orphan->folder))
    {
        ZLOG_ERROR << "repair: the stored name of" << path << "cannot name an item";
        return false;
    }
    if (orphan->stored.startsWith(QLatin1Char('/')))
        ++*namesPassed;
    orphan->stored = QLatin1Char('/') + parts.join(QLatin1Char('/'));
    orphan->id = Cindral::FileUtils::FileNameToUuid(name);
    orphan->size = QFileInfo(path).size();
    return !orphan->id.isNull();
}

bool VaultIndexRepair::readLostIndex(const QString &path, const QUuid &id, LostIndex *index) const
{
    ZELCipher cipher = ZELCipherNone;
    QString stored;
    QStringList parts;
    bool folder = false;
    if (ZELCrypto::readFileHeader(path, &index->created, &stored, &cipher, m_vault->vaultKey()) != 0 ||
        !storedPathParts(stored, &parts, &folder) || !folder)
    {
        ZLOG_ERROR << "repair: the folder index" << path << "does not name its folder";
        return false;
    }
    // Its children as the folder loader reads them, into a folder of the vault that is in no tree. The vault's
    // lock outlives it: the index watch that the load registers for it must not be seen by another thread.
    const std::unique_ptr<ZELItemTryLocker> vaultLock = lockVault();
    if (!vaultLock)
        return false;
    ZELFolder scratch(m_vault, QStringLiteral("lost"));
    scratch.SetId(id);
    try
    {
        if (scratch.load() != 0)
        {
            ZLOG_ERROR << "repair: the folder index" << path << "cannot be read";
            return false;
        }
    }
    catch (const ZELException &e)
    {
        ZLOG_ERROR << "repair: the folder index" << path << "cannot be read:" << e.message();
        return false;
    }
    for (ZELItem *child : scratch.children())
    {
        if (child->GetClassID() == ZELItem::ClassFolder)
            index->folders << child->GetId();
        else if (child->GetClassID() == ZELItem::ClassFile)
            index->files << child->GetId();
    }
    scratch.removeAll();
    index->path = path;
    index->id = id;
    index->stored = QLatin1Char('/') + parts.join(QLatin1Char('/'));
    return true;
}

QList<VaultIndexRepair::LostIndex> VaultIndexRepair::outermost(const QList<LostIndex> &lost, QSet<QUuid> *reachedFiles)
{
    QHash<QUuid, int> byId;
    QSet<QUuid> named;
    for (int i = 0; i < lost.size(); ++i)
    {
        byId.insert(lost.at(i).id, i);
        for (const QUuid &sub : lost.at(i).folders)
            if (sub != lost.at(i).id)
                named.insert(sub);
    }
    QList<LostIndex> out;
    for (const LostIndex &index : lost)
        if (!named.contains(index.id))
            out << index;
    // Outer folders first, so that an inner one whose parent's index named it no more still finds its parent.
    std::sort(out.begin(), out.end(), [](const LostIndex &a, const LostIndex &b) {
        const int da = a.stored.count(QLatin1Char('/')), db = b.stored.count(QLatin1Char('/'));
        return da != db ? da < db : a.stored < b.stored;
    });
    QSet<QUuid> visited;
    QList<QUuid> pending;
    for (const LostIndex &index : qAsConst(out))
        pending << index.id;
    while (!pending.isEmpty())
    {
        const QUuid id = pending.takeLast();
        if (visited.contains(id) || !byId.contains(id))
            continue;
        visited.insert(id);
        const LostIndex &index = lost.at(byId.value(id));
        for (const QUuid &file : index.files)
            reachedFiles->insert(file);
        pending << index.folders;
    }
    return out;
}

ZELItemContainer *VaultIndexRepair::folderAt(const QStringList &parts)
{
    ZELItemContainer *current = m_vault;
    for (const QString &part : parts)
    {
        ZELItem *child = current->getItem(part);
        if (child && child->GetClassID() != ZELItem::ClassFolder)
            return nullptr; // a file holds the name of a folder on the way
        if (!child)
        {
            child = current->addFolder(part);
            if (!child)
                return nullptr;
        }
        current = static_cast<ZELItemContainer *>(child);
        if (!current->isLoaded())
            current->setLoaded(true);
    }
    return current;
}

void VaultIndexRepair::attachIndex(const LostIndex &lost, const Plan &plan, QSet<QUuid> *seen, Result *result)
{
    // Brought back already by an index attached before it.
    if (seen->contains(lost.id))
        return;
    QStringList parts = lost.stored.mid(1).split(QLatin1Char('/'));
    const QString leaf = parts.takeLast();
    ZELItemContainer *parent = folderAt(parts);
    ZELFolder *folder = parent ? parent->addFolder(leaf) : nullptr;
    if (!folder)
    {
        ZLOG_ERROR << "repair: no place for the folder index" << lost.path;
        return;
    }
    {
        ZELItemTryLocker locker(folder, true, ZELTimeouts::lockTimeoutMs());
        folder->SetId(lost.id);
        folder->SetCreatedDate(lost.created);
        folder->setLoaded(false);
    }
    int loaded = 1;
    try
    {
        loaded = folder->load();
    }
    catch (const ZELException &e)
    {
        ZLOG_ERROR << "repair: the folder index" << lost.path << "cannot be read:" << e.message();
    }
    if (loaded != 0)
    {
        // Changed since the plan read it: the headers of its content bring that back.
        ZELItemTryLocker parentLock(parent, true, ZELTimeouts::lockTimeoutMs());
        parent->unloadRecursively_imp(folder);
        return;
    }
    seen->insert(lost.id);
    ++result->fromIndexes;
    takeInAttached(folder, plan, seen, result);
}

void VaultIndexRepair::takeInAttached(ZELItemContainer *container, const Plan &plan, QSet<QUuid> *seen, Result *result)
{
    for (ZELItem *child : container->children())
    {
        const QUuid id = child->GetId();
        const bool file = child->GetClassID() == ZELItem::ClassFile;
        const bool gone = file && !plan.onDisk.contains(Cindral::FileUtils::UuidToFileName(id));
        // A file whose content is gone, or an item that the tree holds already (an index that is not the
        // latest, or one that names its own ancestor): taken out again, no file touched.
        if (gone || seen->contains(id))
        {
            ZELItemTryLocker locker(container, true, ZELTimeouts::lockTimeoutMs());
            container->unloadRecursively_imp(child);
            if (gone)
                ++result->dropped;
            continue;
        }
        seen->insert(id);
        ++result->fromIndexes;
        if (child->GetClassID() != ZELItem::ClassFolder)
            continue;
        auto *sub = static_cast<ZELItemContainer *>(child);
        try
        {
            sub->ensureLoaded();
        }
        catch (const ZELException &e)
        {
            ZLOG_ERROR << "repair: a folder index below" << container->GetFullPath()
                       << "cannot be read:" << e.message();
        }
        // Without a readable index it is an empty folder, which the headers of its content fill.
        if (!sub->isLoaded())
            sub->setLoaded(true);
        takeInAttached(sub, plan, seen, result);
    }
}

bool VaultIndexRepair::placeOrphan(const Orphan &orphan)
{
    QStringList parts = orphan.stored.mid(1).split(QLatin1Char('/'));
    const QString leaf = parts.takeLast();
    ZELItemContainer *current = folderAt(parts);
    if (!current)
        return false;
    if (orphan.folder)
    {
        ZELItem *child = current->getItem(leaf);
        if (child && child->GetClassID() != ZELItem::ClassFolder)
            return false;
        if (!child)
        {
            ZELFolder *folder = current->addFolder(leaf);
            if (!folder)
                return false;
            ZELItemTryLocker locker(folder, true, ZELTimeouts::lockTimeoutMs());
            folder->SetId(orphan.id);
            folder->SetCreatedDate(orphan.created);
            folder->setLoaded(true);
        }
        return true;
    }
    const QString name = current->exists(leaf) ? current->generateName(leaf) : leaf;
    ZELFile *file = current->addFile();
    if (!file)
        return false;
    ZELItemTryLocker locker(file, true, ZELTimeouts::lockTimeoutMs());
    file->SetName_imp(name);
    file->SetId(orphan.id);
    file->SetCreatedDate(orphan.created);
    file->SetCurrentSize(quint64(orphan.size));
    file->SetOriginalSize(orphan.size > 512 ? quint64(orphan.size - 512) : 0);
    return true;
}

bool VaultIndexRepair::apply(const Plan &plan, Result *result)
{
    {
        const std::unique_ptr<ZELItemTryLocker> locker = lockVault();
        if (!locker)
        {
            result->outcome = Stopped;
            result->message = folderUnreadable(m_folder);
            return true;
        }
        // The tree may have changed while the plan was made outside the lock (a sync, a heartbeat load).
        if (treeSignature() != plan.signature)
        {
            ZLOG_WARNING << "repair: the vault changed during planning";
            return false;
        }
        for (ZELItem *item : plan.dropped)
        {
            ZELItemContainer *parent = item ? item->GetParentContainer() : nullptr;
            if (!parent)
                continue;
            ZELItemTryLocker parentLock(parent, true, ZELTimeouts::lockTimeoutMs());
            parent->unloadRecursively_imp(item);
            ++result->dropped;
        }
        if (!m_vault->isLoaded())
            m_vault->setLoaded(true);
        // The lost indexes first: what they name comes back under the names and in the places the user last gave
        // it. Only what none of them brings back is read from the headers.
        QSet<QUuid> seen;
        std::function<void(ZELItemContainer *)> collect = [&](ZELItemContainer *c) {
            for (ZELItem *child : c->children_imp())
            {
                seen.insert(child->GetId());
                if (child->GetClassID() == ZELItem::ClassFolder)
                    collect(static_cast<ZELItemContainer *>(child));
            }
        };
        collect(m_vault);
        for (const LostIndex &lost : plan.attach)
            attachIndex(lost, plan, &seen, result);
        QList<Orphan> orphans;
        for (const Orphan &orphan : plan.orphans)
            if (!seen.contains(orphan.id))
                orphans << orphan;
        // Named by an attached index that then did not bring it back after all.
        for (auto it = plan.viaIndex.cbegin(); it != plan.viaIndex.cend(); ++it)
        {
            Orphan orphan;
            int read = 0, passed = 0;
            if (!seen.contains(Cindral::FileUtils::FileNameToUuid(it.key())) &&
                readOrphan(it.key(), it.value(), &orphan, &read, &passed) && !orphan.folder)
                orphans << orphan;
        }
        for (const Orphan &orphan : qAsConst(orphans))
        {
            if (placeOrphan(orphan))
                ++result->added;
            else
                ZLOG_ERROR << "repair: no place for" << orphan.path;
        }
        // Every folder is written again, so that indexes that vanished from disk come back.
        QList<ZELItemContainer *> containers;
        collectContainers(m_vault, &containers);
        for (ZELItemContainer *c : containers)
            if (c->isLoaded())
                c->setSaveNeeded_imp();
    }
    // Saved outside the item lock: a save takes the vault's save mutex before any item lock.
    const int saved = saveVault();
    if (saved != 0)
    {
        result->outcome = saved < 0 ? Stopped : SaveFailed;
        result->message = tr("The repaired index could not be saved; the vault's index files were left as "
                             "they were.");
        return true;
    }
    result->outcome = Repaired;
    result->message = tr("Repair completed successfully.");
    result->details = tr("Items restored from folder indexes: %1\nItems restored from content file headers: %2")
                          .arg(result->fromIndexes)
                          .arg(result->added);
    return true;
}

VaultIndexRepair::Result VaultIndexRepair::run()
{
    Result result;
    progress(tr("Start repair index file"));
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        Plan plan;
        if (!makePlan(&plan, &result))
        {
            if (m_stopped)
            {
                result.outcome = Stopped;
                result.message = folderUnreadable(m_folder);
            }
            else if (cancelled())
            {
                result.outcome = Cancelled;
                result.message = tr("Repair cancelled; nothing was changed.");
            }
            return result;
        }
        if (cancelled())
        {
            result.outcome = m_stopped ? Stopped : Cancelled;
            result.message = m_stopped ? folderUnreadable(m_folder) : tr("Repair cancelled; nothing was changed.");
            return result;
        }
        if (!apply(plan, &result))
            continue;
        if (result.outcome == Repaired)
            progress(tr("Done"));
        return result;
    }
    result.outcome = Refused;
    result.message = tr("The vault changed while it was being repaired; nothing was changed.");
    return result;
}
