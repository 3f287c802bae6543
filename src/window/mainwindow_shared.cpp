#include "window/mainwindow_shared.h"

QString MainWindowShared::curLanguage;
int MainWindowShared::backupLocation = 0;
QString MainWindowShared::backupPath;
bool MainWindowShared::retentionBackup = false;
int MainWindowShared::numberOfBackups = 5;
int MainWindowShared::mountType = 0;
