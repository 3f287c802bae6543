#pragma once

#include "core/zelcipher.h"
#include "core/zelkey.h"

#include <QString>

// The main window's statics that lower layers read. They live apart from the window so that the core,
// vault and view code (and their tests) link without it; MainWindow derives from this struct, so the
// window's own code reaches them as MainWindow::curLanguage and so on.
struct MainWindowShared
{
    // Current interface language code; empty when none has been chosen.
    static QString curLanguage;
    // What the last successful update check offered: release notes, version text and package address.
    static QString updateReleaseNote;
    static QString updateVer;
    static QString updateLink;
    // The user key of the current login: it wraps every vault key and encrypts the vault list.
    static ZELKey key;
    // The backup root: one folder per vault id below it.
    static QString backupPath;
    // The cipher of the vault in view.
    static int vaultCipher;
};
