#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"
#include "sync/restorewizard.h"

#include <QString>

namespace sync_test
{
// What the window hands the restore wizard; the cases change the values as the window would.
struct RestoreOpener
{
    ZELKey userKey;
    QString backupPath;
    int vaultCipher = ZELCipherAES128;
    RestoreWizard::Session session() const { return {userKey, backupPath, vaultCipher}; }
};

// One per test program, as the window's values are one per program.
inline RestoreOpener &opener()
{
    static RestoreOpener values;
    return values;
}
} // namespace sync_test
