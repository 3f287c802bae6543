/*
 * Hands its form and two password fields to PasswordEntryDialog, which holds the shared handling,
 * and adds only the hint, its own window flags and a fixed size.
 */
#include "dialogs/dravocreatepassworddialog.h"

#include "dialogs/formfit.h"
#include "dialogs/lightsurface.h"
#include "ui_dravocreatepassworddialog.h"

DravoCreatePasswordDialog::DravoCreatePasswordDialog(QWidget *opener)
    : PasswordEntryDialog(opener), ui(new Ui::DravoCreatePasswordDialog)
{
    ui->setupUi(this);
    keepLightForm(this);
    attachForm(*ui);

    wireRules(*ui, {ui->lnePassword, ui->lneRePassword});
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    // 463 by 480 is the least size; the dialog gets larger if its layout needs more room.
    fixSizeToFit(this, QSize(463, 480));
}

DravoCreatePasswordDialog::~DravoCreatePasswordDialog() = default;

void DravoCreatePasswordDialog::retranslateForm()
{
    ui->retranslateUi(this);
}

QString DravoCreatePasswordDialog::getPasswordHint() const
{
    return ui->passwordHint->text();
}
