#include "vault/filecipher.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelexception.h"
#include "core/zellogger.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>

namespace
{
struct Source
{
    explicit Source(const QString &path) : file(path)
    {
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        {
            ZLOG_ERROR << "cannot open file for read" << path;
            throw ZELException(QStringLiteral("cannot open file for read ") + path);
        }
    }
    QFile file;
};

// A content file that is a symbolic link, or lies in a bucket folder that is one, was planted: reading or
// writing through it would reach a file outside the vault. It counts as a damaged content file.
void refuseLinkedContent(const QString &path, bool writing)
{
    if (!Cindral::FileUtils::isLinkedEntry(path))
        return;
    ZLOG_ERROR << "damaged vault: the content file" << path << "or its folder is a symbolic link";
    throw ZELException(
        (writing ? QStringLiteral("cannot open file for write ") : QStringLiteral("cannot open file for read ")) +
        path);
}

// The new file beside the target; it replaces the target only through commit().
struct Target
{
    explicit Target(const QString &path, bool plain = false) : replacement(path)
    {
        if (!replacement.begin())
        {
            ZLOG_ERROR << "cannot open file for write" << path << replacement.error();
            throw ZELException(QStringLiteral("cannot open file for write ") + path);
        }
        file.setFileName(replacement.tempPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        {
            ZLOG_ERROR << "cannot open file for write" << path << file.errorString();
            throw ZELException(QStringLiteral("cannot open file for write ") + path);
        }
        // Plain content is for this user only (FAT volumes ignore the request).
        if (plain)
            (void)file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    void close()
    {
        errno = 0;
        file.close();
        if (file.error() != QFileDevice::NoError)
        {
            const int code = errno == ENOSPC || errno == EDQUOT ? 2 : 14;
            ZLOG_ERROR << "cannot write" << replacement.targetPath() << file.errorString();
            throw ZELException(code);
        }
    }
    void commit(QString *staged = nullptr)
    {
        close();
        // Handed over complete and synced: the caller switches it with the index that describes it.
        if (staged)
        {
            if (!replacement.prepare())
            {
                ZLOG_ERROR << "cannot sync" << replacement.targetPath() << replacement.error();
                throw ZELException(isFull(replacement.error()) ? 2 : 14);
            }
            *staged = replacement.tempPath();
            return;
        }
        if (!replacement.commit())
        {
            ZLOG_ERROR << "cannot replace" << replacement.targetPath() << replacement.error();
            throw ZELException(isFull(replacement.error()) ? 2 : 14);
        }
    }
    static bool isFull(const QString &error)
    {
        return error == QString::fromLocal8Bit(strerror(ENOSPC)) || error == QString::fromLocal8Bit(strerror(EDQUOT));
    }
    Cindral::AtomicFile replacement;
    QFile file;
};

int writeFailureCode(const QIODevice &out)
{
    const int err = errno;
    if (const auto *file = qobject_cast<const QFileDevice *>(&out))
        if (file->error() == QFileDevice::ResourceError)
            return 2;
    return err == ENOSPC || err == EDQUOT ? 2 : 14;
}
} // namespace

void FileCipher::streamBlocks(QIODevice &in, QIODevice &out, const Transform &t, const QAtomicInt *cancel)
{
    std::unique_ptr<char[]> buffer(new char[BlockSize]);
    auto *data = reinterpret_cast<unsigned char *>(buffer.get());
    quint64 inOffset = quint64(in.pos());
    quint64 outOffset = quint64(out.pos());
    for (;;)
    {
        if (cancel && cancel->loadAcquire())
            throw ZELException(16);
        const qint64 n = in.read(buffer.get(), BlockSize);
        if (n < 0)
        {
            ZLOG_ERROR << "cannot read" << in.errorString();
            throw ZELException(15);
        }
        if (n == 0)
            break;
        if (t.fromCipher != ZELCipherNone &&
            ZELCrypto::decryptBlock(data, int(n), inOffset, t.fromIv, t.fromCipher, *t.fromKey) != 0)
            throw ZELException(18);
        if (t.toCipher != ZELCipherNone &&
            ZELCrypto::encryptBlock(data, int(n), outOffset, t.toIv, t.toCipher, *t.toKey) != 0)
            throw ZELException(18);
        errno = 0;
        const qint64 written = out.write(buffer.get(), n);
        if (written != n)
        {
            const int code = writeFailureCode(out);
            ZLOG_ERROR << "cannot write" << out.errorString();
            throw ZELException(code);
        }
        inOffset += quint64(n);
        outOffset += quint64(written);
        if (t.onBlock)
            t.onBlock(inOffset, outOffset);
        if (n < BlockSize)
            break;
    }
    std::memset(buffer.get(), 0, BlockSize);
}

int FileCipher::encryptFile(const QString &source, const QString &target, const QString &headerName, ZELCipher cipher,
                            const ZELKey &key, const QAtomicInt *cancel, QString *staged, const Progress &progress)
{
    ZLOG_DEBUG << "encrypting" << source << "to" << target;
    refuseLinkedContent(target, true);
    Source in(source);
    Target out(target);
    QByteArray iv;
    if (ZELCrypto::generateIV(iv) != 0 || iv.size() < 16)
    {
        ZLOG_ERROR << "Could not create random bytes.";
        return 2;
    }
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    errno = 0;
    if (ZELCrypto::writeFileHeader(&out.file, ivBytes, Cindral::FileUtils::created(source), headerName, cipher, key) !=
        0)
    {
        ZLOG_ERROR << "error during writeFileHeader";
        // Not even the header fits: that is a full disk, not a broken one.
        if (writeFailureCode(out.file) == 2)
            throw ZELException(2);
        return 3;
    }
    Transform t;
    t.toIv = ivBytes;
    t.toCipher = cipher;
    t.toKey = &key;
    if (progress)
    {
        const quint64 total = quint64(in.file.size()) + quint64(out.file.pos());
        progress(quint64(out.file.pos()), total);
        t.onBlock = [&progress, total](quint64, quint64 outOffset) { progress(outOffset, total); };
    }
    streamBlocks(in.file, out.file, t, cancel);
    out.commit(staged);
    return 0;
}

int FileCipher::decryptFile(const QString &source, const QString &target, ZELCipher cipher, const ZELKey &key,
                            const QAtomicInt *cancel, const Progress &progress)
{
    ZLOG_DEBUG << "decrypting" << source << "to" << target;
    refuseLinkedContent(source, false);
    Source in(source);
    unsigned char iv[16] = {};
    QDateTime created;
    QString name;
    if (ZELCrypto::readFileHeader(&in.file, iv, &created, &name, cipher, key) != 0)
    {
        ZLOG_ERROR << "Error during readFileHeader";
        return 2;
    }
    ZLOG_DEBUG << "read header name" << name << created.toString();
    Target out(target, true);
    Transform t;
    t.fromIv = iv;
    t.fromCipher = cipher;
    t.fromKey = &key;
    if (progress)
    {
        const quint64 total = quint64(in.file.size());
        progress(quint64(in.file.pos()), total);
        t.onBlock = [&progress, total](quint64 inOffset, quint64) { progress(inOffset, total); };
    }
    streamBlocks(in.file, out.file, t, cancel);
    out.commit();
    return 0;
}

int FileCipher::reencryptFile(const QString &source, ZELCipher sourceCipher, const ZELKey &sourceKey,
                              const QString &target, const QString &headerName, ZELCipher targetCipher,
                              const ZELKey &targetKey, const QAtomicInt *cancel)
{
    ZLOG_DEBUG << "re-encrypting" << source << "to" << target;
    refuseLinkedContent(source, false);
    refuseLinkedContent(target, true);
    Source in(source);
    unsigned char fromIv[16] = {};
    QDateTime created;
    QString name;
    if (ZELCrypto::readFileHeader(&in.file, fromIv, &created, &name, sourceCipher, sourceKey) != 0)
    {
        ZLOG_ERROR << "Error during readFileHeader";
        return 2;
    }
    Target out(target);
    QByteArray iv;
    if (ZELCrypto::generateIV(iv) != 0 || iv.size() < 16)
    {
        ZLOG_ERROR << "Could not create random bytes.";
        return 2;
    }
    const auto *toIv = reinterpret_cast<const unsigned char *>(iv.constData());
    if (ZELCrypto::writeFileHeader(&out.file, toIv, created, headerName, targetCipher, targetKey) != 0)
    {
        ZLOG_ERROR << "error during writeFileHeader";
        return 3;
    }
    Transform t;
    t.fromIv = fromIv;
    t.fromCipher = sourceCipher;
    t.fromKey = &sourceKey;
    t.toIv = toIv;
    t.toCipher = targetCipher;
    t.toKey = &targetKey;
    streamBlocks(in.file, out.file, t, cancel);
    out.commit();
    return 0;
}
