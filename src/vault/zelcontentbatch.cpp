#include "vault/zelcontentbatch.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "platform/utils.h"
#include "vault/zelfile.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The content header in front of every vault file.
const quint64 kHeaderSize = 512;
// The largest file a FAT volume can hold.
const quint64 kFatFileLimit = 4294967295ULL;
// Up to this many files are synced one by one; more cost one pass over the file system.
const int kSyncEachUpTo = 8;

std::atomic<int> s_sliceFiles{1000};
std::atomic<qint64> s_sliceBytes{256LL * 1024 * 1024};
std::atomic<int> s_sliceMs{3000};

bool isFullError(const QString &error)
{
    return error == QString::fromLocal8Bit(strerror(ENOSPC)) || error == QString::fromLocal8Bit(strerror(EDQUOT));
}

// Whether `folder` still hangs in the tree of `vault` (it may have been deleted while the batch ran).
bool inTree(ZELItemContainer *folder, ZELVault *vault)
{
    for (ZELItem *item = folder; item != vault;)
    {
        ZELItemContainer *parent = item ? item->GetParentContainer() : nullptr;
        if (!parent)
            return false;
        if (parent->getItem_imp(item->GetName()) != item && !parent->children_imp().contains(item))
            return false;
        item = parent;
    }
    return true;
}
} // namespace

ZELContentBatch::ZELContentBatch() = default;

ZELContentBatch::~ZELContentBatch()
{
    cancel();
}

void ZELContentBatch::setSliceLimits(int files, qint64 bytes, int ms)
{
    s_sliceFiles.store(files);
    s_sliceBytes.store(bytes);
    s_sliceMs.store(ms);
}

int ZELContentBatch::reserve(ZELVault *vault, quint64 contentBytes)
{
    if (!vault)
        return 5;
    if (m_vault != vault)
    {
        if (!m_pending.isEmpty())
        {
            const int committed = commit();
            if (committed != 0)
                return committed;
        }
        m_vault = vault;
        m_vaultFolder = vault->getFullPhysicalVaultPath_imp();
        m_buckets.clear();
        m_reserved = 0;
        if (!Utils::getFreeDisk(m_vaultFolder, m_freeBytes))
        {
            m_vault = nullptr;
            return 5;
        }
        Cindral::FileUtils::ZELFileSystemType kind = vault->fileSystemType();
        (void)Cindral::FileUtils::getFileSystemType(m_vaultFolder, &kind);
        m_fat = kind == Cindral::FileUtils::FAT;
    }
    if (m_fat && contentBytes > kFatFileLimit)
        return 5;
    if (m_reserved + contentBytes > m_freeBytes)
    {
        // The estimate ran out: ask the volume again (other files may have gone meanwhile).
        quint64 free = 0;
        if (!Utils::getFreeDisk(m_vaultFolder, free))
            return 5;
        m_freeBytes = free;
        m_reserved = 0;
        if (contentBytes > m_freeBytes)
            return 2;
    }
    m_reserved += contentBytes;
    return 0;
}

bool ZELContentBatch::isPending(const ZELItemContainer *folder, const QString &name) const
{
    auto it = m_pendingNames.constFind(folder);
    return it != m_pendingNames.constEnd() && it->contains(ZELItemContainer::nameKey(name));
}

bool ZELContentBatch::ensureBucket(const QString &folder)
{
    if (m_buckets.contains(folder))
        return true;
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST)
        return false;
    // A link in place of a content folder would send the new content elsewhere.
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        ZLOG_ERROR << "not a content folder:" << folder;
        return false;
    }
    m_buckets.insert(folder);
    return true;
}

int ZELContentBatch::add(ZELItemContainer *folder, const QString &source, const QAtomicInt *cancel,
                         const FileCipher::Progress &progress)
{
    ZELVault *vault = folder ? folder->findVault() : nullptr;
    if (!vault || vault != m_vault)
        throw ZELException(10);
    const QString name = Cindral::FileUtils::getFileName(source);
    if (!Cindral::FileUtils::isPortableFileName(name))
        throw ZELException(3);
    std::unique_ptr<ZELFile> file(new ZELFile(folder));
    file->SetName_imp(name);
    const QString target = file->contentPathIn(m_vaultFolder);
    if (!ensureBucket(target.left(target.lastIndexOf(QLatin1Char('/')))))
        throw ZELException(QStringLiteral("cannot open file for write ") + target);

    // One look at the source for both of its times (as FileUtils::created and modified read them).
    const QFileInfo info(source);
    const QDateTime birth = info.birthTime();
    const QDateTime created = birth.isValid() ? birth : info.metadataChangeTime();
    const QDateTime modified = info.lastModified();
    QString temporary;
    quint64 stored = 0;
    const int result = FileCipher::encryptNew(source, created, target, file->GetInternalPath_imp(), vault->cipher(),
                                              vault->vaultKey(), &temporary, &stored, cancel, progress);
    if (result != 0)
        return result;
    if (m_pending.isEmpty())
        m_sliceClock.start();
    const quint64 plain = stored >= kHeaderSize ? stored - kHeaderSize : 0;
    m_pending.append({file.release(), folder, temporary, target, plain, stored, created, modified});
    m_pendingNames[folder].insert(ZELItemContainer::nameKey(name));
    m_largestFolder = qMax(m_largestFolder, folder->children_imp().size());
    m_pendingBytes += qint64(stored);
    return 0;
}

bool ZELContentBatch::isCommitDue() const
{
    if (m_pending.isEmpty())
        return false;
    // Each commit writes the whole index of a folder it adds to: in a large folder the slices grow with it, so
    // that adding stays linear in the number of files.
    const int files = qMax(s_sliceFiles.load(), m_largestFolder / 2);
    return m_pending.size() >= files || m_pendingBytes >= s_sliceBytes.load() ||
           m_sliceClock.elapsed() >= s_sliceMs.load();
}

bool ZELContentBatch::syncWritten(const QList<Pending> &pending, QString *error)
{
    if (pending.size() > kSyncEachUpTo)
    {
        // Each one must still be there: a journal takes a missing temporary for one renamed already.
        for (const Pending &entry : pending)
        {
            struct stat st;
            if (::lstat(QFile::encodeName(entry.temporary).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            {
                if (error)
                    *error = QString::fromLocal8Bit(strerror(errno ? errno : ENOENT));
                return false;
            }
        }
        return Cindral::AtomicFile::syncFileSystem(m_vaultFolder, error);
    }
    for (const Pending &entry : pending)
    {
        const int fd = ::open(QFile::encodeName(entry.temporary).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (!synced && error)
            *error = QString::fromLocal8Bit(strerror(errno));
        if (fd >= 0)
            ::close(fd);
        if (!synced)
            return false;
    }
    // Their names, in the folders that hold them, before a journal names them.
    QStringList folders;
    for (const Pending &entry : pending)
    {
        const QString folder = entry.temporary.left(entry.temporary.lastIndexOf(QLatin1Char('/')));
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return Cindral::AtomicFile::syncFolders(folders, error);
}

void ZELContentBatch::discard(const QList<Pending> &pending)
{
    for (const Pending &entry : pending)
    {
        QFile::remove(entry.temporary);
        delete entry.file;
    }
}

int ZELContentBatch::commit()
{
    if (m_pending.isEmpty())
        return 0;
    const QList<Pending> pending = m_pending;
    m_pending.clear();
    m_pendingNames.clear();
    m_pendingBytes = 0;
    m_largestFolder = 0;
    ZELVault *vault = m_vault;

    QString error;
    if (!syncWritten(pending, &error))
    {
        ZLOG_ERROR << "new content of" << m_vaultFolder << "could not be synced:" << error;
        discard(pending);
        return isFullError(error) ? 2 : 14;
    }

    // Under the save's locks: the items go into the folders that are still there, named as they were when
    // the batch checked them unless someone took the name meanwhile.
    QList<Pending> added;
    QList<Pending> dropped;
    auto apply = [&]() {
        QList<QPair<QString, QString>> files;
        for (const Pending &entry : pending)
        {
            ZELItemContainer *folder = entry.folder.data();
            if (!folder || !inTree(folder, vault))
            {
                dropped.append(entry);
                continue;
            }
            ZELItemTryLocker folderLock(folder, true, ZELTimeouts::lockTimeoutMs());
            ZELFile *file = entry.file;
            if (folder->getItem_imp(file->GetName()))
                file->SetName_imp(folder->generateName(file->GetName()));
            file->SetOriginalSize(entry.plainSize);
            file->SetCurrentSize(entry.storedSize);
            file->SetCreatedDate(entry.created);
            file->AssignModifiedDate(entry.modified);
            file->SetSizeHasChanged_imp();
            folder->addItem_imp(file);
            folder->SetModifiedDate(entry.modified);
            added.append(entry);
            files.append(qMakePair(entry.temporary, entry.target));
        }
        return files;
    };
    auto undo = [&]() {
        for (const Pending &entry : qAsConst(added))
            if (ZELItemContainer *folder = entry.folder.data())
            {
                ZELItemTryLocker folderLock(folder, true, ZELTimeouts::lockTimeoutMs());
                folder->removeItem_imp(entry.file);
            }
    };
    int saved = 1;
    try
    {
        saved = vault->saveSwitching(apply, undo);
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "new content of" << m_vaultFolder << "could not be added:" << e.what();
        saved = 1;
    }
    discard(dropped);
    if (saved == 0)
        return 0;
    // The temporaries went with the failed save and the items were taken out again; they were in the tree for
    // a moment, so they go the way of every item taken out.
    for (const Pending &entry : qAsConst(added))
        vault->detachItem_imp(entry.file);
    quint64 left = 0;
    const bool full = Utils::getFreeDisk(m_vaultFolder, left) && left < quint64(FileCipher::BlockSize);
    ZLOG_ERROR << "new content of" << m_vaultFolder << "could not be added";
    return full ? 2 : 14;
}

void ZELContentBatch::cancel()
{
    const QList<Pending> pending = m_pending;
    m_pending.clear();
    m_pendingNames.clear();
    m_pendingBytes = 0;
    discard(pending);
}
