#pragma once

// The one cryptographic random source of the program (keys, IVs). Tests replace it to script draws or
// to make it fail; production always uses OpenSSL's RAND_bytes.
class ZELRandom
{
public:
    // Fills `length` bytes; false when the source could not deliver them.
    using Source = bool (*)(unsigned char *out, int length);

    static bool bytes(unsigned char *out, int length);

    // nullptr restores RAND_bytes.
    static void setSource(Source source);
};
