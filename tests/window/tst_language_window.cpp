// The window after a login in German and in Arabic: dates in the interface language, Back and Forward
// pointing the way the text runs, the Tools menu as in English. With BRELWICK_SCREENSHOT_DIR set, each is
// also saved there as a picture.

#include "editfixture.h"

#include "dialogs/zelbrowsefolderdialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTreeView>

using namespace window_test;

namespace
{
const QString kPassword = QStringLiteral("Language-view3");

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestLanguageWindow : public QObject
{
    Q_OBJECT

    NeighbourCalls calls;
    MainWindow *w = nullptr;

    void picture(const QString &name)
    {
        const QString shots = qEnvironmentVariable("BRELWICK_SCREENSHOT_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        QVERIFY(w->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private slots:
    void initTestCase()
    {
        shortenTimers();
        buildDriveVault(kPassword, true);
        writeConfig(configFile(), {});
        w = makeWindow(&calls, {QStringLiteral("-lang"), QStringLiteral("de_DE")});
        QVERIFY(!w->init());
        w->resize(1100, 760);
        w->show();
        logInPastHowTo(w, kPassword);
        QVERIFY(w->loggedIn());
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanupTestCase()
    {
        delete w;
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::c());
    }

    void german()
    {
        auto *details = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        // The views format the dates with the window's locale.
        QCOMPARE(details->locale().language(), QLocale::German);
        QCOMPARE(QLocale().language(), QLocale::German);
        const QDateTime december(QDate(2026, 12, 16), QTime(17, 46, 19));
        auto *delegate = qobject_cast<QStyledItemDelegate *>(details->itemDelegate());
        QVERIFY(delegate);
        const QString shown = delegate->displayText(december, details->locale());
        QCOMPARE(shown, QLocale(QLocale::German).toString(december, QLocale::ShortFormat));
        // The vault's title and the status lines have the room their German texts need.
        for (const char *name : {"lblVaultTitle", "lblStatusText"})
        {
            auto *label = w->findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(label);
            BRELWICK_TRY_VERIFY2(label->width() >= label->sizeHint().width(),
                                 qPrintable(QStringLiteral("%1: %2 < %3 for %4")
                                                .arg(QLatin1String(name))
                                                .arg(label->width())
                                                .arg(label->sizeHint().width())
                                                .arg(label->text())));
        }
        picture(QStringLiteral("main_window_de_DE"));
    }

    // The folder chooser of a move has the window's title, the program's name, also when a change of language
    // reaches it while it is open (as the events of a language just installed do).
    void folderChooserTitle()
    {
        auto *vault = item_cast<ZELVault *>(ZELFileSystem::getInstance()->children().value(0));
        QVERIFY(vault);
        edit_test::show(w, vault);
        edit_test::select(w, {vault->getItem(QStringLiteral("Kept folder"))});
        QStringList titles;
        brelwick_test::ModalDriver driver;
        driver.expect(
            QStringLiteral("folder chooser"),
            [](QWidget *widget) { return qobject_cast<ZELBrowseFolderDialog *>(widget) != nullptr; },
            [&titles](QWidget *widget) -> QString {
                titles << widget->windowTitle();
                QEvent change(QEvent::LanguageChange);
                QCoreApplication::sendEvent(widget, &change);
                titles << widget->windowTitle();
                static_cast<QDialog *>(widget)->reject();
                return QString();
            });
        w->findChild<QAction *>(QStringLiteral("actionMoveItem"))->trigger();
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(titles, QStringList({MainWindow::appTitle(), MainWindow::appTitle()}));
    }

    void arabic()
    {
        auto *back = w->findChild<QAction *>(QStringLiteral("actionMoveBack"));
        auto *forward = w->findChild<QAction *>(QStringLiteral("actionMoveForward"));
        const QImage backLtr = iconImage(back->icon());
        const QImage forwardLtr = iconImage(forward->icon());
        auto *box = w->findChild<QComboBox *>(QStringLiteral("cboLanguage"));
        box->setCurrentIndex(1 + languageListShort.indexOf(QStringLiteral("ar_AR")));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w->findChild<QTreeView *>(QStringLiteral("treeView"))->locale().language(), QLocale::Arabic);
        // Back points to the right and Forward to the left in right-to-left text.
        QCOMPARE(iconImage(back->icon()), backLtr.mirrored(true, false));
        QCOMPARE(iconImage(forward->icon()), forwardLtr.mirrored(true, false));
        QCoreApplication::processEvents();
        picture(QStringLiteral("main_window_ar_AR"));

        box->setCurrentIndex(1 + languageListShort.indexOf(QStringLiteral("en_US")));
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(iconImage(back->icon()), backLtr);
    }
};

BRELWICK_TEST_MAIN(TestLanguageWindow)
#include "tst_language_window.moc"
