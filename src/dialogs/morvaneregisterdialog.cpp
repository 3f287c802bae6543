/*
 * Sets up the welcome page with its pictures and light colours and closes it as accepted on Next;
 * the texts are fitted last, once the form is styled and its pictures are set.
 */
#include "dialogs/morvaneregisterdialog.h"

#include "dialogs/firstrunpage.h"
#include "dialogs/formfit.h"
#include "dialogs/lightsurface.h"
#include "platform/iconprovider.h"
#include "ui_morvaneregisterdialog.h"

MorvaneRegisterDialog::MorvaneRegisterDialog(QWidget *parent) : QDialog(parent), ui(new Ui::MorvaneRegisterDialog)
{
    ui->setupUi(this);
    keepLightForm(this);
    setUpFirstRunPage(this, ui->lblIcon, QStringLiteral(":/res/folder_lock_32.png"), ui->lblLogo);
    ui->lblSafe->setPixmap(IconProvider::fromFile(QStringLiteral(":/res/safe_into_64.png")));
    letTextsFit(this);
}

MorvaneRegisterDialog::~MorvaneRegisterDialog() = default;

void MorvaneRegisterDialog::on_btnNext_clicked()
{
    accept();
}
