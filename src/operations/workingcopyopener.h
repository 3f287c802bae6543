#pragma once

#include <QString>
#include <QStringList>

// Hands a local document to the desktop. Every launch is an argument list, never a shell line, and the
// document path is absolute, so no name can turn into an option or a command. The launch is detached:
// without a desktop session xdg-open waits until the application ends, and the window must not.
namespace WorkingCopyOpener
{
// Whether the desktop names an application for the document's type ("xdg-mime query default").
bool hasDefaultApplication(const QString &path);
// Starts "xdg-open <path>" detached; false when it could not be started.
bool open(const QString &path);
// Starts a chosen application with the document: a ".desktop" entry through its Exec line (the path one
// argument in place of %f, %F, %u or %U, other field codes dropped), anything else as a program that gets
// the path as its only argument. False when nothing could be started.
bool openWith(const QString &application, const QString &path);
// The argument list of a desktop entry's Exec line for one document; empty when the line is unusable.
QStringList execArguments(const QString &execLine, const QString &path);
// Where the chooser looks for applications.
QString applicationsFolder();
} // namespace WorkingCopyOpener
