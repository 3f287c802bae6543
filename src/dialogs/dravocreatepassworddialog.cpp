#include "dialogs/dravocreatepassworddialog.h"

#include "dialogs/formfit.h"
#include "ui_dravocreatepassworddialog.h"

#include <QCoreApplication>
#include <QPushButton>

DravoCreatePasswordDialog::DravoCreatePasswordDialog(QWidget *opener)
    : ZELDialog(opener), ui(new Ui::DravoCreatePasswordDialog), m_opener(opener)
{
    ui->setupUi(this);
    setButtonTexts();

    m_rules = wirePasswordFields(*ui, this, m_opener, {ui->lnePassword, ui->lneRePassword});
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    fixSizeToFit(this, QSize(463, 480));
}

DravoCreatePasswordDialog::~DravoCreatePasswordDialog()
{
    // The base class hides the dialog, which moves the focus out of a field: its signals must not reach
    // this object once it is half destroyed.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        disconnect(edit, nullptr, this, nullptr);
}

void DravoCreatePasswordDialog::setButtonTexts()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

QString DravoCreatePasswordDialog::getNewPassword() const
{
    return ui->lnePassword->text();
}

QString DravoCreatePasswordDialog::getPasswordHint() const
{
    return ui->passwordHint->text();
}

void DravoCreatePasswordDialog::accept()
{
    emit userAction();
    QDialog::accept();
}

void DravoCreatePasswordDialog::changeEvent(QEvent *e)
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

void DravoCreatePasswordDialog::checkPassword()
{
    if (m_rules) // the form connects its slots before the rules exist
        m_rules->checkPassword();
}

void DravoCreatePasswordDialog::on_lnePassword_textChanged(const QString &)
{
    checkPassword();
}

void DravoCreatePasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    checkPassword();
}

void DravoCreatePasswordDialog::on_passwordHint_textChanged(const QString &)
{
    if (m_rules)
        m_rules->checkHint();
}

void DravoCreatePasswordDialog::on_buttonBox_accepted()
{
    emit userAction();
    QDialog::accept();
}

void DravoCreatePasswordDialog::on_buttonBox_rejected()
{
    emit userAction();
    QDialog::reject();
}
