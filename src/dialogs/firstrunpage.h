#pragma once

class QDialog;
class QLabel;
class QString;

// The look the first-run pages share: tool-window flags, modality, and the branded title bar's icon and
// logo.
void setUpFirstRunPage(QDialog *page, QLabel *titleIcon, const QString &iconPath, QLabel *logo);
