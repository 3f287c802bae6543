/*
 * Finds and starts desktop applications for a local document through the xdg tools or the command
 * in a desktop entry. open() first lets defaultApplication() turn the document's MIME type into a
 * desktop entry name, and hands over to xdg-open only when that name is not empty. openWith()
 * takes a chosen application instead: a desktop entry goes through desktopEntryExec() for its
 * command line and execCommand() for the argument list, any other file is the program itself. Both
 * start the program detached, so success means that it was started, not that it showed the
 * document.
 */
#include "platform/desktopopener.h"

#include "core/zellogger.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTextStream>

namespace
{
// Applied to the start and to the answer separately, and a killed query gets one second more, so a
// caller can be blocked for about 11 seconds at worst.
constexpr int kQueryWaitMs = 5000;

// The general escapes of a desktop entry value (\s \n \t \r \\).
QString unescapeValue(const QString &value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i)
    {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and stays as text.
        if (c != QLatin1Char('\\') || i + 1 == value.size())
        {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode())
        {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            out += QLatin1Char('\\');
            out += next;
            break;
        }
    }
    return out;
}
} // namespace

QString DesktopOpener::defaultApplication(const QString &path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForStarted(kQueryWaitMs))
    {
        ZLOG_WARNING << "xdg-mime cannot be started";
        return QString();
    }
    if (!query.waitForFinished(kQueryWaitMs))
    {
        ZLOG_WARNING << "xdg-mime gave no answer for" << type;
        query.kill();
        // Reaps the killed process; a QProcess destroyed while its program still runs warns and
        // blocks.
        query.waitForFinished(1000);
        return QString();
    }
    // The exit code is not looked at: a query that prints nothing, or only a newline, gives "",
    // which open() reports as NoApplication.
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

DesktopOpener::Result DesktopOpener::open(const QString &path)
{
    // Besides not depending on the working directory, an absolute path starts with a slash, so the
    // opener cannot take it for an option.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Asked first because startDetached() only tells whether xdg-open itself started. A query that
    // fails or times out also ends here as NoApplication.
    if (defaultApplication(absolute).isEmpty())
        return NoApplication;
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {absolute}))
    {
        ZLOG_ERROR << "xdg-open cannot be started";
        return Failed;
    }
    return Opened;
}

QStringList DesktopOpener::execCommand(const QString &execLine, const QString &path)
{
    // Split into arguments: double quotes group, and inside them a backslash escapes " ` $ and \.
    QStringList raw;
    QString current;
    // Kept apart from current so that an empty pair of quotes still counts: app "" x gives three
    // arguments, the second one empty.
    bool inArgument = false;
    bool quoted = false;
    for (int i = 0; i < execLine.size(); ++i)
    {
        const QChar c = execLine.at(i);
        if (quoted)
        {
            // Inside quotes blanks are plain text, and the character after a backslash is taken as
            // it is, whichever it is.
            if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('\\') && i + 1 < execLine.size())
                current += execLine.at(++i);
            else
                current += c;
        }
        else if (c == QLatin1Char('"'))
        {
            // Quotes may open in the middle of an argument: a"b c"d is the one argument ab cd.
            quoted = true;
            inArgument = true;
        }
        else if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
        {
            if (inArgument)
                raw << current;
            current.clear();
            inArgument = false;
        }
        else
        {
            current += c;
            inArgument = true;
        }
    }
    // An unclosed quote rejects the whole line, which openWith() reports as a missing command.
    if (quoted)
        return {};
    if (inArgument)
        raw << current;

    // Field codes are replaced only after the split, so a path with blanks or quotes stays one
    // argument.
    QStringList args;
    bool substituted = false;
    for (const QString &argument : raw)
    {
        static const QStringList fileCodes = {QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"),
                                              QStringLiteral("%U")};
        if (fileCodes.contains(argument))
        {
            // A second code standing alone adds nothing: "app %f %u" passes the path once.
            if (!substituted)
                args << path;
            substituted = true;
            continue;
        }
        // A code inside a longer argument is replaced in place: "--file=%f" becomes
        // "--file=/tmp/a.txt", and "%%" becomes one percent sign.
        QString expanded;
        bool dropped = false;
        for (int i = 0; i < argument.size(); ++i)
        {
            const QChar c = argument.at(i);
            if (c != QLatin1Char('%') || i + 1 == argument.size())
            {
                expanded += c;
                continue;
            }
            const QChar code = argument.at(++i);
            if (code == QLatin1Char('%'))
                expanded += c;
            else if (QStringLiteral("fFuU").contains(code))
            {
                expanded += path;
                substituted = true;
            }
            else
                dropped = true; // %i %c %k and the deprecated codes
        }
        // An argument made only of dropped codes disappears, while one that was written as empty
        // quotes stays.
        if (!(dropped && expanded.isEmpty()))
            args << expanded;
    }
    // Checked before the path is appended, or the document would become the first element, which
    // openWith() runs as the program.
    if (args.isEmpty())
        return {};
    if (!substituted)
        args << path;
    return args;
}

QString DesktopOpener::desktopEntryExec(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inEntry = false;
    while (!in.atEnd())
    {
        const QString line = in.readLine().trimmed();
        // Each group header switches the flag, so Exec lines of other groups, such as desktop
        // actions, are not taken.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec")))
        {
            const int eq = line.indexOf(QLatin1Char('='));
            // The key is compared whole, so "Exec = app" matches but a longer key starting with
            // Exec does not. The first match wins.
            if (eq > 0 && line.left(eq).trimmed() == QLatin1String("Exec"))
                return unescapeValue(line.mid(eq + 1).trimmed());
        }
    }
    return QString();
}

bool DesktopOpener::openWith(const QString &application, const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList command;
    if (application.endsWith(QLatin1String(".desktop")))
        command = execCommand(desktopEntryExec(application), absolute);
    else
        command = QStringList{application, absolute};
    if (command.isEmpty())
    {
        ZLOG_ERROR << "no command in" << application;
        return false;
    }
    const QString program = command.takeFirst();
    if (!QProcess::startDetached(program, command))
    {
        ZLOG_ERROR << "cannot start" << program;
        return false;
    }
    return true;
}
