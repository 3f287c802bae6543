#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

// What a screen reader reads for a cell: the text the view draws for its display value, so a date in the
// interface language's short form (as the item delegate draws it), not the value's ISO form.
inline QString accessibleText(const QVariant &display)
{
    if (display.userType() == QMetaType::QDateTime)
        return QLocale().toString(display.toDateTime(), QLocale::ShortFormat);
    if (display.userType() == QMetaType::QDate)
        return QLocale().toString(display.toDate(), QLocale::ShortFormat);
    return display.toString();
}
