/*
 * Links the fields and buttons of a password form to the rules that judge them. A derived dialog
 * calls attachForm() after setupUi and then wireRules(); from there each text change goes through
 * a slot to PasswordRuleForm. Closing through accept() or the button box emits userAction first.
 */
#include "dialogs/passwordentrydialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

PasswordEntryDialog::PasswordEntryDialog(QWidget *opener) : ZELDialog(opener), m_opener(opener) {}

PasswordEntryDialog::~PasswordEntryDialog()
{
    // The base class hides the dialog, which moves the focus out of a field: its signals must not reach
    // this object once it is half destroyed.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        disconnect(edit, nullptr, this, nullptr);
}

void PasswordEntryDialog::attachFields(QLineEdit *password, QLineEdit *confirmation, QLineEdit *hint,
                                       QDialogButtonBox *buttons)
{
    m_password = password;
    m_confirmation = confirmation;
    m_hint = hint;
    m_buttons = buttons;
    setButtonTexts();
}

// Empty until attachForm() has supplied the field.
QString PasswordEntryDialog::getNewPassword() const
{
    return m_password ? m_password->text() : QString();
}

void PasswordEntryDialog::setButtonTexts()
{
    m_buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void PasswordEntryDialog::accept()
{
    emit userAction();
    QDialog::accept();
}

void PasswordEntryDialog::changeEvent(QEvent *e)
{
    ZELDialog::changeEvent(e);
    // m_buttons is null until attachForm(), which sets the field pointers along with it, so this
    // one test covers them all.
    if (e->type() == QEvent::LanguageChange && m_buttons)
    {
        retranslateForm();
        setButtonTexts();
        m_password->clear();
        m_confirmation->clear();
        m_hint->clear();
        // Clearing a field that is already empty sends no textChanged, so this call is what renews
        // the rule messages in the new language.
        checkPassword();
    }
}

void PasswordEntryDialog::checkPassword()
{
    if (m_rules) // the form connects its slots before the rules exist
        m_rules->checkPassword();
}

void PasswordEntryDialog::on_lnePassword_textChanged(const QString &)
{
    checkPassword();
}

void PasswordEntryDialog::on_lneRePassword_textChanged(const QString &)
{
    checkPassword();
}

void PasswordEntryDialog::on_passwordHint_textChanged(const QString &)
{
    if (m_rules)
        m_rules->checkHint();
}

void PasswordEntryDialog::on_buttonBox_accepted()
{
    emit userAction();
    // Goes straight to QDialog, because accept() of this class would emit userAction a second
    // time.
    QDialog::accept();
}

void PasswordEntryDialog::on_buttonBox_rejected()
{
    emit userAction();
    QDialog::reject();
}
