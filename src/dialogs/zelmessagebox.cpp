#include "dialogs/zelmessagebox.h"

#include "dialogs/zeldialog.h"

#include <QAbstractButton>
#include <QIcon>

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
    // Right to left, the style draws a button's text against its left edge, away from its icon: the
    // buttons show their text alone there.
    if (e->type() == QEvent::Show && isRightToLeft())
        for (QAbstractButton *button : buttons())
            button->setIcon(QIcon());
    return QMessageBox::event(e);
}
