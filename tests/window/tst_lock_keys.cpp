// What a lock leaves of the keys: no vault key and no user key anywhere in the process's memory, and a
// login that opens exactly what the typed password opens in the vault list on the drive, also when that
// list has been swapped for another drive's or for one that names these vaults with other keys.

#include "editfixture.h"
#include "navfixture.h"
#include "windowfixture.h"

#include "core/zelrandom.h"
#include "views/zelsearchindex.h"

#include <QAction>
#include <QStackedWidget>
#include <QTimer>

#include <QThread>

#include <openssl/crypto.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <vector>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
const QString kOtherPassword = QStringLiteral("Other-drive9");
const QString kFirst = QStringLiteral("USB Flash Drive");
const QString kSecond = QStringLiteral("Second");

QString secondFolder()
{
    return drive() + QStringLiteral("Second Vault");
}

// A key as the test keeps it: XOR-ed with a random mask, so that the search below never meets the test's
// own copy. `length` bytes from the start (a cipher uses the first 16).
struct MaskedKey
{
    QByteArray masked;
    QByteArray mask;

    static MaskedKey of(const ZELKey &key, int length = ZELKey::Size)
    {
        MaskedKey out;
        out.mask.resize(length);
        out.masked.resize(length);
        if (!ZELRandom::bytes(reinterpret_cast<unsigned char *>(out.mask.data()), size_t(length)))
            qFatal("no random bytes");
        for (int i = 0; i < length; ++i)
            out.masked[i] = char(key.constData()[i] ^ uchar(out.mask.at(i)));
        return out;
    }

    bool matchesAt(const unsigned char *at) const
    {
        for (int i = 0; i < masked.size(); ++i)
            if ((at[i] ^ uchar(mask.at(i))) != uchar(masked.at(i)))
                return false;
        return true;
    }
};

// Whether any readable mapping of this process holds the key, read through /proc/self/mem as a memory
// dump would.
bool memoryHolds(const MaskedKey &key)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/maps");
    const QList<QByteArray> lines = maps.readAll().split('\n');
    const int fd = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        qFatal("no /proc/self/mem");
    const size_t needle = size_t(key.masked.size());
    const size_t chunk = 1 << 20;
    std::vector<unsigned char> buffer(chunk + needle);
    bool found = false;
    for (const QByteArray &line : lines)
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || !fields.at(1).startsWith('r') || line.contains("[vvar]") ||
            line.contains("[vsyscall]"))
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        const quint64 start = range.value(0).toULongLong(nullptr, 16);
        const quint64 end = range.value(1).toULongLong(nullptr, 16);
        // A sanitizer's shadow memory spans terabytes of untouched pages; no allocation lies in such a map.
        if (end - start > (quint64(1) << 30))
            continue;
        for (quint64 at = start; at < end && !found; at += chunk)
        {
            const size_t want = size_t(qMin<quint64>(end - at, chunk + needle - 1));
            const ssize_t got = ::pread(fd, buffer.data(), want, off_t(at));
            if (got < ssize_t(needle))
                continue;
            for (size_t i = 0; i + needle <= size_t(got) && !found; ++i)
                found = key.matchesAt(buffer.data() + i);
        }
        if (found)
            break;
    }
    ::close(fd);
    // The buffer held copies of the pages it read, keys among them: a freed block the allocator keeps (a
    // sanitizer's quarantine does) would be found by the next search.
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return found;
}

// Both vaults in one list under the password, each holding one folder named after it.
void buildTwoVaults()
{
    ZELStickManager::update();
    ZELFileSystem *root = ZELFileSystem::getInstance();
    const QList<QPair<QString, QString>> vaults = {{kFirst, vaultFolder()}, {kSecond, secondFolder()}};
    for (const auto &named : vaults)
    {
        QVERIFY(QDir().mkpath(named.second));
        const ZELKey vaultKey;
        ZELVault *vault = root->addVault(named.first, named.second, ZELCipherAES128, vaultKey);
        vault->setLoaded(true);
        vault->addFolder(named.first + QStringLiteral(" folder"));
        edit_test::addFile(vault, named.first + QStringLiteral(".txt"), "plain words of " + named.first.toUtf8());
        ZELKey wrapped = vaultKey;
        QCOMPARE(wrapped.encrypt(ZELKey(kPassword)), 0);
        QCOMPARE(ZELKeyChain(vault->getKeyFileName()).setKey(QString(), wrapped), 0);
        QCOMPARE(root->addNewVault(vault), 0);
        QCOMPARE(vault->save(), 0);
        vault->unload();
    }
    QVERIFY(QDir().mkpath(settingsFolder()));
    QCOMPARE(root->saveToFile(vaultList(), ZELKey(kPassword)), 0);
    root->removeAll();
    root->setVaultEntries({});
}

ZELFileSystemEntryList storedEntries()
{
    int result = -1;
    const ZELFileSystemEntryList entries = readVaultList(kPassword, &result);
    if (result != 0)
        qFatal("the vault list cannot be read");
    return entries;
}

QList<ZELVault *> loadedVaults()
{
    QList<ZELVault *> loaded;
    for (ZELItem *item : ZELFileSystem::getInstance()->children())
    {
        auto *vault = item_cast<ZELVault *>(item);
        if (vault && vault->isLoaded())
            loaded << vault;
    }
    return loaded;
}
} // namespace

class TestLockKeys : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    QByteArray goodList;

    void login(const QString &password)
    {
        submitPassword(w, password);
        QVERIFY(!w->isLocked());
    }

    void lock(bool idle)
    {
        if (idle)
        {
            // The idle timer's own road: its interval runs out on the file view.
            w->idleTimerForTest()->setInterval(20);
            w->startTimeOut();
            BRELWICK_TRY_VERIFY_WITH_TIMEOUT(w->isLocked(), 5000);
        }
        else
        {
            w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
            QVERIFY(w->isLocked());
        }
        QVERIFY(loadedVaults().isEmpty());
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        edit_test::installFakeTools();
        buildTwoVaults();
        goodList = brelwick_test::readWholeFile(vaultList());
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        login(kPassword);
        QCOMPARE(loadedVaults().size(), 2);
    }

    // While unlocked the keys are in memory (the search finds them); after the lock no copy is left.
    void lockLeavesNoKey()
    {
        QList<MaskedKey> keys;
        for (ZELVault *vault : loadedVaults())
        {
            keys << MaskedKey::of(vault->vaultKey()) << MaskedKey::of(vault->vaultKey(), 16);
            // Its file opened in the (fake) editor: the content engine has used the key too.
            auto *file = item_cast<ZELFile *>(
                static_cast<ZELItemContainer *>(vault)->getItem(vault->GetName() + QStringLiteral(".txt")));
            QVERIFY(file);
            edit_test::show(w, vault);
            w->on_treeView_doubleClicked(edit_test::indexOf(file));
            BRELWICK_TRY_COMPARE(edit_test::readWholeFile(generateTempFilePath(MainWindow::tempPath, file)),
                                 QByteArray("edited by the fake editor"));
        }
        const MaskedKey userKey = MaskedKey::of(ZELKey(kPassword));
        const MaskedKey userShare = MaskedKey::of(ZELKey(kPassword), 16);
        QVERIFY(memoryHolds(keys.first()));
        QVERIFY(memoryHolds(userKey));

        lock(false);
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY2(!memoryHolds(keys.at(i)), qPrintable(QStringLiteral("vault key %1").arg(i)));
        QVERIFY(!memoryHolds(userKey));
        QVERIFY(!memoryHolds(userShare));

        // The files were still open in the (fake) editor: the next login with this password names them.
        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        login(kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        const QString told = driver.seen().value(0).text;
        for (const QString &name : {kFirst, kSecond})
            QVERIFY2(told.contains(name + QLatin1Char('/') + name + QStringLiteral(".txt")), qPrintable(told));
        lock(false);
    }

    // The list on the drive is replaced while locked; the password that opens the new list opens only
    // what it names with keys that open the vaults.
    void swappedList_data()
    {
        QTest::addColumn<bool>("sameIds");
        QTest::addColumn<bool>("idleLock");
        QTest::newRow("these vaults with other keys") << true << false;
        QTest::newRow("another drive's list, after the idle lock") << false << true;
    }
    void swappedList()
    {
        QFETCH(bool, sameIds);
        QFETCH(bool, idleLock);
        // A login with the right list first: a vault refused by the last login opens again.
        {
            brelwick_test::ModalDriver driver;
            login(kPassword);
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(loadedVaults().size(), 2);
        }
        lock(idleLock);

        // What anyone who can write to the stick can make: a list under a password of their own, naming
        // these vaults (their ids are in the plain "version.dat") or another drive's.
        ZELFileSystemEntryList forged;
        if (sameIds)
        {
            forged = storedEntries();
            for (ZELFileSystemEntry &entry : forged)
                entry.key = ZELKey();
        }
        else
        {
            ZELFileSystemEntry other;
            other.id = QUuid::createUuid();
            other.name = QStringLiteral("Other stick");
            other.kind = ZELVaultFlashDrive;
            other.location = QStringLiteral("SIM-00000000");
            other.path = QStringLiteral("/Brelwick Vault");
            forged << other;
        }
        QCOMPARE(ZELFileSystem::getInstance()->saveToFile(vaultList(), forged, ZELKey(kOtherPassword)), 0);

        brelwick_test::ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        login(kOtherPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1);
        const QString warning = driver.seen().first().text;
        QVERIFY2(warning.contains(kFirst) && warning.contains(kSecond), qPrintable(warning));
        QVERIFY(loadedVaults().isEmpty());
        // A vault that stayed in view opens nothing when the user enters it.
        for (const QString &name : {kFirst, kSecond})
        {
            ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(name);
            QCOMPARE(vault != nullptr, sameIds);
            if (!vault)
                continue;
            w->findChild<QAction *>(QStringLiteral("actionMoveHome"))->trigger();
            QVERIFY(nav_test::doubleClick(w, name));
            QVERIFY(!vault->isLoaded());
        }
        QVERIFY(loadedVaults().isEmpty());
        // No copy was made (the folders of the files left open at the first lock stay, empty).
        for (const QString &entry : listTree(MainWindow::tempPath))
            QVERIFY2(QFileInfo(MainWindow::tempPath + QLatin1Char('/') + entry).isDir(), qPrintable(entry));

        lock(false);
        QVERIFY(brelwick_test::writeWholeFile(vaultList(), goodList));
    }

    // With the right list back, the right password opens both vaults again, with what they hold; the
    // other drive's vault, which that list does not name, leaves the tree with a word.
    void normalLoginOpensEveryVault()
    {
        {
            brelwick_test::ModalDriver driver;
            driver.answerMessageBox(QMessageBox::Ok);
            login(kPassword);
            BRELWICK_VERIFY_DRIVER(driver);
            QVERIFY(driver.seen().first().text.contains(QStringLiteral("Other stick")));
        }
        QVERIFY(!ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("Other stick")));
        lock(false);
        brelwick_test::ModalDriver driver;
        login(kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(loadedVaults().size(), 2);
        for (const QString &name : {kFirst, kSecond})
        {
            ZELVault *vault = ZELFileSystem::getInstance()->getVaultByName(name);
            QVERIFY(vault && vault->isLoaded());
            QVERIFY(static_cast<ZELItemContainer *>(vault)->getItem(name + QStringLiteral(" folder")));
        }
        QCOMPARE(storedEntries().size(), 2);
        QCOMPARE(ZELFileSystem::getInstance()->children().size(), 2);
    }

    // A restore hands the window a changed tree, and a vault deleted leaves it: the name index is rebuilt with the
    // window's events served, and a lock comes among them. The lock drops the user key, so what asked for the rebuild
    // writes no list after it: the list on the drive still opens with the password.
    void lockDuringARebuildOnTheWindowKeepsTheVaultList_data()
    {
        QTest::addColumn<bool>("deleteVault");
        QTest::newRow("a restore's tree") << false;
        QTest::newRow("a vault deleted") << true;
    }
    void lockDuringARebuildOnTheWindowKeepsTheVaultList()
    {
        QFETCH(bool, deleteVault);
        if (w->isLocked())
        {
            brelwick_test::ModalDriver driver;
            login(kPassword);
            BRELWICK_VERIFY_DRIVER(driver);
        }
        std::atomic<bool> posted{false};
        ZELSearchIndex::setWalkHook([&](ZELItemContainer *) {
            if (posted.exchange(true))
                return;
            QMetaObject::invokeMethod(
                w, [this] { w->findChild<QAction *>(QStringLiteral("actionLock"))->trigger(); }, Qt::QueuedConnection);
            // Long enough that the window serves the lock before the walk's next folder.
            QThread::msleep(30);
        });
        if (deleteVault)
        {
            ZELFileSystem *root = ZELFileSystem::getInstance();
            edit_test::show(w, root);
            edit_test::select(w, {root->getVaultByName(kSecond)});
            brelwick_test::ModalDriver driver;
            driver.answerMessageBox(QMessageBox::Yes);
            w->findChild<QAction *>(QStringLiteral("actionDeleteItem"))->trigger();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        else
        {
            w->fileSystemChanged(ZELFileSystem::getInstance());
        }
        ZELSearchIndex::setWalkHook({});
        QVERIFY(posted);
        QVERIFY(w->isLocked());
        int read = -1;
        const ZELFileSystemEntryList entries = readVaultList(kPassword, &read);
        QCOMPARE(read, 0);
        QVERIFY(!entries.isEmpty());
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestLockKeys)
#include "tst_lock_keys.moc"
