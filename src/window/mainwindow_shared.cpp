#include "window/mainwindow_shared.h"

QString MainWindowShared::curLanguage;
