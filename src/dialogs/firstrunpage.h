#pragma once

class QDialog;
class QLabel;
class QPixmap;
class QString;
class QWidget;

// The look the first-run pages share: tool-window flags, modality, and the branded title bar's icon and
// logo (at the outer edge in a mirrored page too).
void setUpFirstRunPage(QDialog *page, QLabel *titleIcon, const QString &iconPath, QLabel *logo);
// A picture that points the way the text runs: turned around in a right-to-left page.
QPixmap pointingPixmap(const QWidget *page, const QString &path);
