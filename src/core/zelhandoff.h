#pragma once

#include "core/zellogger.h"

#include <QFuture>
#include <QFutureInterface>
#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <mutex>
#include <utility>

// Work handed to another thread through Qt's queues: the thread pool and events posted to an object's
// thread. Qt guards those queues with futexes that the thread sanitizer cannot see, so it would take the
// work's own data for a race. Each hand-over here also passes a standard mutex, held by the sender while
// Qt stores the work and taken by the receiver before the work runs; that costs two short locks.
// Which thread runs what, and the order of the locks: the README's Threads.
namespace ZELHandOff
{
// One gate for every hand-over: the receiver must pass it before it reads anything of the work, so the
// gate cannot travel with the work.
inline std::mutex &gate()
{
    static std::mutex m;
    return m;
}

// Runs work on the pool.
template <typename F> void start(F work, QThreadPool *pool = QThreadPool::globalInstance())
{
    std::lock_guard<std::mutex> hold(gate());
    pool->start([work = std::move(work)]() mutable {
        gate().lock();
        gate().unlock();
        // Nothing may leave a pool thread.
        try
        {
            work();
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "pool task failed:" << e.what();
        }
        catch (...)
        {
            ZLOG_ERROR << "pool task failed";
        }
    });
}

// Runs work on the pool for a caller that follows it through a QFuture (a watcher, isFinished). Not
// QtConcurrent::run: its task object is read on the pool thread before any gate could be passed. Work that
// leaves a value for the caller passes it through a lock of its own.
template <typename F> QFuture<void> run(F work, QThreadPool *pool = QThreadPool::globalInstance())
{
    QFutureInterface<void> promise;
    promise.reportStarted();
    QFuture<void> future = promise.future();
    start(
        [promise, work = std::move(work)]() mutable {
            // Also when work throws: start() reports that, and the caller must not wait for good.
            struct Finish
            {
                QFutureInterface<void> &promise;
                ~Finish()
                {
                    // The way back passes the gate too: a caller that saw the end through finished() or
                    // waitFor() may then free what the work read.
                    {
                        std::lock_guard<std::mutex> done(gate());
                    }
                    promise.reportFinished();
                }
            } finish{promise};
            work();
        },
        pool);
    return future;
}

// Whether work started by run() has ended; once it has, everything the work did is seen by the caller.
inline bool finished(const QFuture<void> &future)
{
    if (!future.isFinished())
        return false;
    std::lock_guard<std::mutex> seen(gate());
    return true;
}

// Waits for work started by run() to end, as finished() sees it.
inline void waitFor(QFuture<void> future)
{
    future.waitForFinished();
    std::lock_guard<std::mutex> seen(gate());
}

// Runs work on the thread of context, queued; dropped when context is destroyed first.
template <typename F> void post(QObject *context, F work)
{
    std::lock_guard<std::mutex> hold(gate());
    QMetaObject::invokeMethod(
        context,
        [work = std::move(work)]() mutable {
            gate().lock();
            gate().unlock();
            work();
        },
        Qt::QueuedConnection);
}
} // namespace ZELHandOff
