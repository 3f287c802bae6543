#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/zelrenamejournal.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QTemporaryDir>

using brelwick_test::entriesBelow;
using brelwick_test::makeFile;
using brelwick_test::readWholeFile;

namespace
{
const quint32 kOperationMagic = 0x42524e4a;
const quint32 kFolderMagic = 0x424a524e;
// Names as the atomic writer gives temporaries of "a.dat" and "b.dat".
const QString kTempA = QStringLiteral(".brelwick-a.dat.0123456789ab.tmp");
const QString kTempB = QStringLiteral(".brelwick-b.dat.0123456789ab.tmp");

// A journal as it is stored: magic, version, count, then kind, from and to of each step, a SHA-256 trailer.
// `steps` holds kind, from, to, kind, ... with "@" for the sandbox.
QByteArray journalBytes(quint32 magic, const QStringList &steps, const QString &root, quint32 version = 1,
                        qint64 count = -1, const QByteArray &tail = QByteArray())
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << magic << version << quint32(count < 0 ? steps.size() / 3 : count);
        for (int i = 0; i + 2 < steps.size(); i += 3)
        {
            out << quint8(steps.at(i).toUInt());
            for (const QString &path : {steps.at(i + 1), steps.at(i + 2)})
                out << (path == QLatin1String("<null>") ? QString() : QString(path).replace(QLatin1Char('@'), root));
        }
    }
    bytes.append(tail);
    bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    return bytes;
}

// What a damage row does to a good journal's bytes.
QByteArray damaged(const QByteArray &good, const QString &damage, quint32 magic, const QStringList &steps,
                   const QString &root, qint64 maxBytes)
{
    if (damage == QLatin1String("cut"))
        return good.left(good.size() - 7);
    if (damage == QLatin1String("short"))
        return good.left(20);
    if (damage == QLatin1String("trailer"))
        return good.left(good.size() - 1) + char(good.at(good.size() - 1) ^ 0x01);
    if (damage == QLatin1String("body"))
    {
        QByteArray bytes = good;
        bytes[14] = char(bytes[14] ^ 0x55);
        return bytes;
    }
    if (damage == QLatin1String("huge"))
        return journalBytes(magic, steps, root, 1, -1, QByteArray(int(maxBytes), '\0'));
    if (damage == QLatin1String("magic"))
        return journalBytes(magic == kOperationMagic ? kFolderMagic : kOperationMagic, steps, root);
    if (damage == QLatin1String("version"))
        return journalBytes(magic, steps, root, 2);
    if (damage == QLatin1String("version 3"))
        return journalBytes(magic, steps, root, 3);
    if (damage == QLatin1String("count"))
        return journalBytes(magic, steps, root, 1, 0x7fffffff);
    if (damage == QLatin1String("fewer"))
        return journalBytes(magic, steps, root, 1, steps.size() / 3 - 1);
    if (damage == QLatin1String("trailing"))
        return journalBytes(magic, steps, root, 1, -1, QByteArray("junk"));
    return good;
}
} // namespace

class TestRenameJournal : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString root() const { return m_dir->path() + QStringLiteral("/sandbox"); }
    QString vault() const { return root() + QStringLiteral("/V"); }

    // The operation's check of the rows: replacements of files directly in the sandbox.
    ZELRenameJournal::Check sandboxCheck() const
    {
        const QString folder = root();
        return ZELRenameJournal::replacesFiles(
            [folder](const QString &file) { return ZELRenameJournal::isEntryOf(folder, file); });
    }

    // A check that keeps only to the sandbox by text: what else is refused is the journal's own rules.
    ZELRenameJournal::Check textCheck() const
    {
        const QString prefix = root() + QLatin1Char('/');
        return [prefix](const QList<ZELRenameJournal::Step> &steps) {
            for (const ZELRenameJournal::Step &step : steps)
                if (!step.from.startsWith(prefix) || !step.to.startsWith(prefix))
                    return false;
            return true;
        };
    }

    ZELRenameJournal::Form folderForm() const
    {
        return ZELRenameJournal::Form{kFolderMagic, 4096, "test journal", vault()};
    }

private slots:
    // A sandbox with a file and its temporary in the sandbox and in the folder "V", a folder, links to a
    // victim outside, and a subfolder of V that is a link.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        for (const QString &folder : {root(), vault()})
        {
            makeFile(folder + QStringLiteral("/a.dat"), "old a");
            makeFile(folder + QLatin1Char('/') + kTempA, "new a");
            makeFile(folder + QStringLiteral("/b.dat"), "old b");
            makeFile(folder + QLatin1Char('/') + kTempB, "new b");
            makeFile(folder + QStringLiteral("/zz/keep"), "kept");
            makeFile(folder + QStringLiteral("/zz/") + kTempA, "new a in zz");
            // Temporaries that would replace the link and the folder.
            makeFile(folder + QStringLiteral("/.brelwick-link.dat.0123456789ab.tmp"), "over the link");
            makeFile(folder + QStringLiteral("/.brelwick-zz.0123456789ab.tmp"), "over the folder");
            QVERIFY(QFile::link(m_dir->path() + QStringLiteral("/victim"), folder + QStringLiteral("/link.dat")));
            QVERIFY(QFile::link(m_dir->path() + QStringLiteral("/outside"), folder + QStringLiteral("/ln")));
        }
        makeFile(m_dir->path() + QStringLiteral("/victim"), "victim");
        makeFile(m_dir->path() + QStringLiteral("/outside/a.dat"), "outside a");
        makeFile(m_dir->path() + QStringLiteral("/outside/") + kTempA, "outside temporary");
    }

    void cleanup() { m_dir.reset(); }

    // Good journals in the stored format, written by hand as a crash leaves them, are finished: an
    // operation's by completePending, a folder's read back for its owner with paths under the folder.
    void storedJournalsAreFinished()
    {
        const QString journal = root() + QStringLiteral("/change.dat");
        makeFile(journal,
                 journalBytes(kOperationMagic, {"1", "@/" + kTempA, "@/a.dat", "1", "@/" + kTempB, "@/b.dat"}, root()));
        QVERIFY(ZELRenameJournal::completePending(journal, sandboxCheck()));
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(readWholeFile(root() + QStringLiteral("/a.dat")), QByteArray("new a"));
        QCOMPARE(readWholeFile(root() + QStringLiteral("/b.dat")), QByteArray("new b"));
        QVERIFY(!QFileInfo::exists(root() + QLatin1Char('/') + kTempA));

        const QString own = vault() + QStringLiteral("/journal.dat");
        makeFile(own, journalBytes(kFolderMagic, {"1", "zz/" + kTempA, "zz/a.dat", "2", "<null>", "b.dat"}, root()));
        QList<ZELRenameJournal::Step> steps;
        QCOMPARE(ZELRenameJournal::read(own, folderForm(), &steps), ZELRenameJournal::Read);
        const QString base = QFileInfo(vault()).canonicalFilePath();
        QCOMPARE(steps.size(), 2);
        QCOMPARE(steps.at(0).from, base + QStringLiteral("/zz/") + kTempA);
        QCOMPARE(steps.at(0).to, base + QStringLiteral("/zz/a.dat"));
        QVERIFY(steps.at(1).from.isEmpty());
        QCOMPARE(steps.at(1).to, base + QStringLiteral("/b.dat"));
        // Reading alone changes nothing: the owner plays the steps.
        QVERIFY(QFileInfo::exists(own));
        QCOMPARE(readWholeFile(vault() + QStringLiteral("/zz/a.dat")), QByteArray("<missing>"));
    }

    // The writers keep the stored format byte for byte: a journal left by a failed rename, and a folder's.
    void writersKeepTheStoredFormat()
    {
        const QString journal = root() + QStringLiteral("/change.dat");
        const QString a = root() + QStringLiteral("/a.dat");
        Cindral::AtomicFile::setFailureInjector([a](Cindral::AtomicFile::Step step, const QString &target) {
            return step == Cindral::AtomicFile::StepRename && target == a;
        });
        ZELRenameJournal change(journal);
        change.rename(root() + QLatin1Char('/') + kTempB, root() + QStringLiteral("/b.dat"));
        change.rename(root() + QLatin1Char('/') + kTempA, a);
        QString why;
        const ZELRenameJournal::Result result = change.commit(&why);
        Cindral::AtomicFile::setFailureInjector({});
        QCOMPARE(result, ZELRenameJournal::Pending);
        QVERIFY(!why.isEmpty());
        QCOMPARE(readWholeFile(journal),
                 journalBytes(kOperationMagic, {"1", "@/" + kTempB, "@/b.dat", "1", "@/" + kTempA, "@/a.dat"}, root()));
        // The next start finishes it.
        QVERIFY(ZELRenameJournal::completePending(journal, sandboxCheck()));
        QCOMPARE(readWholeFile(a), QByteArray("new a"));
        QVERIFY(!QFileInfo::exists(journal));

        const QString own = vault() + QStringLiteral("/journal.dat");
        QVERIFY(
            ZELRenameJournal::write(own, folderForm(),
                                    {{vault() + QStringLiteral("/zz/") + kTempA, vault() + QStringLiteral("/zz/a.dat")},
                                     {QString(), vault() + QStringLiteral("/b.dat")}},
                                    &why));
        QCOMPARE(readWholeFile(own),
                 journalBytes(kFolderMagic, {"1", "zz/" + kTempA, "zz/a.dat", "2", "<null>", "b.dat"}, root()));
    }

    // A journal is outside input. Each row is a good journal made hostile by its steps or by damage to its
    // bytes: it is logged and left as it is, without acting on anything ("@" is the sandbox; an operation's paths
    // are absolute, a folder's relative to V). An operation's rows are checked by the sandbox's text alone,
    // so the journal's own rules refuse them; "owner" rows are left to the operation's own check.
    void hostileJournalsAreRefused_data()
    {
        QTest::addColumn<QString>("form");      // "operation", "owner" (checked by the operation), "folder"
        QTest::addColumn<QStringList>("steps"); // kind, from, to, ...
        QTest::addColumn<QString>("damage");
        const QStringList good{"1", "@/" + kTempA, "@/a.dat"};
        for (const char *damage :
             {"cut", "short", "trailer", "body", "huge", "magic", "version", "count", "fewer", "trailing"})
            QTest::newRow(qPrintable(QStringLiteral("operation: %1").arg(QLatin1String(damage))))
                << QStringLiteral("operation") << QStringList(good + QStringList{"1", "@/" + kTempB, "@/b.dat"})
                << damage;
        QTest::newRow("operation: parent folder")
            << QStringLiteral("operation") << QStringList{"1", "@/zz/../" + kTempA, "@/a.dat"} << QString();
        QTest::newRow("operation: out through the parent")
            << QStringLiteral("operation") << QStringList{"1", "@/ln/../outside/" + kTempA, "@/ln/../outside/a.dat"}
            << QString();
        QTest::newRow("operation: dot") << QStringLiteral("operation") << QStringList{"1", "@/./" + kTempA, "@/a.dat"}
                                        << QString();
        QTest::newRow("operation: double slash")
            << QStringLiteral("operation") << QStringList{"1", "@//" + kTempA, "@/a.dat"} << QString();
        QTest::newRow("operation: relative")
            << QStringLiteral("operation") << QStringList{"1", kTempA, "a.dat"} << QString();
        QTest::newRow("operation: empty source")
            << QStringLiteral("operation") << QStringList{"1", "<null>", "@/a.dat"} << QString();
        QTest::newRow("operation: a removal")
            << QStringLiteral("operation") << QStringList{"2", "<null>", "@/a.dat"} << QString();
        QTest::newRow("operation: unknown kind")
            << QStringLiteral("operation") << QStringList{"7", "@/" + kTempA, "@/a.dat"} << QString();
        QTest::newRow("operation: onto itself")
            << QStringLiteral("operation") << QStringList{"1", "@/a.dat", "@/a.dat"} << QString();
        QTest::newRow("operation: over a link")
            << QStringLiteral("operation") << QStringList{"1", "@/.brelwick-link.dat.0123456789ab.tmp", "@/link.dat"}
            << QString();
        QTest::newRow("operation: a link renamed")
            << QStringLiteral("operation") << QStringList{"1", "@/link.dat", "@/c.dat"} << QString();
        QTest::newRow("operation: through a linked folder")
            << QStringLiteral("owner") << QStringList{"1", "@/ln/" + kTempA, "@/ln/a.dat"} << QString();
        QTest::newRow("operation: a file over a folder")
            << QStringLiteral("operation") << QStringList{"1", "@/.brelwick-zz.0123456789ab.tmp", "@/zz"} << QString();
        QTest::newRow("operation: another file's temporary")
            << QStringLiteral("owner") << QStringList{"1", "@/" + kTempB, "@/a.dat"} << QString();
        QTest::newRow("operation: one good step, then one out of its folder")
            << QStringLiteral("owner") << QStringList(good + QStringList{"1", "@/zz/" + kTempA, "@/zz/a.dat"})
            << QString();

        const QStringList folderGood{"1", kTempA, "a.dat"};
        // "version": the form that carries a proof, without one.
        for (const char *damage :
             {"cut", "trailer", "body", "huge", "magic", "count", "trailing", "version", "version 3"})
            QTest::newRow(qPrintable(QStringLiteral("folder: %1").arg(QLatin1String(damage))))
                << QStringLiteral("folder") << QStringList(folderGood + QStringList{"2", "<null>", "b.dat"}) << damage;
        QTest::newRow("folder: parent folder")
            << QStringLiteral("folder") << QStringList{"1", "../" + kTempA, "../a.dat"} << QString();
        QTest::newRow("folder: absolute")
            << QStringLiteral("folder") << QStringList{"1", "@/" + kTempA, "@/a.dat"} << QString();
        QTest::newRow("folder: deep") << QStringLiteral("folder") << QStringList{"1", "zz/x/" + kTempA, "zz/x/a.dat"}
                                      << QString();
        QTest::newRow("folder: linked subfolder")
            << QStringLiteral("folder") << QStringList{"1", "ln/" + kTempA, "ln/a.dat"} << QString();
        QTest::newRow("folder: not a temporary")
            << QStringLiteral("folder") << QStringList{"1", "b.dat", "a.dat"} << QString();
        QTest::newRow("folder: from another folder")
            << QStringLiteral("folder") << QStringList{"1", "zz/" + kTempA, "a.dat"} << QString();
        QTest::newRow("folder: over the journal")
            << QStringLiteral("folder") << QStringList{"1", ".brelwick-journal.dat.0123456789ab.tmp", "journal.dat"}
            << QString();
        QTest::newRow("folder: over a link")
            << QStringLiteral("folder") << QStringList{"1", ".brelwick-link.dat.0123456789ab.tmp", "link.dat"}
            << QString();
        QTest::newRow("folder: over a folder")
            << QStringLiteral("folder") << QStringList{"1", ".brelwick-zz.0123456789ab.tmp", "zz"} << QString();
        QTest::newRow("folder: removes a link")
            << QStringLiteral("folder") << QStringList{"2", "<null>", "link.dat"} << QString();
        QTest::newRow("folder: removes a folder")
            << QStringLiteral("folder") << QStringList{"2", "<null>", "zz"} << QString();
        QTest::newRow("folder: removes the journal")
            << QStringLiteral("folder") << QStringList{"2", "<null>", "journal.dat"} << QString();
        QTest::newRow("folder: a removal with a source")
            << QStringLiteral("folder") << QStringList{"2", kTempA, "a.dat"} << QString();
        QTest::newRow("folder: unknown kind")
            << QStringLiteral("folder") << QStringList{"3", kTempA, "a.dat"} << QString();
        QTest::newRow("folder: empty target")
            << QStringLiteral("folder") << QStringList{"2", "<null>", "<null>"} << QString();
    }

    void hostileJournalsAreRefused()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, steps);
        QFETCH(QString, damage);
        const bool folder = form == QLatin1String("folder");
        const quint32 magic = folder ? kFolderMagic : kOperationMagic;
        const qint64 maxBytes = folder ? folderForm().maxBytes : ZELRenameJournal::operationForm().maxBytes;
        const QString journal =
            folder ? vault() + QStringLiteral("/journal.dat") : root() + QStringLiteral("/change.dat");
        makeFile(journal, damaged(journalBytes(magic, steps, root()), damage, magic, steps, root(), maxBytes));
        const QStringList before = entriesBelow(m_dir->path());

        if (folder)
        {
            QList<ZELRenameJournal::Step> read;
            QCOMPARE(ZELRenameJournal::read(journal, folderForm(), &read), ZELRenameJournal::Discarded);
            QVERIFY(read.isEmpty());
        }
        else
        {
            const bool owner = form == QLatin1String("owner");
            QVERIFY(ZELRenameJournal::completePending(journal, owner ? sandboxCheck() : textCheck()));
        }
        // Nothing proves it the program's own: it stays, and so does everything else.
        QCOMPARE(entriesBelow(m_dir->path()), before);
    }

    // A folder's journal written with a proof key carries an HMAC-SHA256 under that key of everything before it;
    // its reader tells whether that proof checks out with the reader's key. The steps read back are the same
    // whatever it tells: what the proof decides is the owner's.
    void folderJournalsTellWhatTheyProve_data()
    {
        QTest::addColumn<QByteArray>("writerKey"); // empty: written without a proof
        QTest::addColumn<QByteArray>("readerKey"); // empty: read without a key
        QTest::addColumn<QString>("damage");       // a byte changed, the trailer made good again
        QTest::addColumn<int>("proof");
        const QByteArray key(32, 'a'), other(32, 'b');
        QTest::newRow("same key") << key << key << QString() << int(ZELRenameJournal::Proven);
        QTest::newRow("another key") << key << other << QString() << int(ZELRenameJournal::WrongProof);
        QTest::newRow("no key to check it") << key << QByteArray() << QString() << int(ZELRenameJournal::Unchecked);
        QTest::newRow("no proof") << QByteArray() << key << QString() << int(ZELRenameJournal::NoProof);
        QTest::newRow("proof changed") << key << key << QStringLiteral("proof") << int(ZELRenameJournal::WrongProof);
        QTest::newRow("step changed") << key << key << QStringLiteral("step") << int(ZELRenameJournal::WrongProof);
    }

    void folderJournalsTellWhatTheyProve()
    {
        QFETCH(QByteArray, writerKey);
        QFETCH(QByteArray, readerKey);
        QFETCH(QString, damage);
        QFETCH(int, proof);
        const QString own = vault() + QStringLiteral("/journal.dat");
        ZELRenameJournal::Form form = folderForm();
        form.proofKey = writerKey;
        QString why;
        QVERIFY(
            ZELRenameJournal::write(own, form,
                                    {{vault() + QStringLiteral("/zz/") + kTempA, vault() + QStringLiteral("/zz/a.dat")},
                                     {QString(), vault() + QStringLiteral("/b.dat")}},
                                    &why));
        const QStringList stored{"1", "zz/" + kTempA, "zz/a.dat", "2", "<null>", "b.dat"};
        QByteArray bytes = readWholeFile(own);
        if (!writerKey.isEmpty())
        {
            QByteArray body = journalBytes(kFolderMagic, stored, root(), 2);
            body.chop(32);
            body.append(QMessageAuthenticationCode::hash(body, writerKey, QCryptographicHash::Sha256));
            QCOMPARE(bytes, body + QCryptographicHash::hash(body, QCryptographicHash::Sha256));
        }
        if (!damage.isEmpty())
        {
            bytes.chop(32);
            if (damage == QLatin1String("proof"))
                bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
            else
                bytes.replace(QByteArray("\0b\0.\0d", 6), QByteArray("\0c\0.\0d", 6));
            bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
            makeFile(own, bytes);
        }

        form.proofKey = readerKey;
        QList<ZELRenameJournal::Step> steps;
        ZELRenameJournal::Proof found = ZELRenameJournal::NoProof;
        QCOMPARE(ZELRenameJournal::read(own, form, &steps, &found), ZELRenameJournal::Read);
        QCOMPARE(int(found), proof);
        const QString base = QFileInfo(vault()).canonicalFilePath();
        QCOMPARE(steps.size(), 2);
        QCOMPARE(steps.at(0).to, base + QStringLiteral("/zz/a.dat"));
        QCOMPARE(steps.at(1).to, base + (damage == QLatin1String("step") ? "/c.dat" : "/b.dat"));
        // An operation's journal never carries one.
        ZELRenameJournal::Form operation = ZELRenameJournal::operationForm();
        operation.proofKey = writerKey;
        const QString change = root() + QStringLiteral("/change.dat");
        QVERIFY(ZELRenameJournal::write(change, operation, {{root() + QLatin1Char('/') + kTempA, root() + "/a.dat"}},
                                        &why));
        QCOMPARE(readWholeFile(change), journalBytes(kOperationMagic, {"1", "@/" + kTempA, "@/a.dat"}, root()));
    }

    // A journal that is not a plain file is removed unread, and what a link leads to stays.
    void journalThatIsALinkIsRemoved()
    {
        const QString journal = root() + QStringLiteral("/change.dat");
        const QString target = m_dir->path() + QStringLiteral("/outside/change.dat");
        const QByteArray good = journalBytes(kOperationMagic, {"1", "@/" + kTempA, "@/a.dat"}, root());
        makeFile(target, good);
        QVERIFY(QFile::link(target, journal));
        QVERIFY(ZELRenameJournal::completePending(journal, sandboxCheck()));
        QVERIFY(!QFileInfo(journal).isSymLink());
        QCOMPARE(readWholeFile(target), good);
        QCOMPARE(readWholeFile(root() + QStringLiteral("/a.dat")), QByteArray("old a"));
    }

    // The restore's form of check: two steps swapping a folder with one beside it, asked of its owner.
    void swapsFolderKeepsToItsTwoSteps_data()
    {
        QTest::addColumn<QStringList>("steps"); // from, to, from, to
        QTest::addColumn<bool>("allowed");
        QTest::newRow("swap") << QStringList{"@/Home", "@/Home.old", "@/Home.new", "@/Home"} << true;
        QTest::newRow("other order") << QStringList{"@/Home.new", "@/Home", "@/Home", "@/Home.old"} << false;
        QTest::newRow("another folder out") << QStringList{"@/Other", "@/Home.old", "@/Home.new", "@/Home"} << false;
        QTest::newRow("aside elsewhere") << QStringList{"@/Home", "@/zz/Home.old", "@/Home.new", "@/Home"} << false;
        QTest::newRow("incoming from elsewhere")
            << QStringList{"@/Home", "@/Home.old", "/elsewhere/Home.new", "@/Home"} << false;
        QTest::newRow("one step") << QStringList{"@/Home", "@/Home.old"} << false;
        QTest::newRow("three steps") << QStringList{"@/Home", "@/Home.old", "@/Home.new",
                                                    "@/Home", "@/a.dat",    "@/b.dat"}
                                     << false;
        QTest::newRow("refused by its owner") << QStringList{"@/Home", "@/Home.x", "@/Home.new", "@/Home"} << false;
    }

    void swapsFolderKeepsToItsTwoSteps()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, allowed);
        const QString home = root() + QStringLiteral("/Home");
        QList<ZELRenameJournal::Step> list;
        for (int i = 0; i + 1 < steps.size(); i += 2)
            list.append({QString(steps.at(i)).replace(QLatin1Char('@'), root()),
                         QString(steps.at(i + 1)).replace(QLatin1Char('@'), root())});
        const ZELRenameJournal::Check check =
            ZELRenameJournal::swapsFolder(home, [home](const QString &aside, const QString &incoming) {
                return aside == home + QStringLiteral(".old") && incoming == home + QStringLiteral(".new");
            });
        QCOMPARE(check(list), allowed);
    }
};

BRELWICK_TEST_MAIN(TestRenameJournal)
#include "tst_renamejournal.moc"
