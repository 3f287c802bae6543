#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

// How a key is made from a password. Only the first method exists; stored keys depend on it.
class ZELDerivationMethods
{
public:
    enum ZELKeyDerivationMethod
    {
        MD5Chain = 0,
    };
};

// A 128-byte key: random (vault master keys) or derived from a password (the user key). A value type:
// copies share the bytes until one side changes them. The bytes are zeroed when their last owner goes.
//
// Deliberately without a QDebug operator: keys are never logged.
class ZELKey
{
public:
    static constexpr int Size = 128;

    // A random key whose eight 16-byte blocks are pairwise different. Ends the process (status 0) when
    // the random source fails.
    ZELKey();
    explicit ZELKey(const QString &password,
                    ZELDerivationMethods::ZELKeyDerivationMethod method = ZELDerivationMethods::MD5Chain);
    ZELKey(const ZELKey &other) = default;
    ZELKey(ZELKey &&other) noexcept;
    ZELKey &operator=(const ZELKey &other);
    ZELKey &operator=(ZELKey &&other) noexcept;
    ~ZELKey();

    // 256 lower-case hex digits; two keys are the same key exactly when these are equal.
    QString toHex() const;
    // The first bits / 8 bytes (the share a cipher of that length uses).
    QByteArray deriveKey(int bits) const;

    // Wraps / unwraps this key in place under `wrapper`; the two are the same operation.
    int encrypt(ZELKey wrapper);
    int decrypt(ZELKey wrapper);

    const unsigned char *constData() const { return reinterpret_cast<const unsigned char *>(m_bytes.constData()); }
    int size() const { return m_bytes.size(); }

    // The password derivation (an MD5 chain of this program's own, not standard PBKDF2).
    static QByteArray pbkdf2(const QString &password, int length);

    friend QDataStream &operator<<(QDataStream &stream, const ZELKey &key);
    // A stored array that is not exactly 128 bytes is refused: the stream status becomes
    // ReadCorruptData and the key keeps its value.
    friend QDataStream &operator>>(QDataStream &stream, ZELKey &key);

private:
    void wipe();

    QByteArray m_bytes;
};
