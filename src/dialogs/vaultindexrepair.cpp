#include "dialogs/vaultindexrepair.h"

#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelcryptofile.h"
#include "core/zellogger.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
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

VaultIndexRepair::VaultIndexRepair(ZELVault *vault) : m_vault(vault) {}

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
        result->message = tr("The vault folder %1 cannot be read; nothing was changed.").arg(root);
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
        ZELItemTryLocker locker(m_vault, true, ZELTimeouts::lockTimeoutMs());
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

    int namesPassed = 0, namesRead = 0;
    QStringList names = disk.keys();
    std::sort(names.begin(), names.end());
    for (const QString &name : names)
    {
        if (cancelled())
            return false;
        const ZELFileEntry entry = disk.value(name);
        Orphan orphan;
        orphan.path = entry.path;
        ZELCipher cipher = ZELCipherNone;
        if (ZELCrypto::readFileHeader(entry.path, &orphan.created, &orphan.stored, &cipher, m_vault->vaultKey()) != 0)
        {
            ZLOG_ERROR << "Error during readFileHeader" << entry.path;
            continue;
        }
        ++namesRead;
        progress(orphan.stored);
        QStringList parts;
        if (!storedPathParts(orphan.stored, &parts, &orphan.folder))
        {
            ZLOG_ERROR << "repair: the stored name of" << entry.path << "cannot name an item";
            continue;
        }
        if (orphan.stored.startsWith(QLatin1Char('/')))
            ++namesPassed;
        orphan.stored = QLatin1Char('/') + parts.join(QLatin1Char('/'));
        orphan.id = Cindral::FileUtils::FileNameToUuid(name);
        orphan.size = QFileInfo(entry.path).size();
        if (orphan.id.isNull())
            continue;
        plan->orphans << orphan;
    }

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

bool VaultIndexRepair::placeOrphan(const Orphan &orphan)
{
    QStringList parts = orphan.stored.mid(1).split(QLatin1Char('/'));
    const QString leaf = parts.takeLast();
    ZELItemContainer *current = m_vault;
    for (const QString &part : parts)
    {
        ZELItem *child = current->getItem(part);
        if (child && child->GetClassID() != ZELItem::ClassFolder)
            return false; // a file holds the name of a folder on the way
        if (!child)
        {
            child = current->addFolder(part);
            if (!child)
                return false;
        }
        current = static_cast<ZELItemContainer *>(child);
        if (!current->isLoaded())
            current->setLoaded(true);
    }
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
        ZELItemTryLocker locker(m_vault, true, ZELTimeouts::lockTimeoutMs());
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
        for (const Orphan &orphan : plan.orphans)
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
    m_vault->setSaveNeeded();
    if (m_vault->save() != 0)
    {
        result->outcome = SaveFailed;
        result->message = tr("The repaired index could not be saved; the vault's index files were left as "
                             "they were.");
        return true;
    }
    result->outcome = Repaired;
    result->message = tr("Repair completed successfully.");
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
            if (cancelled())
            {
                result.outcome = Cancelled;
                result.message = tr("Repair cancelled; nothing was changed.");
            }
            return result;
        }
        if (cancelled())
        {
            result.outcome = Cancelled;
            result.message = tr("Repair cancelled; nothing was changed.");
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
