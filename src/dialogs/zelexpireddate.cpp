/*
 * Decides whether the password-change reminder is due and stores its two values in the settings.
 * The overloads without an argument pass the current time to those that take one.
 */
#include "dialogs/zelexpireddate.h"

#include "core/zelsettingkeys.h"
#include "core/zelsettings.h"

#include <QCoreApplication>

ZELExpiredDate::ZELExpiredDate(QObject *parent) : QObject(parent) {}

bool ZELExpiredDate::isExpired() const
{
    return isExpired(QDateTime::currentDateTime());
}

bool ZELExpiredDate::isExpired(const QDateTime &now) const
{
    // A damaged or foreign settings file may hold a period but no date: remind rather than never.
    if (!m_lastChange.isValid())
        return true;
    // With a change on 1 March at 10:00 and a period of 30 days the limit is 31 March at 10:00: at
    // that moment the result is false, a second later true.
    return m_lastChange.addDays(m_daysValid) < now;
}

void ZELExpiredDate::checkForExpiration()
{
    checkForExpiration(QDateTime::currentDateTime());
}

void ZELExpiredDate::checkForExpiration(const QDateTime &now)
{
    // isExpired() does not look at whether the reminder is on, so a period of 0 or less has to be
    // ruled out here.
    if (m_daysValid > 0 && isExpired(now))
        emit expired();
}

void ZELExpiredDate::saveToSettings()
{
    ZELSettings *settings = ZELSettings::getInstance();
    ZELSettingKeys::LastChangedPasswordDate.setValue(m_lastChange, settings);
    ZELSettingKeys::DayOfChangePasswordRemind.setValue(m_daysValid, settings);
    if (settings->isDirty())
        settings->write();
}

QString ZELExpiredDate::reminderQuestion()
{
    return QCoreApplication::translate("MainWindow",
                                       "Your %1 password has reached it's timeout date. It is recommended that you "
                                       "change your password often to ensure the highest level of security. Would "
                                       "you like to change it now?")
        .arg(QStringLiteral("Brelwick") + QChar(0x2122));
}
