#pragma once

#include "dialogs/passwordruleform.h"
#include "dialogs/zeldialog.h"

#include <memory>

namespace Ui
{
class ChangePasswordDialog;
}

// Collects the current password, a new password entered twice and, unless hidden, a new hint, with the
// live password rules on the new password. Proves nothing itself: the opener checks the current password
// and may run the same object again, fields kept.
class ChangePasswordDialog : public ZELDialog
{
    Q_OBJECT
public:
    ChangePasswordDialog(QWidget *opener, bool hideHint);
    ~ChangePasswordDialog() override;

    QString getCurrentPassword() const;
    QString getNewPassword() const;
    QString getPasswordHint() const;
    // Stores the hint under "passwordhint" and writes the settings file at once: 0 written, 1 not (the
    // value then stays in the store only).
    int saveSetting();

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent *e) override;

private slots:
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_passwordHint_textChanged(const QString &text);

private:
    void checkPassword();
    void setButtonTexts();

    std::unique_ptr<Ui::ChangePasswordDialog> ui;
    std::unique_ptr<PasswordRuleForm> m_rules;
    QWidget *m_opener;
    bool m_hideHint;
};
