#pragma once

#include "core/zelcrypto.h"
#include "core/zelkey.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace Cindral
{
class AtomicFile;
}

// The file through which every encrypted metadata file is written and read. `open` writes or checks a short
// plain block (check word, the caller's value, the cipher, the IV), optionally after a 512-byte content
// header, and from then on every byte read or written is XORed with the metadata keystream at its own file
// offset, so callers simply attach a QDataStream.
//
// Writing never touches the file in place: the stream goes to a temporary file beside it, which replaces the
// file only when every byte was written. Call commit() (or close()) when done; commit() says whether the
// file was replaced. A write stream destroyed without either is discarded and the file stays as it was.
class ZELCryptoFile : public QFile
{
    Q_OBJECT

public:
    explicit ZELCryptoFile(const QString &name);
    ~ZELCryptoFile() override;

    // Results of open.
    enum OpenResult : int
    {
        // Encryption on.
        Opened = 0,
        // The file could not be opened, or (writing) the plain block could not be written (not open).
        CannotOpen = 1,
        // Reading: the plain block or the encrypted check word is short (closed).
        ShortRead = 2,
        // Reading: no check word, not a metadata stream or a stream with a header read without naming one.
        NotAStream = 3,
        // Reading: wrong key or damaged file, a cipher that cannot prove a key, or a failed header check;
        // writing: the header could not be written or the cipher is unknown (closed).
        WrongKey = 4,
        // Reading: the mode has no read access (not open).
        NoReadAccess = 5,
        // Writing: no random bytes for the IV (not open).
        NoRandomBytes = 6,
        // Reading: the stream is stored without encryption (cipher 0); such a stream proves no key, so it is
        // never opened, but unlike WrongKey no other key or password would open it either (closed).
        Unencrypted = 7
    };

    OpenResult open(QIODevice::OpenMode mode, ZELCipher cipher, ZELKey const &key, unsigned int value,
                    QString const &headerName = QString());
    // Writes *cipher and *value when the mode has write access. Reading: *cipher is the cipher a named header
    // must carry; on success *cipher and *value receive the stored ones. A non-empty headerName means the
    // stream has the content header (reading ignores the stored name).
    OpenResult open(QIODevice::OpenMode mode, ZELCipher *cipher, ZELKey const &key, unsigned int *value,
                    QString headerName = QString());

    // Reading: refuse (WrongKey) a stream stored with any other cipher. For callers that know it.
    void requireCipher(ZELCipher cipher);

    // Encrypts the caller's buffer in place and writes its payload. The buffer starts at the 16-byte boundary
    // at or below pos(): `skip` = pos() % 16 bytes of room, then `length` payload bytes.
    qint64 writeDataE(char *buffer, qint64 length, unsigned int skip);

    // Ends the stream. For a written stream 0 means the file now holds every byte written; 1 means a write
    // failed or the file could not be replaced, and the previous file is left as it was.
    int commit();
    // Like commit(), but the complete and synced temporary file is handed to the caller in place of
    // replacing the file: *stagedPath names it, and the caller renames it over fileName() or removes it.
    // With `syncNow` false the caller syncs it before anything names it (AtomicFile::prepare).
    int prepare(QString *stagedPath, bool syncNow = true);
    void close() override;

protected:
    qint64 readData(char *data, qint64 maxLength) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    OpenResult openForWriting(QIODevice::OpenMode mode, ZELCipher cipher, ZELKey const &key, unsigned int value,
                              const QString &headerName);
    OpenResult openForReading(QIODevice::OpenMode mode, ZELCipher *cipher, ZELKey const &key, unsigned int *value,
                              const QString &headerName);
    void setKeystream(ZELCipher cipher, ZELKey const &key);
    void applyKeystream(unsigned char *data, qint64 length, qint64 offset);
    int abandonWrite();

    bool encrypting = false;
    QByteArray keyShare;
    unsigned char iv[16] = {};
    int layers = 0;

    bool m_cipherRequired = false;
    ZELCipher m_requiredCipher = ZELCipher(0);
    std::unique_ptr<Cindral::AtomicFile> m_replacement;
    QString m_targetName;
    bool m_writeFailed = false;
    QByteArray m_scratch;
};
