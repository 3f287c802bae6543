#pragma once

#include <QDialog>
#include <QEvent>

// The update dialogs' forms carry a title that names another product: on a change of language the form is
// translated again (`retranslate`) and the title the caller gave stays.
template <typename Retranslate> void retranslateKeepingTitle(QDialog *dialog, QEvent *event, Retranslate retranslate)
{
    if (event->type() != QEvent::LanguageChange)
        return;
    const QString title = dialog->windowTitle();
    retranslate();
    dialog->setWindowTitle(title);
}
