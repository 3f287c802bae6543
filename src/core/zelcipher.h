#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QString>

// A vault's cipher identifier; stored in data streams as qint32. Every identifier uses AES-128 with the
// schedule of the key's first 16 bytes; the larger ones are this program's own layered variants that mix
// further 16-byte slices of the 128-byte key into the counter blocks (not standard AES key sizes).
enum ZELCipher : qint32
{
    ZELCipherNone = 0,
    ZELCipherAES128 = 1,
    ZELCipherAES256 = 2,
    ZELCipherAES512 = 3,
    ZELCipherAES1024 = 4,
};
Q_DECLARE_METATYPE(ZELCipher)

QDataStream &operator<<(QDataStream &stream, const ZELCipher &cipher);
QDataStream &operator>>(QDataStream &stream, ZELCipher &cipher);

class ZELCiphers
{
public:
    // The cipher of the vault registry and the default for new vaults.
    static ZELCipher platform_preferred_cipher();
    // Keystream layers (length in bits / 128) of a known identifier 1 to 4; 0 for any other, without a
    // log record (for the engine, which must not log per block).
    static int layers(ZELCipher cipher);
};

class ZELCipherProps
{
public:
    // An identifier other than 1 to 4 gives an empty name and length 0, with an Error record.
    explicit ZELCipherProps(ZELCipher cipher);

    int lengthInBits() const { return m_bits; }
    QString toString() const { return m_name; }

private:
    QString m_name;
    int m_bits;
};
