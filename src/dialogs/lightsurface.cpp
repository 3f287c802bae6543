/*
 * Gives a white form matching light colours by two routes: style sheet rules put ahead of the
 * form's own, and palettes for what those rules do not reach. keepLightForm() treats the fields
 * and buttons that exist when it is called, so it has to run after setupUi. Each line edit gets an
 * event filter that recomputes its placeholder colour whenever its palette or style changes.
 */
#include "dialogs/lightsurface.h"

#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QRadioButton>
#include <QString>
#include <QWidget>

namespace
{
class PlaceholderShade : public QObject
{
public:
    // As a child of the field the filter is deleted with it, so m_field needs no null check. The
    // first shade() covers the colours already set, because the filter sees only later events.
    explicit PlaceholderShade(QLineEdit *field) : QObject(field), m_field(field) { shade(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
                                   event->type() == QEvent::Polish))
            shade();
        // False passes the event on, so the field still handles its own palette and style changes.
        return false;
    }

private:
    void shade()
    {
        QPalette palette = m_field->palette();
        bool changed = false;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        {
            const QColor text = palette.color(group, QPalette::Text);
            const QColor ground = palette.color(group, QPalette::Base);
            // Each channel is the mean of text and ground in integer division: black on white
            // gives (0 + 255) / 2 = 127, a middle grey.
            const QColor half((text.red() + ground.red()) / 2, (text.green() + ground.green()) / 2,
                              (text.blue() + ground.blue()) / 2);
            if (palette.color(group, QPalette::PlaceholderText) != half)
            {
                palette.setColor(group, QPalette::PlaceholderText, half);
                changed = true;
            }
        }
        // Setting it sends another change of colours, which then finds nothing to do.
        if (changed)
            m_field->setPalette(palette);
    }

    QLineEdit *m_field;
};
} // namespace

void shadePlaceholder(QLineEdit *field)
{
    field->installEventFilter(new PlaceholderShade(field));
}

void keepLightForm(QWidget *form)
{
    // Between rules of equal specificity the later one wins, which is why the form's own sheet is
    // appended last.
    form->setStyleSheet(
        QStringLiteral("QLabel, QCheckBox, QRadioButton, QGroupBox { color: black; } "
                       "QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QAbstractItemView, QAbstractSpinBox "
                       "{ color: black; background-color: white; } "
                       "QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled, QLineEdit:disabled, "
                       "QComboBox:disabled { color: rgb(120, 120, 120); } ") +
        form->styleSheet());
    for (QLineEdit *field : form->findChildren<QLineEdit *>())
        shadePlaceholder(field);
    // The box of a check box or radio button is drawn in the field colours of its palette, which no style sheet
    // rule of the button reaches: white with a black mark, as on a light desktop.
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
        {
            QPalette palette = button->palette();
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            {
                palette.setColor(group, QPalette::Base, Qt::white);
                palette.setColor(group, QPalette::Text, Qt::black);
            }
            // Disabled boxes get a light grey ground, and their mark the same grey of 120 that the
            // sheet above gives disabled texts.
            palette.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
            palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
            button->setPalette(palette);
        }
}
