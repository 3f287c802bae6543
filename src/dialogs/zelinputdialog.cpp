/*
 * Emits a signal for each user input event and keeps OK in step with the text. childEvent()
 * catches the OK button as it appears and, for text input, hooks textValueChanged to
 * On_textChanged(); until then that slot does nothing.
 */
#include "dialogs/zelinputdialog.h"

#include "dialogs/zeldialog.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QPushButton>

ZELInputDialog::ZELInputDialog(QWidget *parent, const QString &title, const QString &label,
                               QInputDialog::InputMode mode)
    : QInputDialog(parent)
{
    setWindowTitle(title);
    setLabelText(label);
    setInputMode(mode);
}

void ZELInputDialog::On_UserAction()
{
    emit userAction();
}

void ZELInputDialog::On_textChanged(const QString &text)
{
    if (m_okButton)
        m_okButton->setEnabled(!text.isEmpty());
}

bool ZELInputDialog::event(QEvent *e)
{
    if (isUserActivityEvent(e->type()))
        emit userAction();
    return QInputDialog::event(e);
}

void ZELInputDialog::childEvent(QChildEvent *e)
{
    if (!m_okButton && e->type() == QEvent::ChildAdded)
    {
        if (QDialogButtonBox *box = findChild<QDialogButtonBox *>())
        {
            m_okButton = box->button(QDialogButtonBox::Ok);
            if (m_okButton && inputMode() == QInputDialog::TextInput)
            {
                connect(this, &QInputDialog::textValueChanged, this, &ZELInputDialog::On_textChanged,
                        Qt::UniqueConnection);
                // A text set before the button existed sent its change signal unheard, so the
                // first state comes from the value as it stands.
                m_okButton->setEnabled(!textValue().isEmpty());
            }
        }
    }
    QInputDialog::childEvent(e);
}
