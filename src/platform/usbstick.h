#pragma once

#include <QString>

#include <utility>

// One mounted USB volume: the serial number of the USB device behind it, its mount point (ending in "/"
// unless it is "/" itself), and the device's product and vendor ids.
class USBStick
{
public:
    USBStick() = default;
    USBStick(QString serialNo, QString mountPoint, int pid, int vid)
        : m_serialNo(std::move(serialNo)), m_mountPoint(std::move(mountPoint)), m_pid(pid), m_vid(vid)
    {
    }

    QString getSerialNo() const { return m_serialNo; }
    QString getMountPoint() const { return m_mountPoint; }
    int getPID() const { return m_pid; }
    int getVID() const { return m_vid; }

    bool operator==(const USBStick &o) const
    {
        return m_serialNo == o.m_serialNo && m_mountPoint == o.m_mountPoint && m_pid == o.m_pid && m_vid == o.m_vid;
    }

private:
    QString m_serialNo;
    QString m_mountPoint;
    int m_pid = 0;
    int m_vid = 0;
};
