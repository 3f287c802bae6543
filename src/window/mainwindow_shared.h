#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"

#include <QString>

// The main window's statics: the user key and its copies of settings. Nothing below the window reads them
// here: the window hands a lower class what it needs (a parameter, or a small object of references that
// reads them live). MainWindow derives from this struct, so the window's own code reaches them as
// MainWindow::curLanguage and so on; the window's helpers (the problem report's sender) and their tests
// reach them without the whole window.
struct MainWindowShared
{
    // The user key derived from the password; random until the first run or a login replaces it.
    static ZELKey key;
    // This run's private folder for decrypted working copies (one per drive); empty until start-up sets it.
    static QString tempPath;
    // Current interface language code; empty when none has been chosen.
    static QString curLanguage;
    // Mount point, ending in "/", of the drive the program runs from; empty when it runs from none.
    static QString mountPoint;
    // Backup options (settings BackupLocation, NumberOfBackups, RetentionBackup) and the backup folder.
    static int backupLocation;
    static QString backupPath;
    static int numberOfBackups;
    static bool retentionBackup;
    // Setting MountType, shown and changed only by the options.
    static int mountType;
    // Cipher identifier of the vault in view.
    static int vaultCipher;
    // What the last successful update check offered: release notes, version text and package address.
    static QString updateReleaseNote;
    static QString updateVer;
    static QString updateLink;
};
