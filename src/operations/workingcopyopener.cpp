/*
 * Finds out whether the desktop has an application for a document, and starts one by argument list
 * without waiting for it to end. A chosen desktop entry goes from its Exec value through the
 * splitter to a list in which the field codes are filled in; the first element is then started as
 * the program and the rest are its arguments. Nothing is kept between calls.
 */
#include "operations/workingcopyopener.h"

#include "core/zellogger.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace
{
// xdg-mime answers from local files; a tool that hangs must not freeze the window.
constexpr int kQueryWaitMs = 5000;

// Splits an Exec value by the Desktop Entry rules: double quotes group, a backslash escapes inside them.
QStringList splitExec(const QString &line, bool *ok)
{
    QStringList parts;
    QString current;
    bool inQuotes = false;
    // Tells an empty quoted argument from no argument: a "" b gives three parts, the middle one
    // empty, while a run of spaces adds none.
    bool started = false;
    *ok = true;
    for (int i = 0; i < line.size(); ++i)
    {
        const QChar c = line.at(i);
        if (inQuotes)
        {
            // The escaped character is taken as it is, so an escaped quote does not end the
            // quoting. A backslash that ends the line has nothing to escape and is kept.
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                current += line.at(++i);
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                current += c;
        }
        else if (c == QLatin1Char('"'))
        {
            inQuotes = true;
            started = true;
        }
        else if (c.isSpace())
        {
            if (started)
                parts << current;
            current.clear();
            started = false;
        }
        else
        {
            current += c;
            started = true;
        }
    }
    // An unclosed quote leaves the last argument's end unknown, so the caller rejects the whole
    // line.
    if (inQuotes)
        *ok = false;
    if (started)
        parts << current;
    return parts;
}
} // namespace

namespace WorkingCopyOpener
{
QString applicationsFolder()
{
    return QStringLiteral("/usr/share/applications");
}

bool hasDefaultApplication(const QString &path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForStarted(kQueryWaitMs))
        return false;
    if (!query.waitForFinished(kQueryWaitMs))
    {
        query.kill();
        // Collects the killed process here, so that the destructor does not find it still running.
        query.waitForFinished(kQueryWaitMs);
        ZLOG_WARNING << "xdg-mime did not answer for" << type;
        return false;
    }
    // Exit code 0 alone is not enough: with no default set, the output is empty.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

bool open(const QString &path)
{
    if (!QFileInfo(path).isAbsolute())
        return false;
    // True means that xdg-open was started, not that the document was opened.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

QStringList execArguments(const QString &execLine, const QString &path)
{
    bool ok = false;
    const QStringList parts = splitExec(execLine, &ok);
    if (!ok || parts.isEmpty())
        return {};
    QStringList args;
    bool placed = false;
    for (const QString &part : parts)
    {
        if (part == QLatin1String("%f") || part == QLatin1String("%F"))
        {
            args << path;
            placed = true;
        }
        else if (part == QLatin1String("%u") || part == QLatin1String("%U"))
        {
            args << QUrl::fromLocalFile(path).toString();
            placed = true;
        }
        else if (part.size() == 2 && part.at(0) == QLatin1Char('%'))
        {
            // Other field codes (%i, %c, %k, ...) carry nothing we pass.
            if (part == QLatin1String("%%"))
                args << QStringLiteral("%");
        }
        else
        {
            // Unescapes inside longer arguments: 50%% becomes 50%.
            QString plain = part;
            plain.replace(QLatin1String("%%"), QLatin1String("%"));
            args << plain;
        }
    }
    // An entry without a file code still gets the document, as its last argument: viewer --new
    // with /tmp/a.txt gives viewer, --new, /tmp/a.txt.
    if (!placed)
        args << path;
    return args;
}

bool openWith(const QString &application, const QString &path)
{
    if (!QFileInfo(path).isAbsolute())
        return false;
    if (application.endsWith(QLatin1String(".desktop")))
    {
        QSettings entry(application, QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        // QSettings reads a comma as a list separator; the Exec line is one text.
        const QVariant value = entry.value(QStringLiteral("Exec"));
        const QString exec =
            value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
        // A missing Exec key reads as empty text and gives an empty list, so args.first() below is
        // reached only with a program to start.
        const QStringList args = execArguments(exec, path);
        if (args.isEmpty())
        {
            ZLOG_ERROR << "unusable application entry" << application;
            return false;
        }
        return QProcess::startDetached(args.first(), args.mid(1));
    }
    return QProcess::startDetached(application, {path});
}
} // namespace WorkingCopyOpener
