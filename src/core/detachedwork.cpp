#include "core/detachedwork.h"

#include "core/zellogger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <thread>

namespace
{
// How often a waiting caller looks at the work: short against the one second the window may be deaf.
const int kWaitTickMs = 10;
} // namespace

std::shared_ptr<DetachedWork> DetachedWork::start(Work work)
{
    std::shared_ptr<DetachedWork> self(new DetachedWork);
    std::thread([self, work = std::move(work)]() {
        try
        {
            work(*self);
        }
        catch (const std::exception &e)
        {
            ZLOG_ERROR << "detached work failed:" << e.what();
        }
        catch (...)
        {
            ZLOG_ERROR << "detached work failed";
        }
        self->m_finished.store(true, std::memory_order_release);
    }).detach();
    return self;
}

bool DetachedWork::waitWithEvents(int ms, const std::function<bool()> &giveUp) const
{
    if (finished() || ms == 0)
        return finished();
    const QDeadlineTimer deadline = ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms);
    // Without an application object there is no loop to keep turning: the caller only waits.
    if (!QCoreApplication::instance())
    {
        while (!finished() && !deadline.hasExpired() && !(giveUp && giveUp()))
            std::this_thread::sleep_for(std::chrono::milliseconds(kWaitTickMs));
        return finished();
    }
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(kWaitTickMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (finished() || deadline.hasExpired() || (giveUp && giveUp()))
            loop.quit();
    });
    tick.start();
    // An application exit has ended this loop before it began, or ends it now: the caller gives up then.
    loop.exec();
    return finished();
}
