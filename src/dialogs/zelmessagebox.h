/*
 * Announces input events from an event() override and then hands them on to QMessageBox, so the
 * box answers as usual while a listener learns of the activity.
 */
#pragma once

#include <QMessageBox>

// Message box that reports user input through userAction() (see ZELDialog).
class ZELMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    ZELMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

signals:
    void userAction();

public slots:
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};
