#include "vault/zelsavejournal.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/parallelsteps.h"
#include "core/zellogger.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVector>

#include <mutex>
#include <sys/stat.h>

namespace
{
const char kJournalName[] = "journal.dat";
const quint32 kMagic = 0x424a524e;
const quint32 kVersion = 1;
const quint8 kRename = 1;
const quint8 kRemove = 2;
// A journal lists a few thousand paths at most; anything larger is not ours.
const qint64 kMaxJournalBytes = 64 * 1024 * 1024;
const int kHashSize = 32;
// Renames of a journal go on this many threads once there are this many.
const int kRenameThreads = 4;
const int kRenamesOnThreads = 256;

thread_local ZELSaveJournal *t_current = nullptr;

// The vault folder's icon for file managers.
const QStringList kIconFiles{QStringLiteral(".directory"), QStringLiteral("tulp_vault.icns"),
                             QStringLiteral("tulp_vault.png")};

// The folder of a clean path, as QFileInfo::path() gives it.
QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isLowerHex(const QStringRef &text)
{
    for (const QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

// A content folder of a vault: two lower-case hexadecimal digits.
bool isContentFolderName(const QString &name)
{
    return name.size() == 2 && isLowerHex(QStringRef(&name));
}

// A stored path of a content file: a file id (32 hexadecimal digits) in a content folder.
bool isContentPath(const QString &rel)
{
    return rel.size() == 35 && rel.at(2) == QLatin1Char('/') && isLowerHex(rel.leftRef(2)) && isLowerHex(rel.midRef(3));
}

// One stored path: relative to the vault folder, at most one subfolder deep, no component that could
// leave the folder.
bool isSafeRelative(const QString &rel)
{
    if (rel.isEmpty() || rel.startsWith(QLatin1Char('/')) || rel.contains(QChar(0)))
        return false;
    const QStringList parts = rel.split(QLatin1Char('/'));
    if (parts.size() > 2)
        return false;
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") || part.toUtf8().size() > 255)
            return false;
    return true;
}

// The subfolder of a stored path must be a real folder of the vault, not a link that leads elsewhere.
bool subfolderIsReal(const QString &base, const QString &rel)
{
    const int slash = rel.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return true;
    const QFileInfo sub(base + QLatin1Char('/') + rel.left(slash));
    return !sub.isSymLink() && (!sub.exists() || sub.isDir());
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

ZELSaveJournal::ZELSaveJournal(const QString &vaultFolder) : m_folder(QDir::cleanPath(vaultFolder)) {}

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

bool ZELSaveJournal::isTemporaryName(const QString &fileName)
{
    return Cindral::AtomicFile::isTemporaryName(fileName);
}

ZELSaveJournal *ZELSaveJournal::current(const QString &vaultFolder)
{
    if (t_current && t_current->m_folder == QDir::cleanPath(vaultFolder))
        return t_current;
    return nullptr;
}

QString ZELSaveJournal::relativePath(const QString &path) const
{
    const QString clean = QDir::cleanPath(path);
    const QString prefix = m_folder + QLatin1Char('/');
    if (m_folder.isEmpty() || !clean.startsWith(prefix))
        return QString();
    const QString rel = clean.mid(prefix.size());
    return isSafeRelative(rel) ? rel : QString();
}

bool ZELSaveJournal::stageReplacement(const QString &temporary, const QString &target, Finished finished,
                                      bool nameSynced)
{
    const QString from = relativePath(temporary);
    const QString to = relativePath(target);
    if (m_done || from.isEmpty() || to.isEmpty() || folderOf(from) != folderOf(to) ||
        !isTemporaryName(fileNameOf(from)) || to == QLatin1String(kJournalName))
    {
        ZLOG_ERROR << "save journal: refused to replace" << target << "by" << temporary;
        QFile::remove(temporary);
        m_error = QStringLiteral("a file outside the vault folder");
        return false;
    }
    const QString base = m_folder + QLatin1Char('/');
    m_steps.append({base + from, base + to, std::move(finished), nameSynced, from, to});
    return true;
}

bool ZELSaveJournal::stageRemoval(const QString &path)
{
    const QString rel = relativePath(path);
    if (m_done || rel.isEmpty() || rel == QLatin1String(kJournalName))
    {
        ZLOG_ERROR << "save journal: refused to remove" << path;
        m_error = QStringLiteral("a file outside the vault folder");
        return false;
    }
    const QString target = m_folder + QLatin1Char('/') + rel;
    for (const Step &step : qAsConst(m_steps))
        if (step.from.isEmpty() && step.to == target)
            return true;
    m_steps.append({QString(), target, Finished(), false, QString(), rel});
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

void ZELSaveJournal::onFinished(Finished finished)
{
    if (finished)
        m_notices.append(std::move(finished));
}

void ZELSaveJournal::finishAll(bool committed)
{
    m_done = true;
    const QList<Step> steps = m_steps;
    const QList<Finished> notices = m_notices;
    m_steps.clear();
    m_notices.clear();
    for (const Step &step : steps)
        if (step.finished)
            step.finished(committed);
    for (const Finished &notice : notices)
        notice(committed);
}

void ZELSaveJournal::removeTemporaries()
{
    for (const Step &step : qAsConst(m_steps))
        if (!step.from.isEmpty())
            QFile::remove(step.from);
}

void ZELSaveJournal::cancel()
{
    if (m_done)
        return;
    removeTemporaries();
    finishAll(false);
}

bool ZELSaveJournal::play(const QList<Step> &steps, QString *error) const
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
        if (Cindral::AtomicFile::renameOver(step.from, step.to, &why))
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
    while (content < renames.size() && isContentPath(renames.at(content)->toRelative))
        ++content;
    bool ok = Cindral::runSteps(content, kRenameThreads, kRenamesOnThreads,
                                [&](int index) { return renameOne(*renames.at(index)); });
    for (int index = content; ok && index < renames.size(); ++index)
        ok = renameOne(*renames.at(index));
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
    m_error.clear();
    if (isPresent(journalPath(m_folder)) && !completePending(m_folder))
    {
        m_error = QStringLiteral("an earlier save could not be finished");
        cancel();
        return false;
    }
    if (m_steps.isEmpty())
    {
        finishAll(true);
        return true;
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
        if (!Cindral::AtomicFile::renameOver(step.from, step.to, &why))
        {
            ZLOG_ERROR << "rename" << step.from << "to" << step.to << "failed:" << why;
            m_error = why;
            cancel();
            return false;
        }
        Cindral::AtomicFile::syncFolder(folderOf(step.to));
        finishAll(true);
        return true;
    }

    // The names of the temporaries must be on disk before a journal that names them.
    QSet<QString> folders;
    for (const Step &step : qAsConst(m_steps))
        if (!step.from.isEmpty() && !step.nameSynced)
            folders.insert(folderOf(step.from));
    {
        QString why;
        if (!Cindral::AtomicFile::syncFolders(folders.values(), &why))
        {
            ZLOG_ERROR << "save journal: cannot sync the folders of" << m_folder << why;
            m_error = why;
            cancel();
            return false;
        }
    }

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << kMagic << kVersion << quint32(m_steps.size());
        for (const Step &step : qAsConst(m_steps))
            out << (step.from.isEmpty() ? kRemove : kRename) << step.fromRelative << step.toRelative;
    }
    bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    QString why;
    if (!Cindral::AtomicFile::writeFile(journalPath(m_folder), bytes, &why))
    {
        ZLOG_ERROR << "save journal: cannot write" << journalPath(m_folder) << why;
        m_error = why;
        cancel();
        return false;
    }

    // Decided: from here on a crash or a failure is finished by the next save or opening.
    if (play(m_steps, &why))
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

bool ZELSaveJournal::completePending(const QString &vaultFolder, QStringList *targets)
{
    const QString path = journalPath(vaultFolder);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    auto discard = [&path](const char *why) {
        ZLOG_ERROR << "save journal" << path << why << "; it is removed without being used";
        QFile::remove(path);
        return true;
    };
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxJournalBytes)
        return discard("is not a journal");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        ZLOG_ERROR << "save journal: cannot read" << path << file.errorString();
        return false;
    }
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
    {
        ZLOG_ERROR << "save journal: cannot read" << path << file.errorString();
        return false;
    }
    file.close();
    if (all.size() < 12 + kHashSize)
        return discard("is too short");
    const QByteArray body = all.left(all.size() - kHashSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != all.right(kHashSize))
        return discard("is damaged");

    QDataStream in(body);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    // Each step takes at least its kind and two string lengths.
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion ||
        count > quint32((body.size() - 12) / 9))
        return discard("is not a journal of a known form");

    const QString base = QFileInfo(vaultFolder).canonicalFilePath();
    if (base.isEmpty())
        return discard("lies in no folder");
    QList<Step> steps;
    for (quint32 i = 0; i < count; ++i)
    {
        quint8 kind = 0;
        QString from, to;
        in >> kind >> from >> to;
        if (in.status() != QDataStream::Ok)
            return discard("is damaged");
        // Outside input: every path must stay inside the vault folder.
        const bool rename = kind == kRename;
        if ((kind != kRename && kind != kRemove) || !isSafeRelative(to) || to == QLatin1String(kJournalName) ||
            !subfolderIsReal(base, to))
            return discard("names a path outside the vault folder");
        if (rename && (!isSafeRelative(from) || folderOf(from) != folderOf(to) || !isTemporaryName(fileNameOf(from))))
            return discard("names a path outside the vault folder");
        if (!rename && !from.isEmpty())
            return discard("is damaged");
        // Our saves only ever replace or remove plain files.
        const auto isForeign = [&base](const QString &rel) {
            const QFileInfo info(base + QLatin1Char('/') + rel);
            return info.isSymLink() || (info.exists() && !info.isFile());
        };
        if (isForeign(to) || (rename && isForeign(from)))
            return discard("names a link or a folder");
        steps.append({rename ? base + QLatin1Char('/') + from : QString(), base + QLatin1Char('/') + to, Finished(),
                      false, from, to});
    }
    if (!in.atEnd())
        return discard("is damaged");

    ZLOG_WARNING << "finishing the interrupted save recorded in" << path;
    ZELSaveJournal player(vaultFolder);
    player.m_done = true;
    if (!player.play(steps, nullptr))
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

bool ZELSaveJournal::recover(const QString &vaultFolder, QStringList *targets)
{
    if (!completePending(vaultFolder, targets))
        return false;
    const QString base = QDir::cleanPath(vaultFolder);
    QStringList folders{base, base + QStringLiteral("/idx")};
    const QStringList subs = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &sub : subs)
        if (isContentFolderName(sub))
            folders << base + QLatin1Char('/') + sub;
    for (const QString &folder : qAsConst(folders))
    {
        const QFileInfo info(folder);
        if (info.isSymLink() || !info.isDir())
            continue;
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names)
        {
            if (!isTemporaryName(name))
                continue;
            const QString path = folder + QLatin1Char('/') + name;
            // Beside the vault's own files (key chain, sync list) a temporary whose file is missing may be
            // the only copy left by a rename cut off on FAT: that file's reader decides. In the content and
            // index folders every replacement goes through a journal, so a temporary there is a dead write;
            // so is one of the folder's icon files, which every login writes again.
            if (folder == base)
            {
                const QString target = name.mid(10, name.size() - 10 - 17);
                if (target != QLatin1String(kJournalName) && !kIconFiles.contains(target) &&
                    !QFileInfo::exists(base + QLatin1Char('/') + target))
                {
                    ZLOG_WARNING << "left-over temporary file kept, its file is missing:" << path;
                    continue;
                }
            }
            ZLOG_INFO << "removing the left-over temporary file" << path;
            if (!QFile::remove(path))
                ZLOG_ERROR << "could not remove the left-over temporary file" << path;
        }
    }
    return true;
}

// ---- Use ---------------------------------------------------------------------------------------------

ZELSaveJournal::Use::Use(const QString &vaultFolder)
{
    m_journal = current(vaultFolder);
    if (m_journal)
        return;
    m_own = new ZELSaveJournal(vaultFolder);
    m_journal = m_own;
    m_previous = t_current;
    t_current = m_own;
    // A journal left behind is finished before anything new is written.
    m_usable = completePending(vaultFolder);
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
