#include "core/zellocale.h"

#include <QGuiApplication>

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

QString isolated(const QString &text)
{
    if (text.isEmpty() || QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return text;
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + text + QChar(0x2069);
}
} // namespace ZELLocale
