#pragma once

#include <QByteArray>

namespace Cindral
{
// The most that one block in qCompress's form may inflate to when it holds an index: far above the
// largest folder a real vault keeps (a record of an average name takes about 170 bytes, so 256 MiB is
// some 1.5 million children in one folder), far below what would exhaust the memory of a small machine.
constexpr qint64 kIndexInflateCeiling = qint64(256) * 1024 * 1024;

// Inflates a block in qCompress's form (a 4-byte big-endian length, then a zlib stream) into *out.
// False, with *out empty, when the block is damaged, when it inflates to more or fewer bytes than its
// length says, or when that length is beyond `limit` or beyond what deflate can make of the bytes given
// (1032 bytes out for every byte in). Never allocates more than the stated length, so a block that lies
// about its length costs no more memory than an honest one.
bool inflateBounded(const QByteArray &block, qint64 limit, QByteArray *out);
// The same over `size` bytes at `block`. The storage *out already has is used again when it is large
// enough, so a caller that inflates many blocks one after the other allocates once.
bool inflateBounded(const char *block, qint64 size, qint64 limit, QByteArray *out);

// `data` as a block in qCompress's form, byte for byte what qCompress(data, level) gives. The deflate state of the
// calling thread is kept from one block to the next: qCompress makes one for each block, with a quarter MiB to allocate
// and clear, which in a save of many small indexes costs about as much as the compression.
QByteArray compressBlock(const QByteArray &data, int level);
} // namespace Cindral
