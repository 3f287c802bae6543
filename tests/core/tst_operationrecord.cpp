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
    // same computer and user) acts on nothing while that process lives; once it is gone (killed), what it proves goes.
    void recordOfAnotherLivingProcess()
    {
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
            const bool written = OperationRecord::write(record, contentsFor(id, {root}));
            makeFile(ours, "being written");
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
    }
};

BRELWICK_TEST_MAIN(TestOperationRecord)
#include "tst_operationrecord.moc"
