#include "sync/zelsyncreplacements.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "core/zeltimeouts.h"
#include "platform/utils.h"
#include "vault/filecipher.h"
#include "vault/zelfile.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
int writeErrorCode(int err)
{
    return err == ENOSPC || err == EDQUOT ? ZELErrorCode::DiskFull : ZELErrorCode::WriteError;
}

std::function<void()> &beforeCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

// The records a switch changes, to put back when the save fails.
struct Record
{
    ZELFile *file;
    quint64 originalSize;
    quint64 storedSize;
    QDateTime created;
    QDateTime modified;
};
} // namespace

ZELSyncReplacements::~ZELSyncReplacements()
{
    removeTemporaries(m_pending);
}

void ZELSyncReplacements::setBeforeCommitHook(std::function<void()> hook)
{
    beforeCommitHook() = std::move(hook);
}

bool ZELSyncReplacements::Held::operator==(const Held &o) const
{
    return modified == o.modified && created == o.created && originalSize == o.originalSize &&
           storedSize == o.storedSize && present == o.present && regular == o.regular && device == o.device &&
           inode == o.inode && modifiedNs == o.modifiedNs && size == o.size;
}

ZELSyncReplacements::Held ZELSyncReplacements::heldBy(ZELFile *file, const QString &target)
{
    Held held;
    held.modified = file->GetModifiedDate();
    held.created = file->GetCreatedDate();
    held.originalSize = file->GetOriginalSize_imp();
    held.storedSize = file->GetCurrentSize_imp();
    // A new content switches in by a rename: another inode, or at least another time, in the content file's place.
    struct statx st;
    if (::statx(AT_FDCWD, QFile::encodeName(target).constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT,
                STATX_BASIC_STATS, &st) == 0)
    {
        held.present = true;
        held.regular = S_ISREG(st.stx_mode);
        held.device = (quint64(st.stx_dev_major) << 32) | st.stx_dev_minor;
        held.inode = st.stx_ino;
        held.modifiedNs = qint64(st.stx_mtime.tv_sec) * 1000000000 + st.stx_mtime.tv_nsec;
        held.size = st.stx_size;
    }
    return held;
}

void ZELSyncReplacements::removeTemporaries(const QList<Pending> &pending)
{
    for (const Pending &entry : pending)
        QFile::remove(entry.temporary);
}

bool ZELSyncReplacements::add(ZELVault *vault, ZELFile *file, int folderFd, const QString &name,
                              const QString &sourcePath, const QString &key)
{
    if (m_vault && m_vault != vault)
        throw ZELException(ZELErrorCode::WriteError);
    const QString target = file->getFullPhysicalFileName_imp();
    if (target.isEmpty())
        throw ZELException(ZELErrorCode::WriteError);
    const QString bucket = Cindral::FileUtils::getFilePath(target);
    // Under the lock held from here until the file is added: the content the new one replaces, unless the file is
    // given another one before the switch. A content file there proves its folder there.
    const Held held = heldBy(file, target);
    if (!held.present && !file->makeContentFolder_imp())
        throw ZELException(ZELErrorCode::WriteError);
    // A content file or bucket that is a link was planted: writing beside it would reach a folder outside the vault.
    if (Cindral::FileUtils::isLinkedEntry(target))
    {
        ZLOG_ERROR << "damaged vault: the content file" << target << "or its folder is a symbolic link";
        throw ZELException(QStringLiteral("cannot open file for write ") + target);
    }

    // Without waiting (a pipe put there would block) and without following a link put there since the look.
    const int injected = FileCipher::injectedReadFailure(sourcePath);
    const int in = injected ? -1
                            : ::openat(folderFd, QFile::encodeName(name).constData(),
                                       O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (in < 0)
    {
        const int err = injected ? injected : errno;
        if (err == ELOOP)
            return false;
        ZLOG_WARNING << "cannot open file for read" << sourcePath << strerror(err);
        errno = err;
        throw ZELException(QStringLiteral("cannot open file for read ") + sourcePath);
    }
    FileCipher::SourceLook look;
    const auto lookAtSource = [&look, in]() { return FileCipher::lookAt(in, look); };
    if (!lookAtSource())
    {
        ::close(in);
        throw ZELException(QCoreApplication::translate("ZELFile", "File %1 does not exist").arg(sourcePath));
    }

    // Named as the atomic writer names its own: under the tag of the operation that recorded it, when there is one.
    const QString temporary =
        bucket + QLatin1Char('/') + Cindral::AtomicFile::temporaryNameFor(Cindral::FileUtils::getFileName(target));
    const int out = Cindral::AtomicFile::isFailureInjected(Cindral::AtomicFile::StepCreate, target)
                        ? (errno = EIO, -1)
                        : ::open(QFile::encodeName(temporary).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (out < 0)
    {
        const int err = errno;
        ::close(in);
        ZLOG_ERROR << "cannot write a new content of" << target << strerror(err);
        throw ZELException(writeErrorCode(err));
    }
    quint64 stored = 0;
    int written = 0;
    try
    {
        // A source that changed while it was read would be stored as neither version: read once more from its start,
        // and not taken when it changes again.
        for (int reading = 1;; ++reading)
        {
            written = FileCipher::encryptNew(in, look, out, look.created(), file->GetInternalPath_imp(),
                                             vault->cipher(), vault->vaultKey(), m_buffer, &stored);
            if (written != 0 || FileCipher::unchangedSince(in, look))
                break;
            if (reading == 2 || !lookAtSource())
            {
                ZLOG_WARNING << "not taken, it changed while it was read, twice:" << sourcePath;
                throw ZELException(ZELErrorCode::SourceChanged);
            }
            if (::lseek(in, 0, SEEK_SET) != 0 || ::ftruncate(out, 0) != 0 || ::lseek(out, 0, SEEK_SET) != 0)
                throw ZELException(ZELErrorCode::WriteError);
        }
    }
    catch (...)
    {
        ::close(in);
        ::close(out);
        QFile::remove(temporary);
        throw;
    }
    ::close(in);
    const bool closed = ::close(out) == 0;
    const int closeError = errno;
    if (written != 0 || !closed)
    {
        QFile::remove(temporary);
        if (written == 2)
            throw ZELException(ZELErrorCode::EncryptionError);
        throw ZELException(closed ? ZELErrorCode::WriteError : writeErrorCode(closeError));
    }

    if (!m_vault)
    {
        m_vault = vault;
        m_vaultFolder = vault->getFullPhysicalVaultPath_imp();
    }
    Pending entry;
    entry.file = file;
    entry.key = key;
    entry.held = held;
    entry.temporary = temporary;
    entry.target = target;
    entry.storedSize = stored;
    entry.plainSize = stored >= quint64(ZELCrypto::HeaderSize) ? stored - quint64(ZELCrypto::HeaderSize) : 0;
    entry.created = look.created();
    entry.modified = look.modified();
    entry.atTop = file->GetParentContainer() == vault;
    m_pending.append(entry);
    return true;
}

int ZELSyncReplacements::commit(QStringList *skipped)
{
    if (m_pending.isEmpty())
        return 0;
    if (beforeCommitHook())
        beforeCommitHook()();
    QList<Pending> pending;
    pending.swap(m_pending);
    ZELVault *vault = m_vault;

    auto failure = [&]() {
        quint64 free = 0;
        const bool full = Utils::getFreeDisk(m_vaultFolder, free) && free < quint64(FileCipher::BlockSize);
        return full ? ZELErrorCode::DiskFull : ZELErrorCode::WriteError;
    };
    QList<Record> changed;
    QSet<QString> switching;
    // The content files found, under the locks, holding the content that their new one replaces.
    QSet<QString> replacing;
    QStringList left;
    // Under the vault's lock and the save mutex: the files still in the vault take their new records.
    const auto apply = [&]() {
        QList<QPair<QString, QString>> files;
        ZELItemContainer *lockedFolder = nullptr;
        std::unique_ptr<ZELItemTryLocker> folderLock;
        for (const Pending &entry : qAsConst(pending))
        {
            ZELFile *file = entry.file.data();
            if (!file || !vault->holdsInTree_imp(file) || file->getFullPhysicalFileName_imp() != entry.target)
            {
                left.append(entry.key);
                continue;
            }
            ZELItemContainer *parent = file->GetParentContainer();
            if (parent != lockedFolder)
            {
                folderLock.reset();
                folderLock = std::make_unique<ZELItemTryLocker>(parent, true, ZELTimeouts::lockTimeoutMs());
                lockedFolder = parent;
            }
            // Given other content since it was read (an edit saved back, a file added over it): that content is
            // newer than the run's look at the vault and stays; the caller treats the file as not copied.
            if (!(heldBy(file, entry.target) == entry.held))
            {
                ZLOG_INFO << "the content of" << entry.target << "changed while the sync ran; it stays";
                left.append(entry.key);
                continue;
            }
            changed.append({file, file->GetOriginalSize_imp(), file->GetCurrentSize_imp(), file->GetCreatedDate(),
                            file->GetModifiedDate()});
            file->SetOriginalSize(entry.plainSize);
            file->SetCreatedDate(entry.created);
            file->AssignModifiedDate(entry.modified);
            file->SetCurrentSize(entry.storedSize);
            file->SetSizeHasChanged_imp();
            parent->setSaveNeeded_imp();
            parent->SetModifiedDate(file->GetModifiedDate());
            files.append(qMakePair(entry.temporary, entry.target));
            switching.insert(entry.temporary);
            if (entry.held.present && entry.held.regular)
                replacing.insert(entry.target);
        }
        return files;
    };
    const auto undo = [&]() {
        for (const Record &record : qAsConst(changed))
        {
            ZELItemContainer *parent = record.file->GetParentContainer();
            std::unique_ptr<ZELItemTryLocker> lock;
            if (parent)
                lock = std::make_unique<ZELItemTryLocker>(parent, true, ZELTimeouts::lockTimeoutMs());
            record.file->SetOriginalSize(record.originalSize);
            record.file->SetCreatedDate(record.created);
            record.file->AssignModifiedDate(record.modified);
            record.file->SetCurrentSize(record.storedSize);
            record.file->SetSizeHasChanged_imp();
        }
        changed.clear();
    };
    const bool atTop = std::any_of(pending.cbegin(), pending.cend(), [](const Pending &entry) { return entry.atTop; });
    int saved = 1;
    try
    {
        // The new contents reach the disk with the indexes that name them, in one flush.
        saved = vault->saveSwitching(apply, undo, false, {}, atTop, &replacing, false);
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "new contents in" << m_vaultFolder << "could not be switched in:" << e.what();
        saved = 1;
    }
    // The temporaries of files that left the vault meanwhile, and after a failure all of them.
    for (const Pending &entry : qAsConst(pending))
        if (saved != 0 || !switching.contains(entry.temporary))
            QFile::remove(entry.temporary);
    if (saved == 0)
    {
        if (skipped)
            *skipped += left;
        return 0;
    }
    ZLOG_ERROR << "new contents in" << m_vaultFolder << "could not be switched in";
    return failure();
}
