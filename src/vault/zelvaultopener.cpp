#include "vault/zelvaultopener.h"

#include "core/fileutils.h"
#include "core/zelcheckword.h"
#include "core/zelcryptofile.h"
#include "core/zelexception.h"
#include "core/zelkeychain.h"
#include "core/zellogger.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace
{
const char kIndexName[] = "index.dat";
const char kVersionName[] = "version.dat";
const char kKeyChainName[] = "keychain.dat";

QString inFolder(const QString &folder, const char *name)
{
    return folder + QLatin1Char('/') + QLatin1String(name);
}

bool hasVaultFiles(const QString &folder)
{
    for (const char *name : {kIndexName, kVersionName, kKeyChainName})
        if (!QFileInfo(inFolder(folder, name)).isFile())
            return false;
    return true;
}

// version.dat as the vault writes it; a short or foreign file is damage, never format 0 with a null id.
bool readHeader(const QString &folder, ZELVaultOpener::Proof *proof)
{
    QFile file(inFolder(folder, kVersionName));
    if (!Cindral::FileUtils::openRegularForRead(file))
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    in >> proof->formatVersion >> proof->id >> proof->type >> proof->cipher >> proof->name;
    return in.status() == QDataStream::Ok && proof->formatVersion >= 1 && proof->formatVersion <= 3 &&
           !proof->id.isNull();
}

// The cipher named in the root index's plain block, or -1 when the block is short or no metadata stream.
qint64 storedIndexCipher(const QString &indexPath)
{
    QFile file(indexPath);
    if (!Cindral::FileUtils::openRegularForRead(file))
        return -1;
    const QByteArray block = file.read(12);
    if (block.size() < 12 || qFromLittleEndian<quint32>(block.constData()) != ZELCheckWord)
        return -1;
    return qint32(qFromLittleEndian<quint32>(block.constData() + 8));
}

// Key chain, unwrap and proof on the root index; *vaultKey holds the unwrapped key on Opened.
ZELVaultOpenResult unwrapAndProve(const QString &folder, const ZELKey &userKey, ZELKey *vaultKey)
{
    ZELKeyChain chain(inFolder(folder, kKeyChainName));
    ZELKey wrapped;
    if (chain.read() != 0 || chain.getKey(QString(), &wrapped) != 0)
    {
        ZLOG_ERROR << "unable to get key" << folder;
        return ZELVaultOpenResult::Damaged;
    }
    if (wrapped.decrypt(userKey) != 0)
    {
        ZLOG_ERROR << "unable to unwrap the vault key" << folder;
        return ZELVaultOpenResult::Damaged;
    }

    const QString indexPath = inFolder(folder, kIndexName);
    ZELCryptoFile index(indexPath);
    ZELCipher cipher = ZELCipherNone;
    unsigned int value = 0;
    const int opened = index.open(QIODevice::ReadOnly, &cipher, wrapped, &value);
    index.close();
    if (opened == ZELCryptoFile::Opened && cipher != ZELCipherNone)
    {
        *vaultKey = wrapped;
        return ZELVaultOpenResult::Opened;
    }
    // A plain stream proves no key; the stream says so by a result of its own (Unencrypted), and the plain
    // block's cipher is read as well for streams that end before it can tell.
    if (opened == ZELCryptoFile::Opened || opened == ZELCryptoFile::Unencrypted ||
        storedIndexCipher(indexPath) == ZELCipherNone)
    {
        ZLOG_ERROR << "root index is not encrypted" << indexPath;
        return ZELVaultOpenResult::NotEncrypted;
    }
    if (opened == ZELCryptoFile::WrongKey)
    {
        ZLOG_ERROR << "could not load vault, invalid password";
        return ZELVaultOpenResult::WrongPassword;
    }
    ZLOG_ERROR << "could not read index file. crypto read returned" << opened;
    return ZELVaultOpenResult::Damaged;
}
} // namespace

ZELVaultOpenResult ZELVaultOpener::prove(const QString &folder, const ZELKey &userKey, Proof *proof)
{
    if (!hasVaultFiles(folder))
        return ZELVaultOpenResult::NoVault;
    Proof found;
    if (!readHeader(folder, &found))
    {
        ZLOG_ERROR << "Cannot read version file" << inFolder(folder, kVersionName);
        return ZELVaultOpenResult::Damaged;
    }
    const ZELVaultOpenResult result = unwrapAndProve(folder, userKey, &found.vaultKey);
    if (result == ZELVaultOpenResult::Opened && proof)
        *proof = found;
    return result;
}

ZELVaultOpenResult ZELVaultOpener::open(ZELVault *vault, const ZELKey &userKey)
{
    if (!vault)
        return ZELVaultOpenResult::NoVault;
    const QString folder = vault->getFullPhysicalVaultPath();
    if (!hasVaultFiles(folder))
        return ZELVaultOpenResult::NoVault;
    // The vault's own reader also finishes an interrupted rewrite of the version file.
    if (vault->readVaultVersion() != 0)
        return ZELVaultOpenResult::Damaged;

    ZELKey vaultKey;
    ZELVaultOpenResult result = unwrapAndProve(folder, userKey, &vaultKey);
    if (result != ZELVaultOpenResult::Opened)
        return result;

    vault->setVaultKey(vaultKey);
    int loaded = 1;
    try
    {
        loaded = vault->load();
    }
    catch (const ZELException &e)
    {
        ZLOG_ERROR << "vault load failed:" << e.message();
    }
    catch (const std::exception &e)
    {
        ZLOG_ERROR << "vault load failed:" << e.what();
    }
    if (loaded == 0)
        return ZELVaultOpenResult::Opened;

    // The proof passed, so a failed load is damage below the root index's first block.
    result = loaded == ZELErrorCode::WrongKey ? ZELVaultOpenResult::WrongPassword : ZELVaultOpenResult::Damaged;
    if (vault->isLoaded())
        vault->unload();
    vault->setVaultKey(ZELKey());
    return result;
}

const char *ZELVaultOpener::name(ZELVaultOpenResult result)
{
    switch (result)
    {
    case ZELVaultOpenResult::Opened:
        return "opened";
    case ZELVaultOpenResult::NoVault:
        return "no vault";
    case ZELVaultOpenResult::Damaged:
        return "damaged";
    case ZELVaultOpenResult::WrongPassword:
        return "wrong password";
    case ZELVaultOpenResult::NotEncrypted:
        return "not encrypted";
    }
    return "unknown";
}
