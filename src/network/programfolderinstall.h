#pragma once

#include <QString>

#include <functional>

// Puts a whole program folder where another one is, or where there is none: the copy is written under a
// temporary name beside the destination and renamed into place once every file of it is on the disk, so a
// drive pulled meanwhile holds the old folder, or none, or the whole new one. The folder it replaces is
// renamed aside first and removed only after the new one stands. Links to folders are not followed.
class ProgramFolderInstall
{
public:
    ProgramFolderInstall() = delete;

    // Copies one file; 0 when copied, otherwise the caller's own failure code.
    using CopyFile = std::function<int(const QString &source, const QString &destination)>;

    enum Code
    {
        Installed = 0,
        FolderNotMade = 2, // a folder of the copy cannot be created
        WriteFailed = 4    // a flush or a rename failed
    };
    struct Result
    {
        int code = Installed;  // a Code, or what copyFile returned
        QString failedPath;    // where it failed, named as in the destination
        bool replaced = false; // a folder stood at the destination before
    };

    static Result install(const QString &source, const QString &destination, const CopyFile &copyFile);

    // Reads and writes a file whole and flushes it to the disk; 0, or WriteFailed.
    static int copyFile(const QString &source, const QString &destination);
    // Flushes a folder's entries to the disk; true also where the file system cannot flush a folder by itself.
    static bool syncFolder(const QString &folder);

private:
    static int copyTree(const QString &source, const QString &destination, const CopyFile &copyFile,
                        QString *failedPath);
};
