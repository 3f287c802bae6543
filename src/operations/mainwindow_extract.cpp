// mainwindow_extract.cpp: extracting vault items into a folder of the computer.

#include "window/mainwindow.h"

#include "vault/zelvault.h"

#include "ui_mainwindow.h"

#include "core/detachedwork.h"
#include "core/fileutils.h"
#include "core/presencecheck.h"
#include "core/zelexception.h"
#include "core/zellocale.h"
#include "core/zellogger.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfiledialog.h"
#include "dialogs/zelprogressdialog.h"
#include "operations/mainwindow_batch.h"
#include "operations/zelcryptothread.h"
#include "platform/utils.h"
#include "vault/itemstopaths.h"
#include "vault/zelextractbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPair>
#include <QSet>
#include <QUuid>
#include <QVector>

#include <atomic>
#include <limits>
#include <memory>
#include <sys/stat.h>

namespace
{
// A name from an index that is to become one component of a path on this computer.
bool isUsableLocalName(const QString &name, bool fat)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar(0)) || name.toUtf8().size() > 255)
        return false;
    if (!fat)
        return true;
    static const QString forbidden = QStringLiteral("\"*:<>?\\|");
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c))
            return false;
    return !name.endsWith(QLatin1Char('.')) && !name.endsWith(QLatin1Char(' '));
}

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Whether `path` is `base` + "/" + usable names, none of the folders on the way being a link that could
// lead out of the chosen folder.
bool staysBelow(const QString &base, const QString &path, bool isFolder, bool fat)
{
    const QString prefix = base == QLatin1String("/") ? base : base + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return false;
    const QStringList names = path.mid(prefix.size()).split(QLatin1Char('/'));
    QString walked = base == QLatin1String("/") ? QString() : base;
    for (int i = 0; i < names.size(); ++i)
    {
        if (!isUsableLocalName(names.at(i), fat))
            return false;
        walked += QLatin1Char('/') + names.at(i);
        // A file that is a link is replaced, never written through; a folder that is one is refused.
        if ((i + 1 < names.size() || isFolder) && isLink(walked))
            return false;
    }
    return true;
}
} // namespace

bool MainWindow::canDecrypt(QList<ZELItem *> items)
{
    if (items.isEmpty())
        return false;
    for (ZELItem *item : items)
        if (!item || item->GetClassID() == ZELItem::ClassVault || item->GetClassID() == ZELItem::ClassFileSystem)
            return false;
    return true;
}

void MainWindow::on_actionDecrypt_File_triggered()
{
    stopTimeOut();
    try
    {
        ZELFileDialog dialog(this, tr("Please choose a folder to extract the file(s) to:"), QStringLiteral("/"));
        dialog.setWindowTitle(tr("Please choose a folder to extract the file(s) to:"));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOptions(dialog.options() | QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        m_dialogHost->attach(&dialog);
        if (dialog.exec() == QDialog::Accepted)
        {
            const QString target = dialog.selectedFiles().value(0);
            if (!target.isEmpty())
            {
                QList<ZELItem *> items = selectedVaultItems();
                decryptItems(items, target);
            }
        }
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QStringList{tr("OK")});
    }
    if (!isRavelin)
        startTimeOut();
}

// One call of decryptItems: what its steps share, from the listing of the items to the closing messages.
class MainWindow::ExtractRun
{
public:
    ExtractRun(MainWindow *window, BatchScope &batch, ZELCryptoThread &worker, ZELProgressDialog &dialog,
               const QString &base)
        : m_window(window), m_batch(batch), m_worker(worker), m_dialog(dialog), m_base(base),
          m_title(window->appTitle())
    {
    }

    // The jobs of the items, leaving out (and telling) those that cannot be extracted; their total size.
    qint64 list(const QList<ZELItem *> &items);
    // Whether the extraction may begin: its vaults are there, the target has room for it, and its record is written
    // (told when not).
    bool prepare();
    // Extracts the jobs one after the other, until the end, a cancel or a stop.
    void extractAll(qint64 total);
    // The closing messages after the batch ended; the batch's result.
    bool finish();
    void stop() { m_goOn = false; }

private:
    enum class Admit
    {
        Extract,
        Skip,
        End
    };
    // Whether job `job` is extracted: a file that may be written (after the replace question), or a folder
    // made here.
    Admit admit(const strItemToEncrypt &job, bool present);
    // Runs the worker on the files of the jobs `run` (written into the batch, put in place when it commits); the
    // file a run stops at is answered here, and the run goes on after it.
    void extractFiles(QList<int> run);
    // Puts what the batch holds in place; the files that could not be are told at the end.
    void commitBatch();
    // Takes the files of the batch's last commit that did not go in place.
    void noteFailedCommit(int result);
    // The answer to a content file that cannot be read: true to try again.
    bool askAboutUnreadable(const strItemToEncrypt &job);
    void deleteReference(const strItemToEncrypt &job);
    // Told for a name that may not become a file on this computer.
    void tellBadName(const QString &name);
    // A batch stopped by the window (a lock, a close) or its vault going: the batch ends.
    bool endIfStopped();
    // Whether the target's disk has room for what the files will take; told when not.
    bool hasRoom();
    // Whether a job with this target is one of an earlier job's name (a vault of an old format may hold two items
    // of one name in a folder): it is left out then, and told at the end.
    bool takesAnEarlierName(int at);
    // The vaults that went while their files were extracted are not available until they are back.
    void leaveGoneVaults();
    QStringList vaultFolders() const;
    bool completed() const;

    MainWindow *m_window;
    BatchScope &m_batch;
    ZELCryptoThread &m_worker;
    ZELProgressDialog &m_dialog;
    const QString m_base;
    const QString m_title;
    bool m_goOn = true;
    bool m_everyItem = true;
    // Items refused or failed (not skipped by the user's " No "): no "extracted" message then.
    bool m_refusedAny = false;
    int m_last = ZELErrorCode::NoError;
    // The job a failure stopped the batch at: it and the files after it were not extracted.
    int m_stoppedAt = -1;
    QList<strItemToEncrypt> m_jobs;
    // Per job: whether its file went into the batch, and whether it then failed to go in place.
    QVector<char> m_written;
    QVector<char> m_failed;
    ZELExtractBatch m_extract;
    // Targets of this batch folded to lower case, on FAT, where two names that differ in case are one file.
    QSet<QString> m_foldedTargets;
    quint64 m_remain = 0;
    QElapsedTimer m_repaintClock;
    bool m_fat = false;
    bool m_yesToAll = false;
    // Folders refused: nothing below them is extracted.
    QStringList m_refused;
    // The vaults of the items (id and folder).
    QList<QPair<QUuid, QString>> m_vaults;
    // A vault's folder went while its files were read: not available, no damage.
    bool m_vaultWent = false;
    // The target's disk was full.
    bool m_diskFull = false;
    // The targets so far, as folder or file; the jobs left out for an earlier job's name, and the folders among them.
    QHash<QString, bool> m_targets;
    QList<int> m_sameName;
    QStringList m_sameNameFolders;
};

void MainWindow::ExtractRun::tellBadName(const QString &name)
{
    QMessageBox::information(m_window, m_title,
                             MainWindow::tr("The filename %1 contains characters that are not allowed on all "
                                            "platforms and cannot be copied.")
                                 .arg(ZELLocale::isolated(name)),
                             QMessageBox::Ok);
}

qint64 MainWindow::ExtractRun::list(const QList<ZELItem *> &items)
{
    qint64 total = 0;
    // A selected item whose stored name could climb out of the chosen folder is left out here, so
    // the listing goes on with the others.
    QList<ZELItem *> listed;
    for (ZELItem *item : items)
    {
        if (ZELItem::isAcceptableStoredName(item->GetDisplayName()))
        {
            listed << item;
            continue;
        }
        ZLOG_ERROR << "refusing to extract an item named" << item->GetDisplayName();
        m_everyItem = false;
        m_refusedAny = true;
        tellBadName(item->GetFullDisplayPath());
    }
    for (ZELItem *item : qAsConst(listed))
    {
        ZELVault *vault = nullptr;
        if (item->getVault(vault) != 0 || !vault)
            continue;
        const QPair<QUuid, QString> entry{vault->GetId(), vault->getFullPhysicalVaultPath()};
        if (!entry.second.isEmpty() && !m_vaults.contains(entry))
            m_vaults << entry;
    }
    if (!listed.isEmpty())
    {
        ZELItem *parent = listed.first()->GetParent();
        ZELItemTryLocker locker(parent ? parent : listed.first(), false, ZELTimeouts::lockTimeoutMs());
        if (!ItemsToPaths(listed, m_jobs, m_base == QLatin1String("/") ? QString() : m_base, total))
        {
            m_everyItem = false;
            m_refusedAny = true;
            QMessageBox::warning(m_window, m_window->windowTitle(),
                                 MainWindow::tr("The %1 can not extract some of the selected items.").arg(m_title),
                                 QMessageBox::Ok);
        }
    }
    return total;
}

bool MainWindow::ExtractRun::hasRoom()
{
    quint64 claimed = 0;
    for (const strItemToEncrypt &job : qAsConst(m_jobs))
        if (!job.isDir)
            claimed = ZELItem::addSizes(claimed, quint64(qMax<qint64>(job.size, 0)));
    if (claimed == 0)
        return true;
    // The look may hang on a network volume that stopped answering: it runs away from the window, and no answer
    // refuses nothing.
    auto freeBytes = std::make_shared<std::atomic<qint64>>(-1);
    const QString base = m_base;
    std::shared_ptr<DetachedWork> look;
    try
    {
        look = DetachedWork::start([freeBytes, base](const DetachedWork &) {
            quint64 bytes = 0;
            if (Utils::getFreeDisk(base, bytes))
                freeBytes->store(qint64(qMin<quint64>(bytes, quint64(std::numeric_limits<qint64>::max()))));
        });
    }
    catch (const std::exception &e)
    {
        ZLOG_WARNING << "the free space of" << m_base << "is not known:" << e.what();
        return true;
    }
    if (!look->waitWithEvents(ZELTimeouts::presenceCheckMs()) || freeBytes->load() < 0)
        return true;
    const quint64 room = quint64(freeBytes->load());
    if (claimed <= room)
        return true;
    // A record may claim more than its content file holds, and no more than that comes out of it.
    quint64 needed = 0;
    ZELFileSystem *root = ZELFileSystem::getInstance();
    for (int at = 0; at < m_jobs.size(); ++at)
    {
        const strItemToEncrypt &job = m_jobs.at(at);
        if (job.isDir)
            continue;
        if ((at & 255) == 255)
            QCoreApplication::processEvents();
        quint64 size = quint64(qMax<qint64>(job.size, 0));
        if (auto *file = item_cast<ZELFile *>(root->findItemByPath(job.targetPath)))
        {
            struct stat st;
            const QString content = file->getFullPhysicalFileName();
            if (!content.isEmpty() && ::lstat(QFile::encodeName(content).constData(), &st) == 0 && S_ISREG(st.st_mode))
                size = qMin(size, quint64(qMax<qint64>(st.st_size, 0)));
        }
        needed = ZELItem::addSizes(needed, size);
    }
    if (needed <= room)
        return true;
    ZLOG_WARNING << "extraction refused:" << needed << "bytes wanted," << room << "free in" << m_base;
    m_window->showMessage(QMessageBox::Warning, m_window->windowTitle(),
                          MainWindow::tr("The files cannot be extracted to [%1]: they need %2, but its disk has only "
                                         "%3 free.")
                              .arg(ZELLocale::isolated(QDir::toNativeSeparators(m_base)),
                                   Cindral::FileUtils::FileSizeToString(needed),
                                   Cindral::FileUtils::FileSizeToString(room)),
                          QStringList{MainWindow::tr("OK")});
    return false;
}

bool MainWindow::ExtractRun::prepare()
{
    if (m_jobs.isEmpty())
        return true;
    // Asked away from the window: a network vault that stopped answering would hang it.
    const QSet<QString> present = PresenceCheck::foldersPresent(vaultFolders(), ZELTimeouts::presenceCheckMs());
    for (const auto &vault : qAsConst(m_vaults))
        m_vaultWent = m_vaultWent || !present.contains(vault.second);
    if (m_vaultWent || m_batch.stopped(m_window) || !hasRoom())
    {
        m_everyItem = false;
        m_refusedAny = true;
        m_goOn = false;
        return false;
    }
    // The record names every folder a temporary goes into, the folders this extraction is about to make and the
    // files it may write under their own names.
    QStringList folders;
    QStringList made;
    QStringList files;
    QSet<QString> seen;
    for (const strItemToEncrypt &job : qAsConst(m_jobs))
    {
        if (job.isDir)
        {
            struct stat st;
            if (::lstat(QFile::encodeName(job.sourcePath).constData(), &st) != 0)
                made << job.sourcePath;
            continue;
        }
        files << job.sourcePath;
        const int slash = job.sourcePath.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash <= 0 ? QStringLiteral("/") : job.sourcePath.left(slash);
        if (!seen.contains(folder))
        {
            seen.insert(folder);
            folders << folder;
        }
    }
    QString error;
    if (m_extract.begin(m_base, folders, made, files, &error))
        return true;
    m_everyItem = false;
    m_refusedAny = true;
    m_goOn = false;
    m_window->showMessage(QMessageBox::Warning, m_window->windowTitle(),
                          QCoreApplication::translate("ZELCryptoThread", "Cannot open file for write %1\nError: %2")
                              .arg(ZELLocale::isolated(QDir::toNativeSeparators(m_base)),
                                   Cindral::FileUtils::translatedSystemError(error)),
                          QStringList{MainWindow::tr("OK")});
    return false;
}

bool MainWindow::ExtractRun::takesAnEarlierName(int at)
{
    const strItemToEncrypt &job = m_jobs.at(at);
    bool below = false;
    for (const QString &folder : qAsConst(m_sameNameFolders))
        below = below || job.sourcePath.startsWith(folder + QLatin1Char('/'));
    const auto earlier = m_targets.constFind(job.sourcePath);
    // Two folders of one name become one folder.
    if (!below && (earlier == m_targets.cend() || (job.isDir && earlier.value())))
    {
        m_targets.insert(job.sourcePath, job.isDir);
        return false;
    }
    ZLOG_WARNING << "not extracted: an earlier item has the name of" << job.targetPath;
    m_sameName << at;
    if (job.isDir && !below)
        m_sameNameFolders << job.sourcePath;
    m_everyItem = false;
    m_refusedAny = true;
    return true;
}

void MainWindow::ExtractRun::extractAll(qint64 total)
{
    if (!prepare())
        return;
    Cindral::FileUtils::ZELFileSystemType kind = Cindral::FileUtils::Other;
    (void)Cindral::FileUtils::getFileSystemType(QFileInfo(m_base).absoluteFilePath(), &kind);
    m_fat = kind == Cindral::FileUtils::FAT;

    m_dialog.setTotalSize(quint64(qMax<qint64>(total, 0)));
    m_remain = quint64(qMax<qint64>(total, 0));
    m_written = QVector<char>(m_jobs.size(), 0);
    m_failed = QVector<char>(m_jobs.size(), 0);
    m_worker.setExtractBatch(&m_extract);
    // The files go to the worker in runs: from one question (an existing target) to the next. A run's files are put
    // in place together, when the batch commits.
    QList<int> run;
    bool ended = false;
    for (int at = 0; at < m_jobs.size(); ++at)
    {
        const strItemToEncrypt &job = m_jobs.at(at);
        // The window answers while a long list is looked at.
        if ((at & 255) == 255)
            QCoreApplication::processEvents();
        if (m_dialog.cancelRequested || m_worker.isCanceled() || !m_goOn)
            break;
        if (m_batch.stopped(m_window))
        {
            m_everyItem = false;
            ended = true;
            break;
        }
        if (takesAnEarlierName(at))
            continue;
        if (m_fat && !job.isDir)
        {
            // The earlier file of the same name goes in place first, so that this one meets it as an existing file.
            const QString folded = job.sourcePath.toLower();
            if (m_foldedTargets.contains(folded))
            {
                extractFiles(run);
                run.clear();
                commitBatch();
                m_foldedTargets.clear();
                if (!m_goOn || m_batch.stopped(m_window))
                    break;
            }
            m_foldedTargets.insert(folded);
        }
        struct stat st;
        const bool present = !job.isDir && ::lstat(QFile::encodeName(job.sourcePath).constData(), &st) == 0;
        if (present && !m_yesToAll && !run.isEmpty())
        {
            extractFiles(run);
            run.clear();
            if (!m_goOn || m_dialog.cancelRequested || m_worker.isCanceled() || m_batch.stopped(m_window))
                break;
        }
        const Admit admitted = admit(job, present);
        if (admitted == Admit::Skip)
            continue;
        if (admitted == Admit::End)
        {
            ended = true;
            break;
        }
        run << at;
    }
    // The files listed before a stop of the batch's own (a folder that cannot be made) are extracted still; a cancel,
    // a lock or a close ends the batch where it is.
    if (!ended && !m_dialog.cancelRequested && !m_worker.isCanceled() && !m_batch.stopped(m_window))
        extractFiles(run);
    commitBatch();
}

void MainWindow::ExtractRun::noteFailedCommit(int result)
{
    const QList<int> failed = m_extract.failed();
    if (result == ZELErrorCode::NoError && failed.isEmpty())
        return;
    for (int tag : failed)
    {
        if (tag >= 0 && tag < m_failed.size())
            m_failed[tag] = 1;
        if (m_stoppedAt < 0 || tag < m_stoppedAt)
            m_stoppedAt = tag;
    }
    m_last = result == ZELErrorCode::NoError ? int(ZELErrorCode::WriteError) : result;
    m_diskFull = m_diskFull || m_last == ZELErrorCode::DiskFull;
    m_goOn = false;
}

void MainWindow::ExtractRun::commitBatch()
{
    // Also after a cancel or a stop: what was written whole is put in place, as far as it got.
    if (m_extract.pendingCount() == 0)
        return;
    // A run of its own clears the worker's cancel flag, which tells the end of the batch about a cancel.
    const bool canceled = m_worker.isCanceled();
    ZELCryptoRequest commit;
    commit.mode = ZELCryptoMode::Commit;
    noteFailedCommit(m_window->runWorker(m_worker, commit));
    if (canceled)
        m_worker.progress_canceled();
    m_window->onLocalFileSystemChanged(m_base);
}

MainWindow::ExtractRun::Admit MainWindow::ExtractRun::admit(const strItemToEncrypt &job, bool present)
{
    bool below = false;
    for (const QString &r : qAsConst(m_refused))
        below = below || job.sourcePath.startsWith(r + QLatin1Char('/'));
    if (below)
        return Admit::Skip;
    if (!staysBelow(m_base, job.sourcePath, job.isDir, m_fat))
    {
        ZLOG_ERROR << "refusing to extract" << job.targetPath << "to" << job.sourcePath;
        m_refused << job.sourcePath;
        m_everyItem = false;
        m_refusedAny = true;
        tellBadName(job.targetPath);
        return Admit::Skip;
    }
    if (job.isDir)
    {
        int err = 0;
        if (!Cindral::FileUtils::makePath(job.sourcePath, err))
        {
            // Which folder and why, as a file's failure says it.
            QMessageBox::warning(m_window, m_window->windowTitle(),
                                 MainWindow::tr("The %1 can not create a directory on your path.").arg(m_title) +
                                     QLatin1Char('\n') +
                                     MainWindow::tr("Cannot create the folder %1\nError: %2")
                                         .arg(ZELLocale::isolated(QDir::toNativeSeparators(job.sourcePath)),
                                              Cindral::FileUtils::systemErrorText(err)),
                                 QMessageBox::Ok);
            m_goOn = false;
        }
        return Admit::Skip;
    }
    if (!m_yesToAll && present)
    {
        const int answer = m_window->showMessage(
            QMessageBox::Question, m_title,
            MainWindow::tr("The folder already contains a file '%1'. Would you like to replace the existing file?")
                .arg(ZELLocale::isolated(job.sourcePath)),
            QStringList{MainWindow::tr(" Yes "), MainWindow::tr("Yes to All"), MainWindow::tr(" No ")});
        // Only the lock closes the box unanswered: the file stays, and the batch ends.
        if (answer < 0 || m_batch.stopped(m_window))
        {
            m_everyItem = false;
            m_goOn = false;
            return Admit::End;
        }
        if (answer == 2)
        {
            m_everyItem = false;
            return Admit::Skip;
        }
        if (answer == 1)
            m_yesToAll = true;
    }
    return Admit::Extract;
}

bool MainWindow::ExtractRun::endIfStopped()
{
    if (!m_batch.stopped(m_window))
        return false;
    m_everyItem = false;
    m_goOn = false;
    return true;
}

void MainWindow::ExtractRun::extractFiles(QList<int> run)
{
    while (!run.isEmpty())
    {
        if (endIfStopped())
            return;
        ZELCryptoRequest request;
        request.mode = ZELCryptoMode::DecryptRun;
        for (int at : qAsConst(run))
        {
            request.runJobs << m_jobs.at(at);
            request.runTags << at;
        }
        int accounted = 0;
        auto account = [&](int upTo) {
            for (; accounted < upTo; ++accounted)
                m_remain -= qMin(m_remain, quint64(qMax<qint64>(request.runJobs.at(accounted).size, 0)));
        };
        const QMetaObject::Connection shown =
            QObject::connect(&m_worker, &ZELCryptoThread::runJobStarted, &m_dialog, [&](int index) {
                account(index);
                const strItemToEncrypt &job = request.runJobs.at(index);
                m_dialog.setRemainSize(m_remain);
                m_dialog.setCurItemSize(quint64(qMax<qint64>(job.size, 0)));
                m_dialog.setItemValue(0);
                m_dialog.setTaskInformation(MainWindow::tr("Decrypting..."), job.targetPath);
                if (!m_repaintClock.isValid() || m_repaintClock.elapsed() > 100)
                {
                    m_window->onLocalFileSystemChanged(m_base);
                    m_repaintClock.start();
                }
            });
        try
        {
            m_last = m_window->runWorker(m_worker, request);
        }
        catch (...)
        {
            QObject::disconnect(shown);
            throw;
        }
        QObject::disconnect(shown);
        const int done = qMin(m_worker.runDone, run.size());
        for (int k = 0; k < done; ++k)
            m_written[run.at(k)] = 1;
        account(qMin(done + 1, run.size()));
        // A commit on the way that failed took files of earlier runs with it.
        if (m_last == ZELErrorCode::WriteError || m_last == ZELErrorCode::DiskFull)
            noteFailedCommit(ZELErrorCode::NoError);
        if (endIfStopped())
            return;
        if (m_last == ZELErrorCode::NoError || done >= run.size())
            return;
        const int at = run.at(done);
        run = run.mid(done + 1);
        const strItemToEncrypt &job = m_jobs.at(at);
        if (m_last == ZELErrorCode::InvalidFileName)
        {
            tellBadName(job.targetPath);
            m_goOn = false;
        }
        else if (m_last == ZELErrorCode::VaultNotFound)
        {
            // Not available: no question about the file, which is not damaged; told when the batch ends.
            m_vaultWent = true;
            m_everyItem = false;
            m_goOn = false;
            return;
        }
        else if (m_last == ZELErrorCode::FileNotFound)
        {
            if (askAboutUnreadable(job))
                run.prepend(at);
            if (m_goOn)
                continue;
            return;
        }
        else
        {
            m_diskFull = m_diskFull || m_last == ZELErrorCode::DiskFull;
            m_goOn = false;
        }
        if (!m_goOn && (m_stoppedAt < 0 || at < m_stoppedAt) && m_last != ZELErrorCode::ActionCancelled)
            m_stoppedAt = at;
        return;
    }
}

bool MainWindow::ExtractRun::askAboutUnreadable(const strItemToEncrypt &job)
{
    m_window->setCursor(Qt::ArrowCursor);
    const int answer = m_window->showMessage(
        QMessageBox::Question, m_window->windowTitle(),
        QCoreApplication::translate("ZELFile", "The file [%1] is invalid and cannot be opened or "
                                               "decrypted. It is either corrupt, been tampered with or "
                                               "belongs to another license.")
                .arg(ZELLocale::isolated(job.targetPath)) +
            QLatin1Char('\n') +
            QCoreApplication::translate("ZELFile", "You can either delete the file reference or check if "
                                                   "the drive is connected and try again."),
        QStringList{MainWindow::tr("Try Again"), MainWindow::tr("Ignore"), MainWindow::tr("Cancel"),
                    MainWindow::tr("Delete file reference")});
    if (endIfStopped())
        return false;
    if (answer == 0)
        return true;
    m_everyItem = false;
    if (answer == 2)
        m_goOn = false;
    if (answer == 3)
        deleteReference(job);
    return false;
}

void MainWindow::ExtractRun::deleteReference(const strItemToEncrypt &job)
{
    const int cut = job.targetPath.lastIndexOf(QLatin1Char('/'));
    auto *container =
        item_cast<ZELItemContainer *>(ZELFileSystem::getInstance()->findItemByPath(job.targetPath.left(cut)));
    if (!container)
        return;
    {
        ZELItemTryLocker locker(container, true, ZELTimeouts::lockTimeoutMs());
        container->deleteItem_imp(job.targetPath.mid(cut + 1));
    }
    m_window->onFileSystemChanged(container);
    m_window->updateView(container);
}

bool MainWindow::ExtractRun::completed() const
{
    return m_goOn && !m_vaultWent && m_stoppedAt < 0 && !m_dialog.cancelRequested && !m_worker.isCanceled() &&
           !m_batch.stopped(m_window);
}

QStringList MainWindow::ExtractRun::vaultFolders() const
{
    QStringList folders;
    for (const auto &vault : qAsConst(m_vaults))
        folders << vault.second;
    return folders;
}

void MainWindow::ExtractRun::leaveGoneVaults()
{
    m_batch.m_vaultGone = true;
    const QSet<QString> present = PresenceCheck::foldersPresent(vaultFolders(), ZELTimeouts::presenceCheckMs());
    for (const auto &entry : qAsConst(m_vaults))
    {
        if (present.contains(entry.second))
            continue;
        for (ZELItem *item : ZELFileSystem::getInstance()->children())
            if (auto *vault = item_cast<ZELVault *>(item); vault && vault->GetId() == entry.first)
                m_window->vaultFolderWent(vault);
    }
}

bool MainWindow::ExtractRun::finish()
{
    try
    {
        commitBatch();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "the extracted files could not be put in place:" << e.what();
    }
    m_extract.end(completed());
    m_dialog.setMainValue(100);
    if (m_vaultWent)
        leaveGoneVaults();
    if (m_batch.vaultGone())
    {
        m_dialog.close();
        m_window->endStoppedBatch(m_batch);
        m_everyItem = false;
    }
    m_batch.end();
    m_window->onCrytoWorkerCompleted();
    m_dialog.close();
    m_window->setCursor(Qt::ArrowCursor);
    if (m_dialog.cancelRequested || m_worker.isCanceled())
        return false;
    if (m_stoppedAt >= 0 && !m_batch.vaultGone())
    {
        // Exactly the files from there on that are not in place: a commit may have failed for some before them.
        int notDone = 0;
        for (int at = m_stoppedAt; at < m_jobs.size(); ++at)
            notDone += !m_jobs.at(at).isDir && (!m_written.value(at) || m_failed.value(at)) ? 1 : 0;
        const QString text =
            m_diskFull ? MainWindow::tr("The extraction stopped at [%1] because the disk is full. Files not extracted: "
                                        "%2.")
                       : MainWindow::tr("The extraction stopped at [%1]. Files not extracted: %2.");
        m_window->showMessage(QMessageBox::Warning, m_window->windowTitle(),
                              text.arg(ZELLocale::isolated(m_jobs.at(m_stoppedAt).targetPath)).arg(notDone),
                              QStringList{MainWindow::tr("OK")});
    }
    if (!m_sameName.isEmpty() && !m_batch.vaultGone())
        m_window->showMessage(
            QMessageBox::Warning, m_window->windowTitle(),
            MainWindow::tr("The vault holds another item of the same name in the same folder, so [%1] was not "
                           "extracted. Items not extracted: %2.")
                .arg(ZELLocale::isolated(m_jobs.at(m_sameName.first()).targetPath))
                .arg(m_sameName.size()),
            QStringList{MainWindow::tr("OK")});
    if (m_goOn && m_last == ZELErrorCode::NoError && !m_refusedAny && !m_window->isLocked())
        QMessageBox::information(
            m_window, m_window->windowTitle(),
            MainWindow::tr("Selected files are extracted to: [%1]").arg(ZELLocale::isolated(m_base)), QMessageBox::Ok);
    return m_goOn && m_everyItem;
}

bool MainWindow::decryptItems(QList<ZELItem *> &items, QString target)
{
    ZLOG_DEBUG << "decryptItems to " << target;
    // Nothing is extracted while locked, and nothing for a drop whose items were all gone.
    if (items.isEmpty() || isLocked())
        return false;
    if (!isRavelin)
        startTimeOut();

    BatchScope batch(this);
    {
        ZELVault *vault = nullptr;
        if (items.first()->getVault(vault) == 0 && vault)
            batch.setVault(vault->GetId(), vault->GetDisplayName());
    }
    ZELCryptoThread worker;
    ZELProgressDialog dialog(this, progressDialogs);
    connectWorker(worker, dialog);
    dialog.show();
    dialog.setMainProgressVisible(!(items.size() == 1 && items.first()->GetClassID() != ZELItem::ClassFolder));

    QString base = target;
    if (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    ExtractRun run(this, batch, worker, dialog, base);
    try
    {
        run.extractAll(run.list(items));
    }
    catch (const std::exception &e)
    {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QStringList{tr("OK")});
        run.stop();
    }
    return run.finish();
}
