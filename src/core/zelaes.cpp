/*
 * Encrypts with AES-128 through OpenSSL in counter and block mode, using contexts borrowed from a
 * process-wide pool. A lease picks a slot (key copy, one context per mode, scratch space) under
 * the pool's mutex, marks it busy, and re-keys it only if it holds another key. The cipher methods
 * then work on that slot, and the lease's end hands it back or frees it. Dropping a key frees idle
 * slots at once and leaves busy ones to their leases. An OpenSSL failure ends the process.
 */
#include "core/zelaes.h"

#include "core/zellogger.h"

#include <QtEndian>
#include <mutex>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
const size_t kScratchBlocks = 4096; // 16 KiB: stays in the first-level cache beside the data
const size_t kMaxPooled = 64;       // more than the pool's threads; beyond it leases get private contexts
// OpenSSL takes lengths as int, so longer runs are split. 2^30 fits an int and is a multiple of
// 16, so each split falls on a block boundary.
const size_t kMaxUpdate = size_t(1) << 30;

[[noreturn]] void cryptoFailure(const char *what)
{
    // No way to go on without encrypting: never let plain data through as if it were encrypted.
    ZLOG_FATAL << "OpenSSL failure:" << what;
    std::abort();
}

EVP_CIPHER *fetchCipher(const char *name)
{
    EVP_CIPHER *cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    if (!cipher)
        cryptoFailure(name);
    return cipher;
}

// Fetched once; never freed, so no context can outlive its cipher during process exit.
const EVP_CIPHER *ctrCipher()
{
    // A function-local static is initialized once even when several threads arrive together, so
    // the cipher is fetched a single time.
    static EVP_CIPHER *cipher = fetchCipher("AES-128-CTR");
    return cipher;
}

const EVP_CIPHER *ecbCipher()
{
    static EVP_CIPHER *cipher = fetchCipher("AES-128-ECB");
    return cipher;
}
} // namespace

struct ZELAes::Lease::Slot
{
    unsigned char key[16];
    bool keyed = false;
    bool busy = false;
    bool discard = false; // its key went while a lease had it: freed when the lease ends
    // The pool clock's value when last leased; the lowest value among idle slots marks the one to
    // re-key.
    unsigned long long lastUse = 0;
    EVP_CIPHER_CTX *ctr = nullptr;
    EVP_CIPHER_CTX *ecb = nullptr;
    unsigned char *scratch = nullptr;

    Slot()
    {
        ctr = EVP_CIPHER_CTX_new();
        ecb = EVP_CIPHER_CTX_new();
        // 4096 blocks of 16 bytes, 65,536 bytes in all. The destructor cleanses the same length,
        // so keep the two in step.
        scratch = static_cast<unsigned char *>(std::malloc(kScratchBlocks * 16));
        if (!ctr || !ecb || !scratch)
            cryptoFailure("out of memory");
    }

    ~Slot()
    {
        // Freeing a context cleanses its key schedule.
        EVP_CIPHER_CTX_free(ctr);
        EVP_CIPHER_CTX_free(ecb);
        OPENSSL_cleanse(scratch, kScratchBlocks * 16);
        std::free(scratch);
        OPENSSL_cleanse(key, sizeof key);
    }

    void setKey(const unsigned char *key16)
    {
        // Both contexts get the key but no IV, since each counter-mode call sets its own counter.
        if (EVP_EncryptInit_ex2(ctr, ctrCipher(), key16, nullptr, nullptr) != 1 ||
            EVP_EncryptInit_ex2(ecb, ecbCipher(), key16, nullptr, nullptr) != 1 ||
            EVP_CIPHER_CTX_set_padding(ecb, 0) != 1)
            cryptoFailure("key setup");
        std::memcpy(key, key16, 16);
        keyed = true;
    }
};

namespace
{
struct Pool
{
    std::mutex mutex; // pthread-based, so sanitizer builds see the locking
    std::vector<ZELAes::Lease::Slot *> contexts;
    // Counts pooled leases rather than time; it advances under the mutex, so each pooled lease
    // gets a distinct lastUse.
    unsigned long long clock = 0;
};

Pool &pool()
{
    // Never destroyed: pool threads may still finish work while the process exits.
    static Pool *p = new Pool;
    return *p;
}
} // namespace

// Looks for a slot in this order: an idle one already holding the key, the idle one unused for
// longest, a new pooled one, and last a private one. With idle slots last used at 5 and 9 and
// neither holding the key, the one at 5 is re-keyed.
ZELAes::Lease::Lease(const unsigned char *key16, Kind kind) : m_slot(nullptr), m_private(kind == Private)
{
    if (!m_private)
    {
        Pool &p = pool();
        Slot *idle = nullptr;
        {
            std::lock_guard<std::mutex> lock(p.mutex);
            for (Slot *s : p.contexts)
            {
                // A busy slot belongs to another lease even if its key matches, so two threads
                // using one key get separate contexts.
                if (s->busy || s->discard)
                    continue;
                // The key bytes are uninitialized until setKey has run, so keyed must be tested
                // first.
                if (s->keyed && CRYPTO_memcmp(s->key, key16, 16) == 0)
                {
                    m_slot = s;
                    break;
                }
                if (!idle || s->lastUse < idle->lastUse)
                    idle = s;
            }
            // The pool grows only when no slot is idle, so its size follows the number of
            // simultaneous leases, up to kMaxPooled.
            if (!m_slot && !idle && p.contexts.size() < kMaxPooled)
            {
                idle = new Slot;
                p.contexts.push_back(idle);
            }
            if (!m_slot)
                m_slot = idle;
            if (m_slot)
            {
                // Marked before the lock is released; otherwise another lease could choose the
                // same slot.
                m_slot->busy = true;
                m_slot->lastUse = ++p.clock;
            }
        }
        if (m_slot)
        {
            if (!m_slot->keyed || CRYPTO_memcmp(m_slot->key, key16, 16) != 0)
                m_slot->setKey(key16);
            return;
        }
        m_private = true; // every pooled context is in use
    }
    m_slot = new Slot;
    m_slot->setKey(key16);
}

// A pooled slot normally stays keyed for the next lease with the same bytes. A private slot was
// never listed in the pool, so it is deleted without taking the lock.
ZELAes::Lease::~Lease()
{
    if (m_private)
    {
        delete m_slot;
        return;
    }
    Pool &p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    m_slot->busy = false;
    if (m_slot->discard)
    {
        // The pointer leaves the list before the slot is deleted, so no later scan can reach freed
        // memory.
        p.contexts.erase(std::remove(p.contexts.begin(), p.contexts.end(), m_slot), p.contexts.end());
        delete m_slot;
    }
}

namespace
{
// Frees the idle slots that match and marks the busy ones, whose leases free them. Under the pool's lock.
template <typename Match> void dropSlots(Pool &p, Match match)
{
    std::vector<ZELAes::Lease::Slot *> kept;
    kept.reserve(p.contexts.size());
    for (ZELAes::Lease::Slot *s : p.contexts)
    {
        if (!match(s))
            kept.push_back(s);
        else if (s->busy)
        {
            // The slot stays listed, so it still counts towards kMaxPooled, but no new lease will
            // choose it.
            s->discard = true;
            kept.push_back(s);
        }
        else
            delete s;
    }
    p.contexts.swap(kept);
}
} // namespace

void ZELAes::forgetKey(const unsigned char *key16)
{
    Pool &p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    dropSlots(p, [key16](const Lease::Slot *s) { return s->keyed && CRYPTO_memcmp(s->key, key16, 16) == 0; });
}

void ZELAes::clearPool()
{
    Pool &p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    dropSlots(p, [](const Lease::Slot *) { return true; });
}

// Counts busy slots too, including those marked for discard, so the number may fall only once
// their leases end.
size_t ZELAes::pooledContextCount(const unsigned char *key16)
{
    Pool &p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (!key16)
        return p.contexts.size();
    return size_t(std::count_if(p.contexts.begin(), p.contexts.end(), [key16](const Lease::Slot *s) {
        return s->keyed && CRYPTO_memcmp(s->key, key16, 16) == 0;
    }));
}

// Encrypts in place; counter mode is its own inverse, so the same call decrypts. The context
// carries the counter on from one part to the next.
void ZELAes::Lease::ctrXor(const unsigned char *counter16, unsigned char *data, size_t length)
{
    // Only the counter changes: the key schedule set up with the slot stays.
    if (EVP_EncryptInit_ex2(m_slot->ctr, nullptr, nullptr, counter16, nullptr) != 1)
        cryptoFailure("counter setup");
    while (length > 0)
    {
        size_t part = length < kMaxUpdate ? length : kMaxUpdate;
        int out = 0;
        if (EVP_EncryptUpdate(m_slot->ctr, data, &out, data, int(part)) != 1 || size_t(out) != part)
            cryptoFailure("counter mode");
        data += part;
        length -= part;
    }
}

void ZELAes::Lease::ctrKeystream(const unsigned char *counter16, unsigned char *out, size_t length)
{
    // Encrypting zeros yields the bare keystream. Requests longer than this array are served in
    // several parts without resetting the counter.
    static const unsigned char zeros[kScratchBlocks * 16] = {};
    if (EVP_EncryptInit_ex2(m_slot->ctr, nullptr, nullptr, counter16, nullptr) != 1)
        cryptoFailure("counter setup");
    while (length > 0)
    {
        size_t part = length < sizeof zeros ? length : sizeof zeros;
        int written = 0;
        if (EVP_EncryptUpdate(m_slot->ctr, out, &written, zeros, int(part)) != 1 || size_t(written) != part)
            cryptoFailure("counter mode");
        out += part;
        length -= part;
    }
}

// Splits the range into a partial first block and the rest. Offset 20 with length 30 gives block
// 1, position 4: 12 bytes go through tmp, then the remaining 18 start at block 2. A 64-bit offset
// keeps the block number below 2^60, so the count does not carry into high8.
void ZELAes::Lease::ctrXorAt(const unsigned char *high8, unsigned long long offset, unsigned char *data, size_t length)
{
    if (length == 0)
        return;
    unsigned char counter[16];
    std::memcpy(counter, high8, 8);
    unsigned long long block = offset / 16;
    size_t within = size_t(offset % 16);
    if (within != 0)
    {
        // The first, partial block: lay its bytes at their place in a whole block.
        unsigned char tmp[16] = {};
        // A short range may end inside this same block: position 4 with length 5 takes 5 bytes,
        // not 12.
        size_t take = 16 - within < length ? 16 - within : length;
        std::memcpy(tmp + within, data, take);
        qToBigEndian<quint64>(block, counter + 8);
        ctrXor(counter, tmp, 16);
        std::memcpy(data, tmp + within, take);
        // Besides the data, tmp holds raw keystream where it was zero, so it is wiped.
        OPENSSL_cleanse(tmp, sizeof tmp);
        data += take;
        length -= take;
        ++block;
        if (length == 0)
            return;
    }
    qToBigEndian<quint64>(block, counter + 8);
    ctrXor(counter, data, length);
}

// Works on whole blocks only, so each update must return exactly as many bytes as it was given;
// anything else is treated as a failure.
void ZELAes::Lease::ecbEncrypt(unsigned char *blocks, size_t count)
{
    size_t length = count * 16;
    while (length > 0)
    {
        size_t part = length < kMaxUpdate ? length : kMaxUpdate;
        int out = 0;
        if (EVP_EncryptUpdate(m_slot->ecb, blocks, &out, blocks, int(part)) != 1 || size_t(out) != part)
            cryptoFailure("block mode");
        blocks += part;
        length -= part;
    }
}

// The pointer is valid only while the lease lives. The content is unspecified when a lease begins,
// so write before reading.
unsigned char *ZELAes::Lease::scratch()
{
    return m_slot->scratch;
}

size_t ZELAes::Lease::scratchBlocks()
{
    return kScratchBlocks;
}
