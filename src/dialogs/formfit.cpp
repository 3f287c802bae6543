#include "dialogs/formfit.h"

#include <QLayout>
#include <QWidget>

void fixSizeToFit(QWidget *form, QSize designed)
{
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
