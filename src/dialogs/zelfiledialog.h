#pragma once

#include <QFileDialog>

// File dialog that reports user input through userAction() (see ZELDialog), lets the user pick several
// files and folders at once, and returns exactly what is selected: a selected folder is returned, not
// entered. Always Qt's own dialog, so the selection set-up applies everywhere.
class ZELFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    ZELFileDialog(QWidget *parent = nullptr, const QString &caption = QString(), const QString &directory = QString(),
                  const QString &filter = QString());

signals:
    void userAction();

public slots:
    void accept() override;
    void On_UserAction();

protected:
    bool event(QEvent *e) override;
};
