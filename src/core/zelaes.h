#pragma once

#include <cstddef>

// AES-128 encryption primitives for the content engine, the metadata keystream and the key wrap.
//
// Building a key schedule for every 64 KiB block would cost as much as encrypting it, so a Lease takes a
// ready context for its 16 key bytes from a small process-wide pool: a context already keyed with the
// same bytes is reused as it stands, otherwise a free one is re-keyed. A lease is used by one thread at a
// time; the pool itself is thread-safe.
class ZELAes
{
public:
    enum Kind
    {
        Pooled,  // from the pool (the content engine and metadata streams)
        Private, // a context of its own, freed when the lease ends (one-off work such as the key wrap)
    };

    // Drops every pooled context keyed with these 16 bytes, cleansing its key and schedule (one in use is
    // dropped when its lease ends). Called when a key is replaced or destroyed.
    static void forgetKey(const unsigned char *key16);
    // Drops every pooled context the same way: at lock, no key schedule may stay in memory.
    static void clearPool();
    // For tests: how many contexts the pool holds (keyed with these 16 bytes, when given).
    static size_t pooledContextCount(const unsigned char *key16 = nullptr);

    class Lease
    {
    public:
        explicit Lease(const unsigned char *key16, Kind kind = Pooled);
        ~Lease();
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;

        // XORs `length` bytes with the standard AES-128 counter-mode keystream whose first block is
        // AES(counter) (the counter advances as one 128-bit big-endian number).
        void ctrXor(const unsigned char *counter16, unsigned char *data, size_t length);

        // XORs data lying at byte `offset` of a counter-mode stream whose block b has the counter
        // high8 || BE64(b); `offset` need not fall on a block boundary.
        void ctrXorAt(const unsigned char *high8, unsigned long long offset, unsigned char *data, size_t length);

        // Writes `length` bytes of that keystream itself (the encryption of zeros) to `out`.
        void ctrKeystream(const unsigned char *counter16, unsigned char *out, size_t length);

        // Encrypts `count` 16-byte blocks in place (AES-128 in ECB form, no padding).
        void ecbEncrypt(unsigned char *blocks, size_t count);

        // Scratch space of scratchBlocks() 16-byte blocks belonging to this lease.
        unsigned char *scratch();
        static size_t scratchBlocks();

        struct Slot;

    private:
        Slot *m_slot;
        bool m_private;
    };
};
