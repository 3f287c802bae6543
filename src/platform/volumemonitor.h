#pragma once

#include <QFile>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

// Tells when volumes are mounted or unmounted. The kernel flags /proc/self/mountinfo with an exceptional
// condition (POLLPRI) whenever the mount table changes; the table is then read again and its set of mount
// points compared with the last one. Bursts of changes (a drive with several partitions) are folded into
// one report. GUI thread only.
class VolumeMonitor : public QObject
{
    Q_OBJECT

public:
    explicit VolumeMonitor(QObject *parent = nullptr);
    ~VolumeMonitor() override;

    // Starts watching the mount table (MountTable::path()); false when it cannot be opened.
    bool start();
    bool isWatching() const { return m_notifier != nullptr; }

    // Compares a mount table text with the last one and reports the difference. The first table only
    // sets the baseline. Public so that tests can feed tables without mounting anything.
    void compare(const QByteArray &mountInfo);

    // Mount points of a mount table text.
    static QSet<QString> mountPoints(const QByteArray &mountInfo);

    // How long a burst of notifications is collected before the table is read (200 ms).
    static void setSettleMs(int ms);

signals:
    void volumesChanged(const QStringList &mounted, const QStringList &unmounted);

private:
    void onNotified();
    void readTable();

    QFile m_file;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_settle;
    QSet<QString> m_known;
    bool m_haveBaseline = false;
};
