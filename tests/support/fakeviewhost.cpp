/*
 * Stands in for the main window in view tests, so that no dialog opens. Each override defined here
 * appends its name and arguments to calls; where an answer is needed, it mostly comes from a
 * public field the test sets beforehand. Two methods also touch the disk: removeMovedSources
 * deletes files, and canAddFile by default makes a probe folder and removes it again.
 */
#include "fakeviewhost.h"

#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace brelwick_test
{
namespace
{
// A null item is recorded as "null" instead of being dereferenced.
QString pathOf(const ZELItem *item)
{
    return item ? item->GetFullPath() : QStringLiteral("null");
}
} // namespace

int FakeViewHost::showMessage(QMessageBox::Icon icon, const QString &boxTitle, const QString &text,
                              const QStringList &buttons)
{
    calls << QStringLiteral("showMessage(%1)").arg(text);
    messages.append({icon, boxTitle, text, buttons});
    // Each answer is used once, from the front; the test must queue them in the order of the
    // boxes.
    return messageAnswers.isEmpty() ? -1 : messageAnswers.takeFirst();
}

void FakeViewHost::updateView(ZELItemContainer *container)
{
    calls << QStringLiteral("updateView(%1)").arg(pathOf(container));
}

void FakeViewHost::updateFSnView(const QString &itemPath)
{
    calls << QStringLiteral("updateFSnView(%1)").arg(itemPath);
}

void FakeViewHost::onFileSystemChanged(ZELItemContainer *container)
{
    calls << QStringLiteral("onFileSystemChanged(%1)").arg(pathOf(container));
}

void FakeViewHost::syncDirView()
{
    calls << QStringLiteral("syncDirView()");
}

void FakeViewHost::onLocalFileSystemChanged(QString path)
{
    calls << QStringLiteral("onLocalFileSystemChanged(%1)").arg(path);
}

void FakeViewHost::onCrytoWorkerCompleted()
{
    calls << QStringLiteral("onCrytoWorkerCompleted()");
}

bool FakeViewHost::encryptItems(const QString &targetPath, QStringList &paths)
{
    calls << QStringLiteral("encryptItems(%1|%2)").arg(targetPath, paths.join(QLatin1Char(',')));
    return encryptResult;
}

bool FakeViewHost::decryptItems(QList<ZELItem *> &items, QString target)
{
    QStringList paths;
    for (const ZELItem *item : items)
        paths << pathOf(item);
    calls << QStringLiteral("decryptItems(%1|%2)").arg(paths.join(QLatin1Char(',')), target);
    return decryptResult;
}

bool FakeViewHost::copyDir(const QStringList &sources, QString target, bool move)
{
    // One arg call fills all three places at once, so a percent sign in a path is left alone.
    calls << QStringLiteral("copyDir(%1|%2|%3)")
                 .arg(sources.join(QLatin1Char(',')), target, move ? QStringLiteral("move") : QStringLiteral("copy"));
    return copyDirResult;
}

bool FakeViewHost::confirmFileDelete(bool folder)
{
    calls << (folder ? QStringLiteral("confirmFileDelete(folder)") : QStringLiteral("confirmFileDelete()"));
    return confirmDeleteResult;
}

bool FakeViewHost::removeMovedSources(const QString &targetPath, const QStringList &sources)
{
    calls << QStringLiteral("removeMovedSources(%1|%2)").arg(targetPath, sources.join(QLatin1Char(',')));
    for (const QString &source : sources)
        QFile::remove(source);
    return true;
}

bool FakeViewHost::canAddFile(const QFileInfo &info) const
{
    calls << QStringLiteral("canAddFile(%1)").arg(info.absoluteFilePath());
    // A scripted answer takes precedence and keeps the disk out of it.
    if (canAddFileAnswer)
        return canAddFileAnswer(info);
    if (!info.isDir())
        return false;
    // A random name, because mkdir also fails on a name that exists, which would look like a
    // folder that cannot be written.
    const QString probe = QUuid::createUuid().toString();
    QDir dir(info.absoluteFilePath());
    if (!dir.mkdir(probe))
        return false;
    dir.rmdir(probe);
    return true;
}

void FakeViewHost::activateAndRaise()
{
    ++raised;
    calls << QStringLiteral("activateAndRaise()");
}

// Matches by plain prefix: "update" finds both updateView and updateFSnView, while "updateView("
// finds just the first.
QStringList FakeViewHost::callsNamed(const QString &prefix) const
{
    QStringList out;
    for (const QString &c : calls)
        if (c.startsWith(prefix))
            out << c;
    return out;
}
} // namespace brelwick_test
