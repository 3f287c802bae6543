#pragma once

#include "dialogs/passwordentrydialog.h"

#include <memory>

namespace Ui
{
class ChangePasswordDialog;
}

// Collects the current password, a new password entered twice and, unless hidden, a new hint, with the
// live password rules on the new password. Proves nothing itself: the opener checks the current password
// and may run the same object again, fields kept.
class ChangePasswordDialog : public PasswordEntryDialog
{
    Q_OBJECT
public:
    ChangePasswordDialog(QWidget *opener, bool hideHint);
    ~ChangePasswordDialog() override;

    QString getCurrentPassword() const;
    QString getPasswordHint() const;
    // Stores the hint under "passwordhint" and writes the settings file at once: 0 written, 1 not (the
    // value then stays in the store only).
    int saveSetting();

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::ChangePasswordDialog> ui;
    bool m_hideHint;
};
