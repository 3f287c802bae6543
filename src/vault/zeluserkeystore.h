#pragma once

#include "core/zelkey.h"

#include <QString>
#include <QStringList>

class ZELVault;

// The user key's hold on the vault keys: proving a key on an encrypted metadata file, wrapping a vault key
// into its key chain, and moving everything the user password protects to a new password in one step. It
// shows nothing and keeps no key: the window asks for the passwords, words the errors and holds the user key.
class ZELUserKeyStore
{
public:
    ZELUserKeyStore() = delete;

    // Opens the file (the vault list, or a vault's "index.dat") as an encrypted metadata stream under the
    // key and closes it again: 0 the key matches, 4 wrong key, other codes an unreadable file.
    static int checkPassword(const QString &path, const ZELKey &key);
    // A vault's key wrapped under the user key, stored under the empty name in its key chain; false when
    // the key could not be wrapped or the key chain could not be written (the file is then left as it was).
    static bool storeWrappedKey(ZELVault *vault, const ZELKey &userKey);

    enum RewrapResult
    {
        RewrapNoKey,     // the key chain holds no vault key (or cannot be read)
        RewrapNotProven, // the vault key does not unwrap under the old key to one that opens the index
        RewrapFailed,    // proven, but the key chain could not be written (the file is left as it was)
        RewrapDone
    };
    // Writes the key chain with the vault key re-wrapped from the old to the new password key beside the
    // chain, after proving the old wrapping on the vault's index file; *staged names the replacement.
    static RewrapResult stageRewrappedKey(const QString &keyChainFile, const QString &indexFile, const ZELKey &oldKey,
                                          const ZELKey &newKey, QString *staged);
    // The same for a key chain that follows the password but is still wrapped under an earlier one: the
    // vault key comes from the vault list and is proven on the index before it is wrapped anew.
    static RewrapResult stageWrappedKey(const QString &keyChainFile, const QString &indexFile, const ZELKey &vaultKey,
                                        const ZELKey &newKey, QString *staged);

    // One change of the user password.
    struct PasswordChange
    {
        QString settingsFolder;     // holds the vault list, the settings file and the change's journal
        QString defaultVaultFolder; // the drive's own vault, whose key chain follows the password too
        ZELKey oldKey;              // already proven on the vault list
        ZELKey newKey;
        // On the login page the list in memory holds the lock's stand-in keys (or nothing, before the
        // first login): everything the change writes then comes from the drive's own list.
        bool fromDrive = false;
        QString previousHint;
        QString hint;
    };
    enum ChangeResult
    {
        Changed,        // decided; a step that failed after the decision is finished at the next start
        ListNotRead,    // the drive's vault list could not be read (listError holds the reason)
        ListNotWritten, // the vault list could not be staged under the new key
        HintNotStored,  // the settings with the new hint could not be staged
        NotRecorded,    // the settings or the journal could not be written
    };
    struct ChangeOutcome
    {
        ChangeResult result = NotRecorded;
        int listError = 0;
        // The vaults (names, or folder names) whose key chains could not be re-wrapped.
        QStringList notRewrapped;
    };
    // Stages the list, the hint and the key chain of every vault wrapped under the old password beside their
    // files, then one journal decides and the renames follow: a crash leaves all of them under the old
    // password or all under the new one. Anything but Changed leaves the old password in force and nothing
    // staged behind.
    static ChangeOutcome changePassword(const PasswordChange &change);

    // After a login: the key chains that earlier changes could not re-wrap are wrapped under the user key
    // now, where there is room. Returns the names of the vaults whose key chains still could not be written.
    static QStringList rewrapKeyChainsBehind(const ZELKey &userKey);

    // The journal of a password change in the settings folder.
    static QString passwordJournal(const QString &settingsFolder);
};
