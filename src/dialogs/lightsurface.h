#pragma once

class QLineEdit;
class QWidget;

// A form drawn white whatever the desktop's colours (its style sheet fixes the ground) gets the colours that
// go with white for what is drawn on it: dark texts, light fields, lists and boxes to tick, and placeholders
// halfway between (buttons keep the desktop's colours, readable on white). The rules come before the form's own, so
// that the form's own colours stay where it sets them.
void keepLightForm(QWidget *form);

// A field whose style sheet sets its text colour draws its placeholder in that very colour (Qt 5), so the hint
// reads as typed text. From now on the field's placeholder is drawn halfway between its text and its ground,
// again after every change of its colours (a new polish of a style sheet sets them afresh).
void shadePlaceholder(QLineEdit *field);
