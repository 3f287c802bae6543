#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "vault/zelvault.h"

#include <QString>
#include <QUuid>

// How opening an existing vault folder with the user's key ended.
enum class ZELVaultOpenResult
{
    Opened,        // key proven, and (for open) the vault loaded
    NoVault,       // no folder, or one of "index.dat", "version.dat", "keychain.dat" is not a file in it
    Damaged,       // a vault file cannot be read, holds no vault key, or the root index does not load
    WrongPassword, // the key chain's key does not unwrap to a key that opens "index.dat"
    NotEncrypted,  // "index.dat" is stored without encryption, so it proves no password
};

// Opening a vault folder that already exists: the version file, the vault key under the empty name in
// the key chain, unwrapped with the user key, proven on the root index, then the load. First run,
// adoption, restore and the new-drive wizard call it; they only ask for the password and show the result.
class ZELVaultOpener
{
public:
    ZELVaultOpener() = delete;

    // What a proven folder says about itself: its version file and its unwrapped vault key.
    struct Proof
    {
        quint32 formatVersion = 0;
        QUuid id;
        ZELVaultType type = ZELVaultUndefined;
        ZELCipher cipher = ZELCipherNone;
        QString name;
        ZELKey vaultKey;
    };

    // Reads and proves the folder without touching the item tree, for callers that check the vault's id
    // and name before it joins the list. *proof is filled only on Opened. Writes nothing.
    static ZELVaultOpenResult prove(const QString &folder, const ZELKey &userKey, Proof *proof);

    // The whole open of an unloaded vault object on its folder: version file into the vault, proof, then
    // the vault key set and the root index loaded. On any other result the vault is left unloaded and
    // without the real key. Takes the vault's lock while loading; may run on a worker thread.
    static ZELVaultOpenResult open(ZELVault *vault, const ZELKey &userKey);

    // The text a log line uses for a result.
    static const char *name(ZELVaultOpenResult result);
};
