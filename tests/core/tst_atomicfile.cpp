#include "testmain.h"

#include "core/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using Cindral::AtomicFile;

class TestAtomicFile : public QObject
{
    Q_OBJECT

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static QStringList leftovers(const QString &dir)
    {
        QStringList out;
        for (const QString &n : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            if (AtomicFile::isTemporaryName(n))
                out << n;
        return out;
    }

private slots:
    void replacesAndKeepsNoTemporary()
    {
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("config.dat"));
        QVERIFY(AtomicFile::writeFile(path, "first"));
        QVERIFY(AtomicFile::writeFile(path, "second"));
        QCOMPARE(readAll(path), QByteArray("second"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    void failedStepKeepsOldFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("create") << int(AtomicFile::StepCreate);
        QTest::newRow("write") << int(AtomicFile::StepWrite);
        QTest::newRow("sync") << int(AtomicFile::StepSync);
        QTest::newRow("rename") << int(AtomicFile::StepRename);
    }
    void failedStepKeepsOldFile()
    {
        QFETCH(int, step);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("index.dat"));
        QVERIFY(AtomicFile::writeFile(path, "good"));
        AtomicFile::setFailureInjector([step](AtomicFile::Step s, const QString &) { return int(s) == step; });
        QString error;
        bool ok = AtomicFile::writeFile(path, "new content", &error);
        AtomicFile::setFailureInjector({});
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), QByteArray("good"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    void refusesSymlinkAndFolderTargets()
    {
        QTemporaryDir dir;
        QString victim = dir.filePath(QStringLiteral("victim"));
        QVERIFY(AtomicFile::writeFile(victim, "keep"));
        QString link = dir.filePath(QStringLiteral("link.dat"));
        QVERIFY(QFile::link(victim, link));
        QVERIFY(!AtomicFile::writeFile(link, "overwrite"));
        QCOMPARE(readAll(victim), QByteArray("keep"));
        QVERIFY(QFileInfo(link).isSymLink());

        QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(!AtomicFile::writeFile(folder, "x"));
        QVERIFY(QFileInfo(folder).isDir());
    }

    // A real full disk: a 64 KiB tmpfs in a private mount namespace. Skipped where mounting is refused.
    void fullDiskKeepsOldFile()
    {
        if (qEnvironmentVariableIsSet("BRELWICK_FULLDISK_CHILD"))
        {
            QString mnt = qEnvironmentVariable("BRELWICK_FULLDISK_CHILD");
            QString path = mnt + QStringLiteral("/config.dat");
            QVERIFY(AtomicFile::writeFile(path, QByteArray(1000, 'a')));
            QVERIFY(!AtomicFile::writeFile(path, QByteArray(200 * 1024, 'b')));
            QCOMPARE(readAll(path), QByteArray(1000, 'a'));
            QVERIFY(leftovers(mnt).isEmpty());
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("unshare is not available");
        QTemporaryDir dir;
        QString script = QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 77; BRELWICK_FULLDISK_CHILD=\"$1\" "
                                        "exec \"$2\" fullDiskKeepsOldFile");
        QProcess probe;
        probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("--propagation"),
                                                QStringLiteral("private"), QStringLiteral("true")});
        probe.waitForFinished();
        if (probe.exitCode() != 0)
            QSKIP("mount namespaces are not allowed here");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                     QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), dir.path(),
                     QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(60000));
        if (child.exitCode() == 77)
            QSKIP("mounting a tmpfs is not allowed here");
        QCOMPARE(child.exitCode(), 0);
    }
};

BRELWICK_TEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
