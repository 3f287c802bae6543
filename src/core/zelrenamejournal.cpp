#include "core/zelrenamejournal.h"

#include "core/atomicfile.h"
#include "core/zellogger.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace
{
const quint32 kMagic = 0x42524e4a;
const quint32 kVersion = 1;
const quint8 kRename = 1;
const int kHashSize = 32;
// A journal names a handful of paths; anything larger is not ours.
const qint64 kMaxBytes = 1024 * 1024;

bool isPresent(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

bool isPlainFile(const QFileInfo &info)
{
    return !info.isSymLink() && info.isFile();
}

// A stored path as the journal's writer gives it: absolute, and no part that cleaning would change or that
// climbs out of a folder.
bool isCleanAbsolute(const QString &path)
{
    if (path.size() < 2 || !path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)) ||
        path != QDir::cleanPath(path))
        return false;
    const QStringList parts = path.mid(1).split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

bool ZELRenameJournal::isEntryOf(const QString &folder, const QString &path)
{
    const QString base = QDir::cleanPath(folder);
    const QString name = nameOf(path);
    return !base.isEmpty() && folderOf(path) == base && !name.isEmpty() && name != QLatin1String(".") &&
           name != QLatin1String("..") && QFile::encodeName(name).size() <= 255;
}

bool ZELRenameJournal::isTemporaryFor(const QString &temporary, const QString &target)
{
    if (folderOf(temporary) != folderOf(target) || nameOf(target).isEmpty())
        return false;
    // The writer's name for a temporary of the target, less its 12 random characters and its suffix.
    const QString sample = Cindral::AtomicFile::temporaryNameFor(nameOf(target));
    const QString name = nameOf(temporary);
    const int random = 12, suffix = 4;
    return name.size() == sample.size() && Cindral::AtomicFile::isTemporaryName(name) &&
           name.startsWith(sample.left(sample.size() - random - suffix)) && name.endsWith(sample.right(suffix));
}

ZELRenameJournal::ZELRenameJournal(const QString &journalPath) : m_path(journalPath) {}

void ZELRenameJournal::rename(const QString &from, const QString &to)
{
    m_steps.append({QDir::cleanPath(from), QDir::cleanPath(to)});
}

bool ZELRenameJournal::play(const QList<Step> &steps, QString *error)
{
    QSet<QString> folders;
    for (const Step &step : steps)
    {
        const QFileInfo to(step.to);
        const QFileInfo from(step.from);
        if (!isPresent(from))
            continue; // done before
        const bool replacesFile = isPlainFile(from) && isPlainFile(to);
        if (isPresent(to) && !replacesFile)
            continue; // a folder rename already made, whose target has been filled again by a later step
        QString why;
        if (!Cindral::AtomicFile::renameOver(step.from, step.to, &why))
        {
            ZLOG_ERROR << "rename journal: rename" << step.from << "to" << step.to << "failed:" << why;
            if (error)
                *error = why;
            return false;
        }
        folders.insert(from.absolutePath());
        folders.insert(to.absolutePath());
    }
    for (const QString &folder : qAsConst(folders))
        Cindral::AtomicFile::syncFolder(folder);
    return true;
}

ZELRenameJournal::Result ZELRenameJournal::commit(QString *error)
{
    if (m_steps.isEmpty())
        return Made;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << kMagic << kVersion << quint32(m_steps.size());
        for (const Step &step : qAsConst(m_steps))
            out << kRename << step.from << step.to;
    }
    bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    QString why;
    if (!Cindral::AtomicFile::writeFile(m_path, bytes, &why))
    {
        ZLOG_ERROR << "rename journal: cannot write" << m_path << why;
        if (error)
            *error = why;
        return NotMade;
    }
    if (!play(m_steps, error))
    {
        ZLOG_ERROR << "rename journal: the change is finished at the next start:" << m_path;
        return Pending;
    }
    if (!QFile::remove(m_path))
        ZLOG_ERROR << "rename journal: cannot remove" << m_path;
    Cindral::AtomicFile::syncFolder(QFileInfo(m_path).absolutePath());
    return Made;
}

bool ZELRenameJournal::completePending(const QString &journalPath, const Check &check)
{
    // A journal cut off while it was written decided nothing.
    for (const QString &temporary : Cindral::AtomicFile::temporariesOf(journalPath))
        QFile::remove(temporary);
    const QFileInfo info(journalPath);
    if (!isPresent(info))
        return true;
    auto discard = [&journalPath](const char *why) {
        ZLOG_ERROR << "rename journal" << journalPath << why << "; it is removed without being used";
        QFile::remove(journalPath);
        return true;
    };
    if (!isPlainFile(info) || info.size() > kMaxBytes)
        return discard("is not a journal");
    QFile file(journalPath);
    if (!file.open(QIODevice::ReadOnly))
    {
        ZLOG_ERROR << "rename journal: cannot read" << journalPath << file.errorString();
        return false;
    }
    const QByteArray all = file.readAll();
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
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion ||
        count > quint32((body.size() - 12) / 9))
        return discard("is not a journal of a known form");
    QList<Step> steps;
    for (quint32 i = 0; i < count; ++i)
    {
        quint8 kind = 0;
        Step step;
        in >> kind >> step.from >> step.to;
        if (in.status() != QDataStream::Ok || kind != kRename || step.from.isEmpty() || step.to.isEmpty())
            return discard("is damaged");
        // Read as it stands: cleaning "a/../b" first would hide where it leads.
        if (!isCleanAbsolute(step.from) || !isCleanAbsolute(step.to) || step.from == step.to)
            return discard("names a path that is not a clean absolute path");
        // A rename through a link, or of a file over a folder, would act somewhere else than it says.
        const QFileInfo from(step.from), to(step.to);
        if (from.isSymLink() || to.isSymLink() || (isPlainFile(from) && isPresent(to) && !isPlainFile(to)))
            return discard("renames a link, or a file over a link or a folder");
        steps.append(step);
    }
    if (!in.atEnd())
        return discard("is damaged");
    if (!check(steps))
        return discard("names a step that its operation never makes");
    ZLOG_WARNING << "finishing the interrupted change recorded in" << journalPath;
    if (!play(steps, nullptr))
        return false;
    if (!QFile::remove(journalPath))
    {
        ZLOG_ERROR << "rename journal: cannot remove" << journalPath;
        return false;
    }
    Cindral::AtomicFile::syncFolder(info.absolutePath());
    return true;
}
