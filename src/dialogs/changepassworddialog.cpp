/*
 * Builds the password form on top of PasswordEntryDialog, which receives the form and the three
 * password fields from the constructor. The flag given there decides whether a hint can be
 * entered, and both the layout and the hint getter follow it. The getters read the fields live,
 * and saveSetting() takes its value from the hint getter.
 */
#include "dialogs/changepassworddialog.h"

#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"
#include "dialogs/formfit.h"
#include "dialogs/lightsurface.h"
#include "ui_changepassworddialog.h"

#include <QPushButton>

ChangePasswordDialog::ChangePasswordDialog(QWidget *opener, bool hideHint)
    : PasswordEntryDialog(opener), ui(new Ui::ChangePasswordDialog), m_hideHint(hideHint)
{
    ui->setupUi(this);
    keepLightForm(this);
    attachForm(*ui);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    fixSizeToFit(this, QSize(463, 529));

    if (hideHint)
    {
        ui->lblPasswordHint->hide();
        ui->lblInfoOptional->hide();
        ui->passwordHint->hide();
        // Runs after fixSizeToFit(), whose fixed height is the starting point: from 529 with a
        // hint field 30 high, both bounds become 499. The larger of actual height and size hint is
        // taken off.
        const int lower = height() - qMax(ui->passwordHint->height(), ui->passwordHint->sizeHint().height());
        setMinimumHeight(lower);
        setMaximumHeight(lower);
    }

    wireRules(*ui, {ui->lnePassword, ui->lneRePassword, ui->lneCurPwd});
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
}

ChangePasswordDialog::~ChangePasswordDialog() = default;

void ChangePasswordDialog::retranslateForm()
{
    ui->retranslateUi(this);
}

QString ChangePasswordDialog::getCurrentPassword() const
{
    return ui->lneCurPwd->text();
}

QString ChangePasswordDialog::getPasswordHint() const
{
    // A hidden field reads as empty, so saveSetting() then stores an empty hint.
    return m_hideHint ? QString() : ui->passwordHint->text();
}

int ChangePasswordDialog::saveSetting()
{
    ZELSettings *settings = ZELSettings::getInstance();
    ZELSettingKeys::passwordhint.setValue(getPasswordHint(), settings);
    return settings->write() == 0 ? 0 : 1;
}
