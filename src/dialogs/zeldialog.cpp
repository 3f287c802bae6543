/*
 * Turns user input into the userAction() signal, either from the dialog's own events or through
 * On_UserAction(), and still passes each event on to QDialog, so reporting it never swallows it.
 */
#include "dialogs/zeldialog.h"

bool isUserActivityEvent(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::EnterWhatsThisMode:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

ZELDialog::ZELDialog(QWidget *parent) : QDialog(parent) {}

void ZELDialog::On_UserAction()
{
    emit userAction();
}

bool ZELDialog::event(QEvent *e)
{
    if (isUserActivityEvent(e->type()))
        emit userAction();
    return QDialog::event(e);
}
