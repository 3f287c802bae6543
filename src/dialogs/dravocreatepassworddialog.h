#pragma once

#include "dialogs/passwordruleform.h"
#include "dialogs/zeldialog.h"

#include <memory>

namespace Ui
{
class DravoCreatePasswordDialog;
}

// First-run choice of the application password: new password, confirmation and an optional hint, with
// the live password rules. Stores nothing; the opener reads the getters after Accepted.
class DravoCreatePasswordDialog : public ZELDialog
{
    Q_OBJECT
public:
    explicit DravoCreatePasswordDialog(QWidget *opener);
    ~DravoCreatePasswordDialog() override;

    QString getNewPassword() const;
    QString getPasswordHint() const;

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

    std::unique_ptr<Ui::DravoCreatePasswordDialog> ui;
    std::unique_ptr<PasswordRuleForm> m_rules;
    QWidget *m_opener;
};
