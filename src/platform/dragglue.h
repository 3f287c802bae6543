#pragma once

#include <QAtomicInt>
#include <QString>

// The small pieces of desktop glue that dragging items out of the program needs on Linux.

// A file URL in its plain path form: "file://localhost/x" becomes "file:///x"; other URLs (and text that
// is no URL) come back unchanged.
QString FixUrlEncoding(const QString &url);

// The copy progress window: "Copy File", a label, a bar from 0 to 100 and a Cancel button. Made once and hidden
// between uses. Each function may be called from any thread; the work is posted to the GUI thread in call order.
// Launching it lowers the Cancel flag at once.
void launchProgressWindow();
// Raised by the window's Cancel button (or Escape) until the window is launched again; read from any thread.
const QAtomicInt *progressWindowCancel();
// Raises that flag as the Cancel button does (the lock stops a running extraction so). Any thread.
void cancelProgressWindow();
// The label becomes "Copying File '<name>'".
void setupProgressLabel(const QString &name);
void setupProgressbar(double percent);
void closeProgressWindow();
