#include "core/zelrenamejournal.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace
{
const quint32 kVersion = 1;
// A folder's journal with a proof of its writer after its steps.
const quint32 kProvenVersion = 2;
const int kProofSize = 32;
const quint8 kRename = 1;
const quint8 kRemove = 2;
const int kHashSize = 32;
// The header: magic, version and count.
const int kHeaderSize = 12;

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

// One stored path of a folder's journal: relative to the folder, at most one subfolder deep, no component
// that could leave the folder.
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

// The folder of a stored relative path, as QFileInfo::path() gives it.
QString relativeFolderOf(const QString &rel)
{
    const int slash = rel.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : rel.left(slash);
}

// The subfolder of a stored path must be a real folder, not a link that leads elsewhere.
bool subfolderIsReal(const QString &base, const QString &rel)
{
    const int slash = rel.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return true;
    const QFileInfo sub(base + QLatin1Char('/') + rel.left(slash));
    return !sub.isSymLink() && (!sub.exists() || sub.isDir());
}

QByteArray prefixOf(const ZELRenameJournal::Form &form)
{
    return QByteArray(form.what) + ':';
}

// Why an operation's step is refused, or null.
const char *operationStepProblem(quint8 kind, const ZELRenameJournal::Step &step)
{
    if (kind != kRename || step.from.isEmpty() || step.to.isEmpty())
        return "is damaged";
    // Read as it stands: cleaning "a/../b" first would hide where it leads.
    if (!isCleanAbsolute(step.from) || !isCleanAbsolute(step.to) || step.from == step.to)
        return "names a path that is not a clean absolute path";
    // A rename through a link, or of a file over a folder, would act somewhere else than it says.
    const QFileInfo from(step.from), to(step.to);
    if (from.isSymLink() || to.isSymLink() || (isPlainFile(from) && isPresent(to) && !isPlainFile(to)))
        return "renames a link, or a file over a link or a folder";
    return nullptr;
}

// Why a folder's step (as stored, relative to `base`) is refused, or null. `own` is the journal's own name.
const char *folderStepProblem(quint8 kind, const QString &from, const QString &to, const QString &base,
                              const QString &own)
{
    // Outside input: every path must stay inside the folder.
    const bool rename = kind == kRename;
    if ((kind != kRename && kind != kRemove) || !isSafeRelative(to) || to == own || !subfolderIsReal(base, to))
        return "names a path outside the vault folder";
    if (rename && (!isSafeRelative(from) || relativeFolderOf(from) != relativeFolderOf(to) ||
                   !Cindral::AtomicFile::isTemporaryName(nameOf(from))))
        return "names a path outside the vault folder";
    if (!rename && !from.isEmpty())
        return "is damaged";
    // A folder's journal only ever replaces or removes plain files.
    const auto isForeign = [&base](const QString &rel) {
        const QFileInfo info(base + QLatin1Char('/') + rel);
        return info.isSymLink() || (info.exists() && !info.isFile());
    };
    if (isForeign(to) || (rename && isForeign(from)))
        return "names a link or a folder";
    return nullptr;
}

// Nothing proves such a file ours: it is left where it is, unused. A link is unlinked (what it leads to stays),
// so that it cannot redirect the owner's next journal.
ZELRenameJournal::Reading discard(const QString &journalPath, const ZELRenameJournal::Form &form, const char *why)
{
    if (QFileInfo(journalPath).isSymLink())
    {
        ZLOG_ERROR << form.what << journalPath << why << "; the link is removed without being used";
        QFile::remove(journalPath);
    }
    else
    {
        ZLOG_ERROR << form.what << journalPath << why << "; it is left as it is and not used";
    }
    return ZELRenameJournal::Discarded;
}

} // namespace

const ZELRenameJournal::Form &ZELRenameJournal::operationForm()
{
    // A journal names a handful of paths.
    static const Form form{0x42524e4a, 1024 * 1024, "rename journal", QString()};
    return form;
}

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
    QString why;
    if (!write(m_path, operationForm(), m_steps, &why))
    {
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

QString ZELRenameJournal::storedPath(const QString &folder, const QString &path)
{
    const QString base = QDir::cleanPath(folder);
    const QString clean = QDir::cleanPath(path);
    const QString prefix = base + QLatin1Char('/');
    if (base.isEmpty() || !clean.startsWith(prefix))
        return QString();
    const QString rel = clean.mid(prefix.size());
    return isSafeRelative(rel) ? rel : QString();
}

bool ZELRenameJournal::write(const QString &journalPath, const Form &form, const QList<Step> &steps, QString *error)
{
    const int skip = form.folder.isEmpty() ? 0 : QDir::cleanPath(form.folder).size() + 1;
    const bool proven = !form.folder.isEmpty() && !form.proofKey.isEmpty();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << form.magic << (proven ? kProvenVersion : kVersion) << quint32(steps.size());
        for (const Step &step : steps)
            out << (step.from.isEmpty() ? kRemove : kRename) << step.from.mid(skip) << step.to.mid(skip);
    }
    if (proven)
        bytes.append(hmacSha256(form.proofKey, bytes));
    bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    if (!Cindral::AtomicFile::writeFile(journalPath, bytes, error))
    {
        ZLOG_ERROR << prefixOf(form).constData() << "cannot write" << journalPath << (error ? *error : QString());
        return false;
    }
    return true;
}

QByteArray ZELRenameJournal::hmacSha256(const QByteArray &key, const QByteArray &bytes)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.constData(), key.size(), reinterpret_cast<const unsigned char *>(bytes.constData()),
              size_t(bytes.size()), out, &size) ||
        size != kProofSize)
        return QByteArray(); // never equal to a stored proof
    return QByteArray(reinterpret_cast<const char *>(out), int(size));
}

ZELRenameJournal::Reading ZELRenameJournal::read(const QString &journalPath, const Form &form, QList<Step> *steps,
                                                 Proof *proof)
{
    const QFileInfo info(journalPath);
    if (!isPresent(info))
        return Absent;
    if (!isPlainFile(info) || info.size() > form.maxBytes)
        return discard(journalPath, form, "is not a journal");
    QFile file(journalPath);
    if (!Cindral::FileUtils::openRegularForRead(file))
    {
        ZLOG_ERROR << prefixOf(form).constData() << "cannot read" << journalPath;
        return Unreadable;
    }
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
    {
        ZLOG_ERROR << prefixOf(form).constData() << "cannot read" << journalPath << file.errorString();
        return Unreadable;
    }
    file.close();
    if (all.size() < kHeaderSize + kHashSize)
        return discard(journalPath, form, "is too short");
    const QByteArray body = all.left(all.size() - kHashSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != all.right(kHashSize))
        return discard(journalPath, form, "is damaged");
    quint32 magic = 0, version = 0, count = 0;
    {
        QDataStream head(body);
        head.setVersion(QDataStream::Qt_5_9);
        head >> magic >> version;
    }
    // Only a folder's journal carries a proof, after its steps; the proof covers everything before it.
    const bool carriesProof = version == kProvenVersion && !form.folder.isEmpty();
    if (carriesProof && body.size() < kHeaderSize + kProofSize)
        return discard(journalPath, form, "is too short");
    const QByteArray stored = carriesProof ? body.left(body.size() - kProofSize) : body;
    QDataStream in(stored);
    in.setVersion(QDataStream::Qt_5_9);
    in >> magic >> version >> count;
    // Each step takes at least its kind and two string lengths.
    if (in.status() != QDataStream::Ok || magic != form.magic || (version != kVersion && !carriesProof) ||
        count > quint32((stored.size() - kHeaderSize) / 9))
        return discard(journalPath, form, "is not a journal of a known form");

    QString base, own;
    if (!form.folder.isEmpty())
    {
        base = QFileInfo(form.folder).canonicalFilePath();
        if (base.isEmpty())
            return discard(journalPath, form, "lies in no folder");
        const QString folder = QDir::cleanPath(form.folder) + QLatin1Char('/');
        if (journalPath.startsWith(folder))
            own = journalPath.mid(folder.size());
    }
    QList<Step> read;
    for (quint32 i = 0; i < count; ++i)
    {
        quint8 kind = 0;
        Step step;
        in >> kind >> step.from >> step.to;
        if (in.status() != QDataStream::Ok)
            return discard(journalPath, form, "is damaged");
        const char *problem =
            base.isEmpty() ? operationStepProblem(kind, step) : folderStepProblem(kind, step.from, step.to, base, own);
        if (problem)
            return discard(journalPath, form, problem);
        if (!base.isEmpty())
        {
            if (!step.from.isEmpty())
                step.from = base + QLatin1Char('/') + step.from;
            step.to = base + QLatin1Char('/') + step.to;
        }
        read.append(step);
    }
    if (!in.atEnd())
        return discard(journalPath, form, "is damaged");
    *steps = read;
    if (proof)
    {
        *proof = NoProof;
        if (carriesProof && form.proofKey.isEmpty())
            *proof = Unchecked;
        else if (carriesProof)
        {
            const QByteArray expected = hmacSha256(form.proofKey, stored);
            const QByteArray found = body.right(kProofSize);
            *proof = expected.size() == kProofSize &&
                             CRYPTO_memcmp(expected.constData(), found.constData(), size_t(kProofSize)) == 0
                         ? Proven
                         : WrongProof;
        }
    }
    return Read;
}

bool ZELRenameJournal::completePending(const QString &journalPath, const Check &check)
{
    // A temporary of a journal cut off while it was written decided nothing, and nothing reads it; its name
    // alone does not prove it ours, so it stays.
    QList<Step> steps;
    switch (read(journalPath, operationForm(), &steps))
    {
    case Absent:
    case Discarded:
        return true;
    case Unreadable:
        return false;
    case Read:
        break;
    }
    if (!check(steps))
    {
        discard(journalPath, operationForm(), "names a step that its operation never makes");
        return true;
    }
    ZLOG_WARNING << "finishing the interrupted change recorded in" << journalPath;
    if (!play(steps, nullptr))
        return false;
    if (!QFile::remove(journalPath))
    {
        ZLOG_ERROR << "rename journal: cannot remove" << journalPath;
        return false;
    }
    Cindral::AtomicFile::syncFolder(QFileInfo(journalPath).absolutePath());
    return true;
}

ZELRenameJournal::Check ZELRenameJournal::replacesFiles(const std::function<bool(const QString &file)> &isOwnFile)
{
    return [isOwnFile](const QList<Step> &steps) {
        for (const Step &step : steps)
        {
            if (!isOwnFile(step.to) || !isTemporaryFor(step.from, step.to))
                return false;
            // Such an operation writes only files: a folder under a temporary's name is none of its own.
            const QFileInfo from(step.from);
            if (isPresent(from) && !isPlainFile(from))
                return false;
        }
        return true;
    };
}

ZELRenameJournal::Check
ZELRenameJournal::swapsFolder(const QString &folder,
                              const std::function<bool(const QString &aside, const QString &incoming)> &isOwnSwap)
{
    return [folder, isOwnSwap](const QList<Step> &steps) {
        if (steps.size() != 2)
            return false;
        const Step &out = steps.at(0), &in = steps.at(1);
        const QString beside = folderOf(folder);
        return out.from == folder && in.to == folder && isEntryOf(beside, out.to) && isEntryOf(beside, in.from) &&
               isOwnSwap(out.to, in.from);
    };
}
