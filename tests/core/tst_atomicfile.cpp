/*
 * Checks that AtomicFile::writeFile() either replaces a file whole or leaves the old one as it
 * was, with no temporary file behind. Each slot works in its own temporary folder. Failures come
 * from an injector that stops a chosen step, from targets that are a link or a folder, and from a
 * volume too small for the data.
 */
#include "testmain.h"

#include "core/atomicfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

class TestAtomicFile : public QObject
{
    Q_OBJECT

    static QStringList leftovers(const QString &dir)
    {
        // Hidden files are listed too, so a temporary name with a leading dot counts.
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
        QCOMPARE(readWholeFile(path), QByteArray("second"));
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
        // Cleared before the checks: a failed QVERIFY returns at once and would leave the injector
        // set for later slots.
        AtomicFile::setFailureInjector({});
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readWholeFile(path), QByteArray("good"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    void refusesSymlinkAndFolderTargets()
    {
        QTemporaryDir dir;
        QString victim = dir.filePath(QStringLiteral("victim"));
        QVERIFY(AtomicFile::writeFile(victim, "keep"));
        QString link = dir.filePath(QStringLiteral("link.dat"));
        QVERIFY(QFile::link(victim, link));
        // Neither followed nor replaced: the file behind keeps its text and the link is still a
        // link.
        QVERIFY(!AtomicFile::writeFile(link, "overwrite"));
        QCOMPARE(readWholeFile(victim), QByteArray("keep"));
        QVERIFY(QFileInfo(link).isSymLink());

        QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(!AtomicFile::writeFile(folder, "x"));
        QVERIFY(QFileInfo(folder).isDir());
    }

    // A real full disk: a 64 KiB tmpfs in a private mount namespace. Skipped where mounting is refused.
    void fullDiskKeepsOldFile()
    {
        // This slot runs twice: the outer run starts the test again on the small volume with the
        // variable set, and that inner run takes this branch.
        if (qEnvironmentVariableIsSet("BRELWICK_FULLDISK_CHILD"))
        {
            QString mnt = qEnvironmentVariable("BRELWICK_FULLDISK_CHILD");
            QString path = mnt + QStringLiteral("/config.dat");
            QVERIFY(AtomicFile::writeFile(path, QByteArray(1000, 'a')));
            // 204800 bytes cannot fit in 65536, while the 1000 before them do.
            QVERIFY(!AtomicFile::writeFile(path, QByteArray(200 * 1024, 'b')));
            QCOMPARE(readWholeFile(path), QByteArray(1000, 'a'));
            QVERIFY(leftovers(mnt).isEmpty());
            // Without this return the inner run would start another one.
            return;
        }
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_FULLDISK_CHILD"), dir.path());
        // The string is this slot's own name and has to change with it.
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(dir.path(), 64, QStringLiteral("fullDiskKeepsOldFile"), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        // A failed check of the inner run arrives here as its exit code, with its output as the
        // message.
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }
};

BRELWICK_TEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
