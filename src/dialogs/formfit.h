#pragma once

#include <QSize>

class QLabel;
class QObject;
class QString;
class QWidget;

// Gives a form its designed fixed size, grown where the fonts of this desktop need more room than the
// design allowed, so that no text is clipped.
void fixSizeToFit(QWidget *form, QSize designed);
// The same for a form without a fixed size: only its text widgets' bounds are widened, and the form is
// made taller where wrapped texts need more lines than its height allows.
void letTextsFit(QWidget *form);

// The window's first size and its minimum made to fit the available area of its screen (a scaled HiDPI or
// a small screen), the window manager's frame included, and the window placed inside that area.
void fitToScreen(QWidget *window);
// From now on every dialog, message box and file dialog of the application fits its screen when it opens.
// The returned filter belongs to the application.
QObject *keepDialogsOnScreen();
// A title in a row of buttons: as much of it as the row leaves, cut in the middle with an ellipsis and whole
// in its tooltip, fitted again whenever the row's width changes.
void showFittedTitle(QLabel *label, const QString &text);
