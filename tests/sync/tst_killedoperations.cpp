#include "killchild.h"
#include "restoreopener.h"
#include "testmain.h"

#include "syncfixture.h"

#include "core/zelexception.h"

#include "core/atomicfile.h"
#include "core/fileutils.h"
#include "core/zelkeychain.h"
#include "operations/zelcryptothread.h"
#include "sync/backup.h"
#include "sync/restorewizard.h"
#include "vault/zelextractbatch.h"
#include "vault/zelfilesystem.h"

#include <QComboBox>
#include <QDirIterator>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTreeWidget>

using namespace sync_test;
using brelwick_test::armKill;
using brelwick_test::endKillChild;
using brelwick_test::fileTree;
using brelwick_test::isKillChild;
using brelwick_test::killFolder;
using brelwick_test::KillRun;
using brelwick_test::runKillChild;

namespace
{
struct RunResult
{
    QStringList fromVault;
    QStringList fromDisk;
    QStringList lines;
    bool ok = false;
};

RunResult runOnce(SyncFixture &f)
{
    ZELSync sync;
    RunResult r;
    QSignalSpy removes(&sync, &ZELSync::syncItemRemove);
    QSignalSpy finished(&sync, &ZELSync::syncFinished);
    QSignalSpy lines(f.vault.get(), &ZELVault::itemSyncProgress);
    sync.syncFolders(f.vault.get());
    for (const auto &args : qAsConst(lines))
        r.lines.append(args.at(0).toString());
    r.ok = finished.count() == 1 && finished.at(0).at(1).toBool();
    for (const auto &args : qAsConst(removes))
    {
        r.fromVault += args.at(2).toStringList();
        r.fromDisk += args.at(3).toStringList();
    }
    return r;
}

QStringList names(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

const ZELKey &vaultKey()
{
    static const ZELKey key(QStringLiteral("restore kill vault"));
    return key;
}

// A saved vault of files "name=content" at its top, with its version file and key chain.
void makeVault(const QString &folder, const QStringList &files, const QString &scratch)
{
    QVERIFY(QDir().mkpath(folder));
    ZELVault v(nullptr, QStringLiteral("Home"), folder, ZELCipherAES128, vaultKey());
    v.SetId(QUuid::createUuid());
    v.setVaultType(ZELVaultLocalDisk);
    v.setLoaded(true);
    for (const QString &file : files)
    {
        const QString source = scratch + QStringLiteral("/plain/") + file.section('=', 0, 0);
        brelwick_test::makeFile(source, file.section('=', 1).toUtf8());
        v.addFile(source)->encrypt(source);
    }
    QCOMPARE(v.save(), 0);
    QCOMPARE(v.saveVaultVersion(), 0);
    ZELKey wrapped = vaultKey();
    QCOMPARE(wrapped.encrypt(opener().userKey), 0);
    QCOMPARE(ZELKeyChain(v.getKeyFileName()).setKey(QString(), wrapped), 0);
}

// The files at the top of a vault folder opened afresh, "name=content", or why it does not open.
QStringList vaultFiles(const QString &folder, const QString &scratch)
{
    ZELVault v(nullptr, QStringLiteral("probe"), folder, ZELCipherAES128, vaultKey());
    if (v.readVaultVersion() != 0 || v.load() != 0)
        return {QStringLiteral("<does not open>")};
    QStringList out;
    for (ZELItem *item : v.children())
    {
        auto *file = item_cast<ZELFile *>(item);
        const QString plain = scratch + QStringLiteral("/plain.out");
        QFile::remove(plain);
        try
        {
            file->decrypt(plain);
        }
        catch (const ZELException &e)
        {
            out << item->GetName() + QStringLiteral(": ") + e.message();
            continue;
        }
        out << item->GetName() + QLatin1Char('=') + QString::fromUtf8(brelwick_test::readWholeFile(plain));
    }
    out.sort();
    return out;
}

// What neither side of a sync fixture should hold once a run has ended: temporaries of our writes (on the disk too),
// records of operations, notes of copies, and files in the vault's content and index folders that no item names.
QStringList leftoversIn(SyncFixture &f)
{
    const QString vaultFolder = f.root() + QStringLiteral("/vault");
    QSet<QString> named;
    std::function<void(ZELItemContainer *)> collect = [&](ZELItemContainer *container) {
        container->ensureLoaded();
        if (container != f.vault.get())
            named.insert(container->getIndexFilePhysicalName(false));
        for (ZELItem *child : container->children())
        {
            if (auto *file = item_cast<ZELFile *>(child))
                named.insert(file->getFullPhysicalFileName());
            else if (auto *sub = item_cast<ZELItemContainer *>(child))
                collect(sub);
        }
    };
    collect(f.vault.get());
    QStringList out;
    for (const QString &root : {vaultFolder, f.disk()})
    {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            const QString name = it.fileName();
            const QString relative = QDir(vaultFolder).relativeFilePath(path);
            const bool inside = root == vaultFolder && relative.contains(QLatin1Char('/'));
            if (Cindral::AtomicFile::isTemporaryName(name) || name.endsWith(QLatin1String(".rec")) ||
                name.endsWith(QLatin1String(".copies")) || (inside && !named.contains(path)))
                out << (root == vaultFolder ? QStringLiteral("vault:") + relative
                                            : QStringLiteral("disk:") + QDir(f.disk()).relativeFilePath(path));
        }
    }
    out.sort();
    return out;
}

ZELVault *registerVault(const QString &folder)
{
    ZELFileSystem *root = ZELFileSystem::getInstance();
    ZELVault *v = root->addVault(QStringLiteral("Home"), folder, ZELCipherAES128, vaultKey());
    if (v->readVaultVersion() != 0 || v->load() != 0)
        qFatal("the vault does not open");
    root->addVaultItem(v);
    return v;
}
} // namespace

class TestKilledOperations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A peer synchronised once, then new files on both sides and two changed on the disk, everything saved.
    static void prepareSync(const QString &folder)
    {
        SyncFixture f(folder, false);
        QVERIFY(!f.addPeer().isEmpty());
        f.diskItem(QStringLiteral("a.txt=a@10"));
        f.diskItem(QStringLiteral("b.txt=b@10"));
        f.vaultItem(QStringLiteral("v1.txt=v1@10"));
        QVERIFY(runOnce(f).ok);
        f.diskItem(QStringLiteral("a.txt=new a@50"));
        f.diskItem(QStringLiteral("b.txt=new b@50"));
        f.diskItem(QStringLiteral("n2.txt=n2@20"));
        f.diskItem(QStringLiteral("new/n1.txt=n1@20"));
        f.vaultItem(QStringLiteral("v2.txt=v2@20"));
        QCOMPARE(f.vault->save(), 0);
        QCOMPARE(f.vault->saveVaultVersion(), 0);
    }

private slots:
    // Killed at every rename of a run (the copies, the vault's index, the state), and right after it returns,
    // the next run proposes no deletion and brings both sides to every file.
    void killedSync()
    {
        if (isKillChild())
        {
            SyncFixture f(killFolder(), true);
            armKill();
            runOnce(f);
            endKillChild();
        }
        const QStringList expected = {"a.txt=new a",   "b.txt=new b", "n2.txt=n2", "new/",
                                      "new/n1.txt=n1", "v1.txt=v1",   "v2.txt=v2"};
        int kills = 0;
        for (int killAt = 1;; ++killAt)
        {
            QVERIFY2(killAt < 80, "the run never completed");
            const QString folder = m_dir.path() + QStringLiteral("/sync%1").arg(killAt);
            prepareSync(folder);
            const KillRun run = runKillChild(QStringLiteral("killedSync"), folder, killAt);
            QVERIFY2(run.killed || run.completed, run.output.constData());

            SyncFixture next(folder, true);
            const RunResult r = runOnce(next);
            const QString where = QStringLiteral("killed at step %1").arg(killAt);
            QVERIFY2(r.ok, qPrintable(where + QLatin1Char('\n') + r.lines.join(QLatin1Char('\n'))));
            QVERIFY2(r.fromDisk.isEmpty() && r.fromVault.isEmpty(),
                     qPrintable(where + QStringLiteral(": proposed deleting ") + (r.fromDisk + r.fromVault).join(' ')));
            QVERIFY2(next.diskListing() == expected,
                     qPrintable(where + QStringLiteral(": disk ") + next.diskListing().join(' ')));
            QVERIFY2(next.vaultListing() == expected,
                     qPrintable(where + QStringLiteral(": vault ") + next.vaultListing().join(' ')));
            if (run.completed)
                break;
            ++kills;
        }
        qInfo("sync: %d kills, the next run found both sides whole and proposed no deletion", kills);
        QVERIFY(kills >= 10);
    }

    // Killed at every file a backup copies, at its last rename and while the rotation moves the old ones
    // aside: the restore list offers only complete backups, newest first by the name's stamp, and the next
    // backup leaves no partial folder.
    void killedBackup()
    {
        opener().userKey = ZELKey(QStringLiteral("user password"));
        if (isKillChild())
        {
            const QString backups = killFolder() + QStringLiteral("/Backup");
            Backup writer;
            connect(&writer, &Backup::progress, [] { brelwick_test::countKillStep(); });
            armKill();
            const int written = writer.folderToFolder(killFolder() + QStringLiteral("/Home"),
                                                      backups + QStringLiteral("/2026-01-03_10-00-00"),
                                                      QStringLiteral("Home"), 1, vaultKey(), opener().userKey);
            if (written == Backup::Written)
                Backup::removeBackup(backups, 2);
            QThreadPool::globalInstance()->waitForDone();
            endKillChild();
        }
        QStringList files;
        for (int i = 0; i < 12; ++i)
            files << QStringLiteral("f%1.txt=content %1").arg(i);
        int kills = 0;
        for (int killAt = 1;; ++killAt)
        {
            QVERIFY2(killAt < 80, "the backup never completed");
            const QString folder = m_dir.path() + QStringLiteral("/backup%1").arg(killAt);
            const QString backups = folder + QStringLiteral("/Backup");
            makeVault(folder + QStringLiteral("/Home"), files.mid(0, 4), folder);
            const QStringList stamps{"2026-01-01_10-00-00", "2026-01-02_10-00-00"};
            for (const QString &stamp : stamps)
                QCOMPARE(Backup().folderToFolder(folder + QStringLiteral("/Home"), backups + QLatin1Char('/') + stamp,
                                                 QStringLiteral("Home"), 1, vaultKey(), opener().userKey),
                         0);
            const QMap<QString, QByteArray> oldImage = fileTree(backups + QLatin1Char('/') + stamps.first());
            makeVault(folder + QStringLiteral("/Home"), files, folder);
            // The older backup's folder is the one touched last: its time must not put it first.
            brelwick_test::makeFile(backups + QLatin1Char('/') + stamps.first() + QStringLiteral("/x.tmp"), "x");
            QVERIFY(QFile::remove(backups + QLatin1Char('/') + stamps.first() + QStringLiteral("/x.tmp")));

            const KillRun run = runKillChild(QStringLiteral("killedBackup"), folder, killAt);
            QVERIFY2(run.killed || run.completed, run.output.constData());

            const QString where = QStringLiteral("killed at step %1").arg(killAt);
            QStringList listed;
            for (const QFileInfo &info : Backup::listBackups(backups))
            {
                listed << info.fileName();
                const QMap<QString, QByteArray> image = fileTree(info.absoluteFilePath());
                const bool isNew = info.fileName() == QLatin1String("2026-01-03_10-00-00");
                // A complete backup holds every file of its vault; the header differs by its random IV.
                QStringList missing;
                for (auto it = oldImage.constBegin(); it != oldImage.constEnd(); ++it)
                    if (it.key() != QLatin1String("vaultinfo.dat") && !isNew && image.value(it.key()) != it.value())
                        missing << it.key();
                QVERIFY2(missing.isEmpty(), qPrintable(where + QStringLiteral(": ") + info.fileName() +
                                                       QStringLiteral(" lacks ") + missing.join(' ')));
                if (isNew)
                    QCOMPARE(vaultFiles(info.absoluteFilePath(), folder), vaultFiles(folder + "/Home", folder));
            }
            const QStringList complete{"2026-01-03_10-00-00", "2026-01-02_10-00-00", "2026-01-01_10-00-00"};
            const QStringList rotatedOnce{complete.at(0), complete.at(2)};
            QVERIFY2(listed == complete.mid(1) || listed == complete || listed == rotatedOnce ||
                         listed == complete.mid(0, 1),
                     qPrintable(where + QStringLiteral(": ") + listed.join(' ')));
            // The next backup clears what the killed one left.
            Backup::removeLeftovers(backups, vaultKey());
            QCOMPARE(
                names(backups), listed.isEmpty() ? QStringList() : [listed] {
                    QStringList sorted = listed;
                    sorted.sort();
                    return sorted;
                }());
            if (run.completed)
            {
                QCOMPARE(listed, complete.mid(0, 1));
                break;
            }
            ++kills;
        }
        qInfo("backup: %d kills, the list offered only complete backups, newest first", kills);
        QVERIFY(kills >= 12);
    }

    // Killed at every rename of one file added and saved on its own (the road of a sync's conflict copy and of
    // the worker's single add): the new content stays a temporary until it goes in with the index that names
    // it, so no kill leaves content that no index names. What a kill leaves is only temporaries, which the next
    // open leaves alone (nothing proves that their writer is gone) and the next backup copies as they are.
    void killedSingleFileAdd()
    {
        if (isKillChild())
        {
            const QString home = killFolder() + QStringLiteral("/Home");
            ZELVault v(nullptr, QStringLiteral("Home"), home, ZELCipherAES128, vaultKey());
            QCOMPARE(v.readVaultVersion(), 0);
            QCOMPARE(v.load(), 0);
            const QString source = killFolder() + QStringLiteral("/plain/new.txt");
            brelwick_test::makeFile(source, "new");
            armKill();
            v.addFile(source)->encrypt(source);
            QCOMPARE(v.save(), 0);
            endKillChild();
        }
        // The files of the content folders of a vault folder, by the name of their content folder and their own:
        // content files, or temporaries.
        auto contentFolderFiles = [](const QString &vaultFolder, bool temporaries) {
            QStringList out;
            for (const QString &bucket :
                 QDir(vaultFolder).entryList(QStringList{QStringLiteral("??")}, QDir::Dirs | QDir::NoDotAndDotDot))
                for (const QString &name : names(vaultFolder + QLatin1Char('/') + bucket))
                    if (Cindral::AtomicFile::isTemporaryName(name) == temporaries)
                        out << bucket + QLatin1Char('/') + name;
            return out;
        };
        const QStringList before{"a.txt=a", "b.txt=b"};
        const QStringList after{"a.txt=a", "b.txt=b", "new.txt=new"};
        int killedBetween = 0;
        for (int killAt = 1;; ++killAt)
        {
            QVERIFY2(killAt < 20, "the add never completed");
            const QString folder = m_dir.path() + QStringLiteral("/single%1").arg(killAt);
            const QString home = folder + QStringLiteral("/Home");
            makeVault(home, before, folder);
            const KillRun run = runKillChild(QStringLiteral("killedSingleFileAdd"), folder, killAt);
            QVERIFY2(run.killed || run.completed, run.output.constData());

            const QString where = QStringLiteral("killed at step %1").arg(killAt);
            const QStringList found = vaultFiles(home, folder);
            QVERIFY2(found == before || found == after, qPrintable(where + QStringLiteral(": ") + found.join(' ')));
            const QStringList content = contentFolderFiles(home, false);
            QVERIFY2(content.size() == found.size(), qPrintable(where + QStringLiteral(": ") + content.join(' ')));
            const QString backup = folder + QStringLiteral("/Backup/2026-01-01_10-00-00");
            QCOMPARE(Backup().folderToFolder(home, backup, QStringLiteral("Home"), 1, vaultKey(), opener().userKey), 0);
            QCOMPARE(contentFolderFiles(backup, false), content);
            if (run.completed)
            {
                QCOMPARE(found, after);
                QCOMPARE(contentFolderFiles(home, true), QStringList());
                break;
            }
            if (found == before && !contentFolderFiles(home, true).isEmpty())
                ++killedBetween;
        }
        // A kill between the new content and the save that names it was reached.
        QVERIFY(killedBetween >= 1);
    }

    // Killed at every new file and every rename of an extraction: each target holds what it held before (nothing,
    // or the user's own file) or the whole extracted file, never a part of it.
    void killedExtraction()
    {
        QStringList files;
        for (int i = 0; i < 7; ++i)
            files << QStringLiteral("f%1.txt=extracted %1 ").arg(i) + QString(i * 300, QLatin1Char('x'));
        if (isKillChild())
        {
            ZELVault *v = registerVault(killFolder() + QStringLiteral("/Home"));
            ZELExtractBatch batch;
            ZELCryptoThread worker;
            worker.setExtractBatch(&batch);
            ZELCryptoRequest list;
            list.mode = ZELCryptoMode::DecryptRun;
            for (const QString &file : qAsConst(files))
            {
                const QString name = file.section('=', 0, 0);
                list.runJobs << strItemToEncrypt{killFolder() + QStringLiteral("/out/") + name,
                                                 QStringLiteral("Home/") + name, false, 0};
            }
            armKill([](Cindral::AtomicFile::Step step, const QString &target) {
                return (step == Cindral::AtomicFile::StepCreate || step == Cindral::AtomicFile::StepRename) &&
                       target.contains(QLatin1String("/out/"));
            });
            worker.submit(list);
            worker.wait();
            QCOMPARE(worker.result, 0);
            ZELCryptoRequest commit;
            commit.mode = ZELCryptoMode::Commit;
            worker.submit(commit);
            worker.wait();
            QCOMPARE(worker.result, 0);
            Q_UNUSED(v);
            endKillChild();
        }
        int kills = 0;
        for (int killAt = 1;; ++killAt)
        {
            QVERIFY2(killAt < 40, "the extraction never completed");
            const QString folder = m_dir.path() + QStringLiteral("/extract%1").arg(killAt);
            makeVault(folder + QStringLiteral("/Home"), files, folder);
            // One target is the user's own file beforehand: it is replaced whole or kept.
            brelwick_test::makeFile(folder + QStringLiteral("/out/f2.txt"), "mine");
            const KillRun run = runKillChild(QStringLiteral("killedExtraction"), folder, killAt);
            QVERIFY2(run.killed || run.completed, run.output.constData());
            const QString where = QStringLiteral("killed at step %1: ").arg(killAt);
            int whole = 0;
            for (const QString &file : qAsConst(files))
            {
                const QString name = file.section('=', 0, 0);
                const QString path = folder + QStringLiteral("/out/") + name;
                const QByteArray expected = file.section('=', 1).toUtf8();
                const QByteArray before = name == QLatin1String("f2.txt") ? QByteArray("mine") : QByteArray();
                const QByteArray found = QFileInfo::exists(path) ? brelwick_test::readWholeFile(path) : QByteArray();
                QVERIFY2(found == expected || found == before,
                         qPrintable(where + name + QStringLiteral(" = ") + found));
                whole += found == expected ? 1 : 0;
            }
            if (run.completed)
            {
                QCOMPARE(whole, files.size());
                QCOMPARE(names(folder + QStringLiteral("/out")).size(), files.size());
                break;
            }
            ++kills;
        }
        // The kills reached the writing of every file and every rename.
        QVERIFY(kills >= 2 * 7);
    }

    // Killed inside the copy and at every rename of a restore over a vault, up to the save of the restored
    // vault: the next login finds the vault folder holding the old vault or the restored one, and nothing of
    // the restore beside it.
    void killedRestore()
    {
        opener().userKey = ZELKey(QStringLiteral("user password"));
        opener().vaultCipher = ZELCipherAES128;
        if (isKillChild())
        {
            opener().backupPath = killFolder() + QStringLiteral("/Backup");
            registerVault(killFolder() + QStringLiteral("/drive/Home"));
            auto *wizard = new RestoreWizard(nullptr, false, opener().session());
            wizard->addVaultToCombo();
            wizard->show();
            wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"))->setCurrentIndex(1);
            wizard->findChild<QPushButton *>(QStringLiteral("btnIntroNext"))->click();
            auto *list = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
            QCOMPARE(list->topLevelItemCount(), 1);
            list->setCurrentItem(list->topLevelItem(0));
            emit list->itemClicked(list->topLevelItem(0), 0);
            wizard->findChild<QPushButton *>(QStringLiteral("btnRestoreSelectedItem"))->click();
            // Kills inside the copy all leave a partial copy beside the vault: two of them stand for all.
            int chunks = 0;
            connect(wizard->findChild<Backup *>(), &Backup::progress, [&chunks] {
                if (++chunks <= 2)
                    brelwick_test::countKillStep();
            });
            armKill();
            wizard->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
            QCOMPARE(wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 7);
            endKillChild();
        }
        const QStringList before{"a.txt=a", "b.txt=b", "new.txt=new"};
        const QStringList restored{"a.txt=a", "b.txt=b"};
        int oldKept = 0, restoredFound = 0;
        for (int killAt = 1;; ++killAt)
        {
            QVERIFY2(killAt < 80, "the restore never completed");
            const QString folder = m_dir.path() + QStringLiteral("/restore%1").arg(killAt);
            const QString home = folder + QStringLiteral("/drive/Home");
            makeVault(home, restored, folder);
            QUuid id;
            {
                ZELVault v(nullptr, QStringLiteral("Home"), home, ZELCipherAES128, vaultKey());
                QCOMPARE(v.readVaultVersion(), 0);
                id = v.GetId();
            }
            QCOMPARE(Backup().folderToFolder(home,
                                             folder + QStringLiteral("/Backup/") + id.toString() +
                                                 QStringLiteral("/2026-01-01_10-00-00"),
                                             QStringLiteral("Home"), 1, vaultKey(), opener().userKey),
                     0);
            {
                ZELVault v(nullptr, QStringLiteral("Home"), home, ZELCipherAES128, vaultKey());
                QCOMPARE(v.readVaultVersion(), 0);
                QCOMPARE(v.load(), 0);
                const QString source = folder + QStringLiteral("/plain/new.txt");
                brelwick_test::makeFile(source, "new");
                v.addFile(source)->encrypt(source);
                QCOMPARE(v.save(), 0);
            }

            const KillRun run = runKillChild(QStringLiteral("killedRestore"), folder, killAt);
            QVERIFY2(run.killed || run.completed, run.output.constData());

            // What the next login does before it opens the vault, with the key the vault list holds.
            const QString where = QStringLiteral("killed at step %1").arg(killAt);
            QVERIFY2(ZELVault::finishInterruptedRestore(home, vaultKey()).isEmpty(), qPrintable(where));
            // Beside the vault nothing, not even a temporary of the restore's record whose rename the kill cut off;
            // in it, no id of the restore.
            const QStringList beside = names(folder + QStringLiteral("/drive"));
            QVERIFY2(beside == QStringList{"Home"}, qPrintable(where + QStringLiteral(": ") + beside.join(' ')));
            QVERIFY2(!names(home).contains(QStringLiteral(".brelwick-restore.id")), qPrintable(where));
            const QStringList found = vaultFiles(home, folder);
            QVERIFY2(found == before || found == restored, qPrintable(where + QStringLiteral(": ") + found.join(' ')));
            // Opened, the vault folder keeps no journal to finish; a temporary of a write cut off before its journal
            // stays (nothing proves that its writer is gone), and nothing reads it.
            QVERIFY2(!names(home).contains(QStringLiteral("journal.dat")), qPrintable(where));
            if (run.completed)
            {
                QCOMPARE(found, restored);
                break;
            }
            ++(found == before ? oldKept : restoredFound);
        }
        qInfo("restore: %d kills, %d left the old vault, %d the restored one, none anything beside it",
              oldKept + restoredFound, oldKept, restoredFound);
        QVERIFY(oldKept >= 3);
        QVERIFY(restoredFound >= 2);
    }

    // A state that a run wrote before the vault held what it names (the vault lacks a file the state and
    // the disk have) makes the next run copy the file again; a state written after both sides were saved
    // still carries a deletion in the vault over to the disk.
    void stateWithoutProof_data()
    {
        QTest::addColumn<bool>("proven");
        QTest::newRow("state from an unfinished run") << false;
        QTest::newRow("state of a finished run") << true;
    }

    void stateWithoutProof()
    {
        QFETCH(bool, proven);
        SyncFixture f;
        const QString statePath = f.addPeer();
        f.diskItem(QStringLiteral("x.txt=x@10"));
        f.diskItem(QStringLiteral("y.txt=y@10"));
        QVERIFY(runOnce(f).ok);
        QVERIFY(f.vault->deleteItemByPath(QStringLiteral("/x.txt")));
        if (!proven)
        {
            QHash<QString, int> state;
            QCOMPARE(ZELSync::readSyncDBList(statePath, f.vault.get(), state), 0);
            QHash<QString, int> old;
            for (auto it = state.constBegin(); it != state.constEnd(); ++it)
                if (!it.key().startsWith(QChar(0)))
                    old.insert(it.key(), it.value());
            QCOMPARE(old.size(), 2);
            QCOMPARE(ZELSync::writeSyncDBList(statePath, f.vault.get(), old), 0);
        }
        const RunResult r = runOnce(f);
        QVERIFY(r.ok);
        QCOMPARE(r.fromVault, QStringList());
        if (proven)
        {
            QCOMPARE(r.fromDisk, QStringList{f.disk() + QStringLiteral("/x.txt")});
            QCOMPARE(f.vaultListing(), QStringList{"y.txt=y"});
        }
        else
        {
            QCOMPARE(r.fromDisk, QStringList());
            QCOMPARE(f.vaultListing(), (QStringList{"x.txt=x", "y.txt=y"}));
        }
    }

    // Sync runs killed at random points among the creations and renames of their files, round after round, with new
    // and changed files on both sides each time (small ones written together, large ones alone, new contents of vault
    // files, copies to the disk): once a run ends after them, neither side holds a temporary, a record or content that
    // no index names, the vault opens whole, the run proposes no deletion and both sides hold every file as last
    // written.
    void syncKillCampaignLeavesNothing()
    {
        if (isKillChild())
        {
            SyncFixture f(killFolder(), true);
            armKill([](Cindral::AtomicFile::Step step, const QString &) {
                return step == Cindral::AtomicFile::StepCreate || step == Cindral::AtomicFile::StepRename;
            });
            runOnce(f);
            endKillChild();
        }
        const QString folder = m_dir.path() + QStringLiteral("/campaign");
        QMap<QString, QString> expected;
        {
            SyncFixture f(folder, false);
            QVERIFY(!f.addPeer().isEmpty());
            QCOMPARE(f.vault->save(), 0);
            QCOMPARE(f.vault->saveVaultVersion(), 0);
        }
        QRandomGenerator random(20261218);
        const int rounds = 20;
        int kills = 0;
        int leftByKills = 0;
        for (int round = 0; round < rounds; ++round)
        {
            {
                SyncFixture f(folder, true);
                leftByKills += leftoversIn(f).size();
                const int at = 100 * (round + 1);
                auto disk = [&](const QString &name, const QString &content, int seconds) {
                    f.diskItem(QStringLiteral("%1=%2@%3").arg(name, content).arg(seconds));
                    expected.insert(name, content);
                };
                auto vault = [&](const QString &name, const QString &content, int seconds) {
                    f.vaultItem(QStringLiteral("%1=%2@%3").arg(name, content).arg(seconds));
                    expected.insert(name, content);
                };
                for (int i = 0; i < 6; ++i)
                    disk(QStringLiteral("d%1-%2.txt").arg(round).arg(i), QStringLiteral("disk %1 %2").arg(round).arg(i),
                         at);
                disk(QStringLiteral("F%1/x.txt").arg(round), QStringLiteral("in F%1").arg(round), at);
                if (round % 3 == 0)
                    disk(QStringLiteral("big%1.bin").arg(round), QString(1536 * 1024, QLatin1Char('a' + round % 26)),
                         at);
                for (int i = 0; i < 3; ++i)
                    vault(QStringLiteral("v%1-%2.txt").arg(round).arg(i),
                          QStringLiteral("vault %1 %2").arg(round).arg(i), at + 10);
                if (round > 0)
                {
                    disk(QStringLiteral("d%1-0.txt").arg(round - 1), QStringLiteral("disk changed %1").arg(round),
                         at + 20);
                    disk(QStringLiteral("d%1-1.txt").arg(round - 1), QStringLiteral("disk changed %1").arg(round),
                         at + 20);
                    vault(QStringLiteral("v%1-0.txt").arg(round - 1), QStringLiteral("vault changed %1").arg(round),
                          at + 30);
                }
                QCOMPARE(f.vault->save(), 0);
            }
            const KillRun run =
                runKillChild(QStringLiteral("syncKillCampaignLeavesNothing"), folder, random.bounded(1, 80));
            QVERIFY2(run.killed || run.completed, run.output.constData());
            kills += run.killed ? 1 : 0;
        }
        QVERIFY(kills >= rounds / 2);

        QStringList both;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        {
            if (it.key().contains(QLatin1Char('/')))
                both << it.key().section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
            both << it.key() + QLatin1Char('=') + it.value();
        }
        both.sort();
        QStringList left;
        {
            SyncFixture f(folder, true);
            const RunResult r = runOnce(f);
            QVERIFY2(r.ok, qPrintable(r.lines.join(QLatin1Char('\n'))));
            QCOMPARE(r.fromVault, QStringList());
            QCOMPARE(r.fromDisk, QStringList());
            QCOMPARE(f.diskListing(), both);
            left = leftoversIn(f);
        }
        qInfo("sync: %d of %d runs killed, leaving %d temporaries, records and notes in all; after the next run %lld",
              kills, rounds, leftByKills, qlonglong(left.size()));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        SyncFixture opened(folder, true);
        QCOMPARE(opened.vaultListing(), both);
    }
};

BRELWICK_TEST_MAIN(TestKilledOperations)
#include "tst_killedoperations.moc"
