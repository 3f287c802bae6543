#include "vault/zelfile.h"

#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelexception.h"
#include "core/zellogger.h"
#include "platform/utils.h"
#include "vault/filecipher.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace
{
// The content file's part of a version: its size and time, or nothing there.
void lookAtContent(const QString &path, ZELFile::Version *version)
{
    struct stat st;
    version->present = !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    version->contentSize = version->present ? qint64(st.st_size) : 0;
    version->contentSeconds = version->present ? qint64(st.st_mtim.tv_sec) : 0;
}
} // namespace

ZELFile::ZELFile(ZELItem *parent) : ZELItem(QStringLiteral("file"), parent)
{
    if (!parent)
        throw ZELException(QStringLiteral("File without a container."));
}

ZELFile::ZELFile(ZELItem *parent, FromRecord record) : ZELItem(QStringLiteral("file"), parent, record)
{
    if (!parent)
        throw ZELException(QStringLiteral("File without a container."));
}

ZELFile::ZELFile(ZELItem *parent, const QString &sourcePath) : ZELFile(parent)
{
    QString name = Cindral::FileUtils::getFileName(sourcePath);
    if (!Cindral::FileUtils::isPortableFileName(name))
        throw ZELException(ZELErrorCode::InvalidFileName);
    if (auto *container = item_cast<ZELItemContainer *>(parent))
    {
        if (container->getItem(name))
        {
            ZLOG_ERROR << "Name already exists" << name;
            name = container->generateName(name);
        }
    }
    SetName_imp(name);
    makeContentFolder_imp();
    const QDateTime now = QDateTime::currentDateTime();
    SetCreatedDate(now);
    AssignModifiedDate(now);
}

ZELFile::~ZELFile() = default;

QString ZELFile::getFullPhysicalFileName() const
{
    ZELItemTryLocker locker(const_cast<ZELFile *>(this), false, ZELTimeouts::lockTimeoutMs());
    return getFullPhysicalFileName_imp();
}

QString ZELFile::getFullPhysicalFileName_imp() const
{
    ZELVault *vault = findVault();
    if (!vault)
    {
        ZLOG_ERROR << "getFullPhysicalFileName_imp failed";
        return QString();
    }
    return contentPathIn(vault->getFullPhysicalVaultPath_imp());
}

QString ZELFile::contentPathIn(const QString &vaultFolder) const
{
    const QByteArray name = contentName();
    QString path;
    path.reserve(vaultFolder.size() + 1 + name.size());
    path.append(vaultFolder).append(QLatin1Char('/')).append(QLatin1String(name));
    return path;
}

QByteArray ZELFile::contentName() const
{
    // The id's 32 hex digits as FileUtils::UuidToFileName writes them (lower case, in the order of its text form),
    // made in one allocation: an extraction asks for every file.
    static const char digits[] = "0123456789abcdef";
    const QUuid id = GetId();
    unsigned char bytes[16];
    qToBigEndian<quint32>(id.data1, bytes);
    qToBigEndian<quint16>(id.data2, bytes + 4);
    qToBigEndian<quint16>(id.data3, bytes + 6);
    std::memcpy(bytes + 8, id.data4, 8);
    QByteArray name(3 + 32, Qt::Uninitialized);
    char *out = name.data();
    for (int i = 0; i < 16; ++i)
    {
        out[3 + 2 * i] = digits[bytes[i] >> 4];
        out[3 + 2 * i + 1] = digits[bytes[i] & 15];
    }
    out[0] = out[3];
    out[1] = out[4];
    out[2] = '/';
    return name;
}

bool ZELFile::makeContentFolder_imp() const
{
    ZELVault *vault = findVault();
    if (!vault)
        return false;
    const QString folder = vault->getFullPhysicalVaultPath_imp();
    const QString content = contentPathIn(folder);
    const QByteArray bucket = QFile::encodeName(Cindral::FileUtils::getFilePath(content));
    // mkdir makes no parent: where the vault folder is gone it fails, and nothing is made in its place.
    if (::mkdir(bucket.constData(), 0755) != 0 && errno != EEXIST)
    {
        ZLOG_ERROR << "cannot make the content folder" << bucket << strerror(errno);
        return false;
    }
    return true;
}

bool ZELFile::Version::sameAs(const Version &other) const
{
    return modified == other.modified && created == other.created && originalSize == other.originalSize &&
           storedSize == other.storedSize && present == other.present && contentSize == other.contentSize &&
           qAbs(contentSeconds - other.contentSeconds) <= 2;
}

ZELFile::Version ZELFile::version() const
{
    ZELItemTryLocker locker(const_cast<ZELFile *>(this), false, ZELTimeouts::lockTimeoutMs());
    return version_imp();
}

ZELFile::Version ZELFile::version_imp() const
{
    auto *self = const_cast<ZELFile *>(this);
    Version version;
    version.modified = GetModifiedDate();
    version.created = GetCreatedDate();
    version.originalSize = self->GetOriginalSize_imp();
    version.storedSize = self->GetCurrentSize_imp();
    lookAtContent(getFullPhysicalFileName_imp(), &version);
    return version;
}

namespace
{
// Thrown out of a save's change of the records, so that the save ends before anything is staged.
struct OtherVersion
{
};
} // namespace

void ZELFile::encrypt(QString sourcePath)
{
    encryptOver(sourcePath, Version(), nullptr);
}

bool ZELFile::encryptOver(const QString &sourcePath, const Version &expected, Version *now)
{
    if (!QFileInfo(sourcePath).isFile())
        throw ZELException(QCoreApplication::translate("ZELFile", "File %1 does not exist").arg(sourcePath));
    ZELVault *vault = nullptr;
    if (getVault(vault) != 0)
    {
        ZLOG_ERROR << "getVault failed";
        return false;
    }
    const QString content = getFullPhysicalFileName_imp();
    if (!makeContentFolder_imp())
        throw ZELException(ZELErrorCode::WriteError);
    // The new content stays a temporary until it switches in one step with the index that describes it: a crash
    // never pairs the old record with the new bytes, and a new file cut off before its save leaves a temporary,
    // never content that no index names.
    QString staged;
    const int result = FileCipher::encryptFile(sourcePath, content, GetInternalPath_imp(), vault->cipher(),
                                               vault->vaultKey(), nullptr, &staged);
    if (result == 2)
        throw ZELException(ZELErrorCode::EncryptionError);
    if (result != 0)
        throw ZELException(ZELErrorCode::WriteError);

    switch (switchInContent(staged, sourcePath, now ? &expected : nullptr, now))
    {
    case Switch::Done:
        return true;
    case Switch::OtherVersion:
        return false;
    case Switch::DiskFull:
        throw ZELException(ZELErrorCode::DiskFull);
    case Switch::Failed:
        break;
    }
    throw ZELException(ZELErrorCode::WriteError);
}

ZELFile::Switch ZELFile::switchInContent(const QString &staged, const QString &source, const Version *expected,
                                         Version *now)
{
    ZELVault *vault = findVault();
    if (!vault)
    {
        QFile::remove(staged);
        return Switch::Failed;
    }
    const QString content = getFullPhysicalFileName_imp();
    const quint64 storedSize = quint64(qMax<qint64>(Cindral::FileUtils::size(staged), 0));
    const quint64 header = quint64(ZELCrypto::HeaderSize);
    const quint64 originalSize = storedSize >= header ? storedSize - header : 0;
    const QDateTime created = Cindral::FileUtils::created(source);
    const QDateTime modified = Cindral::FileUtils::modified(source);
    bool applied = false;
    auto apply = [&]() {
        // Under the save mutex, which every switch of new content holds: nothing can come between this look and
        // the switch.
        if (expected && !version_imp().sameAs(*expected))
            throw OtherVersion();
        applied = true;
        SetOriginalSize(originalSize);
        SetCreatedDate(created);
        AssignModifiedDate(modified);
        SetCurrentSize(storedSize);
        SetSizeHasChanged_imp();
        if (ZELItemContainer *parent = GetParentContainer())
        {
            parent->setSaveNeeded_imp();
            parent->SetModifiedDate(GetModifiedDate());
        }
        if (now)
        {
            // The staged file keeps its size and time when it takes the content file's name.
            *now = version_imp();
            lookAtContent(staged, now);
        }
    };
    const quint64 oldOriginal = GetOriginalSize_imp();
    const quint64 oldStored = GetCurrentSize_imp();
    const QDateTime oldCreated = GetCreatedDate();
    const QDateTime oldModified = GetModifiedDate();
    auto undo = [&]() {
        if (!applied)
            return;
        SetOriginalSize(oldOriginal);
        SetCreatedDate(oldCreated);
        AssignModifiedDate(oldModified);
        SetCurrentSize(oldStored);
        SetSizeHasChanged_imp();
    };
    int saved = 1;
    try
    {
        saved = vault->saveReplacing(staged, content, apply, undo, GetParentContainer() == vault);
    }
    catch (const OtherVersion &)
    {
        QFile::remove(staged);
        return Switch::OtherVersion;
    }
    if (saved == 0)
        return Switch::Done;
    quint64 free = 0;
    const bool full =
        Utils::getFreeDisk(vault->getFullPhysicalVaultPath_imp(), free) && free < quint64(FileCipher::BlockSize);
    return full ? Switch::DiskFull : Switch::Failed;
}

void ZELFile::decrypt(QString targetPath)
{
    decrypt(targetPath, nullptr, {});
}

void ZELFile::decrypt(const QString &targetPath, const QAtomicInt *cancel,
                      const std::function<void(quint64 done, quint64 total)> &progress)
{
    const QString content = getFullPhysicalFileName_imp();
    if (content.isEmpty() || !QFileInfo(content).isFile())
        throw ZELException(QCoreApplication::translate("ZELFile", "Encrypted file doesn't exist."));
    const QFileInfo target(targetPath);
    // A folder in the way is never removed: that would delete the user's files.
    if (target.exists() && !target.isSymLink() && !target.isFile())
        throw ZELException(QCoreApplication::translate("ZELFile", "File [%1] is locked.\nPlease close the application "
                                                                  "which is locking that file and then try again.")
                               .arg(targetPath));
    ZELVault *vault = nullptr;
    if (getVault(vault) != 0)
    {
        ZLOG_ERROR << "getVault failed d";
        return;
    }
    // The working copy replaces the target in one step, already carrying the item's date, so a failure leaves no
    // empty or partial copy and the target never shows the moment of extraction.
    if (FileCipher::decryptFile(content, targetPath, vault->cipher(), vault->vaultKey(), cancel, progress,
                                GetModifiedDate()) != 0)
        throw ZELException(ZELErrorCode::EncryptionError);
}
