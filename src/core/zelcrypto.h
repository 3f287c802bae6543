#pragma once

#include "core/zelcipher.h"
#include "core/zelerrorcode.h"
#include "core/zelkey.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QFile;

// Block encryption by file offset. Both keystreams XOR a byte with a keystream byte chosen by the byte's
// file offset, so encrypting and decrypting are one operation and data may be processed in pieces of
// any size at any offset.
class ZELCrypto
{
public:
    // Every content file starts with a header of this size; its body follows at this offset.
    static constexpr int HeaderSize = 512;
    // The longest header name field.
    static constexpr int MaxHeaderName = HeaderSize - 16;
    // The write-error result shared with the file workers' result codes.
    static constexpr int FileWriteError = ZELErrorCode::WriteError;

    // 8 random bytes followed by 8 zero bytes; 1 (iv unchanged) when the random source fails.
    static int generateIV(QByteArray &iv);

    // The content keystream (content files, their header fields, the backup check word): XORs `length`
    // bytes in place, the first lying at file offset `offset`; only iv[0..7] is used. Cipher 0 leaves
    // the data unchanged. Returns 0; 1 (data unchanged, Error record) for an identifier outside 0 to 4.
    static int encryptBlock(unsigned char *data, int length, unsigned long long offset, const unsigned char *iv,
                            ZELCipher cipher, const ZELKey &key);
    static int decryptBlock(unsigned char *data, int length, unsigned long long offset, const unsigned char *iv,
                            ZELCipher cipher, const ZELKey &key);
    // Pieces of one content file encrypted as encryptBlock does each, with one key setup for them all.
    struct Piece
    {
        unsigned char *data;
        int length;
        unsigned long long offset;
    };
    static int encryptPieces(const Piece *pieces, int count, const unsigned char *iv, ZELCipher cipher,
                             const ZELKey &key);

    // The metadata keystream (the payload of encrypted metadata streams): XORs `length` bytes in place,
    // the first at absolute file offset `offset`, with `layers` counter-mode layers (0 to 8; 0 leaves
    // the data unchanged) under AES-128 of share[0..15]; `share` is the key's first layers * 16 bytes
    // (ZELKey::deriveKey of the cipher's bit length) and iv8 the stream's 8-byte IV. Returns 0; 1 (data
    // unchanged, Error record) when the share is shorter than the layers need or layers is above 8.
    static int metaKeystreamXor(unsigned char *data, qint64 length, quint64 offset, const unsigned char *iv8,
                                int layers, const QByteArray &share);

    // Writes the 512-byte content header (IV, version 1, cipher, creation time and name, the last two
    // encrypted with the content keystream) at the start of the open file and leaves it at 512.
    // 0, or FileWriteError when the 512 bytes could not be written. A name longer than 240 UTF-16 units
    // is stored as "." followed by its start; its UTF-8 form is cut to at most 496 bytes.
    // The same 512 bytes built in `header`, for a writer that sends them together with the body. 0, or
    // FileWriteError for an unknown cipher.
    static int makeFileHeader(unsigned char *header, const unsigned char *iv, const QDateTime &created,
                              const QString &name, ZELCipher cipher, const ZELKey &key);
    // The same header with its two encrypted fields left plain, and those fields as the pieces to encrypt (with
    // the body, by encryptPieces).
    static void makePlainFileHeader(unsigned char *header, const unsigned char *iv, const QDateTime &created,
                                    const QString &name, ZELCipher cipher, Piece fields[2]);
    static int writeFileHeader(QFile *file, const unsigned char *iv, QDateTime created, QString name, ZELCipher cipher,
                               const ZELKey &key);

    // Reads and checks the header of an open file; on success stores the 8 IV bytes, the creation time
    // (local) and the name, leaves the file at 512 and returns 0. 1 file too short or damaged header,
    // 3 unknown version, 2 stored cipher other than `expected`; outputs untouched on failure.
    static int readFileHeader(QFile *file, unsigned char *iv, QDateTime *created, QString *name, ZELCipher expected,
                              const ZELKey &key);
    // The same checks and outputs for the first 512 bytes of a content file already read.
    static int checkFileHeader(const unsigned char *header, unsigned char *iv, QDateTime *created, QString *name,
                               ZELCipher expected, const ZELKey &key);

    // Sets iv[0..15] to zero, reads the 8 IV bytes and leaves the file at 512. 0, or 1 when the file is
    // too short to hold a header.
    static int readFileHeader(QFile *file, unsigned char *iv);

    // Opens the file itself and reads its header with the cipher it names. 0 (cipher, time and name
    // stored), 3 cannot open, 1 too short or damaged header, 2 unknown version.
    static int readFileHeader(QString path, QDateTime *created, QString *name, ZELCipher *cipher, const ZELKey &key);
};
