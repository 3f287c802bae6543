#pragma once

#include <QInputDialog>
#include <QPointer>

class QPushButton;

// Input dialog that reports user input through userAction() (see ZELDialog) and, for text input, keeps
// OK disabled while the text is empty.
class ZELInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    ZELInputDialog(QWidget *parent, const QString &title, const QString &label,
                   QInputDialog::InputMode mode = QInputDialog::TextInput);

signals:
    void userAction();

public slots:
    void On_UserAction();
    void On_textChanged(const QString &text);

protected:
    bool event(QEvent *e) override;
    // The button box is built lazily, when the dialog is first sized or shown; it is looked for as
    // children arrive.
    void childEvent(QChildEvent *e) override;

private:
    QPointer<QPushButton> m_okButton;
};
