#pragma once

#include <QPixmap>
#include <QString>

// The desktop's icon for a file type, chosen by the extension of fileName alone: a 64x64 pixmap with an
// alpha channel. An unknown or missing extension gives the generic file icon; never a null pixmap.
// GUI thread only.
QPixmap getPixMapForFile(const QString &fileName);

namespace Cindral
{
// Makes the freedesktop icon themes reachable when no desktop set a theme up (offscreen, bare X servers):
// adds the XDG data folders' "icons" to the search paths and picks an installed theme. Leaves a theme
// chosen by the desktop alone. Called by getPixMapForFile; safe to call repeatedly.
void ensureIconTheme();
} // namespace Cindral
