#include "dialogs/clickablelabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    emit labelClicked();
    // The label's text control needs the press too: it opens a link only on a release over the anchor
    // that was pressed.
    QLabel::mousePressEvent(event);
    event->accept();
}
