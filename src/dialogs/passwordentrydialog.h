#pragma once

#include "dialogs/passwordruleform.h"
#include "dialogs/zeldialog.h"

#include <initializer_list>
#include <memory>

class QDialogButtonBox;
class QLineEdit;

// What both password dialogs share: the rules on the new password and its confirmation, the slots of
// their fields and buttons (the forms name them alike, and setupUi connects them by name), the buttons'
// texts, and a language change that clears the fields.
class PasswordEntryDialog : public ZELDialog
{
    Q_OBJECT
public:
    ~PasswordEntryDialog() override;

    QString getNewPassword() const;

public slots:
    void accept() override;

protected:
    explicit PasswordEntryDialog(QWidget *opener);

    // Right after setupUi: the form's fields and buttons, whose texts are set here.
    template <class Form> void attachForm(Form &form)
    {
        attachFields(form.lnePassword, form.lneRePassword, form.passwordHint, form.buttonBox);
    }
    // The password rules on the form; typing in `typed` counts as activity of the dialog.
    template <class Form> void wireRules(Form &form, std::initializer_list<QLineEdit *> typed)
    {
        m_rules = wirePasswordFields(form, this, m_opener, typed);
    }
    // The form's retranslateUi.
    virtual void retranslateForm() = 0;
    void changeEvent(QEvent *e) override;

private slots:
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_passwordHint_textChanged(const QString &text);

private:
    void attachFields(QLineEdit *password, QLineEdit *confirmation, QLineEdit *hint, QDialogButtonBox *buttons);
    void checkPassword();
    void setButtonTexts();

    std::unique_ptr<PasswordRuleForm> m_rules;
    QWidget *m_opener;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_confirmation = nullptr;
    QLineEdit *m_hint = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
