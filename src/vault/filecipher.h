#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QString>

#include <functional>

class QFile;
class QIODevice;

// Streams whole files through the content-file format: a 512-byte header, then the body transformed in
// 64 KiB blocks at their file offsets. A target is never written in place: the new file is built beside
// it and replaces it only once every byte reached the disk, so a failure leaves the previous file as it
// was.
//
// Results: 0 done; encryptFile 2 when no random bytes are available and 3 when the header could not be
// written; decryptFile 2 when the header cannot be read or names another cipher. Every other failure
// throws ZELException: code 1 with the fixed text and the path for a file that cannot be opened, 15 for
// a failed read, 14 for a failed write or replacement, 2 for a full disk, 16 when `cancel` was raised.
class FileCipher
{
public:
    // Called after every block with the bytes of the content file done so far and its whole size (the
    // header counts as done at once), so a caller can show how far a long file is.
    using Progress = std::function<void(quint64 done, quint64 total)>;

    // With `staged`, the target is not replaced: the complete, synced new file is left beside it and named
    // there, for the caller to switch together with the index that describes it (a save journal).
    static int encryptFile(const QString &source, const QString &target, const QString &headerName, ZELCipher cipher,
                           const ZELKey &key, const QAtomicInt *cancel = nullptr, QString *staged = nullptr,
                           const Progress &progress = {});
    // New content for a batch: like encryptFile, but the complete file is left unsynced beside `target`, named
    // in `temporary`, with its size in `storedSize`; the header carries `created` (the source's, which the
    // caller read already). The caller syncs it with the rest of its batch and then switches it in with the
    // index that names it, or removes it.
    static int encryptNew(const QString &source, const QDateTime &created, const QString &target,
                          const QString &headerName, ZELCipher cipher, const ZELKey &key, QString *temporary,
                          quint64 *storedSize, const QAtomicInt *cancel = nullptr, const Progress &progress = {});
    static int decryptFile(const QString &source, const QString &target, ZELCipher cipher, const ZELKey &key,
                           const QAtomicInt *cancel = nullptr, const Progress &progress = {});
    // Content of one key and cipher carried to another (a transfer between vaults): the body is decrypted
    // and encrypted again under a fresh IV, with the new header name; the stored creation time stays.
    static int reencryptFile(const QString &source, ZELCipher sourceCipher, const ZELKey &sourceKey,
                             const QString &target, const QString &headerName, ZELCipher targetCipher,
                             const ZELKey &targetKey, const QAtomicInt *cancel = nullptr);

    // The block loop behind them, on open devices: reads `in` to its end and writes `out` from its current
    // position; each block is decrypted (when `fromCipher` is set) at the input's offset and encrypted
    // (when `toCipher` is set) at the output's offset. Throws as above.
    struct Transform
    {
        const unsigned char *fromIv = nullptr;
        ZELCipher fromCipher = ZELCipherNone;
        const ZELKey *fromKey = nullptr;
        const unsigned char *toIv = nullptr;
        ZELCipher toCipher = ZELCipherNone;
        const ZELKey *toKey = nullptr;
        // After every block, with the input's and the output's offsets.
        std::function<void(quint64 inOffset, quint64 outOffset)> onBlock;
    };
    static void streamBlocks(QIODevice &in, QIODevice &out, const Transform &transform, const QAtomicInt *cancel);

    static const int BlockSize = 65536;
};
