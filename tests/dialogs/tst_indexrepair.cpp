/*
 * Damages vaults built in a temporary folder and checks that the index repair brings back the
 * expected tree, or refuses and leaves the files' bytes alone. A table of named cases pairs a
 * damaging function with the outcome it should lead to; prepare() builds the vault, applies the
 * function and closes it, so the repair starts from what is on disk. Results are judged by
 * inspecting the folder again and comparing a sorted listing with the expected one. Further tests
 * lose the root index after user edits, stop a child process at successive renames, and drive the
 * repair through its dialog. Failure hooks are static, so cleanup() has to clear them between
 * tests.
 */
#include "modaldriver.h"
#include "testfiles.h"
#include "testmain.h"
#include "vaultfixture.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zeltimeouts.h"
#include "dialogs/vaultindexrepair.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelsyncprogressdialog.h"
#include "sync/zelvaultproperty.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>

using brelwick_test::ModalDriver;
using Cindral::AtomicFile;
using Cindral::FileUtils;

namespace
{
// Folders end in a slash and files read path=content, so one string comparison covers both place
// and bytes. This must describe the same files as baseFiles(); change the two together.
QStringList baseTree()
{
    QStringList t{"/A/",   "/A/keep.txt=keep", "/A/x.bin=x content", "/B/", "/B/y.txt=y", "/C/",
                  "/C/D/", "/C/D/z.txt=zz",    "/t.txt=top"};
    // Listings are compared element by element, so order counts.
    t.sort();
    return t;
}

// Entries must match in full, as in "/B/y.txt=y"; a string that matches nothing is passed over
// silently, so a typing error here shows up only as a failed comparison later.
QStringList without(QStringList list, const QStringList &gone)
{
    for (const QString &g : gone)
        list.removeAll(g);
    return list;
}

// Folders are not listed, yet baseTree() expects /A/, /B/, /C/ and /C/D/, which come from the file
// paths. The lengths of "x content" (9) and "top" (3) are also checked in repairTable().
fixture::Files baseFiles()
{
    return {
        {"/A/x.bin", "x content"}, {"/A/keep.txt", "keep"}, {"/B/y.txt", "y"}, {"/C/D/z.txt", "zz"}, {"/t.txt", "top"}};
}

QStringList allFiles(const QString &folder)
{
    QStringList out;
    // Without QDir::Hidden, names starting with a dot would be missing from the before and after
    // snapshots.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    // The iterator promises no order, so sorting makes two calls comparable.
    out.sort();
    return out;
}

// Carries what a case did from its damage function to the checks. The vault pointer is valid only
// while the damage function runs; prepare() deletes the vault and nulls the pointer before handing
// this back.
struct Damage
{
    QString folder;
    QString scratch;
    ZELVault *vault = nullptr; // the built vault, loaded
    QStringList extraFiles;    // files the case added, which must stay as they are
    // Key used to open the vault for the repair, or, with swapKey set, the one put in place after
    // opening with the right key.
    ZELKey repairKey = fixture::vaultKey();
    bool cancel = false;
    bool swapKey = false; // the vault opens with its key, which is then replaced (as a lock in the read-only mode does)
    QString unreadable;   // a folder whose listing fails
    // Stays null when the forgotten path is a folder, since forget() fills it only for a file.
    QUuid orphanId;       // remembered by the orphan cases
    QDateTime orphanCreated;
    QStringList contentFiles; // of every file item as built
};

// Splits at the last slash: "/C/D/z.txt" gives folder "/C/D" and name "z.txt", while "/t.txt"
// gives an empty folder part, replaced by "/". The parent folder must exist, as its pointer is
// used unchecked. forget() relies on a null result when the path names a folder.
ZELFile *fileAt(ZELVault *v, const QString &path)
{
    return item_cast<ZELFile *>(
        v->getItemContainer(path.section('/', 0, -2).isEmpty() ? QStringLiteral("/") : path.section('/', 0, -2))
            ->getItem(path.section('/', -1)));
}

// Content that an index lost was written before the index's last save; unnamed content written after it is
// what an add killed before its save leaves, which opening removes.
void dateBeforeLastSave(const QString &path)
{
    // One hour back puts the file clearly before the save. On failure QCOMPARE leaves only this
    // function; the callers carry on with the test marked as failed.
    QCOMPARE(Cindral::FileUtils::setModificationTime(path, QDateTime::currentDateTime().addSecs(-3600)), 0);
}

// Takes an item out of the index while its content files stay: an index that lost it.
void forget(Damage &d, const QString &path)
{
    // The bytes must be read before the deletion, because deleting and saving can remove files
    // from the disk that are needed again below.
    const QStringList before = allFiles(d.folder);
    QMap<QString, QByteArray> bytes;
    for (const QString &p : before)
        bytes.insert(p, brelwick_test::readWholeFile(p));
    if (ZELFile *f = fileAt(d.vault, path))
    {
        // Read now, since the item no longer exists once deleteItem() has run; repairTable() later
        // expects the same id and date on the restored file.
        d.orphanId = f->GetId();
        d.orphanCreated = f->GetCreatedDate();
    }
    const QString parent = path.section('/', 0, -2).isEmpty() ? QStringLiteral("/") : path.section('/', 0, -2);
    ZELItemContainer *c = d.vault->getItemContainer(parent);
    QVERIFY(c && c->deleteItem(path.section('/', -1)));
    QCOMPARE(d.vault->save(), 0);
    // Put back what the deletion removed, except index files the save rewrote anyway.
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        if (!QFileInfo::exists(it.key()))
        {
            brelwick_test::makeFile(it.key(), it.value());
            // A file written just now would be newer than the save above and would be taken for
            // the leftover of an interrupted add.
            dateBeforeLastSave(it.key());
        }
}

// The path must still be in the index, so a case has to call this before forgetting that file.
QString contentOf(ZELVault *v, const QString &path)
{
    return fileAt(v, path)->getFullPhysicalFileName();
}

// One row of the table. The damage function gets a loaded vault and may change it, its files on
// disk and the fields of Damage that steer the repair.
struct Case
{
    uint format;
    std::function<void(Damage &)> damage;
    VaultIndexRepair::Outcome outcome;
    // Expected listing after the run. Left empty for a refused or cancelled case it skips the
    // inspection, and the byte comparison alone decides; a repaired case is compared in any event.
    QStringList after;
    QString message; // part of the refusal's text
};

// The keys are more than labels: repairTable() tests for names starting with "orphan", for "top"
// within them and for "folder index vanished", and other tests fetch "orphan" and "parent folders
// missing". Renaming a case means changing those places too.
QMap<QString, Case> cases()
{
    QMap<QString, Case> out;
    const auto repaired = VaultIndexRepair::Repaired;
    // Control case without damage: a repair that has nothing to do must still succeed and keep the
    // whole tree.
    out.insert("agrees", {3, [](Damage &) {}, repaired, baseTree(), {}});
    // The entry whose content is gone is dropped, but its folder stays: "/B/" remains in the
    // expected tree, now empty.
    out.insert("content file deleted", {3,
                                        [](Damage &d) { QVERIFY(QFile::remove(contentOf(d.vault, "/B/y.txt"))); },
                                        repaired,
                                        without(baseTree(), {"/B/y.txt=y"}),
                                        {}});
    out.insert("orphan", {3, [](Damage &d) { forget(d, "/A/x.bin"); }, repaired, baseTree(), {}});
    out.insert("orphan at the top level", {3, [](Damage &d) { forget(d, "/t.txt"); }, repaired, baseTree(), {}});
    // Forgetting /C takes /C/D and z.txt with it, so the repair has to bring back two levels of
    // folders before the file has its place.
    out.insert("parent folders missing", {3, [](Damage &d) { forget(d, "/C"); }, repaired, baseTree(), {}});
    out.insert("format 2 folder indexes", {2, [](Damage &d) { forget(d, "/C"); }, repaired, baseTree(), {}});
    out.insert("ignored names", {3,
                                 [](Damage &d) {
                                     // Id128 gives 32 hex digits without dashes. The names below
                                     // each miss the pattern of two digits as folder and 32 digits
                                     // as file: a .tmp ending, a leading dot with 31 digits (32
                                     // characters in all, so length alone won't tell), 31 digits,
                                     // the folders idx and other, and no subfolder. None may enter
                                     // the index, and their bytes must stay.
                                     const QString hex = QUuid::createUuid().toString(QUuid::Id128);
                                     for (const QString &p :
                                          {d.folder + "/" + hex.left(2) + "/" + hex + ".tmp",
                                           d.folder + "/" + hex.left(2) + "/." + hex.left(31),
                                           d.folder + "/" + hex.left(2) + "/" + hex.left(31), d.folder + "/idx/" + hex,
                                           d.folder + "/other/" + hex, d.folder + "/" + hex})
                                     {
                                         brelwick_test::makeFile(p, QByteArray(600, 'j'));
                                         d.extraFiles << p;
                                     }
                                 },
                                 repaired,
                                 baseTree(),
                                 {}});
    out.insert("wrong key", {3,
                             [](Damage &d) {
                                 // An orphan gives the repair something to do, so the expected
                                 // tree still lacking x.bin shows that the refusal added nothing.
                                 forget(d, "/A/x.bin");
                                 d.repairKey = ZELKey(QStringLiteral("not the vault key"));
                             },
                             VaultIndexRepair::Refused, without(baseTree(), {"/A/x.bin=x content"}),
                             "The vault key does not match its files"});
    out.insert("key replaced after opening", {3,
                                              [](Damage &d) {
                                                  QVERIFY(QFile::remove(contentOf(d.vault, "/B/y.txt")));
                                                  // Opening uses the right key and the empty one
                                                  // replaces it just before the repair, which must
                                                  // then refuse instead of dropping y.txt, whose
                                                  // content is missing.
                                                  d.repairKey = ZELKey();
                                                  d.swapKey = true;
                                              },
                                              VaultIndexRepair::Refused,
                                              {},
                                              "The vault key does not match its files"});
    out.insert("unreadable folder",
               {3,
                [](Damage &d) {
                    forget(d, "/A/x.bin");
                    // Names the physical folder that holds y.txt's content, not the vault folder
                    // /B; repairTable() makes listing exactly this path fail. An unlisted folder
                    // could hide content, so the repair must refuse rather than treat its files as
                    // deleted.
                    d.unreadable = QFileInfo(contentOf(d.vault, "/B/y.txt")).absolutePath();
                },
                VaultIndexRepair::Refused, without(baseTree(), {"/A/x.bin=x content"}), "could not be read"});
    out.insert("no content files", {3,
                                    [](Damage &d) {
                                        // One missing content file drops one entry, so by the same
                                        // rule an empty content area would empty the index; here
                                        // the repair must refuse instead.
                                        for (const QString &p : fixture::contentFolderFiles(d.folder))
                                            QVERIFY(QFile::remove(p));
                                    },
                                    VaultIndexRepair::Refused,
                                    {},
                                    "No content files were found"});
    out.insert("folder index vanished", {3,
                                         [](Damage &d) {
                                             auto *a = d.vault->getItemContainer("/A");
                                             // Only the index file of /A goes; the files' content
                                             // stays. repairTable() also checks that this index
                                             // file exists again after the repair.
                                             QVERIFY(QFile::remove(a->getIndexFilePhysicalName(false)));
                                         },
                                         repaired,
                                         baseTree(),
                                         {}});
    out.insert(
        "root index missing",
        {3, [](Damage &d) { QVERIFY(QFile::remove(d.vault->getVaultIdxFileName())); }, repaired, baseTree(), {}});
    out.insert("name clash", {3,
                              [](Damage &d) {
                                  const QString hex = QUuid::createUuid().toString(QUuid::Id128);
                                  // Unlike the ignored names, this path has the proper shape, so
                                  // the copy counts as content. Its header still names /A/x.bin,
                                  // which is taken, and the suffix goes after the whole name:
                                  // x.bin_1.
                                  const QString copy = d.folder + "/" + hex.left(2) + "/" + hex;
                                  brelwick_test::makeFile(copy,
                                                          brelwick_test::readWholeFile(contentOf(d.vault, "/A/x.bin")));
                                  // Opening the vault would otherwise remove the copy as an
                                  // unfinished add before the repair sees it.
                                  dateBeforeLastSave(copy);
                                  d.extraFiles << copy;
                              },
                              repaired,
                              [] {
                                  QStringList t = baseTree();
                                  t << "/A/x.bin_1=x content";
                                  // The new entry belongs right after "/A/x.bin=x content",
                                  // because '=' sorts before '_'.
                                  t.sort();
                                  return t;
                              }(),
                              {}});
    out.insert("cancel", {3,
                          [](Damage &d) {
                              forget(d, "/A/x.bin");
                              // The cancel check answers true from its first call, so the run must
                              // stop with the orphan still missing.
                              d.cancel = true;
                          },
                          VaultIndexRepair::Cancelled, without(baseTree(), {"/A/x.bin=x content"}),
                          "Repair cancelled; nothing was changed."});
    return out;
}
} // namespace

class TestIndexRepair : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_count = 0;

    // Builds the vault, damages it, and leaves the folder for a fresh process to open.
    Damage prepare(const Case &c, const QString &folder)
    {
        Damage d;
        d.folder = folder;
        d.scratch = m_dir->path();
        d.vault = fixture::makeVault(folder, c.format, baseFiles(), d.scratch);
        // Paths are collected before the damage, since afterwards an entry may be gone from the
        // index and contentOf() could not find it.
        for (const auto &f : baseFiles())
            d.contentFiles << contentOf(d.vault, f.first);
        c.damage(d);
        // Closing the vault here means the repair sees only what reached the disk, not this
        // object's state in memory.
        delete d.vault;
        d.vault = nullptr;
        return d;
    }

    // Body of the child process started by killedRepairLeavesOldOrNew(). Exit code 42 means
    // stopped at the chosen rename, 0 repaired and 3 any other outcome. It leaves through _exit in
    // each case, so the test framework's own result cannot replace these codes.
    void runChild()
    {
        const QString folder = qEnvironmentVariable("BRELWICK_KILL_FOLDER");
        const int killAt = qEnvironmentVariableIntValue("BRELWICK_KILL_AT");
        auto v = fixture::openVault(folder);
        int renames = 0;
        // Installed after opening, so renames made while the vault opens are not counted.
        AtomicFile::setFailureInjector([&renames, killAt](AtomicFile::Step step, const QString &) {
            // The counter moves only on rename steps, because && skips the increment for other
            // steps. With killAt 1 the process ends at the first rename; _exit runs no destructors
            // and flushes nothing, much like a kill.
            if (step == AtomicFile::StepRename && ++renames == killAt)
                ::_exit(42);
            return false;
        });
        VaultIndexRepair repair(v.get());
        const VaultIndexRepair::Result r = repair.run();
        AtomicFile::setFailureInjector({});
        ::_exit(r.outcome == VaultIndexRepair::Repaired ? 0 : 3);
    }

private slots:
    // Runs before each data row too, so each case gets an empty folder; replacing the pointer
    // removes the previous directory.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ZELTimeouts::setIndexAppearWaitMs(5);
    }
    // Also runs when a check has returned early, which is why the hooks are cleared here and not
    // at the end of the tests that set them.
    void cleanup()
    {
        VaultIndexRepair::setListingFailureHook({});
        AtomicFile::setFailureInjector({});
        ZELTimeouts::reset();
    }

    // Each case: the repair on a fresh opening of the damaged vault, then a fresh look at what it left. Content
    // files are never touched; a refusal or cancel leaves every file as it was; a second run changes nothing.
    void repairTable_data()
    {
        QTest::addColumn<QString>("name");
        // Only the name travels in the row; repairTable() looks up the full case by it. The map
        // hands out its keys sorted, so rows run in alphabetical order.
        for (const QString &name : cases().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void repairTable()
    {
        QFETCH(QString, name);
        const Case c = cases().value(name);
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        Damage d = prepare(c, folder);
        // A failed check inside a damage function returns from that function only, so without this
        // test the repair would run on a half-prepared vault.
        if (QTest::currentTestFailed())
            return;
        // Content and the files the case added, as they were before the repair.
        QStringList kept = d.extraFiles;
        // Files that the case deleted are left out; what survived the damage must have the same
        // hash at the end.
        for (const QString &p : d.contentFiles)
            if (QFileInfo::exists(p))
                kept << p;
        const QMap<QString, QByteArray> keptBefore = fixture::hashes(kept);
        // Taken before the vault is opened, so for a refusal or cancel the opening and closing
        // must leave the files unchanged as well.
        const QMap<QString, QByteArray> everythingBefore = fixture::hashes(allFiles(folder));
        if (!d.unreadable.isEmpty())
        {
            // Captured by value, as the hook stays installed until cleanup(), beyond this block.
            const QString blocked = d.unreadable;
            VaultIndexRepair::setListingFailureHook([blocked](const QString &f) { return f == blocked; });
        }

        QStringList lines;
        VaultIndexRepair::Result result;
        {
            // The inner scope ends the repair and closes the vault before the folder is hashed and
            // inspected.
            auto v = fixture::openVault(folder, d.swapKey ? fixture::vaultKey() : d.repairKey);
            if (d.swapKey)
                v->setVaultKey(d.repairKey);
            VaultIndexRepair repair(v.get());
            repair.setProgress([&lines](const QString &line) { lines << line; });
            const bool cancel = d.cancel;
            repair.setCancelCheck([cancel]() { return cancel; });
            result = repair.run();
        }
        QCOMPARE(int(result.outcome), int(c.outcome));
        if (!c.message.isEmpty())
            QVERIFY2(result.message.contains(c.message), qPrintable(result.message));
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QStringLiteral("Start repair index file"));
        if (result.outcome == VaultIndexRepair::Repaired)
            QCOMPARE(lines.last(), QStringLiteral("Done"));
        else
            QCOMPARE(fixture::hashes(allFiles(folder)), everythingBefore);

        QStringList problems;
        // A repaired case is inspected even if its expected tree were empty; otherwise an empty
        // one means there is no listing to compare.
        if (c.outcome == VaultIndexRepair::Repaired || !c.after.isEmpty())
        {
            QCOMPARE(fixture::inspect(folder, m_dir->path(), &problems), c.after);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        }
        QCOMPARE(fixture::hashes(kept), keptBefore);

        if (result.outcome == VaultIndexRepair::Repaired)
        {
            auto v = fixture::openVault(folder);
            // Other cases set orphanId as well by calling forget(), so the name decides whether
            // the restored file is looked at.
            if (!d.orphanId.isNull() && name.startsWith("orphan"))
            {
                ZELFile *f = fileAt(v.get(), name.contains("top") ? "/t.txt" : "/A/x.bin");
                QVERIFY(f);
                // The same id shows that the entry was rebuilt from its own content file and not
                // added as a new item.
                QCOMPARE(f->GetId(), d.orphanId);
                // The header keeps whole seconds.
                QCOMPARE(f->GetCreatedDate().toSecsSinceEpoch(), d.orphanCreated.toSecsSinceEpoch());
                // Sizes of the plain content: "top" has 3 bytes and "x content" 9.
                QCOMPARE(f->GetOriginalSize(), quint64(name.contains("top") ? 3 : 9));
            }
            if (name == "folder index vanished")
                QVERIFY(QFileInfo(v->getItemContainer("/A")->getIndexFilePhysicalName(false)).isFile());
            // A second run on the repaired vault must find nothing to do; any count here would
            // mean the first run left the index and the files in disagreement.
            VaultIndexRepair again(v.get());
            const VaultIndexRepair::Result second = again.run();
            QCOMPARE(int(second.outcome), int(VaultIndexRepair::Repaired));
            QCOMPARE(second.dropped, 0);
            QCOMPARE(second.added, 0);
        }
    }

    // The user renamed and moved files, made new and empty folders; then the root index was lost. The folder
    // indexes that survived bring back their folders with the current names and places; only the top-level file,
    // which only the lost index named, comes back from its header. The box after the repair says which came from
    // where.
    void lostRootIndexKeepsTheUsersNamesAndFolders()
    {
        const QString folder = m_dir->path() + QStringLiteral("/vault");
        {
            std::unique_ptr<ZELVault> v(fixture::makeVault(folder, 3, baseFiles(), m_dir->path()));
            // Moves an item as a user would: it is detached from its parent and then added
            // elsewhere, so the same object, and with it the same content, changes place.
            // folderFor() takes the path of an item and gives its folder, hence the made-up "/x":
            // "/E/New/x" leads to /E/New, which is created on the way.
            auto move = [&](const QString &from, const QString &to) {
                ZELItem *item = fixture::folderFor(v.get(), from)->getItem(from.section('/', -1));
                QVERIFY(item);
                item->GetParentContainer()->removeItem(item);
                fixture::folderFor(v.get(), to + QStringLiteral("/x"))->addItem(item);
            };
            v->getItemContainer("/A")->renameItem("keep.txt", "kept.txt");
            move("/A/x.bin", "/E/New");
            move("/B/y.txt", "/C");
            // Has to follow the move, because y.txt is in /C only from then on.
            v->getItemContainer("/C")->renameItem("y.txt", "why.txt");
            // Called for its side effect: asking for the folder of an item that does not exist
            // creates the empty folder.
            fixture::folderFor(v.get(), "/Empty/x");
            fixture::folderFor(v.get(), "/C/D/Sub/x");
            QCOMPARE(v->save(), 0);
            // Deleted after the save, so the folder indexes on disk already hold the new names and
            // places while the index that ties them together is gone.
            QVERIFY(QFile::remove(v->getVaultIdxFileName()));
        }
        // Already in sorted order by character code: "Sub/" precedes "z.txt", and "/E/" precedes
        // "/Empty/" because '/' sorts before 'm'. /B/ stays although its only file moved away.
        const QStringList after{"/A/",
                                "/A/kept.txt=keep",
                                "/B/",
                                "/C/",
                                "/C/D/",
                                "/C/D/Sub/",
                                "/C/D/z.txt=zz",
                                "/C/why.txt=y",
                                "/E/",
                                "/E/New/",
                                "/E/New/x.bin=x content",
                                "/Empty/",
                                "/t.txt=top"};

        auto v = fixture::openVault(folder);
        ZelVaultProperty dialog;
        dialog.setVault(v.get());
        ModalDriver driver;
        // The progress window is open during the repair as well; the driver must leave it alone
        // and answer only the message box.
        driver.ignore([](QWidget *w) { return qobject_cast<ZELSyncProgressDialog *>(w) != nullptr; });
        QString details;
        driver.expect(
            "the completion box",
            [](QWidget *w) {
                auto *box = qobject_cast<QMessageBox *>(w);
                return box && box->text() == QStringLiteral("Repair completed successfully.");
            },
            [&details](QWidget *w) {
                // The text is copied before the click, which closes the box.
                details = static_cast<QMessageBox *>(w)->informativeText();
                static_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
                return QString();
            });
        // The box appears during this call, so the driver's expectation must be in place before
        // it.
        dialog.on_btnRepair_clicked();
        BRELWICK_VERIFY_DRIVER(driver);
        // /A, /B, /C, /C/D, /C/D/Sub, /E, /E/New, /Empty and the four files in them; /t.txt from its header.
        QCOMPARE(details, QStringLiteral("Items restored from folder indexes: 12\nItems restored from content file "
                                         "headers: 1"));
        // Closes the vault first, so the inspection judges what the repair left on disk.
        v.reset();
        QStringList problems;
        QCOMPARE(fixture::inspect(folder, m_dir->path(), &problems), after);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

        auto again = fixture::openVault(folder);
        // A folder index's header holds no time: a folder brought back from it has no creation date, not one
        // in the year 2106.
        for (const char *path : {"/A", "/C/D", "/E/New", "/Empty"})
        {
            ZELItemContainer *container = again->getItemContainer(QString::fromLatin1(path));
            QVERIFY2(container, path);
            const QDateTime created = container->GetCreatedDate();
            // An invalid date passes, as does any date up to now; only a date in the future fails.
            QVERIFY2(!created.isValid() || created <= QDateTime::currentDateTimeUtc(),
                     qPrintable(created.toString(Qt::ISODate)));
        }
        const VaultIndexRepair::Result second = VaultIndexRepair(again.get()).run();
        QCOMPARE(int(second.outcome), int(VaultIndexRepair::Repaired));
        // With the root index rebuilt, a second run must take nothing from folder indexes, add
        // nothing and drop nothing.
        QCOMPARE(second.fromIndexes + second.added + second.dropped, 0);
    }

    // Killed at each rename of the repair's save, the vault opens with its old index or the repaired one.
    void killedRepairLeavesOldOrNew()
    {
        // The same function serves as parent and child: the parent starts this program again with
        // the variable set, and the child branches off here before it could start children of its
        // own.
        if (qEnvironmentVariableIsSet("BRELWICK_KILL_FOLDER"))
        {
            runChild();
            return;
        }
        const Case c = cases().value("parent folders missing");
        const QStringList before = without(baseTree(), {"/C/", "/C/D/", "/C/D/z.txt=zz"});
        bool completed = false;
        int killedBefore = 0, killedAfter = 0;
        // Each round lets the repair get one rename further until it finishes. With three renames,
        // rounds 1 to 3 exit with 42 and round 4, which never reaches its limit, exits with 0 and
        // ends the loop.
        for (int killAt = 1; !completed; ++killAt)
        {
            // Bounds the loop: the repair must finish by round 39, so this allows at most 38
            // renames.
            QVERIFY2(killAt < 40, "the repair never completed");
            // A new folder each round, as the previous child has already changed its vault.
            const QString folder = m_dir->path() + QStringLiteral("/kill%1").arg(killAt);
            prepare(c, folder);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Set only in the child's copy of the environment; in the parent's own it would turn a
            // later run of this function into a child.
            env.insert("BRELWICK_KILL_FOLDER", folder);
            env.insert("BRELWICK_KILL_AT", QString::number(killAt));
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {"killedRepairLeavesOldOrNew", "-silent"});
            QVERIFY(child.waitForFinished(brelwick_test::scaledMs(60000)));
            const QByteArray output = child.readAll();
            // Leaving through _exit(42) counts as a normal exit, so this catches real crashes. The
            // next check rejects code 3, a repair that ran but did not succeed.
            QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
            QVERIFY2(child.exitCode() == 42 || child.exitCode() == 0, output.constData());
            completed = child.exitCode() == 0;
            QStringList problems;
            const QStringList found = fixture::inspect(folder, m_dir->path(), &problems);
            const QString where = QStringLiteral("killed at rename %1: ").arg(killAt);
            QVERIFY2(problems.isEmpty(), qPrintable(where + problems.join("; ")));
            // Any mixture, such as /C/ restored without z.txt, matches neither listing and fails.
            QVERIFY2(found == before || found == baseTree(), qPrintable(where + found.join(' ')));
            if (completed)
                QCOMPARE(found, baseTree());
            else if (found == baseTree())
                ++killedAfter;
            else
                ++killedBefore;
        }
        // At least one stop must leave the old index and at least two stops must happen in all, so
        // the repair has to make two renames or more. Otherwise the loop would have proved little.
        QVERIFY(killedBefore >= 1);
        QVERIFY(killedAfter + killedBefore >= 2);
    }

    // The repair slot: a repair-mode progress window above everything, the idle timer stopped, a lock held
    // back until the repair returned, and the completion box only after a successful save.
    void repairDialogWiring()
    {
        const QString folder = m_dir->path() + QStringLiteral("/gui");
        prepare(cases().value("orphan"), folder);
        auto v = fixture::openVault(folder);
        ZELDialogHost host;
        QSignalSpy stops(&host, &ZELDialogHost::idleStopRequested);
        QSignalSpy restarts(&host, &ZELDialogHost::idleRestartRequested);
        ZelVaultProperty dialog;
        host.attach(&dialog);
        dialog.setDialogHost(&host);
        dialog.setVault(v.get());
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QSignalSpy finished(&dialog, &ZelVaultProperty::repairFinished);

        // Makes the checks run on the first progress signal only, when the text begins with the
        // start line and the window has just opened. It is tested again after the repair, since a
        // handler that never ran would otherwise pass unnoticed.
        bool checked = false;
        connect(&dialog, &ZelVaultProperty::repairProgress, this, [&](const QString &lines) {
            if (checked)
                return;
            // Set before the checks, because a failing one returns from the handler at once and
            // would be repeated on the next signal.
            checked = true;
            QVERIFY(lines.startsWith("Start repair index file"));
            auto *progress = qobject_cast<ZELSyncProgressDialog *>(QApplication::activeModalWidget());
            QVERIFY(progress);
            QCOMPARE(progress->findChild<QLabel *>("label")->text(), QStringLiteral("Repair Progress:"));
            QVERIFY(progress->findChild<QProgressBar *>("progressBar")->isHidden());
            QVERIFY(ZelVaultProperty::isRepairRunning());
            QCOMPARE(stops.count(), 1);
            // A lock arriving in the middle of the repair must not close the dialog yet. The count
            // of rejected is 0 here and 1 after the repair returns, which shows that the lock was
            // held back and not lost.
            emit host.appLocked();
            QCOMPARE(rejected.count(), 0);
        });
        {
            // Its own scope: a driver still alive would also answer the refusal's box further down.
            ModalDriver driver;
            driver.ignore([](QWidget *w) { return qobject_cast<ZELSyncProgressDialog *>(w) != nullptr; });
            driver.expect(
                "the completion box",
                [](QWidget *w) {
                    auto *box = qobject_cast<QMessageBox *>(w);
                    return box && box->text() == QStringLiteral("Repair completed successfully.");
                },
                [](QWidget *w) {
                    static_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
                    return QString();
                });
            dialog.on_btnRepair_clicked();
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QVERIFY(checked);
        QVERIFY(!ZelVaultProperty::isRepairRunning());
        QCOMPARE(rejected.count(), 1);
        // The idle timer was stopped once at the start, so it must be restarted exactly once.
        QCOMPARE(restarts.count(), 1);
        QCOMPARE(finished.count(), 1);
        // The signal's second argument is expected to be true after a successful repair.
        QCOMPARE(finished.first().at(1).toBool(), true);
        QCOMPARE(fixture::inspect(folder, m_dir->path()), baseTree());

        // A refusal says why in a warning, never the completion box.
        ZelVaultProperty wrong;
        // Opening with the wrong key still yields a vault object; the mismatch is reported by the
        // repair.
        auto w = fixture::openVault(folder, ZELKey(QStringLiteral("not the vault key")));
        wrong.setVault(w.get());
        ModalDriver refused;
        refused.ignore([](QWidget *x) { return qobject_cast<ZELSyncProgressDialog *>(x) != nullptr; });
        refused.answerMessageBox(QMessageBox::Ok, "repairOutcome");
        wrong.on_btnRepair_clicked();
        BRELWICK_VERIFY_DRIVER(refused);
        QVERIFY(refused.seen().last().text.contains("The vault key does not match its files"));
    }
};

BRELWICK_TEST_MAIN(TestIndexRepair)
#include "tst_indexrepair.moc"
