#pragma once

#include <QSize>

class QWidget;

// Gives a form its designed fixed size, grown where the fonts of this desktop need more room than the
// design allowed, so that no text is clipped.
void fixSizeToFit(QWidget *form, QSize designed);
// The same for a form without a fixed size: only its text widgets' bounds are widened, and the form is
// made taller where wrapped texts need more lines than its height allows.
void letTextsFit(QWidget *form);
