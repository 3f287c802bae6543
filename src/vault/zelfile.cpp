#include "vault/zelfile.h"

#include "core/fileutils.h"
#include "core/zellogger.h"
#include "vault/zelexception.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

ZELFile::ZELFile(ZELItem *parent) : ZELItem(QStringLiteral("file"), parent)
{
    if (!parent)
        throw ZELException(QStringLiteral("File without a container."));
}

ZELFile::ZELFile(ZELItem *parent, const QString &sourcePath) : ZELFile(parent)
{
    QString name = Cindral::FileUtils::getFileName(sourcePath);
    if (!Cindral::FileUtils::isPortableFileName(name))
        throw ZELException(3);
    if (auto *container = qobject_cast<ZELItemContainer *>(parent))
    {
        if (container->getItem(name))
        {
            ZLOG_ERROR << "Name already exists" << name;
            name = container->generateName(name);
        }
    }
    SetName_imp(name);
    const QString content = getFullPhysicalFileName_imp();
    if (!content.isEmpty())
        Cindral::FileUtils::makePath(Cindral::FileUtils::getFilePath(content));
    const QDateTime now = QDateTime::currentDateTime();
    SetCreatedDate(now);
    AssignModifiedDate(now);
}

ZELFile::~ZELFile() = default;

QString ZELFile::getFullPhysicalFileName() const
{
    ZELItemTryLocker locker(const_cast<ZELFile *>(this), false, ZELLockTiming::defaultTimeoutMs());
    return getFullPhysicalFileName_imp();
}

QString ZELFile::getFullPhysicalFileName_imp() const
{
    ZELVault *vault = findVault();
    if (!vault)
    {
        ZLOG_ERROR << "getFullPhysicalFileName_imp failed";
        return QString();
    }
    const QString n = Cindral::FileUtils::UuidToFileName(GetId());
    return vault->getFullPhysicalVaultPath_imp() + QLatin1Char('/') + n.left(2) + QLatin1Char('/') + n;
}
