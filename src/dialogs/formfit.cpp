#include "dialogs/formfit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace
{
// Lets a text widget whose designed size bounds are tighter than its text have the room the text needs.
void letTextFit(QWidget *w, QSize need)
{
    const QSize min = w->minimumSize();
    const QSize max = w->maximumSize();
    if (min.width() > 0 || min.height() > 0)
        w->setMinimumSize(min.width() > 0 ? qMax(min.width(), need.width()) : 0,
                          min.height() > 0 ? qMax(min.height(), need.height()) : 0);
    w->setMaximumSize(qMax(max.width(), need.width()), qMax(max.height(), need.height()));
}
} // namespace

void letTextsFit(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>())
        if (!label->wordWrap() && !label->text().isEmpty())
            letTextFit(label, label->sizeHint());
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (!button->text().isEmpty())
            letTextFit(button, button->minimumSizeHint());
    // A window's layout does not grow it for the extra lines of wrapped text; the form is made as tall as
    // its width needs.
    if (QLayout *layout = form->layout(); layout && form->isWindow() && layout->hasHeightForWidth())
    {
        layout->activate();
        const int need = layout->totalHeightForWidth(form->width());
        if (need > form->height())
            form->resize(form->width(), need);
    }
}

void fixSizeToFit(QWidget *form, QSize designed)
{
    letTextsFit(form);
    QSize size = designed;
    if (QLayout *layout = form->layout())
    {
        form->setMinimumSize(0, 0);
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout->activate();
        size = size.expandedTo(layout->totalMinimumSize());
    }
    form->setFixedSize(size);
}
