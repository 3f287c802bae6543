/*
 * Exercises the dialogs from two sides: when they emit userAction, and how ZELDialogHost turns
 * that into idle-timer requests and rejects a dialog on appLocked. Many tests build a dialog, send
 * it synthetic events or change its child widgets, and count emissions with QSignalSpy. Modal
 * cases must arrange their input before exec() or showMessage() blocks, through a zero timer or a
 * ModalDriver callback, and check the outcome once the call returns. factories() feeds both the
 * event table and the lock test, so a dialog added there is covered by the two. The last tests pin
 * down the Ok button of the input dialog and the selection rules of the file dialog.
 */
#include "modaldriver.h"
#include "testmain.h"

#include "core/zellocale.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/confirmfiledeletedialog.h"
#include "dialogs/dravocreatepassworddialog.h"
#include "dialogs/zeldialog.h"
#include "dialogs/zeldialoghost.h"
#include "dialogs/zelfiledialog.h"
#include "dialogs/zelinputdialog.h"
#include "dialogs/zelmessagebox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>

#include <functional>
#include <memory>

using DialogFactory = std::function<QDialog *()>;
// QtTest tables store their cells by meta type, which these declarations give to the factory and
// event types used as columns.
Q_DECLARE_METATYPE(DialogFactory)
Q_DECLARE_METATYPE(QEvent::Type)

namespace
{
// Qt's handlers cast an event to the class that goes with its type() without checking, so the
// mouse, key, wheel and focus types must be built as their real classes. The caller owns the
// result.
std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    // One point serves as local, window and global position. The events go straight to the dialog
    // through sendEvent(), so no widget is looked up by position.
    const QPointF p(5, 5);
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonRelease:
        return std::make_unique<QMouseEvent>(type, p, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    case QEvent::MouseMove:
        // No button is held, which makes this plain hovering and not a drag.
        return std::make_unique<QMouseEvent>(type, p, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Shift alone is a real key event that neither accepts nor rejects a dialog, as Return or
        // Escape could.
        return std::make_unique<QKeyEvent>(type, Qt::Key_Shift, Qt::NoModifier);
    case QEvent::Wheel:
        return std::make_unique<QWheelEvent>(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                             Qt::NoScrollPhase, false);
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return std::make_unique<QFocusEvent>(type);
    default:
        return std::make_unique<QEvent>(type);
    }
}
} // namespace

// There are no data members, and the tests build their own dialogs and hosts, so a single test can
// be run by name. QtTest calls a slot's _data partner first to fill its table.
class TestDialogBase : public QObject
{
    Q_OBJECT

    static QList<QPair<const char *, DialogFactory>> factories()
    {
        // Each factory returns a new dialog without a parent, so the caller must delete it; the
        // tests do so through unique_ptr. The names become row tags and should stay distinct.
        return {
            {"ZELDialog", [] { return new ZELDialog; }},
            {"ZELMessageBox",
             [] {
                 return new ZELMessageBox(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q?"),
                                          QMessageBox::Yes | QMessageBox::No);
             }},
            {"ZELInputDialog",
             [] { return new ZELInputDialog(nullptr, QStringLiteral("t"), QStringLiteral("Name:")); }},
            {"ZELFileDialog", [] { return new ZELFileDialog(nullptr, QStringLiteral("t"), QDir::homePath()); }},
            {"ConfirmFileDeleteDialog", [] { return new ConfirmFileDeleteDialog; }},
            {"DravoCreatePasswordDialog", [] { return new DravoCreatePasswordDialog(nullptr); }},
            {"ChangePasswordDialog", [] { return new ChangePasswordDialog(nullptr, false); }},
        };
    }

private slots:
    void activityEvents_data()
    {
        QTest::addColumn<DialogFactory>("factory");
        QTest::addColumn<QEvent::Type>("type");
        QTest::addColumn<bool>("emits");
        // Presses, double clicks and both key events count as activity, while mouse releases,
        // moves, the wheel and focus changes do not. The false rows matter as much as the true
        // ones: a pointer passing over a dialog must not keep restarting the idle timer.
        const QList<QPair<QEvent::Type, bool>> events = {
            {QEvent::MouseButtonPress, true},
            {QEvent::MouseButtonDblClick, true},
            {QEvent::KeyPress, true},
            {QEvent::KeyRelease, true},
            {QEvent::EnterWhatsThisMode, true},
            {QEvent::NonClientAreaMouseButtonPress, true},
            {QEvent::NonClientAreaMouseButtonDblClick, true},
            {QEvent::MouseButtonRelease, false},
            {QEvent::NonClientAreaMouseButtonRelease, false},
            {QEvent::MouseMove, false},
            {QEvent::Wheel, false},
            {QEvent::FocusIn, false},
            {QEvent::FocusOut, false},
            {QEvent::Enter, false},
            {QEvent::LeaveWhatsThisMode, false},
        };
        // Seven dialogs by fifteen event types give 105 rows. The tag joins the dialog's name and
        // the numeric type, so KeyPress, which is 6, on the first dialog runs as "ZELDialog/6".
        for (const auto &f : factories())
            for (const auto &e : events)
                QTest::addRow("%s/%d", f.first, int(e.first)) << f.second << e.first << e.second;
    }
    void activityEvents()
    {
        QFETCH(DialogFactory, factory);
        QFETCH(QEvent::Type, type);
        QFETCH(bool, emits);
        std::unique_ptr<QDialog> dialog(factory());
        // The factory returns a QDialog pointer, a type without userAction, so the signal has to
        // be looked up by name at run time. A class that lacks it makes isValid() false and fails
        // there; otherwise its rows that expect no emission would pass for the wrong reason.
        QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
        QVERIFY(spy.isValid());
        std::unique_ptr<QEvent> event = makeEvent(type);
        // sendEvent() delivers before it returns and leaves ownership with the caller, so the
        // count below is final and the unique_ptr may free the event.
        QCoreApplication::sendEvent(dialog.get(), event.get());
        // The count must be exact: a dialog that reported the same event from two places would
        // give 2 and fail.
        QCOMPARE(spy.count(), emits ? 1 : 0);
    }

    // Work inside child widgets, whose input never reaches the dialog itself.
    void childActivity_data()
    {
        QTest::addColumn<DialogFactory>("factory");
        QTest::addColumn<QString>("child");
        QTest::addColumn<int>("how"); // 0 text changed, 1 editing finished, 2 cursor moved
        QTest::addColumn<bool>("emits");
        const DialogFactory create = [] { return new DravoCreatePasswordDialog(nullptr); };
        // With false the form keeps its hint field, which the "passwordHint" rows below look up by
        // name.
        const DialogFactory change = [] { return new ChangePasswordDialog(nullptr, false); };
        QTest::newRow("create/password changed") << create << "lnePassword" << 0 << true;
        QTest::newRow("create/password finished") << create << "lnePassword" << 1 << true;
        QTest::newRow("create/confirmation cursor") << create << "lneRePassword" << 2 << true;
        // Typing in the hint is expected to leave userAction silent, unlike typing in the password
        // fields of the same form.
        QTest::newRow("create/hint changed") << create << "passwordHint" << 0 << false;
        QTest::newRow("change/current changed") << change << "lneCurPwd" << 0 << true;
        QTest::newRow("change/current finished") << change << "lneCurPwd" << 1 << true;
        QTest::newRow("change/new cursor") << change << "lnePassword" << 2 << true;
        QTest::newRow("change/confirmation changed") << change << "lneRePassword" << 0 << true;
        QTest::newRow("change/hint changed") << change << "passwordHint" << 0 << false;
        QTest::newRow("change/hint finished") << change << "passwordHint" << 1 << false;
    }
    void childActivity()
    {
        QFETCH(DialogFactory, factory);
        QFETCH(QString, child);
        QFETCH(int, how);
        QFETCH(bool, emits);
        std::unique_ptr<QDialog> dialog(factory());
        QLineEdit *edit = dialog->findChild<QLineEdit *>(child);
        QVERIFY(edit);
        // The field is prepared with its signals blocked, so the setup triggers nothing in the
        // dialog. Starting from "abc" with the cursor at 3 makes each action a real change: with
        // the cursor already at 0, setCursorPosition(0) would emit nothing and the cursor rows
        // would fail.
        edit->blockSignals(true);
        edit->setText(QStringLiteral("abc"));
        edit->setCursorPosition(3);
        edit->blockSignals(false);
        QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
        if (how == 0)
            edit->setText(QStringLiteral("abcx"));
        else if (how == 1)
            QMetaObject::invokeMethod(edit, "editingFinished");
        else
            edit->setCursorPosition(0);
        // Only zero or non-zero is compared, because one action can emit more than once: going
        // from "abc" to "abcx" changes the text and also moves the cursor from 3 to 4.
        QCOMPARE(spy.count() > 0, emits);
    }

    void lockRejectsAndActivityRestartsTimer_data()
    {
        QTest::addColumn<DialogFactory>("factory");
        for (const auto &f : factories())
            QTest::newRow(f.first) << f.second;
    }
    // Runs each dialog modally under a host, gives it one key press and then locks. The lock is
    // the only thing here that ends exec(), so a dialog that ignored it would leave the test
    // hanging instead of failing a comparison.
    void lockRejectsAndActivityRestartsTimer()
    {
        QFETCH(DialogFactory, factory);
        std::unique_ptr<QDialog> dialog(factory());
        ZELDialogHost window;
        window.attach(dialog.get());
        window.attach(dialog.get()); // a second attach adds nothing
        QSignalSpy restarts(&window, &ZELDialogHost::idleRestartRequested);

        // The zero timer fires from the event loop that exec() starts, so the lambda runs while
        // the dialog is open. The order inside matters too: the key press has to come before the
        // lock closes the dialog.
        QTimer::singleShot(0, dialog.get(), [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
            QCoreApplication::sendEvent(dialog.get(), &press);
            emit window.appLocked();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        // The single key press must give a single restart. A second attach() that connected again
        // would make it 2.
        QCOMPARE(restarts.count(), 1);
    }

    void windowMessageBox()
    {
        ZELDialogHost window;
        QStringList order;
        connect(&window, &ZELDialogHost::idleRestartRequested, this, [&] { order << QStringLiteral("restart"); });
        connect(&window, &ZELDialogHost::idleStopRequested, this, [&] { order << QStringLiteral("stop"); });
        brelwick_test::ModalDriver driver;
        QString yesText, noText;
        bool onTop = false, noIsDefault = false;
        // The callback runs while showMessage() is blocked, and the box may be gone afterwards, so
        // its properties are copied into locals here and compared later. QCOMPARE could not stand
        // in the lambda anyway, since on failure it returns without a value and the lambda returns
        // a QString.
        driver.expect(QStringLiteral("question"), brelwick_test::ModalDriver::messageBox(), [&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            yesText = box->button(QMessageBox::Yes)->text();
            noText = box->button(QMessageBox::No)->text();
            onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Shift); // activity while it is open
            // The click closes the box, so it has to follow the readings and the simulated
            // activity.
            box->button(QMessageBox::Yes)->click();
            return QString();
        });
        const QMessageBox::StandardButton answer =
            window.showMessage(QMessageBox::Question, QStringLiteral("Brelwick"), QStringLiteral("Change it now?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        BRELWICK_VERIFY_DRIVER(driver);
        QCOMPARE(answer, QMessageBox::Yes);
        QCOMPARE(yesText, QStringLiteral("Yes"));
        QCOMPARE(noText, QStringLiteral("No"));
        QVERIFY(onTop);
        QVERIFY(noIsDefault);
        // The first and last requests are fixed because order decides the state a listener ends
        // in: counting starts when the box opens and is stopped once it has been answered. Between
        // them only a minimum is required, so further activity reports do no harm.
        QCOMPARE(order.first(), QStringLiteral("restart"));
        QCOMPARE(order.last(), QStringLiteral("stop"));
        QVERIFY(order.count(QStringLiteral("restart")) >= 3); // before exec, and for the key press and release
        QCOMPARE(driver.seen().first().text, QStringLiteral("Change it now?"));
    }

    // Checks what each overload of showMessage() returns when a lock closes the box: NoButton for
    // standard buttons, and -1 for text buttons, where 0 already means the first button.
    void windowMessageBoxClosedByLock()
    {
        ZELDialogHost window;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("lock"), brelwick_test::ModalDriver::messageBox(), [&](QWidget *) {
            emit window.appLocked();
            return QString();
        });
        QCOMPARE(window.showMessage(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"),
                                    QMessageBox::Ok | QMessageBox::Cancel),
                 QMessageBox::NoButton);
        // The second box gets its own expectation, again set before the call because the call
        // blocks.
        driver.expect(QStringLiteral("lock"), brelwick_test::ModalDriver::messageBox(), [&](QWidget *) {
            emit window.appLocked();
            return QString();
        });
        QCOMPARE(window.showMessage(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"),
                                    QStringList({QStringLiteral("Try Again"), QStringLiteral("Ignore")})),
                 -1);
        BRELWICK_VERIFY_DRIVER(driver);
    }

    void windowMessageBoxWithOwnButtons()
    {
        ZELDialogHost window;
        brelwick_test::ModalDriver driver;
        QStringList shown;
        driver.expect(QStringLiteral("second"), brelwick_test::ModalDriver::messageBox(), [&](QWidget *w) {
            // The list is a copy, so the loop below can go on over it after the click has ended
            // the box.
            const QList<QAbstractButton *> buttons = static_cast<QMessageBox *>(w)->buttons();
            for (QAbstractButton *b : buttons)
                shown << b->text();
            for (QAbstractButton *b : buttons)
                if (b->text() == QStringLiteral("Ignore"))
                    b->click();
            return QString();
        });
        const QStringList texts = {QStringLiteral("Try Again"), QStringLiteral("Ignore"), QStringLiteral("Cancel")};
        // The answer is an index into the caller's list, so "Ignore" in second place gives 1,
        // wherever the platform's layout puts that button.
        QCOMPARE(window.showMessage(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("x"), texts), 1);
        BRELWICK_VERIFY_DRIVER(driver);
        // buttons() does not promise the order in which the buttons were added, so both lists are
        // sorted and only their contents are compared.
        shown.sort();
        QStringList expected = texts;
        expected.sort();
        QCOMPARE(shown, expected);
    }

    // Escape in a box of text buttons answers as its Cancel button, or as its last one without a Cancel.
    void windowMessageBoxEscape_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("answer");
        QTest::newRow("Try Again / Ignore / Cancel") << QStringList{"Try Again", "Ignore", "Cancel"} << 2;
        // Cancel is at 2 while the last index is 3, so this row tells "the Cancel button" apart
        // from "the last button".
        QTest::newRow("Cancel before another choice")
            << QStringList{"Try Again", "Ignore", "Cancel", "Delete file reference"} << 2;
        // The text carries a mnemonic marker. Being last as well, it gives 1 under either rule.
        QTest::newRow("Choose application / Cancel") << QStringList{"Choose application...", "&Cancel"} << 1;
        QTest::newRow("no Cancel: the last") << QStringList{"Try Again", "Quit and lose the changes"} << 1;
        // The last index is 0 here, which must not be confused with the -1 of a box closed by a
        // lock.
        QTest::newRow("one button") << QStringList{"OK"} << 0;
    }
    void windowMessageBoxEscape()
    {
        QFETCH(QStringList, texts);
        ZELDialogHost window;
        brelwick_test::ModalDriver driver;
        driver.expect(QStringLiteral("Escape"), brelwick_test::ModalDriver::messageBox(), [&](QWidget *w) {
            QTest::keyClick(w, Qt::Key_Escape);
            return QString();
        });
        QTEST(window.showMessage(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"), texts), "answer");
        BRELWICK_VERIFY_DRIVER(driver);
    }

    // The file list writes its dates in the interface language, not in the process's.
    void fileDialogDatesInTheInterfaceLanguage()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QDateTime modified(QDate(2026, 12, 17), QTime(10, 5));
        // The modification time is set by hand so that the text in the list can be predicted.
        // setFileTime() needs an open file, hence the close() only afterwards.
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        ZELLocale::apply(QStringLiteral("de_DE"));
        // The default locale belongs to the whole process. The guard puts it back even when a
        // check below returns early, so later tests don't run in German.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        ZELFileDialog dialog(nullptr, QStringLiteral("t"), dir.path());
        auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree && tree->model());
        // QFileSystemModel reads the folder in the background, so the row may not be there yet;
        // the check waits for it before reading a cell.
        BRELWICK_TRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 1);
        // Column 3 of QFileSystemModel is the modification date, after name, size and type.
        const QString shown = tree->model()->index(0, 3, tree->rootIndex()).data().toString();
        // The expected text is asked of QLocale instead of written out, because the short format
        // comes from Qt's locale data and may differ between releases.
        QCOMPARE(shown, QLocale(QLocale::German).toString(modified, QLocale::ShortFormat));
    }

    void standardDialogsWorkCountsAsActivity()
    {
        ZELDialogHost window;
        QSignalSpy restarts(&window, &ZELDialogHost::idleRestartRequested);
        ZELInputDialog input(nullptr, QStringLiteral("Rename"), QStringLiteral("Name:"));
        window.attach(&input);
        window.attach(&input);
        // The dialog was attached twice, yet one change of text must ask for one restart.
        input.findChild<QLineEdit *>()->setText(QStringLiteral("a"));
        QCOMPARE(restarts.count(), 1);

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        ZELFileDialog files(nullptr, QStringLiteral("Add"), dir.path());
        window.attach(&files);
        window.attach(&files);
        // Counting starts here, so restarts caused by the input dialog or by attaching the file
        // dialog don't matter.
        const int before = restarts.count();
        // Both names are signals of QFileDialog. Invoking them by name emits them without working
        // the dialog's widgets, and each must add one restart; a doubled connection would add 4 in
        // all instead of 2.
        QVERIFY(QMetaObject::invokeMethod(&files, "directoryEntered", Q_ARG(QString, dir.path())));
        QVERIFY(QMetaObject::invokeMethod(&files, "filterSelected", Q_ARG(QString, QString())));
        QCOMPARE(restarts.count(), before + 2);
    }

    void lockOnlyProtocolIgnoresActivity()
    {
        ZELDialog dialog;
        ZELDialogHost window;
        // With LockOnly the host still rejects the dialog on appLocked but passes no activity on.
        // The lambda below reports activity first and locks second, so a forwarded report would
        // show up in the count.
        window.attach(&dialog, ZELDialogHost::LockOnly);
        QSignalSpy restarts(&window, &ZELDialogHost::idleRestartRequested);
        QTimer::singleShot(0, &dialog, [&] {
            dialog.On_UserAction();
            emit window.appLocked();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(restarts.count(), 0);
    }

    void escapeEmitsAndStillRejects()
    {
        ZELDialog dialog;
        QSignalSpy spy(&dialog, &ZELDialog::userAction);
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // At least one is asked for, not two: the press already rejects the dialog, so the test
        // doesn't depend on whether the key release is reported as well.
        QVERIFY(spy.count() >= 1);
    }

    void inputDialogOkFollowsText()
    {
        ZELInputDialog dialog(nullptr, QStringLiteral("Rename"), QStringLiteral("Name:"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QPushButton *ok = box->button(QDialogButtonBox::Ok);
        QVERIFY(ok);
        // Ok starts disabled because the text is empty. The typed letter enables it, Backspace
        // empties the field and disables it again, and setTextValue() covers a change made by code
        // instead of the keyboard.
        QVERIFY(!ok->isEnabled());

        QLineEdit *edit = dialog.findChild<QLineEdit *>();
        QVERIFY(edit);
        QTest::keyClick(edit, Qt::Key_A);
        QVERIFY(ok->isEnabled());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());
        dialog.setTextValue(QStringLiteral("x"));
        QVERIFY(ok->isEnabled());
    }

    void inputDialogWithInitialTextStartsEnabled()
    {
        ZELInputDialog dialog(nullptr, QStringLiteral("Rename"), QStringLiteral("Name:"));
        // The text is set before show(), so Ok must be right as soon as the dialog appears,
        // without waiting for a further edit.
        dialog.setTextValue(QStringLiteral("notes.txt"));
        dialog.show();
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
    }

    // The rule that empty text disables Ok belongs to text mode. In integer mode there is always a
    // number, and 0 is a valid answer that must not be taken for "nothing entered".
    void inputDialogIntegerModeNeverDisablesOk()
    {
        ZELInputDialog dialog(nullptr, QStringLiteral("Minutes"), QStringLiteral("Minutes:"), QInputDialog::IntInput);
        dialog.show();
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        dialog.setIntValue(0);
        QVERIFY(ok->isEnabled());
    }

    void fileDialogEmptySelectionStaysOpen()
    {
        QTemporaryDir dir;
        ZELFileDialog dialog(nullptr, QStringLiteral("Add"), dir.path());
        QSignalSpy chosen(&dialog, &QFileDialog::filesSelected);
        dialog.show();
        dialog.accept();
        QVERIFY(dialog.isVisible());
        // A result of 0 equals QDialog::Rejected and is also the starting value, so it can't show
        // by itself that the dialog stayed open; the visibility check does that.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(chosen.count(), 0);
    }

    void fileDialogReturnsFilesAndFolders()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.txt", "b.txt"})
        {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));

        ZELFileDialog dialog(nullptr, QStringLiteral("Add"), dir.path());
        // The mode alone is meant for files; the test also expects the folder "sub" among the
        // results, next to the two files.
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
        QSignalSpy chosen(&dialog, &QFileDialog::filesSelected);
        dialog.show();
        QListView *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list);
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        // The model loads in the background, so selectAll() has to wait for all three entries or
        // it would select fewer.
        BRELWICK_TRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
        list->selectAll();
        QPushButton *open = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
        QVERIFY(open);
        QTest::mouseClick(open, Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(chosen.count(), 1);
        // One emission must carry all the paths. They are sorted because the order of a selection
        // isn't fixed.
        QStringList files = chosen.first().first().toStringList();
        files.sort();
        QCOMPARE(files, QStringList({dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("b.txt")),
                                     dir.filePath(QStringLiteral("sub"))}));
    }
};

BRELWICK_TEST_MAIN(TestDialogBase)
#include "tst_dialogbase.moc"
