// The folder index file of a container: its name, loading and saving.
#include "vault/zelitemcontainer.h"

#include "core/fileutils.h"
#include "core/zellogger.h"
#include "vault/zelitemtrylocker.h"
#include "vault/zelvault.h"

QString ZELItemContainer::getIndexFilePhysicalName(bool useTarget) const
{
    ZELVault *vault = findVault();
    if (!vault)
    {
        ZLOG_ERROR << "getFullPhysicalFileName failed";
        return QString();
    }
    uint format = vault->formatVersion();
    if (useTarget)
        format = qMax(format, vault->targetFormatVersion());
    const QString hex = Cindral::FileUtils::UuidToFileName(GetId());
    const QString sub = format < 3 ? hex.left(2) : QStringLiteral("idx");
    return vault->getFullPhysicalVaultPath_imp() + QLatin1Char('/') + sub + QLatin1Char('/') + hex;
}

int ZELItemContainer::loadIndexFile_imp(const QString &path)
{
    ZLOG_ERROR << "could not read index file" << path;
    return 1;
}

int ZELItemContainer::load_imp()
{
    std::lock_guard<std::mutex> loading(m_loadMutex);
    return loadIndexFile_imp(getIndexFilePhysicalName(false));
}

int ZELItemContainer::load()
{
    ZELItemTryLocker locker(this, true, ZELLockTiming::defaultTimeoutMs());
    return load_imp();
}

int ZELItemContainer::save_imp()
{
    if (!isSaveNeeded() || !isLoaded())
        return 0;
    ZLOG_ERROR << "could not write index list";
    return 1;
}

int ZELItemContainer::save()
{
    ZELItemTryLocker locker(this, false, ZELLockTiming::defaultTimeoutMs());
    return save_imp();
}

void ZELItemContainer::serialize(QDataStream &stream, unsigned int version)
{
    ZELItemTryLocker locker(this, false, ZELLockTiming::defaultTimeoutMs());
    serialize_imp(stream, version);
}

void ZELItemContainer::serialize_imp(QDataStream &stream, unsigned int version)
{
    const bool recompute = isSaveNeeded() && isLoaded();
    if (version >= 2 && save_imp() != 0)
        stream.setStatus(QDataStream::WriteFailed);
    if (recompute)
        CalculateHash_imp();
    ZELItem::serialize_imp(stream, version);
    if (version < 2)
        for (ZELItem *child : children_imp())
            child->serialize_imp(stream, version);
}

void ZELItemContainer::deserialize(QDataStream &, unsigned int version)
{
    if (version >= 2)
        load_imp();
}

int ZELItemContainer::upgrade(ZELItemContainer *)
{
    return 1;
}
