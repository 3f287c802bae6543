/*
 * Tests a single vault down to its files: the exact layout and bytes it writes, what it reads
 * back, and how it behaves with a wrong key, damaged or half-written files, failing saves, links
 * and named pipes. A vault made from nothing is marked with setLoaded(true), filled and saved; a
 * stored one is opened by a second object through readVaultVersion() and load(), so only what is
 * on disk counts. newVault() and createVault() build these objects, and saving is left to each
 * test. Write errors come from a failure injector in AtomicFile that is shared by all tests and
 * therefore cleared before and after each one.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zelkeychain.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

namespace
{
// Every entry below a folder, relative, folders with a trailing "/".
QStringList listing(const QString &root)
{
    // Hidden and system entries are included, so leftover temporary files with a leading dot,
    // links and pipes show up too. The iterator promises no order, hence the sort at the end.
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        QString rel = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir())
            rel += QLatin1Char('/');
        out.append(rel);
    }
    out.sort();
    return out;
}

// A fixed id whose digits are easy to find again in the bytes of version.dat.
const QUuid kVaultId(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
} // namespace

class TestZELVault : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives as long as the test object, because a stored vault opens only with the key it was
    // saved with.
    ZELKey m_key;

    // Gives an unloaded vault without a parent, owned by the caller. Nothing is read or written
    // until the test asks for it.
    std::unique_ptr<ZELVault> newVault(const QString &path, const ZELKey &key, ZELCipher cipher = ZELCipherAES128)
    {
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), path, cipher, key);
        v->setVaultType(ZELVaultLocalDisk);
        return v;
    }

    // Calling it again with the same name overwrites the file and gives the same path, which is
    // why tests may call it once for addFile() and once for encrypt().
    QString plainFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir->path() + QStringLiteral("/plain/") + name;
        QDir().mkpath(m_dir->path() + QStringLiteral("/plain"));
        makeFile(path, content);
        return path;
    }

    // A created vault as the vault operations make it: loaded, with a folder and a file, saved, then its
    // version file, then its key chain.
    std::unique_ptr<ZELVault> createVault(const QString &folder)
    {
        QDir().mkpath(folder);
        auto v = newVault(folder, m_key);
        // Has to be set before anything is saved, so that the version file carries the known id.
        v->SetId(kVaultId);
        v->setLoaded(true);
        ZELFolder *docs = v->addFolder(QStringLiteral("Docs"));
        ZELFile *f = docs->addFile(plainFile(QStringLiteral("a.txt"), "hello"));
        f->encrypt(plainFile(QStringLiteral("a.txt"), "hello"));
        return v;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        AtomicFile::setFailureInjector({});
    }
    void cleanup() { AtomicFile::setFailureInjector({}); }

    void createdVaultHasExactlyTheLayout()
    {
        const QString p = m_dir->path() + QStringLiteral("/vault");
        auto v = createVault(p);
        // The index, the version file and the key chain are written by separate calls; each one
        // adds its file to the listing checked below.
        QCOMPARE(v->save(), 0);
        QCOMPARE(v->saveVaultVersion(), 0);
        ZELKeyChain chain(v->getKeyFileName());
        QCOMPARE(chain.setKey(QString(), v->vaultKey()), 0);
        QCOMPARE(chain.write(), 0);

        auto *docs = item_cast<ZELFolder *>(v->getItem(QStringLiteral("Docs")));
        auto *file = item_cast<ZELFile *>(docs->getItem(QStringLiteral("a.txt")));
        QVERIFY(file);
        // Stored files are named after the item's id, so nothing on disk shows the name "a.txt".
        // The content lies in a folder made of the name's first two characters, for example
        // 3f/3f..., and a folder's index lies in idx/.
        const QString hexFile = Cindral::FileUtils::UuidToFileName(file->GetId());
        const QString hexDocs = Cindral::FileUtils::UuidToFileName(docs->GetId());
        QStringList expected{QStringLiteral("idx/"),
                             QStringLiteral("idx/") + hexDocs,
                             QStringLiteral("index.dat"),
                             QStringLiteral("keychain.dat"),
                             QStringLiteral("version.dat"),
                             hexFile.left(2) + QLatin1Char('/'),
                             hexFile.left(2) + QLatin1Char('/') + hexFile};
        // The ids decide where the entries fall in the order, so the expected list is sorted like
        // the listing.
        expected.sort();
        QCOMPARE(listing(p), expected);
        QCOMPARE(file->getFullPhysicalFileName(), p + QLatin1Char('/') + hexFile.left(2) + QLatin1Char('/') + hexFile);
        // 512 bytes come before the content, which keeps its own length: "hello" gives 517.
        QCOMPARE(QFileInfo(file->getFullPhysicalFileName()).size(), 512 + 5);

        // version.dat: format 3, the id, kind 3, cipher 1, name "V" in a version-17 data stream.
        QCOMPARE(readWholeFile(p + QStringLiteral("/version.dat")).toHex(),
                 QByteArray("00000003"
                            "00112233445566778899aabbccddeeff"
                            "00000003"
                            "00000001"
                            "00000002"
                            "0056"));

        // index.dat: plain block with check word, value 3 and cipher 1, then the encrypted payload: the
        // length of the compressed block, which starts with the length of the record stream.
        const QByteArray raw = readWholeFile(v->getVaultIdxFileName());
        QVERIFY(raw.size() > 24);
        // The plain block at the start of index.dat is little-endian, unlike the payload and
        // version.dat. The size check above keeps these reads inside the data.
        QCOMPARE(qFromLittleEndian<quint32>(raw.constData() + 4), 3u);
        QCOMPARE(qFromLittleEndian<quint32>(raw.constData() + 8), 1u);
        ZELCryptoFile in(v->getVaultIdxFileName());
        ZELCipher c = ZELCipherAES128;
        unsigned int value = 0;
        QCOMPARE(in.open(QIODevice::ReadOnly, &c, m_key, &value), 0);
        const QByteArray payload = in.readAll();
        // The first four bytes count all that follows them. The rest is in the form qUncompress()
        // expects, which begins with four big-endian bytes for the unpacked size, so bytes 4 to 7
        // have to equal the size of the records.
        QCOMPARE(qFromBigEndian<quint32>(payload.constData()), quint32(payload.size() - 4));
        const QByteArray records = qUncompress(payload.mid(4));
        QCOMPARE(qFromBigEndian<quint32>(payload.constData() + 4), quint32(records.size()));
        QDataStream rs(records);
        // Has to match the version used for writing, since the encoding of types such as QDateTime
        // depends on it.
        rs.setVersion(QDataStream::Qt_5_9);
        qint32 kind = 0;
        QString name;
        QDateTime created, modified;
        qint32 classId = 0;
        QString parentPath, childName;
        // The vault's own kind, name and dates come first, then the first child, introduced by its
        // class id and the path of its parent.
        rs >> kind >> name >> created >> modified >> classId >> parentPath >> childName;
        QCOMPARE(kind, 3);
        QCOMPARE(name, QStringLiteral("V"));
        QCOMPARE(created, v->GetCreatedDate());
        QCOMPARE(classId, 2);
        QCOMPARE(parentPath, QStringLiteral("V"));
        QCOMPARE(childName, QStringLiteral("Docs"));
    }

    void reopenedVaultGivesTheSameTree()
    {
        const QString p = m_dir->path() + QStringLiteral("/vault");
        auto v = createVault(p);
        QCOMPARE(v->save(), 0);
        QCOMPARE(v->saveVaultVersion(), 0);
        QVERIFY(!v->isSaveNeeded());

        // Created with another cipher than the stored one; AES128 further down therefore proves
        // that the value was taken from disk.
        auto again = newVault(p, m_key, ZELCipherAES256);
        QCOMPARE(again->readVaultVersion(), 0);
        QCOMPARE(again->GetId(), kVaultId);
        QCOMPARE(again->targetFormatVersion(), 3u);
        QCOMPARE(again->load(), 0);
        QVERIFY(again->isLoaded());
        QCOMPARE(again->cipher(), ZELCipherAES128);
        QCOMPARE(again->GetVaultType(), ZELCipherAES128);
        QVERIFY(again->isFileSystemTypeKnown());
        // The path is matched in any letter case. The caller owns the returned locker and frees
        // the item by deleting it.
        std::unique_ptr<ZELItemTryLocker> lock(again->getItem(QStringLiteral("/docs/A.TXT"), false, 1000, false));
        QVERIFY(lock);
        auto *file = item_cast<ZELFile *>(lock->item());
        QVERIFY(file);
        // Only the lock goes away here. The item belongs to the vault, so the pointer stays valid.
        lock.reset();
        QCOMPARE(file->GetOriginalSize(), 5u);
        // The stored size with the 512 bytes in front, against 5 for the plain content.
        QCOMPARE(file->GetCurrentSize(), 517u);
        const QString out = m_dir->path() + QStringLiteral("/out.txt");
        file->decrypt(out);
        QCOMPARE(readWholeFile(out), QByteArray("hello"));
    }

    void emptyVaultRoundTrip_data()
    {
        QTest::addColumn<uint>("format");
        QTest::newRow("2") << 2u;
        QTest::newRow("3") << 3u;
    }
    void emptyVaultRoundTrip()
    {
        QFETCH(uint, format);
        auto v = newVault(m_dir->path(), m_key);
        v->setFormatVersion(format);
        v->setLoaded(true);
        QCOMPARE(v->save(), 0);
        auto again = newVault(m_dir->path(), m_key);
        // No version file is written in this test, so the second object has to be told the format.
        again->setFormatVersion(format);
        QCOMPARE(again->load(), 0);
        QCOMPARE(again->getItemCount(), 0);
        QCOMPARE(again->GetCreatedDate(), v->GetCreatedDate());
        // A vault without folders needs no idx folder, so the index is the only entry.
        QCOMPARE(listing(m_dir->path()), QStringList{QStringLiteral("index.dat")});
    }

    void wrongKeyOrDamageChangesNothing()
    {
        auto v = newVault(m_dir->path(), m_key);
        v->setLoaded(true);
        v->addFolder(QStringLiteral("Docs"));
        QCOMPARE(v->save(), 0);
        // The undamaged bytes are the starting point of each variant below and are put back at the
        // end.
        const QByteArray good = readWholeFile(v->getVaultIdxFileName());

        // Loaded vault, wrong key: result 12 and the tree stays.
        v->setVaultKey(ZELKey());
        QCOMPARE(v->load(), 12);
        QVERIFY(v->isLoaded());
        QCOMPARE(v->getItemCount(), 1);
        // With the right key back in place, the failures that follow can only come from the
        // changed file.
        v->setVaultKey(m_key);

        // Stored without encryption (cipher 0 in the plain block): proves no key, so not opened, and told
        // apart from a wrong password, which a person would retype forever.
        {
            QByteArray plain = good;
            // Bytes 8 to 11 hold the cipher number, 1 in an AES128 vault. Setting them to zero
            // leaves the rest of the file as it was.
            plain.replace(8, 4, QByteArray(4, '\0'));
            makeFile(v->getVaultIdxFileName(), plain);
            auto fresh = newVault(m_dir->path(), m_key);
            QCOMPARE(fresh->load(), ZELVault::NotEncrypted);
            QVERIFY(!fresh->isLoaded());
            // Refusing to open must not touch the file either.
            QCOMPARE(readWholeFile(v->getVaultIdxFileName()), plain);
        }

        // Damaged payload (last bytes cut, or flipped): a failed load, not an empty vault.
        for (int variant = 0; variant < 2; ++variant)
        {
            QByteArray bad = good;
            if (variant == 0)
                bad.chop(5);
            else
                bad[bad.size() - 3] = char(bad[bad.size() - 3] ^ 0x5a);
            // Variant 0 makes the payload shorter than its length says. Variant 1 keeps the size
            // and changes one byte, which an XOR with a value other than zero is sure to do.
            makeFile(v->getVaultIdxFileName(), bad);
            auto fresh = newVault(m_dir->path(), m_key);
            QCOMPARE(fresh->load(), 1);
            QVERIFY(!fresh->isLoaded());
            // The vault that is already open meets the same damaged file: the load fails, and its
            // tree is kept and not cleared first.
            QCOMPARE(v->load(), 1);
            QCOMPARE(v->getItemCount(), 1);
        }
        // An unloaded vault is never written: that would empty the stored index.
        auto unloaded = newVault(m_dir->path(), m_key);
        makeFile(v->getVaultIdxFileName(), good);
        QCOMPARE(unloaded->save(), 1);
        QCOMPARE(readWholeFile(v->getVaultIdxFileName()), good);
    }

    void failedSaveKeepsTheOldIndexAndTheMark()
    {
        auto v = newVault(m_dir->path(), m_key);
        v->setLoaded(true);
        v->addFolder(QStringLiteral("One"));
        QCOMPARE(v->save(), 0);
        const QByteArray before = readWholeFile(v->getVaultIdxFileName());
        // Needs an index of its own and changes the vault's index, so the next save has more than
        // one file to replace.
        v->addFolder(QStringLiteral("Two"));
        QVERIFY(v->isSaveNeeded());
        // The new folder's index and index.dat switch together: the journal's rename decides.
        AtomicFile::setFailureInjector([](AtomicFile::Step step, const QString &path) {
            return step == AtomicFile::StepRename &&
                   (path.endsWith(QLatin1String("index.dat")) || path.endsWith(QLatin1String("journal.dat")));
        });
        QVERIFY(v->save() != 0);
        QCOMPARE(readWholeFile(v->getVaultIdxFileName()), before);
        // The mark has to stay, or the change would be taken for saved and lost. The running flag,
        // on the other hand, must be cleared after a failure too, or the vault would look busy for
        // good.
        QVERIFY(v->isSaveNeeded());
        QVERIFY(!v->isSaveRunning());
        AtomicFile::setFailureInjector({});
        // The same object saves again once the fault is gone, and both folders are found on disk.
        QCOMPARE(v->save(), 0);
        auto again = newVault(m_dir->path(), m_key);
        QCOMPARE(again->load(), 0);
        QCOMPARE(again->getItemCount(), 2);
    }

    void deletedContentGoesOnlyAfterTheIndexIsSaved()
    {
        auto v = newVault(m_dir->path(), m_key);
        v->setLoaded(true);
        ZELFile *f = v->addFile(plainFile(QStringLiteral("x.bin"), "data"));
        f->encrypt(plainFile(QStringLiteral("x.bin"), "data"));
        QCOMPARE(v->save(), 0);
        const QString content = f->getFullPhysicalFileName();
        QVERIFY(v->deleteItem(QStringLiteral("x.bin")));
        // The index on disk still lists the file, so its content has to stay until a new index is
        // in place. Otherwise a crash now would leave an entry without content.
        QVERIFY(QFile::exists(content));
        // Every sync fails, whatever the file, so the save cannot complete.
        AtomicFile::setFailureInjector(
            [](AtomicFile::Step step, const QString &) { return step == AtomicFile::StepSync; });
        QVERIFY(v->save() != 0);
        QVERIFY(QFile::exists(content));
        AtomicFile::setFailureInjector({});
        QCOMPARE(v->save(), 0);
        // The removal may end after save() has returned, hence the check that allows for a delay.
        BRELWICK_TRY_VERIFY(!QFile::exists(content));
    }

    // A bucket folder or a content file replaced by a link to somewhere else is damage: the content is not
    // read or written through it, and deleting the item leaves what the link leads to alone.
    void plantedLinksAreDamage_data()
    {
        QTest::addColumn<bool>("bucket");
        QTest::newRow("bucket folder is a link") << true;
        QTest::newRow("content file is a link") << false;
    }
    void plantedLinksAreDamage()
    {
        QFETCH(bool, bucket);
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        QDir().mkpath(folder);
        auto v = newVault(folder, m_key);
        v->setLoaded(true);
        ZELFile *f = v->addFile(plainFile(QStringLiteral("x.bin"), "data"));
        f->encrypt(plainFile(QStringLiteral("x.bin"), "data"));
        QCOMPARE(v->save(), 0);

        // The genuine content moves out and a link takes its place, as anyone who can write the stick can do.
        const QString content = f->getFullPhysicalFileName();
        const QString outside = m_dir->path() + QStringLiteral("/outside");
        QDir().mkpath(outside);
        // What gets replaced is either the two-character folder or the content file in it.
        const QString moved = bucket ? QFileInfo(content).path() : content;
        const QString away = outside + QLatin1Char('/') + QFileInfo(moved).fileName();
        QVERIFY(QFile::rename(moved, away));
        QVERIFY(QFile::link(away, moved));
        // Where the genuine bytes are now: outside/3f/3f... if the folder was moved, outside/3f...
        // if it was the file.
        const QString reached = bucket ? away + QLatin1Char('/') + QFileInfo(content).fileName() : away;
        const QByteArray stored = readWholeFile(reached);
        const QStringList before = listing(outside);

        const QString target = m_dir->path() + QStringLiteral("/working.bin");
        QVERIFY_EXCEPTION_THROWN(f->decrypt(target), ZELException);
        // decrypt() must not leave an empty or partial target behind when it fails.
        QVERIFY(!QFileInfo::exists(target));
        // Writing has to fail as well; going through the link would overwrite the file outside.
        QVERIFY_EXCEPTION_THROWN(f->encrypt(plainFile(QStringLiteral("new.bin"), "other")), ZELException);

        // The damaged item can still be deleted and the vault saved, so one bad entry does not
        // block the rest.
        QVERIFY(v->deleteItem(QStringLiteral("x.bin")));
        QCOMPARE(v->save(), 0);
        // Stored content is removed in the background after the save. Without waiting, the checks
        // below could pass just because nothing had been tried yet.
        QThreadPool::globalInstance()->waitForDone(brelwick_test::scaledMs(10000));
        QCOMPARE(listing(outside), before);
        QCOMPARE(readWholeFile(reached), stored);
        QVERIFY(QFileInfo(moved).isSymLink());
    }

    // The same for a folder's index: a genuine copy reached through a link is not loaded.
    void linkedFolderIndexIsNotRead()
    {
        const QString p = m_dir->path() + QStringLiteral("/vault");
        auto v = createVault(p);
        QCOMPARE(v->save(), 0);
        QCOMPARE(v->saveVaultVersion(), 0);
        auto *docs = item_cast<ZELItemContainer *>(v->getItem(QStringLiteral("Docs")));
        QVERIFY(docs);
        // Copied before v is destroyed, since docs points into that vault.
        const QString index = docs->getIndexFilePhysicalName(false);
        v.reset();
        const QString away = m_dir->path() + QStringLiteral("/outside-index");
        QVERIFY(QFile::rename(index, away));
        QVERIFY(QFile::link(away, index));

        auto again = newVault(p, m_key);
        QCOMPARE(again->readVaultVersion(), 0);
        // The vault's own index is intact, so the load succeeds. Only the look-up below Docs finds
        // nothing.
        QCOMPARE(again->load(), 0);
        std::unique_ptr<ZELItemTryLocker> lock(again->getItem(QStringLiteral("/docs/A.TXT"), false, 1000, false));
        QVERIFY(!lock);
        QVERIFY(QFileInfo(index).isSymLink());
        // Neither the link nor the file it leads to is removed by the failed read.
        QVERIFY(QFileInfo::exists(away));
    }

    // A named pipe in place of a vault file (index, folder index, version file, key chain, journal) never
    // blocks the open: its reader sees a damaged file at once, and the rest of the vault opens as it can.
    void namedPipeInPlaceOfAVaultFileIsDamage_data()
    {
        QTest::addColumn<QString>("file"); // "Docs" stands for the folder index of /Docs
        QTest::newRow("root index") << "index.dat";
        QTest::newRow("folder index") << "Docs";
        QTest::newRow("version file") << "version.dat";
        QTest::newRow("key chain") << "keychain.dat";
        QTest::newRow("save journal") << "journal.dat";
    }
    void namedPipeInPlaceOfAVaultFileIsDamage()
    {
        QFETCH(QString, file);
        const QString p = m_dir->path() + QStringLiteral("/vault");
        {
            auto v = createVault(p);
            QCOMPARE(v->save(), 0);
            QCOMPARE(v->saveVaultVersion(), 0);
            ZELKeyChain chain(v->getKeyFileName());
            QCOMPARE(chain.setKey(QString(), v->vaultKey()), 0);
            QCOMPARE(chain.write(), 0);
            // The folder index is named after a random id, so its path has to be asked from the
            // item; the other files have fixed names.
            const QString path = file == QLatin1String("Docs")
                                     ? item_cast<ZELItemContainer *>(v->getItem(file))->getIndexFilePhysicalName(false)
                                     : p + QLatin1Char('/') + file;
            // The result is ignored because journal.dat does not exist after a completed save.
            QFile::remove(path);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }

        // -1 is none of the results expected below, so a step that was never reached is noticed.
        int chainRead = -1, versionRead = -1, loaded = -1;
        bool docsLoaded = false, fileFound = false;
        // Opening a pipe for reading waits until a writer appears. The whole opening runs on a
        // thread of its own, so the test can give up waiting and report it.
        std::unique_ptr<QThread> opening(QThread::create([&]() {
            chainRead = ZELKeyChain(p + QStringLiteral("/keychain.dat")).read();
            auto again = newVault(p, m_key);
            versionRead = again->readVaultVersion();
            loaded = again->load();
            // Without a loaded root index there is no Docs item; the null check leaves docsLoaded
            // false in that case.
            if (auto *docs = item_cast<ZELItemContainer *>(again->getItem(QStringLiteral("Docs"))))
            {
                docs->ensureLoaded();
                docsLoaded = docs->isLoaded();
            }
            std::unique_ptr<ZELItemTryLocker> lock(again->getItem(QStringLiteral("/Docs/a.txt"), false, 1000, false));
            fileFound = lock != nullptr;
        }));
        opening->start();
        if (!opening->wait(brelwick_test::scaledMs(10000)))
        {
            // Let a blocked reader go (a writer that opens and closes ends its read), then report it.
            while (!opening->isFinished())
            {
                // Pipes are listed only with the System filter; isFile() below then sorts out the
                // regular files.
                QDirIterator pipes(p, QDir::System | QDir::Hidden | QDir::Files, QDirIterator::Subdirectories);
                while (pipes.hasNext())
                {
                    const QString path = pipes.next();
                    if (!pipes.fileInfo().isFile())
                    {
                        // Without blocking, this open fails at once if no reader waits. If one
                        // does, it succeeds, which releases the reader, and closing it gives that
                        // reader the end of the file.
                        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                        if (fd >= 0)
                            ::close(fd);
                    }
                }
                opening->wait(100);
            }
            QFAIL("the open blocked on a named pipe");
        }
        // Only the call that reads the replaced file reports 1. For the pipe in place of the Docs
        // index, chain, version and load all give 0, but Docs stays unloaded and a.txt is not
        // found. For the journal everything opens.
        const bool rootGone = file == QLatin1String("index.dat");
        QCOMPARE(chainRead, file == QLatin1String("keychain.dat") ? 1 : 0);
        QCOMPARE(versionRead, file == QLatin1String("version.dat") ? 1 : 0);
        QCOMPARE(loaded, rootGone ? 1 : 0);
        QCOMPARE(docsLoaded, !rootGone && file != QLatin1String("Docs"));
        QCOMPARE(fileFound, docsLoaded);
    }

    void interruptedWritesAreFinishedOnLoad()
    {
        auto v = newVault(m_dir->path(), m_key);
        v->SetId(kVaultId);
        v->setLoaded(true);
        v->addFolder(QStringLiteral("Docs"));
        QCOMPARE(v->save(), 0);
        QCOMPARE(v->saveVaultVersion(), 0);
        // A crash between writing and renaming on a volume without a journal: only the temporary is left.
        const QString tmpName = QStringLiteral("/.brelwick-%1.0123456789ab.tmp");
        // Moves the complete files away, index.dat to .brelwick-index.dat.0123456789ab.tmp for
        // example. Neither real name exists now, so reading has to put both back first.
        for (const QString &name : {QStringLiteral("index.dat"), QStringLiteral("version.dat")})
            QVERIFY(QFile::rename(m_dir->path() + QLatin1Char('/') + name, m_dir->path() + tmpName.arg(name)));
        // And a cut-off write beside them that never completed: no journal names it, so it stays.
        makeFile(m_dir->path() + QStringLiteral("/.brelwick-index.dat.ba9876543210.tmp"), "cut");

        auto again = newVault(m_dir->path(), m_key);
        QCOMPARE(again->readVaultVersion(), 0);
        QCOMPARE(again->GetId(), kVaultId);
        QCOMPARE(again->load(), 0);
        QCOMPARE(again->getItemCount(), 1);
        // Both files have their names again and their temporaries are gone; only the cut-off one
        // is left. The list is written in sorted order to match listing().
        QCOMPARE(listing(m_dir->path()),
                 (QStringList{QStringLiteral(".brelwick-index.dat.ba9876543210.tmp"), QStringLiteral("idx/"),
                              QStringLiteral("idx/") + Cindral::FileUtils::UuidToFileName(again->getItemAt(0)->GetId()),
                              QStringLiteral("index.dat"), QStringLiteral("version.dat")}));
    }

    void versionFile()
    {
        auto v = newVault(m_dir->path(), m_key, ZELCipherAES512);
        v->SetId(kVaultId);
        // Format 2 and AES512 differ from what newVault() sets up, so the values found by the
        // second object must come from the file.
        v->setFormatVersion(2);
        QCOMPARE(v->saveVaultVersion(), 0);
        auto r = newVault(m_dir->path(), m_key);
        QCOMPARE(r->readVaultVersion(), 0);
        QCOMPARE(r->formatVersion(), 2u);
        QCOMPARE(r->targetFormatVersion(), 2u);
        QCOMPARE(r->GetId(), kVaultId);
        QCOMPARE(r->vaultType(), ZELVaultLocalDisk);
        QCOMPARE(r->cipher(), ZELCipherAES512);

        // A short file reads as a failure and changes nothing.
        const QByteArray full = readWholeFile(v->getVersionFileName());
        // Ends inside the id: 4 bytes of format and 6 of the id's 16. The format could be read
        // from this, yet it must not be taken over on its own.
        makeFile(v->getVersionFileName(), full.left(10));
        auto s = newVault(m_dir->path(), m_key);
        const QUuid id = s->GetId();
        QCOMPARE(s->readVaultVersion(), 1);
        QCOMPARE(s->GetId(), id);
        QCOMPARE(s->formatVersion(), 3u);
        // 0 shows that no version was read, while formatVersion() keeps the value 3 of a new
        // vault.
        QCOMPARE(s->targetFormatVersion(), 0u);

        QVERIFY(QFile::remove(v->getVersionFileName()));
        QCOMPARE(s->readVaultVersion(), 1);
        // A folder in place of the file cannot be written.
        QVERIFY(QDir().mkpath(v->getVersionFileName() + QStringLiteral("/x")));
        QCOMPARE(v->saveVaultVersion(), 1);
    }

    void pathLookUps()
    {
        auto v = newVault(m_dir->path(), m_key);
        v->setLoaded(true);
        ZELFolder *a = v->addFolder(QStringLiteral("a"));
        ZELFolder *b = a->addFolder(QStringLiteral("b"));
        // The look-ups need only a name, so the item is made without a plain file or any content.
        ZELFile *f = a->addFile_imp();
        f->SetName_imp(QStringLiteral("f"));

        // Gives back the item after its locker is gone. That is enough for comparing pointers, and
        // each look-up starts without a lock left by the one before.
        auto held = [&](const QString &path) -> ZELItem * {
            std::unique_ptr<ZELItemTryLocker> l(v->getItem(path, false, 100, false));
            return l ? l->item() : nullptr;
        };
        QCOMPARE(held(QStringLiteral("/")), static_cast<ZELItem *>(v.get()));
        QCOMPARE(held(QStringLiteral("/A/B")), static_cast<ZELItem *>(b));
        QCOMPARE(held(QStringLiteral("/a/f")), static_cast<ZELItem *>(f));
        // A file has nothing below it, so a longer path gives null just like a missing name.
        QCOMPARE(held(QStringLiteral("/a/f/x")), nullptr);
        QCOMPARE(held(QStringLiteral("/a/missing")), nullptr);
        // A path has to begin with a slash. A relative one counts as a mistake of the caller and
        // throws, while an item that is not there just gives null.
        try
        {
            held(QStringLiteral("a"));
            QFAIL("no exception");
        }
        catch (const ZELException &e)
        {
            QCOMPARE(e.getErrorCode(), int(ZELErrorCode::InvalidPointer));
        }
        {
            // The returned locker holds the lock: a writer elsewhere times out.
            std::unique_ptr<ZELItemTryLocker> l(v->getItem(QStringLiteral("/a/b"), true, 100, false));
            QVERIFY(l && l->isLocked());
        }

        // getItemContainer() is more lenient than getItem(): an empty path means the vault itself
        // and a slash at the end is accepted. It returns containers only, so the file gives null.
        QCOMPARE(v->getItemContainer(QString()), static_cast<ZELItemContainer *>(v.get()));
        QCOMPARE(v->getItemContainer(QStringLiteral("/")), static_cast<ZELItemContainer *>(v.get()));
        QCOMPARE(v->getItemContainer(QStringLiteral("/a/")), static_cast<ZELItemContainer *>(a));
        QCOMPARE(v->getItemContainer(QStringLiteral("/a/b")), static_cast<ZELItemContainer *>(b));
        QCOMPARE(v->getItemContainer(QStringLiteral("/a/f")), nullptr);
    }

    void lockedItemTimesOut()
    {
        // Makes the waiting for a lock proceed in steps of 1 ms; the setting is global and is put
        // back at the end.
        ZELTimeouts::setLockStepMs(1);
        auto v = newVault(m_dir->path(), m_key);
        v->setLoaded(true);
        ZELFolder *a = v->addFolder(QStringLiteral("a"));
        QAtomicInt held(0), done(0);
        // Another thread takes the write lock and keeps it until done is set, so the attempt below
        // runs into it for its whole 50 ms.
        std::thread other([&] {
            ZELItemTryLocker l(a, true, 1000);
            held.storeRelease(1);
            while (!done.loadAcquire())
                QThread::msleep(1);
        });
        // Waits until the lock is really held; otherwise the look-up could come first and succeed.
        while (!held.loadAcquire())
            QThread::msleep(1);
        try
        {
            // The look-up is expected to throw. The delete only frees the locker if one comes back
            // after all.
            delete v->getItem(QStringLiteral("/a"), false, 50, false);
            QFAIL("no exception");
        }
        catch (const ZELException &e)
        {
            QCOMPARE(e.getErrorCode(), int(ZELErrorCode::ItemLocked));
        }
        // Has to come before join(), as the thread ends only once it sees this.
        done.storeRelease(1);
        other.join();
        ZELTimeouts::reset();
    }

    void deletionAndAvailability()
    {
        auto v = newVault(m_dir->path(), m_key);
        QVERIFY(v->isAvailable());
        QVERIFY(v->canDelete());
        v->setLoaded(true);
        QCOMPARE(v->save(), 0);
        auto unloaded = newVault(m_dir->path(), m_key);
        // An index on disk is not enough: the vault has to be loaded before it may be deleted.
        QVERIFY(!unloaded->canDelete());
        QVERIFY(unloaded->isVaultIdxExisting());

        // A drive that is absent: no folder, or a relative path, never resolved against the working folder.
        QDir::setCurrent(m_dir->path());
        QDir().mkpath(QStringLiteral("Relative Vault"));
        for (const QString &path :
             {QString(), QStringLiteral("Relative Vault"), m_dir->path() + QStringLiteral("/gone")})
        {
            auto absent = newVault(path, m_key);
            QVERIFY(!absent->isAvailable());
            QCOMPARE(absent->load(), 1);
            QVERIFY(!absent->isLoaded());
            // Without this save() would fail only because the vault is not loaded. Now the absent
            // folder is the reason.
            absent->setLoaded(true);
            QCOMPARE(absent->save(), 1);
        }
        QVERIFY(!QFile::exists(QStringLiteral("Relative Vault/index.dat")));

        // Empties the tree in memory only; the index stays on disk, so the vault can be loaded
        // again.
        v->unload();
        QVERIFY(!v->isLoaded());
        QCOMPARE(v->getItemCount(), 0);
        QCOMPARE(v->load(), 0);
    }
};

BRELWICK_TEST_MAIN(TestZELVault)
#include "tst_zelvault.moc"
