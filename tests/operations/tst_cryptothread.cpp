/*
 * Drives the encryption worker thread against a real vault in a temporary folder and checks both
 * the items in memory and the bytes on disk. Each test gets a fresh vault holding one known file,
 * hands requests to a worker, waits, then reads the worker's result, the loaded tree and the vault
 * as reloaded from its folder. Requests run either alone, where success shows in the tree at once,
 * or through a content batch, where new files wait until a commit. Failures come from injected
 * errors, sockets, a made-up mount table, killed child processes and a full small volume. The
 * child-process tests start this same executable again with an environment variable that selects
 * the child's branch.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/mounttable.h"
#include "core/zelexception.h"
#include "operations/zelcryptothread.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelvault.h"
#include "views/zeldetacheditems.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;

namespace
{
// Byte i is (i * 131 + 7) modulo 256, so the content starts 7, 138, 13 and repeats after 256
// bytes. A shorter pattern is a prefix of a longer one, so two patterns differ only in length. The
// product stays within int for the sizes used here, the largest being 8 MiB.
QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 131 + 7) & 0xff);
    return b;
}

// Every file below a folder whose name is not a plain content or index name: left-over temporaries.
QStringList strayTemporaries(const QString &folder)
{
    QStringList out;
    // Hidden has to be asked for, since the iterator otherwise leaves out names that begin with a
    // dot.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString name = QFileInfo(it.next()).fileName();
        if (Cindral::AtomicFile::isTemporaryName(name))
            out << name;
    }
    return out;
}

// The content files below a vault folder (a content folder of two hexadecimal digits, a name of 32).
int contentFiles(const QString &folder)
{
    // The match is tied to the end of the path and needs the slash before the two digits, so index
    // files, temporaries and names with capital letters are not counted.
    const QRegularExpression content(QStringLiteral("/[0-9a-f]{2}/[0-9a-f]{32}$"));
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        count += content.match(it.next()).hasMatch() ? 1 : 0;
    return count;
}
} // namespace

// QtTest runs init before and cleanup after each test function, and once per row where a function
// with the suffix _data supplies rows. State shared between the helpers therefore lasts for one
// row, except for the counter, which keeps rising.
class TestCryptoThread : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The vault that addVault handed out, kept here for direct calls. It must not be used after
    // removeAll, which is why cleanup sets it to null.
    ZELVault *m_vault = nullptr;
    // Set in init before makeVault uses it; reopenedPlain and the child processes must open the
    // vault with an equal key.
    ZELKey m_key;
    // Numbers the folders and output files made by plain, plainOf and reopenedPlain, so that no
    // two calls in one test write to the same path.
    int m_count = 0;

    QString vaultFolder() const { return m_dir->path() + QStringLiteral("/vault"); }

    // Each call puts its file in a folder of its own, because the item in the vault takes the
    // source's file name. A test can thus make a second old.txt as a replacement while the one
    // from makeVault still exists.
    QString plain(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir->path() + QStringLiteral("/plain%1/").arg(++m_count) + name;
        makeFile(path, content);
        return path;
    }

    // Vault V in the root of all vaults: /Docs/old.txt ("old content") and an empty folder /Photos.
    void makeVault(const QString &folder)
    {
        // Also called by the fullDisk child with a folder on the small volume, so the location is
        // a parameter and not always vaultFolder().
        QDir().mkpath(folder);
        m_vault = ZELFileSystem::getInstance()->addVault(QStringLiteral("V"), folder, ZELCipherAES128, m_key);
        m_vault->setVaultType(ZELVaultLocalDisk);
        m_vault->setLoaded(true);
        ZELFolder *docs = m_vault->addFolder(QStringLiteral("Docs"));
        m_vault->addFolder(QStringLiteral("Photos"));
        const QString old = plain(QStringLiteral("old.txt"), "old content");
        // The item encrypts its content directly on the calling thread, so the starting vault does
        // not depend on the worker under test.
        docs->addFile(old)->encrypt(old);
        // Writes the folders and old.txt to disk, where reopenedPlain and the child processes look
        // for them. A failed comparison returns from this helper only, not from a caller.
        QCOMPARE(m_vault->save(), 0);
        QCOMPARE(m_vault->saveVaultVersion(), 0);
    }

    // Looks in the loaded tree, not on disk, and gives null when nothing is found. Files that
    // still wait in a batch are not in the tree, and the batch tests use that to tell waiting from
    // committed.
    ZELFile *fileAt(const QString &path)
    {
        return item_cast<ZELFile *>(ZELFileSystem::getInstance()->findItemByPath(path));
    }

    // Runs one request from start to end. The result is written on the worker's thread, so it may
    // be read only after wait has returned.
    int encrypt(ZELCryptoThread &worker, const QString &source, const QString &folder, bool overwrite = false)
    {
        ZELCryptoRequest request;
        // The first field is the path outside the vault and the second the path inside it. The
        // inner path stays empty here, as the target folder and the source's name decide it.
        request.job = strItemToEncrypt{source, QString(), false, Cindral::FileUtils::size(source)};
        request.targetFolderPath = folder;
        request.overwrite = overwrite;
        worker.start(request);
        worker.wait();
        return worker.result;
    }

    int decrypt(ZELCryptoThread &worker, const QString &vaultPath, const QString &target)
    {
        ZELCryptoRequest request;
        request.mode = ZELCryptoMode::Decrypt;
        // The same two path fields as for encryption, used the other way round: the first is now
        // the file to be written, the second the item to read.
        request.job = strItemToEncrypt{target, vaultPath, false, 0};
        worker.start(request);
        worker.wait();
        return worker.result;
    }

    // Uses a worker of its own without a batch, so it sees just what is already in the tree. A
    // failure comes back as marker text, which then shows up in the caller's comparison instead of
    // stopping here.
    QByteArray plainOf(const QString &vaultPath)
    {
        ZELCryptoThread worker;
        const QString out = m_dir->path() + QStringLiteral("/out%1").arg(++m_count);
        if (decrypt(worker, vaultPath, out) != 0)
            return "<not decrypted>";
        return readWholeFile(out);
    }

    // The vault as a fresh process sees it: read from its folder again.
    QByteArray reopenedPlain(const QString &folder, const QString &name)
    {
        // A second vault object with no parent, independent of the tree in ZELFileSystem. It knows
        // only what was saved, so a change that exists just in memory appears as old content or as
        // the missing marker.
        std::unique_ptr<ZELVault> again(
            new ZELVault(nullptr, QStringLiteral("V"), vaultFolder(), ZELCipherAES128, m_key));
        if (again->load() != 0)
            return "<not loaded>";
        // Paths here start at the vault itself, as in "/Docs", while fileAt and the requests use
        // "V/Docs" with the vault's name in front. An absent folder and an absent file give the
        // same marker.
        auto *docs = again->getItemContainer(folder);
        auto *file = docs ? item_cast<ZELFile *>(docs->getItem(name)) : nullptr;
        if (!file)
            return "<missing>";
        const QString out = m_dir->path() + QStringLiteral("/reopened%1").arg(++m_count);
        file->decrypt(out);
        return readWholeFile(out);
    }

private slots:
    void init()
    {
        // A new folder for each test, so leftovers of one cannot be counted by the next.
        m_dir = std::make_unique<QTemporaryDir>();
        // Derived, so that a child process of this test can open the same vault.
        m_key = ZELKey(QStringLiteral("worker test"));
        // Drops any mount table set by fatLimitCountsTheHeader, whose file lay in that test's
        // temporary folder; otherwise later tests could take their vault to be on FAT.
        MountTable::setPath(QString());
        makeVault(vaultFolder());
    }
    // Runs after failed tests too, so the reset does not depend on a test reaching its end. The
    // child branches also call it directly, to drop the vault that init made before they load
    // another one.
    void cleanup()
    {
        MountTable::setPath(QString());
        ZELFileSystem::getInstance()->removeAll();
        ZELDetachedItems::freeAll();
        m_vault = nullptr;
    }

    // A batch on one resident thread: new files wait for the commit, a name that waits is committed before a
    // second source of that name meets it, a replacement switches at once, and the commit lists what waits.
    void batchOnOneThread()
    {
        // Declared before the worker, so that it is destroyed after it: the worker was given the
        // batch's address.
        ZELContentBatch batch;
        ZELCryptoThread worker;
        worker.setBatch(&batch);
        // Uses submit where the encrypt helper uses start. After wait the thread is still running
        // and takes the next request, which the isRunning checks below confirm.
        auto run = [&](const QString &source, const QString &folder, bool overwrite = false) {
            ZELCryptoRequest request;
            request.job = strItemToEncrypt{source, QString(), false, Cindral::FileUtils::size(source)};
            request.targetFolderPath = folder;
            request.overwrite = overwrite;
            worker.submit(request);
            worker.wait();
            return worker.result;
        };
        QCOMPARE(run(plain(QStringLiteral("a.txt"), "first"), QStringLiteral("V/Photos")), 0);
        QVERIFY(worker.isRunning());
        // The content is written, but the item joins the tree only with a commit; until then the
        // batch counts it.
        QCOMPARE(fileAt(QStringLiteral("V/Photos/a.txt")), nullptr);
        QCOMPARE(batch.pendingCount(), 1);
        // A.TXT and a.txt count as one name. The waiting a.txt is committed first, which brings
        // the pending count from 1 to 0, and the new source is then refused because overwrite is
        // off.
        QCOMPARE(run(plain(QStringLiteral("A.TXT"), "second"), QStringLiteral("V/Photos")),
                 int(ZELErrorCode::FileExists));
        QCOMPARE(batch.pendingCount(), 0);
        QCOMPARE(plainOf(QStringLiteral("V/Photos/a.txt")), QByteArray("first"));
        QCOMPARE(run(plain(QStringLiteral("old.txt"), "replaced"), QStringLiteral("V/Docs"), true), 0);
        // Read from disk before any commit request, so the replacement must already be in the
        // saved index and not just in memory.
        QCOMPARE(reopenedPlain(QStringLiteral("/Docs"), QStringLiteral("old.txt")), QByteArray("replaced"));
        QCOMPARE(run(plain(QStringLiteral("b.txt"), "third"), QStringLiteral("V/Docs")), 0);
        QCOMPARE(fileAt(QStringLiteral("V/Docs/b.txt")), nullptr);
        // A commit needs no job or folder. It puts in whatever the batch holds, here b.txt, and
        // leaves the thread running.
        ZELCryptoRequest commit;
        commit.mode = ZELCryptoMode::Commit;
        worker.submit(commit);
        worker.wait();
        QCOMPARE(worker.result, 0);
        QVERIFY(worker.isRunning());
        QCOMPARE(reopenedPlain(QStringLiteral("/Docs"), QStringLiteral("b.txt")), QByteArray("third"));
        QCOMPARE(reopenedPlain(QStringLiteral("/Photos"), QStringLiteral("a.txt")), QByteArray("first"));
        QCOMPARE(strayTemporaries(vaultFolder()), QStringList());

        // A run stops at the first file that needs an answer; the ones before it went in.
        QSignalSpy started(&worker, &ZELCryptoThread::runJobStarted);
        ZELCryptoRequest list;
        list.mode = ZELCryptoMode::EncryptRun;
        for (const char *name : {"c.txt", "old.txt", "d.txt"})
        {
            // The content of each file is its own name, so a mix-up between the files of the run
            // would show when c.txt is read back.
            const QString source = plain(QString::fromLatin1(name), name);
            list.runJobs << strItemToEncrypt{source, QString(), false, Cindral::FileUtils::size(source)};
            // Folder i belongs to job i, so both lists must grow together.
            list.runFolders << QStringLiteral("V/Docs");
        }
        list.overwrite = false;
        worker.submit(list);
        worker.wait();
        // c.txt is done, old.txt meets the existing item and ends the run, and d.txt is never
        // begun. That gives one finished file but two start signals, as the refused file was
        // started too.
        QCOMPARE(worker.result, int(ZELErrorCode::FileExists));
        QCOMPARE(worker.runDone, 1);
        BRELWICK_TRY_COMPARE(started.count(), 2);
        // Stopping a run neither commits nor drops what went in before: c.txt still waits, and is
        // committed here from the test's own thread while the worker is idle.
        QCOMPARE(batch.pendingCount(), 1);
        QCOMPARE(batch.commit(), 0);
        QCOMPARE(plainOf(QStringLiteral("V/Docs/c.txt")), QByteArray("c.txt"));
        QCOMPARE(fileAt(QStringLiteral("V/Docs/d.txt")), nullptr);
    }

    // A run of small files is written a window at a time, the next one checked while the last is written. A name
    // that an earlier window took (differing only in case) is met as an existing file, not taken twice; a file
    // that cannot be written stops the run there, and nothing of the windows after it is left behind.
    void runOverSeveralWindows_data()
    {
        // Which file creation is made to fail, counting from 1 once the run begins; 0 means that
        // nothing is made to fail.
        QTest::addColumn<int>("failingCreate");
        QTest::addColumn<int>("result");
        QTest::newRow("name of an earlier window") << 0 << int(ZELErrorCode::FileExists);
        QTest::newRow("a file not written") << 90 << int(ZELErrorCode::CannotEncrypt);
    }
    void runOverSeveralWindows()
    {
        QFETCH(int, failingCreate);
        QFETCH(int, result);
        const int count = 200;
        ZELContentBatch batch;
        ZELCryptoThread worker;
        worker.setBatch(&batch);
        ZELCryptoRequest list;
        list.mode = ZELCryptoMode::EncryptRun;
        for (int i = 0; i < count; ++i)
        {
            // Without a failure, the run stops at the 101st file: it has the name of the 11th in capitals.
            const QString numbered = QStringLiteral("f%1.bin").arg(i, 3, 10, QLatin1Char('0'));
            // Index 100 is the 101st file and index 10 the 11th. In the row with a failing
            // creation each name is distinct, so only the injected error can stop that run.
            const QString name = i == 100 && failingCreate == 0 ? QStringLiteral("F010.BIN") : numbered;
            // File i is 1000 + i bytes long, so its length alone tells which source it came from.
            // F010.BIN has 1100 bytes, and reading 1010 bytes from f010.bin later proves that it
            // did not take over the earlier file.
            const QString source = plain(name, pattern(1000 + i));
            list.runJobs << strItemToEncrypt{source, QString(), false, Cindral::FileUtils::size(source)};
            list.runFolders << QStringLiteral("V/Photos");
        }
        const int before = contentFiles(vaultFolder());
        int creates = 0;
        // Installed after the sources are made, so that creations made by the worker's run are
        // what is counted. The counter rises only at the create step, because the second half of
        // the condition is skipped for the others.
        if (failingCreate > 0)
            Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &) {
                return step == Cindral::AtomicFile::StepCreate && ++creates == failingCreate;
            });
        worker.submit(list);
        worker.wait();
        // Must go before the function ends, as the injector refers to local variables. Taking it
        // out here also keeps the commit and the decryptions below free of injected errors.
        Cindral::AtomicFile::setFailureInjector({});
        QCOMPARE(worker.result, result);
        // The failing creation is one of the second window's, in whatever order its writers reach theirs.
        const int window = ZELContentBatch::WindowFiles;
        // With an injected failure the exact number is not fixed, only its range: the first window
        // is complete and the second is not.
        const int done = worker.runDone;
        if (failingCreate == 0)
            QCOMPARE(worker.runDone, 100);
        else
            QVERIFY2(done >= window && done < 2 * window, qPrintable(QString::number(done)));
        // A finished file is either still waiting or already an item, since meeting a taken name
        // commits what waits. Only the sum is the same for both rows.
        QCOMPARE(batch.pendingCount() + m_vault->getItemContainer(QStringLiteral("/Photos"))->getItemCount(), done);
        // The content of the files that joined the batch, nothing of the others.
        QCOMPARE(contentFiles(vaultFolder()), before + done);
        QCOMPARE(batch.commit(), 0);
        QCOMPARE(strayTemporaries(vaultFolder()), QStringList());
        // The same count as before the commit: content files are written when a file joins the
        // batch, and the commit adds items for them without making or losing any.
        QCOMPARE(contentFiles(vaultFolder()), before + done);
        QCOMPARE(m_vault->getItemContainer(QStringLiteral("/Photos"))->getItemCount(), done);
        QCOMPARE(plainOf(QStringLiteral("V/Photos/f010.bin")), pattern(1010));
        const auto photo = [](int i) { return QStringLiteral("V/Photos/f%1.bin").arg(i, 3, 10, QLatin1Char('0')); };
        // The last finished file has index done - 1 and so 1000 + done - 1 bytes. With done at 100
        // that is f099.bin with 1099 bytes, while f100.bin must not exist.
        QCOMPARE(plainOf(photo(done - 1)), pattern(999 + done));
        QCOMPARE(fileAt(photo(done)), nullptr);
    }

    void roundTrip_data()
    {
        // Covers the empty file, a single byte, exactly 65536 bytes, and 196609 bytes, one more
        // than three times 65536.
        QTest::addColumn<int>("size");
        for (int size : {0, 1, 65536, 3 * 65536 + 1})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void roundTrip()
    {
        QFETCH(int, size);
        const QByteArray content = pattern(size);
        const QString source = plain(QStringLiteral("new.bin"), content);
        ZELCryptoThread worker;
        QSignalSpy progress(&worker, &ZELCryptoThread::progress);
        QCOMPARE(encrypt(worker, source, QStringLiteral("V/Photos")), 0);
        ZELFile *file = fileAt(QStringLiteral("V/Photos/new.bin"));
        QVERIFY(file);
        // Stored content is 512 bytes longer than the plain file: an empty file takes 512 bytes,
        // one of 196609 takes 197121. The item's original size leaves the header out.
        QCOMPARE(Cindral::FileUtils::size(file->getFullPhysicalFileName()), qint64(size) + 512);
        QCOMPARE(file->GetOriginalSize(), quint64(size));
        // Compared in whole seconds, so a fraction of a second lost in the record does not matter.
        QCOMPARE(file->GetModifiedDate().toSecsSinceEpoch(), Cindral::FileUtils::modified(source).toSecsSinceEpoch());
        // Progress has to start at 0, end at 100 and rise with each signal, so no percentage is
        // sent twice. This holds for the empty file too, which still sends both ends.
        QVERIFY(progress.size() >= 2);
        QCOMPARE(progress.first().at(0).toInt(), 0);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i).at(0).toInt() > progress.at(i - 1).at(0).toInt());
        QCOMPARE(plainOf(QStringLiteral("V/Photos/new.bin")), content);
        QVERIFY(strayTemporaries(vaultFolder()).isEmpty());
    }

    // Refusals before anything is written: the folder keeps what it had.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("overwrite");
        // The worker's result as a number. The same 10 is expected for a folder standing in the
        // way and for a target folder that is gone, and decryptFailures expects it for a vault
        // file that does not exist.
        QTest::addColumn<int>("result");
        QTest::newRow("name taken in another case") << "OLD.TXT"
                                                    << "V/Docs" << false << 4;
        QTest::newRow("a folder of that name is never replaced") << "Docs"
                                                                 << "V" << true << 10;
        QTest::newRow("folder gone (unloaded by a lock)") << "a.txt"
                                                          << "V/Gone" << false << 10;
        QTest::newRow("the root is in no vault") << "a.txt"
                                                 << "" << false << 17;
        // An empty name makes the test pass a path at which no file was ever created.
        QTest::newRow("source vanished") << ""
                                         << "V/Docs" << false << 20;
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(bool, overwrite);
        QFETCH(int, result);
        const QString source =
            name.isEmpty() ? m_dir->path() + QStringLiteral("/nothing.txt") : plain(name, "new content");
        // Taken before the worker runs. A content folder made for a refused file would appear as
        // an extra name.
        const QStringList before = QDir(vaultFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ZELCryptoThread worker;
        QCOMPARE(encrypt(worker, source, folder, overwrite), result);
        QCOMPARE(plainOf(QStringLiteral("V/Docs/old.txt")), QByteArray("old content"));
        // Matters for the row that adds a file named Docs with overwrite on: the item at that path
        // must still be the folder, with old.txt in it.
        QVERIFY(ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("V/Docs"))->GetClassID() ==
                ZELItem::ClassFolder);
        QCOMPARE(m_vault->getItemContainer(QStringLiteral("/Docs"))->getItemCount(), 1);
        QCOMPARE(QDir(vaultFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void replaceSwitchesContentAndRecord()
    {
        const QByteArray content = pattern(200000);
        const QString source = plain(QStringLiteral("old.txt"), content);
        ZELCryptoThread worker;
        QCOMPARE(encrypt(worker, source, QStringLiteral("V/Docs"), true), 0);
        ZELFile *file = fileAt(QStringLiteral("V/Docs/old.txt"));
        QCOMPARE(file->GetOriginalSize(), quint64(content.size()));
        // 200000 bytes of content and 512 of header, so the record must say 200512; both sizes
        // have to change together with the content.
        QCOMPARE(file->GetCurrentSize(), quint64(content.size()) + 512);
        QCOMPARE(plainOf(QStringLiteral("V/Docs/old.txt")), content);
        // The test never calls save here, so the new record on disk was written by the replacement
        // itself.
        QCOMPARE(reopenedPlain(QStringLiteral("/Docs"), QStringLiteral("old.txt")), content);
        QVERIFY(strayTemporaries(vaultFolder()).isEmpty());
    }

    // A failed or cancelled replacement keeps the old item, its content, sizes and dates; a failed new
    // item is taken out again and leaves no content file.
    void failuresLoseNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("result");
        QTest::newRow("cancel a replacement") << "cancel" << true << 16;
        QTest::newRow("cancel a new file") << "cancel" << false << 16;
        QTest::newRow("unreadable source, replacement") << "socket" << true << 5;
        QTest::newRow("unreadable source, new file") << "socket" << false << 5;
    }
    void failuresLoseNothing()
    {
        QFETCH(QString, how);
        QFETCH(bool, replace);
        QFETCH(int, result);
        // Everything about the old item is noted before the worker runs. The pointer is kept as
        // well, so that the later lookup can show that the very same object is still in the tree.
        ZELFile *old = fileAt(QStringLiteral("V/Docs/old.txt"));
        const quint64 oldSize = old->GetOriginalSize();
        const quint64 oldStored = old->GetCurrentSize();
        const QDateTime oldModified = old->GetModifiedDate();
        const QString oldContent = old->getFullPhysicalFileName();
        const QByteArray oldBytes = readWholeFile(oldContent);
        const QString name = replace ? QStringLiteral("old.txt") : QStringLiteral("new.txt");

        QString source;
        // Declared outside the branch because the socket has to exist until the worker has tried
        // it; the server closes when it is destroyed.
        QLocalServer server;
        if (how == QLatin1String("socket"))
        {
            source = m_dir->path() + QStringLiteral("/s/") + name;
            QDir().mkpath(m_dir->path() + QStringLiteral("/s"));
            // On Unix an absolute path makes the server create its socket file right there. Such a
            // file exists but cannot be opened for reading like an ordinary one.
            QVERIFY(server.listen(source));
        }
        else
        {
            source = plain(name, pattern(8 * 1024 * 1024));
        }
        ZELCryptoThread worker;
        QSignalSpy denied(&worker, &ZELCryptoThread::ZELFileAccessDeny);
        // The direct connection runs the cancel on the worker's thread, inside the first progress
        // signal. A queued call would have to wait for the event loop of the test's thread, which
        // is busy waiting for the worker.
        if (how == QLatin1String("cancel"))
            connect(&worker, &ZELCryptoThread::progress, &worker, &ZELCryptoThread::progress_canceled,
                    Qt::DirectConnection);
        ZELCryptoRequest request;
        // Built by hand because the size is stated as 8 MiB for the socket as well, and because
        // overwrite is on in each row; for new.txt there is simply nothing to replace.
        request.job = strItemToEncrypt{source, QString(), false, 8 * 1024 * 1024};
        request.targetFolderPath = QStringLiteral("V/Docs");
        request.overwrite = true;
        worker.start(request);
        worker.wait();
        QCOMPARE(worker.result, result);
        if (how == QLatin1String("socket"))
        {
            QCOMPARE(denied.size(), 1);
            QVERIFY(denied.first().at(0).toString().startsWith(QStringLiteral("Cannot open file for read ") + source));
        }
        QCOMPARE(m_vault->getItemContainer(QStringLiteral("/Docs"))->getItemCount(), 1);
        QCOMPARE(fileAt(QStringLiteral("V/Docs/old.txt")), old);
        QCOMPARE(old->GetOriginalSize(), oldSize);
        QCOMPARE(old->GetCurrentSize(), oldStored);
        QCOMPARE(old->GetModifiedDate(), oldModified);
        QCOMPARE(readWholeFile(oldContent), oldBytes);
        QCOMPARE(plainOf(QStringLiteral("V/Docs/old.txt")), QByteArray("old content"));
        QVERIFY(strayTemporaries(vaultFolder()).isEmpty());
        // Writes the state in memory to disk after the failure. Had the worker left a half-changed
        // record or a stray new.txt in the tree, the two reloads below would find it.
        QCOMPARE(m_vault->save(), 0);
        QCOMPARE(reopenedPlain(QStringLiteral("/Docs"), QStringLiteral("old.txt")), QByteArray("old content"));
        QCOMPARE(reopenedPlain(QStringLiteral("/Docs"), QStringLiteral("new.txt")), QByteArray("<missing>"));
    }

    // FAT holds files below 4 GiB, the content header included; the existing item of that name stays.
    void fatLimitCountsTheHeader_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("fsType");
        QTest::addColumn<int>("result");
        // 4294967295 - 511 is 4294966784 bytes, which would fit by itself. With the 512-byte
        // header it becomes 4294967296, one byte more than FAT can hold.
        QTest::newRow("FAT, header would pass 4 GiB") << qint64(4294967295LL - 511) << "vfat" << 5;
        QTest::newRow("FAT, 4 GiB") << qint64(4294967296LL) << "msdos" << 5;
    }
    void fatLimitCountsTheHeader()
    {
        QFETCH(qint64, size);
        QFETCH(QString, fsType);
        QFETCH(int, result);
        // A made-up table in the format of Linux's mountinfo: the root is ext4, and the vault
        // folder is a mount of its own with the row's file system type.
        const QString mountinfo = m_dir->path() + QStringLiteral("/mountinfo");
        makeFile(mountinfo, QStringLiteral("20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                           "30 20 8:17 / %1 rw - %2 /dev/sdb1 rw\n")
                                .arg(vaultFolder(), fsType)
                                .toUtf8());
        MountTable::setPath(mountinfo);
        const QString source = plain(QStringLiteral("old.txt"), QByteArray());
        // Growing the file by resize writes no data, so where the file system supports holes a 4
        // GiB source takes almost no room.
        QFile sparse(source);
        QVERIFY(sparse.resize(size));
        ZELCryptoThread worker;
        QCOMPARE(encrypt(worker, source, QStringLiteral("V/Docs"), true), result);
        QCOMPARE(plainOf(QStringLiteral("V/Docs/old.txt")), QByteArray("old content"));
    }

    void decryptFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        // How many access and write error signals are expected. Some failures report through the
        // result alone, so a zero here is checked as strictly as a one.
        QTest::addColumn<int>("denied");
        QTest::addColumn<int>("writeErrors");
        QTest::newRow("name not portable") << "colon" << 3 << 0 << 0;
        QTest::newRow("content file missing") << "missing" << 20 << 0 << 0;
        QTest::newRow("content file a socket") << "socket" << 19 << 1 << 0;
        QTest::newRow("target a link to /dev/full") << "devfull" << 14 << 0 << 1;
        QTest::newRow("no such vault file") << "nofile" << 10 << 0 << 0;
    }
    void decryptFailures()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(int, denied);
        QFETCH(int, writeErrors);
        ZELFile *old = fileAt(QStringLiteral("V/Docs/old.txt"));
        QString vaultPath = QStringLiteral("V/Docs/old.txt");
        const QString target = m_dir->path() + QStringLiteral("/target.txt");
        QLocalServer server;
        if (how == QLatin1String("colon"))
        {
            // Renames the item in memory and asks for it by the new name, so the lookup succeeds
            // and the name itself causes the refusal.
            old->SetName(QStringLiteral("a:b.txt"));
            vaultPath = QStringLiteral("V/Docs/a:b.txt");
        }
        else if (how == QLatin1String("missing"))
        {
            // The record stays in the tree while its content file is gone, which gives the same 20
            // as a vanished source does when encrypting.
            QVERIFY(QFile::remove(old->getFullPhysicalFileName()));
        }
        else if (how == QLatin1String("socket"))
        {
            // Here something does exist at the content's path but cannot be opened, so the result
            // differs from the missing file and an access signal is sent.
            QVERIFY(QFile::remove(old->getFullPhysicalFileName()));
            QVERIFY(server.listen(old->getFullPhysicalFileName()));
        }
        else if (how == QLatin1String("devfull"))
        {
            // Linux lets /dev/full be opened but fails each write to it as if the disk were full,
            // so the error arises on the output side.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), target));
        }
        else
        {
            vaultPath = QStringLiteral("V/Docs/none.txt");
        }
        ZELCryptoThread worker;
        QSignalSpy deniedSpy(&worker, &ZELCryptoThread::ZELFileAccessDeny);
        QSignalSpy writeSpy(&worker, &ZELCryptoThread::ZELCryptToError);
        QCOMPARE(decrypt(worker, vaultPath, target), result);
        QCOMPARE(deniedSpy.size(), denied);
        QCOMPARE(writeSpy.size(), writeErrors);
        if (writeErrors)
            QVERIFY(writeSpy.first().at(0).toString().startsWith(QStringLiteral("Cannot open file for write ")));
        // In the excluded case the link was made by the test and leads to a device that exists. In
        // the others the target was never there, and a failed run must not leave one.
        if (how != QLatin1String("devfull"))
            QVERIFY(!QFileInfo::exists(target));
    }

    // Extracting over an existing file: a cancel leaves the old file as it was; a finished run replaces it.
    void decryptReplacesOnlyWhenComplete()
    {
        const QByteArray content = pattern(3 * 65536 + 1);
        const QString source = plain(QStringLiteral("big.bin"), content);
        ZELCryptoThread worker;
        QCOMPARE(encrypt(worker, source, QStringLiteral("V/Photos")), 0);
        const QString target = m_dir->path() + QStringLiteral("/existing.bin");
        makeFile(target, "the user's own file");

        ZELCryptoThread cancelled;
        // Cancels inside the first progress signal, as in failuresLoseNothing, so the output
        // cannot be complete when the worker stops.
        connect(&cancelled, &ZELCryptoThread::progress, &cancelled, &ZELCryptoThread::progress_canceled,
                Qt::DirectConnection);
        QCOMPARE(decrypt(cancelled, QStringLiteral("V/Photos/big.bin"), target), 16);
        QCOMPARE(readWholeFile(target), QByteArray("the user's own file"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).filter(QStringLiteral("existing")).size(), 1);

        // The worker that encrypted the file now decrypts it: a finished worker can be started
        // again with another mode.
        QCOMPARE(decrypt(worker, QStringLiteral("V/Photos/big.bin"), target), 0);
        QCOMPARE(readWholeFile(target), content);
    }

    void percentIsClamped()
    {
        // Nothing to do counts as complete, which also avoids a division by zero. Otherwise it is
        // done times 100 over the total, 512 of 1024 giving 50, with 2000 of 1000 held at 100
        // instead of 200.
        QCOMPARE(ZELCryptoThread::percentOf(0, 0), 100);
        QCOMPARE(ZELCryptoThread::percentOf(512, 1024), 50);
        // 64-bit arithmetic: 100 GB files do not wrap.
        QCOMPARE(ZELCryptoThread::percentOf(50000000000ULL, 100000000000ULL), 50);
        QCOMPARE(ZELCryptoThread::percentOf(2000, 1000), 100);
    }

    // A process killed while it replaces a file leaves the old content: a fresh process reads the old bytes.
    void killedDuringReplacement()
    {
        // The child's branch. The variable carries the parent's vault folder, which the child
        // loads in place of the vault its own init has just made.
        if (qEnvironmentVariableIsSet("BRELWICK_KILL_CHILD"))
        {
            cleanup();
            const QString folder = qEnvironmentVariable("BRELWICK_KILL_CHILD");
            m_vault = ZELFileSystem::getInstance()->addVault(QStringLiteral("V"), folder, ZELCipherAES128, m_key);
            QCOMPARE(m_vault->load(), 0);
            const QString source = plain(QStringLiteral("old.txt"), QByteArray());
            QFile big(source);
            // 1 GiB of zeros made without writing them. Encrypting that much gives the parent time
            // to see the temporary grow and to kill the child midway.
            QVERIFY(big.resize(qint64(1) << 30));
            ZELCryptoThread worker;
            encrypt(worker, source, QStringLiteral("V/Docs"), true);
            QFAIL("the replacement was not interrupted");
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_KILL_CHILD"), vaultFolder());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The function's name as argument makes QtTest run this one test in the child instead of
        // all of them.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("killedDuringReplacement")});
        QVERIFY(child.waitForStarted(brelwick_test::scaledMs(30000)));
        // Kill it once the new content is well on its way beside the old.
        QElapsedTimer waited;
        waited.start();
        bool writing = false;
        // Ends when a temporary above 4 MiB is seen, when the time is up, or when the child has
        // ended by itself. The shift binds tighter than the comparison, so the limit is 4 << 20,
        // that is 4194304 bytes.
        while (!writing && waited.elapsed() < brelwick_test::scaledMs(60000) && child.state() == QProcess::Running)
        {
            QDirIterator it(vaultFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
            {
                const QFileInfo info(it.next());
                writing = writing || (Cindral::AtomicFile::isTemporaryName(info.fileName()) && info.size() > 4 << 20);
            }
            // Waits with the event loop running, which lets the QProcess notice that the child has
            // ended; a plain sleep would leave its state unchanged.
            QTest::qWait(20);
        }
        QVERIFY2(writing, "the child never wrote the new content");
        // On Unix this is a kill signal that the child cannot catch, so none of its destructors or
        // error paths run.
        child.kill();
        QVERIFY(child.waitForFinished(brelwick_test::scaledMs(30000)));
        QCOMPARE(reopenedPlain(QStringLiteral("/Docs"), QStringLiteral("old.txt")), QByteArray("old content"));
    }

    // An add that replaces a file, killed while the new content is written beside the old: the next add into the vault
    // removes what the kill left (the new content's temporary and the add's record), and the old content stays.
    void killedReplacementIsClearedByTheNextAdd()
    {
        // The same arrangement as in killedDuringReplacement, with a variable of its own and a
        // batch set on the worker, so that the kill also leaves the record of an unfinished add.
        if (qEnvironmentVariableIsSet("BRELWICK_KILL_BATCH_CHILD"))
        {
            cleanup();
            const QString folder = qEnvironmentVariable("BRELWICK_KILL_BATCH_CHILD");
            m_vault = ZELFileSystem::getInstance()->addVault(QStringLiteral("V"), folder, ZELCipherAES128, m_key);
            QCOMPARE(m_vault->load(), 0);
            const QString source = plain(QStringLiteral("old.txt"), QByteArray());
            QFile big(source);
            QVERIFY(big.resize(qint64(1) << 30));
            ZELContentBatch batch;
            ZELCryptoThread worker;
            worker.setBatch(&batch);
            encrypt(worker, source, QStringLiteral("V/Docs"), true);
            QFAIL("the replacement was not interrupted");
        }
        // Lists files by the prefix of their names instead of asking isTemporaryName, so that the
        // add's record is found along with the temporary. Paths are relative to the vault, to be
        // readable in a failed comparison.
        const auto ours = [this]() {
            QStringList found;
            QDirIterator it(vaultFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
            {
                const QFileInfo info(it.next());
                if (info.fileName().startsWith(QLatin1String(".brelwick-")))
                    found << QDir(vaultFolder()).relativeFilePath(info.filePath());
            }
            return found;
        };
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_KILL_BATCH_CHILD"), vaultFolder());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("killedReplacementIsClearedByTheNextAdd")});
        QVERIFY(child.waitForStarted(brelwick_test::scaledMs(30000)));
        QElapsedTimer waited;
        waited.start();
        bool writing = false;
        while (!writing && waited.elapsed() < brelwick_test::scaledMs(60000) && child.state() == QProcess::Running)
        {
            QDirIterator it(vaultFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
            {
                const QFileInfo info(it.next());
                writing = writing || (Cindral::AtomicFile::isTemporaryName(info.fileName()) && info.size() > 4 << 20);
            }
            QTest::qWait(20);
        }
        QVERIFY2(writing, "the child never wrote the new content");
        child.kill();
        QVERIFY(child.waitForFinished(brelwick_test::scaledMs(30000)));
        // The kill must have left something; without that, the empty list expected at the end
        // would prove nothing.
        QVERIFY(!ours().isEmpty());

        // The vault opened again, and the next add into it.
        ZELFileSystem::getInstance()->removeAll();
        // Loaded from the folder as after a restart. The old pointer in m_vault went out of use
        // with removeAll and is replaced here.
        m_vault = ZELFileSystem::getInstance()->addVault(QStringLiteral("V"), vaultFolder(), ZELCipherAES128, m_key);
        QCOMPARE(m_vault->load(), 0);
        {
            // The block ends the worker and then the batch before the folder is searched, so
            // nothing of this add is still under way.
            ZELContentBatch batch;
            ZELCryptoThread worker;
            worker.setBatch(&batch);
            QCOMPARE(encrypt(worker, plain(QStringLiteral("next.txt"), "next"), QStringLiteral("V/Photos")), 0);
            ZELCryptoRequest commit;
            commit.mode = ZELCryptoMode::Commit;
            // The batch carries next.txt over from the first start to this one, so the commit need
            // not run in the same start of the thread.
            worker.start(commit);
            worker.wait();
            QCOMPARE(worker.result, 0);
        }
        QCOMPARE(ours(), QStringList());
        QCOMPARE(reopenedPlain(QStringLiteral("/Docs"), QStringLiteral("old.txt")), QByteArray("old content"));
        QCOMPARE(reopenedPlain(QStringLiteral("/Photos"), QStringLiteral("next.txt")), QByteArray("next"));
    }

    // A real full disk: adding and replacing say so, and the vault loses nothing; so does a run of small files.
    void fullDisk()
    {
        if (qEnvironmentVariableIsSet("BRELWICK_FULLDISK_CHILD"))
        {
            cleanup();
            const QString mnt = qEnvironmentVariable("BRELWICK_FULLDISK_CHILD");
            const QString folder = mnt + QStringLiteral("/vault");
            // The vault is made while there is still room; only afterwards is the volume filled.
            makeVault(folder);
            // The plain files go into the child's own temporary folder and not beside the vault,
            // so they are not part of what fills the small volume.
            const QString replacement = plain(QStringLiteral("old.txt"), pattern(300000));
            const QString added = plain(QStringLiteral("added.txt"), pattern(300000));
            QFile filler(mnt + QStringLiteral("/filler"));
            // Unbuffered, so that each write reaches the file system at once and a full disk shows
            // as a short write. With a buffer, writes would seem to succeed for a while longer.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size())
            {
            }
            filler.close();
            // Leave a little room, less than either file needs.
            QVERIFY(filler.resize(filler.size() - 65536));
            ZELCryptoThread worker;
            // Each file needs 300000 + 512 bytes, while about 65536 are free. The replacement is
            // tried first and must give its partial output back, or the second attempt would start
            // with less room.
            QCOMPARE(encrypt(worker, replacement, QStringLiteral("V/Docs"), true), 2);
            QCOMPARE(encrypt(worker, added, QStringLiteral("V/Docs")), 2);
            QCOMPARE(QString::fromUtf8(ZELException(worker.result).what()), QStringLiteral("Disk is full."));
            QCOMPARE(plainOf(QStringLiteral("V/Docs/old.txt")), QByteArray("old content"));
            QCOMPARE(m_vault->getItemContainer(QStringLiteral("/Docs"))->getItemCount(), 1);
            QVERIFY(strayTemporaries(folder).isEmpty());

            // Small files of a run, written together, until the disk is full: the run stops at the one that did
            // not fit, the ones before it wait in the batch, none after it does.
            QVERIFY(filler.open(QIODevice::ReadWrite));
            // Frees 204800 bytes on top of the 65536 from before, 270336 in all. The 40 files with
            // their headers need 341260, so some fit and the run cannot finish.
            QVERIFY(filler.resize(filler.size() - 200 * 1024));
            filler.close();
            ZELContentBatch batch;
            // The worker ran without a batch until now; it is idle after the last wait when it is
            // given one.
            worker.setBatch(&batch);
            ZELCryptoRequest list;
            list.mode = ZELCryptoMode::EncryptRun;
            for (int i = 0; i < 40; ++i)
            {
                const QString source = plain(QStringLiteral("small%1.bin").arg(i), pattern(8000 + i));
                list.runJobs << strItemToEncrypt{source, QString(), false, Cindral::FileUtils::size(source)};
                list.runFolders << QStringLiteral("V/Photos");
            }
            worker.submit(list);
            worker.wait();
            QCOMPARE(worker.result, int(ZELErrorCode::DiskFull));
            QVERIFY(worker.runDone < 40);
            QCOMPARE(batch.pendingCount(), worker.runDone);
            // Counted after the run and before the cancel, so the difference is exactly the
            // content of the waiting files: with 30 of them waiting, 30 content files must
            // disappear. No item was made for them, so Photos stays empty.
            const int before = contentFiles(folder);
            batch.cancel();
            QCOMPARE(contentFiles(folder), before - worker.runDone);
            QVERIFY(strayTemporaries(folder).isEmpty());
            QCOMPARE(m_vault->getItemContainer(QStringLiteral("/Photos"))->getItemCount(), 0);
            // Ends the child's part; what follows belongs to the parent, and without the return
            // the child would start another child.
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_FULLDISK_CHILD"), m_dir->path() + QStringLiteral("/small"));
        QDir().mkpath(m_dir->path() + QStringLiteral("/small"));
        const brelwick_test::SmallVolumeRun run = brelwick_test::runOnSmallVolume(
            m_dir->path() + QStringLiteral("/small"), 1024, QStringLiteral("fullDisk"), env);
        // Checked first, because a machine that cannot provide the small volume should skip the
        // test and not fail it.
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        // The child's output is used as the failure text, since its failed comparisons are
        // otherwise not visible in the parent's report.
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }
};

// The include after it brings in the meta-object code that a Q_OBJECT class defined in a .cpp file
// needs; it has to follow the class, and QtTest finds the private slots through it.
BRELWICK_TEST_MAIN(TestCryptoThread)
#include "tst_cryptothread.moc"
