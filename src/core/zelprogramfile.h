#pragma once

#include <QString>
#include <QStringList>

// Where the running program lies. A program folder ("Brelwick" on the drive) holds the program, its
// launcher, qt.conf and the libraries and Qt plugins it brings along. From a drive without execute bits (FAT
// mounted showexec) the launcher starts the program through the host's dynamic loader, so /proc/self/exe
// names the loader; the launcher hands the program's own path over in BRELWICK_PROGRAM.
class ZELProgramFile
{
public:
    ZELProgramFile() = delete;

    // The launcher's file name in a program folder.
    static QString launcherName();

    // Reads BRELWICK_PROGRAM once and takes it out of the environment, so that programs started from here
    // do not inherit it. It is kept only while the running executable is not that file itself. Call before
    // the application object exists.
    static void takeLauncherPath();

    // The running program's file, absolute and free of links.
    static QString path();
    // The folder holding it.
    static QString folder();
    // True when that folder is a program folder: it holds the launcher beside the program.
    static bool inProgramFolder();

    // The plugin folder named by qt.conf beside the program (its [Paths] Prefix and Plugins, relative to the
    // program's folder); empty without a qt.conf.
    static QString bundledPluginFolder();
    // Makes Qt load plugins from the bundled folder only. Qt reads qt.conf from the executable's folder
    // itself, which under the loader is the loader's folder. Call before and again after the application
    // object is made.
    static void useBundledPlugins();

    // Test programs only: the path that path() returns; empty restores the real one.
    static void setPathForTests(const QString &path);
};
