/*
 * Reads and writes metadata streams that start with a plain block and continue as bytes XORed with
 * a keystream chosen by file offset. Opening has two phases: while `encrypting` is off, the
 * optional header and the plain block pass through unchanged; then setKeystream loads the layers
 * and key share, and later bytes are transformed in readData, writeData or writeDataE using pos().
 * A written stream lives in the temporary held by m_replacement until commit, prepare or
 * abandonWrite ends it, and m_writeFailed carries a failed write forward to that point. Internal
 * code calls QFile::close() by its full name because the virtual close() commits.
 */
#include "core/zelcryptofile.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelcheckword.h"
#include "core/zellogger.h"
#include "core/zelrandom.h"

#include <QDateTime>
#include <QtEndian>

#include <openssl/crypto.h>

#include <cstring>

namespace
{
// Four little-endian 32-bit fields would be 16 bytes; here three of them (check word, value,
// cipher) take 12 and the IV 8, so 12 + 8 = 20.
constexpr int plainBlockSize = 20;

bool provesKeys(ZELCipher cipher)
{
    // Without layers the "encrypted" check word is stored plain and would accept every key.
    int id = int(cipher);
    return id >= 1 && id <= 4;
}
} // namespace

ZELCryptoFile::ZELCryptoFile(const QString &name) : QFile(name) {}

// The key share is wiped only while this object is its sole owner: data() on a shared QByteArray
// would detach first and clean just the new copy.
ZELCryptoFile::~ZELCryptoFile()
{
    // Only an explicit commit replaces the file: a stream dropped half-written (an exception between open
    // and commit) must never take the old file's place.
    if (m_replacement)
    {
        ZLOG_WARNING << "ZELCryptoFile: stream for" << m_targetName << "dropped without commit, the file is kept";
        abandonWrite();
    }
    else if (QFile::isOpen())
    {
        encrypting = false;
        QFile::close();
    }
    // The share may still be shared with the caller's key, whose own destructor wipes it.
    if (!keyShare.isEmpty() && keyShare.isDetached())
        OPENSSL_cleanse(keyShare.data(), size_t(keyShare.size()));
}

// Takes effect at the next open for reading and stays set for later ones; writing does not consult
// it.
void ZELCryptoFile::requireCipher(ZELCipher cipher)
{
    m_cipherRequired = true;
    m_requiredCipher = cipher;
}

ZELCryptoFile::OpenResult ZELCryptoFile::open(QIODevice::OpenMode mode, ZELCipher cipher, ZELKey const &key,
                                              unsigned int value, QString const &headerName)
{
    // The addresses are those of the by-value parameters, so when reading, the stored cipher and
    // value land in local copies and the caller sees only the result code.
    return open(mode, &cipher, key, &value, headerName);
}

ZELCryptoFile::OpenResult ZELCryptoFile::open(QIODevice::OpenMode mode, ZELCipher *cipher, ZELKey const &key,
                                              unsigned int *value, QString headerName)
{
    encrypting = false;
    if (isOpen())
    {
        ZLOG_ERROR << "ZELCryptoFile::open: already open" << fileName();
        return CannotOpen;
    }
    // ReadWrite contains the WriteOnly bit, so it also starts a fresh stream; openForWriting then
    // strips the read access.
    if (mode & QIODevice::WriteOnly)
        return openForWriting(mode, *cipher, key, *value, headerName);
    return openForReading(mode, cipher, key, value, headerName);
}

void ZELCryptoFile::setKeystream(ZELCipher cipher, ZELKey const &key)
{
    // One layer and 16 bytes of share per 128 bits: a length of 256 gives 256 / 128 = 2 layers and
    // a 32-byte share. Must run before `encrypting` is set, since applyKeystream uses both.
    int bits = ZELCipherProps(cipher).lengthInBits();
    layers = bits / 128;
    keyShare = key.deriveKey(bits);
}

ZELCryptoFile::OpenResult ZELCryptoFile::openForWriting(QIODevice::OpenMode mode, ZELCipher cipher, ZELKey const &key,
                                                        unsigned int value, const QString &headerName)
{
    // A stream that could never be read back is not written at all.
    if (!provesKeys(cipher))
    {
        ZLOG_ERROR << "ZELCryptoFile::open: cannot write a stream with cipher" << int(cipher);
        return WrongKey;
    }
    // Only the first 8 bytes are random and stored in the file; the other 8 stay zero.
    std::memset(iv, 0, sizeof iv);
    if (!ZELRandom::bytes(iv, 8))
    {
        ZLOG_ERROR << "Could not create random bytes.";
        return NoRandomBytes;
    }

    // Remembered because fileName() gives the temporary's path while the stream is being written;
    // commit, prepare and abandonWrite restore it after closing.
    m_targetName = fileName();
    m_replacement.reset(new Cindral::AtomicFile(m_targetName));
    m_writeFailed = false;
    // The stream goes through the descriptor that created the temporary, never through its name again: a
    // link put in its place meanwhile would be followed.
    const int fd = m_replacement->open();
    if (fd < 0)
    {
        ZLOG_ERROR << "ZELCryptoFile::open: cannot create" << m_targetName << m_replacement->error();
        m_replacement.reset();
        return CannotOpen;
    }
    setFileName(m_replacement->tempPath());
    // A fresh stream: nothing of an earlier file may remain behind it.
    mode = (mode & ~(QIODevice::Append | QIODevice::Truncate | QIODevice::ReadOnly)) | QIODevice::Unbuffered;
    // DontCloseHandle leaves the descriptor open after QFile::close(), so m_replacement, which
    // opened it, can still use it when committing or preparing.
    if (!QFile::open(fd, mode, QFileDevice::DontCloseHandle))
    {
        ZLOG_ERROR << "ZELCryptoFile::open: cannot open" << m_targetName << errorString();
        abandonWrite();
        return CannotOpen;
    }

    if (!headerName.isEmpty())
    {
        // Runs while `encrypting` is off: the header encrypts its own fields with the content
        // keystream and must not get the metadata keystream on top. It leaves the file at 512,
        // where the plain block follows.
        if (ZELCrypto::writeFileHeader(this, iv, QDateTime(), headerName, cipher, key) != 0)
        {
            ZLOG_ERROR << "error during writeFileHeader";
            abandonWrite();
            return WrongKey;
        }
    }

    // Layout: check word at 0, value at 4, cipher at 8, IV at 12 to 19. It stays plain because a
    // reader needs the cipher and IV before it can set up the keystream.
    unsigned char block[plainBlockSize];
    qToLittleEndian<quint32>(ZELCheckWord, block);
    qToLittleEndian<quint32>(value, block + 4);
    qToLittleEndian<quint32>(quint32(cipher), block + 8);
    std::memcpy(block + 12, iv, 8);
    if (write(reinterpret_cast<const char *>(block), plainBlockSize) != plainBlockSize)
    {
        ZLOG_ERROR << "ZELCryptoFile::open: cannot write" << m_targetName << errorString();
        abandonWrite();
        return CannotOpen;
    }

    setKeystream(cipher, key);
    encrypting = true;
    unsigned char check[4];
    qToLittleEndian<quint32>(ZELCheckWord, check);
    // The same check word again, now encrypted, at offset 20, or 512 + 20 = 532 after a header.
    // Reading it back correctly is how openForReading recognises the key.
    if (write(reinterpret_cast<const char *>(check), 4) != 4)
    {
        ZLOG_ERROR << "ZELCryptoFile::open: cannot write" << m_targetName << errorString();
        abandonWrite();
        return CannotOpen;
    }
    return Opened;
}

ZELCryptoFile::OpenResult ZELCryptoFile::openForReading(QIODevice::OpenMode mode, ZELCipher *cipher, ZELKey const &key,
                                                        unsigned int *value, const QString &headerName)
{
    if (!(mode & QIODevice::ReadOnly))
        return NoReadAccess;
    // A named pipe in a file's place would block the read for good.
    if (!Cindral::FileUtils::openRegularForRead(*this, mode | QIODevice::Unbuffered))
        return CannotOpen;

    if (!headerName.isEmpty())
    {
        // The header's IV goes to a local buffer; the stream's own IV is taken from the plain
        // block below.
        unsigned char headerIv[16] = {};
        // Neither the header's time nor its name is used here.
        if (ZELCrypto::readFileHeader(this, headerIv, nullptr, nullptr, *cipher, key) != 0)
        {
            ZLOG_ERROR << "error during readFileHeader";
            QFile::close();
            return WrongKey;
        }
    }

    unsigned char block[plainBlockSize];
    if (read(reinterpret_cast<char *>(block), plainBlockSize) != plainBlockSize)
    {
        QFile::close();
        return ShortRead;
    }
    if (qFromLittleEndian<quint32>(block) != ZELCheckWord)
    {
        QFile::close();
        return NotAStream;
    }
    // Held in locals until the encrypted check word matches, so a failed open leaves the caller's
    // cipher and value untouched.
    quint32 storedValue = qFromLittleEndian<quint32>(block + 4);
    ZELCipher storedCipher = ZELCipher(qint32(qFromLittleEndian<quint32>(block + 8)));
    if (storedCipher == ZELCipherNone)
    {
        // Told apart from a wrong key: no password would ever open it, so asking again is pointless.
        ZLOG_ERROR << "ZELCryptoFile::open: refusing" << fileName() << "stored without encryption";
        QFile::close();
        return Unencrypted;
    }
    if (!provesKeys(storedCipher) || (m_cipherRequired && storedCipher != m_requiredCipher))
    {
        ZLOG_ERROR << "ZELCryptoFile::open: refusing" << fileName() << "stored with cipher" << int(storedCipher);
        QFile::close();
        return WrongKey;
    }
    std::memset(iv, 0, sizeof iv);
    std::memcpy(iv, block + 12, 8);
    setKeystream(storedCipher, key);
    encrypting = true;

    unsigned char check[4];
    // Goes through readData with `encrypting` already on, so `check` arrives decrypted.
    if (read(reinterpret_cast<char *>(check), 4) != 4)
    {
        encrypting = false;
        QFile::close();
        return ShortRead;
    }
    if (qFromLittleEndian<quint32>(check) != ZELCheckWord)
    {
        encrypting = false;
        QFile::close();
        return WrongKey;
    }
    *value = storedValue;
    *cipher = storedCipher;
    return Opened;
}

// `offset` counts from the start of the file, header and plain block included, so reader and
// writer agree on it however they split the data.
void ZELCryptoFile::applyKeystream(unsigned char *data, qint64 length, qint64 offset)
{
    ZELCrypto::metaKeystreamXor(data, length, quint64(offset), iv, layers, keyShare);
}

qint64 ZELCryptoFile::readData(char *data, qint64 maxLength)
{
    // QIODevice advances pos() only after readData returns, so here it is still the offset of
    // data[0]. The keystream then covers just the n bytes received; end of file and errors pass
    // through.
    qint64 offset = pos();
    qint64 n = QFile::readData(data, maxLength);
    if (encrypting && n > 0)
        applyKeystream(reinterpret_cast<unsigned char *>(data), n, offset);
    return n;
}

qint64 ZELCryptoFile::writeData(const char *data, qint64 length)
{
    qint64 n;
    if (!encrypting)
    {
        n = QFile::writeData(data, length);
    }
    else
    {
        // The caller's data is const, so it is encrypted in a copy. The buffer grows to at most 1
        // << 20 bytes (1 MiB) and is kept for later writes.
        if (m_scratch.size() < length)
            m_scratch.resize(int(qMin<qint64>(length, 1 << 20)));
        // Large writes go in pieces so that the scratch buffer stays bounded.
        n = 0;
        while (n < length)
        {
            // A 2.5 MiB write becomes pieces of 1, 1 and 0.5 MiB. pos() does not move during the
            // loop, so the second piece is encrypted at pos() + 1 MiB.
            qint64 chunk = qMin<qint64>(length - n, m_scratch.size());
            std::memcpy(m_scratch.data(), data + n, size_t(chunk));
            applyKeystream(reinterpret_cast<unsigned char *>(m_scratch.data()), chunk, pos() + n);
            qint64 written = QFile::writeData(m_scratch.constData(), chunk);
            // An error on the first piece returns -1; after some progress the count written so far
            // is returned instead.
            if (written < 0 && n == 0)
            {
                n = -1;
                break;
            }
            if (written <= 0)
                break;
            n += written;
            if (written < chunk)
                break;
        }
    }
    // Stays set until the next open for writing, so commit and prepare refuse the stream even if
    // the caller ignored the short count.
    if (n != length)
        m_writeFailed = true;
    return n;
}

qint64 ZELCryptoFile::writeDataE(char *buffer, qint64 length, unsigned int skip)
{
    // `skip` has to match the position exactly: at pos() 24 it must be 24 % 16 = 8.
    if (!isOpen() || !isWritable() || !encrypting || qint64(skip) != pos() % 16)
    {
        ZLOG_ERROR << "ZELCryptoFile::writeDataE: not a stream open for writing at offset" << pos() << "with room"
                   << skip;
        m_writeFailed = true;
        return -1;
    }
    // With pos() 24 and `skip` 8 the keystream starts at offset 16. The 8 leading bytes are
    // altered too but not written; the payload from buffer + 8 lands at 24. Calling
    // QFile::writeData directly bypasses QIODevice::write, so pos() must be moved by hand
    // afterwards.
    qint64 start = pos();
    applyKeystream(reinterpret_cast<unsigned char *>(buffer), qint64(skip) + length, start - skip);
    qint64 n = QFile::writeData(buffer + skip, length);
    if (n != length)
        m_writeFailed = true;
    // Keep pos() on the file offset, which the keystream of any later write depends on.
    if (n > 0)
        seek(start + n);
    ZLOG_DEBUG << "\nZELCryptoFile::writeDataE: " << n << "bytes written, " << QDateTime::currentDateTime();
    return n;
}

// Discards the temporary and leaves the target alone. The file is closed before the name is
// restored, since a QFile must not be renamed while open. The constant 1 lets commit and prepare
// return it directly as their failure result.
int ZELCryptoFile::abandonWrite()
{
    encrypting = false;
    if (QFile::isOpen())
        QFile::close();
    if (m_replacement)
    {
        m_replacement->cancel();
        m_replacement.reset();
        setFileName(m_targetName);
    }
    return 1;
}

int ZELCryptoFile::commit()
{
    // A read stream, or a written one that has already ended, has nothing to replace and is simply
    // closed. The result of the first commit is therefore the one that counts.
    if (!m_replacement)
    {
        encrypting = false;
        QFile::close();
        return 0;
    }
    encrypting = false;
    QFile::close();
    // A successful close resets error(), so this reports the closing alone; earlier write failures
    // are known only through m_writeFailed.
    bool closed = error() == QFileDevice::NoError;
    if (m_writeFailed || !closed)
    {
        if (closed)
            ZLOG_ERROR << "ZELCryptoFile: writing" << m_targetName << "failed, the previous file is kept";
        else
            ZLOG_ERROR << "ZELCryptoFile: closing" << m_targetName
                       << "failed, the previous file is kept:" << errorString();
        return abandonWrite();
    }
    bool replaced = m_replacement->commit();
    if (!replaced)
        ZLOG_ERROR << "ZELCryptoFile: cannot replace" << m_targetName << m_replacement->error();
    m_replacement.reset();
    setFileName(m_targetName);
    return replaced ? 0 : 1;
}

// Ends the stream as commit does up to the replacement. Afterwards m_replacement is empty, so a
// later close() or the destructor neither replaces the target nor cancels the staged file.
// *stagedPath is set only on success and may be null.
int ZELCryptoFile::prepare(QString *stagedPath, bool syncNow)
{
    if (!m_replacement)
    {
        ZLOG_ERROR << "ZELCryptoFile: nothing written to hand over" << fileName();
        return 1;
    }
    encrypting = false;
    QFile::close();
    const bool closed = error() == QFileDevice::NoError;
    if (m_writeFailed || !closed)
    {
        ZLOG_ERROR << "ZELCryptoFile: writing" << m_targetName << "failed:" << errorString();
        return abandonWrite();
    }
    const bool prepared = m_replacement->prepare(syncNow);
    if (!prepared)
        ZLOG_ERROR << "ZELCryptoFile: cannot sync" << m_targetName << m_replacement->error();
    else if (stagedPath)
        *stagedPath = m_replacement->tempPath();
    // Only after tempPath() has been copied out, because this destroys the object that knows it.
    m_replacement.reset();
    setFileName(m_targetName);
    return prepared ? 0 : 1;
}

// Lets code that knows only QIODevice finish a written stream. The result is dropped, so a failure
// shows up only in the log; call commit() where it matters.
void ZELCryptoFile::close()
{
    commit();
}
