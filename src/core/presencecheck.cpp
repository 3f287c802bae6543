/*
 * Looks at each folder in work of its own and gathers the answers under one shared deadline.
 * foldersPresent() first enters each absolute path in a process-wide set and starts its look, then
 * waits for the looks in turn. The look itself takes its path out of the set when it ends, even
 * long after the call that began it has returned.
 */
#include "core/presencecheck.h"

#include "core/detachedwork.h"
#include "core/zellogger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// The paths whose look has not ended yet, over all calls. Never freed: a look that ends while the program
// ends must still find it.
struct Asking
{
    std::mutex lock;
    QSet<QString> paths;
};
Asking &asking()
{
    static Asking *const state = new Asking;
    return *state;
}

struct Look
{
    QString path;
    std::shared_ptr<DetachedWork> work;
    std::shared_ptr<std::atomic<bool>> present;
};
} // namespace

QSet<QString> PresenceCheck::foldersPresent(const QStringList &paths, int limitMs)
{
    QSet<QString> present;
    std::vector<Look> looks;
    for (const QString &path : paths)
    {
        // A relative path would be read against the current folder.
        if (path.isEmpty() || !QDir::isAbsolutePath(path))
            continue;
        {
            // Check and insert happen under one lock, so two callers cannot both start a look at
            // the same path. A path listed twice is skipped the second time if its first look is
            // still running.
            std::lock_guard<std::mutex> hold(asking().lock);
            if (asking().paths.contains(path))
            {
                ZLOG_WARNING << "the folder" << path << "has not answered an earlier look yet: taken as not there";
                continue;
            }
            asking().paths.insert(path);
        }
        // The flag is shared with the look, which may outlive this call and still write its
        // answer.
        Look look{path, nullptr, std::make_shared<std::atomic<bool>>(false)};
        try
        {
            look.work = DetachedWork::start([path, answer = look.present](const DetachedWork &) {
                answer->store(QFileInfo(path).isDir(), std::memory_order_release);
                std::lock_guard<std::mutex> hold(asking().lock);
                asking().paths.remove(path);
            });
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "cannot look at" << path << ":" << e.what();
            // No look runs to take the path out, so without this every later call would count the
            // folder as not there.
            std::lock_guard<std::mutex> hold(asking().lock);
            asking().paths.remove(path);
            continue;
        }
        looks.push_back(std::move(look));
    }
    QElapsedTimer clock;
    clock.start();
    for (const Look &look : looks)
    {
        // What is left of the common limit: with 1000 ms and 700 gone, this look gets 300; past
        // the limit it gets 0, never a negative wait.
        const int left = int(qMax<qint64>(0, limitMs - clock.elapsed()));
        if (look.work->waitWithEvents(left))
        {
            if (look.present->load(std::memory_order_acquire))
                present.insert(look.path);
        }
        else
        {
            ZLOG_WARNING << "the folder" << look.path << "did not answer within" << limitMs << "ms";
        }
    }
    return present;
}

bool PresenceCheck::folderPresent(const QString &path, int limitMs)
{
    return foldersPresent({path}, limitMs).contains(path);
}
