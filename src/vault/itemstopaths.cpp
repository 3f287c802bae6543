#include "vault/itemstopaths.h"

#include "core/zelexception.h"
#include "core/zellogger.h"
#include "vault/zelitemcontainer.h"
#include "vault/zelitemtrylocker.h"

#include <QDir>

namespace
{
// `head`, a separator and `name`, made in one allocation.
QString joined(const QString &head, QChar separator, const QString &name)
{
    QString path;
    path.reserve(head.size() + 1 + name.size());
    path.append(head).append(separator).append(name);
    return path;
}

// `parentPath` is the display path of the items' parent, when the caller knows it: a child's path is then made from
// it, not by walking up to the root again for every item of a large folder.
bool itemsToPaths(const QList<ZELItem *> &items, QList<strItemToEncrypt> &jobs, const QString &destination,
                  qint64 &total, const ZELItem *parent, const QString &parentPath)
{
    bool result = true;
    for (ZELItem *item : items)
    {
        const QString name = item->GetDisplayName();
        // The name becomes part of a path on the computer: it must not climb out of the destination.
        if (!ZELItem::isAcceptableStoredName(name))
        {
            ZLOG_ERROR << "refusing to extract an item named" << name;
            return false;
        }
        strItemToEncrypt job;
        job.sourcePath = joined(destination, QDir::separator(), name);
        if (parent && item->GetParent() == parent)
            job.targetPath = parentPath.isEmpty() ? name : joined(parentPath, QLatin1Char('/'), name);
        else
            job.targetPath = item->GetFullDisplayPath();
        const int classId = item->GetClassID();
        if (classId == ZELItem::ClassFolder || classId == ZELItem::ClassVault || classId == ZELItem::ClassContainer)
        {
            auto *container = static_cast<ZELItemContainer *>(item);
            job.isDir = true;
            job.size = 0;
            jobs.append(job);
            // A folder loads without the write lock, which a caller holding the item's read lock could
            // never get; a vault uses its own locked loader.
            if (!container->isLoaded())
            {
                if (classId == ZELItem::ClassFolder)
                    container->ensureLoaded();
                else
                    container->load();
            }
            // The children are read under the container's own lock (a lock on an ancestor does not keep
            // writers below it out).
            QList<ZELItem *> children;
            {
                ZELItemTryLocker locker(container, false, ZELTimeouts::lockTimeoutMs());
                children = container->children_imp();
            }
            jobs.reserve(jobs.size() + children.size());
            if (!itemsToPaths(children, jobs, job.sourcePath, total, container, job.targetPath))
                result = false;
        }
        else if (classId == ZELItem::ClassFile)
        {
            job.isDir = false;
            job.size = qint64(item->GetOriginalSize());
            total = qint64(ZELItem::addSizes(quint64(total), quint64(job.size)));
            jobs.append(job);
        }
        else
        {
            return false;
        }
    }
    return result;
}
} // namespace

bool ItemsToPaths(const QList<ZELItem *> &items, QList<strItemToEncrypt> &jobs, const QString &destination,
                  qint64 &total)
{
    return itemsToPaths(items, jobs, destination, total, nullptr, QString());
}
