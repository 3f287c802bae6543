/*
 * Stores cipher identifiers in data streams and maps each to its layer count, name and length in
 * bits.
 */
#include "core/zelcipher.h"

#include "core/zellogger.h"

QDataStream &operator<<(QDataStream &stream, const ZELCipher &cipher)
{
    // The cast selects the stream's own qint32 operator; without it this function would call
    // itself.
    return stream << qint32(cipher);
}

QDataStream &operator>>(QDataStream &stream, ZELCipher &cipher)
{
    qint32 value = 0;
    stream >> value;
    // After a failed read the caller's value stays unchanged. The number is not checked against
    // the known identifiers.
    if (stream.status() == QDataStream::Ok)
        cipher = ZELCipher(value);
    return stream;
}

ZELCipher ZELCiphers::platform_preferred_cipher()
{
    return ZELCipherAES128;
}

int ZELCiphers::layers(ZELCipher cipher)
{
    switch (cipher)
    {
    case ZELCipherAES128:
        return 1;
    case ZELCipherAES256:
        return 2;
    case ZELCipherAES512:
        return 4;
    case ZELCipherAES1024:
        return 8;
    default:
        return 0;
    }
}

ZELCipherProps::ZELCipherProps(ZELCipher cipher) : m_bits(0)
{
    switch (cipher)
    {
    case ZELCipherAES128:
        m_name = QStringLiteral("AES128");
        break;
    case ZELCipherAES256:
        m_name = QStringLiteral("AES256");
        break;
    case ZELCipherAES512:
        m_name = QStringLiteral("AES512");
        break;
    case ZELCipherAES1024:
        m_name = QStringLiteral("AES1024");
        break;
    default:
        ZLOG_ERROR << "unknown cipher" << int(cipher);
        return;
    }
    // Four layers, for example, give 512 bits.
    m_bits = ZELCiphers::layers(cipher) * 128;
}
