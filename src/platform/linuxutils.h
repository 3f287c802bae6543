#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Desktop services behind Utils: the vault folder icon as Linux file managers read it, and the state of
// the mouse buttons.
class LinuxUtils
{
public:
    LinuxUtils() = delete;

    // The vault picture goes into the folder once (as "tulp_vault.icns", the file vault folders have
    // always carried, and "tulp_vault.png", which Linux file managers can show), then becomes the folder's
    // custom icon. Nothing is reported: a folder whose icon cannot be set keeps its standard icon.
    static void setVaultDirIcon(const QString &folder);

    // Makes the picture file inside the folder its custom icon: "Icon=./<file>" in the [Desktop Entry]
    // group of the folder's ".directory" (other groups and keys are kept), and, when that changed, the
    // desktop's own metadata as a best effort. True when done or when nothing had to change; false when
    // the ".directory" file could not be read or written.
    static bool setAsCustomIconForDirectory(const QString &folder, const QString &iconFileName);

    // The ".directory" text with the icon set, or the text unchanged when it already names that icon.
    static QByteArray withIcon(const QByteArray &directoryFile, const QString &iconValue);

    // The pressed mouse buttons as a bit mask: bit 0 the primary button, bit 1 the secondary, bit 2 the
    // middle one.
    static int getMouseState();

    // Starts a helper program detached, never through a shell; false when it could not be started.
    // Tests replace it to see the calls; an empty function restores the real one.
    using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
    static void setProgramStarter(ProgramStarter starter);
};
