// After a login by hand, vault files copied for another program and asked for by it: a lock that comes
// while their decrypted copies are being made (the idle lock, and the user's Lock pressed again during it)
// completes within two seconds, hands the other program nothing and leaves no copy behind.

#include "userfixture.h"

#include "views/zelpromisedmimedata.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace window_test;
using namespace edit_test;
using namespace user_test;

class TestLockStaging : public QObject, public ByHandWindow
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(logInByHand());
        QStringList sources;
        for (const char *name : {"large-1.bin", "large-2.bin", "large-3.bin"})
        {
            sources << brelwick_test::testRoot() + QStringLiteral("/sources/") + QLatin1String(name);
            QVERIFY(writeWholeFile(sources.last(), QByteArray(8 * 1024 * 1024, name[6])));
        }
        QVERIFY(w->encryptItems(kVault, sources));
    }

    void cleanupTestCase()
    {
        ZELPromisedMimeData::setBlockHookForTest({});
        delete w;
    }

    void lockWhileStaging()
    {
        show(w, vault);
        select(w, {item(QStringLiteral("large-1.bin")), item(QStringLiteral("large-2.bin")),
                   item(QStringLiteral("large-3.bin"))});
        QMetaObject::invokeMethod(w, "zelSelectionChanged");
        w->findChild<QAction *>(QStringLiteral("actionCopyItem"))->trigger();
        // Each block of the copies takes a while, so that the staging still runs when the lock comes.
        std::atomic<int> blocks{0};
        ZELPromisedMimeData::setBlockHookForTest([&blocks] {
            ++blocks;
            QThread::msleep(20);
        });
        QAction *lock = w->findChild<QAction *>(QStringLiteral("actionLock"));
        QElapsedTimer took;
        qint64 firstLock = -1;
        qint64 secondLock = -1;
        int blocksAtLock = 0;
        // The idle lock comes once the staging is under way, inside the other program's wait for it; the user
        // presses Lock again while it runs.
        QTimer idle;
        connect(&idle, &QTimer::timeout, this, [&] {
            if (blocks.load() < 3)
                return;
            idle.stop();
            blocksAtLock = blocks.load();
            QTimer::singleShot(50, this, [&] {
                QElapsedTimer again;
                again.start();
                lock->trigger();
                secondLock = again.elapsed();
            });
            took.start();
            lock->trigger();
            firstLock = took.elapsed();
        });
        idle.start(5);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QByteArray handed = data->data(QStringLiteral("text/uri-list"));
        BRELWICK_TRY_VERIFY(firstLock >= 0 && secondLock >= 0);
        ZELPromisedMimeData::setBlockHookForTest({});
        QVERIFY(w->isLocked());
        QVERIFY2(firstLock < brelwick_test::scaledMs(2000), qPrintable(QString::number(firstLock)));
        QVERIFY2(secondLock < brelwick_test::scaledMs(2000), qPrintable(QString::number(secondLock)));
        // The staging stopped soon after the lock: far fewer blocks than the 384 of the three files.
        QVERIFY2(blocks.load() < blocksAtLock + 100, qPrintable(QString::number(blocks.load())));
        QVERIFY(handed.isEmpty());
        QCOMPARE(ZELPromisedMimeData::stagedBytes(), quint64(0));
        QVERIFY(!ZELPromisedMimeData::isStaging());
    }
};

BRELWICK_TEST_MAIN(TestLockStaging)
#include "tst_lock_staging.moc"
