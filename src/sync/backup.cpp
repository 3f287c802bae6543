#include "sync/backup.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelcheckword.h"
#include "core/zelcipher.h"
#include "core/zelcrypto.h"
#include "core/zellogger.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char kHeaderName[] = "vaultinfo.dat";
const qint32 kHeaderVersion = 1;
const int kChunk = 65536;

QString headerPath(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(kHeaderName);
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

using Cindral::writeAll;

// A backup is written under a name outside the listed ones and takes its "yyyy-MM-dd_hh-mm-ss" name only
// once complete; rotation moves a backup out of the listed names before removing its files.
const QLatin1String kWritingPrefix(".writing-");
const QLatin1String kRemovingPrefix(".removing-");

// The stamp of a backup's name and its "_N" (0 without); false for a name that is not a backup's.
bool parseBackupName(const QString &name, QDateTime *stamp, int *number)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})(?:_(\\d{1,6}))?$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    *stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    *number = match.captured(2).toInt();
    return stamp->isValid();
}

// Creates a new file (never through a link, never over an existing file's data when `exclusive`).
int createFile(const QString &path, bool exclusive)
{
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (exclusive ? O_EXCL : O_TRUNC);
    return ::open(QFile::encodeName(path).constData(), flags, 0600);
}

// The constant's four bytes in little-endian order through the content keystream at offset 0, AES128.
quint32 cryptCheckWord(quint32 word, const QByteArray &iv, const ZELKey &key)
{
    unsigned char bytes[4];
    qToLittleEndian<quint32>(word, bytes);
    ZELCrypto::encryptBlock(bytes, 4, 0, reinterpret_cast<const unsigned char *>(iv.constData()), ZELCipherAES128, key);
    return qFromLittleEndian<quint32>(bytes);
}

bool opensBackup(quint32 storedWord, const QByteArray &iv, const ZELKey &key)
{
    unsigned char bytes[4];
    qToLittleEndian<quint32>(storedWord, bytes);
    ZELCrypto::decryptBlock(bytes, 4, 0, reinterpret_cast<const unsigned char *>(iv.constData()), ZELCipherAES128, key);
    return qFromLittleEndian<quint32>(bytes) == ZELCheckWord;
}

bool openHeader(const QString &folder, QFile &file)
{
    file.setFileName(headerPath(folder));
    if (!file.open(QIODevice::ReadOnly))
    {
        ZLOG_ERROR << "unable to open file" << file.fileName() << file.errorString();
        return false;
    }
    return true;
}

// A backup header's fields 2 to 5 as stored, and whether the file held them all.
struct HeaderFields
{
    QByteArray iv;
    quint32 checkWord = 0;
    ZELKey wrappedKey;
    QString vaultName;
    bool whole = false;
    QString fileName;
};

// 0 read (`whole` tells the rest), 1 cannot open, 2 version not 1.
int parseHeader(const QString &folder, HeaderFields &fields)
{
    QFile file;
    if (!openHeader(folder, file))
        return 1;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version != kHeaderVersion)
    {
        ZLOG_ERROR << "file is not the right version";
        return 2;
    }
    in >> fields.iv >> fields.checkWord >> fields.wrappedKey >> fields.vaultName;
    fields.whole = in.status() == QDataStream::Ok;
    fields.fileName = file.fileName();
    return 0;
}
} // namespace

Backup::Backup(QObject *parent) : QObject(parent) {}

bool Backup::passesFilter(const QString &fileName)
{
    if (fileName == QLatin1String(kHeaderName))
        return false;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return true;
    const QString suffix = fileName.mid(dot + 1);
    return suffix.isEmpty() || suffix == QLatin1String("dat");
}

int Backup::folderToFolder(QString source, QString target, QString vaultName, unsigned long long vaultSize, ZELKey key,
                           const ZELKey &userKey)
{
    ZLOG_DEBUG << "FoldertoFolder backup" << source << target;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink())
    {
        ZLOG_ERROR << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    // Never into an existing folder: removing a failed backup must never remove an earlier one.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
    {
        ZLOG_ERROR << "backup folder" << target << "exists already";
        return TargetExists;
    }
    QByteArray iv;
    if (ZELCrypto::generateIV(iv) != 0 || iv.size() != 16)
    {
        ZLOG_ERROR << "no IV for the backup header";
        return NoRandomIV;
    }
    const QFileInfo targetInfo(target);
    removeLeftovers(targetInfo.absolutePath(), key);
    // Written under a name no list shows; the backup's own name comes with the last step.
    const QString writing = targetInfo.absolutePath() + QLatin1Char('/') + kWritingPrefix + targetInfo.fileName();

    QByteArray header;
    {
        QDataStream out(&header, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        ZELKey wrapped = key;
        const quint32 checkWord = cryptCheckWord(ZELCheckWord, iv, key);
        wrapped.encrypt(userKey);
        out << kHeaderVersion << iv << checkWord << wrapped << vaultName << quint64(vaultSize);
    }

    if (!Cindral::FileUtils::makePath(writing))
    {
        ZLOG_ERROR << "error opening" << headerPath(writing) << "cannot create the folder";
        return HeaderNotWritable;
    }
    const int fd = createFile(headerPath(writing), true);
    if (fd < 0)
    {
        ZLOG_ERROR << "error opening" << headerPath(writing) << errnoText();
        Cindral::FileUtils::remove(writing, false);
        return HeaderNotWritable;
    }
    bool ok = writeAll(fd, header.constData(), header.size());
    ok = (::fsync(fd) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    if (!ok)
    {
        ZLOG_ERROR << "error writing" << headerPath(writing) << errnoText();
        Cindral::FileUtils::remove(writing, false);
        return HeaderNotWritable;
    }

    toFolder(source, writing);
    QString why;
    if (m_failures > 0 || !Cindral::AtomicFile::renameOver(writing, target, &why))
    {
        ZLOG_ERROR << "backup" << target << "incomplete:" << m_failures << "files failed" << why << "; removed";
        Cindral::FileUtils::remove(writing, false);
        return CopyFailed;
    }
    Cindral::AtomicFile::syncFolder(targetInfo.absolutePath());
    return Written;
}

int Backup::folderToFolder(QString source, QString target)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink())
    {
        ZLOG_ERROR << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    if (!Cindral::FileUtils::makePath(target))
    {
        ZLOG_ERROR << "cannot create folder" << target;
        return CopyFailed;
    }
    toFolder(source, target);
    if (m_failures > 0)
        return CopyFailed;
    return 0;
}

bool Backup::toFolder(QString source, QString target)
{
    m_failures = 0;
    const QFileInfo info(source);
    if (!info.isDir())
    {
        ZLOG_ERROR << "source folder" << source << "does not exist";
        return true;
    }
    // Opened before the first file, so syncfs reports every write-back error of the copy.
    const int targetFd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (targetFd < 0)
    {
        ZLOG_ERROR << "cannot open folder" << target << errnoText();
        ++m_failures;
        return false;
    }
    m_inTree = true;
    copyTree(source, target);
    m_inTree = false;
    if (::syncfs(targetFd) != 0)
    {
        ZLOG_ERROR << "cannot write" << target << errnoText();
        ++m_failures;
    }
    ::close(targetFd);
    return false;
}

void Backup::copyTree(const QString &source, const QString &target)
{
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries)
    {
        const QString name = entry.fileName();
        const QString to = target + QLatin1Char('/') + name;
        // A link could lead the copy out of the tree, or write through a link in the target.
        if (entry.isSymLink())
        {
            ZLOG_WARNING << "skipping link" << entry.absoluteFilePath();
            if (entry.isFile())
                emit progress(entry.size());
            continue;
        }
        if (entry.isDir())
        {
            if (!QDir().mkdir(to) && !(QFileInfo(to).isDir() && !QFileInfo(to).isSymLink()))
            {
                ZLOG_ERROR << "cannot create folder" << to;
                ++m_failures;
                continue;
            }
            copyTree(entry.absoluteFilePath(), to);
        }
        else if (entry.isFile() && passesFilter(name))
        {
            if (copy(entry.absoluteFilePath(), to) != Copied)
                ++m_failures;
        }
        else
        {
            ZLOG_DEBUG << "skipping" << name;
            if (entry.isFile())
                emit progress(entry.size());
        }
    }
}

int Backup::copy(QString source, QString target)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
    {
        ZLOG_ERROR << "cannot open file for read" << source << errnoText();
        return SourceUnreadable;
    }
    const int out = createFile(target, false);
    if (out < 0)
    {
        ZLOG_ERROR << "cannot open file for write" << target << errnoText();
        ::close(in);
        return TargetUnwritable;
    }
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    int result = Copied;
    // Each turn moves one chunk: by the kernel, without passing the data through here, or where it cannot
    // (another file system, an older kernel) by a plain read and write.
    bool kernelCopy = true;
    for (;;)
    {
        ssize_t n = -1;
        bool writeFailed = false;
        if (kernelCopy)
        {
            n = ::copy_file_range(in, nullptr, out, nullptr, size_t(kChunk), 0);
            if (n < 0 &&
                (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF))
            {
                kernelCopy = false;
                continue;
            }
            writeFailed = n < 0 && errno != EIO && errno != EINTR;
        }
        else
        {
            n = ::read(in, buffer.get(), size_t(kChunk));
            if (n > 0 && !writeAll(out, buffer.get(), n))
            {
                n = -1;
                writeFailed = true;
            }
        }
        if (n > 0)
        {
            emit progress(qint64(n));
            continue;
        }
        if (n == 0)
            break;
        // writeAll retries interrupted writes itself.
        if (!writeFailed && errno == EINTR)
            continue;
        ZLOG_ERROR << "cannot copy" << source << "to" << target << errnoText();
        result = writeFailed ? TargetUnwritable : SourceUnreadable;
        break;
    }
    ::close(in);
    if (result != Copied)
    {
        ::close(out);
        ::unlink(QFile::encodeName(target).constData());
        return result;
    }
    if (!m_inTree)
        return finishFile(out, target) ? Copied : TargetUnwritable;
    // Within a tree the write-back starts now and one syncfs at the end makes the whole tree durable: one
    // device flush instead of one per file and folder. Write-back errors of any file reach that syncfs.
    ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(out) != 0)
    {
        ZLOG_ERROR << "cannot write" << target << errnoText();
        ::unlink(QFile::encodeName(target).constData());
        return TargetUnwritable;
    }
    return Copied;
}

bool Backup::finishFile(int fd, const QString &path)
{
    bool ok = ::fsync(fd) == 0;
    if (!ok)
        ZLOG_ERROR << "cannot write" << path << errnoText();
    if (::close(fd) != 0 && ok)
    {
        ZLOG_ERROR << "cannot write" << path << errnoText();
        ok = false;
    }
    if (!ok)
        ::unlink(QFile::encodeName(path).constData());
    return ok;
}

int readHeader(QString folder, QByteArray &iv, unsigned int &checkWord, QString &vaultName, ZELKey &wrappedKey)
{
    HeaderFields fields;
    const int parsed = parseHeader(folder, fields);
    if (parsed != 0)
        return parsed;
    if (fields.iv.size() != 16)
    {
        ZLOG_ERROR << "invalid iv in header";
        return 4;
    }
    if (!fields.whole)
    {
        ZLOG_ERROR << "error reading datastream header" << fields.fileName;
        return 3;
    }
    iv = fields.iv;
    checkWord = fields.checkWord;
    vaultName = fields.vaultName;
    wrappedKey = fields.wrappedKey;
    return 0;
}

namespace
{
// The header's fields for a key check; false (logged) when they cannot be read.
bool readKeyFields(const QString &folder, HeaderFields &fields)
{
    if (readHeader(folder, fields.iv, fields.checkWord, fields.vaultName, fields.wrappedKey) != 0)
    {
        ZLOG_ERROR << "readHeader failed";
        return false;
    }
    return true;
}

// The header's wrapped key, unwrapped with `key`, into `out` when it opens the backup.
bool opensUnwrapped(const HeaderFields &fields, const ZELKey &key, ZELKey &out)
{
    ZELKey unwrapped = fields.wrappedKey;
    unwrapped.decrypt(key);
    if (!opensBackup(fields.checkWord, fields.iv, unwrapped))
        return false;
    ZLOG_DEBUG << "the password is correct";
    out = unwrapped;
    return true;
}
} // namespace

int Backup::checkKey(QString folder, ZELKey masterKey, ZELKey vaultKey, ZELKey &out)
{
    HeaderFields fields;
    if (!readKeyFields(folder, fields))
        return 1;
    if (opensBackup(fields.checkWord, fields.iv, vaultKey))
    {
        ZLOG_DEBUG << "the key is correct";
        out = vaultKey;
        return 0;
    }
    if (opensUnwrapped(fields, masterKey, out))
        return 0;
    ZLOG_DEBUG << "Ask user password";
    return 2;
}

int Backup::checkKey(QString folder, ZELKey userKey, ZELKey &out)
{
    HeaderFields fields;
    if (!readKeyFields(folder, fields))
        return 1;
    return opensUnwrapped(fields, userKey, out) ? 0 : 3;
}

int Backup::getVaultNameFromFile(QString folder, QString &name)
{
    HeaderFields fields;
    const int parsed = parseHeader(folder, fields);
    if (parsed != 0)
        return parsed;
    if (!fields.whole)
    {
        ZLOG_ERROR << "error reading datastream header" << fields.fileName;
        return 3;
    }
    name = fields.vaultName;
    return 0;
}

QDateTime Backup::stampOf(const QString &folderName)
{
    QDateTime stamp;
    int number = 0;
    return parseBackupName(folderName, &stamp, &number) ? stamp : QDateTime();
}

QFileInfoList Backup::listBackups(const QString &folder)
{
    struct Listed
    {
        QFileInfo info;
        QDateTime stamp;
        int number;
    };
    QVector<Listed> backups;
    const QFileInfoList all =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &info : all)
    {
        Listed listed{info, QDateTime(), 0};
        // Only finished backups carry a backup's name; their folder times change as files come and go.
        if (parseBackupName(info.fileName(), &listed.stamp, &listed.number) &&
            QFileInfo(headerPath(info.absoluteFilePath())).isFile())
            backups.append(listed);
        else
            ZLOG_DEBUG << "not a backup:" << info.fileName();
    }
    std::stable_sort(backups.begin(), backups.end(), [](const Listed &a, const Listed &b) {
        if (a.stamp != b.stamp)
            return a.stamp > b.stamp;
        return a.number > b.number;
    });
    QFileInfoList out;
    for (const Listed &listed : qAsConst(backups))
        out << listed.info;
    return out;
}

void Backup::removeLeftovers(const QString &folder, const ZELKey &vaultKey)
{
    const QFileInfoList all =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo &info : all)
    {
        if (!info.fileName().startsWith(kWritingPrefix) && !info.fileName().startsWith(kRemovingPrefix))
            continue;
        // The name alone proves nothing: a backup's header written with this vault's key does (a copy of the
        // vault cut off, or one the retention had set aside), and so does an empty folder, which holds nothing.
        const QString path = info.absoluteFilePath();
        HeaderFields fields;
        if (readKeyFields(path, fields) && opensBackup(fields.checkWord, fields.iv, vaultKey))
        {
            ZLOG_INFO << "removing what an interrupted backup left:" << path;
            Cindral::FileUtils::remove(path, false);
        }
        else if (!QDir().rmdir(path))
        {
            ZLOG_WARNING << "kept in the backup folder, not proven a backup of this vault:" << path;
        }
    }
}

QString Backup::newBackupFolder(const QString &vaultBackupFolder, const QDateTime &stamp)
{
    const QString base = vaultBackupFolder + QLatin1Char('/') + stamp.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = base + QLatin1Char('_') + QString::number(n);
    return candidate;
}

int Backup::removeBackup(QString folder, int count)
{
    const QFileInfoList backups = listBackups(folder);
    QStringList gone;
    for (int i = std::max(count - 1, 0); i < backups.size(); ++i)
    {
        // Out of the listed names first: a half-removed backup must never be offered for a restore.
        const QString aside = folder + QLatin1Char('/') + kRemovingPrefix + backups.at(i).fileName();
        QString why;
        if (QFileInfo::exists(aside) || !Cindral::AtomicFile::renameOver(backups.at(i).absoluteFilePath(), aside, &why))
        {
            ZLOG_ERROR << "cannot move the old backup" << backups.at(i).absoluteFilePath() << "aside:" << why;
            continue;
        }
        ZLOG_INFO << "removing backup folder" << backups.at(i).absoluteFilePath();
        gone << aside;
    }
    if (!gone.isEmpty())
    {
        Cindral::AtomicFile::syncFolder(folder);
        Cindral::FileUtils::removeDelayed(gone, false);
    }
    return 0;
}
