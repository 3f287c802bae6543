#pragma once

#include <QByteArray>

// Sealing data for someone who is not there to open it: whoever holds the public half of a pair can seal,
// only the private half opens. What the program takes while locked (when it holds no key that could read a
// vault) is sealed this way, under a pair whose private half is kept wrapped under the user key.
//
// X25519 with a fresh pair per sealed text, SHA-256 of the shared secret and both public halves as the key,
// AES-256-GCM. A sealed text: the sender's public half (32 bytes), the nonce (12), the cipher text, the tag (16).
class ZELSeal
{
public:
    ZELSeal() = delete;

    // A new pair (32 bytes each); false when the crypto library fails.
    static bool makePair(QByteArray *publicKey, QByteArray *privateKey);
    // Empty when the public half is not one or the crypto library fails.
    static QByteArray seal(const QByteArray &publicKey, const QByteArray &plain);
    // False for a sealed text that is damaged, cut or sealed for another pair.
    static bool open(const QByteArray &privateKey, const QByteArray &sealed, QByteArray *plain);

    // A secret kept under a key of any length (AES-256-GCM under SHA-256 of its bytes).
    static QByteArray wrap(const QByteArray &secret, const unsigned char *key, int keySize);
    // False when the key is not the one it was wrapped under, or the text is damaged.
    static bool unwrap(const QByteArray &wrapped, const unsigned char *key, int keySize, QByteArray *secret);

    // Overwrites the bytes before they go.
    static void cleanse(QByteArray &bytes);
};
