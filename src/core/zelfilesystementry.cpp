/*
 * Writes and reads one registry record as seven fields in a fixed order.
 */
#include "core/zelfilesystementry.h"

QDataStream &operator<<(QDataStream &stream, const ZELFileSystemEntry &entry)
{
    return stream << entry.id << entry.location << entry.name << entry.path << entry.kind << entry.key << entry.cipher;
}

QDataStream &operator>>(QDataStream &stream, ZELFileSystemEntry &entry)
{
    // Building this record draws a random key, which the read then replaces.
    ZELFileSystemEntry read;
    // Must mirror the order of operator<<.
    stream >> read.id >> read.location >> read.name >> read.path >> read.kind >> read.key >> read.cipher;
    // A half-read record never replaces the caller's.
    if (stream.status() == QDataStream::Ok)
        entry = read;
    return stream;
}
