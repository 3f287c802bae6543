#include "core/boundedinflate.h"

#include <zlib.h>

#include <limits>

namespace Cindral
{
namespace
{
// Deflate codes at most 258 bytes in one symbol of at least two bits: no stream inflates further.
constexpr qint64 kDeflateMaxRatio = 1032;
} // namespace

bool inflateBounded(const QByteArray &block, qint64 limit, QByteArray *out)
{
    out->clear();
    return inflateBounded(block.constData(), block.size(), limit, out);
}

bool inflateBounded(const char *block, qint64 size, qint64 limit, QByteArray *out)
{
    // Emptied without giving the storage back: capacity that was reserved stays for the next block.
    out->resize(0);
    if (size < 4)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(block);
    const qint64 stated = (qint64(bytes[0]) << 24) | (qint64(bytes[1]) << 16) | (qint64(bytes[2]) << 8) | bytes[3];
    const qint64 input = size - 4;
    if (stated > limit || stated > input * kDeflateMaxRatio + 64 || stated >= std::numeric_limits<int>::max())
        return false;
    // qCompress writes four zero bytes and nothing else for nothing.
    if (stated == 0 && input == 0)
        return true;

    if (out->capacity() < stated)
    {
        QByteArray fresh;
        fresh.reserve(int(stated));
        out->swap(fresh);
    }
    out->resize(int(stated));
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
    {
        out->resize(0);
        return false;
    }
    z.next_in = const_cast<Bytef *>(bytes + 4);
    z.avail_in = uInt(input);
    z.next_out = reinterpret_cast<Bytef *>(out->data());
    z.avail_out = uInt(stated);
    int status = inflate(&z, Z_FINISH);
    // A stream that ends exactly where its length says has nothing more to give; one that still has output
    // with the buffer full is longer than it claims.
    if (status == Z_BUF_ERROR && z.avail_out == 0)
    {
        uchar probe = 0;
        z.next_out = &probe;
        z.avail_out = 1;
        status = inflate(&z, Z_FINISH);
        if (status != Z_STREAM_END || z.avail_out == 0)
            status = Z_DATA_ERROR;
    }
    const bool whole = status == Z_STREAM_END && z.total_out == uLong(stated);
    inflateEnd(&z);
    if (!whole)
        out->resize(0);
    return whole;
}

namespace
{
// A thread's deflate state, made at its first block and reset for each one after it.
struct Deflater
{
    z_stream stream{};
    int level = 0;
    bool ready = false;
    Deflater() = default;
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;
    ~Deflater() { end(); }
    void end()
    {
        if (ready)
            deflateEnd(&stream);
        stream = z_stream{};
        ready = false;
    }
    // Ready for a new block at `level`, as a state made for it would be.
    bool start(int wanted)
    {
        if (ready && level == wanted)
            return deflateReset(&stream) == Z_OK;
        end();
        if (deflateInit(&stream, wanted) != Z_OK)
            return false;
        level = wanted;
        ready = true;
        return true;
    }
};
} // namespace

QByteArray compressBlock(const QByteArray &data, int level)
{
    // As qCompress: nothing is four zero bytes and no stream, and a level out of range is the default one.
    if (data.isEmpty())
        return QByteArray(4, '\0');
    if (level < -1 || level > 9)
        level = -1;
    thread_local Deflater deflater;
    // A block whose bound would not fit one buffer goes through qCompress, which deflates in steps.
    const qint64 kLargest = qint64(1) << 30;
    if (data.size() > kLargest || !deflater.start(level))
        return qCompress(data, level);
    const uLong bound = deflateBound(&deflater.stream, uLong(data.size()));
    QByteArray block(int(bound) + 4, Qt::Uninitialized);
    deflater.stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    deflater.stream.avail_in = uInt(data.size());
    deflater.stream.next_out = reinterpret_cast<Bytef *>(block.data() + 4);
    deflater.stream.avail_out = uInt(bound);
    // All of it in one call, as compress2 (under qCompress) deflates a block that fits its buffer.
    if (deflate(&deflater.stream, Z_FINISH) != Z_STREAM_END)
    {
        deflater.end();
        return qCompress(data, level);
    }
    block.resize(int(deflater.stream.total_out) + 4);
    const quint32 n = quint32(data.size());
    block[0] = char(n >> 24);
    block[1] = char(n >> 16);
    block[2] = char(n >> 8);
    block[3] = char(n);
    return block;
}
} // namespace Cindral
