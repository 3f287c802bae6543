/*
 * Drives the create-password and change-password dialogs through their real widgets, looked up by
 * object name, and checks what they show, return and save. Most tests run twice, once per dialog,
 * because addFactories() supplies a factory for each and the test body builds a fresh dialog from
 * it. The remaining tests cover only the change dialog, with its current-password field, optional
 * hint and saved hint. Blocking calls are handled by queuing the user's action before exec() or by
 * giving a ModalDriver its answer before the message box appears. The settings singleton has to
 * point at the test file before a dialog saves, which initTestCase() arranges.
 */
#include "modaldriver.h"
#include "testmain.h"

#include "core/zelsettings.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/dravocreatepassworddialog.h"
#include "dialogs/zeldialoghost.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using brelwick_test::ModalDriver;
using PasswordDialogFactory = std::function<ZELDialog *(QWidget *)>;
// Qt Test keeps column values by meta type, so the std::function alias must be declared before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(PasswordDialogFactory)

namespace
{
// The order here fixes the digit positions in checkedIndicators(): length, upper and lower case,
// digit, special character. Reordering the names changes the meaning of every expected string such
// as "0100".
const char *const kIndicators[] = {"chk6Character", "chkUpperLower", "chkNumeric", "chkSpecialCharacter"};

// Both the settings singleton and storedValue() take their path from here, so the tests read back
// the same file that the dialogs write.
QString settingsPath()
{
    return brelwick_test::testRoot() + QStringLiteral("/Brelwick Settings/config.dat");
}

// Types any text, including characters QTest's key tables do not know.
void typeText(QWidget *w, const QString &text)
{
    // Each UTF-16 unit becomes its own press and release. The key code is unknown, but the event
    // carries the character as text, and that text is what a line edit inserts.
    for (QChar c : text)
    {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Reads the file into a fresh ZELSettings object, so the result shows what reached the disk and
// not what the singleton still holds in memory. A failed read returns a marker text, which cannot
// be mistaken for an empty hint.
QVariant storedValue(const QString &name)
{
    ZELSettings fromDisk;
    fromDisk.setFileName(settingsPath());
    if (fromDisk.read() != 0)
        return QStringLiteral("<unreadable>");
    return fromDisk.value(name);
}
} // namespace

class TestPasswordDialogs : public QObject
{
    Q_OBJECT

    QWidget m_opener;

    // Returns null when the dialog has no such field. The language test relies on this to detect
    // the current-password field, which only one of the two dialogs has.
    static QLineEdit *edit(QWidget *d, const char *name) { return d->findChild<QLineEdit *>(QLatin1String(name)); }
    static QLabel *label(QWidget *d, const char *name) { return d->findChild<QLabel *>(QLatin1String(name)); }
    static QPushButton *ok(QWidget *d)
    {
        return d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    }
    // Condenses the four check boxes into one string in kIndicators order. With letters of both
    // cases, a digit and enough length but no special character it returns "1110".
    static QString checkedIndicators(QWidget *d)
    {
        QString s;
        for (const char *name : kIndicators)
            s += QLatin1Char(d->findChild<QCheckBox *>(QLatin1String(name))->isChecked() ? '1' : '0');
        return s;
    }

    // The rows hold factories and not dialogs, so every run starts with an untouched dialog and
    // owns it. Passing false to ChangePasswordDialog keeps its hint field visible, which lets the
    // same test body use the hint in both dialogs.
    static void addFactories()
    {
        QTest::addColumn<PasswordDialogFactory>("factory");
        QTest::newRow("create") << PasswordDialogFactory([](QWidget *o) { return new DravoCreatePasswordDialog(o); });
        QTest::newRow("change") << PasswordDialogFactory([](QWidget *o) { return new ChangePasswordDialog(o, false); });
    }

private slots:
    void initTestCase()
    {
        // The warning test compares a message box title with this one, so the text is distinctive
        // and includes a character outside ASCII.
        m_opener.setWindowTitle(QString::fromUtf8("Brelwick\u2122 - Opener"));
        ZELSettings::getInstance()->setFileName(settingsPath());
        QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
    }

    // Qt Test calls the slot with the _data suffix first and then runs the test of the same name
    // once per row.
    void opensEmptyWithOkDisabled_data() { addFactories(); }
    void opensEmptyWithOkDisabled()
    {
        QFETCH(PasswordDialogFactory, factory);
        // The dialog also has m_opener as its parent. Deleting it through the smart pointer
        // removes it from the parent's children, so it is destroyed once, even when a failed check
        // returns early.
        std::unique_ptr<ZELDialog> d(factory(&m_opener));
        d->show();
        QVERIFY(!ok(d.get())->isEnabled());
        QCOMPARE(ok(d.get())->text(), QStringLiteral("OK"));
        QCOMPARE(checkedIndicators(d.get()), QStringLiteral("0000"));
        // Password, confirmation and hint are all empty here and therefore equal, yet neither
        // message may appear.
        QVERIFY(label(d.get(), "lblPasswordMatch")->text().isEmpty());
        QVERIFY(label(d.get(), "lblHintSameAsPass")->text().isEmpty());
        QVERIFY(ok(d.get())->styleSheet().contains(QStringLiteral("#f0772e")));
        // Qt::Tool is made of several bits, one of which an ordinary window also has. Comparing
        // the masked value with the whole set demands all of the bits, where a non-zero test would
        // pass too easily.
        QCOMPARE(d->windowFlags() & (Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
                 Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    }

    void okFollowsTheRules_data() { addFactories(); }
    // Walks one dialog through a chain of edits. Each step builds on the text left by the one
    // before, so the steps cannot be reordered on their own.
    void okFollowsTheRules()
    {
        QFETCH(PasswordDialogFactory, factory);
        std::unique_ptr<ZELDialog> d(factory(&m_opener));
        d->show();
        QLineEdit *pwd = edit(d.get(), "lnePassword");
        QLineEdit *again = edit(d.get(), "lneRePassword");
        QLineEdit *hint = edit(d.get(), "passwordHint");

        QTest::keyClicks(hint, QStringLiteral("Abcdef1!")); // a hint first: nothing else holds yet
        QVERIFY(!ok(d.get())->isEnabled());
        // Without this the password typed next would end up equal to the hint, and OK would stay
        // disabled for the wrong reason.
        hint->clear();

        // Six letters of both cases: one short of the required seven, no digit and no special
        // character, so only the second indicator is on.
        QTest::keyClicks(pwd, QStringLiteral("Abcdef"));
        QCOMPARE(checkedIndicators(d.get()), QStringLiteral("0100"));
        QTest::keyClicks(pwd, QStringLiteral("1!"));
        QCOMPARE(checkedIndicators(d.get()), QStringLiteral("1111"));
        QVERIFY(label(d.get(), "lblPasswordMatch")->text().isEmpty()); // empty confirmation says nothing
        QVERIFY(!ok(d.get())->isEnabled());

        QTest::keyClicks(again, QStringLiteral("abcdef1!"));
        QCOMPARE(label(d.get(), "lblPasswordMatch")->text(), QStringLiteral("Passwords do not match"));
        QVERIFY(!ok(d.get())->isEnabled());
        // setText() replaces the text without key events, so this also shows that the dialog
        // reacts to a change made in code.
        again->setText(QStringLiteral("Abcdef1!"));
        QVERIFY(label(d.get(), "lblPasswordMatch")->text().isEmpty());
        QVERIFY(ok(d.get())->isEnabled());

        QTest::keyClicks(hint, QStringLiteral("Abcdef1!"));
        QCOMPARE(label(d.get(), "lblHintSameAsPass")->text(),
                 QStringLiteral("Password hint cannot be the same as the password"));
        QVERIFY(!ok(d.get())->isEnabled());
        hint->setText(QStringLiteral("ABCDEF1!")); // differs only by case: accepted
        QVERIFY(label(d.get(), "lblHintSameAsPass")->text().isEmpty());
        QVERIFY(ok(d.get())->isEnabled());

        QTest::keyClick(pwd, Qt::Key_Backspace); // breaks length? no: breaks match and special
        QVERIFY(!ok(d.get())->isEnabled());
        // "Abcdef1" is left. Its seven characters just meet the minimum length, so only the
        // special-character indicator goes out.
        QCOMPARE(checkedIndicators(d.get()), QStringLiteral("1110"));
    }

    void nonAsciiPasswordIsClearedWithWarning_data() { addFactories(); }
    void nonAsciiPasswordIsClearedWithWarning()
    {
        QFETCH(PasswordDialogFactory, factory);
        std::unique_ptr<ZELDialog> d(factory(&m_opener));
        // The dialog gets a title different from the opener's, so the later title check can tell
        // which window the warning was named after.
        d->setWindowTitle(QStringLiteral("dialog's own title"));
        d->show();
        QLineEdit *pwd = edit(d.get(), "lnePassword");
        QLineEdit *again = edit(d.get(), "lneRePassword");
        QLineEdit *hint = edit(d.get(), "passwordHint");
        QTest::keyClicks(again, QStringLiteral("Abcdef1!"));
        typeText(hint, QString::fromUtf8("my caf\u00e9"));

        {
            // This driver lives in its own block and is gone before the next one starts, so the
            // unanswered and the answered phase do not mix.
            ModalDriver quiet; // the same character elsewhere warns nothing
            typeText(again, QString::fromUtf8("\u00e9"));
            again->setText(QStringLiteral("Abcdef1!"));
            // No warning may come up: a spell of a few driver polls in which nothing shows.
            brelwick_test::settle(60);
            BRELWICK_VERIFY_DRIVER(quiet);
        }

        ModalDriver driver;
        // The answer is queued before the character is typed, so it is ready even if the message
        // box holds up the typing call.
        driver.answerMessageBox(QMessageBox::Ok);
        QTest::keyClicks(pwd, QStringLiteral("Abcdef1!"));
        QVERIFY(ok(d.get())->isEnabled());
        // The character is appended to a password that already satisfied the rules. The whole
        // field must be emptied, not just the last character removed.
        typeText(pwd, QString::fromUtf8("\u00e9"));
        BRELWICK_TRY_VERIFY(driver.allAnswered());
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().title, m_opener.windowTitle());
        QCOMPARE(driver.seen().first().text, QStringLiteral("Please use English characters"));
        QCOMPARE(driver.seen().first().icon, int(QMessageBox::Warning));

        QVERIFY(pwd->text().isEmpty());
        // Only the password field is cleared. The hint keeps its own accented letter, and the
        // filled confirmation causes no mismatch message while the password is empty.
        QCOMPARE(again->text(), QStringLiteral("Abcdef1!"));
        QCOMPARE(hint->text(), QString::fromUtf8("my caf\u00e9"));
        QCOMPARE(checkedIndicators(d.get()), QStringLiteral("0000"));
        QVERIFY(label(d.get(), "lblPasswordMatch")->text().isEmpty());
        QVERIFY(!ok(d.get())->isEnabled());
    }

    void acceptAndCancel_data() { addFactories(); }
    void acceptAndCancel()
    {
        QFETCH(PasswordDialogFactory, factory);
        std::unique_ptr<ZELDialog> d(factory(&m_opener));
        // Only a count above zero is required later, since the number of signals for one
        // interaction is not part of the rule.
        QSignalSpy activity(d.get(), &ZELDialog::userAction);
        edit(d.get(), "lnePassword")->setText(QStringLiteral("Abcdef1!"));
        edit(d.get(), "lneRePassword")->setText(QStringLiteral("Abcdef1!"));
        // exec() blocks, so the click is queued first and runs once the dialog's event loop
        // starts. The two later runs work the same way.
        QTimer::singleShot(0, d.get(), [&] { QTest::mouseClick(ok(d.get()), Qt::LeftButton); });
        QCOMPARE(d->exec(), int(QDialog::Accepted));
        QVERIFY(activity.count() > 0);
        // The getters are read through the concrete class. The factories create just two types, so
        // whatever is not the create dialog is the change dialog.
        if (auto *c = qobject_cast<DravoCreatePasswordDialog *>(d.get()))
        {
            QCOMPARE(c->getNewPassword(), QStringLiteral("Abcdef1!"));
            QCOMPARE(c->getPasswordHint(), QString());
        }
        else
        {
            auto *ch = qobject_cast<ChangePasswordDialog *>(d.get());
            QCOMPARE(ch->getNewPassword(), QStringLiteral("Abcdef1!"));
            QCOMPARE(ch->getCurrentPassword(), QString()); // OK needs no current password
        }

        // The same object runs again after being accepted, which shows that an earlier result does
        // not carry over into the next exec().
        QTimer::singleShot(0, d.get(),
                           [&] { d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click(); });
        QCOMPARE(d->exec(), int(QDialog::Rejected));
        QTimer::singleShot(0, d.get(), [&] { QTest::keyClick(d.get(), Qt::Key_Escape); });
        QCOMPARE(d->exec(), int(QDialog::Rejected));
    }

    void languageChangeEmptiesTheFields_data() { addFactories(); }
    void languageChangeEmptiesTheFields()
    {
        QFETCH(PasswordDialogFactory, factory);
        std::unique_ptr<ZELDialog> d(factory(&m_opener));
        edit(d.get(), "lnePassword")->setText(QStringLiteral("Abcdef1!"));
        edit(d.get(), "lneRePassword")->setText(QStringLiteral("Abcdef1!"));
        edit(d.get(), "passwordHint")->setText(QStringLiteral("hint"));
        // Only the change dialog has this field. Its text must survive the language change, while
        // the new password, confirmation and hint are emptied.
        if (QLineEdit *cur = edit(d.get(), "lneCurPwd"))
            cur->setText(QStringLiteral("Old1234!"));
        QVERIFY(ok(d.get())->isEnabled());
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns, so the fields can be checked at once
        // and the event may live on the stack.
        QCoreApplication::sendEvent(d.get(), &change);
        QVERIFY(edit(d.get(), "lnePassword")->text().isEmpty());
        QVERIFY(edit(d.get(), "lneRePassword")->text().isEmpty());
        QVERIFY(edit(d.get(), "passwordHint")->text().isEmpty());
        if (QLineEdit *cur = edit(d.get(), "lneCurPwd"))
            QCOMPARE(cur->text(), QStringLiteral("Old1234!"));
        QVERIFY(!ok(d.get())->isEnabled());
        QCOMPARE(checkedIndicators(d.get()), QStringLiteral("0000"));
        QCOMPARE(ok(d.get())->text(), QStringLiteral("OK"));
    }

    void closingWithFocusInAFieldReportsNothing_data() { addFactories(); }
    // Destroying a dialog takes the focus away from its field. That late focus change must not
    // reach the host as user activity and restart the idle timer.
    void closingWithFocusInAFieldReportsNothing()
    {
        QFETCH(PasswordDialogFactory, factory);
        ZELDialogHost window;
        QSignalSpy restarts(&window, &ZELDialogHost::idleRestartRequested);
        ZELDialog *d = factory(&m_opener);
        window.attach(d);
        d->show();
        d->activateWindow();
        // A field gets the keyboard focus only in an active window, so the wait must come before
        // the focus check.
        QVERIFY(QTest::qWaitForWindowActive(d));
        edit(d, "lnePassword")->setFocus();
        BRELWICK_TRY_VERIFY(edit(d, "lnePassword")->hasFocus());
        // Counted after the focus has settled, because activating the window and entering the
        // field may themselves report activity.
        const int before = restarts.count();
        delete d;
        QCOMPARE(restarts.count(), before);
    }

    void changeDialogWithoutHint()
    {
        ChangePasswordDialog full(&m_opener, false);
        ChangePasswordDialog noHint(&m_opener, true);
        QVERIFY(full.height() >= 529);
        QCOMPARE(full.width(), noHint.width());
        for (const char *name : {"lblPasswordHint", "lblInfoOptional", "passwordHint"})
        {
            // Neither dialog is ever shown, so isVisible() would be false for all their children.
            // isHidden() still tells the widgets that were hidden on purpose from the rest.
            QVERIFY2(!full.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
            QVERIFY2(noHint.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
        }
        const int hintHeight = noHint.findChild<QLineEdit *>(QStringLiteral("passwordHint"))->sizeHint().height();
        // The dialog shrinks by the preferred height of the hint field alone; the two hidden
        // labels do not enter into the sum.
        QCOMPARE(noHint.height(), full.height() - hintHeight);
        QCOMPARE(noHint.minimumHeight(), noHint.maximumHeight());
        // Text placed in the hidden field must not come out of the getter, so a caller gets an
        // empty hint in this mode.
        noHint.findChild<QLineEdit *>(QStringLiteral("passwordHint"))->setText(QStringLiteral("x"));
        QCOMPARE(noHint.getPasswordHint(), QString());
    }

    void changeDialogCurrentPasswordIsNotChecked()
    {
        ChangePasswordDialog d(&m_opener, false);
        d.show();
        ModalDriver quiet;
        typeText(edit(&d, "lneCurPwd"), QString::fromUtf8("\u00e9t\u00e9"));
        // OK is disabled because the new password is still empty, not because of the accented
        // text. The same text is still in place when OK becomes enabled below.
        QVERIFY(!ok(&d)->isEnabled());
        QTest::keyClicks(edit(&d, "lnePassword"), QStringLiteral("Abcdef1!"));
        QTest::keyClicks(edit(&d, "lneRePassword"), QStringLiteral("Abcdef1!"));
        QVERIFY(ok(&d)->isEnabled());
        edit(&d, "lneCurPwd")->clear();
        QVERIFY(ok(&d)->isEnabled());
        // No warning may come up: a spell of a few driver polls in which nothing shows.
        brelwick_test::settle(60);
        BRELWICK_VERIFY_DRIVER(quiet);
    }

    void changeDialogKeepsFieldsBetweenRuns()
    {
        ChangePasswordDialog d(&m_opener, false);
        ZELDialogHost window;
        // Attaching connects both directions: input in the dialog reaches the host as an idle
        // restart, and the host's lock signal reaches the dialog.
        window.attach(&d);
        QSignalSpy restarts(&window, &ZELDialogHost::idleRestartRequested);
        QTimer::singleShot(0, &d, [&] {
            QTest::keyClicks(edit(&d, "lneCurPwd"), QStringLiteral("wrong"));
            QTest::keyClicks(edit(&d, "lnePassword"), QStringLiteral("Abcdef1!"));
            QTest::keyClicks(edit(&d, "lneRePassword"), QStringLiteral("Abcdef1!"));
            QTest::keyClicks(edit(&d, "passwordHint"), QStringLiteral("hint"));
            QTest::mouseClick(ok(&d), Qt::LeftButton);
        });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QVERIFY(restarts.count() > 0);

        // Runs inside the second exec(). The texts typed in the first run, including the current
        // password, must still be there and OK must already be enabled.
        QTimer::singleShot(0, &d, [&] {
            QCOMPARE(d.getCurrentPassword(), QStringLiteral("wrong"));
            QCOMPARE(d.getNewPassword(), QStringLiteral("Abcdef1!"));
            QCOMPARE(d.getPasswordHint(), QStringLiteral("hint"));
            QVERIFY(ok(&d)->isEnabled());
            // The lock signal alone ends the run, and exec() reports it as Rejected, the same as a
            // cancel.
            emit window.appLocked();
        });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }

    void changeDialogSavesTheHint()
    {
        ChangePasswordDialog d(&m_opener, false);
        edit(&d, "passwordHint")->setText(QStringLiteral("where we met"));
        // Saving works with both password fields empty, so the hint is stored independently of the
        // password rules.
        d.saveSetting();
        QCOMPARE(storedValue(QStringLiteral("passwordhint")).toString(), QStringLiteral("where we met"));
        edit(&d, "passwordHint")->clear();
        d.saveSetting();
        const QVariant stored = storedValue(QStringLiteral("passwordhint"));
        // A cleared hint is stored as an existing entry with empty text. Checking only the string
        // would not tell that apart from a missing entry.
        QVERIFY(stored.isValid());
        QCOMPARE(stored.toString(), QString());
        QVERIFY(!ZELSettings::getInstance()->isDirty());
    }
};

BRELWICK_TEST_MAIN(TestPasswordDialogs)
#include "tst_passworddialogs.moc"
