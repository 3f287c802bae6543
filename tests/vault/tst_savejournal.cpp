/*
 * Saves small vaults, cuts the saves off or disturbs them at chosen points, and checks that the
 * files left behind still open as a whole vault. The usual path is that makeVault() writes a known
 * tree, a test disturbs the folder, and an Inspector opens it with a new ZELVault and returns the
 * tree, the disagreements and the leftover temporaries for comparison with baseTree().
 * Disturbances come from AtomicFile's failure injector, from journals assembled byte by byte, or
 * from files moved and replaced. The injector, the time-outs and the root file system are shared
 * by the whole process, so init() and cleanup() set and reset them around a test. The kill table
 * and the full disk test run their work in a child process, which learns its part from environment
 * variables.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelexception.h"
#include "core/zelrenamejournal.h"
#include "core/zeltimeouts.h"
#include "vault/zelcontentbatch.h"
#include "vault/zelfile.h"
#include "vault/zelfilesystem.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelsavejournal.h"
#include "vault/zelvault.h"
#include "window/mainwindow.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

using brelwick_test::entriesBelow;
using brelwick_test::makeFile;
using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

namespace
{
// makeVault() gives this one id to the vaults it builds, so a vault built in a child process
// carries the same id as one built in the parent.
const QUuid kVaultId(QStringLiteral("{6b1f3c9e-0d52-4a7e-9a43-2f5b8c1d7e60}"));

// Makes an equal key from the same text at each call. That is what lets the parent process open a
// vault that a child process encrypted, with nothing handed over between them.
ZELKey vaultKey()
{
    return ZELKey(QStringLiteral("save journal test"));
}

// Lists files at any depth as paths relative to root. Temporaries start with a dot, so
// QDir::Hidden is needed or the checks for leftovers would see none. Linked folders are not
// entered, because the iterator is not told to follow links. A root that does not exist gives an
// empty list.
QStringList filesBelow(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order. Callers compare whole lists, so both sides have to be sorted
    // in the same way.
    out.sort();
    return out;
}

// A rename journal as the password change and the restore write it, with steps given as they are stored.
QByteArray renameJournal(const QList<QPair<QString, QString>> &steps)
{
    // The header is three 4-byte numbers, 12 bytes in all. A step takes one byte plus two strings,
    // and a string is a 4-byte length followed by two bytes per character. A single step from "a"
    // to "b" thus takes 1 + 6 + 6 = 13 bytes, and the digest begins at offset 25.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream version is pinned so that the bytes do not change with the Qt version the
        // tests are built with.
        out.setVersion(QDataStream::Qt_5_9);
        out << quint32(0x42524e4a) << quint32(1) << quint32(steps.size());
        for (const auto &step : steps)
            out << quint8(1) << step.first << step.second;
    }
    // The digest covers everything written so far, header included. It is appended raw, after the
    // stream's block has ended, because streaming a QByteArray would put a length in front of it.
    bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    return bytes;
}

// What a fresh process finds in a vault folder: every item as "path=content" (folders as "path/"), checked
// on the way; `problems` collects what disagrees.
struct Inspection
{
    // Sorted, with paths that start with "/" at the vault's root. It stays empty when the vault
    // does not open.
    QStringList tree;
    // Empty when everything agreed. A vault that does not open gives one entry here, and the other
    // two lists are then not filled.
    QStringList problems;
    // Temporaries of writes that never completed: no journal names them, so the open leaves them alone.
    QStringList temporaries;
};

// Opening a vault is not a pure read: a journal found in the folder may be finished by it, and the
// report describes the folder after that. A test that still needs the folder as it was has to
// inspect a copy, as folderMovedAwayDuringASaveIsNotMadeAgain() does.
class Inspector
{
public:
    Inspector(const QString &folder, const QString &scratch) : m_folder(folder), m_scratch(scratch) {}

    // Opens the vault, walks its items while collecting the files they account for, and then
    // compares that list with what is on disk. The comparison comes last because the walk is what
    // fills the list of expected files.
    Inspection inspect()
    {
        Inspection out;
        // Without a parent the vault is not entered in the root file system, so it can be opened
        // beside one of the same name that a test still holds there. The unique_ptr closes it on
        // the early return too.
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_folder, ZELCipherAES128, vaultKey());
        if (v->readVaultVersion() != 0 || v->load() != 0)
        {
            out.problems << QStringLiteral("the vault does not open");
            return out;
        }
        // These two belong to the vault itself and no item names them, so the list starts with
        // them. walk() adds the content files and folder indexes it meets.
        QStringList expectedFiles{QStringLiteral("index.dat"), QStringLiteral("version.dat")};
        walk(v.get(), QString(), v->formatVersion(), out, expectedFiles);
        out.tree.sort();
        // Nothing on disk that no item names but temporaries: no journal, no orphaned content or index.
        expectedFiles.sort();
        // Files are told apart by their name alone. A temporary is reported separately and does
        // not count as a disagreement, since a save that was killed may well leave one.
        QStringList onDisk;
        for (const QString &rel : filesBelow(m_folder))
            (AtomicFile::isTemporaryName(QFileInfo(rel).fileName()) ? out.temporaries : onDisk) << rel;
        // Comparing two sorted lists catches a missing file as well as an extra one. A content
        // file named by two records would stand twice in the expected list and be reported too, so
        // such a vault cannot be judged here.
        if (onDisk != expectedFiles)
            out.problems << QStringLiteral("files on disk %1, expected %2")
                                .arg(onDisk.join(QLatin1Char(' ')), expectedFiles.join(QLatin1Char(' ')));
        return out;
    }

private:
    // Goes down the tree depth first. The prefix is empty at the root, so the file x.bin in A
    // becomes "/A/x.bin". The format decides what can be checked: folder index files from 2 on,
    // recorded hashes from 3 on.
    void walk(ZELItemContainer *container, const QString &prefix, uint format, Inspection &out, QStringList &files)
    {
        for (ZELItem *item : container->children())
        {
            const QString path = prefix + QLatin1Char('/') + item->GetName();
            if (auto *file = item_cast<ZELFile *>(item))
            {
                const QString content = file->getFullPhysicalFileName();
                // Entered before the decryption is tried, so a content file that cannot be read is
                // reported once for that and not a second time as an unknown file on disk.
                files << QDir(m_folder).relativeFilePath(content);
                const QString plain = m_scratch + QStringLiteral("/plain.out");
                // The same output path serves for one file after another. Removing it first means
                // that the bytes read below cannot be those of the file before.
                QFile::remove(plain);
                try
                {
                    file->decrypt(plain);
                }
                catch (const ZELException &e)
                {
                    // The walk goes on after a failure, so one report names each unreadable file.
                    // A failed file is left out of the tree, which makes the tree comparison fail
                    // as well.
                    out.problems << path + QStringLiteral(": ") + e.message();
                    continue;
                }
                const QByteArray bytes = readWholeFile(plain);
                out.tree << path + QLatin1Char('=') + QString::fromUtf8(bytes);
                // Two sizes are recorded: that of the plain content, compared with the decrypted
                // bytes, and that of the stored file, compared with its size on disk. A save that
                // switched the content but not the record would show up in one of them.
                if (file->GetOriginalSize_imp() != quint64(bytes.size()))
                    out.problems << path + QStringLiteral(": recorded size differs from the content");
                if (file->GetCurrentSize_imp() != quint64(QFileInfo(content).size()))
                    out.problems << path + QStringLiteral(": recorded stored size differs from the content file");
                // The hash is computed again from the size, the modification date and the name in
                // the record. A record of which just a part was updated does not match it.
                if (format >= 3 && file->cachedHash() != ZELItem::itemHash(file->GetOriginalSize_imp(),
                                                                           file->GetModifiedDate(), file->GetName()))
                    out.problems << path + QStringLiteral(": recorded hash differs");
            }
            else if (auto *sub = item_cast<ZELItemContainer *>(item))
            {
                out.tree << path + QLatin1Char('/');
                // Taken before children() is called, because a folder's index is read on demand
                // and the comparison below needs the value that came from the parent's record.
                const quint32 stored = sub->cachedHash();
                // Called for its effect: it gives a folder that was not read yet the chance to
                // load, and isLoaded() then tells whether that worked. The list itself is not
                // used.
                const QList<ZELItem *> children = sub->children();
                if (!sub->isLoaded())
                {
                    out.problems << path + QStringLiteral(": folder index unreadable");
                    continue;
                }
                Q_UNUSED(children);
                // Below format 2 no index file is expected for a folder, so none is entered. One
                // lying on disk would then be reported as an unknown file.
                if (format >= 2)
                    files << QDir(m_folder).relativeFilePath(sub->getIndexFilePhysicalName(false));
                // The hash comparison comes after the descent, when the folder has been read and
                // its items have been looked at.
                walk(sub, path, format, out, files);
                // The parent's record and the folder's own index were written by one save.
                if (format >= 3 && stored != sub->CalculateHash_imp())
                    out.problems << path + QStringLiteral(": recorded hash differs from its index");
            }
        }
    }

    QString m_folder;
    // Has to lie outside m_folder. The decrypted plain.out is still there when the files on disk
    // are listed, and inside the vault folder it would be reported as a file that no item names.
    QString m_scratch;
};
} // namespace

// Qt Test runs the functions under "private slots", so the helpers above that label are not taken
// for tests. A slot whose name ends in _data supplies the rows for the slot named without that
// ending.
class TestSaveJournal : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Numbers the source folders, so two sources with one name, such as the two "same.txt" of the
    // move test, do not overwrite each other. It need not go back to 0, since init() makes a new
    // m_dir.
    int m_plainCount = 0;

    // Writes the content to a folder of its own and returns the path. The first call for "x.bin"
    // gives "plain1/x.bin", so the file keeps the name that addFile() is to see.
    QString plain(const QByteArray &content, const QString &name)
    {
        const QString path = m_dir->path() + QStringLiteral("/plain%1/").arg(++m_plainCount) + name;
        makeFile(path, content);
        return path;
    }

    // Creates the record and then writes the encrypted content. Nothing is saved here: until the
    // caller saves the vault, the content lies on disk and no index names it. Some tests depend on
    // just that state.
    ZELFile *add(ZELItemContainer *c, const QString &name, const QByteArray &content)
    {
        const QString source = plain(content, name);
        ZELFile *f = c->addFile(source);
        f->encrypt(source);
        return f;
    }

    // /A/x.bin, /A/keep.txt, /B/y.txt, /C/D/z.txt, saved in the given format.
    ZELVault *makeVault(const QString &folder, uint format, ZELItemContainer *root = nullptr)
    {
        QDir().mkpath(folder);
        // With a root the vault can be reached by paths such as "V/A/x.bin", which moveItem()
        // needs, and cleanup() deletes it. Without one the caller owns it and has to delete it.
        ZELVault *v = root ? root->addVault(QStringLiteral("V"), folder, ZELCipherAES128, vaultKey())
                           : new ZELVault(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, vaultKey());
        v->SetId(kVaultId);
        v->setVaultType(ZELVaultLocalDisk);
        v->setFormatVersion(format);
        // Both numbers are set to the requested format, so the vault on disk starts in the layout
        // the test asked for.
        v->setTargetFormatVersion(format);
        // There is no index on disk to read yet. The new vault is marked as loaded so that the
        // items added next are taken as its whole content.
        v->setLoaded(true);
        // baseTree() spells out the names and contents given here. A change to one of them has to
        // be made in the other as well.
        ZELFolder *a = v->addFolder(QStringLiteral("A"));
        add(a, QStringLiteral("x.bin"), "x content");
        add(a, QStringLiteral("keep.txt"), "keep");
        add(v->addFolder(QStringLiteral("B")), QStringLiteral("y.txt"), "y");
        add(v->addFolder(QStringLiteral("C"))->addFolder(QStringLiteral("D")), QStringLiteral("z.txt"), "zz");
        // The index and "version.dat" are written by two calls, and a vault needs both to be
        // opened again. A failure ends the process, because QVERIFY returns without a value and
        // cannot be used in a function that returns a pointer.
        if (v->save() != 0 || v->saveVaultVersion() != 0)
            qFatal("the test vault could not be saved");
        return v;
    }

    // The path starts at the vault's own root with a slash, as in "/C/D", while the paths for
    // moveItem() start with the vault's name. Callers use the result unchecked, so the folder has
    // to exist.
    static ZELItemContainer *folderAt(ZELVault *v, const QString &path) { return v->getItemContainer(path); }

    using Step = std::function<void(TestSaveJournal *, ZELVault *)>;
    // One kind of save for the kill table. A kill may leave the tree `before` or the tree `after`,
    // and anything between them is a failure. Both lists have to be sorted as the Inspector sorts
    // its tree.
    struct Scenario
    {
        uint format;
        // May be empty. Renames made here are not counted, so a kill falls into the save under
        // test and not into its preparation.
        Step prepare; // changes made before the kills are armed
        Step run;
        QStringList before;
        QStringList after;
    };

    // What the Inspector reports for an untouched vault from makeVault(). It is written in sorted
    // order already, because several tests compare it without sorting it again.
    static QStringList baseTree()
    {
        return {"/A/", "/A/keep.txt=keep", "/A/x.bin=x content", "/B/", "/B/y.txt=y", "/C/", "/C/D/", "/C/D/z.txt=zz"};
    }

    // Takes the list by value, so a list can be extended in the call itself and still come out in
    // the Inspector's order.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    // Built anew on each call, in the parent for the expected trees and in the child for the steps
    // to run. The name connects the two: it is the row's tag, the value of an environment variable
    // and the key of this map.
    static QMap<QString, Scenario> scenarios()
    {
        QMap<QString, Scenario> out;
        // The file leaves the index of /A and enters that of /B. If the two were not switched
        // together, a kill could leave it in both folders or in neither, and both results differ
        // from the two trees allowed.
        out.insert(QStringLiteral("move a file"),
                   {3,
                    {},
                    [](TestSaveJournal *, ZELVault *v) {
                        auto *root = ZELFileSystem::getInstance();
                        if (!root->moveItem(QStringLiteral("V/A/x.bin"), QStringLiteral("V/B")) || v->save() != 0)
                            qFatal("move failed");
                    },
                    baseTree(),
                    sorted({"/A/", "/A/keep.txt=keep", "/B/", "/B/x.bin=x content", "/B/y.txt=y", "/C/", "/C/D/",
                            "/C/D/z.txt=zz"})});
        // Moves a folder together with what is in it. /C stays behind as an empty folder, so "/C/"
        // is still listed while "/C/D/" becomes "/A/D/".
        out.insert(QStringLiteral("move a folder"),
                   {3,
                    {},
                    [](TestSaveJournal *, ZELVault *v) {
                        auto *root = ZELFileSystem::getInstance();
                        if (!root->moveItem(QStringLiteral("V/C/D"), QStringLiteral("V/A")) || v->save() != 0)
                            qFatal("move failed");
                    },
                    baseTree(),
                    sorted({"/A/", "/A/D/", "/A/D/z.txt=zz", "/A/keep.txt=keep", "/A/x.bin=x content", "/B/",
                            "/B/y.txt=y", "/C/"})});
        out.insert(QStringLiteral("replace a file"),
                   {3,
                    {},
                    [](TestSaveJournal *t, ZELVault *v) {
                        auto *x =
                            item_cast<ZELFile *>(folderAt(v, QStringLiteral("/A"))->getItem(QStringLiteral("x.bin")));
                        // The content grows from 9 to 23 bytes, so the recorded sizes have to
                        // change together with it. This runs after the kills are armed, so renames
                        // made while the new content is written are counted too.
                        x->encrypt(t->plain("the new, longer content", QStringLiteral("x.bin")));
                        if (v->save() != 0)
                            qFatal("save failed");
                    },
                    baseTree(),
                    sorted({"/A/", "/A/keep.txt=keep", "/A/x.bin=the new, longer content", "/B/", "/B/y.txt=y", "/C/",
                            "/C/D/", "/C/D/z.txt=zz"})});
        // Starts at format 2, where the Inspector compares sizes and files but no recorded hashes.
        // A kill that leaves the vault at format 3 is checked for the hashes as well.
        out.insert(QStringLiteral("upgrade"), {2,
                                               {},
                                               [](TestSaveJournal *, ZELVault *v) {
                                                   if (v->Upgrade() != 0)
                                                       qFatal("upgrade failed");
                                               },
                                               baseTree(),
                                               baseTree()});
        out.insert(
            QStringLiteral("save of several folders"),
            {3,
             [](TestSaveJournal *, ZELVault *v) {
                 // These four changes touch the indexes of /A, /B, /C/D and the root, and one save
                 // has to switch them together. The deleted y.txt also gives that save a content
                 // file to remove.
                 folderAt(v, QStringLiteral("/A"))->renameItem(QStringLiteral("keep.txt"), QStringLiteral("kept.txt"));
                 folderAt(v, QStringLiteral("/B"))->deleteItem(QStringLiteral("y.txt"));
                 folderAt(v, QStringLiteral("/C/D"))->addFolder(QStringLiteral("N"));
                 v->addFolder(QStringLiteral("E"));
             },
             [](TestSaveJournal *, ZELVault *v) {
                 if (v->save() != 0)
                     qFatal("save failed");
             },
             baseTree(),
             sorted({"/A/", "/A/kept.txt=keep", "/A/x.bin=x content", "/B/", "/C/", "/C/D/", "/C/D/N/", "/C/D/z.txt=zz",
                     "/E/"})});
        // A new name of the vault goes into "version.dat" in the step that switches the root index.
        out.insert(
            QStringLiteral("new vault name"),
            {3,
             [](TestSaveJournal *, ZELVault *v) {
                 folderAt(v, QStringLiteral("/A"))->renameItem(QStringLiteral("keep.txt"), QStringLiteral("kept.txt"));
                 // The Inspector's tree does not contain the vault's name. The file renamed in /A
                 // shows which state a kill left, and killTable() then requires the stored name to
                 // belong to the same state.
                 v->SetName(QStringLiteral("Renamed"));
                 v->saveVersionWithNextSave();
             },
             [](TestSaveJournal *, ZELVault *v) {
                 if (v->save() != 0)
                     qFatal("save failed");
             },
             baseTree(),
             sorted({"/A/", "/A/kept.txt=keep", "/A/x.bin=x content", "/B/", "/B/y.txt=y", "/C/", "/C/D/",
                     "/C/D/z.txt=zz"})});
        return out;
    }

    // The vault's name as "version.dat" holds it.
    static QString storedVaultName(const QString &folder)
    {
        // Reads the file directly and not through a ZELVault, so the answer is what lies on disk.
        // The name is the fifth field, so the four before it have to be read in their order and
        // with their types.
        QFile file(folder + QStringLiteral("/version.dat"));
        // An empty name matches neither "V" nor "Renamed", so a file that cannot be opened makes
        // the caller's comparison fail.
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_5_9);
        quint32 format = 0;
        QUuid id;
        qint32 type = 0, cipher = 0;
        QString name;
        in >> format >> id >> type >> cipher >> name;
        return name;
    }

    // In a child process: the scenario, ended by _exit at the killAt-th rename.
    void runChild()
    {
        // The three variables are set by killTable() in the parent. The vault is built here in the
        // child, so the parent has not touched the folder when it inspects it.
        const QString name = qEnvironmentVariable("BRELWICK_KILL_SCENARIO");
        const QString folder = qEnvironmentVariable("BRELWICK_KILL_FOLDER");
        const int killAt = qEnvironmentVariableIntValue("BRELWICK_KILL_AT");
        const Scenario scenario = scenarios().value(name);
        // Registered under the root file system, because the move scenarios address their items by
        // paths that begin with the vault's name.
        ZELVault *v = makeVault(folder, scenario.format, ZELFileSystem::getInstance());
        if (scenario.prepare)
            scenario.prepare(this, v);
        // Counting starts after the vault was built and the preparation ran. With killAt 3, two
        // renames of the scenario take place and the process ends before the third.
        int renames = 0;
        AtomicFile::setFailureInjector([&renames, killAt](AtomicFile::Step step, const QString &) {
            // The test for the step comes first, so other steps do not advance the count. _exit()
            // runs no destructors and flushes nothing, so temporaries and the journal stay as they
            // are at that moment, as after a kill.
            if (step == AtomicFile::StepRename && ++renames == killAt)
                ::_exit(42);
            return false;
        });
        scenario.run(this, v);
        // Reached when the scenario made fewer than killAt renames. The injector refers to the
        // local counter and is removed before the end. Exit code 0 then tells the parent that
        // there was nothing left to kill.
        AtomicFile::setFailureInjector({});
        ::_exit(0);
    }

private slots:
    void init()
    {
        // Assigning the new folder deletes the one of the test before, with its vaults, so the
        // tests share no files.
        m_dir = std::make_unique<QTemporaryDir>();
        // Set before each test, because cleanup() puts the time-outs back to their defaults.
        ZELTimeouts::setIndexAppearWaitMs(5);
    }
    void cleanup()
    {
        // A failed check returns from a test at once, perhaps with its injector still installed.
        // Some injectors hold references to that test's local variables, so it has to go before
        // anything else touches a file.
        AtomicFile::setFailureInjector({});
        ZELTimeouts::reset();
        auto *root = ZELFileSystem::getInstance();
        for (ZELItem *v : root->children_imp())
        {
            // Taken out of the root before it is deleted, so the root keeps no pointer to a vault
            // that is gone and the next test can use the same name again.
            root->removeItem(v);
            delete v;
        }
    }

    // Killed at every rename of each save, a fresh process finds every item in its old or its new place.
    void killTable_data()
    {
        QTest::addColumn<QString>("scenario");
        for (const QString &name : scenarios().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Each round starts this program again as a child for the same row, lets it die at rename
    // killAt, and inspects the folder it left. The round with the first child that was not killed
    // ends the loop.
    void killTable()
    {
        // The variable is set in the child's environment alone. runChild() ends the process
        // itself, so the child does not get as far as the loop below and starts no children of its
        // own.
        if (qEnvironmentVariableIsSet("BRELWICK_KILL_SCENARIO"))
        {
            runChild();
            return;
        }
        QFETCH(QString, scenario);
        const Scenario expected = scenarios().value(scenario);
        bool completed = false;
        int killedBeforeCommit = 0, killedAfterCommit = 0;
        // If a save makes four renames, rounds 1 to 4 are killed and round 5 completes. The number
        // of renames need not be known here, so a changed save is still covered from its first to
        // its last.
        for (int killAt = 1; !completed; ++killAt)
        {
            // Ends the loop if no child ever completes. A save that comes to need 50 renames or
            // more would need a higher limit.
            QVERIFY2(killAt < 50, "the save never completed");
            // A new folder for each round, so the state left by one kill does not reach the next
            // child.
            const QString folder = m_dir->path() + QStringLiteral("/vault%1").arg(killAt);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("BRELWICK_KILL_SCENARIO"), scenario);
            env.insert(QStringLiteral("BRELWICK_KILL_FOLDER"), folder);
            env.insert(QStringLiteral("BRELWICK_KILL_AT"), QString::number(killAt));
            QProcess child;
            child.setProcessEnvironment(env);
            // Puts the child's messages, such as that of a qFatal(), into the output that is shown
            // when one of the checks below fails.
            child.setProcessChannelMode(QProcess::MergedChannels);
            // Qt Test takes "function:row" as an argument, so the child runs this one row and no
            // other test.
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("killTable:") + scenario, QStringLiteral("-silent")});
            QVERIFY(child.waitForFinished(brelwick_test::scaledMs(60000)));
            const QByteArray output = child.readAll();
            // A qFatal() in the scenario aborts the child, which is no normal exit. Codes other
            // than 42 and 0 are failures too, so a broken scenario is not mistaken for a kill.
            QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
            QVERIFY2(child.exitCode() == 42 || child.exitCode() == 0, output.constData());
            completed = child.exitCode() == 0;

            Inspector inspector(folder, m_dir->path());
            const Inspection found = inspector.inspect();
            const QString where = QStringLiteral("killed at rename %1").arg(killAt);
            QVERIFY2(found.problems.isEmpty(), qPrintable(where + QStringLiteral(": ") + found.problems.join("; ")));
            // The tree has to match one of the two as a whole. A moved file found in both folders,
            // or in neither, matches neither list.
            QVERIFY2(found.tree == expected.before || found.tree == expected.after,
                     qPrintable(where + QStringLiteral(": ") + found.tree.join(QLatin1Char(' '))));
            // Which state it is: the upgrade keeps the tree and changes the layout that version.dat names.
            bool fresh = found.tree == expected.after;
            if (scenario == QLatin1String("upgrade"))
            {
                // The file begins with the format number in four bytes, highest first, so format 3
                // reads 0, 0, 0, 3. The length is given with the literal because the text would
                // otherwise end at its first zero byte.
                const QByteArray version = readWholeFile(folder + QStringLiteral("/version.dat")).left(4);
                fresh = version == QByteArray("\0\0\0\3", 4);
                QVERIFY2(fresh || version == QByteArray("\0\0\0\2", 4), qPrintable(where));
                // The folder indexes of format 3 lie in "idx". The folder has to exist with
                // something in it exactly when version.dat says 3, so the two cannot disagree
                // after a kill.
                QCOMPARE(QFileInfo(folder + QStringLiteral("/idx")).isDir() &&
                             !QDir(folder + QStringLiteral("/idx")).isEmpty(),
                         fresh);
            }
            // The name and the root index belong to one step. The new tree with the old name, or
            // the old tree with the new name, would mean that the kill had split it.
            if (scenario == QLatin1String("new vault name"))
                QCOMPARE(storedVaultName(folder), fresh ? QStringLiteral("Renamed") : QStringLiteral("V"));
            // A save that ran to its end has to show the new state and leave no temporaries. After
            // a kill they are allowed, so they are not checked in the other rounds.
            if (completed)
            {
                QVERIFY2(fresh, qPrintable(where));
                QVERIFY2(found.temporaries.isEmpty(), qPrintable(found.temporaries.join(' ')));
            }
            else if (fresh)
                ++killedAfterCommit;
            else
                ++killedBeforeCommit;
        }
        // Both halves were reached: kills before the decision and kills while it was carried out.
        QVERIFY(killedBeforeCommit >= 1);
        // A count of 0 would mean that no kill fell after the switch, and the loop would have
        // shown nothing about how an opening finishes a save.
        QVERIFY(killedAfterCommit >= 1);
    }

    // A failed move between vaults keeps the item it was to replace, and the moved one where it was.
    void failedMoveBetweenVaultsKeepsBoth()
    {
        // The content is moved across, but the write that would make it part of Beta fails.
        // Afterwards both vaults are read again from disk, since the objects in memory could look
        // right where the files are not.
        auto *root = ZELFileSystem::getInstance();
        const QString aFolder = m_dir->path() + QStringLiteral("/Alpha");
        const QString bFolder = m_dir->path() + QStringLiteral("/Beta");
        ZELVault *a = root->addVault(QStringLiteral("Alpha"), aFolder, ZELCipherAES128, ZELKey());
        ZELVault *b = root->addVault(QStringLiteral("Beta"), bFolder, ZELCipherAES128, ZELKey());
        QDir().mkpath(aFolder);
        QDir().mkpath(bFolder);
        a->setLoaded(true);
        b->setLoaded(true);
        // Both files have the same name, so moving the first into /T would replace the second.
        // Their contents differ, which later shows which of them is where.
        add(a, QStringLiteral("same.txt"), "moved one");
        add(b->addFolder(QStringLiteral("T")), QStringLiteral("same.txt"), "replaced one");
        QCOMPARE(a->save(), 0);
        QCOMPARE(b->save(), 0);

        // The content reaches Beta; the indexes that would name it do not.
        AtomicFile::setFailureInjector([bFolder](AtomicFile::Step step, const QString &target) {
            // The part after the folder and its slash, so a folder index becomes "idx/..." with a
            // forward slash. It means something just for targets inside Beta, which the
            // startsWith() below makes sure of.
            const QString rel = target.mid(bFolder.size() + 1);
            // Returning true makes the step fail. Content files of Beta and the files of Alpha
            // pass, so the move gets as far as the indexes before it stops.
            return step == AtomicFile::StepRename && target.startsWith(bFolder + QLatin1Char('/')) &&
                   (rel == QLatin1String("index.dat") || rel == QLatin1String("journal.dat") ||
                    rel.startsWith(QLatin1String("idx/")));
        });
        try
        {
            root->moveItem(QStringLiteral("Alpha/same.txt"), QStringLiteral("Beta/T"));
            QFAIL("the move did not fail");
        }
        catch (const ZELException &e)
        {
            QCOMPARE(e.getErrorCode(), int(ZELErrorCode::WriteError));
        }
        AtomicFile::setFailureInjector({});
        // Later saves of both vaults remove nothing either.
        QCOMPARE(a->save(), 0);
        QCOMPARE(b->save(), 0);

        auto plainAt = [this](ZELVault *v, const QString &path) {
            std::unique_ptr<ZELItemTryLocker> locker(v->getItem(path, false, 1000, false));
            auto *file = locker ? item_cast<ZELFile *>(locker->item()) : nullptr;
            // The text is neither of the two contents, so a missing item shows up as a readable
            // mismatch and not as a null pointer.
            if (!file)
                return QByteArray("<no item>");
            const QString out = m_dir->path() + QStringLiteral("/out.bin");
            // The item's lock is given up before the decryption. The file pointer stays usable,
            // because the item belongs to the vault and not to the locker.
            locker.reset();
            file->decrypt(out);
            return readWholeFile(out);
        };
        for (ZELVault *v : {a, b})
        {
            // The key, the folder and the name are copied out first, because the vault object they
            // come from is deleted before the new one is made.
            const ZELKey key = v->vaultKey();
            const QString folder = v->getFullPhysicalVaultPath();
            const QString name = v->GetName();
            root->removeItem(v);
            delete v;
            ZELVault *again = root->addVault(name, folder, ZELCipherAES128, key);
            QCOMPARE(again->load(), 0);
            if (name == QLatin1String("Alpha"))
                QCOMPARE(plainAt(again, QStringLiteral("/same.txt")), QByteArray("moved one"));
            else
                QCOMPARE(plainAt(again, QStringLiteral("/T/same.txt")), QByteArray("replaced one"));
        }
    }

    // Deleting a folder whose index was never read removes everything below it.
    void deletingAnUnloadedFolderLeavesNoFile_data()
    {
        QTest::addColumn<uint>("format");
        QTest::newRow("format 2") << 2u;
        QTest::newRow("format 3") << 3u;
    }

    void deletingAnUnloadedFolderLeavesNoFile()
    {
        QFETCH(uint, format);
        const QString folder = m_dir->path() + QStringLiteral("/V");
        std::unique_ptr<ZELVault> v(makeVault(folder, format));
        // /C now holds a file of its own beside the folder D, so the deletion has to find content
        // on two levels.
        add(folderAt(v.get(), QStringLiteral("/C")), QStringLiteral("c.txt"), "c");
        QCOMPARE(v->save(), 0);
        // Taken while /C is still there. It serves as the number of files to compare with at the
        // end.
        const QStringList kept = filesBelow(folder);
        v.reset();
        v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, vaultKey());
        QCOMPARE(v->readVaultVersion(), 0);
        QCOMPARE(v->load(), 0);
        auto *c = item_cast<ZELItemContainer *>(v->getItem(QStringLiteral("C")));
        // Makes sure that the folder really was not read yet. Had it been loaded, the deletion
        // could work from the items in memory and the test would show nothing.
        QVERIFY(c && !c->isLoaded());
        QVERIFY(v->deleteItem(QStringLiteral("C")));
        QCOMPARE(v->save(), 0);
        v.reset();

        // Left: the vault's own files and those of /A and /B, nothing of /C, /C/c.txt, /C/D or /C/D/z.txt.
        const Inspection found = Inspector(folder, m_dir->path()).inspect();
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        QCOMPARE(found.tree, (QStringList{"/A/", "/A/keep.txt=keep", "/A/x.bin=x content", "/B/", "/B/y.txt=y"}));
        // The vault starts with 11 files: index.dat, version.dat, the indexes of A, B, C and D,
        // and five content files. Two indexes and two content files go with /C, which leaves 7.
        QCOMPARE(filesBelow(folder).size(), kept.size() - 4);
    }

    // Content that no index names yet stays where it is: a copy or sync tool may deliver a vault's files in
    // another order than they were written, or restore its indexes from a copy taken a little earlier. Once
    // the newer indexes arrive, every file they name is there.
    void openingKeepsContentThatArrivedBeforeItsIndexes()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        std::unique_ptr<ZELVault> v(makeVault(folder, 3));
        // Copies the root index and the folder indexes into memory with their relative paths.
        // Content files are left out, so putting a copy back changes what is named and not what is
        // there.
        auto indexFiles = [&folder]() {
            QMap<QString, QByteArray> out;
            for (const QString &rel : filesBelow(folder))
                if (rel == QLatin1String("index.dat") || rel.startsWith(QLatin1String("idx/")))
                    out.insert(rel, readWholeFile(folder + QLatin1Char('/') + rel));
            return out;
        };
        const QMap<QString, QByteArray> older = indexFiles();
        // The files go into /A, the root and /C/D, so three different indexes are older than their
        // content once the first copy is back.
        add(folderAt(v.get(), QStringLiteral("/A")), QStringLiteral("one.txt"), "one");
        add(v.get(), QStringLiteral("two.txt"), "two");
        add(folderAt(v.get(), QStringLiteral("/C/D")), QStringLiteral("three.txt"), "three");
        QCOMPARE(v->save(), 0);
        const QMap<QString, QByteArray> newer = indexFiles();
        v.reset();
        // Writes the indexes back and sets their times, so the older set also looks older on disk,
        // as it would after a restore or a sync.
        auto put = [&folder](const QMap<QString, QByteArray> &files, const QDateTime &time) {
            for (auto it = files.cbegin(); it != files.cend(); ++it)
            {
                makeFile(folder + QLatin1Char('/') + it.key(), it.value());
                QCOMPARE(Cindral::FileUtils::setModificationTime(folder + QLatin1Char('/') + it.key(), time), 0);
            }
        };
        // The new content is there, the indexes are those of a minute before.
        put(older, QDateTime::currentDateTime().addSecs(-60));
        {
            // In a block of its own, so this vault is closed before the newer indexes are put in
            // place.
            ZELVault early(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, vaultKey());
            QCOMPARE(early.readVaultVersion(), 0);
            QCOMPARE(early.load(), 0);
            QCOMPARE(early.getVaultItemCount(), 4);
        }
        // Now the three new files are named. Had the opening above removed their contents as
        // unknown, the Inspector could not decrypt them and would report it.
        put(newer, QDateTime::currentDateTime());
        const Inspection found = Inspector(folder, m_dir->path()).inspect();
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        QCOMPARE(found.tree, sorted(baseTree() << "/A/one.txt=one"
                                               << "/two.txt=two"
                                               << "/C/D/three.txt=three"));
    }

    // Another program instance on the same vault folder (the copy on the stick and one adopted over a network
    // share) has added a file and not saved yet: opening the vault meanwhile takes nothing of that add away.
    void openingKeepsAnotherInstancesUnsavedAdd_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("one file") << false;
        QTest::newRow("add batch") << true;
    }

    void openingKeepsAnotherInstancesUnsavedAdd()
    {
        QFETCH(bool, batch);
        const QString folder = m_dir->path() + QStringLiteral("/V");
        // Stays open during the whole test and plays the first program instance. Its new file is
        // on disk, or in a batch, but in no saved index while the second instance opens.
        std::unique_ptr<ZELVault> first(makeVault(folder, 3));
        ZELItemContainer *b = folderAt(first.get(), QStringLiteral("/B"));
        const QString source = plain("added while the other one opened", QStringLiteral("new.txt"));
        auto adds = std::make_unique<ZELContentBatch>();
        if (batch)
        {
            // Room is reserved before the add: the plain size plus 512 bytes. For this source of
            // 32 bytes that makes 544.
            QCOMPARE(adds->reserve(first.get(), quint64(QFileInfo(source).size()) + 512), 0);
            QCOMPARE(adds->add(b, source), 0);
        }
        else
        {
            // The content is written at once and the record stays in memory, since nothing is
            // saved yet.
            b->addFile(source)->encrypt(source);
        }
        {
            // Opened with the first vault still holding its unsaved add. The block closes this one
            // before the first goes on with its work.
            ZELVault second(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, vaultKey());
            QCOMPARE(second.readVaultVersion(), 0);
            QCOMPARE(second.load(), 0);
            QVERIFY(second.getVaultItemCount() >= 4);
        }
        // The commit comes before the save below, so the content is in its final place when an
        // index first names it.
        if (batch)
            QCOMPARE(adds->commit(), 0);
        // The batch's record of what it writes goes with the batch.
        adds.reset();
        // The save is what names the new file. If the other opening had taken its content away,
        // the inspection would find a record that cannot be decrypted.
        QCOMPARE(first->save(), 0);
        first.reset();
        const Inspection found = Inspector(folder, m_dir->path()).inspect();
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        QCOMPARE(found.tree, sorted(baseTree() << "/B/new.txt=added while the other one opened"));
        QCOMPARE(found.temporaries, QStringList());
    }

    // Temporaries that no journal names stay when a vault opens, whoever wrote them: a name is no proof that
    // their writer is gone (another instance may be writing them right now).
    void openingLeavesTemporariesNoJournalNames()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        std::unique_ptr<ZELVault> v(makeVault(folder, 3));
        const QStringList kept = filesBelow(folder);
        auto *x = item_cast<ZELFile *>(folderAt(v.get(), QStringLiteral("/A"))->getItem(QStringLiteral("x.bin")));
        // Both paths are asked for while the vault is open, because they come from its items. The
        // leftovers below have to lie in the very folders where real temporaries are made.
        const QString content = x->getFullPhysicalFileName();
        const QString index = folderAt(v.get(), QStringLiteral("/A"))->getIndexFilePhysicalName(false);
        v.reset();
        // Temporaries are named ".brelwick-", the name of their target, a dot, twelve hex digits
        // and ".tmp". The set has one for a content file no item has, one for the index of /A, one
        // for the key chain and one for the journal.
        const QStringList leftovers{
            // a killed add: the partial copy of a new content file
            QFileInfo(content).path() + QStringLiteral("/.brelwick-00112233445566778899aabbccddeeff.0123456789ab.tmp"),
            QFileInfo(index).path() + QStringLiteral("/.brelwick-") + QFileInfo(index).fileName() +
                QStringLiteral(".0123456789ab.tmp"),
            folder + QStringLiteral("/.brelwick-keychain.dat.0123456789ab.tmp"),
            folder + QStringLiteral("/.brelwick-journal.dat.0123456789ab.tmp"),
        };
        // Gives the key chain's leftover a finished file to stand beside. The "synclist.dat"
        // further down has none, so both situations are covered.
        makeFile(folder + QStringLiteral("/keychain.dat"), "key chain");
        for (const QString &path : leftovers)
            makeFile(path, QByteArray(700, 'p'));
        // Beside a missing file, the only copy a cut-off rename may have left; and a file of the user's.
        const QString onlyCopy = QStringLiteral(".brelwick-synclist.dat.0123456789ab.tmp");
        makeFile(folder + QLatin1Char('/') + onlyCopy, "sync list");
        makeFile(folder + QStringLiteral("/notes.tmp"), "user");

        // Just the tree is compared. The Inspector expects no "keychain.dat" and reports it as a
        // disagreement, so its list of problems cannot be empty here.
        const Inspection found = Inspector(folder, m_dir->path()).inspect();
        QCOMPARE(found.tree, baseTree());
        QStringList expected = kept;
        for (const QString &path : leftovers)
            expected << QDir(folder).relativeFilePath(path);
        expected << QStringLiteral("notes.tmp") << QStringLiteral("keychain.dat") << onlyCopy;
        expected.sort();
        // The list has to be exactly the files before, the leftovers and the three others, so a
        // file removed by the opening or one added by it would both be noticed.
        QCOMPARE(filesBelow(folder), expected);
    }

    // A save taken back after its vault folder went (a pulled drive) cannot remove its temporaries there: they are
    // handed out once, for removal when the folder is back. Taken back with the folder present, nothing is left.
    void cancelledSaveInAGoneFolderHandsOutItsTemporaries()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        const QString away = m_dir->path() + QStringLiteral("/V-away");
        // No vault is needed here: the journal object works on a bare folder with an "idx" in it.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/idx")));
        const QString here = folder + QStringLiteral("/idx/.brelwick-aa.0123456789ab.tmp");
        const QString cut = folder + QStringLiteral("/idx/.brelwick-bb.0123456789ab.tmp");
        makeFile(here, "index");
        {
            // The journal goes out of scope without having been carried out. That takes the staged
            // replacement back, and the temporary goes with it.
            ZELSaveJournal journal(folder, vaultKey());
            QVERIFY(journal.stageReplacement(here, folder + QStringLiteral("/idx/aa")));
        }
        QVERIFY(!QFileInfo::exists(here));
        QCOMPARE(ZELSaveJournal::takeUnremoved(folder), QStringList());

        makeFile(cut, "index");
        {
            ZELSaveJournal journal(folder, vaultKey());
            QVERIFY(journal.stageReplacement(cut, folder + QStringLiteral("/idx/bb")));
            // The folder is renamed while the journal object still exists, so when it takes the
            // replacement back at the end of the block, the temporary is no longer at the path it
            // knows.
            QVERIFY(QDir().rename(folder, away));
        }
        QVERIFY(QFileInfo::exists(away + QStringLiteral("/idx/.brelwick-bb.0123456789ab.tmp")));
        // The path is relative to the vault folder, so it fits again when the folder returns to
        // its place.
        QCOMPARE(ZELSaveJournal::takeUnremoved(folder),
                 QStringList{QStringLiteral("idx/.brelwick-bb.0123456789ab.tmp")});
        QCOMPARE(ZELSaveJournal::takeUnremoved(folder), QStringList());
    }

    // The vault folder moved away (a rename, as `mv -T` makes it) at each step of a journal save: the save makes
    // no folder at the vault's old place, and once the folder is back the vault opens whole, in its old state or its
    // new one, and the next save completes the change.
    void folderMovedAwayDuringASaveIsNotMadeAgain()
    {
        bool reachedEnd = false;
        // Works as the loop of killTable() does, but counts each step that AtomicFile reports and
        // not just the renames. With moveAt 3 the folder disappears at the third step.
        for (int moveAt = 1; !reachedEnd; ++moveAt)
        {
            QVERIFY2(moveAt < 200, "the save never ran to its end");
            const QString folder = m_dir->path() + QStringLiteral("/V%1").arg(moveAt);
            const QString away = m_dir->path() + QStringLiteral("/away%1").arg(moveAt);
            std::unique_ptr<ZELVault> v(makeVault(folder, 3));
            // The same changes as in the scenario for a save of several folders, so the indexes of
            // /A, /B, /C/D and the root are all due when the folder goes.
            folderAt(v.get(), QStringLiteral("/A"))->renameItem(QStringLiteral("keep.txt"), QStringLiteral("kept.txt"));
            folderAt(v.get(), QStringLiteral("/B"))->deleteItem(QStringLiteral("y.txt"));
            folderAt(v.get(), QStringLiteral("/C/D"))->addFolder(QStringLiteral("N"));
            v->addFolder(QStringLiteral("E"));
            int steps = 0;
            bool moved = false;
            // The folder is moved from inside the save, and false is returned so that the step
            // itself is still tried. The save thus meets a missing folder by itself and is not
            // told to fail.
            AtomicFile::setFailureInjector([&](AtomicFile::Step, const QString &) {
                if (++steps == moveAt && !moved)
                    moved = ::rename(QFile::encodeName(folder).constData(), QFile::encodeName(away).constData()) == 0;
                return false;
            });
            // The result is judged just for a save that was left undisturbed. If the folder went,
            // the save may have failed or may have been past the point where that matters.
            const int saved = v->save();
            AtomicFile::setFailureInjector({});
            const QString where = QStringLiteral("moved at step %1").arg(moveAt);
            if (!moved)
            {
                // Fewer than moveAt steps were made, so the folder stayed where it was and the
                // save has to have succeeded. All its steps were tried in the rounds before.
                QCOMPARE(saved, 0);
                reachedEnd = true;
                continue;
            }
            QVERIFY2(!QFileInfo::exists(folder),
                     qPrintable(where + QStringLiteral(": the vault folder was made again")));
            // The folder goes back under its old name before anything is inspected. The check
            // above made sure that nothing stands in its place.
            QVERIFY(::rename(QFile::encodeName(away).constData(), QFile::encodeName(folder).constData()) == 0);
            const QStringList before = baseTree();
            const QStringList after = sorted({"/A/", "/A/kept.txt=keep", "/A/x.bin=x content", "/B/", "/C/", "/C/D/",
                                              "/C/D/N/", "/C/D/z.txt=zz", "/E/"});
            {
                // A fresh process, before this one saves again.
                const QString copy = m_dir->path() + QStringLiteral("/copy%1").arg(moveAt);
                // The opening may finish a journal, and the vault object is still open on the real
                // folder. A copy shows what another process would find without taking the
                // unfinished work from the save below.
                QVERIFY(brelwick_test::copyTree(folder, copy));
                const Inspection found = Inspector(copy, m_dir->path()).inspect();
                QVERIFY2(found.problems.isEmpty(),
                         qPrintable(where + QStringLiteral(": ") + found.problems.join("; ")));
                QVERIFY2(found.tree == before || found.tree == after,
                         qPrintable(where + QStringLiteral(": ") + found.tree.join(QLatin1Char(' '))));
            }
            // The same vault object saves again, so it still has to know which of its changes did
            // not reach the disk. After this the new tree is the one result allowed.
            QCOMPARE(v->save(), 0);
            v.reset();
            const Inspection found = Inspector(folder, m_dir->path()).inspect();
            QVERIFY2(found.problems.isEmpty(), qPrintable(where + QStringLiteral(": ") + found.problems.join("; ")));
            QVERIFY2(found.tree == after, qPrintable(where + QStringLiteral(": ") + found.tree.join(QLatin1Char(' '))));
        }
    }

    // Two records of one vault name one content file (another program wrote it so, or a damaged copy): deleting
    // one of them, with the other's folder not read yet, leaves the content the other one needs.
    void deletingOneOfTwoRecordsKeepsTheirContent_data()
    {
        QTest::addColumn<uint>("format");
        QTest::newRow("format 3") << 3u;
        QTest::newRow("format 1") << 1u;
    }

    void deletingOneOfTwoRecordsKeepsTheirContent()
    {
        QFETCH(uint, format);
        const QString folder = m_dir->path() + QStringLiteral("/V");
        // Declared outside the block because the id is needed for the path of the content after
        // the vault that used it is closed.
        QUuid shared;
        {
            std::unique_ptr<ZELVault> v(makeVault(folder, format));
            auto *x = item_cast<ZELFile *>(folderAt(v.get(), QStringLiteral("/A"))->getItem(QStringLiteral("x.bin")));
            shared = x->GetId();
            // The same record once more in another folder.
            auto *twin = new ZELFile(folderAt(v.get(), QStringLiteral("/C/D")), ZELItem::FromRecord());
            // The id is what makes the two records name one content file. Sizes and dates are
            // copied as well, so the twin describes that file as correctly as the first record
            // does.
            twin->SetName_imp(QStringLiteral("twin.bin"));
            twin->SetId(shared);
            twin->SetOriginalSize(x->GetOriginalSize_imp());
            twin->SetCurrentSize(x->GetCurrentSize_imp());
            twin->SetCreatedDate(x->GetCreatedDate());
            twin->AssignModifiedDate(x->GetModifiedDate());
            folderAt(v.get(), QStringLiteral("/C/D"))->addItem(twin);
            QCOMPARE(v->save(), 0);
        }
        // A content file is named after its id and lies in a folder named after the first two
        // characters, so a name that starts with "ab" is found in "ab/".
        const QString content = folder + QLatin1Char('/') + Cindral::FileUtils::UuidToFileName(shared).left(2) +
                                QLatin1Char('/') + Cindral::FileUtils::UuidToFileName(shared);
        QVERIFY(QFileInfo::exists(content));
        {
            // Opened anew, so the folder /C/D with the twin has not been asked for when x.bin is
            // deleted and saved. The vault has to find out about the second record by itself.
            ZELVault v(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, vaultKey());
            QCOMPARE(v.readVaultVersion(), 0);
            QCOMPARE(v.load(), 0);
            QVERIFY(folderAt(&v, QStringLiteral("/A"))->deleteItem(QStringLiteral("x.bin")));
            QCOMPARE(v.save(), 0);
        }
        QVERIFY(QFileInfo::exists(content));
        ZELVault v(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, vaultKey());
        QCOMPARE(v.readVaultVersion(), 0);
        QCOMPARE(v.load(), 0);
        // The deletion itself has to have worked. Otherwise the content might have stayed just
        // because its first record did.
        QVERIFY(!folderAt(&v, QStringLiteral("/A"))->getItem(QStringLiteral("x.bin")));
        auto *twin = item_cast<ZELFile *>(folderAt(&v, QStringLiteral("/C/D"))->getItem(QStringLiteral("twin.bin")));
        QVERIFY(twin);
        const QString out = m_dir->path() + QStringLiteral("/twin.out");
        twin->decrypt(out);
        QCOMPARE(readWholeFile(out), QByteArray("x content"));
        // Deleting the last record that names it removes it.
        folderAt(&v, QStringLiteral("/C/D"))->deleteItem(QStringLiteral("twin.bin"));
        // With no record left, the content has no reason to stay. This shows that it was kept
        // before for the twin's sake and not because contents are no longer removed at all.
        QCOMPARE(v.save(), 0);
        BRELWICK_TRY_VERIFY(!QFileInfo::exists(content));
    }

    // A journal is outside input: paths that leave the vault folder, damaged or foreign journals are not
    // acted on, and the vault opens in the state its files describe.
    void hostileJournalsAreNotFollowed_data()
    {
        // "from" and "to" form the first step of a journal. The second step, the removal of a file
        // beside the vault folder, is the same in all rows.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("damage");
        QTest::newRow("parent folder") << ".brelwick-x.0123456789ab.tmp"
                                       << "../victim" << false;
        QTest::newRow("absolute") << ".brelwick-x.0123456789ab.tmp"
                                  << "/tmp/victim" << false;
        // Both paths stay inside the vault folder and the names match each other. What is wrong is
        // the depth, two folders below the root.
        QTest::newRow("deep") << "a/b/.brelwick-x.0123456789ab.tmp"
                              << "a/b/victim" << false;
        // "ln" is a link that leads out of the vault folder, so a path without any ".." still ends
        // outside it.
        QTest::newRow("linked subfolder") << "ln/.brelwick-victim.0123456789ab.tmp"
                                          << "ln/victim" << false;
        // The source does not have the name of a temporary. The row after it has one, but in
        // another folder and not named after its target.
        QTest::newRow("not a temporary") << "notes.txt"
                                         << "index.dat" << false;
        QTest::newRow("other folder") << "ab/.brelwick-x.0123456789ab.tmp"
                                      << "index.dat" << false;
        // Here the names fit together, and the journal is spoilt after its digest was made.
        QTest::newRow("damaged") << ".brelwick-index.dat.0123456789ab.tmp"
                                 << "index.dat" << true;
    }

    void hostileJournalsAreNotFollowed()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, damage);
        const QString folder = m_dir->path() + QStringLiteral("/V");
        delete makeVault(folder, 3);
        const QString outside = m_dir->path() + QStringLiteral("/victim");
        makeFile(outside, "outside");
        // The link leads to the test's own folder, where "victim" lies. Following it would replace
        // or remove that file.
        QVERIFY(QFile::link(m_dir->path(), folder + QStringLiteral("/ln")));
        // The source is created in each row, so a step cannot fail merely because its file is
        // missing. For a name without a folder path() gives ".", which still points into the vault
        // folder.
        makeFile(folder + QLatin1Char('/') + QFileInfo(from).path() + QLatin1Char('/') + QFileInfo(from).fileName(),
                 "garbage");
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            // The numbers after the first are the version, the count of steps and then the steps.
            // Kind 1 renames the first path to the second, and kind 2 removes its second path and
            // leaves the first empty.
            out << quint32(0x424a524e) << quint32(1) << quint32(2) << quint8(1) << from << to << quint8(2) << QString()
                << QStringLiteral("../victim");
        }
        bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
        // Changed after the digest was taken, so the two no longer agree. Byte 12 is the kind and
        // bytes 13 to 16 hold the length of the first string, so byte 14 goes from 0 to 0x55 and
        // makes that length huge.
        if (damage)
            bytes[14] = char(bytes[14] ^ 0x55);
        makeFile(ZELSaveJournal::journalPath(folder), bytes);

        const Inspection found = Inspector(folder, m_dir->path()).inspect();
        // The problems are not checked, because the journal that stays behind is itself a file the
        // Inspector does not expect.
        QCOMPARE(found.tree, baseTree());
        QCOMPARE(readWholeFile(outside), QByteArray("outside"));
        // Not proven the vault's own journal: left as it was.
        QCOMPARE(readWholeFile(ZELSaveJournal::journalPath(folder)), bytes);
        // The link has to be there still, as a link. A replacement under its name would be a
        // change to the folder even if the file outside stayed whole.
        QVERIFY(QFileInfo(folder + QStringLiteral("/ln")).isSymLink());
    }

    // The journals of the password change and of a restore are outside input too: with a good trailer, a step
    // that leaves their folder, a source that is not one of the temporaries the operation makes, or a swap the
    // restore never writes is refused and nothing changes, the journal included. ("@" stands for the sandbox; the vault
    // "Home" holds a vault, "Home.restoring_7" garbage.)
    void hostileRenameJournalsAreNotFollowed_data()
    {
        // Chooses which of the two journals is planted and which operation then reads it.
        QTest::addColumn<bool>("password");
        QTest::addColumn<QStringList>("steps"); // from, to, from, to, ...
        // "@" is replaced by the sandbox folder when the test runs, since that path is not known
        // while the rows are made.
        const QString settings = QStringLiteral("@/Brelwick Settings/");
        const QString planted = QStringLiteral(".brelwick-config.dat.0123456789ab.tmp");
        QTest::newRow("password: parent folder")
            << true << QStringList{settings + "../baitdir/" + planted, settings + "../baitdir/config.dat"};
        QTest::newRow("password: another folder")
            << true << QStringList{"@/baitdir/" + planted, "@/baitdir/config.dat"};
        QTest::newRow("password: linked folder in the settings folder")
            << true << QStringList{settings + "ln/" + planted, settings + "ln/config.dat"};
        QTest::newRow("password: relative") << true << QStringList{"baitdir/" + planted, "baitdir/config.dat"};
        QTest::newRow("password: garbage over the list")
            << true << QStringList{settings + "garbage.bin", settings + "filesystem.dat"};
        // The source is a real temporary by its name, but one made for "config.dat", while the
        // target is "filesystem.dat".
        QTest::newRow("password: another file's temporary over the list")
            << true << QStringList{settings + planted, settings + "filesystem.dat"};
        QTest::newRow("password: a file it never writes")
            << true << QStringList{settings + ".brelwick-notes.txt.0123456789ab.tmp", settings + "notes.txt"};
        // "baitdir" has no "index.dat", which is what sets it apart from the two vault folders in
        // the sandbox.
        QTest::newRow("password: key chain of a folder that holds no vault")
            << true << QStringList{"@/baitdir/.brelwick-keychain.dat.0123456789ab.tmp", "@/baitdir/keychain.dat"};
        // In this folder "keychain.dat" is a link into "baitdir", so the names are right and the
        // target is not a plain file.
        QTest::newRow("password: key chain over a link")
            << true
            << QStringList{"@/Brelwick Vault/.brelwick-keychain.dat.0123456789ab.tmp", "@/Brelwick Vault/keychain.dat"};
        QTest::newRow("restore: the vault moved to a copy's name, garbage in")
            << false << QStringList{"@/Home", "@/Home.restoring_3", "@/Home.restoring_7", "@/Home"};
        QTest::newRow("restore: garbage swapped in")
            << false << QStringList{"@/Home", "@/Home.replaced", "@/Home.restoring_7", "@/Home"};
        QTest::newRow("restore: a folder outside swapped in")
            << false << QStringList{"@/Home", "@/Home.replaced", "@/outside", "@/Home"};
        // The source begins with the name of a proper copy, and just the ".." behind it leads to
        // another folder. A comparison of the beginnings alone would let it pass.
        QTest::newRow("restore: parent folder")
            << false << QStringList{"@/Home", "@/Home.replaced", "@/Home.restoring/../outside", "@/Home"};
        QTest::newRow("restore: the vault moved out")
            << false << QStringList{"@/Home", "@/outside/Home", "@/Home.restoring_7", "@/Home"};
        // "Home.restoring_2" has a fitting name but is a link to the folder "outside".
        QTest::newRow("restore: a linked copy swapped in")
            << false << QStringList{"@/Home", "@/Home.replaced", "@/Home.restoring_2", "@/Home"};
        QTest::newRow("restore: one step") << false << QStringList{"@/Home.restoring_7", "@/Home.replaced"};
        // A copy counts as moved in already only when the vault it replaced was put aside before it.
        QTest::newRow("restore: a swap whose copy never was")
            << false << QStringList{"@/Home", "@/Home.replaced_3", "@/Home.restoring", "@/Home"};
        QTest::newRow("restore: an undo with nothing put aside")
            << false << QStringList{"@/Home", "@/Home.restoring_4", "@/Home.replaced", "@/Home"};
        QTest::newRow("password: a folder under a key chain's temporary name")
            << true
            << QStringList{"@/Second Vault/.brelwick-keychain.dat.0123456789ab.tmp", "@/Second Vault/keychain.dat"};
    }

    void hostileRenameJournalsAreNotFollowed()
    {
        QFETCH(bool, password);
        QFETCH(QStringList, steps);
        const QString root = m_dir->path() + QStringLiteral("/sandbox");
        const QString settings = root + QStringLiteral("/Brelwick Settings");
        // Each folder and file set up from here on belongs to one or more of the rows, and the
        // whole sandbox is built for each row. A step is therefore refused for what it asks and
        // not because its files are missing.
        makeFile(settings + QStringLiteral("/filesystem.dat"), "list");
        makeFile(settings + QStringLiteral("/config.dat"), "config");
        makeFile(root + QStringLiteral("/baitdir/config.dat"), "bait");
        makeFile(root + QStringLiteral("/baitdir/keychain.dat"), "bait chain");
        for (const QString &name : {QStringLiteral(".brelwick-config.dat.0123456789ab.tmp"),
                                    QStringLiteral(".brelwick-keychain.dat.0123456789ab.tmp")})
            makeFile(root + QStringLiteral("/baitdir/") + name, "planted");
        QVERIFY(QFile::link(root + QStringLiteral("/baitdir"), settings + QStringLiteral("/ln")));
        makeFile(root + QStringLiteral("/Brelwick Vault/index.dat"), "index");
        makeFile(root + QStringLiteral("/Brelwick Vault/.brelwick-keychain.dat.0123456789ab.tmp"), "planted");
        QVERIFY(QFile::link(root + QStringLiteral("/baitdir/keychain.dat"),
                            root + QStringLiteral("/Brelwick Vault/keychain.dat")));
        makeFile(root + QStringLiteral("/Second Vault/index.dat"), "index");
        // The temporary's name belongs to a folder here, with a file inside. The last row asks for
        // this folder to be renamed to "keychain.dat".
        makeFile(root + QStringLiteral("/Second Vault/.brelwick-keychain.dat.0123456789ab.tmp/inside"), "planted");
        makeFile(settings + QStringLiteral("/garbage.bin"), "garbage");
        makeFile(settings + QStringLiteral("/.brelwick-config.dat.0123456789ab.tmp"), "planted");
        makeFile(settings + QStringLiteral("/.brelwick-notes.txt.0123456789ab.tmp"), "planted");
        // Two complete folders of the same shape, so "outside" would pass for a vault if it were
        // swapped in. The texts contain the folder's name, which keeps the files of the two apart.
        for (const QString &vault : {QStringLiteral("/Home"), QStringLiteral("/outside")})
            for (const QString &name : {QStringLiteral("index.dat"), QStringLiteral("version.dat"),
                                        QStringLiteral("keychain.dat"), QStringLiteral("ab/content")})
                makeFile(root + vault + QLatin1Char('/') + name, (vault + QLatin1Char(' ') + name).toUtf8());
        makeFile(root + QStringLiteral("/Home.restoring_7/garbage"), "garbage");
        QVERIFY(QFile::link(root + QStringLiteral("/outside"), root + QStringLiteral("/Home.restoring_2")));

        QList<QPair<QString, QString>> stored;
        // Takes the flat list two entries at a time: entries 0 and 1 form the first step, 2 and 3
        // the second. "@" becomes the sandbox path on both sides.
        for (int i = 0; i + 1 < steps.size(); i += 2)
            stored.append({QString(steps.at(i)).replace(QLatin1Char('@'), root),
                           QString(steps.at(i + 1)).replace(QLatin1Char('@'), root)});
        const QString journal =
            password ? settings + QStringLiteral("/passwordchange.dat") : ZELVault::restoreJournalPath(root + "/Home");
        makeFile(journal, renameJournal(stored));
        // Taken after the journal was planted, so the comparison at the end covers the journal
        // too: it may be neither removed nor rewritten.
        const QStringList before = entriesBelow(root);

        // A login with some password finishes a change; a vault's key opens the vault in place.
        if (password)
            QVERIFY(MainWindow::finishPasswordChange(settings, ZELKey(QStringLiteral("some password"))));
        else
            ZELVault::finishInterruptedRestore(root + QStringLiteral("/Home"), ZELKey());

        // Nothing is proven the operation's own: the journal and everything else stay as they were.
        QCOMPARE(entriesBelow(root), before);
    }

    // A root index that is a link loads nothing from where it leads: the vault is damaged, as it is when a
    // content file or a folder index is a link.
    void linkedRootIndexIsDamage()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        // Just the files are needed, so the vault object is deleted at once.
        delete makeVault(folder, 3);
        const QString outside = m_dir->path() + QStringLiteral("/index.copy");
        // The index itself is whole and was written by this vault. If the link were followed, the
        // vault would load without trouble, so a failed load shows that the link is what was
        // refused.
        QVERIFY(QFile::rename(folder + QStringLiteral("/index.dat"), outside));
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/index.dat")));
        const QByteArray before = readWholeFile(outside);
        ZELVault v(nullptr, QStringLiteral("V"), folder, ZELCipherAES128, vaultKey());
        // version.dat is still a real file and can be read. The damage is noticed when the root
        // index is loaded.
        QCOMPARE(v.readVaultVersion(), 0);
        QCOMPARE(v.load(), 1);
        QVERIFY(v.children().isEmpty());
        // The file the link leads to has to be unchanged, and the link has to be still in place,
        // so nothing was written through it or over it.
        QCOMPARE(readWholeFile(outside), before);
        QVERIFY(QFileInfo(folder + QStringLiteral("/index.dat")).isSymLink());
    }

    // A journal with a good hash whose step renames over a link or a folder, or removes one, is refused and
    // removed unacted: the next save of the open vault goes on, and nothing outside moves.
    void journalOverLinkOrFolderIsRefused_data()
    {
        QTest::addColumn<quint8>("kind");
        QTest::addColumn<QString>("target");
        QTest::newRow("rename over a link") << quint8(1) << "linked.dat";
        QTest::newRow("rename over a folder") << quint8(1) << "zz";
        QTest::newRow("remove a link") << quint8(2) << "linked.dat";
        QTest::newRow("remove a folder") << quint8(2) << "zz";
    }

    void journalOverLinkOrFolderIsRefused()
    {
        QFETCH(quint8, kind);
        QFETCH(QString, target);
        const QString folder = m_dir->path() + QStringLiteral("/V");
        // Stays open here, so it is a save that meets the planted journal and not an opening.
        std::unique_ptr<ZELVault> v(makeVault(folder, 3));
        const QString outside = m_dir->path() + QStringLiteral("/victim");
        makeFile(outside, "outside");
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/linked.dat")));
        makeFile(folder + QStringLiteral("/zz/keep.bin"), "kept");
        // The temporary is named after its target and lies in the same folder, so the step is well
        // formed. The target being a link or a folder is the one thing wrong with it.
        const QString temporary = QStringLiteral(".brelwick-") + target + QStringLiteral(".0123456789ab.tmp");
        makeFile(folder + QLatin1Char('/') + temporary, "hostile");
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            // A journal with one step. A removal has no source, so its first string is empty.
            out << quint32(0x424a524e) << quint32(1) << quint32(1) << kind << (kind == 1 ? temporary : QString())
                << target;
        }
        bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
        makeFile(ZELSaveJournal::journalPath(folder), bytes);

        v->addFolder(QStringLiteral("E"));
        // The refused journal must not hold up the save. Its own change, the folder E, has to
        // reach the disk.
        QCOMPARE(v->save(), 0);
        QVERIFY(!QFileInfo::exists(ZELSaveJournal::journalPath(folder)));
        QCOMPARE(readWholeFile(outside), QByteArray("outside"));
        QVERIFY(QFileInfo(folder + QStringLiteral("/linked.dat")).isSymLink());
        QCOMPARE(readWholeFile(folder + QStringLiteral("/zz/keep.bin")), QByteArray("kept"));
        v.reset();
        // Reopened, the vault holds the save; the refused journal's temporary is no proven one of ours and stays.
        const Inspection found = Inspector(folder, m_dir->path()).inspect();
        // The link, the file in "zz" and the temporary are unknown to the Inspector and would be
        // listed as a disagreement, so just the tree is compared.
        QCOMPARE(found.tree, sorted(baseTree() << QStringLiteral("/E/")));
        QCOMPARE(readWholeFile(folder + QLatin1Char('/') + temporary), QByteArray("hostile"));
    }

    // A journal of the right form that no holder of the vault's key wrote (put into a shared vault folder by
    // anyone who can write there, or left by an older program) removes nothing, though it names every file of
    // the vault for removal: it is finished without its removals, at the opening or at the next save of the open
    // vault, and the vault holds every item.
    void journalWithoutTheKeysProofRemovesNothing_data()
    {
        // Three kinds of proof, each met by an opening and by a save, give six rows.
        QTest::addColumn<QString>("proof");
        QTest::addColumn<bool>("open"); // planted while the vault is open, finished by its next save
        for (const bool open : {false, true})
            for (const char *proof : {"none", "under another key", "zeros"})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(proof), open ? "next save" : "opening")))
                    << QString::fromLatin1(proof) << open;
    }

    void journalWithoutTheKeysProofRemovesNothing()
    {
        QFETCH(QString, proof);
        QFETCH(bool, open);
        const QString folder = m_dir->path() + QStringLiteral("/V");
        std::unique_ptr<ZELVault> v(makeVault(folder, 3));
        // For the opening rows the vault is closed before the journal is planted. In the others it
        // stays open and finds the journal at its next save.
        if (!open)
            v.reset();
        const QStringList files = filesBelow(folder);
        // Makes sure that there is something to lose. The list includes index.dat and version.dat,
        // so carrying the journal out would leave no vault at all.
        QVERIFY(files.size() > 6);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_9);
            // The row "none" is a version 1 journal, which goes without a proof. The two others
            // are version 2 and carry 32 bytes between the steps and the digest.
            out << quint32(0x424a524e) << quint32(proof == QLatin1String("none") ? 1 : 2) << quint32(files.size());
            for (const QString &rel : files)
                out << quint8(2) << QString() << rel;
        }
        // This proof is computed in the right way over the right bytes, and just the key is
        // another one. It shows that the proof is checked against the vault's key and not merely
        // for its presence.
        if (proof == QLatin1String("under another key"))
            bytes.append(QMessageAuthenticationCode::hash(bytes, QByteArray(32, 'k'), QCryptographicHash::Sha256));
        else if (proof == QLatin1String("zeros"))
            bytes.append(QByteArray(32, '\0'));
        // Added last, over the steps and the proof together, so the digest is right in each row
        // and the missing proof is the one reason to hold back.
        bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
        makeFile(ZELSaveJournal::journalPath(folder), bytes);

        QStringList tree = baseTree();
        if (open)
        {
            // Gives the save something to write, so that it runs and comes upon the journal.
            v->addFolder(QStringLiteral("E"));
            QCOMPARE(v->save(), 0);
            QVERIFY(!QFileInfo::exists(ZELSaveJournal::journalPath(folder)));
            for (const QString &rel : files)
                QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + rel), qPrintable(rel));
            v.reset();
            tree = sorted(tree << QStringLiteral("/E/"));
        }
        const Inspection found = Inspector(folder, m_dir->path()).inspect();
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        QCOMPARE(found.tree, tree);
        // The full list is compared for the opening alone. In the other rows the save has added
        // the index of the new folder E, so the lists differ by right.
        if (!open)
            QCOMPARE(filesBelow(folder), files);
    }

    // A save of the program's own, cut off after its journal was written, still makes its removals when the vault
    // opens next; an opening with a key that is not the vault's (it proves nothing about the journal) leaves the
    // journal untouched for it.
    void ownJournalMakesItsRemovals()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        const QString journal = ZELSaveJournal::journalPath(folder);
        std::unique_ptr<ZELVault> v(makeVault(folder, 3));
        ZELItemContainer *b = folderAt(v.get(), QStringLiteral("/B"));
        // The paths are read before the deletions below, because afterwards there is no item left
        // to ask.
        const QString content = item_cast<ZELFile *>(b->getItem(QStringLiteral("y.txt")))->getFullPhysicalFileName();
        const QString index = folderAt(v.get(), QStringLiteral("/C/D"))->getIndexFilePhysicalName(false);
        b->deleteItem(QStringLiteral("y.txt"));
        folderAt(v.get(), QStringLiteral("/C"))->deleteItem(QStringLiteral("D"));
        const QString rootIndex = folder + QStringLiteral("/index.dat");
        // Fails the one rename that puts the new root index in place. By then the journal has been
        // written, so the save stops between the decision and its completion.
        AtomicFile::setFailureInjector([rootIndex](AtomicFile::Step step, const QString &target) {
            return step == AtomicFile::StepRename && target == rootIndex;
        });
        // The result is not checked here. What counts is the state on disk, which the next checks
        // establish: the journal is there and the files to be removed are too.
        v->save();
        AtomicFile::setFailureInjector({});
        v.reset();
        QVERIFY(QFileInfo::exists(journal));
        QVERIFY(QFileInfo::exists(content));
        QVERIFY(QFileInfo::exists(index));
        const QByteArray written = readWholeFile(journal);

        {
            // This opening has to fail and to change nothing. Its block ends before the vault is
            // opened with the right key, which still needs the journal as it was written.
            ZELVault stranger(nullptr, QStringLiteral("V"), folder, ZELCipherAES128,
                              ZELKey(QStringLiteral("not the vault's key")));
            QCOMPARE(stranger.readVaultVersion(), 0);
            QVERIFY(stranger.load() != 0);
        }
        QCOMPARE(readWholeFile(journal), written);
        QVERIFY(QFileInfo::exists(content));

        // Opened with the vault's own key, the journal is finished. The Inspector would also
        // report the content of /C/D/z.txt if it had been left behind, although no line below asks
        // for that file.
        const Inspection found = Inspector(folder, m_dir->path()).inspect();
        QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
        QCOMPARE(found.tree, sorted({"/A/", "/A/keep.txt=keep", "/A/x.bin=x content", "/B/", "/C/"}));
        QVERIFY(!QFileInfo::exists(journal));
        QVERIFY(!QFileInfo::exists(content));
        QVERIFY(!QFileInfo::exists(index));
    }

    // A save that gives the vault a new name replaces "version.dat", the file whose lock keeps the saves of programs
    // sharing the vault folder apart. While it replaces the file, the new one is locked already; another program's
    // save that waited on the old file then locks the new one. So no moment lets a third save in beside one of them.
    void newVersionFileKeepsSavesApart()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        std::unique_ptr<ZELVault> v(makeVault(folder, 3));
        const QString version = folder + QStringLiteral("/version.dat");
        v->SetName(QStringLiteral("Renamed"));
        v->saveVersionWithNextSave();
        // Guards `reached` and `released`, through which the test thread and the saving thread
        // take turns. The save reports where it stands and waits, and the test looks around and
        // lets it go on.
        std::mutex gate;
        std::condition_variable changed;
        int reached = 0; // 1: the journal is written next, 2: the root index is renamed next
        int released = 0;
        // Runs on the thread that saves and holds it just before two of its renames. It returns
        // false in every case, so no step fails and the save is merely slowed down.
        AtomicFile::setFailureInjector([&](AtomicFile::Step step, const QString &target) {
            if (step != AtomicFile::StepRename)
                return false;
            const int at = target.endsWith(QLatin1String("/journal.dat"))    ? 1
                           : target == folder + QStringLiteral("/index.dat") ? 2
                                                                             : 0;
            if (at == 0)
                return false;
            std::unique_lock<std::mutex> lock(gate);
            reached = at;
            changed.notify_all();
            // Waits for a number at least as high as its own, so releasing 2 would also free a
            // save that is still held at 1.
            changed.wait(lock, [&] { return released >= at; });
            return false;
        });
        // Comes back with false after the time limit, so a save that never reaches the point gives
        // a failed check and not a test that hangs.
        const auto waitFor = [&](int at) {
            std::unique_lock<std::mutex> lock(gate);
            return changed.wait_for(lock, std::chrono::milliseconds(brelwick_test::scaledMs(20000)),
                                    [&] { return reached >= at; });
        };
        const auto release = [&](int at) {
            std::lock_guard<std::mutex> lock(gate);
            released = at;
            changed.notify_all();
        };
        // Starts at -1, which is not the 0 of a successful save, so a thread that never stored its
        // result is not taken for a success.
        std::atomic<int> saved{-1};
        std::thread saving([&] { saved = v->save(); });
        // Another program's save starts waiting on the old file.
        QVERIFY(waitFor(1));
        Cindral::FolderLock other;
        std::atomic<int> otherResult{-1};
        std::thread waiting([&] { otherResult = int(ZELSaveJournal::lockFolder(folder, other, 20000)); });
        // Gives the second thread time to open the old version file and to begin waiting for its
        // lock while the first save stands still.
        QThread::msleep(200);
        release(1);
        QVERIFY(waitFor(2));
        // Asked while the save stands before the rename of the root index. The answer is kept and
        // judged after both threads have been joined, because a failed check would leave the
        // function at once.
        const bool busyDuringTheSwitch = ZELSaveJournal::isFolderBusy(folder);
        release(2);
        saving.join();
        waiting.join();
        // Removed after both threads are done, since the injector refers to the mutex and the
        // other variables of this function.
        AtomicFile::setFailureInjector({});
        QCOMPARE(saved.load(), 0);
        QVERIFY2(busyDuringTheSwitch, "the new version file was free while the save that made it ran");
        QCOMPARE(otherResult.load(), int(Cindral::FolderLock::Held));
        // The first save is over, so the lock seen here is that of `other`. The folder counts as
        // busy just if that lock is on the file now called version.dat and not on the one it
        // replaced.
        QVERIFY2(ZELSaveJournal::isFolderBusy(folder), "the waiting save holds the lock of a file that is gone");
        other.release();
        v.reset();
        // The name given here is neither the old nor the new one, so "Renamed" can come from
        // nowhere but the files.
        ZELVault fresh(nullptr, QStringLiteral("fresh"), folder, ZELCipherAES128, vaultKey());
        QCOMPARE(fresh.load(), 0);
        QCOMPARE(fresh.GetName(), QStringLiteral("Renamed"));
        QFile file(version);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_5_9);
        quint32 format = 0;
        QUuid id;
        qint32 type = 0, cipher = 0;
        QString name;
        in >> format >> id >> type >> cipher >> name;
        QCOMPARE(name, QStringLiteral("Renamed"));
    }

    // A save that gave the vault a new name was cut off before its new "version.dat" took the old one's place. The next
    // save finishes that step first, under the lock of the old file; from then on it holds the new file's lock, or a
    // third save would get in beside it.
    void finishedVersionFileIsLockedByTheSaveThatFinishedIt()
    {
        const QString folder = m_dir->path() + QStringLiteral("/V");
        const QString version = folder + QStringLiteral("/version.dat");
        std::unique_ptr<ZELVault> v(makeVault(folder, 3));
        v->SetName(QStringLiteral("Renamed"));
        v->saveVersionWithNextSave();
        // Fails the rename onto version.dat and nothing else. The journal stays behind with that
        // step still to be done.
        AtomicFile::setFailureInjector([version](AtomicFile::Step step, const QString &target) {
            return step == AtomicFile::StepRename && target == version;
        });
        v->save();
        AtomicFile::setFailureInjector({});
        v.reset();
        QVERIFY(QFileInfo::exists(ZELSaveJournal::journalPath(folder)));
        // The old file's bytes, kept to show below that it was replaced when the transaction
        // began.
        const QByteArray before = readWholeFile(version);
        {
            // Creating the transaction locks the folder and finishes the journal found in it,
            // before anything of its own is written. The checks that follow look at the folder
            // while the transaction still holds its lock.
            ZELSaveJournal::Use transaction(folder, vaultKey());
            QVERIFY(transaction.isUsable());
            QVERIFY(!QFileInfo::exists(ZELSaveJournal::journalPath(folder)));
            QVERIFY(readWholeFile(version) != before);
            QVERIFY2(ZELSaveJournal::isFolderBusy(folder), "the save holds the lock of a version file that is gone");
            // Nothing of its own was to be saved, so the transaction is given up. The end of the
            // block then frees the folder, which the next check confirms.
            transaction.cancel();
        }
        QVERIFY(!ZELSaveJournal::isFolderBusy(folder));
        ZELVault fresh(nullptr, QStringLiteral("fresh"), folder, ZELCipherAES128, vaultKey());
        QCOMPARE(fresh.load(), 0);
        QCOMPARE(fresh.GetName(), QStringLiteral("Renamed"));
    }

    // With 0 bytes free, adding and replacing say that the disk is full, and lose nothing.
    void fullDiskSaysDiskIsFull()
    {
        if (qEnvironmentVariableIsSet("BRELWICK_FULLDISK_CHILD"))
        {
            const QString mnt = qEnvironmentVariable("BRELWICK_FULLDISK_CHILD");
            const QString folder = mnt + QStringLiteral("/V");
            std::unique_ptr<ZELVault> v(makeVault(folder, 3));
            auto *a = folderAt(v.get(), QStringLiteral("/A"));
            auto *x = item_cast<ZELFile *>(a->getItem(QStringLiteral("x.bin")));
            // Both sources are written before the volume is filled, so the failures below come
            // from writing into the vault and not from preparing the files.
            const QString source = plain("replacement", QStringLiteral("x.bin"));
            const QString added = plain("added", QStringLiteral("added.txt"));
            // Fill the volume to its last byte.
            QFile filler(mnt + QStringLiteral("/filler"));
            // Unbuffered, so that a write which no longer fits comes back short at once. With a
            // buffer the shortage might be noticed only later, and the loops would go on too long.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            // Blocks of 4096 bytes fill the volume quickly. When one no longer fits, the loop
            // below adds single bytes until there is no room for one more.
            while (filler.write(block) == block.size())
            {
            }
            while (filler.write(block.constData(), 1) == 1)
            {
            }
            filler.close();
            // The first replaces the content of a file that is already saved, and the second adds
            // a new file. Both have to fail with the same message.
            const QList<std::function<void()>> actions{[&] { x->encrypt(source); },
                                                       [&] { a->addFile(added)->encrypt(added); }};
            for (const auto &action : actions)
            {
                try
                {
                    action();
                    QFAIL("no exception");
                }
                catch (const ZELException &e)
                {
                    QCOMPARE(e.message(), QStringLiteral("Disk is full."));
                }
            }
            // Makes room again before the inspection, because the Inspector writes its decrypted
            // output to this volume.
            QVERIFY(QFile::remove(mnt + QStringLiteral("/filler")));
            // Closed without a save, so the record of the file that could not be added is dropped.
            // The saved tree has to be the one from the start.
            v.reset();
            const Inspection found = Inspector(folder, mnt).inspect();
            QVERIFY2(found.problems.isEmpty(), qPrintable(found.problems.join("; ")));
            QCOMPARE(found.tree, baseTree());
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The value is the folder handed to runOnSmallVolume() as well, and the child builds its
        // vault below that path.
        env.insert(QStringLiteral("BRELWICK_FULLDISK_CHILD"), m_dir->path());
        const brelwick_test::SmallVolumeRun run =
            brelwick_test::runOnSmallVolume(m_dir->path(), 1024, QStringLiteral("fullDiskSaysDiskIsFull"), env);
        // Where the small volume cannot be provided, the test is skipped with the reason given and
        // not counted as a failure.
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        // Asked before the exit code, which says nothing about a child that did not finish. In
        // both checks the child's output is the failure message.
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included here, after the class.
BRELWICK_TEST_MAIN(TestSaveJournal)
#include "tst_savejournal.moc"
