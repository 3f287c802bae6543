/*
 * Keeps the table of attached drives and answers path and serial number questions from it.
 * update() fills m_sticks and m_simulatedMountPoint; the path lookups then pass a path through
 * onOwnDrive(), which may move the program's own path onto the simulated drive, and through
 * holder(), which picks the drive. Until update() has run the table is empty, so no path counts as
 * lying on a flash drive. The device mode is separate state: isRavelinFlashDrive() sets it and
 * isRavelinMode() only reads it back.
 */
#include "vault/zelstickmanager.h"

#include "core/zellogger.h"
#include "core/zelprogramfile.h"
#include "platform/linuxusblib.h"
#include "platform/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef BRELWICK_RAVELIN_VID
// Ids that no maker holds, so that only the option or a simulated drive with these ids selects the mode.
#define BRELWICK_RAVELIN_VID 0xFFFE
#endif
#ifndef BRELWICK_RAVELIN_PID
#define BRELWICK_RAVELIN_PID 0x5A71
#endif

const int ZELStickManager::RavelinVendorId = BRELWICK_RAVELIN_VID;
const int ZELStickManager::RavelinProductId = BRELWICK_RAVELIN_PID;

ZELStickManager *ZELStickManager::instance = nullptr;
bool ZELStickManager::m_isRavelinMode = false;

namespace
{
// A local static is built on first use, so a setter called during static initialisation still
// finds a constructed function object.
ZELStickManager::Enumerator &enumerator()
{
    static ZELStickManager::Enumerator e;
    return e;
}

std::function<QStringList()> &argumentSource()
{
    static std::function<QStringList()> a;
    return a;
}

QString hexId(int id)
{
    return QStringLiteral("0x") + QString::number(id, 16);
}
} // namespace

ZELStickManager::~ZELStickManager() = default;

ZELStickManager *ZELStickManager::getInstance()
{
    if (!instance)
        instance = new ZELStickManager;
    return instance;
}

void ZELStickManager::setEnumerator(Enumerator e)
{
    enumerator() = std::move(e);
}

void ZELStickManager::setArgumentSource(std::function<QStringList()> arguments)
{
    argumentSource() = std::move(arguments);
}

// The table is emptied before it is refilled, so pointers that holder() gave out earlier are
// invalid after this call.
int ZELStickManager::update()
{
    ZELStickManager *self = getInstance();
    const QHash<QString, USBStick> found = enumerator() ? enumerator()() : Utils::getUSBSticks();
    self->m_sticks.clear();
    self->m_simulatedMountPoint.clear();
    for (auto it = found.cbegin(); it != found.cend(); ++it)
    {
        const USBStick &s = it.value();
        ZLOG_INFO << "flash drive found on" << s.getMountPoint() << s.getSerialNo() << hexId(s.getPID())
                  << hexId(s.getVID());
        // Vendor goes before product here, the reverse of the log line above. Both are plain
        // numbers, so a swap would compile and break the id comparison in isRavelinFlashDrive().
        self->m_sticks.insert(it.key(), ZELStick(s.getSerialNo(), s.getMountPoint(), s.getVID(), s.getPID()));
    }
    USBStick simulated;
    if (LinuxUsbLib::simulatedStick(&simulated))
    {
        // The simulated drive counts only if the table holds it under the same serial and mount
        // point; an enumerator set by a test may leave it out, and onOwnDrive() then changes
        // nothing.
        auto it = self->m_sticks.constFind(simulated.getSerialNo());
        if (it != self->m_sticks.cend() && it->getMountPoint() == simulated.getMountPoint())
            self->m_simulatedMountPoint = simulated.getMountPoint();
    }
    return 0;
}

// Only an exact match is moved: with the program at /opt/app/prog and the drive at /mnt/s/, both
// /opt/app/prog and /opt/app become /mnt/s/prog, while /opt/app/other stays. The canonical form is
// empty for a path that does not exist, hence the check in the loop.
QString ZELStickManager::onOwnDrive(const QString &path) const
{
    if (m_simulatedMountPoint.isEmpty() || !QCoreApplication::instance() || path.isEmpty())
        return path;
    const QString exe = ZELProgramFile::path();
    const QString dir = ZELProgramFile::folder();
    QString clean = QDir::cleanPath(path);
    QString canonical = QFileInfo(path).canonicalFilePath();
    for (const QString &p : {clean, canonical})
        if (!p.isEmpty() && (p == exe || p == dir))
            return m_simulatedMountPoint + QFileInfo(exe).fileName();
    return path;
}

// With drives at /media/a/ and /media/a/b/, the path /media/a/b/x matches both, and the second
// wins with 11 characters against 9. With `decomposed` the caller must pass a path already in form
// D, since only the mount points are converted here. The result points into m_sticks.
const ZELStick *ZELStickManager::holder(const QString &path, bool decomposed) const
{
    const ZELStick *best = nullptr;
    int bestLength = -1;
    for (auto it = m_sticks.cbegin(); it != m_sticks.cend(); ++it)
    {
        QString mount = it->getMountPoint();
        // An empty mount point would hold every path.
        if (mount.isEmpty())
            continue;
        if (decomposed)
            mount = mount.normalized(QString::NormalizationForm_D);
        if (!path.startsWith(mount))
            continue;
        // Longest mount point first; equal ones (only in a broken table) by serial, so the answer is stable.
        if (mount.size() > bestLength || (mount.size() == bestLength && it->getSerialNo() < best->getSerialNo()))
        {
            best = &it.value();
            bestLength = mount.size();
        }
    }
    return best;
}

QString ZELStickManager::getPathBySerialNo(const QString &serialNo)
{
    const ZELStickManager *self = getInstance();
    auto it = self->m_sticks.constFind(serialNo);
    if (it == self->m_sticks.cend())
    {
        ZLOG_ERROR << "getPathBySerial failed for" << serialNo;
        return QString();
    }
    return it->getMountPoint();
}

QString ZELStickManager::getSerialByPath(const QString &path)
{
    const ZELStickManager *self = getInstance();
    const ZELStick *s = self->holder(self->onOwnDrive(path), false);
    if (!s)
    {
        ZLOG_ERROR << "getSerialByPath failed for" << path;
        return QString();
    }
    return s->getSerialNo();
}

QString ZELStickManager::getMountPoint(const QString &path)
{
    const ZELStickManager *self = getInstance();
    const ZELStick *s = self->holder(self->onOwnDrive(path), false);
    return s ? s->getMountPoint() : QString();
}

bool ZELStickManager::isFlashDriveAvailable(const QString &serialNo)
{
    return getInstance()->m_sticks.contains(serialNo);
}

bool ZELStickManager::isFlashDrive(const QString &path)
{
    const ZELStickManager *self = getInstance();
    return self->holder(self->onOwnDrive(path), false) != nullptr;
}

bool ZELStickManager::isNetworkDrive(const QString &path)
{
    return Utils::isUNCPath(path);
}

// The answer follows the last update(): once a drive has left the table, its old paths are no
// longer flash drive paths and can count as local.
bool ZELStickManager::isLocalDrive(const QString &path)
{
    if (isFlashDrive(path))
        return false;
    return !isNetworkDrive(path);
}

bool ZELStickManager::isRavelinFlashDrive(const QString &path)
{
    const QStringList args = argumentSource() ? argumentSource()() : QCoreApplication::arguments();
    // Index 0 is the program's name and -1 means absent, so only a real argument passes. The
    // option decides before the drive table is consulted, whatever the path.
    if (args.indexOf(QStringLiteral("-ravelin")) > 0)
    {
        ZLOG_DEBUG << "Simulating a Ravelin device on a MorVane flash drive";
        m_isRavelinMode = true;
        return true;
    }
    const ZELStickManager *self = getInstance();
    // An accented letter can be stored as one character or as letter plus accent; path and mount
    // point are compared in the same decomposed form, so the two spellings still match.
    const QString decomposed = self->onOwnDrive(path).normalized(QString::NormalizationForm_D);
    const ZELStick *s = self->holder(decomposed, true);
    if (!s)
    {
        ZLOG_ERROR << "isRavelinDevice failed for" << decomposed;
        m_isRavelinMode = false;
        return false;
    }
    m_isRavelinMode = s->getvID() == RavelinVendorId && s->getpID() == RavelinProductId;
    return m_isRavelinMode;
}

// False until isRavelinFlashDrive() has run; after that it reflects the last path asked about.
bool ZELStickManager::isRavelinMode()
{
    return m_isRavelinMode;
}
