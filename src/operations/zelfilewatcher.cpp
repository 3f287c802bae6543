#include "operations/zelfilewatcher.h"

#include "core/fileutils.h"
#include "core/zellogger.h"

#include <QDir>

ZELFileWatcher::ZELFileWatcher(QObject *parent) : QObject(parent) {}

ZELFileWatcher::~ZELFileWatcher()
{
    if (m_base.isEmpty())
        return;
    removeWatchingFiles();
    QDir().rmdir(m_base);
}

void ZELFileWatcher::setBaseFolder(const QString &folder)
{
    m_base = folder;
}

bool ZELFileWatcher::removeWatchingFiles()
{
    if (m_base.isEmpty())
        return true;
    bool ok = true;
    const QDir base(m_base);
    const QStringList entries =
        base.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : entries)
    {
        if (!Cindral::FileUtils::remove(base.filePath(name), true))
        {
            ZLOG_ERROR << "cannot remove the working copy" << base.filePath(name);
            ok = false;
        }
    }
    return ok;
}
