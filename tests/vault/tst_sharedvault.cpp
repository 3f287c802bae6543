// One vault folder, two programs: two instances of the program (two sticks, two computers on one share) that add,
// rename, move and delete in the same vault, each with its own state, and an independent reader afterwards.
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/zelexception.h"
#include "core/zeltimeouts.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

using brelwick_test::makeFile;
using brelwick_test::readWholeFile;

namespace
{
const QUuid kVaultId(QStringLiteral("{2a7c1e55-93b0-4d6e-8f21-6c4d0b9e3a17}"));

ZELKey sharedKey()
{
    return ZELKey(QStringLiteral("shared vault test"));
}

// A program's own object for the vault folder, opened as an instance opens it.
std::unique_ptr<ZELVault> openVault(const QString &folder)
{
    auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, sharedKey());
    if (v->readVaultVersion() != 0 || v->load() != 0)
        return nullptr;
    return v;
}

// What an independent reader finds: "path=content" for files, "path/" for folders, and what is wrong.
struct Reading
{
    QStringList tree;
    QStringList problems;
};

void readBelow(ZELItemContainer *container, const QString &prefix, const QString &scratch, Reading &out,
               QSet<QString> &named)
{
    for (ZELItem *item : container->children())
    {
        const QString path = prefix + QLatin1Char('/') + item->GetName();
        // No file system holds a longer name: such an item could never be taken out of the vault.
        if (item->GetName().toUtf8().size() > 255)
            out.problems << path + QStringLiteral(": a name longer than 255 bytes");
        if (auto *file = item_cast<ZELFile *>(item))
        {
            named.insert(QFileInfo(file->getFullPhysicalFileName()).fileName());
            const QString plain = scratch + QStringLiteral("/read.out");
            QFile::remove(plain);
            try
            {
                file->decrypt(plain);
                out.tree << path + QLatin1Char('=') + QString::fromUtf8(readWholeFile(plain));
            }
            catch (const ZELException &e)
            {
                out.problems << path + QStringLiteral(": ") + e.message();
            }
        }
        else if (auto *sub = item_cast<ZELItemContainer *>(item))
        {
            out.tree << path + QLatin1Char('/');
            sub->children();
            if (!sub->isLoaded())
                out.problems << path + QStringLiteral(": folder index unreadable");
            readBelow(sub, path, scratch, out, named);
        }
    }
}

Reading readVault(const QString &folder, const QString &scratch)
{
    Reading out;
    std::unique_ptr<ZELVault> v = openVault(folder);
    if (!v)
    {
        out.problems << QStringLiteral("the vault does not open");
        return out;
    }
    QSet<QString> named;
    readBelow(v.get(), QString(), scratch, out, named);
    out.tree.sort();
    // Content that no record names is a file lost from the tree.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QFileInfo info(it.next());
        if (info.fileName().size() == 32 && info.path() != folder + QStringLiteral("/idx") &&
            !named.contains(info.fileName()))
            out.problems << QStringLiteral("content no record names: ") + info.filePath();
    }
    return out;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}
} // namespace

class TestSharedVault;
// One program's change to the vault, made through its own vault object.
using Change = std::function<void(TestSharedVault *, ZELVault *)>;
Q_DECLARE_METATYPE(Change)

class TestSharedVault : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_plainCount = 0;

    QString plain(const QByteArray &content, const QString &name)
    {
        const QString path = m_dir->path() + QStringLiteral("/plain%1/").arg(++m_plainCount) + name;
        makeFile(path, content);
        return path;
    }

    ZELFile *add(ZELItemContainer *c, const QString &name, const QByteArray &content)
    {
        const QString source = plain(content, name);
        ZELFile *f = c->addFile(source);
        f->encrypt(source);
        return f;
    }

    // /A/a.txt, /A/b.txt, /B/c.txt, /top.txt, saved.
    void makeVault(const QString &folder)
    {
        QDir().mkpath(folder);
        ZELVault v(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, sharedKey());
        v.SetId(kVaultId);
        v.setVaultType(ZELVaultLocalDisk);
        v.setLoaded(true);
        ZELFolder *a = v.addFolder(QStringLiteral("A"));
        add(a, QStringLiteral("a.txt"), "a");
        add(a, QStringLiteral("b.txt"), "b");
        add(v.addFolder(QStringLiteral("B")), QStringLiteral("c.txt"), "c");
        add(&v, QStringLiteral("top.txt"), "top");
        if (v.save() != 0 || v.saveVaultVersion() != 0)
            qFatal("the test vault could not be saved");
    }

    static QStringList baseTree()
    {
        return sorted({"/A/", "/A/a.txt=a", "/A/b.txt=b", "/B/", "/B/c.txt=c", "/top.txt=top"});
    }

    // One program of the two: adds its 20 files, half into /A and half at the top, while its heartbeat saves and
    // its index watch reloads what the other one saves; then saves what is left and ends.
    void runAdder()
    {
        const QString folder = qEnvironmentVariable("BRELWICK_SHARED_FOLDER");
        const QString tag = qEnvironmentVariable("BRELWICK_SHARED_TAG");
        ZELTimeouts::setHeartbeatMs(20);
        ZELTimeouts::setSaveDelayMs(60);
        ZELTimeouts::setSaveRestartMs(80);
        ZELTimeouts::setIndexAppearWaitMs(5);
        std::unique_ptr<ZELVault> v = openVault(folder);
        if (!v)
            ::_exit(3);
        v->startHeartbeat();
        for (int i = 0; i < 20; ++i)
        {
            const QString name = QStringLiteral("%1-%2.txt").arg(tag).arg(i, 2, 10, QLatin1Char('0'));
            ZELItemContainer *target =
                i % 2 ? static_cast<ZELItemContainer *>(v.get()) : v->getItemContainer(QStringLiteral("/A"));
            try
            {
                add(target, name, name.toUtf8());
            }
            catch (const ZELException &e)
            {
                qWarning("add failed: %s", qPrintable(e.message()));
                ::_exit(4);
            }
            ZELItemContainer::sleepWithEvents(int(QRandomGenerator::global()->bounded(40)));
        }
        QElapsedTimer settle;
        settle.start();
        while ((v->isSaveNeeded() || v->isSaveRunning()) && settle.elapsed() < 20000)
            ZELItemContainer::sleepWithEvents(20);
        const int saved = v->save();
        v.reset();
        ::_exit(saved == 0 ? 0 : 5);
    }

public:
    static ZELItemContainer *at(ZELVault *v, const char *path) { return v->getItemContainer(QString::fromUtf8(path)); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ZELTimeouts::setIndexAppearWaitMs(5);
    }
    void cleanup()
    {
        Cindral::AtomicFile::setFailureInjector({});
        ZELTimeouts::reset();
    }

    // Two programs with their own settings each add 20 files to one vault folder and save, with their heartbeats
    // running: every round ends with all 40 files in the vault, each whole, and no record without its content.
    void twoProgramsAddingLoseNothing()
    {
        if (qEnvironmentVariableIsSet("BRELWICK_SHARED_FOLDER"))
        {
            runAdder();
            return;
        }
        const int rounds = 10;
        for (int round = 0; round < rounds; ++round)
        {
            const QString folder = m_dir->path() + QStringLiteral("/round%1").arg(round);
            makeVault(folder);
            std::vector<std::unique_ptr<QProcess>> programs;
            for (const QString &tag : {QStringLiteral("p"), QStringLiteral("q")})
            {
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("BRELWICK_SHARED_FOLDER"), folder);
                env.insert(QStringLiteral("BRELWICK_SHARED_TAG"), tag);
                auto program = std::make_unique<QProcess>();
                program->setProcessEnvironment(env);
                program->setProcessChannelMode(QProcess::MergedChannels);
                program->start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("twoProgramsAddingLoseNothing"), QStringLiteral("-silent")});
                programs.push_back(std::move(program));
            }
            for (auto &program : programs)
            {
                QVERIFY(program->waitForFinished(brelwick_test::scaledMs(120000)));
                const QByteArray output = program->readAll();
                QVERIFY2(program->exitStatus() == QProcess::NormalExit && program->exitCode() == 0,
                         output.right(4000).constData());
            }
            const Reading found = readVault(folder, m_dir->path());
            const QString where = QStringLiteral("round %1: ").arg(round);
            QVERIFY2(found.problems.isEmpty(), qPrintable(where + found.problems.join("; ")));
            QStringList expected = baseTree();
            for (const QString &tag : {QStringLiteral("p"), QStringLiteral("q")})
                for (int i = 0; i < 20; ++i)
                {
                    const QString name = QStringLiteral("%1-%2.txt").arg(tag).arg(i, 2, 10, QLatin1Char('0'));
                    expected << (i % 2 ? QString() : QStringLiteral("/A")) + QLatin1Char('/') + name +
                                    QLatin1Char('=') + name;
                }
            QCOMPARE(found.tree, sorted(expected));
        }
    }

    // Two programs hold the vault with their own state; the first saves its change, then the second saves its own:
    // the second save takes the first one's change in, and what both changed keeps the second's version and says so.
    void secondSaveKeepsTheFirstOnesChange_data()
    {
        QTest::addColumn<Change>("first");
        QTest::addColumn<Change>("second");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("told");
        QTest::newRow("both add to one folder")
            << Change([](TestSharedVault *t, ZELVault *v) { t->add(at(v, "/A"), QStringLiteral("x.txt"), "x"); })
            << Change([](TestSharedVault *t, ZELVault *v) { t->add(at(v, "/A"), QStringLiteral("y.txt"), "y"); })
            << sorted(baseTree() << "/A/x.txt=x"
                                 << "/A/y.txt=y")
            << 0;
        QTest::newRow("both add one name")
            << Change([](TestSharedVault *t, ZELVault *v) { t->add(at(v, "/A"), QStringLiteral("n.txt"), "first"); })
            << Change([](TestSharedVault *t, ZELVault *v) { t->add(at(v, "/A"), QStringLiteral("N.TXT"), "second"); })
            << sorted(baseTree() << "/A/n.txt=first"
                                 << "/A/N.TXT_1=second")
            << 1;
        // Of the longest a name may be: the number goes in by bytes, and the name still fits.
        const QString longest = QString(251, QLatin1Char('l')) + QStringLiteral(".txt");
        QTest::newRow("both add one name of 255 bytes")
            << Change([longest](TestSharedVault *t, ZELVault *v) { t->add(at(v, "/A"), longest, "first"); })
            << Change([longest](TestSharedVault *t, ZELVault *v) { t->add(at(v, "/A"), longest.toUpper(), "second"); })
            << sorted(baseTree() << "/A/" + longest + "=first"
                                 << "/A/" + longest.toUpper().left(253) + "_1=second")
            << 1;
        QTest::newRow("rename there, add here")
            << Change([](TestSharedVault *, ZELVault *v) {
                   at(v, "/A")->renameItem(QStringLiteral("a.txt"), QStringLiteral("renamed.txt"));
               })
            << Change([](TestSharedVault *t, ZELVault *v) { t->add(at(v, "/A"), QStringLiteral("y.txt"), "y"); })
            << sorted({"/A/", "/A/renamed.txt=a", "/A/b.txt=b", "/B/", "/B/c.txt=c", "/top.txt=top", "/A/y.txt=y"})
            << 0;
        QTest::newRow("delete there, rename here")
            << Change([](TestSharedVault *, ZELVault *v) { at(v, "/A")->deleteItem(QStringLiteral("b.txt")); })
            << Change([](TestSharedVault *, ZELVault *v) {
                   at(v, "/B")->renameItem(QStringLiteral("c.txt"), QStringLiteral("c2.txt"));
               })
            << sorted({"/A/", "/A/a.txt=a", "/B/", "/B/c2.txt=c", "/top.txt=top"}) << 0;
        QTest::newRow("new folders on both sides") << Change([](TestSharedVault *t, ZELVault *v) {
            t->add(v->addFolder(QStringLiteral("N")), QStringLiteral("n.txt"), "n");
        }) << Change([](TestSharedVault *t, ZELVault *v) {
            t->add(at(v, "/B")->addFolder(QStringLiteral("M")), QStringLiteral("m.txt"), "m");
        })
                                                   << sorted(baseTree() << "/N/"
                                                                        << "/N/n.txt=n"
                                                                        << "/B/M/"
                                                                        << "/B/M/m.txt=m")
                                                   << 0;
        QTest::newRow("new content there, rename here") << Change([](TestSharedVault *t, ZELVault *v) {
            item_cast<ZELFile *>(at(v, "/A")->getItem(QStringLiteral("a.txt")))
                ->encrypt(t->plain("new a", QStringLiteral("a.txt")));
        }) << Change([](TestSharedVault *, ZELVault *v) {
            at(v, "/A")->renameItem(QStringLiteral("a.txt"), QStringLiteral("a2.txt"));
        }) << sorted({"/A/", "/A/a2.txt=new a", "/A/b.txt=b", "/B/", "/B/c.txt=c", "/top.txt=top"})
                                                        << 0;
        QTest::newRow("deleted there, new content here")
            << Change([](TestSharedVault *, ZELVault *v) { at(v, "/A")->deleteItem(QStringLiteral("a.txt")); })
            << Change([](TestSharedVault *t, ZELVault *v) {
                   item_cast<ZELFile *>(at(v, "/A")->getItem(QStringLiteral("a.txt")))
                       ->encrypt(t->plain("kept a", QStringLiteral("a.txt")));
               })
            << sorted(baseTree().replaceInStrings(QStringLiteral("/A/a.txt=a"), QStringLiteral("/A/a.txt=kept a")))
            << 1;
        QTest::newRow("both give one file new content")
            << Change([](TestSharedVault *t, ZELVault *v) {
                   item_cast<ZELFile *>(at(v, "/A")->getItem(QStringLiteral("a.txt")))
                       ->encrypt(t->plain("first a", QStringLiteral("a.txt")));
               })
            << Change([](TestSharedVault *t, ZELVault *v) {
                   item_cast<ZELFile *>(at(v, "/A")->getItem(QStringLiteral("a.txt")))
                       ->encrypt(t->plain("second a", QStringLiteral("a.txt")));
               })
            << sorted(baseTree().replaceInStrings(QStringLiteral("/A/a.txt=a"), QStringLiteral("/A/a.txt=second a"))
                      << "/A/a (conflict *).txt=first a")
            << 1;
        // The copy's name is taken already, here by files the first program added (for the next seconds too, however
        // long the second takes to come): the copy takes a number inside its name and keeps its suffix.
        QTest::newRow("the copy's name is taken")
            << Change([](TestSharedVault *t, ZELVault *v) {
                   const QDateTime now = QDateTime::currentDateTime();
                   for (int s = 0; s < 3; ++s)
                       t->add(at(v, "/A"),
                              QStringLiteral("a (conflict %1).txt")
                                  .arg(now.addSecs(s).toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"))),
                              "taken");
                   item_cast<ZELFile *>(at(v, "/A")->getItem(QStringLiteral("a.txt")))
                       ->encrypt(t->plain("first a", QStringLiteral("a.txt")));
               })
            << Change([](TestSharedVault *t, ZELVault *v) {
                   item_cast<ZELFile *>(at(v, "/A")->getItem(QStringLiteral("a.txt")))
                       ->encrypt(t->plain("second a", QStringLiteral("a.txt")));
               })
            << sorted(baseTree().replaceInStrings(QStringLiteral("/A/a.txt=a"), QStringLiteral("/A/a.txt=second a"))
                      << "/A/a (conflict *).txt=first a"
                      << "/A/a (conflict *).txt=taken"
                      << "/A/a (conflict *).txt=taken"
                      << "/A/a (conflict *).txt=taken")
            << 1;
        QTest::newRow("both rename one file") << Change([](TestSharedVault *, ZELVault *v) {
            v->renameItem(QStringLiteral("top.txt"), QStringLiteral("first.txt"));
        }) << Change([](TestSharedVault *, ZELVault *v) {
            v->renameItem(QStringLiteral("top.txt"), QStringLiteral("second.txt"));
        }) << sorted({"/A/", "/A/a.txt=a", "/A/b.txt=b", "/B/", "/B/c.txt=c", "/second.txt=top"})
                                              << 1;
    }

    void secondSaveKeepsTheFirstOnesChange()
    {
        QFETCH(Change, first);
        QFETCH(Change, second);
        QFETCH(QStringList, expected);
        QFETCH(int, told);
        const QString folder = m_dir->path() + QStringLiteral("/V");
        makeVault(folder);
        std::unique_ptr<ZELVault> one = openVault(folder);
        std::unique_ptr<ZELVault> other = openVault(folder);
        QVERIFY(one && other);
        // Every folder in memory on both sides, as a program that showed them holds them.
        for (ZELVault *v : {one.get(), other.get()})
        {
            at(v, "/A")->children();
            at(v, "/B")->children();
        }
        QSignalSpy met(other.get(), &ZELVault::othersChangesMet);
        first(this, one.get());
        QCOMPARE(one->save(), 0);
        second(this, other.get());
        QCOMPARE(other->save(), 0);
        QCOMPARE(met.count(), told);
        one.reset();
        other.reset();
        const Reading found = readVault(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        // "*" stands for the time in a conflict copy's name.
        QCOMPARE(found.tree.size(), expected.size());
        for (const QString &entry : expected)
        {
            const QRegularExpression pattern(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(entry).replace(QStringLiteral("\\*"), QStringLiteral("[0-9 -]+"))));
            QVERIFY2(!found.tree.filter(pattern).isEmpty(),
                     qPrintable(entry + QStringLiteral(" not in ") + found.tree.join(QLatin1Char(' '))));
        }
    }

    // Two long names that differ only near their end, both given new content by both programs within a second: the
    // copies' names, cut to fit, would be one; each copy keeps a name of its own that fits, with its suffix.
    void copiesOfLongNamesKeepNamesOfTheirOwn()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        makeVault(folder);
        const QString stem(240, QLatin1Char('x'));
        const QStringList names = {stem + QStringLiteral("1.txt"), stem + QStringLiteral("2.txt")};
        {
            std::unique_ptr<ZELVault> v = openVault(folder);
            QVERIFY(v);
            for (const QString &name : names)
                add(at(v.get(), "/A"), name, "old");
            QCOMPARE(v->save(), 0);
        }
        std::unique_ptr<ZELVault> one = openVault(folder);
        std::unique_ptr<ZELVault> other = openVault(folder);
        QVERIFY(one && other);
        at(one.get(), "/A")->children();
        at(other.get(), "/A")->children();
        // Each new content is a save: the second file meets in a later merge than the first, beside its copy.
        for (int i = 0; i < names.size(); ++i)
            for (const auto &side :
                 {qMakePair(one.get(), QByteArray("first ")), qMakePair(other.get(), QByteArray("second "))})
                item_cast<ZELFile *>(at(side.first, "/A")->getItem(names.at(i)))
                    ->encrypt(plain(side.second + QByteArray::number(i + 1), QStringLiteral("n.txt")));
        one.reset();
        other.reset();
        const Reading found = readVault(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        QStringList copies;
        for (const QString &entry : found.tree)
            if (entry.contains(QStringLiteral(" (conflict ")))
                copies << entry.mid(entry.indexOf(QStringLiteral(".txt=")));
        copies.sort();
        QCOMPARE(copies, QStringList({".txt=first 1", ".txt=first 2"}));
        QCOMPARE(found.tree.size(), baseTree().size() + 4);
    }

    // The index watch reads the root index again when the other program saved a change below a folder: the folder
    // object that this program holds (a caller about to add into it) stays the vault's, and what goes into it is saved.
    void heldFolderKeepsWhatGoesInAfterAReload()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        makeVault(folder);
        std::unique_ptr<ZELVault> one = openVault(folder);
        std::unique_ptr<ZELVault> other = openVault(folder);
        QVERIFY(one && other);
        ZELItemContainer *held = at(other.get(), "/A");
        held->children();
        add(at(one.get(), "/A"), QStringLiteral("y.txt"), "y");
        QCOMPARE(one->save(), 0);
        QCOMPARE(other->load(), 0);
        add(held, QStringLiteral("x.txt"), "x");
        QCOMPARE(other->save(), 0);
        one.reset();
        other.reset();
        const Reading found = readVault(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        QCOMPARE(found.tree, sorted(baseTree() << "/A/y.txt=y"
                                               << "/A/x.txt=x"));
    }

    // A save journal is played only when no living program holds it: another program that opens the vault while a
    // save is carrying its journal out leaves it alone, and the save finishes it itself.
    void journalOfARunningSaveIsLeftAlone()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        const QString journal = ZELSaveJournal::journalPath(folder);
        makeVault(folder);
        std::unique_ptr<ZELVault> saver = openVault(folder);
        QVERIFY(saver);
        at(saver.get(), "/A")->renameItem(QStringLiteral("a.txt"), QStringLiteral("renamed.txt"));
        at(saver.get(), "/B")->deleteItem(QStringLiteral("c.txt"));
        std::mutex gate;
        std::condition_variable changed;
        bool holding = false, released = false;
        Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &target) {
            if (step != Cindral::AtomicFile::StepRename || target == journal || !QFileInfo::exists(journal))
                return false;
            std::unique_lock<std::mutex> lock(gate);
            if (!holding)
            {
                holding = true;
                changed.notify_all();
                changed.wait(lock, [&] { return released; });
            }
            return false;
        });
        std::atomic<int> saved{-1};
        std::thread saving([&] { saved = saver->save(); });
        {
            std::unique_lock<std::mutex> lock(gate);
            QVERIFY(changed.wait_for(lock, std::chrono::milliseconds(brelwick_test::scaledMs(20000)),
                                     [&] { return holding; }));
        }
        const QByteArray written = readWholeFile(journal);
        ZELTimeouts::setLockTimeoutMs(300);
        {
            std::unique_ptr<ZELVault> opener = openVault(folder);
            QVERIFY(opener);
        }
        const bool left = QFileInfo::exists(journal) && readWholeFile(journal) == written;
        {
            std::lock_guard<std::mutex> lock(gate);
            released = true;
            changed.notify_all();
        }
        saving.join();
        Cindral::AtomicFile::setFailureInjector({});
        ZELTimeouts::reset();
        QVERIFY2(left, "the journal of the running save was played by the other program");
        QCOMPARE(saved.load(), 0);
        QVERIFY(!QFileInfo::exists(journal));
        saver.reset();
        const Reading found = readVault(folder, m_dir->path());
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        QCOMPARE(found.tree, sorted({"/A/", "/A/renamed.txt=a", "/A/b.txt=b", "/B/", "/top.txt=top"}));
    }
};

BRELWICK_TEST_MAIN(TestSharedVault)
#include "tst_sharedvault.moc"
