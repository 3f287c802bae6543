/*
 * Runs the delete confirmation, the about box and the first-run pages without a user and checks
 * their texts, results, opened links and stored settings. Where a dialog is run with exec(), its
 * input is queued first, by a zero timer or a ModalDriver, because exec() blocks until the dialog
 * closes. Links go to a recorder instead of a browser, and stored values are checked by reading
 * the file again. The tests share one settings object and one file, and Qt Test runs them in
 * declaration order, so some rely on what earlier ones have not stored.
 */
#include "modaldriver.h"
#include "testmain.h"

#include "core/zelsettings.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/clickablelabel.h"
#include "dialogs/confirmfiledeletedialog.h"
#include "dialogs/morvane_eula.h"
#include "dialogs/morvane_howto.h"
#include "dialogs/morvaneregisterdialog.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelweblinks.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

using brelwick_test::ModalDriver;

namespace
{
// The shared settings object and storedValue() must both use this path, or the tests would compare
// two different files.
QString settingsPath()
{
    return brelwick_test::testRoot() + QStringLiteral("/Brelwick Settings/config.dat");
}

// Reads the settings file afresh, so a test sees what reached the disk.
QVariant storedValue(const QString &name)
{
    ZELSettings fromDisk;
    fromDisk.setFileName(settingsPath());
    // The marker is a non-empty string, so it is valid and converts to true. Checks that expect
    // false or an invalid value therefore fail on an unreadable file instead of passing by
    // accident.
    if (fromDisk.read() != 0)
        return QStringLiteral("<unreadable>");
    return fromDisk.value(name);
}

QString labelText(QWidget *w, const char *name)
{
    // A missing label yields a marker text with its name, so the comparison fails with a readable
    // message instead of following a null pointer.
    QLabel *l = w->findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

// Clicks a rich-text label at the horizontal position of a fraction of its text.
void clickLabelText(QLabel *label, double fraction)
{
    // The label's HTML is laid out again in the label's own font to learn how wide the text is, as
    // the label itself may be wider.
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setHtml(label->text());
    const int textWidth = int(doc.idealWidth());
    int left = 0;
    // Centred text starts after half of the spare width: in a label 300 wide with text 100 wide,
    // left is 100 and a fraction of 0.5 clicks at x = 150. Any other alignment is treated as
    // starting at the left edge.
    if (label->alignment() & Qt::AlignHCenter)
        left = (label->width() - textWidth) / 2;
    const QPoint at(left + int(textWidth * fraction), label->height() / 2);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, at);
}
} // namespace

// Takes the place of the browser and keeps the URLs in the order they were opened, so tests can
// check the addresses as well as their sequence.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot, because QDesktopServices calls the handler by name through the meta-object
    // system.
    void open(const QUrl &url) { opened << url; }
};

class TestInfoDialogs : public QObject
{
    Q_OBJECT

    UrlRecorder m_browser;

private slots:
    void initTestCase()
    {
        // The file name is cut off first, since mkpath() would otherwise create a directory called
        // config.dat.
        QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
        ZELSettings::getInstance()->setFileName(settingsPath());
        // The handler holds for the whole process but only for https; a link with another scheme
        // would not reach the recorder.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    }
    // Qt Test calls this before each test function, so a test sees only the URLs it opened itself.
    void init() { m_browser.opened.clear(); }

    // Delete confirmation

    void confirmDeleteTexts()
    {
        ConfirmFileDeleteDialog d;
        QCOMPARE(labelText(&d, "lblQuestion"), QStringLiteral("Are you sure you want to delete the file?"));
        QCheckBox *box = d.findChild<QCheckBox *>(QStringLiteral("chkDoNotAsk"));
        // The text uses the curly apostrophe U+2019, so a plain ASCII one would not compare equal.
        QCOMPARE(box->text(), QString::fromUtf8("Don\u2019t ask this question again."));
        QVERIFY(!box->isChecked());
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnYes"))->text(), QStringLiteral("Yes"));
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnNo"))->text(), QStringLiteral("No"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(d.windowTitle().isEmpty());
    }

    // The tick changes only the dialog; answering No must leave the file alone. This has to run
    // before confirmDeleteYesWithTickStores(), which writes DoNotAsk as true to the same file.
    void confirmDeleteNoStoresNothing()
    {
        ConfirmFileDeleteDialog d;
        // Queued before exec(), so it fires once the dialog's event loop is running. A click
        // written after exec() would be reached only when the dialog had already closed.
        QTimer::singleShot(0, &d, [&] {
            d.findChild<QCheckBox *>(QStringLiteral("chkDoNotAsk"))->click();
            d.findChild<QPushButton *>(QStringLiteral("btnNo"))->click();
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(d.getDoNotCheck());
        QVERIFY(!storedValue(QStringLiteral("DoNotAsk")).toBool());
    }

    // Escape and the lock signal must both count as No. The same dialog is run twice, once for
    // each way out.
    void confirmDeleteEscapeAndLockReject()
    {
        ConfirmFileDeleteDialog d;
        ZELDialogHost window;
        window.attach(&d, ZELDialogHost::LockOnly);
        QSignalSpy restarts(&window, &ZELDialogHost::idleRestartRequested);
        QTimer::singleShot(0, &d, [&] { QTest::keyClick(&d, Qt::Key_Escape); });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QTimer::singleShot(0, &d, [&] {
            // With LockOnly the host must not turn this key press into an idle restart request;
            // the spy's count of 0 at the end checks that.
            QTest::keyClick(&d, Qt::Key_Shift);
            emit window.appLocked();
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(restarts.count(), 0);
    }

    void confirmDeleteYesWithTickStores()
    {
        ConfirmFileDeleteDialog d;
        QTimer::singleShot(0, &d, [&] {
            d.findChild<QCheckBox *>(QStringLiteral("chkDoNotAsk"))->click();
            d.findChild<QPushButton *>(QStringLiteral("btnYes"))->click();
        });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QVERIFY(d.getDoNotCheck());
        // Accepting is one step and storing another: the test, acting as the caller, asks for the
        // save after exec() has returned Accepted.
        d.saveSetting();
        QCOMPARE(storedValue(QStringLiteral("DoNotAsk")), QVariant(true));
        // The shared object must have no unsaved change left, so the value is on disk and not just
        // waiting in memory.
        QVERIFY(!ZELSettings::getInstance()->isDirty());
    }

    // About box

    void aboutTexts()
    {
        AboutDialog d;
        QCOMPARE(labelText(&d, "lblVersion"), QStringLiteral("Brelwick 6.2.48M"));
        QCOMPARE(labelText(&d, "lbReleaseDate"), QStringLiteral("Date: 20/09/2019"));
        QVERIFY(d.isModal());
        QVERIFY(!d.findChild<QLabel *>(QStringLiteral("lblImage"))->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        // The angle brackets pin the visible link text between the tags, not the address inside
        // the href.
        QVERIFY(labelText(&d, "lblSLA").contains(QStringLiteral(">privacy statement<")));
        QVERIFY(labelText(&d, "lblURL").contains(QStringLiteral(">www.brelwick.example.com<")));
        QVERIFY(d.findChild<QAction *>(QStringLiteral("actionclose")));
    }

    void aboutCloses_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("ok") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("ctrl+w") << 2;
    }
    void aboutCloses()
    {
        QFETCH(int, how);
        AboutDialog d;
        QTimer::singleShot(0, &d, [&] {
            // The keyboard rows need an active window for the key to take effect. A failing
            // QVERIFY here leaves only the lambda, and the timer below then ends the dialog.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            if (how == 0)
                QTest::mouseClick(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            else if (how == 1)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::keyClick(&d, Qt::Key_W, Qt::ControlModifier);
        });
        // The result -1 is neither Accepted (1) nor Rejected (0), so the last comparison fails if
        // this timer had to close the dialog. With d as its context, the timer is dropped once the
        // dialog is destroyed.
        QTimer::singleShot(3000, &d, [&] { d.done(-1); }); // the test fails below rather than hanging
        d.exec();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), how == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    void aboutLinksOpenTheBrowser()
    {
        AboutDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The order of the two clicks matters, because the recorded list is compared element by
        // element.
        clickLabelText(d.findChild<QLabel *>(QStringLiteral("lblSLA")), 0.5);
        clickLabelText(d.findChild<QLabel *>(QStringLiteral("lblURL")), 0.5);
        QCOMPARE(m_browser.opened,
                 QList<QUrl>({QUrl(QStringLiteral("https://www.brelwick.example.com/legal/privacy-statement")),
                              QUrl(QStringLiteral("https://www.brelwick.example.com/"))}));
        QVERIFY(d.isVisible());
    }

    void addressesComeFromSettings()
    {
        ZELSettings *settings = ZELSettings::getInstance();
        settings->setValue(QStringLiteral("WebSiteHost"), QStringLiteral("www.example.org"));
        settings->setValue(QStringLiteral("SupportHost"), QStringLiteral("help.example.org"));
        QCOMPARE(ZELWebLinks::privacyStatement(),
                 QUrl(QStringLiteral("https://www.example.org/legal/privacy-statement")));
        QCOMPARE(ZELWebLinks::supportCenter(), QUrl(QStringLiteral("https://help.example.org/app/brelwick")));
        // A host setting cannot change the scheme or the path, nor inject markup.
        settings->setValue(QStringLiteral("WebSiteHost"), QStringLiteral("evil.example/x?\"><script>"));
        // An invalid host is refused as a whole rather than cut down to its valid part, so the
        // default address comes back.
        QCOMPARE(ZELWebLinks::webSite(), QUrl(QStringLiteral("https://www.brelwick.example.com/")));
        settings->setValue(QStringLiteral("SupportHost"), QStringLiteral("javascript:alert(1)"));
        QCOMPARE(ZELWebLinks::supportCenter().scheme(), QStringLiteral("https"));
        QCOMPARE(ZELWebLinks::supportCenter().host(), ZELWebLinks::defaultSupportHost());
        // An invalid QVariant takes the override away. The settings object is shared, so the test
        // hosts would otherwise carry over into later tests; the comparison below confirms that
        // the default is back.
        settings->setValue(QStringLiteral("WebSiteHost"), QVariant());
        settings->setValue(QStringLiteral("SupportHost"), QVariant());
        QCOMPARE(ZELWebLinks::webSite().host(), ZELWebLinks::defaultWebSiteHost());
    }

    // The arrow cursor must be back after a successful opening and after a failed one, so both
    // paths are run on the same window.
    void supportCenterRestoresTheCursor()
    {
        QWidget window;
        QVERIFY(ZELWebLinks::openSupportCenter(&window));
        QCOMPARE(m_browser.opened, QList<QUrl>({ZELWebLinks::supportCenter()}));
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "noSuchSlot"); // opening fails
        // The failed call makes Qt print a warning. ignoreMessage() also fails the test if no
        // warning arrives, and the pattern accepts whatever wording Qt uses.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        ZELWebLinks::openSupportCenter(&window);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        // The recorder goes back in place, as consentLabelClickAndLink() later reads the URLs it
        // collects.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    }

    // First-run pages

    void welcomePage()
    {
        MorvaneRegisterDialog d;
        QCOMPARE(labelText(&d, "lblWindowTitle"), QStringLiteral("Welcome"));
        QCOMPARE(labelText(&d, "lblTitle"), QStringLiteral("Welcome to Brelwick!"));
        QCOMPARE(labelText(&d, "lblText"),
                 QStringLiteral("With this product, you will be able to help protect your precious documents, "
                                "photos, and other files with password protection! You can also backup your data "
                                "with the Backup utility that is included."));
        QPushButton *next = d.findChild<QPushButton *>(QStringLiteral("btnNext"));
        QCOMPARE(next->text(), QStringLiteral("Next"));
        QVERIFY(next->isDefault());
        QVERIFY(next->styleSheet().contains(QStringLiteral("greenballon2.png")));
        QVERIFY(d.parent() == nullptr && d.isModal());
        QVERIFY(d.windowFlags() & Qt::Tool);
        QTimer::singleShot(0, &d, [&] { next->click(); });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        // The same dialog runs again: closing its window must give Rejected even though the
        // previous run ended with Accepted.
        QTimer::singleShot(0, &d, [&] { d.close(); });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }

    void howToPageTexts()
    {
        morvane_howto d;
        QCOMPARE(labelText(&d, "lblWindowTitle"), QStringLiteral("Data Protection"));
        QCOMPARE(labelText(&d, "lblHeading"), QStringLiteral("4 ways to protect your files"));
        QCOMPARE(labelText(&d, "lblWay1"), QStringLiteral("Drag and drop files onto main screen"));
        QCOMPARE(labelText(&d, "lblWay2"), QStringLiteral("Copy and paste files onto main screen"));
        QCOMPARE(labelText(&d, "lblShortcut"), QStringLiteral("Ctrl-C / Ctrl-V"));
        QCOMPARE(labelText(&d, "lblWay3"), QStringLiteral("Click 'Add files' button to browse and add files"));
        QCOMPARE(labelText(&d, "lblWay4"), QStringLiteral("Use Backup Data to safeguard your data against loss"));
        QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("checkBox"))->text(), QStringLiteral("Do not show again"));
        QCOMPARE(d.size(), QSize(549, 378));
        // This changes the dialog only. It must not reach the file, because the next test expects
        // doNotShowHowTo to be absent there.
        d.setDoNotShow(true);
        QVERIFY(d.getDoNotShow());
    }

    void howToPageStoresOnlyWhenAccepted()
    {
        const QString title = QString::fromUtf8("Brelwick\u2122 - How to");
        // Builds the action for one run of the page. The inner lambda keeps just the pointer,
        // which stays valid because the callers pass string literals. The word escape names no
        // button but selects the key press.
        auto tickAnd = [](const char *button) {
            return [button](QWidget *w) -> QString {
                w->findChild<QCheckBox *>(QStringLiteral("checkBox"))->click();
                if (QLatin1String(button) == QLatin1String("escape"))
                    QTest::keyClick(w, Qt::Key_Escape);
                else
                    w->findChild<QPushButton *>(QLatin1String(button))->click();
                return QString();
            };
        };
        {
            // Each run has its own driver in its own scope, so a window seen in one run is not
            // counted in the next.
            ModalDriver driver;
            driver.expect(QStringLiteral("how-to, tick and Escape"),
                          ModalDriver::named(QStringLiteral("morvane_howto")), tickAnd("escape"));
            QVERIFY(!morvane_howto::showUnlessHidden(title));
            BRELWICK_VERIFY_DRIVER(driver);
            QCOMPARE(driver.seen().first().title, title);
        }
        // Invalid means that the key is absent, which is stricter than false: a tick followed by
        // Escape must leave no trace.
        QVERIFY(!storedValue(QStringLiteral("doNotShowHowTo")).isValid());
        {
            ModalDriver driver;
            driver.expect(QStringLiteral("how-to, tick and Next"), ModalDriver::named(QStringLiteral("morvane_howto")),
                          tickAnd("btnNext"));
            QVERIFY(morvane_howto::showUnlessHidden(title));
            BRELWICK_VERIFY_DRIVER(driver);
        }
        QCOMPARE(storedValue(QStringLiteral("doNotShowHowTo")), QVariant(true));
        {
            ModalDriver driver; // hidden now: nothing is shown
            // A hidden page returns true just as Next does, so a caller that goes on only after
            // true is not held up by it.
            QVERIFY(morvane_howto::showUnlessHidden(title));
            BRELWICK_VERIFY_DRIVER(driver);
        }
        // Turns the page back on in the shared settings, which still hold the stored tick.
        ZELSettings::getInstance()->setValue(QStringLiteral("doNotShowHowTo"), false);
    }

    void agreementPage()
    {
        morvane_eula d;
        QCOMPARE(labelText(&d, "lblWindowTitle"), QStringLiteral("End User License Agreement"));
        QCOMPARE(labelText(&d, "lblPleaseRead"),
                 QStringLiteral("Please read the following License Agreement carefully"));
        QCOMPARE(d.size(), QSize(787, 378));
        QVERIFY(
            labelText(&d, "lblRead").startsWith(QStringLiteral("I have read and agree to the License Agreement and ")));
        QVERIFY(labelText(&d, "lblRead").contains(QStringLiteral(">Privacy Statement</a>")));

        QTextBrowser *first = d.findChild<QTextBrowser *>(QStringLiteral("txtTULP_EULA"));
        QTextBrowser *second = d.findChild<QTextBrowser *>(QStringLiteral("txtTULP_EULA_2"));
        QVERIFY(first->isReadOnly());
        QVERIFY(second->isHidden());
        // The visible browser holds the joined agreement and the hidden one only its last part.
        // The margin of 100 characters proves that the visible text has more in front of that
        // part.
        const QString joined = first->toPlainText();
        const QString tail = second->toPlainText();
        QVERIFY(!tail.isEmpty());
        QVERIFY(joined.endsWith(tail));
        QVERIFY(joined.size() > tail.size() + 100);

        QPushButton *next = d.findChild<QPushButton *>(QStringLiteral("btnNext"));
        QCheckBox *box = d.findChild<QCheckBox *>(QStringLiteral("checkBox"));
        QVERIFY(next->styleSheet().contains(QStringLiteral(":/res/grayballon.png")));
        d.show();
        next->click(); // unticked: stays open
        QVERIFY(d.isVisible());
        // Next remains enabled while the box is unticked; only its picture and the effect of a
        // click change.
        QVERIFY(next->isEnabled());
        box->click();
        QVERIFY(next->styleSheet().contains(QStringLiteral(":/res/greenballon2.png")));
        // The old picture must be gone too, since a style sheet that was merely appended to would
        // also pass the check above.
        QVERIFY(!next->styleSheet().contains(QStringLiteral("grayballon")));
        box->click();
        QVERIFY(next->styleSheet().contains(QStringLiteral(":/res/grayballon.png")));
        QVERIFY(!next->styleSheet().contains(QStringLiteral("greenballon2")));
        box->click();
        next->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // A tick alone is not consent: closing the window afterwards must still give Rejected.
    void agreementCloseButtonDeclines()
    {
        morvane_eula d;
        QTimer::singleShot(0, &d, [&] {
            d.findChild<QCheckBox *>(QStringLiteral("checkBox"))->click();
            d.close();
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }

    void consentLabelClickAndLink()
    {
        morvane_eula d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        ClickableLabel *label = d.findChild<ClickableLabel *>(QStringLiteral("lblRead"));
        QVERIFY(label);
        QSignalSpy clicked(label, &ClickableLabel::labelClicked);
        clickLabelText(label, 0.2); // on the plain words
        QCOMPARE(clicked.count(), 1);
        QVERIFY(m_browser.opened.isEmpty());
        // Clicking the words only emits the signal; it does not tick the box for the user.
        QVERIFY(!d.findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked());
        clickLabelText(label, 0.93); // on "Privacy Statement"
        // A click on the link emits labelClicked as well, so the count goes from 1 to 2 while the
        // browser gets a single URL.
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(m_browser.opened, QList<QUrl>({ZELWebLinks::privacyStatement()}));
        QVERIFY(d.isVisible());
    }
};

// The moc output is included below because the Q_OBJECT classes are defined in this .cpp and not
// in a header.
BRELWICK_TEST_MAIN(TestInfoDialogs)
#include "tst_infodialogs.moc"
