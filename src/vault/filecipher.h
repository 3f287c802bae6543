#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"

#include <QAtomicInt>
#include <QByteArray>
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
    // One look at a source file, following a link as opening it does.
    struct SourceLook
    {
        // Something is there: a file, or a link that leads nowhere.
        bool present = false;
        bool regular = false;
        quint64 size = 0;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 modifiedMs = 0;
        // The birth time where the file system keeps one, else the last status change (as FileUtils::created).
        qint64 createdMs = 0;
        QDateTime created() const { return QDateTime::fromMSecsSinceEpoch(createdMs); }
        QDateTime modified() const { return QDateTime::fromMSecsSinceEpoch(modifiedMs); }
    };
    static SourceLook look(const QString &path);
    // The look at a file already open on `fd`; false (and `look` as it was) when it cannot be taken or the file is
    // not a regular one.
    static bool lookAt(int fd, SourceLook &look);
    // Opens a source for reading, checked on the descriptor: still a regular file, and `look` is brought up to date
    // when the path names another file by now. Throws code 1 ("cannot open file for read" and the path, or "not a
    // regular file" and the path) when it cannot be read.
    static int openSource(const QString &path, SourceLook &look);
    // Tests make the opening of chosen sources fail as a file without permission or with a read error would (their
    // runner, as root, reads every file): the hook answers the errno to fail with, 0 to open the file. Asked by
    // openSource and by the readers that open a source themselves, from any thread.
    using ReadFailureHook = std::function<int(const QString &path)>;
    static void setReadFailureHook(ReadFailureHook hook);
    static int injectedReadFailure(const QString &path);
    // Whether the source open on `fd` still has the size and modification time of `look` (openSource's): one that
    // changed after it was opened may have been read half old, half new.
    static bool unchangedSince(int fd, const SourceLook &look);
    // New content for a batch, written through `out`, a new empty file: the header (carrying `created`), then the
    // body of `in`, a source opened by openSource, read to its end (one that grew meanwhile is read on, one that
    // shrank ends early). A small file takes one read and one write. `buffer` is the caller's, kept between files.
    // Results as encryptFile, the content file's size in `storedSize`; throws as it does.
    static int encryptNew(int in, const SourceLook &look, int out, const QDateTime &created, const QString &headerName,
                          ZELCipher cipher, const ZELKey &key, QByteArray &buffer, quint64 *storedSize,
                          const QAtomicInt *cancel = nullptr, const Progress &progress = {});
    // `modified` (when valid) becomes the new file's modification time before it takes the target's name.
    static int decryptFile(const QString &source, const QString &target, ZELCipher cipher, const ZELKey &key,
                           const QAtomicInt *cancel = nullptr, const Progress &progress = {},
                           const QDateTime &modified = QDateTime());
    // The plain content of `source` written through `out`, a new empty file, for a batch that makes its files
    // durable together: nothing is synced here. A small file takes one read and one write through `buffer`, the
    // caller's, kept between files. Results and exceptions as decryptFile; `written` gets the bytes written.
    // With `folder`, a descriptor of the vault's folder that `source` lies beneath, the content file is opened through
    // it in one call that refuses a link anywhere below the folder (where the kernel can), instead of a look at the
    // file and at its folder first. `nameBelow`, when given, is `source` below `folderPath` as the kernel takes it (the
    // caller that made both saves encoding it again for every file).
    static int decryptInto(const QString &source, int out, ZELCipher cipher, const ZELKey &key, QByteArray &buffer,
                           quint64 *written = nullptr, const QAtomicInt *cancel = nullptr,
                           const Progress &progress = {}, int folder = -1, const QString &folderPath = QString(),
                           const QByteArray &nameBelow = QByteArray());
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
