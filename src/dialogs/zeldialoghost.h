#pragma once

#include <QObject>

// What the dialogs see of the main window: its lock signal and its idle-timer restart. The window owns
// one, forwards its own appLocked() into it and answers idleRestartRequested() by restarting its timer,
// so dialogs and their tests need no window.
class ZELDialogHost : public QObject
{
    Q_OBJECT
public:
    explicit ZELDialogHost(QObject *parent = nullptr);

    enum Protocol
    {
        LockAndActivity, // closes on lock, activity restarts the idle timer
        LockOnly         // closes on lock only
    };

    // Makes the lock/idle connections for any dialog: appLocked() rejects it and, with LockAndActivity,
    // its userAction() (when it has one) restarts the idle timer.
    void attach(QObject *dialog, Protocol protocol = LockAndActivity);

signals:
    void appLocked();
    void idleRestartRequested();

public slots:
    void startTimeOut();
};
