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
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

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

// Whether the copy takes a file of this name, as the file system spells it: not the header, and only names
// without a suffix, with an empty one or with "dat".
bool passesFilterRaw(const char *name)
{
    if (std::strcmp(name, kHeaderName) == 0)
        return false;
    const char *dot = std::strrchr(name, '.');
    return !dot || dot[1] == '\0' || std::strcmp(dot + 1, "dat") == 0;
}
} // namespace

Backup::Backup(QObject *parent) : QObject(parent) {}

bool Backup::passesFilter(const QString &fileName)
{
    return passesFilterRaw(QFile::encodeName(fileName).constData());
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

namespace
{
// Threads that copy the files of a large tree, and how many files of one folder each takes at a time: creating
// files is mostly the kernel's work, which several threads get done at once, and each step opens its two folders
// once. A small tree is copied on the caller's thread, its progress told chunk by chunk.
const int kCopyThreads = 4;
const int kFilesPerStep = 32;
const int kFilesOnThreads = 64;
// While the helpers copy, the caller's thread tells their progress this often.
const std::chrono::milliseconds kProgressInterval(40);

int openFolderAt(int parent, const char *path)
{
    return ::openat(parent, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
}

// A name inside a folder as a path for messages.
QString shownPath(const QByteArray &folder, const char *name)
{
    return folder.isEmpty() ? QFile::decodeName(name) : QFile::decodeName(folder + '/' + name);
}

// Bytes copied on any thread, told by the progress signal only on the thread that runs the copy: its receivers
// (a progress dialog that paints) live there, and they get every byte by the end.
class ProgressRelay
{
public:
    explicit ProgressRelay(Backup *backup) : m_backup(backup), m_owner(std::this_thread::get_id()) {}

    void add(qint64 bytes)
    {
        if (std::this_thread::get_id() != m_owner)
        {
            m_pending.fetch_add(bytes, std::memory_order_relaxed);
            return;
        }
        emit m_backup->progress(bytes + m_pending.exchange(0, std::memory_order_relaxed));
    }

    void flush()
    {
        const qint64 pending = m_pending.exchange(0, std::memory_order_relaxed);
        if (pending > 0)
            emit m_backup->progress(pending);
    }

private:
    Backup *m_backup;
    std::thread::id m_owner;
    std::atomic<qint64> m_pending{0};
};

// One file from `from` in the folder `fromDir` to `to` in `toDir` (AT_FDCWD for whole paths), never through a
// link, every read and write checked; the folders' paths are for messages. `durable`: synced before it counts as
// copied; otherwise its write-back only starts, for one syncfs of the whole tree. A failure removes the partial
// target. `buffer` is for copies the kernel cannot make itself, allocated at the first.
int copyFileAt(int fromDir, const QByteArray &fromFolder, const char *from, int toDir, const QByteArray &toFolder,
               const char *to, bool durable, ProgressRelay &relay, std::unique_ptr<char[]> &buffer)
{
    const int in = ::openat(fromDir, from, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
    {
        ZLOG_ERROR << "cannot open file for read" << shownPath(fromFolder, from) << errnoText();
        return Backup::SourceUnreadable;
    }
    const int out = ::openat(toDir, to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0)
    {
        ZLOG_ERROR << "cannot open file for write" << shownPath(toFolder, to) << errnoText();
        ::close(in);
        return Backup::TargetUnwritable;
    }
    int result = Backup::Copied;
    // Each turn moves one chunk: by the kernel, without passing the data through here, or where it cannot
    // (another file system, an older kernel) by a plain read and write.
    bool kernelCopy = true;
    qint64 copied = 0;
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
                if (!buffer)
                    buffer.reset(new char[kChunk]);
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
            copied += n;
            relay.add(qint64(n));
            continue;
        }
        if (n == 0)
            break;
        // writeAll retries interrupted writes itself.
        if (!writeFailed && errno == EINTR)
            continue;
        ZLOG_ERROR << "cannot copy" << shownPath(fromFolder, from) << "to" << shownPath(toFolder, to) << errnoText();
        result = writeFailed ? Backup::TargetUnwritable : Backup::SourceUnreadable;
        break;
    }
    ::close(in);
    bool written = result == Backup::Copied;
    if (written && durable && ::fsync(out) != 0)
    {
        ZLOG_ERROR << "cannot write" << shownPath(toFolder, to) << errnoText();
        written = false;
    }
    else if (written && !durable && copied >= kChunk)
    {
        // One syncfs at the end makes the whole tree durable: one device flush instead of one per file and
        // folder, and write-back errors of any file reach it. A large file's write-back starts now, so that the
        // disk works while the next ones are copied; that of small files is left to that syncfs, which writes
        // them in one pass instead of this thread doing it file by file.
        ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    if (::close(out) != 0 && written)
    {
        ZLOG_ERROR << "cannot write" << shownPath(toFolder, to) << errnoText();
        written = false;
    }
    if (!written)
    {
        ::unlinkat(toDir, to, 0);
        return result == Backup::Copied ? Backup::TargetUnwritable : result;
    }
    return Backup::Copied;
}

// What the walk of a tree leaves to copy: its folders by both paths, each file that passes the filter, and the
// steps that copy them (each a run of one folder's files).
struct CopyPlan
{
    struct Folder
    {
        QByteArray from;
        QByteArray to;
    };
    struct Step
    {
        int folder;
        int first;
        int count;
    };
    std::vector<Folder> folders;
    std::vector<QByteArray> names;
    std::vector<Step> steps;
};

// Walks the tree `from` on this thread, makes its folders below `to` and plans the copy of its files; skipped
// files count as handled. Links are skipped: they could lead the copy out of the tree, or write through a link
// in the target.
void planTree(const QByteArray &from, const QByteArray &to, CopyPlan &plan, ProgressRelay &relay,
              std::atomic<int> &failures)
{
    const int fromFd = openFolderAt(AT_FDCWD, from.constData());
    DIR *listing = fromFd < 0 ? nullptr : ::fdopendir(fromFd);
    if (!listing)
    {
        ZLOG_ERROR << "cannot read folder" << QFile::decodeName(from) << errnoText();
        if (fromFd >= 0)
            ::close(fromFd);
        failures.fetch_add(1);
        return;
    }
    const int folder = int(plan.folders.size());
    plan.folders.push_back({from, to});
    const int first = int(plan.names.size());
    std::vector<QByteArray> subfolders;
    for (;;)
    {
        errno = 0;
        const dirent *entry = ::readdir(listing);
        if (!entry)
        {
            // A folder that could not be read to its end would leave files out of a backup that looks whole.
            if (errno != 0)
            {
                ZLOG_ERROR << "cannot read folder" << QFile::decodeName(from) << errnoText();
                failures.fetch_add(1);
            }
            break;
        }
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        unsigned char type = entry->d_type;
        struct stat info;
        if (type == DT_UNKNOWN)
        {
            if (::fstatat(::dirfd(listing), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : 0;
        }
        if (type == DT_DIR)
            subfolders.emplace_back(name);
        else if (type == DT_REG && passesFilterRaw(name))
            plan.names.emplace_back(name);
        else if (type == DT_LNK || type == DT_REG)
        {
            if (type == DT_LNK)
                ZLOG_WARNING << "skipping link" << shownPath(from, name);
            else
                ZLOG_DEBUG << "skipping" << QFile::decodeName(name);
            // What a link leads to counts as handled too, when it is a file.
            if (::fstatat(::dirfd(listing), name, &info, 0) == 0 && S_ISREG(info.st_mode))
                relay.add(qint64(info.st_size));
        }
        else
        {
            ZLOG_DEBUG << "skipping" << QFile::decodeName(name);
        }
    }
    ::closedir(listing);
    const int last = int(plan.names.size());
    for (int at = first; at < last; at += kFilesPerStep)
        plan.steps.push_back({folder, at, std::min(kFilesPerStep, last - at)});

    for (const QByteArray &name : subfolders)
    {
        const QByteArray fromSub = from + '/' + name;
        const QByteArray toSub = to + '/' + name;
        struct stat made;
        if (::mkdir(toSub.constData(), 0777) != 0 &&
            !(errno == EEXIST && ::lstat(toSub.constData(), &made) == 0 && S_ISDIR(made.st_mode)))
        {
            ZLOG_ERROR << "cannot create folder" << QFile::decodeName(toSub) << errnoText();
            failures.fetch_add(1);
            continue;
        }
        planTree(fromSub, toSub, plan, relay, failures);
    }
}
} // namespace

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
    copyTree(source, target);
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
    ProgressRelay relay(this);
    std::atomic<int> failures{0};
    CopyPlan plan;
    planTree(QFile::encodeName(source), QFile::encodeName(target), plan, relay, failures);
    // One failed file fails the whole copy, but the others are still copied: the restore keeps what it could.
    auto copyStep = [&](const CopyPlan::Step &step) {
        const CopyPlan::Folder &folder = plan.folders[size_t(step.folder)];
        const int fromFd = openFolderAt(AT_FDCWD, folder.from.constData());
        const int toFd = fromFd < 0 ? -1 : openFolderAt(AT_FDCWD, folder.to.constData());
        if (toFd < 0)
        {
            const QString why = errnoText();
            ZLOG_ERROR << "cannot open folder" << QFile::decodeName(fromFd < 0 ? folder.from : folder.to) << why;
            if (fromFd >= 0)
                ::close(fromFd);
            failures.fetch_add(step.count);
            return;
        }
        std::unique_ptr<char[]> buffer;
        for (int i = step.first; i < step.first + step.count; ++i)
        {
            const char *name = plan.names[size_t(i)].constData();
            if (copyFileAt(fromFd, folder.from, name, toFd, folder.to, name, false, relay, buffer) != Copied)
                failures.fetch_add(1);
        }
        ::close(fromFd);
        ::close(toFd);
    };
    std::atomic<size_t> next{0};
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    int running = 0;
    auto copySteps = [&]() {
        try
        {
            for (size_t index = next.fetch_add(1); index < plan.steps.size(); index = next.fetch_add(1))
                copyStep(plan.steps[index]);
        }
        catch (...)
        {
            // The steps this thread would have taken stay undone: the copy must not look whole.
            ZLOG_ERROR << "the copy of a file ended with an exception";
            failures.fetch_add(1);
        }
    };
    std::vector<std::thread> helpers;
    // Joined on every way out, a receiver of the progress that throws included.
    struct Joiner
    {
        std::vector<std::thread> &threads;
        ~Joiner()
        {
            for (std::thread &thread : threads)
                thread.join();
        }
    } joiner{helpers};
    if (plan.names.size() >= size_t(kFilesOnThreads))
    {
        helpers.reserve(size_t(kCopyThreads));
        try
        {
            for (int i = 0; i < kCopyThreads; ++i)
            {
                helpers.emplace_back([&]() {
                    copySteps();
                    const std::lock_guard<std::mutex> guard(doneMutex);
                    --running;
                    doneChanged.notify_one();
                });
                // Counted once it runs; one that ended already took its count off, so all have ended at 0.
                const std::lock_guard<std::mutex> guard(doneMutex);
                ++running;
            }
        }
        catch (const std::system_error &)
        {
            // No thread to be had: fewer do the copy.
        }
    }
    if (helpers.empty())
    {
        copySteps();
    }
    else
    {
        // This thread tells the progress, so that a dialog the copy shows keeps painting until its end.
        for (bool finished = false; !finished;)
        {
            std::unique_lock<std::mutex> lock(doneMutex);
            finished = doneChanged.wait_for(lock, kProgressInterval, [&]() { return running == 0; });
            lock.unlock();
            relay.flush();
        }
    }
    relay.flush();
    m_failures += failures.load();
}

int Backup::copy(QString source, QString target)
{
    ProgressRelay relay(this);
    std::unique_ptr<char[]> buffer;
    return copyFileAt(AT_FDCWD, QByteArray(), QFile::encodeName(source).constData(), AT_FDCWD, QByteArray(),
                      QFile::encodeName(target).constData(), true, relay, buffer);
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
