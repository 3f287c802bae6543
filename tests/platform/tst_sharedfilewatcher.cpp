/*
 * Exercises the process-wide file watcher with real files in temporary folders and with hooks that
 * stand in for a network server. All tests share the one instance behind hub(), so each test that
 * adds a path releases it at its end, and cleanup() takes the hooks out again. The network tests
 * install their hooks before they add a path. Changes arrive as signals through the event loop, so
 * expected ones are waited for, while expected silence is checked after a short fixed spell.
 */
#include "testmain.h"

#include "core/mounttable.h"
#include "platform/sharedfilewatcher.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>

namespace
{
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
} // namespace

class TestSharedFileWatcher : public QObject
{
    Q_OBJECT

    SharedFileWatcher *hub() { return SharedFileWatcher::instance(); }

private slots:
    // A short interval keeps the polling tests quick: a spell of 100 covers about five polls of
    // 20.
    void init() { SharedFileWatcher::setPollInterval(20); }
    // Runs after a failed test as well, so a hook or interval set by one test does not leak into
    // the next.
    void cleanup()
    {
        SharedFileWatcher::setNetworkTest(nullptr);
        SharedFileWatcher::setSnapshot(nullptr);
        SharedFileWatcher::setPollInterval(0);
    }

    void pathStaysWatchedUntilEveryWatcherLetsGo()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        hub()->addPath(folder);
        hub()->addPath(folder);
        // Two adds and one release leave one holder, so the folder must still be watched.
        hub()->removePath(folder);
        QVERIFY(hub()->isWatched(folder));
        QSignalSpy changed(hub(), &SharedFileWatcher::directoryChanged);
        QVERIFY(writeFile(folder + QStringLiteral("/a"), "1"));
        // Looks for the folder among the reports instead of counting them, since one write may
        // cause several.
        BRELWICK_TRY_VERIFY(changed.contains(QVariantList{folder}));
        hub()->removePath(folder);
        QVERIFY(!hub()->isWatched(folder));
        changed.clear();
        QVERIFY(writeFile(folder + QStringLiteral("/b"), "1"));
        // A released folder must stay quiet: no report may come in this short spell.
        brelwick_test::settle(100);
        QVERIFY(changed.isEmpty());
        hub()->removePath(folder); // one release too many changes nothing
    }

    void fileReplacedByRenameIsStillWatched()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("doc.txt"));
        QVERIFY(writeFile(file, "one"));
        hub()->addPath(file);
        QSignalSpy changed(hub(), &SharedFileWatcher::fileChanged);
        // The way editors save: a new file renamed over the old one.
        const QString tmp = dir.filePath(QStringLiteral("doc.txt.new"));
        QVERIFY(writeFile(tmp, "two"));
        // QFile::rename() refuses to overwrite an existing file, so the system call is used; it
        // replaces the target in one step.
        QVERIFY(::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(file).constData()) == 0);
        BRELWICK_TRY_VERIFY(!changed.isEmpty());
        changed.clear();
        // After the rename the path names a different file, and a watch still tied to the old one
        // would miss this write.
        QVERIFY(writeFile(file, "three"));
        BRELWICK_TRY_VERIFY(!changed.isEmpty());
        hub()->removePath(file);
    }

    void folderThatComesBackIsWatchedAgain()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("f"));
        QVERIFY(QDir().mkpath(folder));
        hub()->addPath(folder);
        QSignalSpy changed(hub(), &SharedFileWatcher::directoryChanged);
        QVERIFY(QDir(folder).removeRecursively());
        BRELWICK_TRY_VERIFY(!changed.isEmpty());
        changed.clear();
        QVERIFY(QDir().mkpath(folder));
        BRELWICK_TRY_VERIFY(!changed.isEmpty());
        changed.clear();
        // The return of the folder was reported above; this write shows that the new folder itself
        // is being watched.
        QVERIFY(writeFile(folder + QStringLiteral("/x"), "1"));
        BRELWICK_TRY_VERIFY(!changed.isEmpty());
        hub()->removePath(folder);
    }

    void networkPathsArePolled()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString file = dir.filePath(QStringLiteral("remote.txt"));
        QVERIFY(writeFile(file, "1"));
        // Treats every path as a network one, so local temporary files take the polling route.
        SharedFileWatcher::setNetworkTest([](const QString &) { return true; });
        hub()->addPath(folder);
        hub()->addPath(file);
        QVERIFY(hub()->isPolled(folder));
        QVERIFY(hub()->isPolled(file));
        QSignalSpy dirs(hub(), &SharedFileWatcher::directoryChanged);
        QSignalSpy files(hub(), &SharedFileWatcher::fileChanged);
        // The first look is reported, then only changes.
        BRELWICK_TRY_COMPARE(dirs.count(), 1);
        BRELWICK_TRY_COMPARE(files.count(), 1);
        // Unchanged paths must not be reported again over the next few polls.
        brelwick_test::settle(100);
        QCOMPARE(dirs.count(), 1);
        QCOMPARE(files.count(), 1);
        dirs.clear();
        files.clear();
        // The new content is one byte longer, so the file differs in size even where two writes
        // get the same time stamp.
        QVERIFY(writeFile(file, "22"));
        BRELWICK_TRY_VERIFY(files.contains(QVariantList{file}));
        // Rewriting a file in place adds no name to its folder, yet the folder must be reported
        // too.
        BRELWICK_TRY_VERIFY(dirs.contains(QVariantList{folder}));
        hub()->removePath(folder);
        hub()->removePath(file);
        QVERIFY(!hub()->isWatched(folder));
    }

    void stalledServerDoesNotStallTheGuiThread()
    {
        // Static: the hung poll may still hold the hook's references when the test ends.
        static QSemaphore release;
        // Atomic because the hook blocks on the semaphore while the test goes on, so the two run
        // on different threads.
        static std::atomic<int> started{0};
        static std::atomic<int> returned{0};
        SharedFileWatcher::setNetworkTest([](const QString &) { return true; });
        SharedFileWatcher::setSnapshot([](const QString &) {
            ++started;
            release.acquire();
            ++returned;
            return QByteArray("D1");
        });
        // The hooks answer for this path, so no such share has to exist.
        const QString path = QStringLiteral("/net/server/share");
        hub()->addPath(path);
        BRELWICK_TRY_COMPARE(started.load(), 1);
        // Many poll intervals pass while the first poll hangs: the event loop runs and no second poll
        // piles up behind it (a check that nothing happens, so a short fixed spell).
        brelwick_test::settle(200);
        QCOMPARE(started.load(), 1);
        // The path is released while its poll still hangs; this must not wait for the poll.
        hub()->removePath(path);
        // More permits than the one expected poll needs, so a further poll would not stay blocked
        // either.
        release.release(10);
        // Waits for the hook to get past the semaphore before the test ends and cleanup() removes
        // it.
        QVERIFY(brelwick_test::waitUntil([] { return returned.load() >= 1; }));
    }

    void mountTableDecidesWhatIsNetwork()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("mountinfo"));
        // The file system type is the field after the lone dash: cifs, nfs4 and fuse.sshfs count
        // as network, ext4 and vfat do not.
        QVERIFY(writeFile(table, "21 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                 "30 21 0:50 / /mnt/smb rw - cifs //srv/share rw\n"
                                 "31 21 0:51 / /mnt/nfs rw - nfs4 srv:/export rw\n"
                                 "32 21 0:52 / /mnt/ssh rw - fuse.sshfs me@host:/ rw\n"
                                 "33 21 8:17 / /media/u/STICK rw - vfat /dev/sdb1 rw\n"));
        MountTable::setPath(table);
        QVERIFY(SharedFileWatcher::isNetworkPath(QStringLiteral("/mnt/smb/a/b")));
        QVERIFY(SharedFileWatcher::isNetworkPath(QStringLiteral("/mnt/nfs/")));
        QVERIFY(SharedFileWatcher::isNetworkPath(QStringLiteral("/mnt/ssh/x")));
        // Shares its first letters with /mnt/smb but is not inside it: mount points match by whole
        // path components, so this path falls to the ext4 root.
        QVERIFY(!SharedFileWatcher::isNetworkPath(QStringLiteral("/mnt/smbother")));
        QVERIFY(!SharedFileWatcher::isNetworkPath(QStringLiteral("/media/u/STICK/v")));
        QVERIFY(!SharedFileWatcher::isNetworkPath(QStringLiteral("/home/u")));
        MountTable::setPath(QString());
    }
};

BRELWICK_TEST_MAIN(TestSharedFileWatcher)
#include "tst_sharedfilewatcher.moc"
