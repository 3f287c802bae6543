/*
 * Exercises encrypting plain files into a vault and decrypting them back, checking both the bytes
 * produced and what survives when a step fails. Each test starts with a fresh temporary directory
 * and vault, writes a plain source below that directory, runs it through the vault items or
 * directly through FileCipher, then compares stored bytes, sizes, dates and error codes. Failures
 * come from a process-wide injector in AtomicFile, from devices that stop after a set number of
 * bytes, from cancel flags and from a really full volume. The injector outlives a single test, so
 * it is cleared before and after each one.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelcrypto.h"
#include "core/zelexception.h"
#include "vault/filecipher.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

namespace
{
// The seed depends on the size alone, so one size yields the same bytes on each run and a failing
// row can be repeated. Two calls with equal sizes return identical content; tests that need a
// changed file must change the size.
QByteArray randomBytes(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator gen(quint32(size) * 7919u + 1u);
    for (int i = 0; i < size; ++i)
        b[i] = char(gen.generate() & 0xff);
    return b;
}

// Turns a thrown ZELException into its error code so that a test can compare it; 0 means nothing
// was thrown. Other exception types pass through, and a return value of the called function is
// lost, so calls that report by return value are compared directly instead.
int codeOf(const std::function<void()> &f)
{
    try
    {
        f();
    }
    catch (const ZELException &e)
    {
        return e.getErrorCode();
    }
    return 0;
}

// A device that accepts `limit` bytes and then fails, as a full or broken disk does.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        // A write that would cross the limit is refused whole and not counted. With a limit of
        // 65636, a first write of 65536 passes and a second of the same size fails, leaving
        // m_written at 65536.
        if (m_written + len > m_limit)
            return -1;
        m_written += len;
        return len;
    }

private:
    qint64 m_limit;
    qint64 m_written = 0;
};

// A file-like input that reads `good` bytes and then fails, as a drive pulled mid-file does.
class FailingSource : public QBuffer
{
public:
    FailingSource(const QByteArray &bytes, qint64 good) : m_good(good)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    qint64 readData(char *data, qint64 len) override
    {
        // The requested length counts, not the bytes that remain, so a request reaching past the
        // good part fails without delivering its readable beginning. With a limit of 0 the very
        // first non-empty read fails.
        if (pos() + len > m_good)
            return -1;
        return QBuffer::readData(data, len);
    }

private:
    qint64 m_good;
};

// An int is wide enough for the sizes used here: the largest, 41 * kMiB + 100, is 42991716.
const int kMiB = 1024 * 1024;
} // namespace

// Qt Test runs the private slots as tests, in declaration order, so the helpers stay above that
// section. Item pointers obtained from the vault are raw and are used only while that vault is in
// place.
class TestZELFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir so that it is destroyed first, while its directory still exists.
    std::unique_ptr<ZELVault> m_vault;

    // Writes a source file below the plain directory and returns its full path. The name may
    // contain subfolders, such as "a/Report.txt", which are created first.
    QString plain(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir->path() + QStringLiteral("/plain/") + name;
        QDir().mkpath(Cindral::FileUtils::getFilePath(path));
        makeFile(path, content);
        return path;
    }

    // Replaces the current vault with an empty one on the same directory. Call it before adding
    // items, since the earlier vault is destroyed here. The vault is marked as loaded by hand
    // because no index is read.
    void makeVault(ZELCipher cipher = ZELCipherAES128)
    {
        QDir().mkpath(m_dir->path() + QStringLiteral("/vault"));
        m_vault = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_dir->path() + QStringLiteral("/vault"),
                                             cipher, ZELKey());
        m_vault->setLoaded(true);
    }

private slots:
    // Runs before each test and each data row, so rows share no files. Assigning m_dir also
    // removes the directory of the preceding test.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        AtomicFile::setFailureInjector({});
        makeVault();
    }
    // Qt Test calls this even after a failed check has left a test early, possibly with an
    // injector still set. The vault goes before the next init() deletes its directory.
    void cleanup()
    {
        AtomicFile::setFailureInjector({});
        m_vault.reset();
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("cipher");
        QTest::addColumn<int>("size");
        // Four ciphers times eleven sizes give 44 rows. The sizes sit on and just beside 512 and
        // 65536 bytes, and around whole mebibytes, where an offset or a last short piece is most
        // easily mishandled.
        for (int cipher = 1; cipher <= 4; ++cipher)
            for (int size : {0, 1, 511, 512, 513, 65535, 65536, 65537, 3 * kMiB + 17, 4 * kMiB, 5 * kMiB - 1})
                QTest::addRow("cipher %d, %d bytes", cipher, size) << cipher << size;
        // Long enough for the write-back to be waited for on the way.
        QTest::addRow("cipher 1, 41 MiB and a piece") << 1 << 41 * kMiB + 100;
    }
    void roundTrip()
    {
        QFETCH(int, cipher);
        QFETCH(int, size);
        // init() built a vault with the default cipher; this one uses the cipher of the row.
        makeVault(ZELCipher(cipher));
        ZELFolder *folder = m_vault->addFolder(QStringLiteral("Docs"));
        const QByteArray content = randomBytes(size);
        const QString source = plain(QStringLiteral("data.bin"), content);
        ZELFile *file = folder->addFile(source);
        file->encrypt(source);

        const QString stored = file->getFullPhysicalFileName();
        // The stored file is a 512-byte header followed by as many bytes as the source has, with
        // no padding: 513 bytes become 1025, and an empty source leaves the header alone.
        QCOMPARE(QFileInfo(stored).size(), qint64(512 + size));
        QCOMPARE(file->GetOriginalSize(), quint64(size));
        QCOMPARE(file->GetCurrentSize(), quint64(512 + size));
        // Shorter contents are left out because a few bytes can turn up by chance, and an empty
        // array counts as contained in anything.
        if (size >= 16)
            QVERIFY(!readWholeFile(stored).contains(content.left(16)));
        // Every byte at its own offset of the stream, whichever way the file was read and written.
        QFile storedFile(stored);
        unsigned char iv[16] = {};
        QVERIFY(storedFile.open(QIODevice::ReadOnly));
        QCOMPARE(ZELCrypto::readFileHeader(&storedFile, iv), 0);
        QByteArray expected = content;
        // The expected bytes are computed in one call, independently of how encrypt() split the
        // work. The offset is 512 because the content continues the key stream position after the
        // header. data() detaches the copy, so the plain content remains available for the later
        // comparison.
        QCOMPARE(ZELCrypto::encryptBlock(reinterpret_cast<unsigned char *>(expected.data()), size, 512, iv,
                                         ZELCipher(cipher), m_vault->vaultKey()),
                 0);
        QVERIFY(storedFile.seek(512));
        QVERIFY(storedFile.readAll() == expected);
        storedFile.close();
        QDateTime created;
        QString name;
        ZELCipher storedCipher = ZELCipherNone;
        QCOMPARE(ZELCrypto::readFileHeader(stored, &created, &name, &storedCipher, m_vault->vaultKey()), 0);
        QCOMPARE(name, QStringLiteral("/Docs/data.bin"));
        QCOMPARE(int(storedCipher), cipher);

        const QString target = m_dir->path() + QStringLiteral("/out/data.bin");
        QDir().mkpath(m_dir->path() + QStringLiteral("/out"));
        file->decrypt(target);
        QVERIFY(readWholeFile(target) == content);
        // Compared in whole seconds, since file systems differ in how finely they store times.
        QCOMPARE(QFileInfo(target).lastModified().toSecsSinceEpoch(), file->GetModifiedDate().toSecsSinceEpoch());
        // Decrypted content must not be readable by group or others, so both bits have to be
        // absent.
        QCOMPARE(QFileInfo(target).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void newItemsAreNamedAndPlaced()
    {
        ZELFolder *folder = m_vault->addFolder(QStringLiteral("F"));
        ZELFile *first = folder->addFile(plain(QStringLiteral("report.TXT"), "1"));
        ZELFile *second = folder->addFile(plain(QStringLiteral("a/Report.txt"), "2"));
        QCOMPARE(first->GetName(), QStringLiteral("report.TXT"));
        // The two names differ only in case and still count as duplicates. The suffix goes after
        // the extension, and the spelling of the new file is kept.
        QCOMPARE(second->GetName(), QStringLiteral("Report.txt_1"));
        const QString hex = Cindral::FileUtils::UuidToFileName(second->GetId());
        // The subfolder named after the first two characters of the id exists as soon as the item
        // is added, before any content is encrypted.
        QVERIFY(QFileInfo(m_vault->getFullPhysicalVaultPath() + QLatin1Char('/') + hex.left(2)).isDir());

        const int before = QDir(m_vault->getFullPhysicalVaultPath()).count();
        // A name with a colon can exist on disk here but is refused as a vault item. The refusal
        // must leave neither a new subfolder nor a half-added item.
        QCOMPARE(codeOf([&] { folder->addFile(plain(QStringLiteral("a:b"), "x")); }), 3);
        QCOMPARE(int(QDir(m_vault->getFullPhysicalVaultPath()).count()), before);
        QCOMPARE(folder->getItemCount(), 2);

        // The content file's path below the vault folder, as bytes for the kernel, has the same layout.
        for (ZELFile *file : {first, second})
        {
            const QString id = Cindral::FileUtils::UuidToFileName(file->GetId());
            QCOMPARE(file->getFullPhysicalFileName(),
                     m_vault->getFullPhysicalVaultPath() + QLatin1Char('/') + id.left(2) + QLatin1Char('/') + id);
            QCOMPARE(file->contentName(), (id.left(2) + QLatin1Char('/') + id).toLatin1());
        }
        // A fixed id shows the layout in full: braces and dashes are dropped, the letters stay
        // lowercase, and the first two characters, "f1", name the subfolder.
        second->SetId(QUuid(QStringLiteral("{f123abcd-ef45-6789-a0b1-c2d3e4f5f6a7}")));
        QCOMPARE(second->contentName(), QByteArray("f1/f123abcdef456789a0b1c2d3e4f5f6a7"));
    }

    void encryptTakesSourceDatesAndMovesParentsForward()
    {
        ZELFolder *folder = m_vault->addFolder(QStringLiteral("F"));
        const QString source = plain(QStringLiteral("old.txt"), "old");
        ZELFile *file = folder->addFile(source);
        const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6));
        // Set after addFile(), so the date compared below can only have been picked up by
        // encrypt().
        QCOMPARE(Cindral::FileUtils::setModificationTime(source, past), 0);
        const QDateTime parentBefore = folder->GetModifiedDate();
        // Saving first clears the pending changes, so a clean state after encrypt() has to come
        // from its own save.
        m_vault->save();
        file->encrypt(source);
        QCOMPARE(file->GetModifiedDate().toSecsSinceEpoch(), past.toSecsSinceEpoch());
        // The source date of 2001 is older than the folder, and a parent date moves only forward,
        // so it stays as it was.
        QCOMPARE(folder->GetModifiedDate(), parentBefore);
        // The content went in with a save of the index that describes it.
        QVERIFY(!folder->isSaveNeeded());
        QVERIFY(!m_vault->isSaveNeeded());
    }

    void failuresKeepThePreviousContent()
    {
        const QString source = plain(QStringLiteral("doc.txt"), "version one");
        ZELFile *file = m_vault->addFile(source);
        file->encrypt(source);
        const QString stored = file->getFullPhysicalFileName();
        const QByteArray v1 = readWholeFile(stored);
        const QDateTime modified = file->GetModifiedDate();
        // The new source is 200000 bytes against the 11 of "version one", so a size taken over too
        // early would show up in the checks below.
        makeFile(source, randomBytes(200000));

        // A replacement that cannot be completed: sync, rename, or a cancel between blocks.
        for (AtomicFile::Step step : {AtomicFile::StepSync, AtomicFile::StepRename})
        {
            // The injector returns true for the one step that is to fail; the other steps run
            // normally.
            AtomicFile::setFailureInjector([step](AtomicFile::Step s, const QString &) { return s == step; });
            QCOMPARE(codeOf([&] { file->encrypt(source); }), 14);
            AtomicFile::setFailureInjector({});
            QCOMPARE(readWholeFile(stored), v1);
        }
        // Already set before the call starts, so the cancel is noticed without depending on
        // timing. FileCipher is called directly because it accepts the flag.
        QAtomicInt cancel(1);
        QCOMPARE(codeOf([&] {
                     FileCipher::encryptFile(source, stored, file->GetInternalPath(), m_vault->cipher(),
                                             m_vault->vaultKey(), &cancel);
                 }),
                 16);
        QCOMPARE(readWholeFile(stored), v1);
        QCOMPARE(file->GetOriginalSize(), 11u);
        QCOMPARE(file->GetModifiedDate(), modified);
        // No half-written file is left beside the content.
        QCOMPARE(QDir(Cindral::FileUtils::getFilePath(stored)).entryList(QDir::Files).size(), 1);

        const QString out = m_dir->path() + QStringLiteral("/out.txt");
        file->decrypt(out);
        QCOMPARE(readWholeFile(out), QByteArray("version one"));

        // A source that vanished: the item keeps its sizes and dates.
        QVERIFY(QFile::remove(source));
        QCOMPARE(codeOf([&] { file->encrypt(source); }), 1);
        QCOMPARE(file->GetOriginalSize(), 11u);
    }

    // A vault on a full volume: a small tmpfs in a private mount namespace, so the test runs itself again
    // inside `unshare -m`. Skipped where mounting is not allowed.
    void fullDisk()
    {
        // The child gets the mount point through the environment and is told to run only
        // fullDiskInside, so it does not start this test again. The mount is visible in the
        // child's namespace alone and goes away with it.
        QTemporaryDir mountPoint;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_FULL_DISK_DIR"), mountPoint.path());
        child.setProcessEnvironment(env);
        // Error messages of unshare and mount arrive on standard error; merging the channels lets
        // the check below find them.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs -o size=1m tmpfs \"$1\" || exit 77; exec \"$2\" fullDiskInside"),
                     QStringLiteral("sh"), mountPoint.path(), QCoreApplication::applicationFilePath()});
        if (!child.waitForStarted(brelwick_test::scaledMs(10000)))
            QSKIP("unshare is not available");
        QVERIFY(child.waitForFinished(brelwick_test::scaledMs(120000)));
        const QByteArray output = child.readAll();
        if (child.exitCode() == 77 || output.contains("unshare failed"))
            QSKIP("mounting in a private namespace is not allowed here");
        QVERIFY2(child.exitCode() == 0, output.constData());
        // A skipped test also ends with exit code 0, so the PASS line is required as proof that
        // the inner test really ran.
        QVERIFY2(output.contains("PASS   : TestZELFile::fullDiskInside()"), output.constData());
    }

    void fullDiskInside()
    {
        const QString volume = qEnvironmentVariable("BRELWICK_FULL_DISK_DIR");
        // The variable is set only by fullDisk, so an ordinary run skips here instead of filling a
        // normal directory.
        if (volume.isEmpty())
            QSKIP("runs inside the private mount of fullDisk");
        QVERIFY(QDir().mkpath(volume + QStringLiteral("/vault")));
        // Only the vault moves to the small volume. Sources and decrypted output stay in m_dir, so
        // the plain files can be larger than the volume.
        m_vault = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), volume + QStringLiteral("/vault"),
                                             ZELCipherAES128, ZELKey());
        m_vault->setLoaded(true);
        const QString source = plain(QStringLiteral("doc.bin"), "version one");
        ZELFile *file = m_vault->addFile(source);
        file->encrypt(source);
        // Puts an index on disk that the failing save further down can be compared with.
        QCOMPARE(m_vault->save(), 0);
        const QString stored = file->getFullPhysicalFileName();
        const QByteArray v1 = readWholeFile(stored);
        const QByteArray index = readWholeFile(m_vault->getVaultIdxFileName());

        // A new version larger than the volume: the disk-full error, and the old content is still there.
        makeFile(source, randomBytes(3 * 1024 * 1024));
        QCOMPARE(codeOf([&] { file->encrypt(source); }), 2);
        QCOMPARE(readWholeFile(stored), v1);
        QCOMPARE(file->GetOriginalSize(), 11u);
        // The same for one large enough to be read ahead on a helper thread.
        makeFile(source, randomBytes(5 * 1024 * 1024));
        QCOMPARE(codeOf([&] { file->encrypt(source); }), 2);
        QCOMPARE(readWholeFile(stored), v1);

        // Fill what is left; a save then fails and leaves the index as it was.
        QFile filler(volume + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray chunk(4096, 'f');
        // flush() is part of the condition because QFile buffers: write() alone may accept a chunk
        // that the volume has no room for.
        while (filler.write(chunk) == chunk.size() && filler.flush())
        {
        }
        filler.close();
        m_vault->addFolder(QStringLiteral("More"));
        QVERIFY(m_vault->save() != 0);
        // The change has to stay marked as unsaved, so that a later save still writes it.
        QVERIFY(m_vault->isSaveNeeded());
        QCOMPARE(readWholeFile(m_vault->getVaultIdxFileName()), index);
        const QString out = m_dir->path() + QStringLiteral("/out.bin");
        // Reading needs no space on the volume, so the content remains accessible while it is
        // full.
        file->decrypt(out);
        QCOMPARE(readWholeFile(out), QByteArray("version one"));
    }

    void blockLoopReportsWriteFailures()
    {
        QBuffer in;
        in.setData(randomBytes(3 * 65536));
        in.open(QIODevice::ReadOnly);
        // The input has 196608 bytes and the device takes at most 65636, so the stream has to fail
        // partway through.
        FailingDevice out(65536 + 100);
        FileCipher::Transform t;
        QCOMPARE(codeOf([&] { FileCipher::streamBlocks(in, out, t, nullptr); }), 14);
        // Used as an input here. It is open for writing only, so reading from it reports an error,
        // which has to be told apart from the end of the data.
        FailingDevice unreadable(0);
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        QCOMPARE(codeOf([&] { FileCipher::streamBlocks(unreadable, sink, t, nullptr); }), 15);
    }

    // Large inputs are read and transformed ahead on a helper thread: a failure or a cancel there, or a full
    // volume, stops the stream with its own answer and leaves nothing running.
    void largeStreamFailures()
    {
        const QByteArray bytes = randomBytes(9 * kMiB + 5);
        FileCipher::Transform t;
        const ZELKey key;
        // The transform holds only pointers to the vector and the key, so both must outlive the
        // calls that use it.
        const unsigned char iv[16] = {1, 2, 3};
        t.toIv = iv;
        t.toCipher = ZELCipherAES128;
        t.toKey = &key;
        // The failure falls on the first read, on a mebibyte boundary, inside a piece, and on the
        // last 5 bytes of the input.
        for (qint64 good : {qint64(0), qint64(kMiB), qint64(3 * kMiB + 7), qint64(9 * kMiB)})
        {
            FailingSource in(bytes, good);
            QBuffer sink;
            sink.open(QIODevice::WriteOnly);
            QCOMPARE(codeOf([&] { FileCipher::streamBlocks(in, sink, t, nullptr); }), 15);
            // Pieces read before the failure may have been written, but nothing beyond the
            // readable part.
            QVERIFY(sink.size() <= good);
        }

        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        FailingDevice broken(2 * kMiB + 100);
        QCOMPARE(codeOf([&] { FileCipher::streamBlocks(in, broken, t, nullptr); }), 14);

        // On Linux this device answers each write with "no space left". Unbuffered access brings
        // that error up in the write itself, so it is reported as 2 and not as the general write
        // failure 14. Where the device cannot be opened, this part is left out.
        QFile full(QStringLiteral("/dev/full"));
        if (full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        {
            in.seek(0);
            QCOMPARE(codeOf([&] { FileCipher::streamBlocks(in, full, t, nullptr); }), 2);
        }

        // Raised while the next piece is being read: nothing more is written.
        QAtomicInt cancel;
        qint64 written = 0;
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        // Installed only now, so the runs above are not cancelled. It records the output position
        // and raises the flag from within the stream; an unchanged sink size afterwards shows that
        // no further piece was written.
        t.onBlock = [&](quint64, quint64 outOffset) {
            written = qint64(outOffset);
            cancel.storeRelease(1);
        };
        in.seek(0);
        QCOMPARE(codeOf([&] { FileCipher::streamBlocks(in, sink, t, &cancel); }), 16);
        QCOMPARE(sink.size(), written);
        QVERIFY(written > 0 && written < bytes.size());
    }

    // A large source through the file-level calls: a cancel or a failed replacement leaves no file behind, and
    // the previous working copy stays.
    void largeFileKeepsTheTarget()
    {
        const QString source = plain(QStringLiteral("big.bin"), randomBytes(6 * kMiB + 3));
        const QString stored = m_dir->path() + QStringLiteral("/content.bin");
        const ZELKey key; // random
        QAtomicInt cancel;
        int blocks = 0;
        // Cancels at the second progress call, when work is well under way. It works on the shared
        // counter and flag, so both must be reset before it is used again.
        const FileCipher::Progress stopAtSecond = [&](quint64, quint64) {
            if (++blocks == 2)
                cancel.storeRelease(1);
        };
        QCOMPARE(codeOf([&] {
                     FileCipher::encryptFile(source, stored, QStringLiteral("/big.bin"), ZELCipherAES128, key, &cancel,
                                             nullptr, stopAtSecond);
                 }),
                 16);
        // Neither the target nor a temporary file may remain; hidden files are listed too, so one
        // with a leading dot would be noticed.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // The same call without a cancel flag succeeds and provides the content for the decryption
        // part.
        QCOMPARE(FileCipher::encryptFile(source, stored, QStringLiteral("/big.bin"), ZELCipherAES128, key), 0);
        const QString target = m_dir->path() + QStringLiteral("/plain/copy.bin");
        makeFile(target, "keep me");
        cancel.storeRelease(0);
        blocks = 0;
        QCOMPARE(codeOf([&] { FileCipher::decryptFile(stored, target, ZELCipherAES128, key, &cancel, stopAtSecond); }),
                 16);
        QCOMPARE(readWholeFile(target), QByteArray("keep me"));
        AtomicFile::setFailureInjector([](AtomicFile::Step s, const QString &) { return s == AtomicFile::StepSync; });
        QCOMPARE(codeOf([&] { FileCipher::decryptFile(stored, target, ZELCipherAES128, key); }), 14);
        AtomicFile::setFailureInjector({});
        QCOMPARE(readWholeFile(target), QByteArray("keep me"));
        QCOMPARE(QDir(m_dir->path() + QStringLiteral("/plain")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("big.bin"), QStringLiteral("copy.bin")}));
        // With nothing in the way the same call replaces "keep me", so the earlier results were
        // due to the cancel and the injected failure.
        QCOMPARE(FileCipher::decryptFile(stored, target, ZELCipherAES128, key), 0);
        QVERIFY(readWholeFile(target) == readWholeFile(source));
    }

    void decryptFailures()
    {
        const QString source = plain(QStringLiteral("doc.txt"), "secret");
        ZELFile *file = m_vault->addFile(source);
        const QString target = m_dir->path() + QStringLiteral("/target.txt");
        makeFile(target, "keep me");

        // No content file yet: nothing happens to the target.
        QCOMPARE(codeOf([&] { file->decrypt(target); }), 1);
        QCOMPARE(readWholeFile(target), QByteArray("keep me"));

        file->encrypt(source);
        // A folder in the way is reported as locked and left alone.
        const QString folder = m_dir->path() + QStringLiteral("/busy");
        QDir().mkpath(folder + QStringLiteral("/inner"));
        // Written out instead of using codeOf() because the message is checked, including the path
        // it names.
        try
        {
            file->decrypt(folder);
            QFAIL("no exception");
        }
        catch (const ZELException &e)
        {
            QVERIFY(e.message().startsWith(QStringLiteral("File [") + folder + QStringLiteral("] is locked.")));
        }
        QVERIFY(QFileInfo(folder + QStringLiteral("/inner")).isDir());

        // A header that names another cipher is refused, and the previous working copy stays.
        m_vault->setCipher(ZELCipherAES256);
        QCOMPARE(codeOf([&] { file->decrypt(target); }), 18);
        QCOMPARE(readWholeFile(target), QByteArray("keep me"));
        m_vault->setCipher(ZELCipherAES128);

        // An interrupted decryption leaves the old working copy, not an empty one.
        AtomicFile::setFailureInjector([](AtomicFile::Step s, const QString &) { return s == AtomicFile::StepRename; });
        QVERIFY(codeOf([&] { file->decrypt(target); }) != 0);
        AtomicFile::setFailureInjector({});
        QCOMPARE(readWholeFile(target), QByteArray("keep me"));
        file->decrypt(target);
        QCOMPARE(readWholeFile(target), QByteArray("secret"));
    }
};

// The class is declared in this source file, so its moc output has to be included after it.
BRELWICK_TEST_MAIN(TestZELFile)
#include "tst_zelfile.moc"
