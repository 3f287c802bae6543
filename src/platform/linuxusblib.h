#pragma once

#include "platform/usbstick.h"

#include <QHash>
#include <QString>

// The USB mass-storage volumes mounted right now, found through the mount table and sysfs: each mounted
// block device is followed from /sys/dev/block/MAJ:MIN up to the USB device that carries it, whose
// idVendor, idProduct and serial identify the drive. Hubs are never taken for the drive. Stateless:
// every call enumerates afresh.
class LinuxUsbLib
{
public:
    // The mounted USB drives by serial number, plus the simulated drive of BRELWICK_DRIVE when set.
    static QHash<QString, USBStick> getUSBSticks();

    // Only the real drives, read from the given sysfs root and mount table file.
    static QHash<QString, USBStick> enumerate(const QString &sysRoot, const QString &mountInfoFile);

    // The simulated drive described by BRELWICK_DRIVE (its folder is created when missing),
    // BRELWICK_DRIVE_SERIAL and BRELWICK_DRIVE_IDS. False when BRELWICK_DRIVE is not set or its folder
    // cannot be made.
    static bool simulatedStick(USBStick *stick);

    // The sysfs root getUSBSticks reads; an empty path restores "/sys".
    static void setSysRoot(const QString &root);
    static QString sysRoot();
};
