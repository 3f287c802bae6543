#pragma once

#include "platform/usbstick.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// One attached drive as the drive table keeps it. Note the order of the ids: vendor before product.
class ZELStick
{
public:
    ZELStick() = default;
    ZELStick(QString serialNo, QString mountPoint, int vid, int pid)
        : m_serialNo(std::move(serialNo)), m_mountPoint(std::move(mountPoint)), m_vid(vid), m_pid(pid)
    {
    }

    QString getSerialNo() const { return m_serialNo; }
    QString getMountPoint() const { return m_mountPoint; }
    int getvID() const { return m_vid; }
    int getpID() const { return m_pid; }

private:
    QString m_serialNo;
    QString m_mountPoint;
    int m_vid = 0;
    int m_pid = 0;
};

// The table of the USB drives attached right now, by serial number. Vaults on flash drives are registered
// by serial number and a path relative to the drive's mount point; this table turns one into the other.
// It is a snapshot, rebuilt as a whole by update() (at start-up and after every mount or unmount), and is
// used on the GUI thread only.
//
// A drive holds a path when the path begins with the drive's mount point (which ends in "/"); when
// several drives hold it, the one with the longest mount point answers. When a simulated drive is
// attached (BRELWICK_DRIVE), the program's own executable and folder are taken to lie on it.
class ZELStickManager
{
public:
    virtual ~ZELStickManager();

    static ZELStickManager *getInstance();

    // Rebuilds the table from a fresh enumeration; always 0.
    static int update();

    static QString getPathBySerialNo(const QString &serialNo);
    static QString getSerialByPath(const QString &path);
    static QString getMountPoint(const QString &path);
    static bool isFlashDriveAvailable(const QString &serialNo);
    static bool isFlashDrive(const QString &path);
    static bool isNetworkDrive(const QString &path);
    static bool isLocalDrive(const QString &path);

    // Decides the read-only device mode for the drive that holds the path (or by the option -ravelin),
    // stores the decision and returns it.
    static bool isRavelinFlashDrive(const QString &path);
    static bool isRavelinMode();

    // The USB ids of the read-only device model.
    static const int RavelinVendorId;
    static const int RavelinProductId;

    // Test seams: where update() takes the drives from and where the command line is read. An empty
    // function restores the real one.
    using Enumerator = std::function<QHash<QString, USBStick>()>;
    static void setEnumerator(Enumerator enumerator);
    static void setArgumentSource(std::function<QStringList()> arguments);

private:
    ZELStickManager() = default;

    // The drive with the longest mount point that holds the path, or nullptr.
    const ZELStick *holder(const QString &path, bool decomposed) const;
    // The program's own path is taken to lie on the simulated drive.
    QString onOwnDrive(const QString &path) const;

    QHash<QString, ZELStick> m_sticks;
    QString m_simulatedMountPoint;

    static ZELStickManager *instance;
    static bool m_isRavelinMode;
};
