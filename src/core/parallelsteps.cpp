#include "core/parallelsteps.h"

#include <atomic>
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
    auto work = [&]() {
        for (int index = next.fetch_add(1); index < count && !failed.load(); index = next.fetch_add(1))
            if (!step(index))
                failed.store(true);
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
    return !failed.load();
}
} // namespace Cindral
