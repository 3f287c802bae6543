#include "window/mainwindow_shared.h"

ZELKey MainWindowShared::key;
QString MainWindowShared::tempPath;
QString MainWindowShared::curLanguage;
QString MainWindowShared::mountPoint;
int MainWindowShared::backupLocation = 0;
QString MainWindowShared::backupPath;
int MainWindowShared::numberOfBackups = 5;
bool MainWindowShared::retentionBackup = false;
int MainWindowShared::mountType = 0;
int MainWindowShared::vaultCipher = ZELCipherAES128;
QString MainWindowShared::updateReleaseNote;
QString MainWindowShared::updateVer;
QString MainWindowShared::updateLink;
