#include "vault/zelrestorejournal.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/operationrecord.h"
#include "core/zelcipher.h"
#include "core/zelcryptofile.h"
#include "core/zellogger.h"
#include "core/zelrandom.h"
#include "core/zelrenamejournal.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
const quint32 kMagic = 0x4252534a;
const quint32 kVersion = 1;
const int kIdSize = 16;
const int kHashSize = 32;
// A record names three paths.
const qint64 kMaxBytes = 64 * 1024;
const QLatin1String kMarkerName(".brelwick-restore.id");
const QLatin1String kRestoring(".restoring");
const QLatin1String kReplaced(".replaced");

bool isPresent(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

bool isPresent(const QString &path)
{
    return isPresent(QFileInfo(path));
}

QString parentOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// The vault's name, the kind, and a number when that name was taken.
bool hasNameOfKind(const QString &vault, const QString &path, QLatin1String kind)
{
    const QFileInfo v(QDir::cleanPath(vault)), candidate(QDir::cleanPath(path));
    if (v.absolutePath() != candidate.absolutePath())
        return false;
    const QString name = candidate.fileName();
    const QString stem = v.fileName() + kind;
    if (name == stem)
        return true;
    bool number = false;
    if (name.startsWith(stem + QLatin1Char('_')) && name.size() > stem.size() + 1 && name.at(stem.size() + 1).isDigit())
        name.mid(stem.size() + 1).toUInt(&number);
    return number;
}

// The records that prove the temporaries of the journal's writes, beside the journal.
QString recordPrefix(const QString &vault)
{
    return QStringLiteral(".brelwick-") + Cindral::FileUtils::leftBytes(QFileInfo(vault).fileName(), 150) +
           QStringLiteral(".restore.");
}

// Writes the journal under a temporary whose name carries the id of an operation record written first, so that
// a kill before the rename leaves nothing that the next login cannot prove the restore's and remove.
bool writeProven(const QString &vault, const QString &target, const QByteArray &bytes, QString *error)
{
    using Cindral::AtomicFile;
    using Cindral::OperationRecord;
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(target);
    if (info.isSymLink())
        return failed(QStringLiteral("the journal is a link"));
    const QString folder = info.absolutePath();
    OperationRecord::Contents record;
    record.id = OperationRecord::newId(8);
    record.host = OperationRecord::thisHost();
    record.folders = QStringList{folder};
    const QString recordPath = folder + QLatin1Char('/') + recordPrefix(vault) + record.id + QStringLiteral(".rec");
    const QString temp = folder + QLatin1Char('/') +
                         AtomicFile::temporaryNameFor(info.fileName(), record.id + OperationRecord::newId(4));
    OperationRecord::claim(recordPath);
    bool ok = OperationRecord::write(recordPath, record, error);
    if (ok)
    {
        QString why;
        const QByteArray encoded = QFile::encodeName(temp);
        int fd = -1;
        if (AtomicFile::isFailureInjected(AtomicFile::StepCreate, target))
            why = QStringLiteral("injected failure");
        else if ((fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)) < 0)
            why = QString::fromLocal8Bit(std::strerror(errno));
        else if (AtomicFile::isFailureInjected(AtomicFile::StepWrite, target) ||
                 !Cindral::writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0)
            why = QStringLiteral("cannot write %1").arg(temp);
        if (fd >= 0 && ::close(fd) != 0 && why.isEmpty())
            why = QString::fromLocal8Bit(std::strerror(errno));
        if (why.isEmpty() && AtomicFile::renameOver(temp, target, &why))
            AtomicFile::syncFolder(folder);
        else
            ok = failed(why);
        if (!ok && fd >= 0)
            ::unlink(encoded.constData());
    }
    OperationRecord::release(recordPath);
    // Nothing of the write is left but the journal itself: the record goes.
    OperationRecord::CleanUp how;
    how.wipe = false;
    OperationRecord::clean(recordPath, how);
    return ok;
}

// What killed writes of the journal left beside it, proven by their records, goes.
void cleanKilledWrites(const QString &vault)
{
    Cindral::OperationRecord::CleanUp how;
    how.wipe = false;
    for (const QString &record : Cindral::OperationRecord::recordsIn(parentOf(vault), recordPrefix(vault)))
        Cindral::OperationRecord::clean(record, how);
}

// A place of the record: a clean absolute path of an entry beside the vault, other than the vault.
bool isPlaceBeside(const QString &vault, const QString &path)
{
    return path == QDir::cleanPath(path) && QDir::isAbsolutePath(path) && path != vault &&
           ZELRenameJournal::isEntryOf(parentOf(vault), path);
}
} // namespace

ZELRestoreJournal ZELRestoreJournal::begin(const QString &vault, const QString &incoming, const QString &aside)
{
    ZELRestoreJournal journal;
    journal.m_vault = QDir::cleanPath(vault);
    journal.m_incoming = QDir::cleanPath(incoming);
    journal.m_aside = QDir::cleanPath(aside);
    QByteArray id(kIdSize, '\0');
    if (ZELRandom::bytes(reinterpret_cast<unsigned char *>(id.data()), kIdSize))
        journal.m_id = id;
    return journal;
}

QString ZELRestoreJournal::pathFor(const QString &vault)
{
    return QDir::cleanPath(vault) + QStringLiteral(".restore.dat");
}

bool ZELRestoreJournal::isMarkerName(const QString &fileName)
{
    return fileName == kMarkerName;
}

bool ZELRestoreJournal::hasRestoreName(const QString &vault, const QString &path)
{
    return hasNameOfKind(vault, path, kRestoring) || hasNameOfKind(vault, path, kReplaced);
}

bool ZELRestoreJournal::write(Stage stage, QString *error)
{
    if (m_id.size() != kIdSize)
    {
        if (error)
            *error = QStringLiteral("no random id");
        return false;
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << kMagic << kVersion << m_id << quint8(stage) << m_vault << m_incoming << m_aside;
    }
    bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    if (!writeProven(m_vault, pathFor(m_vault), bytes, error))
    {
        ZLOG_ERROR << "cannot write the restore journal" << pathFor(m_vault);
        return false;
    }
    m_stage = stage;
    return true;
}

ZELRestoreJournal::Reading ZELRestoreJournal::read(const QString &vault, ZELRestoreJournal *journal)
{
    const QString path = pathFor(vault);
    const QFileInfo info(path);
    if (!isPresent(info))
        return Absent;
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxBytes)
        return NotOurs;
    QFile file(path);
    if (!Cindral::FileUtils::openRegularForRead(file))
        return Unreadable;
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Unreadable;
    file.close();

    ZELRestoreJournal read;
    read.m_vault = QDir::cleanPath(vault);
    QDataStream magicOnly(all);
    magicOnly.setVersion(QDataStream::Qt_5_9);
    quint32 magic = 0;
    magicOnly >> magic;
    if (magic != kMagic)
    {
        // The form of earlier versions: the two renames of a swap or of its way back, without an id.
        QList<ZELRenameJournal::Step> steps;
        if (ZELRenameJournal::read(path, ZELRenameJournal::operationForm(), &steps) != ZELRenameJournal::Read ||
            steps.size() != 2 || steps.at(0).from != read.m_vault || steps.at(1).to != read.m_vault)
            return NotOurs;
        const QString out = steps.at(0).to, in = steps.at(1).from;
        if (hasNameOfKind(vault, out, kReplaced) && hasNameOfKind(vault, in, kRestoring))
        {
            read.m_aside = out;
            read.m_incoming = in;
            read.m_stage = Swapping;
        }
        else if (hasNameOfKind(vault, out, kRestoring) && hasNameOfKind(vault, in, kReplaced))
        {
            read.m_incoming = out;
            read.m_aside = in;
            read.m_stage = TakingBack;
        }
        else
        {
            return NotOurs;
        }
    }
    else
    {
        if (all.size() < kHashSize + 8)
            return NotOurs;
        const QByteArray body = all.left(all.size() - kHashSize);
        if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != all.right(kHashSize))
            return NotOurs;
        QDataStream in(body);
        in.setVersion(QDataStream::Qt_5_9);
        quint32 version = 0;
        quint8 stage = 0;
        QString stored;
        in >> magic >> version;
        if (in.status() != QDataStream::Ok || version != kVersion)
            return NotOurs;
        in >> read.m_id >> stage >> stored >> read.m_incoming >> read.m_aside;
        if (in.status() != QDataStream::Ok || !in.atEnd() || read.m_id.size() != kIdSize || stage < Copying ||
            stage > TakingBack || stored != read.m_vault)
            return NotOurs;
        read.m_stage = Stage(stage);
    }
    if (!isPlaceBeside(read.m_vault, read.m_incoming) || !isPlaceBeside(read.m_vault, read.m_aside) ||
        read.m_incoming == read.m_aside)
        return NotOurs;
    *journal = read;
    return Read;
}

bool ZELRestoreJournal::remove() const
{
    ZELRestoreJournal stored;
    if (read(m_vault, &stored) != Read || stored.m_id != m_id || stored.m_incoming != m_incoming ||
        stored.m_aside != m_aside)
        return false;
    const QString path = pathFor(m_vault);
    if (!QFile::remove(path))
    {
        ZLOG_ERROR << "cannot remove the restore journal" << path;
        return false;
    }
    Cindral::AtomicFile::syncFolder(parentOf(path));
    return true;
}

bool ZELRestoreJournal::writeMarker(const QString &folder, QString *error) const
{
    if (m_id.size() != kIdSize)
        return false;
    const QString path = folder + QLatin1Char('/') + kMarkerName;
    if (isPresent(path))
        return Cindral::AtomicFile::writeFile(path, m_id, error);
    // Written in place, never under a temporary name: a folder that a crash leaves holding nothing but a
    // temporary of its marker would not be proven the restore's.
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(m_id) == m_id.size() &&
                   file.flush() && ::fsync(file.handle()) == 0;
    if (!written && error)
        *error = file.errorString();
    file.close();
    if (!written)
    {
        file.remove();
        return false;
    }
    return Cindral::AtomicFile::syncFolder(folder, error);
}

bool ZELRestoreJournal::holdsMarker(const QString &folder) const
{
    if (m_id.size() != kIdSize)
        return false;
    const QFileInfo dir(folder);
    const QFileInfo marker(folder + QLatin1Char('/') + kMarkerName);
    if (dir.isSymLink() || !dir.isDir() || marker.isSymLink() || !marker.isFile() || marker.size() != kIdSize)
        return false;
    QFile file(marker.filePath());
    if (!Cindral::FileUtils::openRegularForRead(file))
        return false;
    return file.read(kIdSize + 1) == m_id;
}

bool ZELRestoreJournal::removeMarker(const QString &folder) const
{
    const QFileInfo dir(folder);
    // A folder that is away (moved, its drive pulled) may hold the id still.
    if (dir.isSymLink() || !dir.isDir())
        return false;
    if (!holdsMarker(folder))
        return true;
    if (!QFile::remove(folder + QLatin1Char('/') + kMarkerName))
        return false;
    Cindral::AtomicFile::syncFolder(folder);
    return true;
}

bool ZELRestoreJournal::removeOwnFolder(const QString &folder) const
{
    if (!holdsMarker(folder))
        return false;
    // Only what can be named exactly is removed: a name Qt reads lossily would be passed over at the top and
    // taken by the byte-level removal of a subfolder, so such a folder stays whole.
    if (!Cindral::FileUtils::namesRoundTrip(folder))
    {
        ZLOG_ERROR << "could not name everything in" << folder << "; it stays for the next login";
        return false;
    }
    bool emptied = true;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
    {
        if (entry.fileName() == kMarkerName)
            continue;
        // The restore copies no links: one inside is someone else's, and stays with its folder.
        if (entry.isSymLink())
            emptied = false;
        else if (entry.isDir())
            emptied = Cindral::FileUtils::removeDir(entry.absoluteFilePath(), false) && emptied;
        else
            emptied = Cindral::FileUtils::removeFile(entry.absoluteFilePath(), false) && emptied;
    }
    if (!emptied)
    {
        ZLOG_ERROR << "could not empty" << folder << "; it stays for the next login";
        return false;
    }
    if (!QFile::remove(folder + QLatin1Char('/') + kMarkerName) || !QDir().rmdir(folder))
        return false;
    Cindral::AtomicFile::syncFolder(parentOf(folder));
    return true;
}

bool ZELRestoreJournal::move(const QString &from, const QString &to, QString *error)
{
    if (isPresent(to))
    {
        if (error)
            *error = QStringLiteral("%1 exists").arg(to);
        return false;
    }
    if (!Cindral::AtomicFile::renameOver(from, to, error))
        return false;
    Cindral::AtomicFile::syncFolder(parentOf(to));
    return true;
}

bool ZELRestoreJournal::swap(QString *error)
{
    if (!write(Swapping, error))
        return false;
    // The vault folder went away during the restore: no folder is made at its place, and nothing moved.
    if (!isPresent(m_vault) && !isPresent(m_aside))
    {
        if (error)
            *error = QStringLiteral("%1 is gone").arg(m_vault);
        write(Copying);
        m_stage = Copying;
        return false;
    }
    if (isPresent(m_vault) && !isPresent(m_aside) && !move(m_vault, m_aside, error))
        return false;
    return move(m_incoming, m_vault, error);
}

bool ZELRestoreJournal::takeBack(QString *error)
{
    // A full drive may refuse the record; renames need no room, so the vault goes back all the same. The record
    // then goes only once the vault is back: one that still said Swapping with the vault set aside would leave it
    // there without a word, and the next login finishes the swap towards the copy that opens with the key.
    const bool recorded = write(TakingBack, error);
    if (isPresent(m_vault) && isPresent(m_aside) && !move(m_vault, m_incoming, error))
        return false;
    if (isPresent(m_aside) && !move(m_aside, m_vault, error))
        return false;
    if (!recorded && isPresent(m_vault))
        remove();
    return isPresent(m_vault);
}

bool ZELRestoreJournal::opensWith(const QString &folder, const ZELKey &key)
{
    const QFileInfo dir(folder);
    const QFileInfo index(folder + QStringLiteral("/index.dat"));
    const QFileInfo version(folder + QStringLiteral("/version.dat"));
    if (dir.isSymLink() || !dir.isDir() || index.isSymLink() || !index.isFile() || version.isSymLink() ||
        !version.isFile())
        return false;
    ZELCryptoFile file(index.filePath());
    ZELCipher cipher = ZELCipherNone;
    unsigned int value = 0;
    const int opened = file.open(QIODevice::ReadOnly, &cipher, key, &value);
    file.close();
    return opened == ZELCryptoFile::Opened;
}

bool ZELRestoreJournal::settle(const ZELKey &key)
{
    const QString journal = pathFor(m_vault);
    for (const QString &place : {m_vault, m_incoming, m_aside})
    {
        const QFileInfo info(place);
        if (info.isSymLink() || (info.exists() && !info.isDir()))
        {
            ZLOG_ERROR << "restore journal" << journal << ":" << place << "is no folder of the restore; nothing moves";
            return false;
        }
    }
    // Without an id (a record of an earlier version) only the key proves a folder.
    const bool legacy = m_id.isEmpty();
    const auto isOwn = [this, legacy](const QString &folder) { return legacy || holdsMarker(folder); };
    const bool inPlace = isPresent(m_vault), aside = isPresent(m_aside), copy = isPresent(m_incoming);
    QString why;
    if (m_stage != Copying)
    {
        if (inPlace && aside && copy)
        {
            ZLOG_ERROR << "restore journal" << journal << ": all three folders are there; nothing moves";
            return false;
        }
        // The restored copy is beside the vault until the swap moves it in.
        const QString restoredAt = copy ? m_incoming : (inPlace && aside ? m_vault : QString());
        const bool toRestored = m_stage == Swapping && !restoredAt.isEmpty() && isOwn(restoredAt) &&
                                opensWith(restoredAt, key) && (!copy || !inPlace || isOwn(m_vault));
        if (toRestored)
        {
            if (copy && ((inPlace && !move(m_vault, m_aside, &why)) || !move(m_incoming, m_vault, &why)))
            {
                ZLOG_ERROR << "the interrupted restore of" << m_vault << "could not be finished:" << why;
                return false;
            }
        }
        else if (aside)
        {
            if (!isOwn(m_aside) || !opensWith(m_aside, key) || (inPlace && !isOwn(m_vault)))
            {
                ZLOG_ERROR << "restore journal" << journal
                           << ": the folder set aside is not proven the vault's; nothing moves";
                return false;
            }
            if (inPlace && ((m_stage != TakingBack && !write(TakingBack, &why)) || !move(m_vault, m_incoming, &why)))
            {
                ZLOG_ERROR << "the interrupted restore of" << m_vault << "could not be taken back:" << why;
                return false;
            }
            if (!move(m_aside, m_vault, &why))
            {
                ZLOG_ERROR << "the interrupted restore of" << m_vault << "could not be taken back:" << why;
                return false;
            }
            ZLOG_WARNING << "the vault folder set aside by an interrupted restore is back:" << m_vault;
            // The copy had been in the vault's place: the user may have worked in it since (a restore whose new
            // key never reached the vault list). It stays beside the vault, no longer marked as the restore's.
            if (inPlace)
            {
                removeMarker(m_incoming);
                ZLOG_WARNING << "the restored copy that was in the vault's place is kept beside it:" << m_incoming;
            }
        }
    }
    if (!opensWith(m_vault, key))
    {
        ZLOG_ERROR << "the vault in" << m_vault << "does not open with its key; what a restore left beside it stays";
        return false;
    }
    // Before Copying's end nothing was set aside: a folder under that name is not the restore's.
    const QStringList leftovers = m_stage == Copying ? QStringList{m_incoming} : QStringList{m_incoming, m_aside};
    bool left = false;
    for (const QString &folder : leftovers)
    {
        if (!isPresent(folder))
            continue;
        if (holdsMarker(folder))
        {
            ZLOG_INFO << "removing what a finished restore left:" << folder;
            left = !removeOwnFolder(folder) || left;
            continue;
        }
        // The restore made it and stopped before its id was in it: an empty folder holds nothing to lose.
        const QFileInfo info(folder);
        if (!info.isSymLink() && info.isDir() &&
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty() &&
            QDir().rmdir(folder))
            continue;
        ZLOG_WARNING << "kept beside the vault, not proven a restore's own:" << folder;
        left = true;
    }
    if (!removeMarker(m_vault))
        left = true;
    // The record goes with the last of what it names; while anything of it is kept, so is the record.
    if (left)
        return false;
    if (legacy)
    {
        if (QFile::remove(journal))
            Cindral::AtomicFile::syncFolder(parentOf(journal));
        return true;
    }
    return remove();
}

QStringList ZELRestoreJournal::finish(const QString &vaultFolder, const ZELKey &key)
{
    const QString folder = QDir::cleanPath(vaultFolder);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || folder == QLatin1String("/"))
        return {};
    cleanKilledWrites(folder);
    ZELRestoreJournal journal;
    switch (read(folder, &journal))
    {
    case Read:
        journal.settle(key);
        break;
    case Absent: {
        // A restore of a version that kept no record was cut off between its renames: the vault it set aside
        // comes back when it is the one the key opens.
        const QString replaced = folder + kReplaced;
        if (!isPresent(folder) && opensWith(replaced, key) && move(replaced, folder, nullptr))
            ZLOG_WARNING << "the vault folder set aside by an interrupted restore is back:" << folder;
        break;
    }
    case NotOurs:
        ZLOG_ERROR << "the restore journal" << pathFor(folder) << "is not one of ours; it is left as it is";
        break;
    case Unreadable:
        ZLOG_ERROR << "cannot read the restore journal" << pathFor(folder);
        break;
    }
    QStringList kept;
    const QFileInfoList siblings =
        QDir(parentOf(folder)).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &sibling : siblings)
        if (hasRestoreName(folder, sibling.absoluteFilePath()))
            kept << sibling.absoluteFilePath();
    return kept;
}
