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
    // path that leads outside through a link, a link pointing outside) and records declaring more than
    // maxUncompressedSize bytes are refused.
    bool decompressFolder(const QString &archivePath, const QString &destinationFolder);

    // True when the path, with every link on it resolved, lies below the folder (itself resolved).
    static bool liesInside(const QString &folder, const QString &path);

    static constexpr quint32 maxUncompressedSize = 512u * 1024u * 1024u;

private:
    QFile m_file;
    QDataStream m_stream;
};
