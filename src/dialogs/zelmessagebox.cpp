#include "dialogs/zelmessagebox.h"

#include "dialogs/zeldialog.h"

ZELMessageBox::ZELMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
}

void ZELMessageBox::On_UserAction()
{
    emit userAction();
}

bool ZELMessageBox::event(QEvent *e)
{
    if (isUserActivityEvent(e->type()))
        emit userAction();
    return QMessageBox::event(e);
}
