/*
 * Checks when a password counts as too old, when the reminder signal is sent, how the question is
 * worded and when the values reach the settings file. The table rows pass the current time in, so
 * they do not depend on the clock; only realClock uses it. initTestCase points the process-wide
 * ZELSettings at a file under the test root before the tests run. The save test then reads that
 * file through a second ZELSettings object, so it sees what was written and not what the first one
 * holds in memory.
 */
#include "testmain.h"

#include "core/zelsettings.h"
#include "dialogs/zelexpireddate.h"

#include <QFile>
#include <QTimeZone>

Q_DECLARE_METATYPE(QDateTime)

namespace
{
QString settingsPath()
{
    return brelwick_test::testRoot() + QStringLiteral("/Brelwick Settings/config.dat");
}
} // namespace

class TestReminder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
        ZELSettings::getInstance()->setFileName(settingsPath());
    }

    void due_data()
    {
        QTest::addColumn<QDateTime>("lastChange");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<bool>("reminds");

        // The base for the rows below: 30 days after 1 May 10:00 is 31 May 10:00, and the two
        // other times lie one minute on either side of it.
        const QDateTime ten(QDate(2026, 5, 1), QTime(10, 0));
        const QDateTime dueDay959(QDate(2026, 5, 31), QTime(9, 59));
        const QDateTime dueDay1001(QDate(2026, 5, 31), QTime(10, 1));
        // With 0 days the reminder is off: isExpired() still says true, but no signal is sent.
        // This is why the two results have separate columns.
        QTest::newRow("off, long ago") << ten << 0 << ten.addYears(3) << true << false;
        QTest::newRow("off, no date") << QDateTime() << 0 << ten << true << false;
        QTest::newRow("30 days, a minute early") << ten << 30 << dueDay959 << false << false;
        // The due moment itself is not yet expired; now has to be later than it.
        QTest::newRow("30 days, exactly due") << ten << 30 << ten.addDays(30) << false << false;
        QTest::newRow("30 days, a minute late") << ten << 30 << dueDay1001 << true << true;
        QTest::newRow("no stored date counts as due") << QDateTime() << 30 << ten << true << true;

        // Calendar days in the zone of the stored time: the due moment keeps its time of day across the
        // change to summer time (29 March 2026 in Berlin), so it is 10:00 local, not 11:00.
        const QTimeZone berlin("Europe/Berlin");
        // Thirty times 24 hours would end at 11:00 summer time, and the 10:30 row would then not
        // be expired. That row is the one that tells calendar days from elapsed hours.
        const QDateTime march(QDate(2026, 3, 1), QTime(10, 0), berlin);
        QTest::newRow("summer time, before")
            << march << 30 << QDateTime(QDate(2026, 3, 31), QTime(9, 30), berlin) << false << false;
        QTest::newRow("summer time, after")
            << march << 30 << QDateTime(QDate(2026, 3, 31), QTime(10, 30), berlin) << true << true;
    }
    void due()
    {
        QFETCH(QDateTime, lastChange);
        QFETCH(int, days);
        QFETCH(QDateTime, now);
        QFETCH(bool, expired);
        QFETCH(bool, reminds);
        ZELExpiredDate reminder;
        reminder.setDateLastPasswordChange(lastChange);
        reminder.setDaysValid(days);
        QCOMPARE(reminder.isExpired(now), expired);
        // The spy has to be connected before checkForExpiration, as it records only signals sent
        // after its creation.
        QSignalSpy spy(&reminder, &ZELExpiredDate::expired);
        reminder.checkForExpiration(now);
        QCOMPARE(spy.count(), reminds ? 1 : 0);
        reminder.checkForExpiration(now); // the date is untouched: it reminds again
        QCOMPARE(spy.count(), reminds ? 2 : 0);
        QCOMPARE(reminder.getDateLastPasswordChange(), lastChange);
    }

    void realClock()
    {
        ZELExpiredDate reminder;
        reminder.setDaysValid(1);
        // With one day allowed, a change made just now is not due, while one made two days ago is
        // a full day late. These margins keep the test independent of how long it runs.
        reminder.setDateLastPasswordChange(QDateTime::currentDateTime());
        QVERIFY(!reminder.isExpired());
        reminder.setDateLastPasswordChange(QDateTime::currentDateTime().addDays(-2));
        QSignalSpy spy(&reminder, &ZELExpiredDate::expired);
        reminder.checkForExpiration();
        QCOMPARE(spy.count(), 1);
    }

    void question()
    {
        QCOMPARE(ZELExpiredDate::reminderQuestion(),
                 QString::fromUtf8("Your Brelwick\u2122 password has reached it's timeout date. It is recommended that "
                                   "you change your password often to ensure the highest level of security. Would you "
                                   "like to change it now?"));
    }

    void savesToSettingsOnlyOnChange()
    {
        // The seconds are set on purpose: the comparison after reading fails if the file keeps
        // only minutes.
        const QDateTime when(QDate(2026, 4, 2), QTime(8, 15, 30));
        ZELExpiredDate reminder;
        reminder.setDateLastPasswordChange(when);
        reminder.setDaysValid(45);
        reminder.saveToSettings();

        ZELSettings fromDisk;
        fromDisk.setFileName(settingsPath());
        QCOMPARE(fromDisk.read(), 0);
        QCOMPARE(fromDisk.value(QStringLiteral("LastChangedPasswordDate")).toDateTime(), when);
        QCOMPARE(fromDisk.value(QStringLiteral("DayOfChangePasswordRemind")).toInt(), 45);
        // Saving must also clear the changed state, or a later write of the settings would be due
        // for nothing.
        QVERIFY(!ZELSettings::getInstance()->isDirty());

        // Nothing changed: the file is not written again.
        QVERIFY(QFile::remove(settingsPath()));
        // With the file deleted, any write would create it again, so its absence proves that this
        // call wrote nothing.
        reminder.saveToSettings();
        QVERIFY(!QFile::exists(settingsPath()));

        // One changed value is enough for a save. The file was deleted, so finding the old date in
        // it below shows that both values are written.
        reminder.setDaysValid(0);
        reminder.saveToSettings();
        // fromDisk keeps the values of its last read, so it must read again before the checks.
        QCOMPARE(fromDisk.read(), 0);
        QCOMPARE(fromDisk.value(QStringLiteral("DayOfChangePasswordRemind")).toInt(), 0);
        QCOMPARE(fromDisk.value(QStringLiteral("LastChangedPasswordDate")).toDateTime(), when);
    }
};

BRELWICK_TEST_MAIN(TestReminder)
#include "tst_reminder.moc"
