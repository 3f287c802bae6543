// Extracting files: the Save File(s) to action with its folder dialog, hostile stored names that must
// never leave the chosen folder, FAT rules, the replace question answered each way, a missing content
// file, the items' dates on the extracted files, a target without room (refused before anything is written, or
// filling up on the way), two items of one name, and no extraction while locked.

#include "filesfixture.h"

#include "core/fileutils.h"
#include "core/mounttable.h"
#include "testfiles.h"
#include "vault/itemstopaths.h"
#include "vault/zelvaultopener.h"
#include "views/zeltreeview.h"

#include <QAction>
#include <QCryptographicHash>
#include <QItemSelectionModel>

#include <sys/statvfs.h>
#include <sys/xattr.h>

using namespace files_test;
using brelwick_test::ModalDriver;

namespace
{
// The extraction records left anywhere below the folder.
QStringList recordsBelow(const QString &folder)
{
    // Each match is returned with its full path, so a failed comparison with the empty list shows
    // where a record was left.
    QStringList out;
    // QDir::Hidden is needed here: the records' names begin with a dot, and without the flag the
    // iterator would pass them over and every check for leftovers would succeed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (QFileInfo(it.next()).fileName().startsWith(QLatin1String(".brelwick-extract.")))
            out << it.filePath();
    return out;
}

// The room an ordinary user may still fill, in bytes, or -1 when the volume cannot be asked.
// fullTargetDisk subtracts a margin from it and clamps the result at 0, so a -1 ends as an empty
// filler file.
qint64 freeBytes(const QString &path)
{
    // f_bavail leaves out the blocks reserved for root, and it counts in units of f_frsize, so the
    // two have to be multiplied.
    struct statvfs st;
    return ::statvfs(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.f_bavail) * qint64(st.f_frsize) : -1;
}
} // namespace

// All tests share one fixture with the open vault V, so what a test adds stays there for the later
// ones; numbers from f.count keep the names apart. Answers to modal boxes are queued on a
// ModalDriver before decryptItems is called, because that call returns only after its boxes are
// closed. Tests that need a special volume start this program again for a single row and tell the
// child by an environment variable where the volume is mounted.
class TestFilesExtract : public QObject
{
    Q_OBJECT

    Fixture f;
    // Set once in initTestCase and read by several tests, which rely on it holding a.txt with
    // "alpha" and Sub/b.txt with "beta". A test that changes it breaks those that run later.
    ZELFolder *m_docs = nullptr;

    // Each call raises f.count, so no two targets meet: with the count at 6 it makes out7/chosen.
    // The extra level outN lets a test list the chosen folder's parent and see whatever was
    // written beside it. Code that reads f.count afterwards gets the same number as the target.
    QString freshTarget()
    {
        const QString target = f.dir.path() + QStringLiteral("/out%1/chosen").arg(++f.count);
        QDir().mkpath(target);
        return target;
    }

    // Paths start with the vault's name, as in "V/top.txt". The result is null when nothing has
    // that path, which missingContent uses to see that an item was removed.
    ZELItem *item(const QString &path) { return ZELFileSystem::getInstance()->findItemByPath(path); }

private slots:
    // Runs once before all the tests. The short contents are compared byte for byte later, so they
    // must stay in step with the expectations in the tests.
    void initTestCase()
    {
        f.open();
        m_docs = f.vault->addFolder(QStringLiteral("Docs"));
        f.addToVault(m_docs, QStringLiteral("a.txt"), "alpha");
        f.addToVault(m_docs->addFolder(QStringLiteral("Sub")), QStringLiteral("b.txt"), "beta");
        f.addToVault(f.vault, QStringLiteral("top.txt"), "top");
    }
    // Runs after each data row, also after one that failed half way, so the mount table a FAT row
    // of hostileNames put in place does not carry over into the next row.
    void cleanup() { MountTable::setPath(QString()); }

    // The whole road of a user: the folder is selected in the view, the menu action is triggered,
    // the folder dialog is answered, and the files are compared on disk. The other tests call
    // decryptItems directly.
    void extractThroughTheAction()
    {
        auto *view = f.window->findChild<ZELTreeView *>(QStringLiteral("treeView"));
        auto *model = ZELFileSystemModel::getInstance(f.window);
        view->setModel(model);
        f.window->updateView(f.vault);
        QModelIndex docs;
        // The row is found by comparing item pointers, since nothing here fixes the order in which
        // the model lists the vault's children.
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->itemFromIndex(model->index(row, 0)) == m_docs)
                docs = model->index(row, 0);
        QVERIFY(docs.isValid());
        // The action takes no arguments and works on what is selected in the view, so the
        // selection must be in place before it is triggered.
        view->selectionModel()->select(docs, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(f.window->canDecrypt(view->getSelectedZELItems()));

        const QString target = freshTarget();
        ModalDriver driver;
        // Both answers are queued in the order the windows appear: first the folder dialog, then
        // the box that ends the extraction. trigger() comes back only when both are closed.
        driver.expect(QStringLiteral("the folder dialog"), fileDialog(), choose({target}));
        driver.answerMessageBox(QMessageBox::Ok);
        f.window->findChild<QAction *>(QStringLiteral("actionDecrypt_File"))->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        // Entry 0 of seen() is the folder dialog, so the closing box is entry 1.
        QCOMPARE(driver.seen().at(1).text, QStringLiteral("Selected files are extracted to: [%1]").arg(target));
        QCOMPARE(brelwick_test::readWholeFile(target + QStringLiteral("/Docs/a.txt")), QByteArray("alpha"));
        QCOMPARE(brelwick_test::readWholeFile(target + QStringLiteral("/Docs/Sub/b.txt")), QByteArray("beta"));
        // A progress dialog still in the list here would mean that the extraction did not take its
        // own dialog away at the end.
        QVERIFY(f.window->progressDialogs.isEmpty());
    }

    // Only items inside a vault can be extracted: an empty selection, a vault and the root above
    // the vaults are refused. One vault among otherwise good items is enough to refuse the whole
    // selection.
    void canDecryptTable()
    {
        QVERIFY(!f.window->canDecrypt({}));
        QVERIFY(!f.window->canDecrypt({f.vault}));
        QVERIFY(!f.window->canDecrypt({ZELFileSystem::getInstance()}));
        QVERIFY(!f.window->canDecrypt({m_docs, f.vault}));
        QVERIFY(f.window->canDecrypt({m_docs, item(QStringLiteral("V/top.txt"))}));
    }

    // Stored names that cannot be local names are skipped with a message, never written elsewhere.
    void hostileNames_data()
    {
        // The fat column decides whether the target is presented as a FAT volume, and folder
        // whether the name is given to a folder with a file in it or to a single file.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fat");
        QTest::addColumn<bool>("folder");
        QTest::newRow("parent folder") << ".." << false << false;
        QTest::newRow("parent folder, as a folder") << ".." << false << true;
        // Joined to the target outN/chosen, this would resolve to outN/y, one level above the
        // chosen folder. The listing of the parent at the end of the test would show it.
        QTest::newRow("a slash") << "x/../../y" << false << false;
        // The limit is in bytes, not characters: 130 times U+00E9 at two bytes each in UTF-8 makes
        // 260, although 130 characters look well below 255.
        QTest::newRow("over 255 bytes") << QString(130, QChar(0xe9)) << false << false;
        QTest::newRow("FAT: a colon") << "a:b.txt" << true << false;
        QTest::newRow("FAT: trailing dot") << "name." << true << true;
        QTest::newRow("FAT: trailing space") << "name " << true << false;
        QTest::newRow("FAT: control character") << QStringLiteral("a\x01") << true << false;
    }
    void hostileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, fat);
        QFETCH(bool, folder);
        const QString target = freshTarget();
        if (fat)
        {
            const QString mountinfo = f.dir.path() + QStringLiteral("/mountinfo");
            // A made-up table in the format of /proc/self/mountinfo: the root is ext4, and the
            // target's parent is a mount point of type vfat. Only the table says so; the files
            // still land on the disk of the test folder, so no real FAT volume is needed.
            brelwick_test::makeFile(mountinfo, QStringLiteral("20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                                              "30 20 8:17 / %1 rw - vfat /dev/sdb1 rw\n")
                                                   .arg(QFileInfo(target).absolutePath())
                                                   .toUtf8());
            // This has to come before decryptItems, which then judges the names by the rules of
            // the file system the table gives for the target.
            MountTable::setPath(mountinfo);
        }
        // f.count has not changed since freshTarget, so the holder carries the target's number and
        // is new for each row.
        const QString holder = QStringLiteral("hostile%1").arg(f.count);
        ZELFolder *parent = f.vault->addFolder(holder);
        ZELItem *hostile = nullptr;
        if (folder)
        {
            // The folder gets a file of its own, so that the contents would show up in the
            // listings too if the folder were made in spite of its name.
            ZELFolder *inner = parent->addFolder(QStringLiteral("inner"));
            f.addToVault(inner, QStringLiteral("deep.txt"), "deep");
            hostile = inner;
        }
        else
        {
            hostile = f.addToVault(parent, QStringLiteral("placeholder.txt"), "hostile");
        }
        // The item is created and encrypted under an ordinary name and renamed on the object
        // afterwards, because some of these names, such as one with a slash, could not belong to a
        // source file on disk.
        hostile->SetName(name);
        // The hostile item comes first, so top.txt is extracted only if the run goes on after
        // skipping it.
        QList<ZELItem *> items{hostile, item(QStringLiteral("V/top.txt"))};
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        // One skipped item is enough for the result false, even though the other one was
        // extracted.
        QVERIFY(!f.window->decryptItems(items, target));
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(driver.seen().first().text.contains(QStringLiteral("not allowed on all platforms")));
        // The other item is extracted; nothing appears beside or above the chosen folder.
        QCOMPARE(window_test::listTree(target), QStringList{QStringLiteral("top.txt")});
        QCOMPARE(window_test::listTree(QFileInfo(target).absolutePath()),
                 (QStringList{QStringLiteral("chosen"), QStringLiteral("chosen/top.txt")}));
        // The vault is shared with the later tests, so the item gets an ordinary name again, made
        // unique by the count.
        hostile->SetName(QStringLiteral("renamed%1").arg(f.count));
    }

    // A link inside the chosen folder is never followed out of it.
    void linkInTheWay()
    {
        // The link is called Docs like the folder to be extracted and points to an existing
        // folder. A plain "make the folder if it is missing" would be satisfied with it and put
        // a.txt and Sub into the outside folder.
        const QString target = freshTarget();
        const QString outside = f.dir.path() + QStringLiteral("/outside%1").arg(f.count);
        QDir().mkpath(outside);
        QVERIFY(QFile::link(outside, target + QStringLiteral("/Docs")));
        QList<ZELItem *> items{m_docs};
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        QVERIFY(!f.window->decryptItems(items, target));
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // A folder that cannot be made says which one and why, and nothing of it is extracted.
    void folderThatCannotBeMade()
    {
        // A regular file occupies the name the folder needs. It must neither be replaced nor
        // removed, which the last comparison checks.
        const QString target = freshTarget();
        brelwick_test::writeWholeFile(target + QStringLiteral("/Docs"), "a file in the way");
        QList<ZELItem *> items{m_docs};
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        f.window->decryptItems(items, target);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(!driver.seen().isEmpty());
        const QString text = driver.seen().first().text;
        // QChar(0x2122) is the trade mark sign; it is given by its code so that the comparison
        // does not depend on the encoding of this source.
        QVERIFY2(text.startsWith(QStringLiteral("The Brelwick") + QChar(0x2122) +
                                 QStringLiteral(" can not create a directory on your path.\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(target + QStringLiteral("/Docs")), qPrintable(text));
        // The system's own reason closes the message, in its English wording, so this check needs
        // an untranslated error text.
        QVERIFY2(text.endsWith(QStringLiteral("Error: Not a directory")), qPrintable(text));
        QCOMPARE(brelwick_test::readWholeFile(target + QStringLiteral("/Docs")), QByteArray("a file in the way"));
    }

    // An existing file: 0 " Yes ", 1 "Yes to All", 2 " No ", -1 closed by the lock (skip and stop).
    void replaceQuestion_data()
    {
        QTest::addColumn<QList<int>>("answers");
        // One letter for each file, 'y' for replaced and 'n' for kept: "ny" means that Docs/a.txt
        // stays as it was and Docs/Sub/b.txt is overwritten.
        QTest::addColumn<QString>("replaced"); // Docs/a.txt, Docs/Sub/b.txt
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("finalBox");
        QTest::newRow("Yes, Yes") << QList<int>{0, 0} << "yy" << true << true;
        // One answer covers both files: a second question would find no answer queued for it.
        QTest::newRow("Yes to All") << QList<int>{1} << "yy" << true << true;
        // A file the user chose to keep makes the result false, yet the run goes on to the next
        // question and still ends with the final box.
        QTest::newRow("No, then Yes") << QList<int>{2, 0} << "ny" << false << true;
        // Closing the first question also settles the second file: it is not asked about, it stays
        // as it was, and no final box follows.
        QTest::newRow("closed unanswered") << QList<int>{-1} << "nn" << false << false;
    }
    void replaceQuestion()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, replaced);
        QFETCH(bool, result);
        QFETCH(bool, finalBox);
        const QString target = freshTarget();
        // The questions come in this order, a.txt before Sub/b.txt, so the first queued answer
        // belongs to the first file.
        const QStringList files{target + QStringLiteral("/Docs/a.txt"), target + QStringLiteral("/Docs/Sub/b.txt")};
        // The contents already there differ from those in the vault, so reading a file afterwards
        // tells whether it was kept or replaced.
        for (const QString &file : files)
            brelwick_test::makeFile(file, "mine");
        ModalDriver driver;
        for (int answer : answers)
        {
            // reject closes the box without any of its buttons being pressed, so the caller gets
            // no answer to its question.
            if (answer < 0)
                driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), [](QWidget *w) {
                    QMetaObject::invokeMethod(w, "reject");
                    return QString();
                });
            else
                driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), pressButtonAt(answer));
        }
        if (finalBox)
            driver.answerMessageBox(QMessageBox::Ok);
        QList<ZELItem *> items{m_docs};
        QCOMPARE(f.window->decryptItems(items, target), result);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(brelwick_test::readWholeFile(files.at(0)),
                 QByteArray(replaced.at(0) == QLatin1Char('y') ? "alpha" : "mine"));
        QCOMPARE(brelwick_test::readWholeFile(files.at(1)),
                 QByteArray(replaced.at(1) == QLatin1Char('y') ? "beta" : "mine"));
    }

    // The extracted files carry their items' dates, not the moment of extraction: small files (written together)
    // and large ones (each on its own), in zones other than UTC too.
    void itemDates_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("size");
        // In POSIX zone strings the sign is turned round: IST-5:30 lies five and a half hours
        // ahead of UTC. The third zone has summer time from the second Sunday in March to the
        // first Sunday in November. Three zones with two sizes give six rows.
        for (const char *zone : {"UTC", "IST-5:30", "PST8PDT,M3.2.0,M11.1.0"})
            for (int size : {100, 3000000})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 bytes").arg(QLatin1String(zone)).arg(size)))
                    << QByteArray(zone) << size;
    }
    void itemDates()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, size);
        // The scope object lives to the end of the function, so adding, extracting and comparing
        // all happen in the same zone.
        const brelwick_test::ZoneScope inZone(zone);
        // Midnight UTC on 2 January 1970, a moment in September 2001, and midnight UTC on 1
        // January 2100. The middle one falls into summer time in the third zone, the others do
        // not; the last is beyond 2147483647, the largest value of a signed 32-bit time.
        const qint64 dates[] = {86400, 1000000000, 4102444800};
        const QString name = QStringLiteral("Dated%1").arg(++f.count);
        ZELFolder *folder = f.vault->addFolder(name);
        for (int i = 0; i < 3; ++i)
        {
            const QString source = f.plain(QStringLiteral("d%1.bin").arg(i), QByteArray(size, char('a' + i)));
            // The date must be set before the file is added, since the item takes its date from
            // the source file.
            brelwick_test::setTimesTo(source, dates[i]);
            folder->addFile(source)->encrypt(source);
        }
        const QString target = freshTarget();
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        QList<ZELItem *> items{folder};
        QVERIFY(f.window->decryptItems(items, target));
        BRELWICK_VERIFY_DRIVER(driver);
        for (int i = 0; i < 3; ++i)
        {
            const QString path = target + QLatin1Char('/') + name + QStringLiteral("/d%1.bin").arg(i);
            // Each file is filled with a letter of its own, so contents swapped between two files
            // would be noticed as well as damaged ones.
            QCOMPARE(brelwick_test::readWholeFile(path), QByteArray(size, char('a' + i)));
            QCOMPARE(brelwick_test::modifiedSeconds(path), dates[i]);
        }
    }

    // A vault written by another program, extracted whole: every file's bytes and date as its manifest lists them
    // and the empty folder too; in another zone every file carries its item's date.
    void fixtureVaultAsItsManifest_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("zone");
        // Four fixtures in two zones give eight rows, each with a fresh copy and a vault name of
        // its own.
        for (const char *fixture : {"v-format3-cipher1", "v-format3-cipher2", "v-format3-cipher3", "v-format3-cipher4"})
            for (const char *zone : {"UTC", "IST-5:30"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(fixture), QLatin1String(zone))))
                    << QString::fromLatin1(fixture) << QByteArray(zone);
    }
    void fixtureVaultAsItsManifest()
    {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, zone);
        // The variable lets another machine name its own folder of fixtures. Without a manifest
        // there the row is skipped rather than failed.
        const QString fixtures = qEnvironmentVariableIsSet("BRELWICK_FIXTURE_VAULTS")
                                     ? qEnvironmentVariable("BRELWICK_FIXTURE_VAULTS")
                                     : QStringLiteral("/work/shared/fixtures/vaults");
        if (!QFileInfo(fixtures + QStringLiteral("/MANIFEST.tsv")).isFile())
            QSKIP("no fixture vaults here");
        const brelwick_test::ZoneScope inZone(zone);
        const QString folder = f.dir.path() + QStringLiteral("/fixture%1").arg(++f.count);
        // The vault is opened from a copy, so nothing done to it here can reach the fixtures that
        // the other rows use.
        QVERIFY(brelwick_test::copyTree(fixtures + QLatin1Char('/') + fixture, folder));
        ZELVaultOpener::Proof proof;
        // prove checks the password and fills in the cipher and the vault key, which addVault
        // needs in the next step; without a successful proof there is nothing to open the vault
        // with.
        QCOMPARE(int(ZELVaultOpener::prove(folder, ZELKey(QStringLiteral("Fixture#2026")), &proof)),
                 int(ZELVaultOpenResult::Opened));
        const QString vaultName = QStringLiteral("Fix%1").arg(f.count);
        ZELVault *vault = ZELFileSystem::getInstance()->addVault(vaultName, folder, proof.cipher, proof.vaultKey);
        // The version is read before the vault is loaded, and both calls report success as 0. If
        // the first fails, the second is not made.
        QVERIFY(vault->readVaultVersion() == 0 && vault->load() == 0);
        QList<ZELItem *> items;
        // The children are extracted rather than the vault, so they land directly in the target,
        // and a manifest path can simply be appended to it.
        for (ZELItem *child : vault->children())
            items << child;
        const QString target = freshTarget();
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        QVERIFY(f.window->decryptItems(items, target));
        BRELWICK_VERIFY_DRIVER(driver);

        QFile manifest(fixtures + QStringLiteral("/MANIFEST.tsv"));
        QVERIFY(manifest.open(QIODevice::ReadOnly));
        int files = 0;
        // The first line holds the column titles. The cells used below are the kind, the path with
        // a leading slash, the size, the SHA-256 in hex and the date.
        for (const QByteArray &line : manifest.readAll().split('\n').mid(1))
        {
            const QList<QByteArray> cells = line.split('\t');
            // This also passes over the empty piece that split leaves behind the last line break.
            if (cells.size() < 5)
                continue;
            const QString path = target + QString::fromUtf8(cells.at(1));
            if (cells.at(0) == "folder")
            {
                // Folders are checked only for being there and do not enter the count of files
                // below.
                QVERIFY2(QFileInfo(path).isDir(), qPrintable(path));
                continue;
            }
            ++files;
            const QByteArray bytes = brelwick_test::readWholeFile(path);
            QCOMPARE(QByteArray::number(bytes.size()), cells.at(2));
            QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), cells.at(3));
            // The item's date; in UTC the manifest's. (The records keep local time, as the program's own do: in
            // another zone they read as the same time of day there.)
            ZELItem *record = item(vault->GetDisplayName() + QString::fromUtf8(cells.at(1)));
            QVERIFY2(record, cells.at(1).constData());
            const QDateTime when = QDateTime::fromString(QString::fromLatin1(cells.at(4)), Qt::ISODate);
            QVERIFY(when.isValid());
            // A record that says 12:00 is read as 12:00 local time. In the zone IST-5:30 that is
            // 06:30 UTC, so comparing it with the manifest's instant would be off by five and a
            // half hours; there only the file and its record are compared.
            if (zone == "UTC")
                QCOMPARE(record->GetModifiedDate().toSecsSinceEpoch(), when.toSecsSinceEpoch());
            QCOMPARE(brelwick_test::modifiedSeconds(path), record->GetModifiedDate().toSecsSinceEpoch());
        }
        // The fixed number guards the loop itself: a manifest whose lines were all skipped would
        // otherwise pass without a single comparison.
        QCOMPARE(files, 8);
    }

    // Files whose names are free are written under them, others replace what is there: either way each file is
    // whole and carries its item's date, and nothing of the extraction's own is left (no temporary, no record, no
    // mark on a file), also on a FAT volume, which keeps no marks, where every file goes through a temporary.
    void everyRoadLeavesOnlyTheFiles_data()
    {
        QTest::addColumn<bool>("withoutAttributes");
        QTest::newRow("this disk") << false;
        QTest::newRow("a FAT volume") << true;
    }
    void everyRoadLeavesOnlyTheFiles()
    {
        QFETCH(bool, withoutAttributes);
        const QString child = qEnvironmentVariable("BRELWICK_ROADS_CHILD");
        // The row for this disk runs the body at once. The FAT row comes here twice: the parent
        // finds the variable empty and goes on below to start a child, and the child finds its
        // mount point in it and runs the body there.
        if (!withoutAttributes || !child.isEmpty())
        {
            const QString target = withoutAttributes ? child + QStringLiteral("/out") : freshTarget();
            QDir().mkpath(target + QStringLiteral("/Roads"));
            ZELFolder *folder = f.vault->addFolder(QStringLiteral("Roads"));
            QHash<QString, QByteArray> contents;
            // The sizes grow in steps of 300, from 5 bytes for f0.txt to 3305 for f11.txt. With
            // large.bin at 1.5 MiB the extraction meets both small and large files.
            for (int i = 0; i < 12; ++i)
                contents.insert(QStringLiteral("f%1.txt").arg(i), QByteArray("road ") + QByteArray(i * 300, 'r'));
            contents.insert(QStringLiteral("large.bin"), QByteArray(1536 * 1024, 'L'));
            for (auto it = contents.cbegin(); it != contents.cend(); ++it)
                f.addToVault(folder, it.key(), it.value());
            // Only f4.txt exists beforehand, so a single question comes up. The other names are
            // free, and both ways of writing a file are taken in one run.
            brelwick_test::makeFile(target + QStringLiteral("/Roads/f4.txt"), "the user's");
            ModalDriver driver;
            // Button 1 is "Yes to All", as in replaceQuestion.
            driver.expect(QStringLiteral("replace?"), ModalDriver::messageBox(), pressButtonAt(1));
            driver.answerMessageBox(QMessageBox::Ok);
            QList<ZELItem *> items{folder};
            QVERIFY(f.window->decryptItems(items, target));
            BRELWICK_VERIFY_DRIVER(driver);
            for (auto it = contents.cbegin(); it != contents.cend(); ++it)
            {
                const QString path = target + QStringLiteral("/Roads/") + it.key();
                QCOMPARE(brelwick_test::readWholeFile(path), it.value());
                // FAT keeps even seconds.
                const qint64 date = item(folder->GetFullDisplayPath() + QLatin1Char('/') + it.key())
                                        ->GetModifiedDate()
                                        .toSecsSinceEpoch();
                // With even seconds only, an odd date such as 1001 ends up as 1000 or 1002, one
                // second away at most. On this disk the date must match exactly.
                QVERIFY2(qAbs(brelwick_test::modifiedSeconds(path) - date) <= (withoutAttributes ? 1 : 0),
                         qPrintable(path));
                char names[256];
                // llistxattr returns the length of the list of names: 0 for a file without
                // attributes and -1 where the volume does not support them, so the check holds for
                // both rows.
                QVERIFY2(::llistxattr(QFile::encodeName(path).constData(), names, sizeof names) <= 0, qPrintable(path));
            }
            QVERIFY(strayTemporaries(target).isEmpty());
            QCOMPARE(recordsBelow(target), QStringList());
            // The child must stop here; going on would make it start another child on a volume of
            // its own.
            return;
        }
        const QString mnt = f.dir.path() + QStringLiteral("/fat%1").arg(++f.count);
        QDir().mkpath(mnt);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_ROADS_CHILD"), mnt);
        // The last argument but one names this function and the current row in Qt Test's
        // "function:row" form, so the child runs that row and not the whole class.
        const brelwick_test::SmallVolumeRun run = brelwick_test::runOnFatVolume(
            mnt + QStringLiteral(".img"), mnt, 8192,
            QStringLiteral("everyRoadLeavesOnlyTheFiles:") + QString::fromLatin1(QTest::currentDataTag()), env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        // A failed check in the child arrives here as an exit code other than 0, with the child's
        // output as the explanation.
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }

    // The content file is gone: "Ignore" ends without the final box, "Delete file reference" removes the
    // item, "Try Again" asks again while it is missing. Among other small files of its folder it is asked about
    // the same, and the others are extracted.
    void missingContent_data()
    {
        // The numbers are button positions: 0 is "Try Again", 1 "Ignore", 2 "Cancel" and 3 "Delete
        // file reference".
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("itemStays");
        QTest::addColumn<bool>("amongOthers");
        QTest::newRow("Ignore") << QList<int>{1} << true << false;
        // The content is still missing when it is tried again, so the same box comes a second time
        // and needs the second answer.
        QTest::newRow("Try Again, then Cancel") << QList<int>{0, 2} << true << false;
        QTest::newRow("Delete file reference") << QList<int>{3} << false << false;
        QTest::newRow("among other files, Ignore") << QList<int>{1} << true << true;
    }
    void missingContent()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, itemStays);
        QFETCH(bool, amongOthers);
        const QString name = QStringLiteral("lost%1.txt").arg(++f.count);
        // Declared as the container type because it stands for the vault itself or for a folder in
        // it, depending on the row.
        ZELItemContainer *folder = f.vault;
        const QString folderName = QStringLiteral("Lost%1").arg(f.count);
        QString path = QStringLiteral("V/") + name;
        if (amongOthers)
        {
            folder = f.vault->addFolder(folderName);
            path = QStringLiteral("V/") + folderName + QLatin1Char('/') + name;
            // By name, two of the files sort before "lost" and two after it, so the missing one
            // has neighbours on both sides.
            for (const char *other : {"a.txt", "b.txt", "y.txt", "z.txt"})
                f.addToVault(folder, QString::fromLatin1(other), other);
        }
        ZELFile *lost = f.addToVault(folder, name, "lost");
        // Only the encrypted content on disk goes; the item stays in the tree and still points to
        // it.
        QVERIFY(QFile::remove(lost->getFullPhysicalFileName()));
        const QString target = freshTarget();
        ModalDriver driver;
        for (int answer : answers)
            driver.expect(QStringLiteral("invalid file"), ModalDriver::messageBox(), pressButtonAt(answer));
        // The cast gives both branches one type. Among the others the whole folder is extracted,
        // otherwise the single item.
        QList<ZELItem *> items{amongOthers ? static_cast<ZELItem *>(folder) : lost};
        // False in all rows, also when the four neighbours came out well. No answer is queued for
        // a final box, since none follows.
        QVERIFY(!f.window->decryptItems(items, target));
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY2(driver.seen().first().text.startsWith(QStringLiteral("The file [%1] is invalid").arg(path)),
                 qPrintable(driver.seen().first().text));
        QCOMPARE(item(path) != nullptr, itemStays);
        const QString out = amongOthers ? target + QLatin1Char('/') + folderName : target;
        QVERIFY(!QFileInfo::exists(out + QLatin1Char('/') + name));
        if (amongOthers)
            for (const char *other : {"a.txt", "b.txt", "y.txt", "z.txt"})
                QCOMPARE(brelwick_test::readWholeFile(out + QLatin1Char('/') + QString::fromLatin1(other)),
                         QByteArray(other));
    }

    // A target volume that another program fills while the files are written, or that takes no more files: every
    // target is there whole or not at all, the box says the disk is full and counts exactly the files that are not
    // there, and nothing of the extraction is left beside them: no temporary, no record, no folder it made that stayed
    // empty.
    void fullTargetDisk_data()
    {
        QTest::addColumn<bool>("fewFiles");
        QTest::newRow("filled while written") << false;
        QTest::newRow("no room for another file") << true;
    }
    void fullTargetDisk()
    {
        QFETCH(bool, fewFiles);
        // As in everyRoadLeavesOnlyTheFiles, the parent starts a child with the variable set, and
        // this part runs in the child on the small volume.
        if (qEnvironmentVariableIsSet("BRELWICK_FULLDISK_CHILD"))
        {
            ZELFolder *big = f.vault->addFolder(QStringLiteral("Big"));
            // An empty folder has no file that could fail, so it shows whether folders made for
            // the extraction are cleared away after it stopped.
            big->addFolder(QStringLiteral("Nothing"));
            const int files = 40;
            // The letters repeat after 26 files, so f00.bin and f26.bin are both full of 'A'; the
            // number at the end still tells them apart. A file has 65537 or 65538 bytes.
            auto contentOf = [](int i) { return QByteArray(64 * 1024, char('A' + i % 26)) + QByteArray::number(i); };
            for (int i = 0; i < files; ++i)
                f.addToVault(big, QStringLiteral("f%1.bin").arg(i, 2, 10, QLatin1Char('0')), contentOf(i));
            const QString volume = qEnvironmentVariable("BRELWICK_FULLDISK_CHILD");
            const QString target = volume + QStringLiteral("/out");
            QDir().mkpath(target);
            // At the tenth file the volume is filled to all but a little.
            int created = 0;
            // The injector serves only as a hook that is called at each step. It returns false
            // throughout, so no failure is made up: the errors come from the volume being really
            // full.
            Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &path) {
                // The order of the conditions matters: created goes up only for files created
                // below Big, and the comparison with 10 is true just once, so the filler is
                // written once. In the row with few files the first condition stops the count
                // altogether.
                if (!fewFiles && step == Cindral::AtomicFile::StepCreate &&
                    path.startsWith(target + QStringLiteral("/Big/")) && ++created == 10)
                {
                    QFile filler(volume + QStringLiteral("/filler"));
                    // The filler takes all but 100 KiB, which leaves room for one more file of 64
                    // KiB but not for two. It is written with a plain QFile, so it does not call
                    // the injector again.
                    if (filler.open(QIODevice::WriteOnly))
                        filler.write(QByteArray(int(qMax<qint64>(freeBytes(volume) - 100 * 1024, 0)), 'z'));
                }
                return false;
            });
            ModalDriver driver;
            driver.expect(QStringLiteral("stopped"), ModalDriver::messageBox(), pressButtonAt(0));
            QList<ZELItem *> items{big};
            const bool result = f.window->decryptItems(items, target);
            // Taken out before any check can leave the function, because the lambda refers to
            // local variables that are gone after the return.
            Cindral::AtomicFile::setFailureInjector({});
            QVERIFY(!result);
            BRELWICK_VERIFY_DRIVER(driver);
            int present = 0;
            for (int i = 0; i < files; ++i)
            {
                const QString path = target + QStringLiteral("/Big/f%1.bin").arg(i, 2, 10, QLatin1Char('0'));
                // A missing file is allowed here and only lowers the count; one that exists must
                // have its full contents.
                if (!QFileInfo::exists(path))
                    continue;
                ++present;
                QCOMPARE(brelwick_test::readWholeFile(path), contentOf(i));
            }
            // If all or none were there, the volume would not have filled up on the way and the
            // row would prove nothing.
            QVERIFY2(present > 0 && present < files, qPrintable(QString::number(present)));
            const QString text = driver.seen().first().text;
            QVERIFY2(text.contains(QStringLiteral("because the disk is full")), qPrintable(text));
            // The number is worked out from what is on disk: with 12 of the 40 files present, the
            // box has to end with 28.
            QVERIFY2(text.endsWith(QStringLiteral("Files not extracted: %1.").arg(files - present)), qPrintable(text));
            QVERIFY(strayTemporaries(target).isEmpty());
            QCOMPARE(recordsBelow(target), QStringList());
            QVERIFY(!QFileInfo::exists(target + QStringLiteral("/Big/Nothing")));
            return;
        }
        const QString mnt = f.dir.path() + QStringLiteral("/tmpfs");
        QDir().mkpath(mnt);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_FULLDISK_CHILD"), mnt);
        const QString function = QStringLiteral("fullTargetDisk:") + QString::fromLatin1(QTest::currentDataTag());
        // The two rows differ in the volume: one is limited in the number of files, the other in
        // its size, and the injector then fills the latter.
        const brelwick_test::SmallVolumeRun run =
            fewFiles ? brelwick_test::runOnVolumeOfFewFiles(mnt, 4096, 24, function, env)
                     : brelwick_test::runOnSmallVolume(mnt, 4096, function, env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }

    // What the files need is compared with the target's free space before anything is written: more than is free is
    // refused, saying how much is needed and free, and nothing is made, not even a folder; a record's size counts
    // only as far as its content file reaches.
    void roomIsLookedAtFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");
        // The file size in the record and the real length of the content file vary independently
        // in the first three rows; only where both are too large, or the files together are, is
        // the extraction refused.
        QTest::newRow("more than is free") << "many" << true;
        QTest::newRow("a record of 1 TB, its content file sparse") << "sparse" << true;
        QTest::newRow("a record of 1 TB over a small content file") << "claims" << false;
        // Its statistics show no blocks at all, none free: a size it does not tell is no limit.
        QTest::newRow("a volume that tells no size (ramfs)") << "unsized" << false;
    }
    void roomIsLookedAtFirst()
    {
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        // The child's part, on the volume named by the variable; the parent's part follows after
        // it.
        if (qEnvironmentVariableIsSet("BRELWICK_ROOM_CHILD"))
        {
            const QString target = qEnvironmentVariable("BRELWICK_ROOM_CHILD") + QStringLiteral("/out");
            QDir().mkpath(target);
            ZELFolder *folder = f.vault->addFolder(QStringLiteral("Room"));
            // The files lie two folders deep, so a refused extraction that had already made a
            // folder would leave Room or Inner in the listing.
            ZELFolder *inner = folder->addFolder(QStringLiteral("Inner"));
            ZELFile *file = f.addToVault(inner, QStringLiteral("first.bin"), QByteArray(100, 'f'));
            // Twenty files of 65536 bytes and the first one of 100 add up to 1310820 bytes. The
            // other two rows keep the single file and let its record claim 2 to the power of 40
            // bytes instead.
            if (kind == QLatin1String("many") || kind == QLatin1String("unsized"))
                for (int i = 0; i < 20; ++i)
                    f.addToVault(inner, QStringLiteral("m%1.bin").arg(i), QByteArray(64 * 1024, char('a' + i)));
            else
                file->SetOriginalSize(quint64(1) << 40);
            // The content file is stretched to the claimed length without taking up that much
            // disk, so here the claim is backed by a file that really reaches so far. In the
            // "claims" row it stays small.
            if (kind == QLatin1String("sparse"))
                QVERIFY(QFile::resize(file->getFullPhysicalFileName(), qint64(1) << 40));
            ModalDriver driver;
            if (refused)
                driver.expect(QStringLiteral("refused"), ModalDriver::messageBox(), pressButtonAt(0));
            else
                driver.answerMessageBox(QMessageBox::Ok);
            QList<ZELItem *> items{folder};
            QCOMPARE(f.window->decryptItems(items, target), !refused);
            BRELWICK_VERIFY_DRIVER(driver);
            const QString text = driver.seen().first().text;
            if (!refused)
            {
                // The 100 bytes come out whole although the "claims" row's record still says 1 TB:
                // the size in the record does not decide what is written.
                QCOMPARE(brelwick_test::readWholeFile(target + QStringLiteral("/Room/Inner/first.bin")),
                         QByteArray(100, 'f'));
                return;
            }
            // The refusal is the only box; no closing message follows it.
            QCOMPARE(driver.seen().size(), 1);
            // The expected amount goes through FileSizeToString, so the rounding and the unit need
            // not be repeated here.
            const QString needed = Cindral::FileUtils::FileSizeToString(
                kind == QLatin1String("many") ? quint64(20 * 64 * 1024 + 100) : quint64(1) << 40);
            QVERIFY2(text.startsWith(QStringLiteral("The files cannot be extracted to [%1]: they need %2, but its disk "
                                                    "has only ")
                                         .arg(target, needed)),
                     qPrintable(text));
            // Only the end is compared, because the free amount in between depends on the volume.
            QVERIFY2(text.endsWith(QStringLiteral(" free.")), qPrintable(text));
            QCOMPARE(window_test::listTree(target), QStringList());
            return;
        }
        const QString mnt = f.dir.path() + QStringLiteral("/room%1").arg(++f.count);
        QDir().mkpath(mnt);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRELWICK_ROOM_CHILD"), mnt);
        const QString function = QStringLiteral("roomIsLookedAtFirst:") + QString::fromLatin1(QTest::currentDataTag());
        // The small volume must hold less than the 1310820 bytes of the "many" row, which is
        // refused, and more than the 100 bytes of "claims", which is extracted.
        const brelwick_test::SmallVolumeRun run = kind == QLatin1String("unsized")
                                                      ? brelwick_test::runOnUnsizedVolume(mnt, function, env)
                                                      : brelwick_test::runOnSmallVolume(mnt, 1024, function, env);
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.finished, run.output.constData());
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }

    // Two items of one name in one folder (a vault of an old format can hold them): the first is extracted, and the
    // box names and counts what was not; a folder of a file's name is left out with everything in it.
    void itemsOfOneName()
    {
        ZELFolder *folder = f.vault->addFolder(QStringLiteral("Twice%1").arg(++f.count));
        f.addToVault(folder, QStringLiteral("same.txt"), "first");
        // The second item is added under a free name and renamed on the object afterwards, which
        // gives two items of one name in the folder. The inner folder is renamed to n.txt below in
        // the same way.
        f.addToVault(folder, QStringLiteral("other.txt"), "second")->SetName(QStringLiteral("same.txt"));
        f.addToVault(folder, QStringLiteral("n.txt"), "a file");
        ZELFolder *inner = folder->addFolder(QStringLiteral("folder"));
        f.addToVault(inner, QStringLiteral("in.txt"), "inside");
        inner->SetName(QStringLiteral("n.txt"));
        const QString target = freshTarget();
        ModalDriver driver;
        driver.expect(QStringLiteral("not extracted"), ModalDriver::messageBox(), pressButtonAt(0));
        QList<ZELItem *> items{folder};
        // Everything that could be extracted was, but items left out still make the result false.
        QVERIFY(!f.window->decryptItems(items, target));
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1);
        const QString text = driver.seen().first().text;
        // The text is compared only up to the folder, since the item named after it depends on
        // which of the two came first.
        QVERIFY2(text.startsWith(QStringLiteral("The vault holds another item of the same name in the same folder, so "
                                                "[V/%1/")
                                     .arg(folder->GetName())),
                 qPrintable(text));
        // Whichever of two comes first in the folder is extracted whole, and only it.
        const QString out = target + QLatin1Char('/') + folder->GetName();
        // One same.txt is left out in either case. If the folder n.txt came first, only the file
        // n.txt joins it, which makes 2; if the file came first, the folder and its in.txt do,
        // which makes 3.
        const bool folderFirst = QFileInfo(out + QStringLiteral("/n.txt")).isDir();
        QVERIFY2(text.endsWith(QStringLiteral("Items not extracted: %1.").arg(folderFirst ? 2 : 3)), qPrintable(text));
        QCOMPARE(window_test::listTree(out), folderFirst
                                                 ? (QStringList{QStringLiteral("n.txt"), QStringLiteral("n.txt/in.txt"),
                                                                QStringLiteral("same.txt")})
                                                 : (QStringList{QStringLiteral("n.txt"), QStringLiteral("same.txt")}));
        if (!folderFirst)
            QCOMPARE(brelwick_test::readWholeFile(out + QStringLiteral("/n.txt")), QByteArray("a file"));
        const QByteArray same = brelwick_test::readWholeFile(out + QStringLiteral("/same.txt"));
        // Either content will do, but it must be one of the two as a whole and not a mixture.
        QVERIFY2(same == "first" || same == "second", same.constData());
    }

    // Choosing "/" joins with a single separator (checked without writing there: the name is refused).
    void rootTargetJoinsOnce()
    {
        // The list of jobs is looked at directly, before any extraction. In a job for extracting,
        // sourcePath holds the path the item is written to, in spite of its name.
        QList<strItemToEncrypt> jobs;
        qint64 total = 0;
        QVERIFY(ItemsToPaths({item(QStringLiteral("V/top.txt"))}, jobs, QString(), total));
        QCOMPARE(jobs.first().sourcePath, QStringLiteral("/top.txt"));
    }

    // Page 0 of the central stack is the locked state. The items are good and the target is empty,
    // so the page is the only reason for the refusal.
    void nothingWhileLocked()
    {
        const QString target = freshTarget();
        auto *pages = f.window->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"));
        pages->setCurrentIndex(0);
        QList<ZELItem *> items{m_docs};
        QVERIFY(!f.window->decryptItems(items, target));
        QList<ZELItem *> none;
        // Back on the unlocked page, an empty list is refused as well, and after both calls the
        // target must still be empty.
        pages->setCurrentIndex(1);
        QVERIFY(!f.window->decryptItems(none, target));
        QVERIFY(window_test::listTree(target).isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class; without it the test's meta-object would be missing at link time.
BRELWICK_TEST_MAIN(TestFilesExtract)
#include "tst_files_extract.moc"
