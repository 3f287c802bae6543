#pragma once

#include <QString>
#include <QStringList>

// Opens local documents with the desktop's applications. Every program is started from an argument
// list, never through a shell, and the document is passed as one absolute path.
class DesktopOpener
{
public:
    DesktopOpener() = delete;

    enum Result
    {
        Opened,
        NoApplication, // no default application is registered for the document's type
        Failed         // the opener could not be started
    };

    // The default application's desktop entry for the document, or "" when there is none. Asks
    // "xdg-mime query default <type>" and waits for it at most a few seconds.
    static QString defaultApplication(const QString &path);
    // Opens the document with its default application ("xdg-open", started detached: without a desktop
    // session it only returns when the application ends).
    static Result open(const QString &path);
    // Opens the document with the chosen application: a desktop entry is started from its Exec line,
    // any other file is run with the document as its only argument.
    static bool openWith(const QString &application, const QString &path);

    // The command of a desktop entry's Exec value for the document: the document is one argument in
    // place of %f, %F, %u or %U (appended when the line has none), other field codes are dropped.
    // Empty when the line cannot be parsed.
    static QStringList execCommand(const QString &execLine, const QString &path);
    // The Exec value of a desktop entry file's [Desktop Entry] group, or "".
    static QString desktopEntryExec(const QString &desktopFile);
};
