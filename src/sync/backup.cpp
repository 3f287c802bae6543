#include "sync/backup.h"

#include "core/fileutils.h"
#include "core/zelcheckword.h"
#include "core/zelcipher.h"
#include "core/zelcrypto.h"
#include "core/zellogger.h"
#include "window/mainwindow_shared.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Writes the whole buffer, retrying short writes; false on any error.
bool writeAll(int fd, const char *data, qint64 length)
{
    while (length > 0)
    {
        const ssize_t n = ::write(fd, data, size_t(length));
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        data += n;
        length -= n;
    }
    return true;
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

int Backup::folderToFolder(QString source, QString target, QString vaultName, unsigned long long vaultSize, ZELKey key)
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

    QByteArray header;
    {
        QDataStream out(&header, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        ZELKey wrapped = key;
        const quint32 checkWord = cryptCheckWord(ZELCheckWord, iv, key);
        wrapped.encrypt(MainWindowShared::key);
        out << kHeaderVersion << iv << checkWord << wrapped << vaultName << quint64(vaultSize);
    }

    if (!Cindral::FileUtils::makePath(target))
    {
        ZLOG_ERROR << "error opening" << headerPath(target) << "cannot create the folder";
        return HeaderNotWritable;
    }
    const int fd = createFile(headerPath(target), true);
    if (fd < 0)
    {
        ZLOG_ERROR << "error opening" << headerPath(target) << errnoText();
        Cindral::FileUtils::remove(target, false);
        return HeaderNotWritable;
    }
    bool ok = writeAll(fd, header.constData(), header.size());
    ok = (::fsync(fd) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    if (!ok)
    {
        ZLOG_ERROR << "error writing" << headerPath(target) << errnoText();
        Cindral::FileUtils::remove(target, false);
        return HeaderNotWritable;
    }

    toFolder(source, target);
    if (m_failures > 0)
    {
        ZLOG_ERROR << "backup" << target << "incomplete:" << m_failures << "files failed; removed";
        Cindral::FileUtils::remove(target, false);
        return CopyFailed;
    }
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
    // The kernel copies without passing the data through here; where it cannot, plain reads and writes.
    bool kernelCopy = true;
    for (;;)
    {
        if (kernelCopy)
        {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(kChunk), 0);
            if (n > 0)
            {
                emit progress(qint64(n));
                continue;
            }
            if (n == 0)
                break;
            if (errno == EINTR)
                continue;
            if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)
            {
                kernelCopy = false;
                continue;
            }
            ZLOG_ERROR << "cannot copy" << source << "to" << target << errnoText();
            result = errno == EIO ? SourceUnreadable : TargetUnwritable;
            break;
        }
        const ssize_t n = ::read(in, buffer.get(), size_t(kChunk));
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ZLOG_ERROR << "cannot read" << source << errnoText();
            result = SourceUnreadable;
            break;
        }
        if (n == 0)
            break;
        if (!writeAll(out, buffer.get(), n))
        {
            ZLOG_ERROR << "cannot write" << target << errnoText();
            result = TargetUnwritable;
            break;
        }
        emit progress(qint64(n));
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
    QByteArray readIv;
    quint32 word = 0;
    ZELKey key;
    QString name;
    in >> readIv >> word >> key >> name;
    if (readIv.size() != 16)
    {
        ZLOG_ERROR << "invalid iv in header";
        return 4;
    }
    if (in.status() != QDataStream::Ok)
    {
        ZLOG_ERROR << "error reading datastream header" << file.fileName();
        return 3;
    }
    iv = readIv;
    checkWord = word;
    vaultName = name;
    wrappedKey = key;
    return 0;
}

int Backup::checkKey(QString folder, ZELKey masterKey, ZELKey vaultKey, ZELKey &out)
{
    QByteArray iv;
    unsigned int word = 0;
    QString name;
    ZELKey wrapped;
    if (readHeader(folder, iv, word, name, wrapped) != 0)
    {
        ZLOG_ERROR << "readHeader failed";
        return 1;
    }
    if (opensBackup(word, iv, vaultKey))
    {
        ZLOG_DEBUG << "the key is correct";
        out = vaultKey;
        return 0;
    }
    ZELKey unwrapped = wrapped;
    unwrapped.decrypt(masterKey);
    if (opensBackup(word, iv, unwrapped))
    {
        ZLOG_DEBUG << "the password is correct";
        out = unwrapped;
        return 0;
    }
    ZLOG_DEBUG << "Ask user password";
    return 2;
}

int Backup::checkKey(QString folder, ZELKey userKey, ZELKey &out)
{
    QByteArray iv;
    unsigned int word = 0;
    QString name;
    ZELKey wrapped;
    if (readHeader(folder, iv, word, name, wrapped) != 0)
    {
        ZLOG_ERROR << "readHeader failed";
        return 1;
    }
    ZELKey unwrapped = wrapped;
    unwrapped.decrypt(userKey);
    if (opensBackup(word, iv, unwrapped))
    {
        ZLOG_DEBUG << "the password is correct";
        out = unwrapped;
        return 0;
    }
    return 3;
}

int Backup::getVaultNameFromFile(QString folder, QString &name)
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
    QByteArray iv;
    quint32 word = 0;
    ZELKey key;
    QString readName;
    in >> iv >> word >> key >> readName;
    if (in.status() != QDataStream::Ok)
    {
        ZLOG_ERROR << "error reading datastream header" << file.fileName();
        return 3;
    }
    name = readName;
    return 0;
}

QFileInfoList Backup::listBackups(const QString &folder)
{
    QFileInfoList backups;
    const QFileInfoList all =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &info : all)
    {
        if (info.baseName() == QLatin1String("archive"))
            ZLOG_DEBUG << "skip archive folder";
        else
            backups << info;
    }
    std::stable_sort(backups.begin(), backups.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        if (ta != tb)
            return ta > tb;
        return a.fileName() < b.fileName();
    });
    return backups;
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
    for (int i = std::max(count - 1, 0); i < backups.size(); ++i)
    {
        ZLOG_INFO << "removing backup folder" << backups.at(i).absoluteFilePath();
        Cindral::FileUtils::removeDelayed(backups.at(i).absoluteFilePath(), false);
    }
    return 0;
}
