#pragma once

#include <QDataStream>
#include <QFile>
#include <QObject>
#include <QString>

// Unpacks a folder archive (the format of the application's update package): a plain sequence of
// records, each one file of the packed tree, compressed, or one symbolic link.
class FolderCompressor : public QObject
{
    Q_OBJECT

public:
    explicit FolderCompressor(QObject *parent = nullptr);

    // Empties the destination folder and unpacks every record into it. False on the first failure,
    // keeping what was written before it. Records that would leave the destination (a ".." part, a
    // path that leads outside through a link, a link pointing outside), records declaring more than
    // maxUncompressedSize bytes and archives of more than maxEntries records or declaring more than
    // maxUnpackedSize bytes in all are refused. A record is inflated no further than it declares: one
    // whose content is damaged or longer than declared is written empty.
    bool decompressFolder(const QString &archivePath, const QString &destinationFolder);

    // True when the path, with every link on it resolved, lies below the folder (itself resolved).
    static bool liesInside(const QString &folder, const QString &path);

    static constexpr quint32 maxUncompressedSize = 512u * 1024u * 1024u;
    // The program folder is some 80 MB in a few hundred files.
    static constexpr qint64 maxUnpackedSize = qint64(1024) * 1024 * 1024;
    static constexpr qint64 maxEntries = 100000;

private:
    QFile m_file;
    QDataStream m_stream;
};
