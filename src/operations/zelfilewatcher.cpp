#include "operations/zelfilewatcher.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "core/zelseal.h"
#include "core/zeltimeouts.h"
#include "platform/sharedfilewatcher.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"
#include "views/zeldetacheditems.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace
{
int g_settleMs = 500;
// A copy that is gone when its change settles is looked for again this often (an editor may be between
// removing the old file and writing the new one).
constexpr int kMissingTries = 10;

bool statOf(const QString &path, qint64 *size, qint64 *mtimeMs)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *size = qint64(st.st_size);
    *mtimeMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return true;
}

// Whether the vault is there to be written to: its folder (a drive pulled or a folder moved away leaves none, or
// an empty mount point of the same name) and its root index.
bool vaultThere(ZELVault *vault)
{
    return vault->isAvailable() && QFileInfo::exists(vault->getVaultIdxFileName());
}

// A save made while locked, as it is sealed: which file it belongs to, the version its copy was made from, and
// what the program saved. Only the private half of the lock's pair opens it, the file's name included.
struct SealedSave
{
    QUuid vaultId;
    QString itemPath;
    ZELFile::Version base;
    QByteArray content;
};

constexpr quint32 kSealedSaveFormat = 1;
const char kRecordMagic[] = "BRLKSAVE";
const QString kRecordSuffix = QStringLiteral(".sealed");

QByteArray sealedSavePlain(const QUuid &vaultId, const QString &itemPath, const ZELFile::Version &base,
                           const QByteArray &content)
{
    QByteArray plain;
    QDataStream out(&plain, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << kSealedSaveFormat << vaultId << itemPath << base.modified << base.created << base.originalSize
        << base.storedSize << base.present << base.contentSize << base.contentSeconds;
    out.writeBytes(content.constData(), uint(content.size()));
    return plain;
}

// A byte array of the given stream whose stored length must fit in what is left.
bool readBytes(QDataStream &in, qint64 left, QByteArray *bytes)
{
    quint32 size = 0;
    in >> size;
    if (in.status() != QDataStream::Ok || qint64(size) > left)
        return false;
    bytes->resize(int(size));
    return in.readRawData(bytes->data(), int(size)) == int(size);
}

bool parseSealedSave(const QByteArray &plain, SealedSave *save)
{
    QDataStream in(plain);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 format = 0;
    in >> format;
    if (format != kSealedSaveFormat)
        return false;
    in >> save->vaultId >> save->itemPath >> save->base.modified >> save->base.created >> save->base.originalSize >>
        save->base.storedSize >> save->base.present >> save->base.contentSize >> save->base.contentSeconds;
    if (in.status() != QDataStream::Ok || save->vaultId.isNull() || save->itemPath.isEmpty())
        return false;
    return readBytes(in, plain.size() - in.device()->pos(), &save->content) && in.atEnd();
}

// The file in the sealed folder: the private half wrapped under the user key, and the sealed save.
QByteArray recordBytes(const QByteArray &wrapped, const QByteArray &sealed)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out.writeRawData(kRecordMagic, int(sizeof(kRecordMagic) - 1));
    out << kSealedSaveFormat;
    out.writeBytes(wrapped.constData(), uint(wrapped.size()));
    out.writeBytes(sealed.constData(), uint(sealed.size()));
    return bytes;
}

bool readRecord(const QString &path, QByteArray *wrapped, QByteArray *sealed)
{
    QFile file(path);
    if (!Cindral::FileUtils::openRegularForRead(file))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_9);
    QByteArray magic(int(sizeof(kRecordMagic) - 1), '\0');
    quint32 format = 0;
    if (in.readRawData(magic.data(), magic.size()) != magic.size() || magic != kRecordMagic)
        return false;
    in >> format;
    if (format != kSealedSaveFormat)
        return false;
    return readBytes(in, bytes.size() - in.device()->pos(), wrapped) &&
           readBytes(in, bytes.size() - in.device()->pos(), sealed) && in.atEnd();
}

// Writes a save taken out of its seal into the place of its working copy, as a new private file: a file already
// there is not ours to replace. False (nothing left behind) when it cannot be written.
bool writeNewCopy(const QString &path, const QByteArray &plain, QString *error)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    {
        *error = out.errorString();
        return false;
    }
    const bool written = out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         out.write(plain) == plain.size() && out.flush() && ::fsync(out.handle()) == 0;
    *error = out.errorString();
    out.close();
    if (!written)
        out.remove();
    return written;
}

QString notWrittenText(const QString &itemPath, const QString &error)
{
    return QCoreApplication::translate("ZELFileWatcher", "The changes to %1 could not be saved into the vault: %2")
        .arg(itemPath, error);
}

QString notThereText(const QString &path)
{
    return QCoreApplication::translate("ZELFileWatcher", "The vault file of the working copy %1 is no longer there; "
                                                         "the changes could not be saved into the vault.")
        .arg(path);
}

QString awayText(ZELVault *vault, ZELFile *file, const QString &path)
{
    return QCoreApplication::translate("ZELFileWatcher",
                                       "The vault %1 is not available now: its drive or its folder is gone. The "
                                       "changes to %2 are kept in the working copy %3 and go into the vault with "
                                       "the next save once the vault is back.")
        .arg(vault->GetDisplayName(), file->GetFullDisplayPath(), path);
}
} // namespace

QString generateTempFilePath(const QString &base, const ZELItem *item)
{
    if (!item)
        return base;
    ZELVault *vault = nullptr;
    if (item->getVault(vault) != 0 || !vault)
        return base;
    const QString itemPath = item->GetFullPath();
    const QStringList parts = itemPath.split(QLatin1Char('/'));
    for (const QString &part : parts)
    {
        if (!ZELItem::isAcceptableStoredName(part) || part.toUtf8().size() > 255)
        {
            ZLOG_ERROR << "refusing a working copy for a name that cannot be a local path:" << itemPath;
            return QString();
        }
    }
    const QString path = base + QLatin1Char('/') + vault->GetId().toString() + QLatin1Char('/') + itemPath;
    // Checked on the text as a second line: the names above already exclude every way out.
    if (!QDir::cleanPath(path).startsWith(QDir::cleanPath(base) + QLatin1Char('/')))
        return QString();
    return path;
}

bool makePrivateFolders(const QString &base, const QString &folder)
{
    const QString cleanBase = QDir::cleanPath(base);
    const QString clean = QDir::cleanPath(folder);
    if (clean != cleanBase && !clean.startsWith(cleanBase + QLatin1Char('/')))
        return false;
    QString current = cleanBase;
    const QStringList parts = clean.mid(cleanBase.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
    {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        struct stat st;
        if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            return false;
    }
    return true;
}

ZELFileWatcher::ZELFileWatcher(QObject *parent) : QObject(parent)
{
    connect(SharedFileWatcher::instance(), &SharedFileWatcher::fileChanged, this, &ZELFileWatcher::on_fileChanged);
    connect(SharedFileWatcher::instance(), &SharedFileWatcher::directoryChanged, this,
            &ZELFileWatcher::leftOpenFolderChanged);
    m_leftOpenSettle = new QTimer(this);
    m_leftOpenSettle->setSingleShot(true);
    connect(m_leftOpenSettle, &QTimer::timeout, this, &ZELFileWatcher::settleLeftOpen);
}

ZELFileWatcher::~ZELFileWatcher()
{
    if (!m_base.isEmpty())
    {
        for (auto it = m_leftOpen.cbegin(); it != m_leftOpen.cend(); ++it)
            if (!it->sealed.isEmpty() && it->entry.record.isEmpty())
                ZLOG_ERROR << "a save made while locked ends with the run: nobody logged in to take it, and it "
                              "could not be kept on the drive";
        m_leftOpen.clear();
        unwatchLeftOpenFolders();
        removeWatchingFiles();
        // At the end of the run the emptied folder goes too; one that still holds a kept copy stays.
        QDir().rmdir(m_base);
    }
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        SharedFileWatcher::instance()->removePath(it.key());
}

void ZELFileWatcher::setSettleMs(int ms)
{
    g_settleMs = ms;
}

void ZELFileWatcher::setBaseFolder(const QString &folder)
{
    m_base = folder;
}

void ZELFileWatcher::setSealedFolder(const QString &folder)
{
    m_sealedFolder = folder;
}

void ZELFileWatcher::addFile(const QString &path, ZELFile *file, bool unsaved, const ZELFile::Version *base)
{
    if (m_entries.contains(path))
    {
        ZLOG_ERROR << "file already monitored";
        return;
    }
    // A fresh copy of a file left open at the lock takes its place.
    m_leftOpen.remove(path);
    Entry entry;
    entry.file = file;
    entry.itemPath = file->GetFullPath();
    ZELVault *vault = nullptr;
    if (file->getVault(vault) == 0 && vault)
        entry.vaultId = vault->GetId();
    if (!unsaved)
        statOf(path, &entry.size, &entry.mtimeMs);
    if (base)
        entry.base = *base;
    else if (unsaved && m_keptBase.contains(path))
        entry.base = m_keptBase.value(path);
    else
        entry.base = file->version_imp();
    entry.settle = new QTimer(this);
    entry.settle->setSingleShot(true);
    connect(entry.settle, &QTimer::timeout, this, [this, path] { settled(path); });
    m_entries.insert(path, entry);
    SharedFileWatcher::instance()->addPath(path);
}

void ZELFileWatcher::removeFile(const QString &path)
{
    if (!m_entries.contains(path))
    {
        ZLOG_ERROR << "file not found in watchlist";
        return;
    }
    forget(path);
}

void ZELFileWatcher::forget(const QString &path)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    delete it->settle;
    m_entries.erase(it);
    SharedFileWatcher::instance()->removePath(path);
}

bool ZELFileWatcher::isBeingWatched(const QString &path) const
{
    return m_entries.contains(path);
}

void ZELFileWatcher::on_fileChanged(const QString &path)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    // Every write of a save restarts the wait, so a half-written file is never taken.
    it->missingTries = 0;
    it->settle->start(g_settleMs);
}

void ZELFileWatcher::settled(const QString &path)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    if (!QFileInfo::exists(path))
    {
        if (++it->missingTries <= kMissingTries)
            it->settle->start(qMax(g_settleMs / 5, 20));
        return;
    }
    // An editor's rename-save leaves the old watch behind; the shared watcher watches the new file.
    if (!SharedFileWatcher::instance()->isWatched(path))
        SharedFileWatcher::instance()->addPath(path);
    QString error;
    const int result = syncBack(path, *it, &error);
    if (result == Away)
    {
        // Once for each absence: every save in the editor meanwhile would say the same again.
        if (std::exchange(it->toldAway, true))
            return;
    }
    if (result < 0)
    {
        if (m_report)
            m_report(QStringLiteral("FileWatcher error"), error);
        else
            QMessageBox::warning(nullptr, QStringLiteral("FileWatcher error"), error, QMessageBox::Ok);
    }
}

ZELFile *ZELFileWatcher::liveFile(const Entry &entry) const
{
    ZELFile *file = entry.file.data();
    if (!file)
        return nullptr;
    // A deleted item waits detached until it is freed: writing into it would lose the edit.
    if (!ZELDetachedItems::isAttached(file))
        return nullptr;
    ZELVault *vault = nullptr;
    if (file->getVault(vault) != 0 || !vault || vault->GetId() != entry.vaultId || !vault->isLoaded())
        return nullptr;
    return file;
}

int ZELFileWatcher::syncBack(const QString &path, Entry &entry, QString *error)
{
    qint64 size = -1, mtimeMs = -1;
    if (!statOf(path, &size, &mtimeMs))
        return 1;
    if (size == entry.size && mtimeMs == entry.mtimeMs)
        return 1;
    ZELFile *file = liveFile(entry);
    ZELVault *vault = nullptr;
    if (!file || file->getVault(vault) != 0 || !vault)
    {
        *error =
            QCoreApplication::translate("ZELFileWatcher", "The vault file of the working copy %1 is no longer there; "
                                                          "the changes could not be saved into the vault.")
                .arg(path);
        return -1;
    }
    // Nothing is written where the vault was: writing would make its folder again, at an empty mount point or
    // in the place of a folder moved away, and the edit would be on neither.
    if (!vaultThere(vault))
    {
        *error = awayText(vault, file, path);
        return Away;
    }
    try
    {
        ZLOG_DEBUG << "setting mod time" << QDateTime::fromMSecsSinceEpoch(mtimeMs).toString(Qt::ISODateWithMs);
        ZELFile::Version now;
        // The new content goes in with a save of the vault's indexes, in one step.
        if (!file->encryptOver(path, entry.base, &now))
        {
            // The content file went with the vault's folder: that is no other version.
            if (!vaultThere(vault))
            {
                *error = awayText(vault, file, path);
                return Away;
            }
            return keepBoth(path, entry, file, mtimeMs);
        }
        entry.base = now;
    }
    catch (const std::exception &e)
    {
        // A write that failed because the vault's folder went is no fault of the vault's files.
        if (!vaultThere(vault))
        {
            *error = awayText(vault, file, path);
            return Away;
        }
        *error =
            QCoreApplication::translate("ZELFileWatcher", "The changes to %1 could not be saved into the vault: %2")
                .arg(file->GetFullDisplayPath(), QString::fromUtf8(e.what()));
        return -1;
    }
    savedIn(path, entry, size, mtimeMs);
    return 0;
}

void ZELFileWatcher::savedIn(const QString &path, Entry &entry, qint64 size, qint64 mtimeMs)
{
    entry.size = size;
    entry.mtimeMs = mtimeMs;
    entry.toldAway = false;
    // The vault holds the edit now: the copy is an ordinary one again, wiped with the others.
    m_kept.removeAll(path);
    m_keptBase.remove(path);
    dropRecord(entry.record);
    emit copyEncrypted(path);
}

int ZELFileWatcher::keepBoth(const QString &path, Entry &entry, ZELFile *file, qint64 mtimeMs)
{
    ZELItemContainer *parent = file->GetParentContainer();
    ZELVault *vault = nullptr;
    if (!parent || file->getVault(vault) != 0 || !vault)
        return -1;
    const QString shown = file->GetFullDisplayPath();
    QString name;
    ZELFile *copy = nullptr;
    {
        ZELItemTryLocker locker(parent, true, ZELTimeouts::lockTimeoutMs());
        name = Cindral::FileUtils::conflictName(
            file->GetName(), QDateTime::fromMSecsSinceEpoch(mtimeMs),
            [parent](const QString &candidate) { return parent->exists_imp(candidate); });
        copy = parent->addFile_imp();
        copy->SetName_imp(name);
    }
    ZLOG_INFO << "the vault file" << shown << "holds another version than its working copy was made from; the "
              << "edit goes in beside it as" << name;
    try
    {
        ZELFile::Version now;
        // Its record goes in with the same save as its content.
        if (!copy->encryptOver(path, copy->version(), &now))
            throw ZELException(ZELErrorCode::WriteError);
        entry.base = now;
    }
    catch (...)
    {
        // No record without its content stays behind.
        try
        {
            parent->deleteItem(name);
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "cannot take back the record" << name << e.what();
        }
        throw;
    }
    // From now on the copy stands for the new file: its next saves go there.
    entry.file = copy;
    entry.itemPath = copy->GetFullPath();
    qint64 size = -1;
    statOf(path, &size, &mtimeMs);
    savedIn(path, entry, size, mtimeMs);
    const QString text =
        QCoreApplication::translate("ZELFileWatcher",
                                    "%1 was changed in the vault while it was open here (by a synchronization or "
                                    "another program). Both versions are kept: your changes are saved beside it "
                                    "as %2, and further saves of the open file go there.")
            .arg(shown, copy->GetFullDisplayPath());
    // Told once the caller is done with its copies: a box runs the event loop.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (m_report)
                m_report(QStringLiteral("FileWatcher"), text);
            else
                QMessageBox::information(nullptr, QStringLiteral("FileWatcher"), text, QMessageBox::Ok);
        },
        Qt::QueuedConnection);
    return 0;
}

QStringList ZELFileWatcher::flushPending()
{
    QStringList failed;
    const QStringList paths = m_entries.keys();
    for (const QString &path : paths)
    {
        auto it = m_entries.find(path);
        if (it == m_entries.end())
            continue;
        it->settle->stop();
        QString error;
        if (syncBack(path, *it, &error) < 0)
        {
            ZLOG_ERROR << "working copy not saved back:" << error;
            failed << path;
        }
    }
    return failed;
}

bool ZELFileWatcher::wipeBelow(const QString &folder, const QStringList &keep)
{
    bool ok = true;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : names)
    {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        const bool isFolder = info.isDir() && !info.isSymLink();
        if (keep.contains(path))
            continue;
        bool holdsKept = false;
        for (const QString &k : keep)
            holdsKept = holdsKept || k.startsWith(path + QLatin1Char('/'));
        for (const QString &k : qAsConst(m_leftOpenFolders))
            holdsKept = holdsKept || k == path || k.startsWith(path + QLatin1Char('/'));
        if (isFolder && holdsKept)
        {
            ok = wipeBelow(path, keep) && ok;
            continue;
        }
        const bool removed =
            isFolder ? Cindral::FileUtils::removeDir(path, true) : Cindral::FileUtils::removeFile(path, true);
        if (!removed)
        {
            ZLOG_ERROR << "cannot remove the working copy" << path;
            ok = false;
        }
    }
    return ok;
}

QStringList ZELFileWatcher::releaseVault(const QUuid &vaultId)
{
    const QStringList released = pathsOfVault(vaultId);
    for (const QString &path : released)
    {
        m_keptBase.insert(path, m_entries.value(path).base);
        forget(path);
        if (!m_kept.contains(path))
            m_kept << path;
    }
    return released;
}

QStringList ZELFileWatcher::pathsOfVault(const QUuid &vaultId) const
{
    QStringList paths;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it->vaultId == vaultId)
            paths << it.key();
    paths.sort();
    return paths;
}

QStringList ZELFileWatcher::forgetVault(const QUuid &vaultId)
{
    const QStringList paths = pathsOfVault(vaultId);
    for (const QString &path : paths)
        forget(path);
    return paths;
}

bool ZELFileWatcher::removeWatchingFiles()
{
    if (m_base.isEmpty())
        return true;
    const QStringList kept = flushPending();
    const QStringList paths = m_entries.keys();
    for (const QString &path : paths)
    {
        if (kept.contains(path))
            m_keptBase.insert(path, m_entries.value(path).base);
        forget(path);
    }
    for (const QString &path : kept)
        if (!m_kept.contains(path))
            m_kept << path;
    bool ok = wipeBelow(m_base, m_kept);
    if (!kept.isEmpty())
    {
        ok = false;
        const QString text =
            QCoreApplication::translate("ZELFileWatcher", "Changes to these files could not be saved into their "
                                                          "vaults. The unencrypted copies are kept here:\n%1")
                .arg(kept.join(QLatin1Char('\n')));
        if (m_report)
            m_report(QStringLiteral("FileWatcher error"), text);
        else
            QMessageBox::warning(nullptr, QStringLiteral("FileWatcher error"), text, QMessageBox::Ok);
    }
    return ok;
}

QStringList ZELFileWatcher::lockCopies(const QByteArray &sealKey, const QByteArray &wrappedPrivate)
{
    m_sealKey = sealKey;
    m_sealWrapped = wrappedPrivate;
    m_sealing = true;
    if (m_base.isEmpty())
        return {};
    // The last edits go in first: what the programs save later starts from the versions they made.
    flushPending();
    QStringList open;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
    {
        LeftOpen left;
        left.entry = it.value();
        left.entry.file = nullptr;
        left.entry.settle = nullptr;
        // Whatever is found there later is a save of its program.
        left.entry.size = -1;
        left.entry.mtimeMs = -1;
        left.entry.missingTries = 0;
        // The flush below puts the copy in: a sealed save of an earlier lock that it held goes with it.
        left.entry.record.clear();
        m_leftOpen.insert(it.key(), left);
        open << it.value().itemPath;
    }
    unwatchLeftOpenFolders();
    for (auto it = m_leftOpen.cbegin(); it != m_leftOpen.cend(); ++it)
    {
        const QString folder = QFileInfo(it.key()).absolutePath();
        if (!m_leftOpenFolders.contains(folder))
            m_leftOpenFolders << folder;
    }
    removeWatchingFiles();
    // A copy whose edit could not be put back stays as it is: it is not a save of the time of the lock.
    for (const QString &kept : qAsConst(m_kept))
        m_leftOpen.remove(kept);
    for (const QString &folder : qAsConst(m_leftOpenFolders))
        SharedFileWatcher::instance()->addPath(folder);
    open.sort();
    return open;
}

void ZELFileWatcher::unwatchLeftOpenFolders()
{
    for (const QString &folder : qAsConst(m_leftOpenFolders))
        SharedFileWatcher::instance()->removePath(folder);
    m_leftOpenFolders.clear();
}

bool ZELFileWatcher::hasSealedSaves() const
{
    for (auto it = m_leftOpen.cbegin(); it != m_leftOpen.cend(); ++it)
        if (!it->sealed.isEmpty())
            return true;
    return false;
}

QStringList ZELFileWatcher::recordsInUse() const
{
    QStringList records;
    for (auto it = m_leftOpen.cbegin(); it != m_leftOpen.cend(); ++it)
        if (!it->entry.record.isEmpty())
            records << it->entry.record;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (!it->record.isEmpty())
            records << it->record;
    return records;
}

bool ZELFileWatcher::hasStoredSaves() const
{
    if (m_sealedFolder.isEmpty())
        return false;
    const QStringList inUse = recordsInUse();
    const QDir dir(m_sealedFolder);
    for (const QString &name : dir.entryList({QLatin1Char('*') + kRecordSuffix}, QDir::Files | QDir::Hidden))
        if (!inUse.contains(dir.filePath(name)))
            return true;
    return false;
}

bool ZELFileWatcher::rewrapSealed(const unsigned char *oldKey, int oldSize, const unsigned char *newKey, int newSize,
                                  QByteArray *wrapped)
{
    const auto rewrap = [&](QByteArray *bytes) {
        QByteArray privateKey;
        if (bytes->isEmpty() || !ZELSeal::unwrap(*bytes, oldKey, oldSize, &privateKey))
            return false;
        const QByteArray fresh = ZELSeal::wrap(privateKey, newKey, newSize);
        ZELSeal::cleanse(privateKey);
        if (fresh.isEmpty())
            return false;
        *bytes = fresh;
        return true;
    };
    if (wrapped)
        rewrap(wrapped);
    rewrap(&m_sealWrapped);
    if (m_sealedFolder.isEmpty())
        return true;
    bool ok = true;
    const QDir dir(m_sealedFolder);
    for (const QString &name : dir.entryList({QLatin1Char('*') + kRecordSuffix}, QDir::Files | QDir::Hidden))
    {
        const QString record = dir.filePath(name);
        QByteArray sealedWrapped, sealed;
        if (!readRecord(record, &sealedWrapped, &sealed) || !rewrap(&sealedWrapped))
            continue;
        QString error;
        if (!Cindral::AtomicFile::writeFile(record, recordBytes(sealedWrapped, sealed), &error))
        {
            ZLOG_ERROR << "a save made while locked stays under the previous password:" << record << error;
            ok = false;
        }
    }
    return ok;
}

bool ZELFileWatcher::storeSealed(const QString &path)
{
    LeftOpen &left = m_leftOpen[path];
    if (m_sealedFolder.isEmpty() || m_sealWrapped.isEmpty())
        return false;
    const bool made = !QFileInfo::exists(m_sealedFolder);
    if (!Cindral::FileUtils::makeFolderIn(m_sealedFolder) ||
        (made && !Cindral::AtomicFile::syncFolder(QFileInfo(m_sealedFolder).absolutePath())))
    {
        ZLOG_ERROR << "no folder for the saves made while locked:" << m_sealedFolder;
        return false;
    }
    QString record = left.entry.record;
    if (record.isEmpty())
    {
        const QByteArray id = QUuid::createUuid().toRfc4122().toHex();
        record = m_sealedFolder + QLatin1Char('/') + QString::fromLatin1(id) + kRecordSuffix;
    }
    QString error;
    // Durable before the plain file goes: a kill right after must find it.
    if (!Cindral::AtomicFile::writeFile(record, recordBytes(m_sealWrapped, left.sealed), &error))
    {
        ZLOG_ERROR << "cannot keep a save made while locked on the drive:" << error;
        return false;
    }
    left.entry.record = record;
    return true;
}

void ZELFileWatcher::dropRecord(QString &record)
{
    if (record.isEmpty())
        return;
    if (!Cindral::FileUtils::removeFile(record, false) && QFileInfo::exists(record))
        ZLOG_ERROR << "cannot remove a save made while locked that is in the vault now:" << record;
    else
        Cindral::AtomicFile::syncFolder(QFileInfo(record).absolutePath());
    record.clear();
}

void ZELFileWatcher::leftOpenFolderChanged(const QString &folder)
{
    if (m_leftOpenFolders.contains(folder))
        m_leftOpenSettle->start(g_settleMs);
}

void ZELFileWatcher::settleLeftOpen()
{
    const QStringList paths = m_leftOpen.keys();
    QStringList unsealed;
    for (const QString &path : paths)
    {
        qint64 size = -1, mtimeMs = -1;
        if (!statOf(path, &size, &mtimeMs))
            continue;
        if (!m_sealing)
        {
            adopt(path);
            continue;
        }
        sealLeftOpen(path);
        if (QFileInfo::exists(path))
            unsealed << path;
    }
    if (!m_sealing)
        return;
    // An editor's side files (a backup, a lock, a swap file) hold the same text: they go once quiet.
    for (const QString &folder : qAsConst(m_leftOpenFolders))
        wipeBelow(folder, m_kept + unsealed);
}

void ZELFileWatcher::sealLeftOpen(const QString &path)
{
    QFile file(path);
    QByteArray plain;
    if (file.open(QIODevice::ReadOnly))
        plain = file.readAll();
    const bool read = file.isOpen() && file.error() == QFileDevice::NoError;
    file.close();
    const Entry &entry = m_leftOpen.value(path).entry;
    QByteArray record = read ? sealedSavePlain(entry.vaultId, entry.itemPath, entry.base, plain) : QByteArray();
    ZELSeal::cleanse(plain);
    const QByteArray sealed = read ? ZELSeal::seal(m_sealKey, record) : QByteArray();
    ZELSeal::cleanse(record);
    if (sealed.isEmpty())
    {
        // The only copy of that save: it stays until the next login takes it.
        ZLOG_ERROR << "cannot seal the save made while locked into" << path;
        return;
    }
    m_leftOpen[path].sealed = sealed;
    // Without the drive it lives in memory only, as the only copy: the plain file goes all the same.
    storeSealed(path);
    if (!Cindral::FileUtils::removeFile(path, true))
        ZLOG_ERROR << "cannot remove the save made while locked into" << path;
}

ZELFile *ZELFileWatcher::findLoadedFile(const QUuid &vaultId, const QString &itemPath)
{
    ZELFile *file = nullptr;
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (!vault || vault->GetId() != vaultId || !vault->isLoaded())
            continue;
        QStringList parts = itemPath.split(QLatin1Char('/'));
        parts.removeFirst();
        ZELItemContainer *container = vault;
        for (int i = 0; container && i + 1 < parts.size(); ++i)
        {
            container = item_cast<ZELItemContainer *>(container->getItem(parts.at(i)));
            if (container && !container->isLoaded())
                container->ensureLoaded();
        }
        file = container && !parts.isEmpty() ? item_cast<ZELFile *>(container->getItem(parts.last())) : nullptr;
    }
    return file;
}

int ZELFileWatcher::adopt(const QString &path, bool now, QString *error)
{
    const auto it = m_leftOpen.find(path);
    if (it == m_leftOpen.end())
        return 1;
    Entry entry = it->entry;
    m_leftOpen.erase(it);
    const QString folder = QFileInfo(path).absolutePath();
    bool folderStillHolds = false;
    for (auto other = m_leftOpen.cbegin(); other != m_leftOpen.cend(); ++other)
        folderStillHolds = folderStillHolds || QFileInfo(other.key()).absolutePath() == folder;
    if (!folderStillHolds && m_leftOpenFolders.removeAll(folder) > 0)
        SharedFileWatcher::instance()->removePath(folder);

    // The item is looked up again: the lock unloaded the tree its copy was made from.
    ZELFile *file = findLoadedFile(entry.vaultId, entry.itemPath);
    if (!file)
    {
        if (!m_kept.contains(path))
            m_kept << path;
        const QString text = notThereText(path);
        if (now)
        {
            if (error)
                *error = text;
        }
        else if (m_report)
            m_report(QStringLiteral("FileWatcher error"), text);
        else
            QMessageBox::warning(nullptr, QStringLiteral("FileWatcher error"), text, QMessageBox::Ok);
        return -1;
    }
    entry.file = file;
    entry.settle = new QTimer(this);
    entry.settle->setSingleShot(true);
    connect(entry.settle, &QTimer::timeout, this, [this, path] { settled(path); });
    const auto added = m_entries.insert(path, entry);
    SharedFileWatcher::instance()->addPath(path);
    if (!now)
    {
        on_fileChanged(path);
        return 1;
    }
    QString why;
    const int result = syncBack(path, *added, &why);
    if (result == Away)
        added->toldAway = true;
    if (result < 0 && error)
        *error = why;
    return result;
}

ZELFileWatcher::TakenSaves ZELFileWatcher::takeSealedSaves(const QByteArray &privateKey)
{
    m_sealing = false;
    m_sealKey.clear();
    m_sealWrapped.clear();
    TakenSaves out;
    QStringList taken;
    const QStringList paths = m_leftOpen.keys();
    for (const QString &path : paths)
    {
        LeftOpen &left = m_leftOpen[path];
        if (left.sealed.isEmpty())
            continue;
        qint64 size = -1, mtimeMs = -1;
        // A save made since the login is newer than the sealed one.
        if (!statOf(path, &size, &mtimeMs))
        {
            QByteArray plain;
            SealedSave save;
            const bool opened = ZELSeal::open(privateKey, left.sealed, &plain) && parseSealedSave(plain, &save);
            ZELSeal::cleanse(plain);
            if (!opened)
            {
                ZELSeal::cleanse(save.content);
                ZLOG_ERROR << "the save made while locked into" << left.entry.itemPath << "does not open";
                continue;
            }
            QString why;
            const bool written = writeNewCopy(path, save.content, &why);
            ZELSeal::cleanse(save.content);
            // Not ours to remove when it is there: its program saved it between the look and the open, and that
            // save is newer than the sealed one, as above.
            if (!written && !statOf(path, &size, &mtimeMs))
            {
                ZLOG_ERROR << "cannot write the save made while locked into" << path;
                out.failed << notWrittenText(left.entry.itemPath, why);
                continue;
            }
        }
        left.sealed.clear();
        taken << path;
    }
    // Those go in now, and any copy left open that its program saved since as any save does.
    for (const QString &path : paths)
    {
        qint64 size = -1, mtimeMs = -1;
        if (!m_leftOpen.contains(path) || !m_leftOpen.value(path).sealed.isEmpty() || !statOf(path, &size, &mtimeMs))
            continue;
        if (!taken.contains(path))
        {
            adopt(path);
            continue;
        }
        const QString itemPath = m_leftOpen.value(path).entry.itemPath;
        QString error;
        if (adopt(path, true, &error) >= 0)
            out.inVault << itemPath;
        else
            out.failed << error;
    }
    out.inVault.sort();
    return out;
}

ZELFileWatcher::TakenSaves ZELFileWatcher::takeStoredSaves(const unsigned char *userKey, int keySize)
{
    TakenSaves out;
    if (m_sealedFolder.isEmpty() || m_base.isEmpty())
        return out;
    const QStringList inUse = recordsInUse();
    const QDir dir(m_sealedFolder);
    const QStringList names = dir.entryList({QLatin1Char('*') + kRecordSuffix}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
    {
        const QString record = dir.filePath(name);
        QByteArray wrapped, sealed, privateKey;
        if (inUse.contains(record) || !readRecord(record, &wrapped, &sealed))
            continue;
        // Another user's, or damaged: it stays, unread.
        if (!ZELSeal::unwrap(wrapped, userKey, keySize, &privateKey))
            continue;
        QByteArray plain;
        SealedSave save;
        const bool opened = ZELSeal::open(privateKey, sealed, &plain) && parseSealedSave(plain, &save);
        ZELSeal::cleanse(privateKey);
        ZELSeal::cleanse(plain);
        if (!opened)
        {
            ZELSeal::cleanse(save.content);
            ZLOG_ERROR << "a save made while locked does not open:" << record;
            continue;
        }
        ZELFile *file = findLoadedFile(save.vaultId, save.itemPath);
        const QString path = file ? generateTempFilePath(m_base, file) : QString();
        // Opened again since the login, or kept with an edit of its own: this one waits for the next start.
        if (!path.isEmpty() && (m_entries.contains(path) || m_leftOpen.contains(path) || m_kept.contains(path)))
        {
            ZELSeal::cleanse(save.content);
            continue;
        }
        out.open << save.itemPath;
        if (!file || path.isEmpty() || path == m_base)
        {
            ZELSeal::cleanse(save.content);
            out.failed << notThereText(save.itemPath);
            continue;
        }
        QString why;
        const bool written =
            makePrivateFolders(m_base, QFileInfo(path).absolutePath()) && writeNewCopy(path, save.content, &why);
        ZELSeal::cleanse(save.content);
        if (!written)
        {
            ZLOG_ERROR << "cannot write a save made while locked into" << path;
            out.failed << notWrittenText(save.itemPath, why);
            continue;
        }
        LeftOpen left;
        left.entry.vaultId = save.vaultId;
        left.entry.itemPath = save.itemPath;
        left.entry.base = save.base;
        left.entry.record = record;
        m_leftOpen.insert(path, left);
        QString error;
        if (adopt(path, true, &error) >= 0)
            out.inVault << save.itemPath;
        else
            out.failed << error;
    }
    out.open.sort();
    out.inVault.sort();
    return out;
}
