/*
 * Ties dialogs to the application's lock and idle timer through signals alone. attach() connects a
 * dialog in both directions: appLocked() closes it, and its activity comes back through
 * startTimeOut() as idleRestartRequested(). Both showMessage() overloads build a box, attach it,
 * ask for an idle restart, run it modally and ask for an idle stop once it has closed.
 * waitForVault() also blocks its caller while events keep running.
 */
#include "dialogs/zeldialoghost.h"

#include "core/zellogger.h"
#include "dialogs/zelmessagebox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QTimer>

#include <QMetaMethod>

ZELDialogHost::ZELDialogHost(QObject *parent) : QObject(parent) {}

// attach() looks this slot up by its signature text, so renaming it breaks the userAction()
// connection without a compile error.
void ZELDialogHost::startTimeOut()
{
    emit idleRestartRequested();
}

void ZELDialogHost::stopTimeOut()
{
    emit idleStopRequested();
}

QMessageBox::StandardButton ZELDialogHost::showMessage(QMessageBox::Icon icon, const QString &title,
                                                       const QString &text, QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    ZELMessageBox box(icon, title, text, buttons);
    attach(&box);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QCoreApplication::translate("MainWindow", "Yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QCoreApplication::translate("MainWindow", "No"));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    startTimeOut();
    box.exec();
    stopTimeOut();
    // A box rejected by the lock has no clicked button; exec()'s own result would then be ambiguous.
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

void ZELDialogHost::waitForVault(QWidget *over, const QString &vaultName, bool otherProgram,
                                 const std::function<bool()> &done)
{
    // Work that is already over needs neither a box nor an event loop.
    if (done())
        return;
    if (m_vaultWait)
    {
        m_vaultWait(over, vaultName, otherProgram, done);
        return;
    }
    // The nested loop keeps this frame alive, so the lambda may capture by reference. done() is
    // asked about every 20 ms, and a lock ends the loop even while done() is still false.
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (done())
            loop.quit();
    });
    connect(this, &ZELDialogHost::appLocked, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
}

// Ampersands are dropped on both sides before comparing, so "&Cancel" matches "Cancel". The
// comparison is case-sensitive and takes the whole text.
bool ZELDialogHost::isCancelText(QString text)
{
    text.remove(QLatin1Char('&'));
    if (text == QLatin1String("Cancel"))
        return true;
    // The callers word Cancel in the window's contexts; Qt's own buttons in its own.
    for (const char *context : {"MainWindow", "MainWindowClass", "ZELDialogHost", "QPlatformTheme"})
    {
        QString cancel = QCoreApplication::translate(context, "Cancel");
        if (cancel.remove(QLatin1Char('&')) == text)
            return true;
    }
    return false;
}

int ZELDialogHost::showMessage(QMessageBox::Icon icon, const QString &title, const QString &text,
                               const QStringList &buttons)
{
    ZELMessageBox box(icon, title, text);
    attach(&box);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    QList<QAbstractButton *> added;
    for (const QString &label : buttons)
        added << box.addButton(label, QMessageBox::ActionRole);
    // Escape answers as the button that cancels; a box without one closes on Escape as its last button.
    QAbstractButton *escape = added.isEmpty() ? nullptr : added.last();
    for (QAbstractButton *button : added)
    {
        if (isCancelText(button->text()))
        {
            escape = button;
            break;
        }
    }
    // Several buttons in ActionRole give QMessageBox no hint which one cancels, so it has to be
    // told. For "Delete", "Cancel", "Help" the loop moves the choice from "Help" to "Cancel", and
    // Escape returns 1.
    if (escape)
        box.setEscapeButton(escape);
    startTimeOut();
    box.exec();
    stopTimeOut();
    // A box closed by the lock has a null clicked button, which the list does not hold, so the
    // result is -1.
    return added.indexOf(box.clickedButton());
}

void ZELDialogHost::attach(QObject *dialog, Protocol protocol)
{
    if (!dialog)
        return;
    const QMetaObject *mo = dialog->metaObject();
    // Slots and signals are found by name at run time, so the dialog needs no common base class.
    // One without a reject() slot is only logged and stays open on lock.
    const int reject = mo->indexOfSlot("reject()");
    if (reject >= 0)
    {
        connect(this, QMetaMethod::fromSignal(&ZELDialogHost::appLocked), dialog, mo->method(reject),
                Qt::UniqueConnection);
    }
    else
    {
        ZLOG_WARNING << "cannot close on lock:" << mo->className();
    }
    if (protocol != LockAndActivity)
        return;
    const int action = mo->indexOfSignal("userAction()");
    if (action >= 0)
    {
        const int restart = metaObject()->indexOfSlot("startTimeOut()");
        connect(dialog, mo->method(action), this, metaObject()->method(restart), Qt::UniqueConnection);
    }
    // Work in the standard dialogs' own widgets that never reaches their event handler.
    const auto restart = &ZELDialogHost::startTimeOut;
    // Qt's unique connections work for member functions only, so the target has to stay a method
    // pointer and not become a lambda.
    const auto unique = Qt::UniqueConnection;
    if (auto *input = qobject_cast<QInputDialog *>(dialog))
    {
        connect(input, &QWidget::customContextMenuRequested, this, restart, unique);
        connect(input, &QInputDialog::textValueChanged, this, restart, unique);
        connect(input, &QInputDialog::textValueSelected, this, restart, unique);
    }
    else if (auto *files = qobject_cast<QFileDialog *>(dialog))
    {
        connect(files, &QFileDialog::currentChanged, this, restart, unique);
        connect(files, &QFileDialog::directoryEntered, this, restart, unique);
        connect(files, &QFileDialog::filterSelected, this, restart, unique);
        connect(files, &QWidget::customContextMenuRequested, this, restart, unique);
    }
}
