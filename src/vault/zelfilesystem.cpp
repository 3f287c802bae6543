/*
 * Holds the tree side of the single root above all vaults: it finds items by display path, deletes
 * vaults, and copies or moves files and folders within and between vaults. The path-based calls
 * resolve both ends with findItemByPath, refuse impossible targets and then work on item pointers.
 * Copying and moving between vaults share one order: new content is written to disk first, then
 * the tree changes, and old files go last, so a failed write does not cost an existing item.
 * Changes to the tree are made under timed item locks, and a changed item and its ancestors below
 * the root get a new modification date.
 */
#include "vault/zelfilesystem.h"

#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/filecipher.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace
{
int lockTimeout()
{
    return ZELTimeouts::lockTimeoutMs();
}

bool liesInside(const ZELItem *item, const ZELItem *ancestor)
{
    // The walk starts at the item itself, so an item counts as lying inside itself; callers use
    // this to refuse a target equal to the source.
    for (const ZELItem *i = item; i; i = i->GetParent())
        if (i == ancestor)
            return true;
    return false;
}

void stampModified(ZELItem *item, const ZELItem *root)
{
    // The clock is read once, so the item and all its ancestors get the same time. The walk stops
    // before the root, which means the vault is the last one stamped.
    const QDateTime now = QDateTime::currentDateTime();
    for (ZELItem *i = item; i && i != root; i = i->GetParent())
        i->SetModifiedDate(now);
}

// Every file and folder of a subtree, loading folder indexes on the way. Throws 15 when a folder of it
// cannot be read: its content could not be carried along.
void collectSubtree(ZELItem *item, QList<ZELFile *> &files, QList<ZELItemContainer *> &folders)
{
    if (auto *file = item_cast<ZELFile *>(item))
    {
        files.append(file);
        return;
    }
    auto *container = item_cast<ZELItemContainer *>(item);
    if (!container)
        return;
    // children() has to come before the isLoaded() test: it is the call that tries to read the
    // index, and the test then tells whether that worked.
    const QList<ZELItem *> list = container->children();
    if (!container->isLoaded())
    {
        ZLOG_ERROR << "folder index could not be read" << container->GetName();
        throw ZELException(ZELErrorCode::ReadError);
    }
    // A folder is listed before the folders below it.
    folders.append(container);
    for (ZELItem *child : list)
        collectSubtree(child, files, folders);
}
// The files on disk of an item and everything below it, reading folders that are not loaded yet. What an
// unreadable folder index lists cannot be found; it is logged and stays.
void storedFilesOf(ZELItem *item, QStringList &paths)
{
    if (auto *file = item_cast<ZELFile *>(item))
    {
        paths.append(file->getFullPhysicalFileName());
        return;
    }
    auto *container = item_cast<ZELItemContainer *>(item);
    if (!container)
        return;
    const QList<ZELItem *> list = container->children();
    // The index path is taken even when the index cannot be read, so that file is still removed
    // with the item. Only the files it would have named are left out.
    const QString index = container->getIndexFilePhysicalName(false);
    if (QFileInfo::exists(index))
        paths.append(index);
    if (!container->isLoaded())
    {
        ZLOG_ERROR << "folder index could not be read; the files it lists stay:" << index;
        return;
    }
    for (ZELItem *child : list)
        storedFilesOf(child, paths);
}
} // namespace

ZELFileSystem *ZELFileSystem::getInstance()
{
    // Created on first use and never deleted: items everywhere point into this tree.
    static ZELFileSystem *instance = new ZELFileSystem();
    // The language guarantees that a local static is initialised once, even when two threads make
    // the first call together.
    return instance;
}

ZELFileSystem::ZELFileSystem() : ZELItemContainer(QStringLiteral("Vaults"), nullptr)
{
    // The vaults are put in by appendFromFile and rekeyFromEntries, not read from a folder index,
    // so the root counts as loaded from the start.
    setLoaded(true);
}

ZELFileSystem::~ZELFileSystem() = default;

// ---- refused children --------------------------------------------------------------------------------

ZELFolder *ZELFileSystem::addFolder(const QString &)
{
    // Only a direct call gets here. copyItem and moveItem ask canAddFolder and canAddFile first,
    // and the root answers false to both.
    throw ZELException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

ZELFolder *ZELFileSystem::addFolder_imp(const QString &)
{
    throw ZELException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

ZELFile *ZELFileSystem::addFile(const QString &)
{
    throw ZELException(QStringLiteral("Not allow to add file in FileSystem root."));
}

ZELFile *ZELFileSystem::addFile_imp(const QString &)
{
    throw ZELException(QStringLiteral("Not allow to add file in FileSystem root."));
}

ZELFile *ZELFileSystem::addFile()
{
    throw ZELException(QStringLiteral("Not allow to add file in FileSystem root."));
}

ZELFile *ZELFileSystem::addFile_imp()
{
    throw ZELException(QStringLiteral("Not allow to add file in FileSystem root."));
}

// ---- vaults ------------------------------------------------------------------------------------------

void ZELFileSystem::renameItem(const QString &oldName, const QString &newName)
{
    ZELItem *vault = getItem(oldName);
    if (!vault)
        throw ZELException(QCoreApplication::translate("ZELFileSystem", "Invalid current item name."));
    vault->SetName(newName);
}

bool ZELFileSystem::deleteItem(const QString &name)
{
    // The root stays locked to the end, so the look-up, the removal of the files and the removal
    // of the vault object form one step for other users of this lock.
    ZELItemTryLocker locker(this, true, lockTimeout());
    auto *vault = item_cast<ZELVault *>(getItem_imp(name));
    if (vault)
    {
        // A failure to remove the index throws before anything in memory has changed: the vault
        // stays in the tree with its content files, and the deletion can be tried again.
        const QString index = vault->getVaultIdxFileName();
        // Content files go only once no index names them any more.
        if (QFileInfo::exists(index) && !Cindral::FileUtils::remove(index, false))
        {
            ZLOG_ERROR << "cannot remove the vault index" << index;
            throw ZELException(ZELErrorCode::WriteError);
        }
        {
            // The inner block releases the vault's lock before the slower removal of files on
            // disk. The vault object itself must last until the final call, since its pending list
            // is taken from it first.
            ZELItemTryLocker vaultLock(vault, true, lockTimeout(), true);
            vault->deleteAll_imp();
        }
        ZELVault::removePendingFiles(vault->takePendingRemovals());
    }
    return ZELItemContainer::deleteItem_imp(name);
}

ZELVault *ZELFileSystem::getVaultByName(const QString &name) const
{
    // The comparison here is exact, case included, while vaultNameIsExist ignores case: "work"
    // does not find a vault shown as "Work", yet the name counts as taken.
    for (ZELItem *child : children_imp())
        if (child->GetDisplayName() == name)
            return item_cast<ZELVault *>(child);
    return nullptr;
}

QStringList ZELFileSystem::getListVaultName() const
{
    QStringList names;
    for (ZELItem *child : children_imp())
        if (!names.contains(child->GetDisplayName()))
            names.append(child->GetDisplayName());
    return names;
}

bool ZELFileSystem::vaultNameIsExist(const QString &name) const
{
    return getListVaultName().contains(name, Qt::CaseInsensitive);
}

QString ZELFileSystem::generateVaultName(const QString &name) const
{
    QString candidate = name;
    // The number is put behind the original name, not behind the last candidate. With "Work" and
    // "work_1" present, "Work" is taken, "Work_1" is taken too because case is ignored, and
    // "Work_2" is returned.
    for (int n = 1; vaultNameIsExist(candidate); ++n)
        candidate = name + QLatin1Char('_') + QString::number(n);
    return candidate;
}

// ---- look-up -----------------------------------------------------------------------------------------

ZELItem *ZELFileSystem::findItemByPath(const QString &path)
{
    ZELItemTryLocker locker(this, false, lockTimeout());
    if (path.isEmpty())
        return this;
    const QStringList parts = path.split(QLatin1Char('/'));
    // For "Vaults/Work/a.txt" the first part finds no vault and is skipped with current still at
    // the root; "Work" then becomes current, and "a.txt" is looked up in it and returned.
    ZELItemContainer *current = this;
    for (int i = 0; i < parts.size(); ++i)
    {
        const bool last = i + 1 == parts.size();
        ZELItem *found = current->getItem(parts.at(i));
        if (!found)
        {
            // The look-up runs first, so a vault really named "Vaults" wins over the optional
            // prefix. The word alone is not skipped: as the last part it gives null, and only the
            // empty path means the root.
            if (i == 0 && !last && parts.at(0) == QLatin1String("Vaults"))
                continue;
            return nullptr;
        }
        if (last)
            return found;
        auto *container = item_cast<ZELItemContainer *>(found);
        // A file in the middle of a path has nothing below it, so the path names no item.
        if (!container)
            return nullptr;
        current = container;
    }
    return nullptr;
}

bool ZELFileSystem::exists(const QString &path)
{
    // True for the empty path as well, since that resolves to the root.
    return getInstance()->findItemByPath(path) != nullptr;
}

bool ZELFileSystem::isFileItem(ZELItem *item)
{
    return item && item->GetClassID() == ClassFile;
}

// ---- copy --------------------------------------------------------------------------------------------

bool ZELFileSystem::copyItem(const QString &source, const QString &target)
{
    if (source == target)
        return false;
    ZELItem *item = findItemByPath(source);
    ZELItem *targetItem = findItemByPath(target);
    if (!item || !targetItem)
        return false;
    auto *container = item_cast<ZELItemContainer *>(targetItem);
    if (!container)
        return true;
    // Into its own container, or into itself: the item would replace or contain itself.
    if (item->GetParent() == container || liesInside(container, item))
        return false;
    // Failures from the worker become false here. For a folder, files copied before the failure
    // stay in the target, so false does not mean that nothing was copied.
    try
    {
        copyItem(item, container);
    }
    catch (const ZELException &e)
    {
        ZLOG_ERROR << "Exception " << e.message();
        return false;
    }
    return true;
}

void ZELFileSystem::copyItem(ZELItem *item, ZELItemContainer *target)
{
    if (!item || !target)
        throw ZELException(ZELErrorCode::InvalidPointer);
    if (item->GetClassID() == ClassFile)
    {
        if (!target->canAddFile())
            return;
        auto *file = static_cast<ZELFile *>(item);
        ZELVault *from = file->findVault();
        ZELVault *to = target->findVault();
        // Both vaults are needed for their ciphers and keys, and to decide whether the content can
        // be copied as it is.
        if (!from || !to)
            throw ZELException(ZELErrorCode::VaultNotFound);

        QString name, source;
        quint64 originalSize = 0, currentSize = 0;
        QDateTime created, modified;
        {
            // Everything needed from the source is read under one lock, which is released before
            // the disk work, so a long copy does not keep the file locked.
            ZELItemTryLocker lock(file, false, lockTimeout());
            name = file->GetDisplayName();
            source = file->getFullPhysicalFileName_imp();
            originalSize = file->GetOriginalSize_imp();
            currentSize = file->GetCurrentSize_imp();
            created = file->GetCreatedDate();
            modified = file->GetModifiedDate();
        }

        // The copy is complete on disk before it enters the tree; only then may it replace anything.
        auto *copy = new ZELFile(target);
        // The copy knows its parent, but the parent does not list it yet, so its _imp methods are
        // called without a lock. Its content path comes from the vault folder and UUID, not the
        // name, so a same-named target file is not overwritten meanwhile.
        copy->SetName_imp(name);
        const QString destination = copy->getFullPhysicalFileName_imp();
        bool ok =
            !destination.isEmpty() && Cindral::FileUtils::makeFolderIn(Cindral::FileUtils::getFilePath(destination));
        try
        {
            // Inside one vault the content file is copied byte for byte, header and all: key and cipher are the
            // same, and the name in a content header is never read back (a reader checks the header and drops its
            // name and time), so the copy keeps the source's header name rather than being decrypted and
            // encrypted again.
            if (ok && from == to)
                ok = Cindral::FileUtils::copy(source, destination);
            else if (ok)
                ok = FileCipher::reencryptFile(source, from->cipher(), from->vaultKey(), destination,
                                               copy->GetInternalPath_imp(), to->cipher(), to->vaultKey()) == 0;
        }
        catch (const ZELException &e)
        {
            // The exception is turned into a plain failure so that both kinds of error reach the
            // one place that deletes the copy.
            ZLOG_ERROR << "copy of" << source << "failed:" << e.message();
            ok = false;
        }
        if (!ok)
        {
            // The tree does not own the copy yet, so it has to be deleted here.
            delete copy;
            throw ZELException(ZELErrorCode::CannotCopy);
        }
        copy->SetOriginalSize(originalSize);
        // The size is measured on the file just written, because encrypting under another vault's
        // cipher can change it. The source's size stands in when the measured one is 0.
        copy->SetCurrentSize(quint64(Cindral::FileUtils::size(destination)));
        if (copy->GetCurrentSize_imp() == 0)
            copy->SetCurrentSize(currentSize);
        copy->SetCreatedDate(created);
        copy->SetModifiedDate(modified);
        {
            // One lock covers look-up, deletion and insertion, so under it nobody finds the name
            // missing or present twice. The item replaced may be of any kind, not just a file.
            ZELItemTryLocker lock(target, true, lockTimeout());
            if (target->getItem_imp(name))
                target->deleteItem_imp(name);
            target->addItem_imp(copy);
        }
        stampModified(copy, this);
        return;
    }
    if (item->GetClassID() == ClassFolder)
    {
        if (!target->canAddFolder())
            return;
        auto *folder = static_cast<ZELItemContainer *>(item);
        const QString name = folder->GetDisplayName();
        ZELItemContainer *destination = nullptr;
        {
            // The lock ends before the recursion, which locks the destination again for each
            // child.
            ZELItemTryLocker lock(target, true, lockTimeout());
            ZELItem *existing = target->getItem_imp(name);
            if (existing && existing->GetClassID() == ClassFolder)
                destination = static_cast<ZELItemContainer *>(existing);
            else
                destination = target->addFolder_imp(name);
        }
        // This overload does not test whether the target lies inside the folder; the path overload
        // does so beforehand. A direct caller must rule it out, or the folder would gain children
        // while they are being walked.
        for (int i = 0; i < folder->getItemCount(); ++i)
            copyItem(folder->getItemAt(i), destination);
    }
}

// ---- move --------------------------------------------------------------------------------------------

bool ZELFileSystem::moveItem(const QString &source, const QString &target)
{
    ZELItem *item = findItemByPath(source);
    ZELItem *targetItem = findItemByPath(target);
    if (!item || !targetItem)
        return false;
    auto *container = item_cast<ZELItemContainer *>(targetItem);
    if (!container)
        return false;
    // A file needs a target that takes files, a folder one that takes folders, and everything
    // else, such as a vault, is refused.
    if (item->GetClassID() == ClassFile ? !container->canAddFile()
                                        : item->GetClassID() != ClassFolder || !container->canAddFolder())
        return false;
    // Moving an item below itself would cut the whole subtree off from the root.
    if (item->GetParent() == container || liesInside(container, item))
        return false;
    ZELItemContainer *oldParent = item->GetParentContainer();
    if (!oldParent)
        return false;

    ZELVault *from = oldParent->findVault();
    ZELVault *to = container->findVault();
    // Two vault objects over the same folder are treated as one vault, since the content is
    // already in place. Unlike the path-based copyItem, this call lets exceptions from the move
    // between vaults pass to the caller.
    if (from && to && from != to && from->getFullPhysicalVaultPath() != to->getFullPhysicalVaultPath())
        return moveBetweenVaults(item, oldParent, container, from, to);

    // Inside one vault nothing moves on disk: content paths depend only on the vault folder and UUID.
    const QString name = item->GetDisplayName();
    if (container->getItem(name))
        container->deleteItem(name);
    // removeItem only detaches, where deleteItem above disposes of the item it replaces; the moved
    // item must survive to be added again.
    oldParent->removeItem(item);
    container->addItem(item);
    stampModified(item, this);
    return true;
}

// Returns true or throws, never false. Up to the save of the target vault each failure is undone;
// after it the move stands, even if the source vault cannot be saved.
bool ZELFileSystem::moveBetweenVaults(ZELItem *item, ZELItemContainer *oldParent, ZELItemContainer *target,
                                      ZELVault *from, ZELVault *to)
{
    QList<ZELFile *> files;
    QList<ZELItemContainer *> folders;
    // This comes first because it may throw on an unreadable folder, and at this point there is
    // nothing to undo.
    collectSubtree(item, files, folders);

    const QString fromFolder = from->getFullPhysicalVaultPath();
    const QString toFolder = to->getFullPhysicalVaultPath();
    // Both base paths are read while the item still hangs in the source tree.
    const QString oldBase = oldParent->GetInternalPath();
    const QString newBase = target->GetInternalPath();

    // 1. The content under the target vault's key, same UUIDs, written before anything else changes.
    QStringList written;
    QStringList oldFiles;
    // The list is captured by reference, so the clean-up covers whatever has been added by the
    // time it runs, including the new index files.
    auto removeWritten = [&written]() {
        for (const QString &path : written)
            Cindral::FileUtils::remove(path, false);
    };
    for (ZELFile *file : files)
    {
        const QString oldPath = file->contentPathIn(fromFolder);
        const QString newPath = file->contentPathIn(toFolder);
        // The part of the path below the old parent is kept and put behind the new one. With
        // oldBase "/docs" and newBase "/archive", "/docs/sub/a.txt" loses its first 5 characters
        // and becomes "/archive/sub/a.txt".
        const QString headerName = newBase + file->GetInternalPath().mid(oldBase.size());
        // Starts as a failure, so a target folder that cannot be created is handled like a failed
        // encryption.
        int result = 1;
        try
        {
            if (Cindral::FileUtils::makeFolderIn(Cindral::FileUtils::getFilePath(newPath)))
                result = FileCipher::reencryptFile(oldPath, from->cipher(), from->vaultKey(), newPath, headerName,
                                                   to->cipher(), to->vaultKey());
        }
        catch (const ZELException &e)
        {
            ZLOG_ERROR << "move of" << oldPath << "failed:" << e.message();
            result = 1;
        }
        if (result != 0)
        {
            // Neither tree has changed yet, so removing the files written so far is all the
            // undoing needed.
            removeWritten();
            throw ZELException(ZELErrorCode::CannotCopy);
        }
        written.append(newPath);
        oldFiles.append(oldPath);
    }
    // The index paths must be taken before the item changes parents: the same call made after
    // addItem gives the path in the target vault.
    for (ZELItemContainer *folder : folders)
        oldFiles.append(folder->getIndexFilePhysicalName(false));

    // 2. Into the target tree; every moved folder writes its index in the target vault. A same-named item
    // of the target is only taken aside: it is replaced once the target vault has been saved without it.
    const QString name = item->GetDisplayName();
    ZELItem *replaced = target->getItem(name);
    QStringList replacedFiles;
    if (replaced)
    {
        // The paths are gathered while the replaced item still has its place in the target tree,
        // because they are derived from that place.
        storedFilesOf(replaced, replacedFiles);
        target->removeItem(replaced);
    }
    oldParent->removeItem(item);
    target->addItem(item);
    QStringList newIndexes;
    for (ZELItemContainer *folder : folders)
    {
        // The content is in memory and the target vault has no index for this folder yet, so the
        // folder has to count as loaded and be marked for writing.
        folder->setLoaded(true);
        folder->setSaveNeeded_imp();
        newIndexes.append(folder->getIndexFilePhysicalName(false));
    }
    stampModified(item, this);

    // 3. The target is complete and saved before the source lets go of anything.
    if (to->save() != 0)
    {
        ZLOG_ERROR << "move into" << toFolder << "failed: the vault could not be saved";
        // The moved item leaves before the replaced one returns, so the target does not hold two
        // items of one name.
        target->removeItem(item);
        oldParent->addItem(item);
        if (replaced)
            target->addItem(replaced);
        // The failed save may already have cleared some of these marks, so they are set again for
        // the source vault.
        for (ZELItemContainer *folder : folders)
            folder->setSaveNeeded_imp();
        // The save may have written some of the new indexes before it failed, so they are removed
        // together with the content.
        written += newIndexes;
        removeWritten();
        throw ZELException(ZELErrorCode::WriteError);
    }
    if (replaced)
    {
        // The saved target no longer names the replaced item: now its files may go.
        {
            ZELItemTryLocker lock(replaced, true, lockTimeout(), true);
            if (auto *container = item_cast<ZELItemContainer *>(replaced))
            {
                container->removeAll_imp();
                // Its index goes now: that must not read as a vanished index of the vault.
                to->releaseIndexWatcher_imp(container->getIndexFilePhysicalName(false), container);
            }
        }
        to->detachItem_imp(replaced);
        ZELVault::removePendingFiles(replacedFiles);
    }
    // The old files are queued, not removed here, because the source's saved index still names
    // them until the save below succeeds.
    for (const QString &path : oldFiles)
        from->queueRemoval_imp(path);
    // A failure here is only logged: the target is already complete, and undoing the move now
    // would put good content at risk.
    if (from->save() != 0)
        ZLOG_ERROR << "the vault" << fromFolder << "could not be saved after a move; it stays marked for saving";
    return true;
}
