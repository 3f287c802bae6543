// A folder index of the open vault vanishes: the heartbeat's report brings one prompt at a time, and its
// three answers repair the index, leave the folder for later or remove it. A vault opened without its
// root index is repaired and then opens.

#include "upkeepfixture.h"

#include "vault/zelfile.h"
#include "vault/zelfolder.h"
#include "views/zeldetacheditems.h"

#include <QApplication>
#include <QTest>

using namespace window_test;
using namespace upkeep_test;

namespace
{
const QString kPassword = QStringLiteral("Right-one7");

ZELVault *driveVault()
{
    return ZELFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"));
}

// The repair's progress window is left to itself; its completion box is confirmed.
void confirmRepair(brelwick_test::ModalDriver &driver)
{
    driver.ignore([](QWidget *w) { return w->objectName() == QLatin1String("repairProgress"); });
    driver.expect(
        QStringLiteral("the repair's completion box"),
        [](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            return box && box->text().contains(QStringLiteral("completed successfully"));
        },
        [](QWidget *w) {
            static_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
            return QString();
        });
}
} // namespace

class TestUpkeepDamage : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        shortenTimers();
        ZELTimeouts::setHeartbeatMs(20);
        ZELTimeouts::setMissingIndexGraceMs(100);
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {{QStringLiteral("doNotShowHowTo"), true}});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
        submitPassword(w, kPassword);
        QVERIFY(driveVault() && driveVault()->isLoaded());
    }

    // A second report while the prompt is open (from inside its own event loop) is dropped; once it has
    // closed, the next report asks again.
    void onePromptAtATime()
    {
        ZELVault *vault = driveVault();
        int extraPrompts = 0;
        // Should a second prompt open, it is counted and closed so that the test goes on. The timer lives
        // no longer than this check: one left running would close the next test's prompt.
        QTimer closer;
        closer.setSingleShot(true);
        {
            brelwick_test::ModalDriver driver;
            driver.expect(
                QStringLiteral("the damage prompt"),
                brelwick_test::ModalDriver::messageBox(QStringLiteral("vaultDamaged")), [&](QWidget *first) -> QString {
                    connect(&closer, &QTimer::timeout, [&extraPrompts, first] {
                        for (QWidget *top : QApplication::topLevelWidgets())
                            if (top != first && top->objectName() == QLatin1String("vaultDamaged") && top->isVisible())
                            {
                                ++extraPrompts;
                                static_cast<QMessageBox *>(top)->reject();
                            }
                    });
                    closer.start(300);
                    w->vault_damaged(vault);
                    closer.stop();
                    static_cast<QMessageBox *>(first)->button(QMessageBox::No)->click();
                    return QString();
                });
            w->vault_damaged(vault);
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(extraPrompts, 0);
            QCOMPARE(driver.seen().size(), 1);
            const brelwick_test::ModalDriver::Seen &prompt = driver.seen().first();
            QCOMPARE(prompt.title, QStringLiteral("Brelwick\u2122 - Vault Damaged!"));
            QCOMPARE(prompt.text,
                     QStringLiteral("USB Flash Drive vault damage detected. Do you want to try repairing the "
                                    "vault now?"));
            QCOMPARE(prompt.icon, int(QMessageBox::Warning));
        }

        brelwick_test::ModalDriver again;
        again.closeWindow(QStringLiteral("vaultDamaged"));
        w->vault_damaged(vault);
        BRELWICK_VERIFY_DRIVER(again);
        QVERIFY(vault->isLoaded());
    }

    void damageAnswers_data()
    {
        QTest::addColumn<int>("answer"); // a standard button, or 0 to close the box
        QTest::newRow("recover now") << int(QMessageBox::Yes);
        QTest::newRow("recover later") << int(QMessageBox::No);
        QTest::newRow("closed box") << 0;
        QTest::newRow("remove orphaned files") << int(QMessageBox::Discard);
    }

    void damageAnswers()
    {
        QFETCH(int, answer);
        ZELVault *vault = driveVault();
        const QString name = QStringLiteral("Case ") + QString::fromLatin1(QTest::currentDataTag());
        {
            ZELFolder *made = vault->addFolder(name);
            const QString source =
                brelwick_test::testRoot() + QStringLiteral("/sources/") + name + QStringLiteral("/a.txt");
            brelwick_test::makeFile(source, "kept words");
            made->addFile(source)->encrypt(source);
            QCOMPARE(vault->save(), 0);
        }
        // Read back from disk, as a vault opened in an earlier run: its folder indexes are watched.
        w->updateView(ZELFileSystem::getInstance());
        vault->unload();
        ZELDetachedItems::freeAll();
        QCOMPARE(vault->load(), 0);
        auto *folder = item_cast<ZELItemContainer *>(static_cast<ZELItemContainer *>(vault)->getItem(name));
        QVERIFY(folder);
        QCOMPARE(folder->load(), 0);
        auto *file = item_cast<ZELFile *>(folder->getItem(QStringLiteral("a.txt")));
        QVERIFY(file);
        const QString content = file->getFullPhysicalFileName();
        const QString index = folder->getIndexFilePhysicalName(false);
        QVERIFY(QFileInfo::exists(index));
        w->updateView(folder);

        brelwick_test::ModalDriver driver;
        if (answer == 0)
            driver.closeWindow(QStringLiteral("vaultDamaged"));
        else
            driver.answerMessageBox(QMessageBox::StandardButton(answer), QStringLiteral("vaultDamaged"));
        if (answer == QMessageBox::Yes)
            confirmRepair(driver);
        QVERIFY(QFile::remove(index));
        // What the index watcher reports for a vanished file; the heartbeat then finds it still away.
        vault->handleIndexChanged(index);
        BRELWICK_TRY_VERIFY_WITH_TIMEOUT(driver.allAnswered(), 5000);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(vault->isLoaded());
        QVERIFY(vault->missingIndexList().isEmpty());
        // Whatever went from the tree, the views no longer show it.
        QVERIFY(ZELDetachedItems::isAttached(shown()));

        const QString itemPath = QStringLiteral("USB Flash Drive/") + name + QStringLiteral("/a.txt");
        ZELFileSystem *root = ZELFileSystem::getInstance();
        auto *now = item_cast<ZELItemContainer *>(static_cast<ZELItemContainer *>(vault)->getItem(name));
        switch (answer)
        {
        case QMessageBox::Yes:
            // The folder's index is written again from the content file's header.
            BRELWICK_TRY_VERIFY(QFileInfo::exists(index));
            QVERIFY(root->findItemByPath(itemPath));
            break;
        case QMessageBox::Discard:
            QVERIFY(!now);
            QCOMPARE(vault->save(), 0);
            BRELWICK_TRY_VERIFY(!QFileInfo::exists(content));
            break;
        default:
            // Named in the vault still, empty for now, and no file touched.
            QVERIFY(now);
            QVERIFY(!now->isLoaded());
            QVERIFY(now->children().isEmpty());
            QVERIFY(QFileInfo::exists(content));
            break;
        }
    }

    // Opening a vault whose root index is gone offers the repair; it runs, and the vault then opens.
    void openingWithoutIndexRepairs()
    {
        ZELVault *vault = driveVault();
        w->updateView(ZELFileSystem::getInstance());
        vault->unload();
        ZELDetachedItems::freeAll();
        QVERIFY(QFile::remove(vault->getVaultIdxFileName()));

        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("the repair question"), brelwick_test::ModalDriver::messageBox(),
                      pressFirstButton()); // " Yes "
        confirmRepair(driver);
        w->openItem(vault);
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(QFileInfo::exists(vault->getVaultIdxFileName()));
        QVERIFY(vault->isLoaded());
        QCOMPARE(shown(), static_cast<ZELItemContainer *>(vault));
        QVERIFY(ZELFileSystem::getInstance()->findItemByPath(QStringLiteral("USB Flash Drive/Case recover now/a.txt")));
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestUpkeepDamage)
#include "tst_upkeep_damage.moc"
