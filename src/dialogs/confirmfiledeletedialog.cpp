/*
 * Turns the Yes and No buttons into Accepted and Rejected. The two button slots have no connect()
 * here: setupUi() wires them by name, so renaming a slot or its button breaks the link.
 */
#include "dialogs/confirmfiledeletedialog.h"

#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "dialogs/formfit.h"
#include "ui_confirmfiledeletedialog.h"

ConfirmFileDeleteDialog::ConfirmFileDeleteDialog(QWidget *parent)
    : ZELDialog(parent), ui(new Ui::ConfirmFileDeleteDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    letTextsFit(this);
}

ConfirmFileDeleteDialog::~ConfirmFileDeleteDialog() = default;

bool ConfirmFileDeleteDialog::getDoNotCheck() const
{
    return ui->chkDoNotAsk->isChecked();
}

void ConfirmFileDeleteDialog::askAboutFolder()
{
    ui->lblQuestion->setText(tr("Are you sure you want to delete the folder?"));
    // The new question may be wider than the one measured in the constructor.
    letTextsFit(this);
}

void ConfirmFileDeleteDialog::saveSetting()
{
    ZELSettings *settings = ZELSettings::getInstance();
    // Stores true whatever the box shows, so getDoNotCheck() has to be tested first.
    ZELSettingKeys::DoNotAsk.setValue(true, settings);
    settings->write();
}

void ConfirmFileDeleteDialog::on_btnYes_clicked()
{
    accept();
}

void ConfirmFileDeleteDialog::on_btnNo_clicked()
{
    reject();
}
