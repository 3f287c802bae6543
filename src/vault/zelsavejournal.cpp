#include "vault/zelsavejournal.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/parallelsteps.h"
#include "core/zellogger.h"
#include "core/zelrenamejournal.h"
#include "core/zeltimeouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

#include <mutex>
#include <sys/stat.h>

namespace
{
const char kJournalName[] = "journal.dat";
// Renames of a journal go on this many threads once there are this many.
const int kRenameThreads = 4;
const int kRenamesOnThreads = 256;
// Past this many files or folders to sync, one sync of the file system makes them durable together: a device flush
// each would cost more than the files themselves.
const int kSyncEachUpTo = 8;

// Each temporary is still there as a file: a journal takes a missing one for one renamed already.
bool allPresent(const QStringList &files, QString *error)
{
    for (const QString &file : files)
    {
        struct stat st;
        if (::lstat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        {
            if (error)
                *error = QStringLiteral("%1 is gone").arg(file);
            return false;
        }
    }
    return true;
}

thread_local ZELSaveJournal *t_current = nullptr;
thread_local ZELSaveJournal::NoLockWait *t_noLockWait = nullptr;

// Temporaries of cancelled saves that could not be removed because their vault folder had gone (a pulled
// drive), by vault folder, relative to it: ours for certain, they go once the folder is back.
std::mutex s_unremovedMutex;
QHash<QString, QSet<QString>> s_unremoved;

// How a vault folder's journal is stored. It lists a few thousand paths at most; anything larger is not ours.
ZELRenameJournal::Form formOf(const QString &vaultFolder, const QByteArray &proofKey)
{
    return ZELRenameJournal::Form{0x424a524e, 64 * 1024 * 1024, "save journal", vaultFolder, proofKey};
}

// The key of a journal's proof: the vault's key, through an HMAC of a label of its own, so that it equals no key
// used for anything else.
QByteArray proofKeyOf(const ZELKey &vaultKey)
{
    const QByteArray key =
        QByteArray::fromRawData(reinterpret_cast<const char *>(vaultKey.constData()), vaultKey.size());
    return ZELRenameJournal::hmacSha256(key, QByteArrayLiteral("Brelwick vault save journal proof"));
}

// The folder of a clean path, as QFileInfo::path() gives it.
QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

bool isLowerHex(const QStringRef &text)
{
    for (const QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

// A stored path of a content file: a file id (32 hexadecimal digits) in a content folder.
bool isContentPath(const QString &rel)
{
    return rel.size() == 35 && rel.at(2) == QLatin1Char('/') && isLowerHex(rel.leftRef(2)) && isLowerHex(rel.midRef(3));
}

bool isPresent(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Removes a file the new state no longer names. A link in its place or as its folder is damage, never
// followed: the file it leads to lies outside the vault.
void removeOwnFile(const QString &path)
{
    const QFileInfo gone(path);
    if (!gone.exists() && !gone.isSymLink())
        return;
    if (Cindral::FileUtils::isLinkedEntry(path) || !gone.isFile())
    {
        ZLOG_ERROR << "save journal: not a file of ours, left alone:" << path;
        return;
    }
    // A file left over is listed by nothing; it costs space, never data.
    if (!QFile::remove(path))
        ZLOG_ERROR << "save journal: could not remove" << path;
}
} // namespace

ZELSaveJournal::ZELSaveJournal(const QString &vaultFolder, const ZELKey &vaultKey)
    : m_folder(QDir::cleanPath(vaultFolder)), m_proofKey(proofKeyOf(vaultKey))
{
}

ZELSaveJournal::~ZELSaveJournal()
{
    if (!m_done)
        cancel();
    if (t_current == this)
        t_current = nullptr;
}

QString ZELSaveJournal::journalPath(const QString &vaultFolder)
{
    return QDir::cleanPath(vaultFolder) + QLatin1Char('/') + QLatin1String(kJournalName);
}

ZELSaveJournal *ZELSaveJournal::current(const QString &vaultFolder)
{
    if (t_current && t_current->m_folder == QDir::cleanPath(vaultFolder))
        return t_current;
    return nullptr;
}

Cindral::FolderLock::Result ZELSaveJournal::lockFolder(const QString &vaultFolder, Cindral::FolderLock &lock,
                                                       int timeoutMs)
{
    const Cindral::FolderLock::Result result =
        lock.acquire(QDir::cleanPath(vaultFolder) + QStringLiteral("/version.dat"), t_noLockWait ? 0 : timeoutMs);
    if (result == Cindral::FolderLock::Busy && t_noLockWait)
        t_noLockWait->m_busyMet = true;
    return result;
}

bool ZELSaveJournal::isFolderBusy(const QString &vaultFolder)
{
    Cindral::FolderLock probe;
    return probe.acquire(QDir::cleanPath(vaultFolder) + QStringLiteral("/version.dat"), 0) == Cindral::FolderLock::Busy;
}

ZELSaveJournal::NoLockWait::NoLockWait() : m_previous(t_noLockWait)
{
    t_noLockWait = this;
}

ZELSaveJournal::NoLockWait::~NoLockWait()
{
    t_noLockWait = m_previous;
}

bool ZELSaveJournal::NoLockWait::isActive()
{
    return t_noLockWait != nullptr;
}

void ZELSaveJournal::NoLockWait::noteBusyHere()
{
    if (t_noLockWait)
        t_noLockWait->m_busyHereMet = true;
}

bool ZELSaveJournal::replaces(const QString &target) const
{
    const QString clean = QDir::cleanPath(target);
    for (const Step &step : m_steps)
        if (!step.from.isEmpty() && step.to == clean)
            return true;
    return false;
}

QString ZELSaveJournal::relativePath(const QString &path) const
{
    return ZELRenameJournal::storedPath(m_folder, path);
}

bool ZELSaveJournal::stageReplacement(const QString &temporary, const QString &target, Finished finished,
                                      bool nameSynced, bool contentSynced, Cindral::AtomicFile::Target known)
{
    const QString from = relativePath(temporary);
    const QString to = relativePath(target);
    if (m_done || from.isEmpty() || to.isEmpty() || folderOf(from) != folderOf(to) ||
        !Cindral::AtomicFile::isTemporaryName(QFileInfo(from).fileName()) || to == QLatin1String(kJournalName))
    {
        ZLOG_ERROR << "save journal: refused to replace" << target << "by" << temporary;
        QFile::remove(temporary);
        return false;
    }
    const QString base = m_folder + QLatin1Char('/');
    m_steps.append({base + from, base + to, std::move(finished), nameSynced, contentSynced, known});
    return true;
}

void ZELSaveJournal::lockReplacement(const QString &temporary)
{
    // A volume without locks has none to keep.
    m_replacementLock.acquire(temporary, 0);
}

bool ZELSaveJournal::stageRemoval(const QString &path)
{
    const QString rel = relativePath(path);
    if (m_done || rel.isEmpty() || rel == QLatin1String(kJournalName))
    {
        ZLOG_ERROR << "save journal: refused to remove" << path;
        return false;
    }
    const QString target = m_folder + QLatin1Char('/') + rel;
    if (m_removals.contains(target))
        return true;
    m_removals.insert(target);
    m_steps.append({QString(), target, Finished(), false, true, Cindral::AtomicFile::Target::Unknown});
    return true;
}

void ZELSaveJournal::unstage(const QString &temporary)
{
    const QString from = QDir::cleanPath(temporary);
    for (int i = 0; i < m_steps.size(); ++i)
        if (m_steps.at(i).from == from)
        {
            m_steps.removeAt(i);
            return;
        }
}

void ZELSaveJournal::finishAll(bool committed)
{
    m_done = true;
    const QList<Step> steps = m_steps;
    m_steps.clear();
    m_removals.clear();
    for (const Step &step : steps)
        if (step.finished)
            step.finished(committed);
}

void ZELSaveJournal::removeTemporaries()
{
    QStringList missed;
    for (const Step &step : qAsConst(m_steps))
        if (!step.from.isEmpty() && !QFile::remove(step.from))
            missed << relativePath(step.from);
    if (missed.isEmpty() || QFileInfo(m_folder).isDir())
        return;
    std::lock_guard<std::mutex> guard(s_unremovedMutex);
    QSet<QString> &set = s_unremoved[m_folder];
    for (const QString &relative : qAsConst(missed))
        if (!relative.isEmpty())
            set.insert(relative);
}

QStringList ZELSaveJournal::takeUnremoved(const QString &vaultFolder)
{
    std::lock_guard<std::mutex> guard(s_unremovedMutex);
    const QSet<QString> set = s_unremoved.take(QDir::cleanPath(vaultFolder));
    return QStringList(set.cbegin(), set.cend());
}

void ZELSaveJournal::cancel()
{
    if (m_done)
        return;
    removeTemporaries();
    finishAll(false);
}

bool ZELSaveJournal::play(const QString &base, const QList<Step> &steps, QString *error)
{
    QVector<const Step *> renames;
    QSet<QString> folders;
    for (const Step &step : steps)
        if (!step.from.isEmpty())
        {
            renames.append(&step);
            folders.insert(folderOf(step.to));
        }
    std::mutex failureMutex;
    bool told = false;
    auto renameOne = [&](const Step &step) {
        struct stat st;
        // Already renamed by an earlier, interrupted run.
        if (::lstat(QFile::encodeName(step.from).constData(), &st) != 0)
            return true;
        if (!S_ISREG(st.st_mode))
        {
            ZLOG_ERROR << "save journal: not a file of ours, left alone:" << step.from;
            return true;
        }
        QString why;
        if (Cindral::AtomicFile::renameOver(step.from, step.to, &why, step.known))
            return true;
        ZLOG_ERROR << "save journal: rename" << step.from << "to" << step.to << "failed:" << why;
        std::lock_guard<std::mutex> guard(failureMutex);
        if (error && !told)
            *error = why;
        told = true;
        return false;
    };
    // Content comes first in a journal, then the indexes that name it, the root index last. The content is renamed
    // on a few threads (a batch of new files renames thousands, in their separate folders); the rest follows one by
    // one in its order once all of it is in place, so that no index switches before what it names.
    int content = 0;
    while (content < renames.size() && isContentPath(renames.at(content)->to.mid(base.size() + 1)))
        ++content;
    bool ok = Cindral::runSteps(content, kRenameThreads, kRenamesOnThreads,
                                [&](int index) { return renameOne(*renames.at(index)); });
    for (int index = content; ok && index < renames.size(); ++index)
        ok = renameOne(*renames.at(index));
    if (folders.size() > kSyncEachUpTo)
        Cindral::AtomicFile::syncFileSystem(base);
    else
        Cindral::AtomicFile::syncFolders(folders.values());
    if (!ok)
        return false;
    for (const Step &step : steps)
    {
        if (step.from.isEmpty())
            removeOwnFile(step.to);
    }
    return true;
}

bool ZELSaveJournal::commit()
{
    if (m_done)
        return true;
    if (isPresent(journalPath(m_folder)) && !finishPending(m_folder, m_proofKey, nullptr))
    {
        cancel();
        return false;
    }
    if (m_steps.isEmpty())
    {
        finishAll(true);
        return true;
    }

    // The temporaries handed over without their sync (the indexes of a save, the new contents of a sync run) reach
    // the disk together, before anything names them, and so do the names of the temporaries in their folders; many of
    // them in one sync of the file system.
    QStringList unsynced;
    QSet<QString> folders;
    for (const Step &step : qAsConst(m_steps))
        if (!step.from.isEmpty())
        {
            if (!step.contentSynced)
                unsynced.append(step.from);
            if (!step.nameSynced)
                folders.insert(folderOf(step.from));
        }
    const bool together = m_steps.size() > 1 && unsynced.size() + folders.size() > kSyncEachUpTo;
    {
        QString why;
        if (together ? !allPresent(unsynced, &why) || !Cindral::AtomicFile::syncFileSystem(m_folder, &why)
                     : !Cindral::AtomicFile::syncFiles(unsynced, &why))
        {
            ZLOG_ERROR << "save journal: cannot sync the new files of" << m_folder << why;
            cancel();
            return false;
        }
    }

    // One file: its own rename is the single step.
    if (m_steps.size() == 1)
    {
        const Step step = m_steps.first();
        if (step.from.isEmpty())
        {
            removeOwnFile(step.to);
            finishAll(true);
            return true;
        }
        QString why;
        if (!Cindral::AtomicFile::renameOver(step.from, step.to, &why, step.known))
        {
            ZLOG_ERROR << "rename" << step.from << "to" << step.to << "failed:" << why;
            cancel();
            return false;
        }
        Cindral::AtomicFile::syncFolder(folderOf(step.to));
        finishAll(true);
        return true;
    }

    // The names of the temporaries must be on disk before a journal that names them.
    if (!together)
    {
        QString why;
        if (!Cindral::AtomicFile::syncFolders(folders.values(), &why))
        {
            ZLOG_ERROR << "save journal: cannot sync the folders of" << m_folder << why;
            cancel();
            return false;
        }
    }

    QList<ZELRenameJournal::Step> stored;
    for (const Step &step : qAsConst(m_steps))
        stored.append({step.from, step.to});
    QString why;
    if (!ZELRenameJournal::write(journalPath(m_folder), formOf(m_folder, m_proofKey), stored, &why))
    {
        cancel();
        return false;
    }

    // Decided: from here on a crash or a failure is finished by the next save or opening.
    if (play(m_folder, m_steps, &why))
    {
        if (!QFile::remove(journalPath(m_folder)))
            ZLOG_ERROR << "save journal: cannot remove" << journalPath(m_folder);
        Cindral::AtomicFile::syncFolder(m_folder);
    }
    else
    {
        ZLOG_ERROR << "save journal: the save is finished at the next save or opening of" << m_folder;
    }
    finishAll(true);
    return true;
}

bool ZELSaveJournal::completePending(const QString &vaultFolder, const ZELKey *vaultKey, QStringList *targets)
{
    return finishPending(vaultFolder, vaultKey ? proofKeyOf(*vaultKey) : QByteArray(), targets);
}

bool ZELSaveJournal::finishPending(const QString &vaultFolder, const QByteArray &proofKey, QStringList *targets)
{
    const QString path = journalPath(vaultFolder);
    QList<ZELRenameJournal::Step> stored;
    ZELRenameJournal::Proof proof = ZELRenameJournal::NoProof;
    switch (ZELRenameJournal::read(path, formOf(vaultFolder, proofKey), &stored, &proof))
    {
    case ZELRenameJournal::Absent:
    case ZELRenameJournal::Discarded:
        return true;
    case ZELRenameJournal::Unreadable:
        return false;
    case ZELRenameJournal::Read:
        break;
    }
    if (proof == ZELRenameJournal::Unchecked)
    {
        ZLOG_WARNING << "save journal:" << path << "is left for an opening that knows the vault's key";
        return false;
    }
    // Removing is proven the program's own only by a journal written with the vault's key.
    QList<Step> steps;
    int notRemoved = 0;
    for (const ZELRenameJournal::Step &step : qAsConst(stored))
    {
        if (step.from.isEmpty() && proof != ZELRenameJournal::Proven)
            ++notRemoved;
        else
            steps.append({step.from, step.to, Finished(), false, true, Cindral::AtomicFile::Target::Unknown});
    }
    if (notRemoved > 0)
        ZLOG_WARNING << "save journal:" << path
                     << (proof == ZELRenameJournal::WrongProof ? "was not written with the vault's key;"
                                                               : "carries no proof that the vault's key wrote it;")
                     << "its renames are made, its" << notRemoved << "removals are not";

    ZLOG_WARNING << "finishing the interrupted save recorded in" << path;
    if (!play(QFileInfo(vaultFolder).canonicalFilePath(), steps, nullptr))
        return false;
    if (!QFile::remove(path))
    {
        ZLOG_ERROR << "save journal: cannot remove" << path;
        return false;
    }
    Cindral::AtomicFile::syncFolder(vaultFolder);
    if (targets)
        for (const Step &step : qAsConst(steps))
            if (!step.from.isEmpty())
                targets->append(step.to);
    return true;
}

// ---- Use ---------------------------------------------------------------------------------------------

ZELSaveJournal::Use::Use(const QString &vaultFolder, const ZELKey &vaultKey)
{
    m_journal = current(vaultFolder);
    if (m_journal)
        return;
    m_own = new ZELSaveJournal(vaultFolder, vaultKey);
    m_journal = m_own;
    m_previous = t_current;
    t_current = m_own;
    switch (lockFolder(vaultFolder, m_lock, ZELTimeouts::lockTimeoutMs()))
    {
    case Cindral::FolderLock::Missing:
        ZLOG_ERROR << "save journal: the vault folder" << vaultFolder << "is not there";
        m_usable = false;
        return;
    case Cindral::FolderLock::Busy:
        ZLOG_ERROR << "save journal: another program kept saving" << vaultFolder << "; the save is tried again later";
        m_usable = false;
        return;
    case Cindral::FolderLock::Held:
    case Cindral::FolderLock::Unsupported:
        break;
    }
    // A journal left behind is finished before anything new is written: with the lock held, its save has ended.
    m_usable = finishPending(vaultFolder, m_own->m_proofKey, nullptr);
    // Its last steps may have put a new "version.dat" in place (a new name or an upgrade of the vault): the lock of the
    // old file keeps nobody out any more, so the new one's is taken. Nothing is written yet that another save could
    // meet.
    if (m_usable && m_lock.isHeld() && !m_lock.holds(QDir::cleanPath(vaultFolder) + QStringLiteral("/version.dat")))
    {
        const Cindral::FolderLock::Result relocked = lockFolder(vaultFolder, m_lock, ZELTimeouts::lockTimeoutMs());
        if (relocked == Cindral::FolderLock::Busy || relocked == Cindral::FolderLock::Missing)
        {
            ZLOG_ERROR << "save journal: another program saves" << vaultFolder << "; the save is tried again later";
            m_usable = false;
        }
    }
}

ZELSaveJournal::Use::~Use()
{
    if (!m_own)
        return;
    t_current = m_previous;
    delete m_own;
}

bool ZELSaveJournal::Use::finish()
{
    if (!m_own)
        return true;
    if (!m_usable)
    {
        m_own->cancel();
        return false;
    }
    return m_own->commit();
}

void ZELSaveJournal::Use::cancel()
{
    if (m_own)
        m_own->cancel();
}
