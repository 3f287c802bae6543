#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Dates and times in the interface language rather than the system's: the language chosen in the program
// becomes the default QLocale, which new widgets (and so the views' item texts) take up.
namespace ZELLocale
{
// The locale of an interface language code ("de_DE", "ar_AR"); the C locale for an empty or unknown code.
QLocale forLanguage(const QString &code);
// Makes the language's locale the default.
void apply(const QString &code);
// Formats with the default locale, in the pattern's order of fields (the locale's short form without one),
// and keeps that order inside right-to-left text.
QString dateTimeText(const QDateTime &time, const QString &pattern = QString());
// Numbers in the interface language's digits and decimal sign, without group separators, so a size keeps
// the form "N KB" in every language.
QString number(qint64 value);
QString number(quint64 value);
inline QString number(int value)
{
    return number(qint64(value));
}
QString number(double value, int decimals);
// A path or a name as a left-to-right run isolated from the text around it, for texts that are put together
// around it: always when the layout is right to left, otherwise when it holds right-to-left letters.
QString isolated(const QString &text);
} // namespace ZELLocale
