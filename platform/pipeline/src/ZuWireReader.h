#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstring>

// Reads big-endian fields from a byte range that the caller has already bounded. Every read
// checks the remaining length first; after the first short read the reader stays failed and
// yields zeros, so a decoder can read a whole layout and test ok() once at the end.
class ZuWireReader
{
public:
    ZuWireReader(const char* data, qsizetype size) : m_data(data), m_size(size) {}

    bool ok() const { return m_ok; }
    qsizetype remaining() const { return m_size - m_pos; }
    qsizetype position() const { return m_pos; }

    quint8 u8() { return readInt<quint8>(); }
    quint16 u16() { return readInt<quint16>(); }
    quint32 u32() { return readInt<quint32>(); }
    quint64 u64() { return readInt<quint64>(); }

    // A pointer to the next count bytes, or null when fewer remain.
    const char* bytes(qsizetype count)
    {
        if (!m_ok || count < 0 || count > remaining()) {
            m_ok = false;
            return nullptr;
        }
        const char* at = m_data + m_pos;
        m_pos += count;
        return at;
    }

private:
    template<typename T>
    T readInt()
    {
        const char* at = bytes(qsizetype(sizeof(T)));
        if (!at)
            return T(0);
        T value;
        std::memcpy(&value, at, sizeof(T));
        return qFromBigEndian(value);
    }

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// Appends big-endian fields to a byte array.
class ZuWireWriter
{
public:
    explicit ZuWireWriter(QByteArray& out) : m_out(out) {}

    void u8(quint8 value) { m_out.append(char(value)); }
    void u16(quint16 value) { appendInt(value); }
    void u32(quint32 value) { appendInt(value); }
    void u64(quint64 value) { appendInt(value); }
    void bytes(const QByteArray& value) { m_out.append(value); }

private:
    template<typename T>
    void appendInt(T value)
    {
        const T wire = qToBigEndian(value);
        m_out.append(reinterpret_cast<const char*>(&wire), int(sizeof(T)));
    }

    QByteArray& m_out;
};
