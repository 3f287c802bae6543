/*
 * Reduces the system's host name to its first label, waits while events keep running, and passes
 * folder icons and mouse state on to LinuxUtils.
 */
#include "platform/utils.h"

#include "platform/linuxutils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostInfo>
#include <QThread>

QString Utils::shortHostName(const QString &systemName)
{
    const int dot = systemName.indexOf(QLatin1Char('.'));
    // "office.lan" has its dot at 6 and gives "office"; -1 (no dot) and 0 both keep the whole
    // name.
    return dot > 0 ? systemName.left(dot) : systemName;
}

QString Utils::getHostName()
{
    return shortHostName(QHostInfo::localHostName());
}

void Utils::sleepWithEvents(int ms)
{
    // A monotonic deadline: a wait measured in times of day would end early when it passes midnight.
    const QDeadlineTimer end(qMax(ms, 0));
    QCoreApplication::processEvents(QEventLoop::AllEvents, int(end.remainingTime()));
    while (!end.hasExpired())
    {
        // Without this pause the loop would keep a core busy until the deadline whenever no events
        // are pending.
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(end.remainingTime()));
    }
}

void Utils::setVaultDirIcon(const QString &folder)
{
    LinuxUtils::setVaultDirIcon(folder);
}

int Utils::getMouseState()
{
    return LinuxUtils::getMouseState();
}
