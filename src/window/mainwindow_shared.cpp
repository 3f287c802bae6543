/*
 * Holds the storage of the window's static values; the backup options and the mount type start
 * from the absent() value of their setting keys, so they are set before readSettings runs for the
 * first time.
 */
#include "window/mainwindow_shared.h"

#include "core/zelsettingkeys.h"

ZELKey MainWindowShared::key;
QString MainWindowShared::tempPath;
QString MainWindowShared::curLanguage;
QString MainWindowShared::mountPoint;
int MainWindowShared::backupLocation = ZELSettingKeys::BackupLocation.absent();
QString MainWindowShared::backupPath;
int MainWindowShared::numberOfBackups = ZELSettingKeys::NumberOfBackups.absent();
bool MainWindowShared::retentionBackup = ZELSettingKeys::RetentionBackup.absent();
int MainWindowShared::mountType = ZELSettingKeys::MountType.absent();
int MainWindowShared::vaultCipher = ZELCipherAES128;
QString MainWindowShared::updateReleaseNote;
QString MainWindowShared::updateVer;
QString MainWindowShared::updateLink;
