#pragma once

#include <QString>

// The main window's statics that lower layers read. They live apart from the window so that the core,
// vault and view code (and their tests) link without it; MainWindow derives from this struct, so the
// window's own code reaches them as MainWindow::curLanguage and so on.
struct MainWindowShared
{
    // Current interface language code; empty when none has been chosen.
    static QString curLanguage;

    // Backups: 0 the application's data folder, 1 the Documents folder; the folder backups go to; whether old
    // backups are pruned and how many are kept.
    static int backupLocation;
    static QString backupPath;
    static bool retentionBackup;
    static int numberOfBackups;
    // The mount location option (0 none, 1 path); stored, read back, acted on nowhere else.
    static int mountType;
};
