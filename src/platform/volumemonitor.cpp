/*
 * Turns changes of the mount table into lists of mount points that appeared or vanished. start()
 * takes the baseline and sets up the notifier; a notification starts the single-shot timer, whose
 * timeout reads the table again for compare(). That replaces the known set each time, so a report
 * is always relative to the table before it.
 */
#include "platform/volumemonitor.h"

#include "core/mounttable.h"
#include "core/zellogger.h"

#include <QSocketNotifier>

#include <algorithm>

namespace
{
int g_settleMs = 200;
}

VolumeMonitor::VolumeMonitor(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &VolumeMonitor::readTable);
}

VolumeMonitor::~VolumeMonitor() = default;

void VolumeMonitor::setSettleMs(int ms)
{
    g_settleMs = ms;
}

bool VolumeMonitor::start()
{
    if (m_notifier)
        return true;
    m_file.setFileName(MountTable::path());
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    {
        ZLOG_WARNING << "cannot watch the mount table" << m_file.fileName() << m_file.errorString();
        return false;
    }
    // The file reports size 0; readAll() reads it to its end all the same.
    compare(m_file.readAll());
    m_notifier = new QSocketNotifier(m_file.handle(), QSocketNotifier::Exception, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &VolumeMonitor::onNotified);
    return true;
}

void VolumeMonitor::onNotified()
{
    // The condition stays raised until the file is read again; read now and report after the burst.
    m_file.seek(0);
    m_file.readAll();
    // A running timer is not restarted, so steady changes cannot put off the report: at 200 ms,
    // notifications at 0, 50 and 150 lead to one read at 200.
    if (!m_settle.isActive())
        m_settle.start(g_settleMs);
}

void VolumeMonitor::readTable()
{
    if (!m_file.isOpen())
        return;
    m_file.seek(0);
    compare(m_file.readAll());
}

QSet<QString> VolumeMonitor::mountPoints(const QByteArray &mountInfo)
{
    QSet<QString> points;
    // A second mount on the same point adds nothing to the set, so it goes unreported.
    for (const MountEntry &entry : MountTable::parse(mountInfo))
        points.insert(entry.mountPoint);
    return points;
}

void VolumeMonitor::compare(const QByteArray &mountInfo)
{
    const QSet<QString> now = mountPoints(mountInfo);
    if (!m_haveBaseline)
    {
        m_known = now;
        m_haveBaseline = true;
        return;
    }
    QStringList mounted = QStringList(now.begin(), now.end());
    mounted.erase(
        std::remove_if(mounted.begin(), mounted.end(), [this](const QString &p) { return m_known.contains(p); }),
        mounted.end());
    QStringList unmounted = QStringList(m_known.begin(), m_known.end());
    unmounted.erase(
        std::remove_if(unmounted.begin(), unmounted.end(), [&now](const QString &p) { return now.contains(p); }),
        unmounted.end());
    // Replaced before the signal goes out, so a receiver that leads back into compare() is
    // measured against the new table.
    m_known = now;
    if (mounted.isEmpty() && unmounted.isEmpty())
        return;
    mounted.sort();
    unmounted.sort();
    ZLOG_DEBUG << "volumes mounted" << mounted << "unmounted" << unmounted;
    emit volumesChanged(mounted, unmounted);
}
