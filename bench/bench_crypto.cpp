// Throughput of the content engine against raw OpenSSL AES-128-CTR over the same 64 KiB buffer, and the
// cost of one password derivation. Figures are ratios to the raw figure measured in the same run, so
// they hold on any machine.
#include "core/zelcrypto.h"
#include "core/zelkey.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>

namespace
{
const int kBlock = 64 * 1024;
const qint64 kBytesPerRun = qint64(64) * 1024 * 1024;
const int kRounds = 25;

unsigned char *u(QByteArray &b)
{
    return reinterpret_cast<unsigned char *>(b.data());
}

// Bytes per second of one run: the engine at consecutive file offsets, as the file workers call it.
double engineRun(QByteArray &buffer, ZELCipher cipher, const ZELKey &key, const unsigned char *iv)
{
    QElapsedTimer timer;
    timer.start();
    unsigned long long offset = 512;
    for (qint64 done = 0; done < kBytesPerRun; done += kBlock, offset += kBlock)
        ZELCrypto::encryptBlock(u(buffer), kBlock, offset, iv, cipher, key);
    return double(kBytesPerRun) / (double(timer.nsecsElapsed()) / 1e9);
}

double rawRun(QByteArray &buffer, const ZELKey &key, const unsigned char *iv)
{
    EVP_CIPHER *ctr = EVP_CIPHER_fetch(nullptr, "AES-128-CTR", nullptr);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    unsigned char counter[16] = {};
    std::copy(iv, iv + 8, counter);
    EVP_EncryptInit_ex2(ctx, ctr, key.constData(), counter, nullptr);
    QElapsedTimer timer;
    timer.start();
    int out = 0;
    for (qint64 done = 0; done < kBytesPerRun; done += kBlock)
        EVP_EncryptUpdate(ctx, u(buffer), &out, u(buffer), kBlock);
    double rate = double(kBytesPerRun) / (double(timer.nsecsElapsed()) / 1e9);
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(ctr);
    return rate;
}
} // namespace

int main()
{
    const ZELKey key;
    QByteArray iv;
    ZELCrypto::generateIV(iv);
    const unsigned char *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    QByteArray buffer(kBlock, '\x5a');

    // Best of several interleaved rounds, so a busy machine disturbs both sides alike.
    double raw = 0;
    double engine[5] = {};
    rawRun(buffer, key, ivBytes); // warm up
    for (int round = 0; round < kRounds; ++round)
    {
        raw = std::max(raw, rawRun(buffer, key, ivBytes));
        for (int cipher = 1; cipher <= 4; ++cipher)
            engine[cipher] = std::max(engine[cipher], engineRun(buffer, ZELCipher(cipher), key, ivBytes));
    }
    for (int cipher = 1; cipher <= 4; ++cipher)
        std::printf("cipher %d: %.2f of raw AES-128-CTR (%.1f GB/s raw)\n", cipher, engine[cipher] / raw, raw / 1e9);

    const int derivations = 50;
    QElapsedTimer timer;
    timer.start();
    int sink = 0;
    for (int i = 0; i < derivations; ++i)
        sink += ZELKey::pbkdf2(QStringLiteral("correct horse battery %1").arg(i), 128).at(0);
    double ms = double(timer.nsecsElapsed()) / 1e6 / derivations;
    std::printf("password derivation: %.2f ms (8008 MD5 digests)%s\n", ms, sink == 12345678 ? " " : "");
    return 0;
}
