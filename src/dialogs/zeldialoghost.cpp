#include "dialogs/zeldialoghost.h"

#include "core/zellogger.h"

#include <QMetaMethod>

ZELDialogHost::ZELDialogHost(QObject *parent) : QObject(parent) {}

void ZELDialogHost::startTimeOut()
{
    emit idleRestartRequested();
}

void ZELDialogHost::attach(QObject *dialog, Protocol protocol)
{
    if (!dialog)
        return;
    const QMetaObject *mo = dialog->metaObject();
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
}
