#pragma once

#include <QString>

// The small pieces of desktop glue that dragging items out of the program needs on Linux.

// A file URL in its plain path form: "file://localhost/x" becomes "file:///x"; other URLs (and text that
// is no URL) come back unchanged.
QString FixUrlEncoding(const QString &url);

// The copy progress window: "Copy File", a label and a bar from 0 to 100. Made once and hidden between
// uses. Each function may be called from any thread; the work is posted to the GUI thread in call order.
void launchProgressWindow();
// The label becomes "Copying File '<name>'".
void setupProgressLabel(const QString &name);
void setupProgressbar(double percent);
void closeProgressWindow();
