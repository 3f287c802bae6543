#include "core/zelrandom.h"

#include <openssl/rand.h>

#include <atomic>

namespace
{
std::atomic<ZELRandom::Source> g_source{nullptr};
}

bool ZELRandom::bytes(unsigned char *out, int length)
{
    if (length <= 0)
        return length == 0;
    Source source = g_source.load(std::memory_order_acquire);
    if (source)
        return source(out, length);
    return RAND_bytes(out, length) == 1;
}

void ZELRandom::setSource(Source source)
{
    g_source.store(source, std::memory_order_release);
}
