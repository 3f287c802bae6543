/*
 * Turns the text of the password, confirmation and hint fields into a verdict, shows it in the
 * indicators and labels, and enables OK only when every rule holds. m_verdict is kept between
 * calls, so checkHint() can renew one rule while the rest stand from the last checkPassword().
 */
#include "dialogs/passwordruleform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

PasswordRuleForm::PasswordRuleForm(const PasswordRuleWidgets &widgets, QWidget *dialog, QWidget *opener)
    : m_w(widgets), m_dialog(dialog), m_opener(opener)
{
    m_w.ok->setStyleSheet(okButtonStyleSheet());
    m_w.ok->setEnabled(false);
}

QString PasswordRuleForm::okButtonStyleSheet()
{
    return QStringLiteral("QPushButton:enabled { background:%1;color:%2 } QPushButton:disabled  { color: rgb(200, "
                          "200, 200);}")
        .arg(QStringLiteral("#f0772e"), QStringLiteral("#ffffff"));
}

// Returns to the initial verdict, which disables OK; the indicators and messages keep what they
// show.
void PasswordRuleForm::reset()
{
    m_verdict = PasswordVerdict();
    updateOk();
}

void PasswordRuleForm::checkPassword()
{
    const QString password = m_w.password->text();
    m_verdict = PwdChecker::evaluate(password, m_w.confirmation->text(), m_w.hint->text());
    m_w.length->setChecked(m_verdict.holds(PasswordVerdict::Length));
    m_w.letters->setChecked(m_verdict.holds(PasswordVerdict::Letters));
    m_w.digit->setChecked(m_verdict.holds(PasswordVerdict::Digit));
    m_w.special->setChecked(m_verdict.holds(PasswordVerdict::Special));
    m_w.matchLabel->setText(m_verdict.matchMessage);
    m_w.hintLabel->setText(m_verdict.hintMessage);

    if (!m_verdict.holds(PasswordVerdict::Plain))
    {
        // Clearing re-runs this evaluation through textChanged, so the verdict below is the empty field's.
        m_w.password->clear();
        // The warning runs its own event loop, so OK must already match the cleared field while
        // the box is open.
        updateOk();
        // m_opener turns null when the opener is destroyed, and the dialog's own title is used
        // then.
        const QString title = m_opener ? m_opener->windowTitle() : m_dialog->windowTitle();
        QMessageBox::warning(m_dialog, title, PwdChecker::useEnglishCharactersText());
    }
    updateOk();
}

void PasswordRuleForm::checkHint()
{
    const bool holds = PwdChecker::hintRuleHolds(m_w.password->text(), m_w.hint->text());
    // Only this entry is replaced, so OK still depends on the password rules evaluated earlier.
    m_verdict.rules[PasswordVerdict::Hint] = holds;
    m_verdict.hintMessage = holds ? QString() : PwdChecker::hintSameAsPasswordText();
    m_w.hintLabel->setText(m_verdict.hintMessage);
    updateOk();
}

void PasswordRuleForm::updateOk()
{
    m_w.ok->setEnabled(m_verdict.allHold());
}

void countTypingAsActivity(ZELDialog *dialog, std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *edit : fields)
    {
        QObject::connect(edit, &QLineEdit::editingFinished, dialog, &ZELDialog::On_UserAction);
        QObject::connect(edit, &QLineEdit::textChanged, dialog, &ZELDialog::On_UserAction);
        // Moving the cursor counts too, even when the text stays the same.
        QObject::connect(edit, &QLineEdit::cursorPositionChanged, dialog, &ZELDialog::On_UserAction);
    }
}
