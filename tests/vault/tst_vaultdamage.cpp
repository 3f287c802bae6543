/*
 * Tests what becomes of a vault when its files are damaged or an upgrade is interrupted, along
 * with deletion by path and the sync status. makeVault() writes one small known tree in a chosen
 * format, a test changes or breaks it, and contents() turns what can still be read into a sorted
 * list to compare with kTree. reopen() builds a second object from the same folder and key, so a
 * check through it sees what reached the drive, not what the first object holds in memory.
 * Failures come from AtomicFile's injector and delays from ZELTimeouts; cleanup() resets both.
 */
#include "testfiles.h"
#include "testmain.h"

#include "core/atomicfile.h"
#include "core/zeltimeouts.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using brelwick_test::readWholeFile;
using Cindral::AtomicFile;

namespace
{
// Every file below a folder, relative.
QStringList filesBelow(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    // The iterator gives no fixed order, so the list is sorted to make two of them comparable.
    out.sort();
    return out;
}
} // namespace

class TestVaultDamage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    ZELKey m_key;
    QString m_folder;
    QUuid m_id;

    // Sources lie beside the vault folder and not in it, so filesBelow(m_folder) never counts
    // them. The file is closed when f goes out of scope, before the path is used for encrypting.
    QString plainFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir->path() + QStringLiteral("/plain/") + name;
        QDir().mkpath(m_dir->path() + QStringLiteral("/plain"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(content);
        return path;
    }

    void addFile(ZELItemContainer *container, const QString &name, const QByteArray &content)
    {
        const QString source = plainFile(name, content);
        ZELFile *file = container->addFile(source);
        file->encrypt(source);
    }

    // A saved vault in the given storage format: /a.txt, /A/b.txt, /A/B/C/c.txt and the empty folder /E.
    std::unique_ptr<ZELVault> makeVault(uint format)
    {
        QDir().mkpath(m_folder);
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_folder, ZELCipherAES128, m_key);
        v->SetId(m_id);
        v->setVaultType(ZELVaultLocalDisk);
        // Format and target are set alike, so that the vault is saved in the format asked for and
        // stays there until Upgrade().
        v->setFormatVersion(format);
        v->setTargetFormatVersion(format);
        v->setLoaded(true);
        addFile(v.get(), QStringLiteral("a.txt"), "top");
        ZELFolder *a = v->addFolder(QStringLiteral("A"));
        addFile(a, QStringLiteral("b.txt"), "in A");
        ZELFolder *c = a->addFolder(QStringLiteral("B"))->addFolder(QStringLiteral("C"));
        addFile(c, QStringLiteral("c.txt"), "deep");
        v->addFolder(QStringLiteral("E"));
        // QVERIFY returns without a value and cannot be used here, so a failure is passed on as
        // null for the caller to check.
        if (v->save() != 0 || v->saveVaultVersion() != 0)
            return nullptr;
        return v;
    }

    std::unique_ptr<ZELVault> reopen()
    {
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_folder, ZELCipherAES128, m_key);
        // The version is read before the load, since where the folder indexes lie depends on the
        // format.
        if (v->readVaultVersion() != 0 || v->load() != 0)
            return nullptr;
        return v;
    }

    // The whole tree as "path=content" (folders as "path/"), every folder loaded and every file decrypted.
    QStringList contents(ZELItemContainer *container, const QString &prefix = QString())
    {
        QStringList out;
        // Folders are loaded as the walk reaches them. One that fails adds an entry that kTree
        // does not have, so the comparison fails at that path instead of passing over the gap.
        if (!container->isLoaded() && container->load() != 0)
            return {prefix + QStringLiteral("<unreadable>")};
        for (ZELItem *item : container->children())
        {
            const QString path = prefix + QLatin1Char('/') + item->GetName();
            if (auto *file = item_cast<ZELFile *>(item))
            {
                const QString target = m_dir->path() + QStringLiteral("/out.bin");
                // Removed first, so that a failed decrypt cannot show the content of the file
                // before it.
                QFile::remove(target);
                file->decrypt(target);
                out << path + QLatin1Char('=') + QString::fromUtf8(readWholeFile(target));
            }
            else if (auto *sub = item_cast<ZELItemContainer *>(item))
            {
                out << path + QLatin1Char('/');
                out << contents(sub, path);
            }
        }
        out.sort();
        return out;
    }

    // Has to stay in the order of sort(), which goes by character code: capitals come before small
    // letters, so "/A/B/" precedes "/A/b.txt" and "/a.txt" ends the list.
    const QStringList kTree{"/A/", "/A/B/", "/A/B/C/", "/A/B/C/c.txt=deep", "/A/b.txt=in A", "/E/", "/a.txt=top"};

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_folder = m_dir->path() + QStringLiteral("/V");
        m_id = QUuid::createUuid();
        ZELTimeouts::setIndexAppearWaitMs(5);
    }
    void cleanup()
    {
        AtomicFile::setFailureInjector({});
        ZELTimeouts::reset();
    }

    void upgrade_data()
    {
        QTest::addColumn<uint>("format");
        QTest::newRow("format 1") << 1u;
        QTest::newRow("format 2") << 2u;
    }

    void upgrade()
    {
        QFETCH(uint, format);
        {
            auto v = makeVault(format);
            QVERIFY(v);
            // Reading the tree also loads every folder ahead of the upgrade, which refuses a vault
            // that is not loaded.
            QCOMPARE(contents(v.get()), kTree);
            QCOMPARE(v->Upgrade(), 0);
            QCOMPARE(v->formatVersion(), 3u);
        }
        QCOMPARE(readWholeFile(m_folder + QStringLiteral("/version.dat")).left(4), QByteArray("\0\0\0\3", 4));
        // Folder indexes only under idx, one per folder; no stray index for the vault itself.
        const QStringList files = filesBelow(m_folder);
        QStringList indexes = files.filter(QStringLiteral("idx/"));
        QCOMPARE(indexes.size(), 4);
        QVERIFY(!indexes.contains(QStringLiteral("idx/") + m_id.toString(QUuid::Id128)));
        // Two digits, a slash and a 32-character name make 35. An index, "idx/" plus 32
        // characters, has 36 and an "x" in third place, so it is not caught here.
        for (const QString &f : files)
            if (f.length() == 35 && f.at(2) == QLatin1Char('/'))
            {
                // What remains in the two-hex-digit folders are the three content files.
                QVERIFY2(QFileInfo(m_folder + QLatin1Char('/') + f).size() >= 512, qPrintable(f));
            }
        // Four folder indexes, three content files and two more, version.dat being one: 9 in all,
        // so a leftover from the old layout would show.
        QCOMPARE(files.size(), 4 + 3 + 2);
        auto again = reopen();
        QVERIFY(again);
        QCOMPARE(again->formatVersion(), 3u);
        QCOMPARE(contents(again.get()), kTree);
    }

    void upgradeOfAnUnloadedVaultIsRefused()
    {
        QVERIFY(makeVault(2));
        const QStringList before = filesBelow(m_folder);
        auto v = std::make_unique<ZELVault>(nullptr, QStringLiteral("V"), m_folder, ZELCipherAES128, m_key);
        QCOMPARE(v->readVaultVersion(), 0);
        QCOMPARE(v->Upgrade(), 1);
        QCOMPARE(filesBelow(m_folder), before);
        QCOMPARE(contents(reopen().get()), kTree);
    }

    // A rename that fails at the k-th step of an upgrade. The first is the journal's own: the upgrade
    // fails and the vault stays as it was. Every later one comes after the upgrade was decided: it counts
    // as done, and the next opening finishes it.
    void interruptedUpgradeStillOpens_data()
    {
        QTest::addColumn<int>("failAt");
        for (int k = 1; k <= 7; ++k)
            QTest::newRow(qPrintable(QStringLiteral("rename %1").arg(k))) << k;
    }

    void interruptedUpgradeStillOpens()
    {
        QFETCH(int, failAt);
        auto v = makeVault(2);
        QVERIFY(v);
        QCOMPARE(contents(v.get()), kTree);
        int renames = 0;
        // The counter moves on rename steps alone, since && stops before it for the others. With
        // failAt 3, two renames pass, the third fails and the fourth passes again, so it is a
        // single failure and not a drive that stays broken.
        AtomicFile::setFailureInjector([&renames, failAt](AtomicFile::Step step, const QString &) {
            return step == AtomicFile::StepRename && ++renames == failAt;
        });
        const bool decided = failAt > 1;
        QCOMPARE(v->Upgrade(), decided ? 0 : 1);
        AtomicFile::setFailureInjector({});
        QCOMPARE(v->formatVersion(), decided ? 3u : 2u);
        if (!decided)
        {
            auto again = reopen();
            QVERIFY(again);
            QCOMPARE(again->formatVersion(), 2u);
            QCOMPARE(contents(again.get()), kTree);
            again.reset();
            // The object that failed saves in its old format and can upgrade again.
            QCOMPARE(v->save(), 0);
            QCOMPARE(v->Upgrade(), 0);
        }
        // From here on the drive alone counts: for failAt above 1, this reopening is what finishes
        // the upgrade, and afterwards neither temporaries nor the journal may be left.
        v.reset();
        auto upgraded = reopen();
        QVERIFY(upgraded);
        QCOMPARE(upgraded->formatVersion(), 3u);
        QCOMPARE(contents(upgraded.get()), kTree);
        for (const QString &f : filesBelow(m_folder))
            QVERIFY2(!f.contains(QLatin1String(".brelwick-")) && f != QLatin1String("journal.dat"), qPrintable(f));
        QCOMPARE(filesBelow(m_folder).filter(QStringLiteral("idx/")).size(), 4);
    }

    void deleteItemByPath()
    {
        auto v = makeVault(3);
        QVERIFY(v);
        QVERIFY(v->deleteItemByPath(QStringLiteral("/a.txt")));
        QVERIFY(v->deleteItemByPath(QStringLiteral("/A/B/C")));
        // Refused are a missing parent, a missing name in an existing folder, and a path through
        // /a.txt, which the first call has already removed.
        QVERIFY(!v->deleteItemByPath(QStringLiteral("/none/x")));
        QVERIFY(!v->deleteItemByPath(QStringLiteral("/A/missing")));
        QVERIFY(!v->deleteItemByPath(QStringLiteral("/a.txt/x")));
        QCOMPARE(v->save(), 0);
        QCOMPARE(contents(reopen().get()), (QStringList{"/A/", "/A/B/", "/A/b.txt=in A", "/E/"}));
    }

    // Folder /A/B/C's index vanishes; the heartbeat reports it; then one of the two answers.
    void missingFolder_data()
    {
        QTest::addColumn<uint>("format");
        QTest::addColumn<bool>("removeOrphans");
        QTest::addColumn<bool>("comesBack");
        for (uint format : {2u, 3u})
        {
            QTest::addRow("format %u, recover later", format) << format << false << false;
            QTest::addRow("format %u, remove orphaned files", format) << format << true << false;
            // Back before the answer (a save of the loaded folder writes it again): nothing is orphaned.
            QTest::addRow("format %u, remove orphaned files, the index back", format) << format << true << true;
        }
    }

    void missingFolder()
    {
        QFETCH(uint, format);
        QFETCH(bool, removeOrphans);
        QFETCH(bool, comesBack);
        ZELTimeouts::setHeartbeatMs(10);
        ZELTimeouts::setMissingIndexGraceMs(200);
        auto v = makeVault(format);
        QVERIFY(v);
        QCOMPARE(contents(v.get()), kTree);
        v->startHeartbeat();
        auto *c = item_cast<ZELItemContainer *>(v->getItemContainer(QStringLiteral("/A/B/C")));
        QVERIFY(c);
        // Both paths are taken while the folder is loaded; after unloadMissingFolders() it has no
        // children left to ask.
        const QString index = c->getIndexFilePhysicalName(false);
        const QString content = item_cast<ZELFile *>(c->children().value(0))->getFullPhysicalFileName();
        QSignalSpy damaged(v.get(), &ZELVault::vaultDamaged);
        const QByteArray saved = readWholeFile(index);
        QVERIFY(QFile::remove(index));
        BRELWICK_TRY_COMPARE_WITH_TIMEOUT(damaged.count(), 1, 4000);
        QCOMPARE(v->missingIndexList(), QStringList{index});

        // Tested first, as these rows set removeOrphans too. The saved bytes go back before the
        // answer, so removeOrphanedFiles() must clear its list and leave c.txt alone.
        if (comesBack)
        {
            QVERIFY(AtomicFile::writeFile(index, saved));
            v->removeOrphanedFiles();
            QVERIFY(v->missingIndexList().isEmpty());
            QCOMPARE(v->save(), 0);
            v.reset();
            QVERIFY(QFileInfo::exists(content));
            QCOMPARE(contents(reopen().get()), kTree);
            return;
        }
        if (removeOrphans)
        {
            v->removeOrphanedFiles();
            QVERIFY(v->missingIndexList().isEmpty());
            QCOMPARE(v->save(), 0);
            // Removed in the background once the saved index no longer names it.
            BRELWICK_TRY_VERIFY(!QFileInfo::exists(content));
            QCOMPARE(contents(reopen().get()), (QStringList{"/A/", "/A/B/", "/A/b.txt=in A", "/E/", "/a.txt=top"}));
            return;
        }
        v->unloadMissingFolders();
        QVERIFY(v->missingIndexList().isEmpty());
        // The folder object stays in the tree and only gives up its children, so the pointer can
        // be used again for the load below.
        QVERIFY(!c->isLoaded());
        QVERIFY(c->children().isEmpty());
        // Saving keeps the folder named in its parent and touches no file.
        v->addFolder(QStringLiteral("New"));
        QCOMPARE(v->save(), 0);
        QVERIFY(QFileInfo::exists(content));
        // An index written for the unloaded folder would list no children and so hide c.txt; there
        // must be none.
        QVERIFY(!QFileInfo::exists(index));
        // The index comes back: the folder reads again, here and in a fresh object.
        QFile f(index);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(saved);
        f.close();
        QCOMPARE(c->load(), 0);
        QCOMPARE(c->children().size(), 1);
        v.reset();
        QStringList expected = kTree;
        expected << QStringLiteral("/New/");
        expected.sort();
        QCOMPARE(contents(reopen().get()), expected);
    }

    void missingRootIndexIsLeftToTheWindow()
    {
        auto v = makeVault(2);
        QVERIFY(v);
        // No index is missing and no heartbeat was started here, so the three calls below must
        // leave the vault loaded and its tree whole.
        v->SyncItemScan(0, {}, {}, {}, {});
        // The damage operations skip paths that name the vault itself or nothing they know.
        v->unloadMissingFolders();
        v->removeOrphanedFiles();
        v->clearMissingIndexList();
        QVERIFY(v->isLoaded());
        QCOMPARE(contents(v.get()), kTree);
    }

    void syncStatus()
    {
        auto v = makeVault(3);
        QVERIFY(v);
        QSignalSpy scans(v.get(), &ZELVault::itemSyncScan);
        QSignalSpy done(v.get(), &ZELVault::syncDone);
        ZELFolderEntry e;
        e.path = QStringLiteral("Photos/a.jpg");
        e.size = 5;
        ZELFolderEntryTable toDisk{{e.path, e}};
        // The count is passed on its own and not taken from the tables: 7 is reported although
        // toDisk holds one entry. The order of the tables matters, the first being the one
        // itemsToDisk() gives back.
        v->SyncItemScan(7, toDisk, {}, {}, {});
        QCOMPARE(v->getItemsToSync(), 7u);
        QCOMPARE(scans.count(), 1);
        QCOMPARE(scans.at(0).at(0).toUInt(), 7u);
        QCOMPARE(v->itemsToDisk().value(QStringLiteral("Photos/a.jpg")).size, qint64(5));
        QVERIFY(v->itemsToVault().isEmpty());
        v->syncComplete();
        QCOMPARE(v->getItemsToSync(), 0u);
        QCOMPARE(done.count(), 1);
    }
};

BRELWICK_TEST_MAIN(TestVaultDamage)
#include "tst_vaultdamage.moc"
