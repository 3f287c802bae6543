#pragma once

#include <QtGlobal>

// The desktop's own idle time: how long ago the user last pressed a key or moved or clicked the mouse
// anywhere in the session, in whatever program. Typing in the program that shows an opened file is no
// input of this window, so the idle lock asks here while such files are open.
class DesktopIdle
{
public:
    DesktopIdle() = delete;

    // Milliseconds since the session's last keyboard or mouse input; -1 where the desktop does not tell
    // (no X11 display, or no screen-saver extension or library there).
    static qint64 idleMs();
};
