#pragma once

#include "dialogs/pwdchecker.h"

#include <QPointer>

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
