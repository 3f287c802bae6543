#pragma once

#include <QDateTime>
#include <QObject>

// When the password was last changed and after how many days the user wants to be reminded to change it.
class ZELExpiredDate : public QObject
{
    Q_OBJECT
public:
    explicit ZELExpiredDate(QObject *parent = nullptr);

    int getDaysValid() const { return m_daysValid; }
    void setDaysValid(int days) { m_daysValid = days; }
    QDateTime getDateLastPasswordChange() const { return m_lastChange; }
    void setDateLastPasswordChange(const QDateTime &when) { m_lastChange = when; }

    // Whether the last change plus the period in calendar days lies strictly before now. Without a known
    // last change the reminder counts as due.
    bool isExpired() const;
    bool isExpired(const QDateTime &now) const;
    // Emits expired() when the reminder is on (period above 0) and due.
    void checkForExpiration();
    void checkForExpiration(const QDateTime &now);
    // Stores LastChangedPasswordDate and DayOfChangePasswordRemind; writes the settings file on a change.
    void saveToSettings();

    // The question the window asks when the reminder is due.
    static QString reminderQuestion();

signals:
    void expired();

private:
    QDateTime m_lastChange;
    int m_daysValid = 0;
};
