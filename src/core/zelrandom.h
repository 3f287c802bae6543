#pragma once

// The one cryptographic random source of the program (keys, IVs). Tests replace it to script draws or
// to make it fail; production always uses OpenSSL's RAND_bytes.
class ZELRandom
{
public:
    // Fills `length` bytes; false when the source could not deliver them.
    using Source = bool (*)(unsigned char *out, int length);

    static bool bytes(unsigned char *out, int length);
    // The same for values that must never repeat but need not stay secret (the IVs of content files): drawn a few
    // hundred bytes at a time, as each draw from OpenSSL asks the system for the process id (fork safety), which
    // cost one system call per small file. A process made by fork draws afresh. A test source is asked each time.
    static bool nonce(unsigned char *out, int length);

    // nullptr restores RAND_bytes.
    static void setSource(Source source);
};
