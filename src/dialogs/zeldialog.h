#pragma once

#include <QDialog>
#include <QEvent>

// Whether an event addressed to a dialog is user input that keeps the application from locking itself:
// presses, double clicks, key presses and releases, What's This, and presses on the window frame.
bool isUserActivityEvent(QEvent::Type type);

// Base of the application's own form dialogs: reports user input through userAction() so the opener can
// restart the idle-lock timer while the dialog is open.
class ZELDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZELDialog(QWidget *parent = nullptr);

signals:
    void userAction();

public slots:
    // Child widgets' signals are connected here, since their input never reaches the dialog's event().
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};
