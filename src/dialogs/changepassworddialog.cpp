#include "dialogs/changepassworddialog.h"

#include "core/zelsettings.h"
#include "dialogs/formfit.h"
#include "ui_changepassworddialog.h"

#include <QCoreApplication>
#include <QPushButton>

ChangePasswordDialog::ChangePasswordDialog(QWidget *opener, bool hideHint)
    : ZELDialog(opener), ui(new Ui::ChangePasswordDialog), m_opener(opener), m_hideHint(hideHint)
{
    ui->setupUi(this);
    setButtonTexts();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    fixSizeToFit(this, QSize(463, 529));

    if (hideHint)
    {
        ui->lblPasswordHint->hide();
        ui->lblInfoOptional->hide();
        ui->passwordHint->hide();
        const int lower = height() - qMax(ui->passwordHint->height(), ui->passwordHint->sizeHint().height());
        setMinimumHeight(lower);
        setMaximumHeight(lower);
    }

    m_rules = wirePasswordFields(*ui, this, m_opener, {ui->lnePassword, ui->lneRePassword, ui->lneCurPwd});
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    // The base class hides the dialog, which moves the focus out of a field: its signals must not reach
    // this object once it is half destroyed.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        disconnect(edit, nullptr, this, nullptr);
}

void ChangePasswordDialog::setButtonTexts()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

QString ChangePasswordDialog::getCurrentPassword() const
{
    return ui->lneCurPwd->text();
}

QString ChangePasswordDialog::getNewPassword() const
{
    return ui->lnePassword->text();
}

QString ChangePasswordDialog::getPasswordHint() const
{
    return m_hideHint ? QString() : ui->passwordHint->text();
}

int ChangePasswordDialog::saveSetting()
{
    ZELSettings *settings = ZELSettings::getInstance();
    settings->setValue(QStringLiteral("passwordhint"), getPasswordHint());
    return settings->write() == 0 ? 0 : 1;
}

void ChangePasswordDialog::accept()
{
    emit userAction();
    QDialog::accept();
}

void ChangePasswordDialog::changeEvent(QEvent *e)
{
    ZELDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        setButtonTexts();
        ui->lnePassword->clear();
        ui->lneRePassword->clear();
        ui->passwordHint->clear();
        checkPassword();
    }
}

void ChangePasswordDialog::checkPassword()
{
    if (m_rules) // the form connects its slots before the rules exist
        m_rules->checkPassword();
}

void ChangePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    checkPassword();
}

void ChangePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    checkPassword();
}

void ChangePasswordDialog::on_passwordHint_textChanged(const QString &)
{
    if (m_rules)
        m_rules->checkHint();
}

void ChangePasswordDialog::on_buttonBox_accepted()
{
    emit userAction();
    QDialog::accept();
}

void ChangePasswordDialog::on_buttonBox_rejected()
{
    emit userAction();
    QDialog::reject();
}
