#include "core/zellocale.h"

#include <QGuiApplication>

#include <algorithm>

namespace ZELLocale
{
QLocale forLanguage(const QString &code)
{
    if (code.isEmpty())
        return QLocale::c();
    // "ar_AR" and "tk_TK" name no country Qt knows with that language: the language alone decides.
    QLocale locale(code);
    if (locale.language() == QLocale::C)
        locale = QLocale(code.section(QLatin1Char('_'), 0, 0));
    return locale;
}

void apply(const QString &code)
{
    QLocale::setDefault(forLanguage(code));
}

QString dateTimeText(const QDateTime &time, const QString &pattern)
{
    const QLocale locale;
    return isolated(pattern.isEmpty() ? locale.toString(time, QLocale::ShortFormat) : locale.toString(time, pattern));
}

namespace
{
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace

QString number(qint64 value)
{
    return numberLocale().toString(value);
}

QString number(quint64 value)
{
    return numberLocale().toString(value);
}

QString number(double value, int decimals)
{
    return numberLocale().toString(value, 'f', decimals);
}

QString isolated(const QString &text)
{
    if (text.isEmpty())
        return text;
    // On a left-to-right screen only a text with right-to-left letters (an Arabic vault name) can turn its
    // line around.
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
    {
        const bool rightToLeft = std::any_of(text.begin(), text.end(), [](QChar c) {
            const QChar::Direction d = c.direction();
            return d == QChar::DirR || d == QChar::DirAL;
        });
        if (!rightToLeft)
            return text;
    }
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + text + QChar(0x2069);
}
} // namespace ZELLocale
