#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"

#include <QByteArray>
#include <QtGlobal>

// Block encryption by file offset. Both keystreams XOR a byte with a keystream byte chosen by the byte's
// file offset, so encrypting and decrypting are one operation and data may be processed in pieces of
// any size at any offset.
class ZELCrypto
{
public:
    // 8 random bytes followed by 8 zero bytes; 1 (iv unchanged) when the random source fails.
    static int generateIV(QByteArray &iv);

    // The content keystream (content files, their header fields, the backup check word): XORs `length`
    // bytes in place, the first lying at file offset `offset`; only iv[0..7] is used. Cipher 0 leaves
    // the data unchanged. Returns 0; 1 (data unchanged, Error record) for an identifier outside 0 to 4.
    static int encryptBlock(unsigned char *data, int length, unsigned long long offset, const unsigned char *iv,
                            ZELCipher cipher, const ZELKey &key);
    static int decryptBlock(unsigned char *data, int length, unsigned long long offset, const unsigned char *iv,
                            ZELCipher cipher, const ZELKey &key);

    // The metadata keystream (the payload of encrypted metadata streams): XORs `length` bytes in place,
    // the first at absolute file offset `offset`, with `layers` counter-mode layers (0 to 8; 0 leaves
    // the data unchanged) under AES-128 of share[0..15]; `share` is the key's first layers * 16 bytes
    // (ZELKey::deriveKey of the cipher's bit length) and iv8 the stream's 8-byte IV. Returns 0; 1 (data
    // unchanged, Error record) when the share is shorter than the layers need or layers is above 8.
    static int metaKeystreamXor(unsigned char *data, qint64 length, quint64 offset, const unsigned char *iv8,
                                int layers, const QByteArray &share);
};
