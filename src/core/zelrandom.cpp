#include "core/zelrandom.h"

#include <openssl/rand.h>

#include <atomic>
#include <cstring>
#include <pthread.h>

namespace
{
std::atomic<ZELRandom::Source> g_source{nullptr};

// Counts the forks: a pool drawn before the last one is not used after it (the parent and the child would both).
std::atomic<unsigned> g_forks{0};
void forked()
{
    g_forks.fetch_add(1);
}
const bool g_watchingForks = pthread_atfork(nullptr, nullptr, forked) == 0;

struct Pool
{
    unsigned char bytes[512];
    int left = 0;
    unsigned forks = 0;
    ~Pool() { std::memset(bytes, 0, sizeof bytes); }
};
} // namespace

bool ZELRandom::bytes(unsigned char *out, int length)
{
    if (length <= 0)
        return length == 0;
    Source source = g_source.load(std::memory_order_acquire);
    if (source)
        return source(out, length);
    return RAND_bytes(out, length) == 1;
}

bool ZELRandom::nonce(unsigned char *out, int length)
{
    thread_local Pool pool;
    if (g_source.load(std::memory_order_acquire) || !g_watchingForks || length <= 0 || length > int(sizeof pool.bytes))
        return bytes(out, length);
    const unsigned forks = g_forks.load();
    if (pool.forks != forks)
    {
        pool.left = 0;
        pool.forks = forks;
    }
    if (pool.left < length)
    {
        if (RAND_bytes(pool.bytes, int(sizeof pool.bytes)) != 1)
            return false;
        pool.left = int(sizeof pool.bytes);
    }
    // Taken from the end; what is taken is cleared, so that no byte is handed out twice.
    pool.left -= length;
    std::memcpy(out, pool.bytes + pool.left, size_t(length));
    std::memset(pool.bytes + pool.left, 0, size_t(length));
    return true;
}

void ZELRandom::setSource(Source source)
{
    g_source.store(source, std::memory_order_release);
}
