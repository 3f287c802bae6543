#include "core/parallelsteps.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Cindral
{
bool runSteps(int count, int threads, int fewest, const std::function<bool(int)> &step)
{
    if (count <= 0)
        return true;
    if (threads < 2 || count < fewest)
    {
        for (int index = 0; index < count; ++index)
            if (!step(index))
                return false;
        return true;
    }
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    // A step that throws counts as failed; the first exception goes on to the caller once every thread is done.
    std::exception_ptr thrown;
    std::mutex thrownMutex;
    auto work = [&]() {
        for (int index = next.fetch_add(1); index < count && !failed.load(); index = next.fetch_add(1))
        {
            try
            {
                if (!step(index))
                    failed.store(true);
            }
            catch (...)
            {
                failed.store(true);
                std::lock_guard<std::mutex> guard(thrownMutex);
                if (!thrown)
                    thrown = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(threads - 1));
    try
    {
        for (int helper = 1; helper < threads; ++helper)
            helpers.emplace_back(work);
    }
    catch (const std::system_error &)
    {
        // No thread to be had: fewer do the work.
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
    if (thrown)
        std::rethrow_exception(thrown);
    return !failed.load();
}
} // namespace Cindral
