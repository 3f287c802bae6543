#include "dialogs/clickablelabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // The press is taken here; a link in the text still opens on the release.
    event->accept();
    emit labelClicked();
}
