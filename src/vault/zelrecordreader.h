#pragma once

#include "vault/zelitemtime.h"

#include <QByteArray>
#include <QDataStream>
#include <QUuid>
#include <QtEndian>

#include <cstring>

// Reads the records of a folder index held in memory by the rules of QDataStream at Qt_5_9 (big-endian):
// the same values, the same status after a short or damaged read, and reads after a failure step on as
// the stream's do. It spares the device call that QDataStream makes for every field, which is most of the
// cost of reading an index of many items.
class ZELRecordReader
{
public:
    explicit ZELRecordReader(const QByteArray &bytes)
        : m_bytes(bytes), m_at(m_bytes.constData()), m_end(m_bytes.constData() + m_bytes.size())
    {
    }
    ZELRecordReader(const ZELRecordReader &) = delete;
    ZELRecordReader &operator=(const ZELRecordReader &) = delete;

    QDataStream::Status status() const { return m_status; }
    // As QDataStream: a status once set stays.
    void setStatus(QDataStream::Status status)
    {
        if (m_status == QDataStream::Ok)
            m_status = status;
    }
    bool atEnd() const { return m_at >= m_end; }
    QDataStream::ByteOrder byteOrder() const { return QDataStream::BigEndian; }
    int position() const { return int(m_at - m_bytes.constData()); }

    // As QDataStream's: the bytes there are taken, and fewer than asked leave ReadPastEnd.
    int readRawData(char *to, int length)
    {
        const int n = take(length);
        std::memcpy(to, m_at - n, size_t(n));
        return n;
    }
    int skipRawData(int length) { return take(length); }

    ZELRecordReader &operator>>(qint8 &v) { return readBig(v); }
    ZELRecordReader &operator>>(qint32 &v) { return readBig(v); }
    ZELRecordReader &operator>>(quint32 &v) { return readBig(v); }
    ZELRecordReader &operator>>(qint64 &v) { return readBig(v); }
    ZELRecordReader &operator>>(quint64 &v) { return readBig(v); }
    // As QUuid's reader: the RFC 4122 bytes; a short read leaves the id as it was.
    ZELRecordReader &operator>>(QUuid &id)
    {
        const char *p = m_at;
        if (take(16) != 16)
            return *this;
        uchar b[8];
        std::memcpy(b, p + 8, 8);
        id = QUuid(qFromBigEndian<quint32>(p), qFromBigEndian<quint16>(p + 4), qFromBigEndian<quint16>(p + 6), b[0],
                   b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
        return *this;
    }
    // As ZELItemTime's stream reader.
    ZELRecordReader &operator>>(ZELItemTime &time);

private:
    // Steps over up to `length` bytes, as a device read does, and answers how many were there.
    int take(int length)
    {
        const qint64 left = m_end - m_at;
        const int n = length < 0 ? 0 : int(qMin<qint64>(length, left));
        m_at += n;
        if (n != length)
            setStatus(QDataStream::ReadPastEnd);
        return n;
    }
    template <typename T> ZELRecordReader &readBig(T &v)
    {
        const char *p = m_at;
        v = take(int(sizeof(T))) == int(sizeof(T)) ? qFromBigEndian<T>(p) : T(0);
        return *this;
    }

    const QByteArray m_bytes;
    const char *m_at;
    const char *m_end;
    QDataStream::Status m_status = QDataStream::Ok;
};
