#include "window/mainwindow_shared.h"

QString MainWindowShared::curLanguage;
QString MainWindowShared::updateReleaseNote;
QString MainWindowShared::updateVer;
QString MainWindowShared::updateLink;
ZELKey MainWindowShared::key;
QString MainWindowShared::backupPath;
int MainWindowShared::vaultCipher = ZELCipherAES128;
