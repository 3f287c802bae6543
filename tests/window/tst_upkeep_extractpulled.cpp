// A vault whose folder goes away (moved, as a pulled drive takes it) while its files are extracted is not available,
// not damaged: no question about a damaged file and no raw content path, one box says the batch stopped; the vault
// leaves the views, and when its folder is back it loads again with every item, and a new extraction brings every
// file. What the stopped extraction wrote is whole, and nothing of it is left beside the targets.

#include "upkeepfixture.h"

#include "core/atomicfile.h"
#include "vault/zelfile.h"
#include "vault/zelfolder.h"

#include <QDirIterator>

#include <atomic>

using namespace window_test;
using namespace upkeep_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");
const QString kSerial = QStringLiteral("SER-POCKET");

QString media(const QString &name)
{
    return brelwick_test::testRoot() + QStringLiteral("/media/") + name;
}

QString pocketFolder()
{
    return media(QStringLiteral("p/Pocket"));
}

void moveAway()
{
    QVERIFY(QDir().rename(media(QStringLiteral("p")), media(QStringLiteral("p-away"))));
}

QByteArray contentOf(const QString &name)
{
    const QByteArray seed = name.toUtf8();
    return name.startsWith(QLatin1String("large")) ? QByteArray(1536 * 1024, seed.at(seed.size() - 5)) + seed
                                                   : QByteArray("small ") + seed;
}

// The extracted tree below the folder X: its files by path.
QStringList filesOfX()
{
    QStringList out;
    for (int i = 0; i < 12; ++i)
        out << QStringLiteral("Small/s%1.txt").arg(i, 2, 10, QLatin1Char('0'));
    out << QStringLiteral("Big/large0.bin") << QStringLiteral("Big/large1.bin");
    return out;
}

// Leftovers of ours below the folder: temporaries and records.
QStringList oursBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString name = QFileInfo(it.next()).fileName();
        if (Cindral::AtomicFile::isTemporaryName(name) || name.startsWith(QLatin1String(".brelwick-extract.")))
            out << it.filePath();
    }
    return out;
}

brelwick_test::ModalDriver::Action pressFirst()
{
    return [](QWidget *w) -> QString {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || box->buttons().isEmpty())
            return QStringLiteral("no button");
        box->buttons().first()->click();
        return QString();
    };
}
} // namespace

class TestUpkeepExtractPulled : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;
    ZELFileSystemEntry pocket;
    int m_count = 0;

    ZELFolder *folderX()
    {
        ZELVault *vault = vaultWithId(pocket.id);
        auto *x = vault ? item_cast<ZELFolder *>(vault->getItem(QStringLiteral("X"))) : nullptr;
        if (x)
            x->ensureLoaded();
        return x;
    }

    // Extracts X into `target`, each box answered with its first button; the texts of the boxes.
    QStringList extractX(const QString &target, int boxes)
    {
        brelwick_test::ModalDriver driver;
        for (int i = 0; i < boxes; ++i)
            driver.expect(QStringLiteral("box"), brelwick_test::ModalDriver::messageBox(), pressFirst());
        QList<ZELItem *> items{folderX()};
        w->decryptItems(items, target);
        [&] { BRELWICK_VERIFY_DRIVER(driver); }();
        QStringList texts;
        for (const auto &seen : driver.seen())
            texts << seen.text;
        return texts;
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        ZELTimeouts::setHeartbeatMs(50);
        ZELTimeouts::setMissingIndexGraceMs(150);
        ZELTimeouts::setPresenceCheckMs(1000);
        installDriveTable();
        attached().insert(kSerial, mountPoint(QStringLiteral("p")));
        ZELStickManager::update();
        pocket = makeVault(QStringLiteral("Pocket"), pocketFolder(), ZELVaultFlashDrive, kSerial,
                           QStringLiteral("Pocket"), kPassword, QStringLiteral("Inside"));
        QVERIFY(!pocket.id.isNull());
        writeVaultList({pocket}, kPassword);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        brelwick_test::ModalDriver driver;
        submitPassword(w, kPassword);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(w->loggedIn());
        ZELVault *vault = vaultWithId(pocket.id);
        QVERIFY(vault->isLoaded());

        ZELFolder *x = vault->addFolder(QStringLiteral("X"));
        x->addFolder(QStringLiteral("Empty"));
        ZELFolder *small = x->addFolder(QStringLiteral("Small"));
        ZELFolder *big = x->addFolder(QStringLiteral("Big"));
        for (const QString &path : filesOfX())
        {
            const QString name = QFileInfo(path).fileName();
            const QString source = brelwick_test::testRoot() + QStringLiteral("/src/") + name;
            QVERIFY(writeWholeFile(source, contentOf(name)));
            ZELFolder *folder = path.startsWith(QLatin1String("Big/")) ? big : small;
            folder->addFile(source)->encrypt(source);
        }
        QCOMPARE(vault->save(), 0);
        w->updateView(vault);
    }

    // Where the folder goes: inside a window of small files, as a large file begins, while the replace question is
    // open, and before the extraction begins.
    void folderGoesDuringAnExtraction_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("a window of small files") << "window";
        QTest::newRow("a large file") << "large";
        QTest::newRow("the replace question") << "question";
        QTest::newRow("before it begins") << "before";
    }
    void folderGoesDuringAnExtraction()
    {
        QFETCH(QString, when);
        ZELVault *vault = vaultWithId(pocket.id);
        QVERIFY(vault->isLoaded());
        w->updateView(vault);
        const QString target = brelwick_test::testRoot() + QStringLiteral("/out%1").arg(++m_count);
        QVERIFY(QDir().mkpath(target));
        if (when == QLatin1String("question"))
            QVERIFY(writeWholeFile(target + QStringLiteral("/X/Small/s05.txt"), "mine"));

        std::atomic<int> created{0};
        std::atomic<bool> moved{false};
        Cindral::AtomicFile::setFailureInjector([&](Cindral::AtomicFile::Step step, const QString &path) {
            if (step != Cindral::AtomicFile::StepCreate || !path.startsWith(target + QStringLiteral("/X/")) || moved)
                return false;
            const bool now = when == QLatin1String("window")  ? ++created == 3
                             : when == QLatin1String("large") ? path.endsWith(QLatin1String("large0.bin"))
                                                              : false;
            if (now)
                moved = QDir().rename(media(QStringLiteral("p")), media(QStringLiteral("p-away")));
            return false;
        });
        {
            brelwick_test::ModalDriver driver;
            if (when == QLatin1String("question"))
                driver.expect(QStringLiteral("replace?"), brelwick_test::ModalDriver::messageBox(), [&](QWidget *box) {
                    moved = QDir().rename(media(QStringLiteral("p")), media(QStringLiteral("p-away")));
                    return pressFirst()(box);
                });
            if (when == QLatin1String("before"))
            {
                moveAway();
                moved = true;
            }
            driver.expect(QStringLiteral("not available"), brelwick_test::ModalDriver::messageBox(), pressFirst());
            QList<ZELItem *> items{folderX()};
            QVERIFY(!w->decryptItems(items, target));
            Cindral::AtomicFile::setFailureInjector({});
            QVERIFY(moved);
            // Past the time after which a missing index counts as damage: no question comes.
            brelwick_test::settle(ZELTimeouts::missingIndexGraceMs() * 4 + 500);
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(
                driver.seen().last().text,
                QStringLiteral("The vault Pocket is no longer available, so the batch was stopped before its end."));
        }

        // Not available: out of the views. What was extracted is whole; nothing else of the extraction is there.
        QVERIFY(!vault->isLoaded());
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(ZELFileSystem::getInstance()));
        QCOMPARE(oursBelow(target), QStringList());
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/X/Empty")));
        for (const QString &path : filesOfX())
        {
            const QString file = target + QStringLiteral("/X/") + path;
            if (!QFileInfo::exists(file))
                continue;
            const QByteArray found = readWholeFile(file);
            QVERIFY2(found == contentOf(QFileInfo(path).fileName()) || found == "mine", qPrintable(path));
        }

        // Back: loaded again with every item, and the whole extraction goes through.
        {
            brelwick_test::ModalDriver quiet;
            QVERIFY(QDir().rename(media(QStringLiteral("p-away")), media(QStringLiteral("p"))));
            BRELWICK_TRY_VERIFY(vault->isLoaded());
            BRELWICK_VERIFY_DRIVER(quiet);
        }
        QVERIFY(folderX());
        const QString again = target + QStringLiteral("-again");
        QVERIFY(QDir().mkpath(again));
        const QStringList texts = extractX(again, 1);
        QCOMPARE(texts, QStringList{QStringLiteral("Selected files are extracted to: [%1]").arg(again)});
        for (const QString &path : filesOfX())
            QCOMPARE(readWholeFile(again + QStringLiteral("/X/") + path), contentOf(QFileInfo(path).fileName()));
        QVERIFY(QFileInfo(again + QStringLiteral("/X/Empty")).isDir());
    }

    void cleanupTestCase()
    {
        delete w;
        ZELStickManager::setEnumerator({});
    }
};

BRELWICK_TEST_MAIN(TestUpkeepExtractPulled)
#include "tst_upkeep_extractpulled.moc"
