#include "operations/zelcryptothread.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "platform/utils.h"
#include "vault/filecipher.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace
{
// The content header in front of every vault file.
const quint64 HeaderSize = 512;
// The largest file a FAT volume can hold.
const quint64 FatFileLimit = 4294967295ULL;

QString systemError(int err)
{
    return Cindral::FileUtils::systemErrorText(err);
}

// The source as the file dialogs and drops give it, absolute.
QString absoluteSource(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
}
} // namespace

ZELCryptoThread::ZELCryptoThread(QObject *parent) : QThread(parent) {}

ZELCryptoThread::~ZELCryptoThread()
{
    canceled.storeRelease(1);
    {
        std::unique_lock<std::mutex> guard(m_jobMutex);
        m_quit = true;
        m_jobChanged.notify_all();
        // The resident thread's last word, seen through the mutex (the thread sanitizer cannot see Qt's wait).
        if (m_started)
            m_jobChanged.wait(guard, [this]() { return m_exited; });
    }
    QThread::wait();
    std::lock_guard<std::mutex> ended(m_running);
}

void ZELCryptoThread::start(const ZELCryptoRequest &request)
{
    m_request = request;
    QThread::start();
}

void ZELCryptoThread::submit(const ZELCryptoRequest &request)
{
    std::lock_guard<std::mutex> guard(m_jobMutex);
    m_request = request;
    m_resident = true;
    m_jobBusy = true;
    if (m_started)
    {
        m_jobChanged.notify_all();
        return;
    }
    m_started = true;
    QThread::start(QThread::InheritPriority);
}

bool ZELCryptoThread::wait(unsigned long time)
{
    {
        std::unique_lock<std::mutex> guard(m_jobMutex);
        if (m_resident)
        {
            if (time == ULONG_MAX)
                m_jobChanged.wait(guard, [this]() { return !m_jobBusy; });
            else if (!m_jobChanged.wait_for(guard, std::chrono::milliseconds(time), [this]() { return !m_jobBusy; }))
                return false;
            std::lock_guard<std::mutex> ended(m_running);
            return true;
        }
    }
    if (!QThread::wait(time))
        return false;
    std::lock_guard<std::mutex> ended(m_running);
    return true;
}

void ZELCryptoThread::progress_canceled()
{
    canceled.storeRelease(1);
}

int ZELCryptoThread::percentOf(quint64 done, quint64 total)
{
    if (total == 0 || done >= total)
        return 100;
    return int(done * 100 / total);
}

void ZELCryptoThread::reportProgress(quint64 done, quint64 total)
{
    const int percent = percentOf(done, total);
    if (percent == m_lastPercent)
        return;
    if (percent != 100 && m_progressClock.isValid() && m_progressClock.elapsed() <= 100)
        return;
    m_lastPercent = percent;
    m_progressClock.restart();
    emit progress(percent);
}

void ZELCryptoThread::run()
{
    bool resident = false;
    {
        std::lock_guard<std::mutex> guard(m_jobMutex);
        resident = m_resident;
    }
    if (!resident)
    {
        runJob();
        return;
    }
    for (;;)
    {
        {
            std::unique_lock<std::mutex> guard(m_jobMutex);
            m_jobChanged.wait(guard, [this]() { return m_jobBusy || m_quit; });
            if (m_quit)
            {
                // Told under the mutex: past its release nothing of this thread touches the object any more.
                m_jobBusy = false;
                m_exited = true;
                m_jobChanged.notify_all();
                return;
            }
        }
        runJob();
        std::lock_guard<std::mutex> guard(m_jobMutex);
        m_jobBusy = false;
        m_jobChanged.notify_all();
    }
}

int ZELCryptoThread::commitResult(int committed)
{
    if (committed == 0)
        return ZELErrorCode::NoError;
    return committed == ZELErrorCode::DiskFull ? int(ZELErrorCode::DiskFull) : int(ZELErrorCode::CannotEncrypt);
}

void ZELCryptoThread::runCommit()
{
    if (m_batch)
        result = commitResult(m_batch->commit());
    if (m_extractBatch && result == ZELErrorCode::NoError)
        result = m_extractBatch->commit();
}

bool ZELCryptoThread::joinsWindow(ZELContentBatch::NewFile &file, ZELContentBatch::WindowNames &names,
                                  const ZELContentBatch::WindowNames &writing, SeenFolder &seen)
{
    if (!seen.folder || seen.path != m_folderPath)
    {
        seen.lock.reset();
        seen.folder = item_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(m_folderPath));
        seen.path = m_folderPath;
        // Not waiting for a busy folder here: the file then takes the ordinary road, which waits.
        if (seen.folder)
            seen.lock = ZELItemTryLocker::tryLock(seen.folder, true, 0);
    }
    ZELItemContainer *folder = seen.folder;
    if (!folder || !seen.lock)
        return false;
    const QString name = Cindral::FileUtils::getFileName(m_job.sourcePath);
    if (folder->getItem_imp(name) || !folder->canAddFile())
        return false;
    ZELVault *vault = nullptr;
    if (folder->getVault(vault) != 0 || !vault || !vault->isLoaded())
        return false;
    // One vault per window: another one commits the batch first, on the ordinary road.
    if ((!names.isEmpty() || !writing.isEmpty()) && !m_batch->writesTo(vault))
        return false;
    return m_batch->fitsWindow(file, vault, folder, absoluteSource(m_job.sourcePath), names, writing, name);
}

int ZELCryptoThread::newFileResult(int streamCode)
{
    // A cancel, a full disk and an unusable name are told as such; anything else could not be encrypted.
    if (streamCode == ZELErrorCode::ActionCancelled || streamCode == ZELErrorCode::DiskFull ||
        streamCode == ZELErrorCode::InvalidFileName || streamCode == ZELErrorCode::SourceChanged)
        return streamCode;
    return ZELErrorCode::CannotEncrypt;
}

bool ZELCryptoThread::contentNotOpened(const ZELExtractBatch::File &file)
{
    return !file.notCreated && file.thrown == ZELErrorCode::GeneralError &&
           file.message.startsWith(QLatin1String("cannot open file for read"));
}

int ZELCryptoThread::windowFailure(const ZELContentBatch::NewFile &file)
{
    if (file.thrown == 0)
        return file.result == 0 ? int(ZELErrorCode::NoError) : int(ZELErrorCode::CannotEncrypt);
    errno = file.error;
    const int code =
        streamFailure(file.thrown, file.message, file.source,
                      m_batch && m_batch->vault() ? m_batch->vault()->getFullPhysicalVaultPath() : QString());
    return newFileResult(code);
}

void ZELCryptoThread::runList()
{
    runDone = 0;
    const int count = qMin(m_request.runJobs.size(), m_request.runFolders.size());
    // New small files go in windows: each checked here as runEncrypt would, then written together. The first that
    // needs more (an answer, a replacement, a commit first) ends the window and takes the ordinary road. While one
    // window is written, the next is checked and prepared.
    ZELContentBatch::WindowPtr writing;
    int writingFrom = 0;
    // The names of the window being written, which the next one must not take again.
    ZELContentBatch::WindowNames writingNames;
    // Ends the window being written; false when the run ends with it (`result` tells why).
    auto finishWriting = [&]() {
        if (!writing)
            return true;
        const int added = m_batch->finishWindow(*writing);
        const QList<ZELContentBatch::NewFile> &files = ZELContentBatch::filesOf(*writing);
        const int size = files.size();
        const int failure = added < size ? windowFailure(files.at(added)) : int(ZELErrorCode::NoError);
        writing.reset();
        writingNames.clear();
        const int end = writingFrom + added;
        runDone = end;
        if (added < size)
        {
            // The dialog learns of the files before it through this one.
            emit runJobStarted(end);
            result = failure == ZELErrorCode::NoError ? int(ZELErrorCode::CannotEncrypt) : failure;
            return false;
        }
        emit runJobStarted(end - 1);
        emit progress(100);
        if (isCanceled() || m_batch->isCommitDue())
        {
            result = isCanceled() ? int(ZELErrorCode::ActionCancelled) : commitResult(m_batch->commit());
            if (result != ZELErrorCode::NoError)
            {
                // As if it had ended with the window's last file.
                runDone = end - 1;
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < count;)
    {
        if (isCanceled())
        {
            if (finishWriting())
                result = ZELErrorCode::ActionCancelled;
            return;
        }
        QList<ZELContentBatch::NewFile> window;
        ZELContentBatch::WindowNames names;
        if (m_batch)
        {
            // Looked up once for the files of one folder while the window is gathered, as its files are checked
            // one after the other and its folders locked once they all are.
            SeenFolder seen;
            quint64 bytes = 0;
            for (int j = i;
                 j < count && window.size() < ZELContentBatch::WindowFiles && bytes < ZELContentBatch::WindowBytes; ++j)
            {
                m_job = m_request.runJobs.at(j);
                m_folderPath = m_request.runFolders.at(j);
                ZELContentBatch::NewFile file;
                if (!joinsWindow(file, names, writingNames, seen))
                    break;
                bytes += file.look.size;
                window.append(file);
            }
        }
        // Named under their folders' read locks, as a lone new file is named under its folder's lock, so that a
        // folder renamed meanwhile is never read half-way. A folder busy now ends the window before its files.
        std::vector<std::unique_ptr<ZELItemTryLocker>> folderLocks;
        for (int k = 0; k < window.size(); ++k)
        {
            ZELItemContainer *folder = window.at(k).folder;
            if (k > 0 && folder == window.at(k - 1).folder)
                continue;
            std::unique_ptr<ZELItemTryLocker> lock = ZELItemTryLocker::tryLock(folder, false, 0);
            if (!lock)
            {
                // The files cut off take their turn again, next time.
                for (int rest = k; rest < window.size(); ++rest)
                {
                    const QString name = Cindral::FileUtils::getFileName(window.at(rest).source);
                    names.remove(
                        qMakePair(static_cast<const void *>(window.at(rest).folder), ZELItemContainer::nameKey(name)));
                }
                window = window.mid(0, k);
                break;
            }
            folderLocks.push_back(std::move(lock));
        }
        if (!window.isEmpty())
        {
            const int size = window.size();
            ZELContentBatch::WindowPtr next = m_batch->prepareWindow(std::move(window));
            // Before a commit, which locks the folders for writing.
            folderLocks.clear();
            if (!finishWriting())
                return;
            m_batch->startWindow(*next, &canceled);
            writing = std::move(next);
            writingFrom = i;
            writingNames = std::move(names);
            i += size;
            continue;
        }
        if (!finishWriting())
            return;
        m_job = m_request.runJobs.at(i);
        m_folderPath = m_request.runFolders.at(i);
        emit runJobStarted(i);
        result = ZELErrorCode::NoError;
        runEncrypt();
        if (result != ZELErrorCode::NoError)
            return;
        runDone = ++i;
    }
    finishWriting();
}

void ZELCryptoThread::runJob()
{
    std::lock_guard<std::mutex> running(m_running);
    canceled.storeRelease(0);
    result = ZELErrorCode::NoError;
    m_job = m_request.job;
    m_folderPath = m_request.targetFolderPath;
    // A file replaced in an add of a batch writes its temporaries under the batch's tag: the batch's record proves
    // them its own when a kill leaves them.
    std::optional<Cindral::AtomicFile::TagScope> tagged;
    if (m_batch && m_request.mode != ZELCryptoMode::Decrypt && m_request.mode != ZELCryptoMode::DecryptRun)
        tagged.emplace(m_batch->tag());
    try
    {
        switch (m_request.mode)
        {
        case ZELCryptoMode::Encrypt:
            runEncrypt();
            break;
        case ZELCryptoMode::Decrypt:
            runDecrypt();
            break;
        case ZELCryptoMode::Commit:
            runCommit();
            break;
        case ZELCryptoMode::EncryptRun:
            runList();
            break;
        case ZELCryptoMode::DecryptRun:
            runDecryptList();
            break;
        default:
            ZLOG_ERROR << "unknown crypto function:" << int(m_request.mode);
        }
    }
    catch (const ZELException &e)
    {
        result = e.getErrorCode();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "crypto worker:" << e.what();
        result =
            m_request.mode == ZELCryptoMode::Encrypt ? int(ZELErrorCode::CannotEncrypt) : int(ZELErrorCode::WriteError);
    }
    emit runFinished();
}

void ZELCryptoThread::runEncrypt()
{
    const QString sourcePath = m_job.sourcePath;
    // One look serves every question about the source; the batch opens it without asking again.
    const FileCipher::SourceLook sourceLook = FileCipher::look(absoluteSource(sourcePath));
    if (!sourceLook.present)
    {
        result = ZELErrorCode::FileNotFound;
        return;
    }
    const QString name = Cindral::FileUtils::getFileName(sourcePath);
    // A folder that is gone (the vaults were unloaded by a lock meanwhile) takes nothing: that is a
    // failure, so a moving drop never deletes a source that was not added.
    auto *folder = item_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(m_folderPath));
    if (!folder)
    {
        ZLOG_ERROR << "Target folder not found" << m_folderPath;
        result = ZELErrorCode::InvalidPointer;
        return;
    }

    // A file of the same name waits in the batch (two sources whose names differ only in case): it is
    // committed first, so that this one meets it as an existing file.
    if (m_batch && m_batch->isPending(folder, name))
    {
        result = commitResult(m_batch->commit());
        if (result != ZELErrorCode::NoError)
            return;
    }

    ZELItemTryLocker folderLock(folder, true, ZELTimeouts::lockTimeoutMs());
    ZELItem *existing = folder->getItem_imp(name);
    if (existing && !m_request.overwrite)
    {
        result = ZELErrorCode::FileExists;
        return;
    }
    ZELVault *vault = nullptr;
    if (folder->getVault(vault) != 0 || !vault)
    {
        ZLOG_ERROR << "getVault failed";
        result = ZELErrorCode::VaultNotFound;
        return;
    }
    // An unloaded vault has no children to compare with, and its next load would drop the new item.
    if (!vault->isLoaded())
    {
        ZLOG_ERROR << "Target folder not found" << m_folderPath << "(vault not loaded)";
        result = ZELErrorCode::InvalidPointer;
        return;
    }
    key = vault->vaultKey();
    cipher = vault->cipher();
    const QString vaultFolder = vault->getFullPhysicalVaultPath_imp();
    // The new content is complete beside the old before it replaces it, so a replacement needs room for
    // the whole new content file, not only for its growth.
    const quint64 contentSize = quint64(qMax<qint64>(m_job.size, 0)) + HeaderSize;
    const int room = roomFor(vault, vaultFolder, contentSize);
    if (room != ZELErrorCode::NoError)
    {
        result = room;
        return;
    }

    if (!existing && m_batch)
        addToBatch(folder, sourceLook, folderLock, vaultFolder);
    else
        encryptIntoFile(folder, existing, folderLock);
}

int ZELCryptoThread::roomFor(ZELVault *vault, const QString &vaultFolder, quint64 contentSize)
{
    if (m_batch)
    {
        const int room = m_batch->reserve(vault, contentSize);
        if (room != 0)
            return room == ZELErrorCode::DiskFull ? int(ZELErrorCode::DiskFull) : int(ZELErrorCode::CannotEncrypt);
        return ZELErrorCode::NoError;
    }
    quint64 freeBytes = 0;
    if (!Utils::getFreeDisk(vaultFolder, freeBytes))
        return ZELErrorCode::CannotEncrypt;
    if (contentSize > freeBytes)
        return ZELErrorCode::DiskFull;
    Cindral::FileUtils::ZELFileSystemType kind = vault->fileSystemType();
    (void)Cindral::FileUtils::getFileSystemType(vaultFolder, &kind);
    if (contentSize > FatFileLimit && kind == Cindral::FileUtils::FAT)
        return ZELErrorCode::CannotEncrypt;
    return ZELErrorCode::NoError;
}

void ZELCryptoThread::addToBatch(ZELItemContainer *folder, const FileCipher::SourceLook &sourceLook,
                                 ZELItemTryLocker &folderLock, const QString &vaultFolder)
{
    const QString sourcePath = m_job.sourcePath;
    if (!folder->canAddFile())
    {
        result = ZELErrorCode::InvalidPointer;
        return;
    }
    if (!sourceLook.regular)
    {
        emit ZELFileAccessDeny(
            tr("Cannot open file for read %1\nError: %2")
                .arg(ZELLocale::isolated(absoluteSource(sourcePath)), tr("It is not a regular file.")));
        result = ZELErrorCode::CannotEncrypt;
        return;
    }
    m_lastPercent = 0;
    m_progressClock.start();
    emit progress(0);
    try
    {
        const int r = m_batch->add(
            folder, absoluteSource(sourcePath), &canceled,
            [this](quint64 done, quint64 total) { reportProgress(done, total); }, &sourceLook, &folderLock);
        result = r == 0 ? int(ZELErrorCode::NoError) : int(ZELErrorCode::CannotEncrypt);
    }
    catch (const ZELException &e)
    {
        const int code = streamFailure(e.getErrorCode(), e.message(), absoluteSource(sourcePath), vaultFolder);
        result = newFileResult(code);
    }
    folderLock.release();
    if (result == ZELErrorCode::NoError && isCanceled())
        result = ZELErrorCode::ActionCancelled;
    if (result == ZELErrorCode::NoError && m_batch->isCommitDue())
        result = commitResult(m_batch->commit());
}

void ZELCryptoThread::encryptIntoFile(ZELItemContainer *folder, ZELItem *existing, ZELItemTryLocker &folderLock)
{
    const QString sourcePath = m_job.sourcePath;
    ZELFile *file = nullptr;
    const bool isNew = existing == nullptr;
    if (isNew)
    {
        if (!folder->canAddFile())
        {
            result = ZELErrorCode::InvalidPointer;
            return;
        }
        file = folder->addFile_imp(sourcePath);
    }
    else
    {
        file = item_cast<ZELFile *>(existing);
    }
    if (!file)
    {
        result = ZELErrorCode::InvalidPointer;
        return;
    }
    const QString contentFile = file->getFullPhysicalFileName_imp();
    const QString headerName = file->GetInternalPath_imp();
    ZELItemTryLocker itemLock(file, true, -1);
    folderLock.release();

    const QString source = sourcePath.startsWith(QLatin1Char('/')) ? sourcePath : QLatin1Char('/') + sourcePath;
    // A new file's content too stays a temporary until the save that names it: cut off before, it leaves no
    // content that no index names.
    QString staged;
    int step = encrypt(source, contentFile, headerName, &staged);
    if (step == ZELErrorCode::NoError && isCanceled())
    {
        if (!staged.isEmpty())
            QFile::remove(staged);
        step = ZELErrorCode::ActionCancelled;
    }

    if (step == ZELErrorCode::NoError)
    {
        // The file's lock goes before the switch: a save takes the vault's lock and save mutex first and only
        // then locks what it changes below the vault, so no thread waits for the mutex holding an item under it.
        itemLock.release();
        if (switchInContent(file, source, headerName, staged))
            return;
    }
    else if (step == ZELErrorCode::ActionCancelled)
        result = ZELErrorCode::ActionCancelled;
    else if (step == ZELErrorCode::DiskFull)
        result = ZELErrorCode::DiskFull;
    else if (step == ZELErrorCode::SourceChanged)
        result = ZELErrorCode::SourceChanged;
    else
        result = ZELErrorCode::CannotEncrypt;
    // A replaced item keeps its old content and record; only a new one is taken out again.
    if (!isNew)
        return;
    itemLock.release();
    takeOutNewFile(file, Cindral::FileUtils::getFileName(sourcePath));
}

bool ZELCryptoThread::switchInContent(ZELFile *file, const QString &source, const QString &headerName,
                                      const QString &staged)
{
    const ZELFile::Switch done = file->switchInContent(staged, source);
    if (done == ZELFile::Switch::Done)
        return true;
    ZLOG_ERROR << "switching in the content of" << headerName << "failed";
    result = done == ZELFile::Switch::DiskFull ? ZELErrorCode::DiskFull : ZELErrorCode::CannotEncrypt;
    return false;
}

void ZELCryptoThread::takeOutNewFile(ZELFile *file, const QString &name)
{
    auto *again = item_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(m_folderPath));
    if (!again)
        return;
    ZELItemTryLocker removeLock(again, true, ZELTimeouts::lockTimeoutMs());
    if (again->getItem_imp(name) == file)
        again->deleteItem_imp(name);
}

bool ZELCryptoThread::takeDecryptKey(ZELFile *file)
{
    ZELVault *vault = nullptr;
    if (file->getVault(vault) != 0 || !vault)
    {
        ZLOG_ERROR << "getVault failed";
        result = ZELErrorCode::VaultNotFound;
        return false;
    }
    if (!Cindral::FileUtils::isPortableFileName(file->GetDisplayName()))
    {
        result = ZELErrorCode::InvalidFileName;
        return false;
    }
    key = vault->vaultKey();
    cipher = vault->cipher();
    return true;
}

void ZELCryptoThread::runDecrypt()
{
    auto *file = item_cast<ZELFile *>(ZELFileSystem::getInstance()->findItemByPath(m_job.targetPath));
    if (!file)
    {
        ZLOG_ERROR << "vault file not found" << m_job.targetPath;
        result = ZELErrorCode::InvalidPointer;
        return;
    }
    ZELItemTryLocker lock(file, false, ZELTimeouts::lockTimeoutMs());
    if (!takeDecryptKey(file))
        return;
    result = decrypt(file->getFullPhysicalFileName_imp(), m_job.sourcePath, file->GetModifiedDate());
}

void ZELCryptoThread::runDecryptList()
{
    runDone = 0;
    if (!m_extractBatch)
    {
        result = ZELErrorCode::InvalidPointer;
        return;
    }
    const int count = m_request.runJobs.size();
    // The file at i takes the road of a lone file, whatever its size: its content could not be opened in a window.
    bool alone = false;
    for (int i = 0; i < count;)
    {
        if (isCanceled())
        {
            result = ZELErrorCode::ActionCancelled;
            return;
        }
        result = ZELErrorCode::NoError;
        // Small files go in windows: each is looked up and checked here as a lone file is and stays read-locked until
        // it is written, and the vault's key is taken once for all of them (a copy of it per file cost more than the
        // file). The first that needs more (a large file, a failed check) ends the window and, after it, takes the
        // road of a lone file.
        QVector<ZELExtractBatch::File> window;
        window.reserve(qMin(ZELExtractBatch::WindowFiles, count - i));
        ZELItemReadLocks locks;
        // Many files share a day: its local-time offset is worked out once.
        ZELItemTime::EpochConverter dates;
        ZELVault *windowVault = nullptr;
        QString windowFolder;
        // The files of one folder are looked up in it, under one hold of its lock for the window, not each along its
        // whole path. A folder that is busy ends the window, as a busy file does: the lone file's road waits for it.
        ZELItemContainer *folder = nullptr;
        QString folderPath;
        std::unique_ptr<ZELItemTryLocker> folderLock;
        // The files found so far and not yet locked, with their jobs: they are locked together while the lock of the
        // folder they were found in keeps them in the tree, then checked in their order as a lone file is. The first
        // that is busy or fails a check ends the window.
        std::vector<ZELItem *> found;
        std::vector<int> foundJobs;
        bool ended = false;
        auto takeFound = [&]() {
            const int before = locks.size();
            const int locked = found.empty() ? 0 : locks.add(found);
            int taken = 0;
            for (; taken < locked; ++taken)
            {
                auto *file = static_cast<ZELFile *>(found[size_t(taken)]);
                ZELVault *vault = nullptr;
                if (file->getVault(vault) != 0 || !vault || (windowVault && vault != windowVault) ||
                    !Cindral::FileUtils::isPortableFileName(file->GetDisplayName()))
                    break;
                // The content file is looked at as it is opened: one that is missing or not a plain file fails there,
                // and takes the lone file's road then, which tells why. Its path is made from the vault's folder, read
                // once.
                if (!windowVault)
                    windowFolder = vault->getFullPhysicalVaultPath_imp();
                windowVault = vault;
                const int j = foundJobs[size_t(taken)];
                window.append(ZELExtractBatch::File());
                ZELExtractBatch::File &entry = window.last();
                entry.contentName = file->contentName();
                entry.contentFile.reserve(windowFolder.size() + 1 + entry.contentName.size());
                entry.contentFile.append(windowFolder)
                    .append(QLatin1Char('/'))
                    .append(QLatin1String(entry.contentName));
                entry.target = m_request.runJobs.at(j).sourcePath;
                const ZELItemTime modified = file->modifiedTime();
                if (!modified.isNull())
                    entry.modified = QDateTime::fromMSecsSinceEpoch(dates.toMSecsSinceEpoch(modified), Qt::UTC);
                entry.tag = m_request.runTags.value(j, j);
            }
            if (taken < int(found.size()))
            {
                locks.keepFirst(before + taken);
                ended = true;
            }
            found.clear();
            foundJobs.clear();
            return !ended;
        };
        for (int j = i; !alone && j < count && window.size() + int(found.size()) < ZELExtractBatch::WindowFiles; ++j)
        {
            const strItemToEncrypt &job = m_request.runJobs.at(j);
            if (job.size > ZELExtractBatch::SmallFileBytes)
                break;
            const int slash = job.targetPath.lastIndexOf(QLatin1Char('/'));
            if (slash > 0 && (!folderLock || job.targetPath.leftRef(slash) != folderPath))
            {
                if (!takeFound())
                    break;
                folderLock.reset();
                folderPath = job.targetPath.left(slash);
                folder = item_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(folderPath));
                if (folder)
                    folderLock = ZELItemTryLocker::tryLock(folder, false, 0);
                if (folder && !folderLock)
                    break;
            }
            auto *file = item_cast<ZELFile *>(slash > 0 && folderLock
                                                  ? folder->getItem_imp(job.targetPath.mid(slash + 1))
                                                  : ZELFileSystem::getInstance()->findItemByPath(job.targetPath));
            if (!file)
                break;
            found.push_back(file);
            foundJobs.push_back(j);
            // Found without its folder's lock: nothing keeps it in the tree but its own, taken at once.
            if (!(slash > 0 && folderLock) && !takeFound())
                break;
        }
        takeFound();
        folderLock.reset();
        if (window.size() > 1)
        {
            key = windowVault->vaultKey();
            cipher = windowVault->cipher();
            emit runJobStarted(i);
            const int joined = m_extractBatch->addAll(window, cipher, key, &canceled, windowFolder);
            locks.release();
            runDone = i + joined;
            if (joined < window.size() && contentNotOpened(window.at(joined)))
            {
                i += joined;
                alone = true;
                continue;
            }
            if (joined < window.size())
            {
                m_job = m_request.runJobs.at(i + joined);
                emit runJobStarted(i + joined);
                result = windowFailure(window.at(joined), windowFolder);
                return;
            }
            i += joined;
            emit runJobStarted(i - 1);
            if (m_extractBatch->isCommitDue())
            {
                result = m_extractBatch->commit();
                if (result != ZELErrorCode::NoError)
                    return;
            }
            continue;
        }
        locks.release();
        alone = false;
        m_job = m_request.runJobs.at(i);
        emit runJobStarted(i);
        try
        {
            decryptIntoBatch(m_request.runTags.value(i, i));
        }
        catch (const ZELException &e)
        {
            result = e.getErrorCode();
        }
        if (result == ZELErrorCode::NoError && m_extractBatch->isCommitDue())
            result = m_extractBatch->commit();
        if (result != ZELErrorCode::NoError)
            return;
        runDone = ++i;
    }
}

bool ZELCryptoThread::vaultFolderGone(const QString &vaultFolder)
{
    return !vaultFolder.isEmpty() && !QFileInfo(vaultFolder).isDir();
}

bool ZELCryptoThread::readFailedWithVault(const QString &vaultFolder, int code)
{
    // A failed write, or a cancel, is what it says, wherever the vault is.
    if (code == ZELErrorCode::DiskFull || code == ZELErrorCode::WriteError || code == ZELErrorCode::ActionCancelled ||
        !vaultFolderGone(vaultFolder))
        return false;
    ZLOG_WARNING << "the folder of the vault" << vaultFolder << "went while its files were extracted";
    result = ZELErrorCode::VaultNotFound;
    return true;
}

int ZELCryptoThread::windowFailure(const ZELExtractBatch::File &file, const QString &vaultFolder)
{
    if (!file.notCreated && (file.thrown != 0 || file.result != 0) &&
        readFailedWithVault(vaultFolder, file.thrown == 0 ? int(ZELErrorCode::ReadError) : file.thrown))
        return ZELErrorCode::VaultNotFound;
    // A full disk is told once, by the extraction's end.
    if (file.notCreated && ZELErrorCode::isDiskFullText(file.cause))
        return ZELErrorCode::DiskFull;
    if (file.notCreated)
    {
        emit ZELCryptToError(
            tr("Cannot open file for write %1\nError: %2")
                .arg(ZELLocale::isolated(file.target), Cindral::FileUtils::translatedSystemError(file.cause)));
        return ZELErrorCode::WriteError;
    }
    if (file.thrown == 0)
    {
        if (file.result == 0)
            return ZELErrorCode::NoError;
        ZLOG_ERROR << "Error during readFileHeader";
        return ZELErrorCode::ReadError;
    }
    errno = file.error;
    return streamFailure(file.thrown, file.message, file.contentFile, file.target);
}

void ZELCryptoThread::decryptIntoBatch(int tag)
{
    auto *file = item_cast<ZELFile *>(ZELFileSystem::getInstance()->findItemByPath(m_job.targetPath));
    if (!file)
    {
        ZLOG_ERROR << "vault file not found" << m_job.targetPath;
        result = ZELErrorCode::InvalidPointer;
        return;
    }
    ZELItemTryLocker lock(file, false, ZELTimeouts::lockTimeoutMs());
    if (!takeDecryptKey(file))
        return;
    QString vaultFolder;
    {
        ZELVault *vault = nullptr;
        if (file->getVault(vault) == 0 && vault)
            vaultFolder = vault->getFullPhysicalVaultPath_imp();
    }
    const QString contentFile = file->getFullPhysicalFileName_imp();
    // One look: a link in its place is refused as damage by the reader.
    struct stat st;
    if (contentFile.isEmpty() || ::lstat(QFile::encodeName(contentFile).constData(), &st) != 0)
    {
        if (!readFailedWithVault(vaultFolder))
            result = ZELErrorCode::FileNotFound;
        return;
    }
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    {
        emit ZELFileAccessDeny(tr("Cannot open file for read %1\nError: %2")
                                   .arg(ZELLocale::isolated(contentFile), tr("It is not a regular file.")));
        result = ZELErrorCode::AccessDenied;
        return;
    }
    m_lastPercent = 0;
    m_progressClock.start();
    emit progress(0);
    try
    {
        const int r = m_extractBatch->add(
            contentFile, cipher, key, m_job.sourcePath, tag, &canceled,
            [this](quint64 done, quint64 total) { reportProgress(done, total); }, file->GetModifiedDate());
        if (r != 0 && !readFailedWithVault(vaultFolder))
        {
            ZLOG_ERROR << "Error during readFileHeader";
            result = ZELErrorCode::ReadError;
        }
    }
    catch (const ZELWriteException &e)
    {
        if (ZELErrorCode::isDiskFullText(e.cause()))
        {
            result = ZELErrorCode::DiskFull;
            return;
        }
        emit ZELCryptToError(
            tr("Cannot open file for write %1\nError: %2")
                .arg(ZELLocale::isolated(e.path()), Cindral::FileUtils::translatedSystemError(e.cause())));
        result = ZELErrorCode::WriteError;
    }
    catch (const ZELException &e)
    {
        if (!readFailedWithVault(vaultFolder, e.getErrorCode()))
            result = streamFailure(e.getErrorCode(), e.message(), contentFile, m_job.sourcePath);
    }
}

int ZELCryptoThread::streamFailure(int code, const QString &message, const QString &readPath, const QString &writePath)
{
    const int err = errno;
    // Replaced by something else (a named pipe, a device) after it was looked at.
    if (code == ZELErrorCode::GeneralError && message.startsWith(QLatin1String("not a regular file")))
    {
        emit ZELFileAccessDeny(tr("Cannot open file for read %1\nError: %2")
                                   .arg(ZELLocale::isolated(readPath), tr("It is not a regular file.")));
        return ZELErrorCode::AccessDenied;
    }
    if (code == ZELErrorCode::GeneralError && message.startsWith(QLatin1String("cannot open file for read")))
    {
        emit ZELFileAccessDeny(
            tr("Cannot open file for read %1\nError: %2").arg(ZELLocale::isolated(readPath), systemError(err)));
        return ZELErrorCode::AccessDenied;
    }
    if (code == ZELErrorCode::GeneralError)
    {
        emit ZELCryptToError(
            tr("Cannot open file for write %1\nError: %2").arg(ZELLocale::isolated(writePath), systemError(err)));
        return ZELErrorCode::WriteError;
    }
    return code;
}

int ZELCryptoThread::encrypt(const QString &source, const QString &contentFile, const QString &headerName,
                             QString *staged)
{
    ZLOG_DEBUG << "threaded encrypting" << source << "to" << contentFile;
    if (!QFileInfo(source).isFile())
    {
        emit ZELFileAccessDeny(tr("Cannot open file for read %1\nError: %2")
                                   .arg(ZELLocale::isolated(source), tr("It is not a regular file.")));
        return ZELErrorCode::AccessDenied;
    }
    m_lastPercent = 0;
    m_progressClock.start();
    emit progress(0);
    try
    {
        const int r = FileCipher::encryptFile(source, contentFile, headerName, cipher, key, &canceled, staged,
                                              [this](quint64 done, quint64 total) { reportProgress(done, total); });
        if (r == 2)
            return ZELErrorCode::EncryptionError;
        if (r != 0)
            return ZELErrorCode::WriteError;
        return ZELErrorCode::NoError;
    }
    catch (const ZELException &e)
    {
        return streamFailure(e.getErrorCode(), e.message(), source, contentFile);
    }
}

int ZELCryptoThread::decrypt(const QString &contentFile, const QString &target, const QDateTime &modified)
{
    ZLOG_DEBUG << "threaded decrypting" << contentFile << "to" << target;
    if (contentFile.isEmpty() || (!QFileInfo::exists(contentFile) && !QFileInfo(contentFile).isSymLink()))
        return ZELErrorCode::FileNotFound;
    if (!QFileInfo(contentFile).isFile())
    {
        emit ZELFileAccessDeny(tr("Cannot open file for read %1\nError: %2")
                                   .arg(ZELLocale::isolated(contentFile), tr("It is not a regular file.")));
        return ZELErrorCode::AccessDenied;
    }
    m_lastPercent = 0;
    m_progressClock.start();
    emit progress(0);
    try
    {
        const int r = FileCipher::decryptFile(
            contentFile, target, cipher, key, &canceled,
            [this](quint64 done, quint64 total) { reportProgress(done, total); }, modified);
        if (r != 0)
        {
            ZLOG_ERROR << "Error during readFileHeader";
            return ZELErrorCode::ReadError;
        }
        return ZELErrorCode::NoError;
    }
    catch (const ZELWriteException &e)
    {
        // The reason the system gave when the target was created, not what errno holds by now.
        emit ZELCryptToError(
            tr("Cannot open file for write %1\nError: %2")
                .arg(ZELLocale::isolated(e.path()), Cindral::FileUtils::translatedSystemError(e.cause())));
        return ZELErrorCode::WriteError;
    }
    catch (const ZELException &e)
    {
        const int code = streamFailure(e.getErrorCode(), e.message(), contentFile, target);
        // The computer side has no full-disk answer of its own: it is a failed write.
        return code == ZELErrorCode::DiskFull ? int(ZELErrorCode::WriteError) : code;
    }
}
