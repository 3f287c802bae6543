#pragma once

#include "dialogs/pwdchecker.h"
#include "dialogs/zeldialog.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>

#include <initializer_list>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The widgets of a password dialog that the rules read and write.
struct PasswordRuleWidgets
{
    QLineEdit *password = nullptr;
    QLineEdit *confirmation = nullptr;
    QLineEdit *hint = nullptr;
    QCheckBox *length = nullptr;
    QCheckBox *letters = nullptr;
    QCheckBox *digit = nullptr;
    QCheckBox *special = nullptr;
    QLabel *matchLabel = nullptr;
    QLabel *hintLabel = nullptr;
    QPushButton *ok = nullptr;
};

// Applies the password rules to a password dialog's form: indicators, messages and the OK button. Both
// password dialogs hold one, so they behave identically.
class PasswordRuleForm
{
public:
    // dialog parents the warning box; opener's window title titles it.
    PasswordRuleForm(const PasswordRuleWidgets &widgets, QWidget *dialog, QWidget *opener);

    // Full evaluation, after any change of the password or its confirmation. A non-ASCII password is
    // cleared (which re-enters this evaluation on the empty field) before the warning is shown.
    void checkPassword();
    // After a change of the hint: only the hint rule is recomputed.
    void checkHint();
    void reset();

    const PasswordVerdict &verdict() const { return m_verdict; }
    static QString okButtonStyleSheet();

private:
    void updateOk();

    PasswordRuleWidgets m_w;
    QWidget *m_dialog;
    QPointer<QWidget> m_opener;
    PasswordVerdict m_verdict; // all rules false until the password fields are edited
};

// Typing in these fields counts as activity of the dialog.
void countTypingAsActivity(ZELDialog *dialog, std::initializer_list<QLineEdit *> fields);

// The wiring both password dialogs share: the rules on the form's new-password fields (named alike in both
// forms), and typing in the password fields (not the hint) counting as activity.
template <class Form>
std::unique_ptr<PasswordRuleForm> wirePasswordFields(Form &form, ZELDialog *dialog, QWidget *opener,
                                                     std::initializer_list<QLineEdit *> typed)
{
    PasswordRuleWidgets w;
    w.password = form.lnePassword;
    w.confirmation = form.lneRePassword;
    w.hint = form.passwordHint;
    w.length = form.chk6Character;
    w.letters = form.chkUpperLower;
    w.digit = form.chkNumeric;
    w.special = form.chkSpecialCharacter;
    w.matchLabel = form.lblPasswordMatch;
    w.hintLabel = form.lblHintSameAsPass;
    w.ok = form.buttonBox->button(QDialogButtonBox::Ok);
    auto rules = std::make_unique<PasswordRuleForm>(w, dialog, opener);
    countTypingAsActivity(dialog, typed);
    return rules;
}
