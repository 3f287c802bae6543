// The durable record of an operation's temporaries: what its clean-up removes (exactly the temporaries that carry
// its id in the folders it names, overwritten first, and its made folders left empty) and what it leaves (everything
// else, and the record itself when it is damaged, another computer's, claimed or not all removed).

#include "testmain.h"

#include "core/atomicfile.h"
#include "core/operationrecord.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using Cindral::AtomicFile;
using Cindral::OperationRecord;

class TestOperationRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_count = 0;

    QString fresh()
    {
        const QString folder = m_dir.path() + QStringLiteral("/case%1").arg(++m_count);
        QDir().mkpath(folder);
        return folder;
    }

    static QString temporaryOf(const QString &folder, const QString &name, const QString &tag)
    {
        return folder + QLatin1Char('/') + AtomicFile::temporaryNameFor(name, tag);
    }

    static OperationRecord::Contents contentsFor(const QString &id, const QStringList &folders,
                                                 const QStringList &made = {})
    {
        OperationRecord::Contents c;
        c.id = id;
        c.host = OperationRecord::thisHost();
        c.folders = folders;
        c.madeFolders = made;
        return c;
    }

private slots:
    void writesAndReadsBack()
    {
        const QString folder = fresh();
        const QString record = folder + QStringLiteral("/op-a.rec");
        OperationRecord::Contents c =
            contentsFor(QStringLiteral("abcd1234"), {QStringLiteral("/srv/ü\nneue Zeile"), QStringLiteral("sub/inner")},
                        {QStringLiteral("/srv/made")});
        QVERIFY(OperationRecord::write(record, c));
        OperationRecord::Contents back;
        QCOMPARE(OperationRecord::read(record, &back), OperationRecord::Read);
        QCOMPARE(back.id, c.id);
        QCOMPARE(back.host, c.host);
        // A relative path names a place beside the record.
        QCOMPARE(back.folders,
                 (QStringList{QStringLiteral("/srv/ü\nneue Zeile"), folder + QStringLiteral("/sub/inner")}));
        QCOMPARE(back.madeFolders, QStringList{QStringLiteral("/srv/made")});
        QCOMPARE(OperationRecord::read(folder + QStringLiteral("/none.rec"), &back), OperationRecord::Absent);
    }

    // Exactly what the record proves its own goes; the plain content of a removed temporary is overwritten first.
    void cleanRemovesOnlyWhatItProves()
    {
        const QString root = fresh();
        const QString out = root + QStringLiteral("/out");
        const QString made = out + QStringLiteral("/made");
        const QString madeFull = out + QStringLiteral("/kept");
        const QString elsewhere = root + QStringLiteral("/elsewhere");
        const QString id = QStringLiteral("k7x2m9q4");
        QDir().mkpath(made + QStringLiteral("/deeper"));
        QDir().mkpath(madeFull);
        QDir().mkpath(elsewhere);
        const QString ours1 = temporaryOf(out, QStringLiteral("a.txt"), id + QStringLiteral("0001"));
        const QString ours2 = temporaryOf(out, QStringLiteral("b.txt"), id + QStringLiteral("0002"));
        makeFile(ours1, "secret plain text one");
        makeFile(ours2, "secret plain text two");
        // A second name of the first one's content, outside the record's folders: it shows whether the content was
        // overwritten before the name went.
        QVERIFY(::link(QFile::encodeName(ours1).constData(),
                       QFile::encodeName(root + QStringLiteral("/witness")).constData()) == 0);
        const QStringList stays{
            temporaryOf(out, QStringLiteral("c.txt"), QStringLiteral("zzzzzzzz0001")),    // another operation's
            out + QStringLiteral("/a.txt"),                                               // the user's file
            out + QStringLiteral("/.brelwick-x.") + id + QStringLiteral(".tmp"),          // not the form of a tag
            temporaryOf(elsewhere, QStringLiteral("d.txt"), id + QStringLiteral("0003")), // a folder not named
            madeFull + QStringLiteral("/user.txt"),
        };
        for (const QString &path : stays)
            makeFile(path, "stays");
        // A link that carries the id: it is not a file of ours, and nothing is followed through it.
        const QString link = temporaryOf(out, QStringLiteral("e.txt"), id + QStringLiteral("0004"));
        QVERIFY(QFile::link(root + QStringLiteral("/witness"), link));

        const QString record = root + QStringLiteral("/op-1.rec");
        QVERIFY(OperationRecord::write(record, contentsFor(id, {out, root + QStringLiteral("/gone")},
                                                           {made, made + QStringLiteral("/deeper"), madeFull})));
        OperationRecord::CleanUp how;
        OperationRecord::Removed removed;
        QVERIFY(OperationRecord::clean(record, how, &removed));

        QVERIFY(!QFileInfo::exists(ours1));
        QVERIFY(!QFileInfo::exists(ours2));
        QCOMPARE(removed.files, 2);
        QCOMPARE(removed.bytes, qint64(42));
        const QByteArray witness = readWholeFile(root + QStringLiteral("/witness"));
        QCOMPARE(witness.size(), 21);
        QVERIFY(witness != QByteArray("secret plain text one"));
        for (const QString &path : stays)
            QCOMPARE(readWholeFile(path), QByteArray("stays"));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(!QFileInfo::exists(made));
        QCOMPARE(removed.folders, 2);
        QVERIFY(QFileInfo(madeFull).isDir());
        QVERIFY(!QFileInfo::exists(record));
    }

    // A record that is not provably this program's, here and now, acts on nothing and stays.
    void recordsThatProveNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("another computer") << "host";
        QTest::newRow("cut short") << "short";
        QTest::newRow("another magic") << "magic";
        QTest::newRow("a huge count") << "count";
        QTest::newRow("a path with ..") << "dotdot";
        QTest::newRow("a link to a record") << "link";
        QTest::newRow("claimed by a running operation") << "claimed";
    }
    void recordsThatProveNothing()
    {
        QFETCH(QString, kind);
        const QString root = fresh();
        const QString id = QStringLiteral("p0p0p0p0");
        const QString ours = temporaryOf(root, QStringLiteral("a.txt"), id + QStringLiteral("0001"));
        makeFile(ours, "plain");
        const QString record = root + QStringLiteral("/op.rec");
        OperationRecord::Contents c = contentsFor(id, {root});
        if (kind == QLatin1String("host"))
            c.host = "another-machine/1000";
        if (kind == QLatin1String("dotdot"))
            c.folders = QStringList{root + QStringLiteral("/xx")};
        const QString written = kind == QLatin1String("link") ? root + QStringLiteral("/real.rec") : record;
        QVERIFY(OperationRecord::write(written, c));
        QByteArray bytes = readWholeFile(written);
        if (kind == QLatin1String("dotdot"))
            bytes.replace(QFile::encodeName(root + QStringLiteral("/xx")),
                          QFile::encodeName(root + QStringLiteral("/..")));
        if (kind == QLatin1String("short"))
            bytes.chop(3);
        if (kind == QLatin1String("magic"))
            bytes[0] = 'X';
        if (kind == QLatin1String("count"))
            bytes = bytes.left(bytes.indexOf(QFile::encodeName(root)) - 8) + QByteArray::fromHex("7fffffff");
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(written, record));
        else
            QVERIFY(brelwick_test::writeWholeFile(record, bytes));
        if (kind == QLatin1String("claimed"))
            OperationRecord::claim(record);
        OperationRecord::CleanUp how;
        QVERIFY(!OperationRecord::clean(record, how));
        QCOMPARE(OperationRecord::recordsIn(root, QStringLiteral("op")).isEmpty(), kind == QLatin1String("claimed"));
        OperationRecord::release(record);
        QCOMPARE(readWholeFile(ours), QByteArray("plain"));
        QVERIFY(QFileInfo::exists(record) || QFileInfo(record).isSymLink());
    }

    // A record is written only with paths that are absolute and clean, or relative without a "." or ".." part.
    void onlyCleanPathsAreWritten_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("clean");
        QTest::newRow("the root") << "/" << true;
        QTest::newRow("absolute") << "/srv/a" << true;
        QTest::newRow("relative") << "ab/cd" << true;
        QTest::newRow("one part") << "ab" << true;
        QTest::newRow("dots inside names") << ".hidden/a..b/..." << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("two slashes") << "ab//cd" << false;
        QTest::newRow("two leading slashes") << "//ab" << false;
        QTest::newRow("a trailing slash") << "ab/" << false;
        QTest::newRow("a dot part") << "/srv/./a" << false;
        QTest::newRow("a leading dot part") << "./a" << false;
        QTest::newRow("a dot-dot part") << "ab/.." << false;
        QTest::newRow("dot-dot below the root") << "/.." << false;
        QTest::newRow("a zero character") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << false;
    }
    void onlyCleanPathsAreWritten()
    {
        QFETCH(QString, path);
        QFETCH(bool, clean);
        const QString record = fresh() + QStringLiteral("/op.rec");
        OperationRecord::Contents c = contentsFor(QStringLiteral("abcd1234"), {QStringLiteral("/srv")});
        c.files = QStringList{QStringLiteral("/srv/first"), path};
        QCOMPARE(OperationRecord::write(record, c), clean);
        QCOMPARE(QFileInfo::exists(record), clean);
    }

    // A folder of the record that became a link by now: nothing is reached through it.
    void folderThatBecameALink()
    {
        const QString root = fresh();
        const QString id = QStringLiteral("l1l1l1l1");
        const QString other = root + QStringLiteral("/other");
        const QString ours = temporaryOf(other, QStringLiteral("a.txt"), id + QStringLiteral("0001"));
        makeFile(ours, "not reached");
        QVERIFY(QFile::link(other, root + QStringLiteral("/out")));
        const QString record = root + QStringLiteral("/op.rec");
        QVERIFY(OperationRecord::write(record, contentsFor(id, {root + QStringLiteral("/out")})));
        OperationRecord::CleanUp how;
        QVERIFY(OperationRecord::clean(record, how));
        QCOMPARE(readWholeFile(ours), QByteArray("not reached"));
    }
    // A record whose operation still runs in another process (a second instance of the program on the same folder,
    // same computer and user) acts on nothing while that process lives, also once it was replaced by a new version
    // (staged and renamed over it, as a save journal does); once the process is gone (killed), what it proves goes.
    void recordOfAnotherLivingProcess_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("written") << "write";
        QTest::newRow("rewritten") << "rewrite";
        QTest::newRow("staged and renamed") << "stage";
    }
    void recordOfAnotherLivingProcess()
    {
        QFETCH(QString, way);
        const QString root = fresh();
        const QString id = QStringLiteral("p9r8s7t6");
        const QString record = root + QStringLiteral("/op.rec");
        const QString ours = temporaryOf(root, QStringLiteral("a.txt"), id + QStringLiteral("0001"));
        int ready[2];
        int go[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(go) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0)
        {
            ::close(ready[0]);
            ::close(go[1]);
            OperationRecord::claim(record);
            bool written = OperationRecord::write(record, contentsFor(id, {root}));
            OperationRecord::Contents next = contentsFor(id, {root});
            next.files << QStringLiteral("made/final.dat");
            if (way == QLatin1String("rewrite"))
                written = written && OperationRecord::rewrite(record, next);
            if (way == QLatin1String("stage"))
            {
                QString staged;
                written = written && OperationRecord::stage(record, next, &staged) &&
                          ::rename(QFile::encodeName(staged).constData(), QFile::encodeName(record).constData()) == 0;
                OperationRecord::settle(record, staged, true);
            }
            makeFile(ours, "being written");
            makeFile(root + QStringLiteral("/made/final.dat"), "being written");
            const char done = written ? 'y' : 'n';
            char wait = 0;
            const bool told = ::write(ready[1], &done, 1) == 1 && ::read(go[0], &wait, 1) == 1;
            // Ends without releasing its record, as a killed operation would.
            ::_exit(told ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(go[0]);
        char done = 0;
        QCOMPARE(::read(ready[0], &done, 1), ssize_t(1));
        QCOMPARE(done, 'y');
        OperationRecord::CleanUp how;
        const bool cleanedWhileAlive = OperationRecord::clean(record, how);
        const bool keptWhileAlive = QFileInfo::exists(ours) && QFileInfo::exists(record);
        const char end = 'x';
        QCOMPARE(::write(go[1], &end, 1), ssize_t(1));
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::close(ready[0]);
        ::close(go[1]);
        QVERIFY(!cleanedWhileAlive);
        QVERIFY(keptWhileAlive);
        QCOMPARE(readWholeFile(ours), QByteArray("being written"));

        QVERIFY(OperationRecord::clean(record, how));
        QVERIFY(!QFileInfo::exists(ours));
        QVERIFY(!QFileInfo::exists(record));
        // The file the new version names went with it.
        QCOMPARE(QFileInfo::exists(root + QStringLiteral("/made/final.dat")), way == QLatin1String("write"));
    }

    // Files named one by one: those that are there as regular files go, whatever their names; a link or a folder in
    // a named place, and anything not named, stay. A new version that no longer names a file proves nothing of it.
    void namedFilesGo()
    {
        const QString root = fresh();
        const QString id = QStringLiteral("f1f2f3f4");
        QDir().mkpath(root + QStringLiteral("/ab"));
        makeFile(root + QStringLiteral("/ab/one"), "one");
        makeFile(root + QStringLiteral("/ab/kept"), "kept by the new version");
        makeFile(root + QStringLiteral("/ab/other"), "not named");
        makeFile(root + QStringLiteral("/witness"), "reached through a link");
        QVERIFY(QFile::link(root + QStringLiteral("/witness"), root + QStringLiteral("/ab/link")));
        QDir().mkpath(root + QStringLiteral("/ab/folder"));
        const QString record = root + QStringLiteral("/op.rec");
        OperationRecord::Contents c = contentsFor(id, {});
        c.files = QStringList{QStringLiteral("ab/one"),        QStringLiteral("ab/kept"),
                              QStringLiteral("ab/link"),       QStringLiteral("ab/folder"),
                              QStringLiteral("ab/never made"), root + QStringLiteral("/gone/two")};
        QVERIFY(OperationRecord::write(record, c));
        OperationRecord::Contents back;
        QCOMPARE(OperationRecord::read(record, &back), OperationRecord::Read);
        QCOMPARE(back.files.first(), root + QStringLiteral("/ab/one"));
        QCOMPARE(back.files.last(), root + QStringLiteral("/gone/two"));
        c.files.removeAt(1);
        QVERIFY(OperationRecord::rewrite(record, c));
        OperationRecord::CleanUp how;
        OperationRecord::Removed removed;
        QVERIFY(OperationRecord::clean(record, how, &removed));
        QCOMPARE(removed.files, 1);
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/ab/one")));
        QCOMPARE(readWholeFile(root + QStringLiteral("/ab/kept")), QByteArray("kept by the new version"));
        QCOMPARE(readWholeFile(root + QStringLiteral("/ab/other")), QByteArray("not named"));
        QCOMPARE(readWholeFile(root + QStringLiteral("/witness")), QByteArray("reached through a link"));
        QVERIFY(QFileInfo(root + QStringLiteral("/ab/link")).isSymLink());
        QVERIFY(QFileInfo(root + QStringLiteral("/ab/folder")).isDir());
        QVERIFY(!QFileInfo::exists(record));
        // No temporary of the rewrite is left beside it.
        QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("witness")});
    }
};

BRELWICK_TEST_MAIN(TestOperationRecord)
#include "tst_operationrecord.moc"
