// New Flash Drive from the window: the wizard runs modally with the window's download wired to it, and is
// gone once it closed, so that a later download's signals reach nobody but the next wizard.

#include "windowfixture.h"

#include "network/newdevicewizard.h"

#include <QAction>
#include <QPushButton>
#include <QStackedWidget>

using namespace window_test;

class TestNewFlash : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

    QAction *action() const { return w->findChild<QAction *>(QStringLiteral("actionNew_Flash")); }

private slots:
    void initTestCase()
    {
        writeConfig(configFile(), {});
        w = makeWindow(&calls);
        QVERIFY(!w->init());
        w->show();
    }

    void nothingBeforeLogin()
    {
        brelwick_test::ModalDriver driver;
        action()->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
    }

    void wizardRunsAndIsReleased()
    {
        w->enterFileViewForTest();
        const ZELFileSystemEntryList before = ZELFileSystem::getInstance()->vaultEntries();
        bool wiredToWindow = false;
        brelwick_test::ModalDriver driver;
        driver.expect(
            QStringLiteral("the new-drive wizard"),
            [](QWidget *widget) { return qobject_cast<NewDeviceWizard *>(widget) != nullptr; },
            [&](QWidget *widget) -> QString {
                if (widget->parentWidget() != w)
                    return QStringLiteral("the wizard is not the window's");
                // The window's failure signal reaches the open wizard: its download page turns to the
                // warning page.
                auto *pages = widget->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
                if (!pages)
                    return QStringLiteral("no pages");
                pages->setCurrentIndex(NewDeviceWizard::Download);
                emit w->downloadFail(QStringLiteral("no server"));
                if (pages->currentIndex() != NewDeviceWizard::Warning)
                    return QStringLiteral("the failure did not reach the wizard");
                auto *close = widget->findChild<QPushButton *>(QStringLiteral("btnWarningClose"));
                if (!close)
                    return QStringLiteral("no Close");
                wiredToWindow = true;
                close->click();
                return QString();
            });
        action()->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QVERIFY(wiredToWindow);
        QVERIFY(w->findChildren<NewDeviceWizard *>().isEmpty());
        QCOMPARE(ZELFileSystem::getInstance()->vaultEntries().size(), before.size());
    }

    void cleanupTestCase() { delete w; }
};

BRELWICK_TEST_MAIN(TestNewFlash)
#include "tst_newflash.moc"
