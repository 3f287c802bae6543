// Names near the file system's 255-byte limit in characters of every UTF-8 width: a sync both ways, a
// conflict copy of such a name, and a backup copied back, each compared byte for byte.

#include "testmain.h"

#include "syncfixture.h"

#include "sync/backup.h"

#include <QSignalSpy>

using namespace sync_test;

namespace
{
// The table shared by every case: names of 229 to 255 bytes.
void addNames()
{
    brelwick_test::addLongNameRows();
}

bool runSync(ZELSync &sync, SyncFixture &f, QStringList *lines)
{
    QSignalSpy finished(&sync, &ZELSync::syncFinished);
    QSignalSpy said(f.vault.get(), &ZELVault::itemSyncProgress);
    sync.syncFolders(f.vault.get());
    for (const auto &args : qAsConst(said))
        lines->append(args.at(0).toString());
    return finished.count() == 1 && finished.at(0).at(1).toBool();
}
} // namespace

class TestLongNames : public QObject
{
    Q_OBJECT

private slots:
    void syncBothWays_data() { addNames(); }
    void syncBothWays()
    {
        QFETCH(QString, name);
        QCOMPARE(name.toUtf8().size() <= 255, true);
        SyncFixture f;
        QVERIFY(!f.addPeer().isEmpty());
        f.vaultItem(QStringLiteral("Out/") + name + QStringLiteral("=from the vault@10"));
        f.diskItem(QStringLiteral("In/") + name + QStringLiteral("=from the disk@20"));
        ZELSync sync;
        QStringList lines;
        QVERIFY2(runSync(sync, f, &lines), qPrintable(lines.join(QLatin1Char('\n'))));
        const QStringList both{QStringLiteral("In/"), QStringLiteral("In/") + name + QStringLiteral("=from the disk"),
                               QStringLiteral("Out/"),
                               QStringLiteral("Out/") + name + QStringLiteral("=from the vault")};
        QCOMPARE(f.diskListing(), both);
        QCOMPARE(f.vaultListing(), both);
        QVERIFY(brelwick_test::readWholeFile(f.disk() + QStringLiteral("/Out/") + name) == "from the vault");
    }

    // Changed on both sides: the copy kept beside it has a name that fits, cut between characters.
    void conflictCopyFits_data() { addNames(); }
    void conflictCopyFits()
    {
        QFETCH(QString, name);
        SyncFixture f;
        QVERIFY(!f.addPeer().isEmpty());
        f.diskItem(name + QStringLiteral("=A@10"));
        ZELSync sync;
        QStringList lines;
        QVERIFY2(runSync(sync, f, &lines), qPrintable(lines.join(QLatin1Char('\n'))));
        f.diskItem(name + QStringLiteral("=OLDER@50"));
        f.vaultItem(name + QStringLiteral("=NEWER@60"));
        QVERIFY2(runSync(sync, f, &lines), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(runSync(sync, f, &lines), qPrintable(lines.join(QLatin1Char('\n'))));
        const QStringList disk = f.diskListing();
        QCOMPARE(f.vaultListing(), disk);
        QCOMPARE(disk.size(), 2);
        QVERIFY(disk.contains(name + QStringLiteral("=NEWER")));
        const QString copy = disk.at(disk.at(0) == name + QStringLiteral("=NEWER") ? 1 : 0);
        QVERIFY2(copy.endsWith(QStringLiteral("=OLDER")), qPrintable(copy));
        const QString copyName = copy.chopped(6);
        QVERIFY2(copyName.contains(QStringLiteral(" (conflict 2020-01-01 00-00-50)")), qPrintable(copyName));
        QVERIFY(copyName.endsWith(QStringLiteral(".txt")));
        QVERIFY(copyName.toUtf8().size() <= 255);
        // Cut between characters: the name survives a round trip through UTF-8 unchanged.
        QCOMPARE(QString::fromUtf8(copyName.toUtf8()), copyName);
        QVERIFY(!copyName.contains(QChar(QChar::ReplacementCharacter)));
    }

    // A vault holding such a name, backed up and copied back, opens and gives the file back under its name.
    void backupAndRestore_data() { addNames(); }
    void backupAndRestore()
    {
        QFETCH(QString, name);
        SyncFixture f;
        const QByteArray content = "the content of " + name.toUtf8();
        f.vaultItem(QStringLiteral("Docs/") + name + QStringLiteral("=") + QString::fromUtf8(content) +
                    QStringLiteral("@10"));
        QCOMPARE(f.vault->save(), 0);
        QCOMPARE(f.vault->saveVaultVersion(), 0);
        const QString backup = f.root() + QStringLiteral("/backups/V/2020-01-01_00-00-00");
        QCOMPARE(Backup().folderToFolder(f.root() + QStringLiteral("/vault"), backup, QStringLiteral("V"), 1,
                                         f.vault->vaultKey(), ZELKey()),
                 0);
        const QString back = f.root() + QStringLiteral("/restored");
        QCOMPARE(Backup().folderToFolder(backup, back), 0);

        ZELVault restored(nullptr, QStringLiteral("V"), back, ZELCipherAES128, f.vault->vaultKey());
        QCOMPARE(restored.readVaultVersion(), 0);
        QCOMPARE(restored.load(), 0);
        auto *file = item_cast<ZELFile *>(restored.findItem(QStringLiteral("/Docs/") + name));
        QVERIFY(file);
        // Decrypted under its own name, as an extraction writes it.
        const QString out = f.root() + QStringLiteral("/out/") + name;
        QVERIFY(QDir().mkpath(QFileInfo(out).absolutePath()));
        try
        {
            file->decrypt(out);
        }
        catch (const std::exception &e)
        {
            QFAIL(e.what());
        }
        QCOMPARE(brelwick_test::readWholeFile(out), content);
    }
};

BRELWICK_TEST_MAIN(TestLongNames)
#include "tst_longnames.moc"
