#pragma once

#include "dialogs/passwordentrydialog.h"

#include <memory>

namespace Ui
{
class DravoCreatePasswordDialog;
}

// First-run choice of the application password: new password, confirmation and an optional hint, with
// the live password rules. Stores nothing; the opener reads the getters after Accepted.
class DravoCreatePasswordDialog : public PasswordEntryDialog
{
    Q_OBJECT
public:
    explicit DravoCreatePasswordDialog(QWidget *opener);
    ~DravoCreatePasswordDialog() override;

    QString getPasswordHint() const;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::DravoCreatePasswordDialog> ui;
};
