// Numbers as binary files hold them. For the readers and writers of this folder only.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace vuk::formats {

/// The little-endian number at `offset`. Bytes past the end count as zeros, so a garbled offset does no harm.
template <class T>
T little(QByteArrayView bytes, qint64 offset) {
    const bool inside = offset >= 0 && offset + qint64(sizeof(T)) <= bytes.size();
    return inside ? qFromLittleEndian<T>(bytes.data() + offset) : T();
}

template <class T>
T big(QByteArrayView bytes, qint64 offset) {
    return qbswap(little<T>(bytes, offset));
}

/// Builds a run of bytes, little-endian unless said otherwise.
struct Bytes {
    QByteArray data;

    Bytes& u8(qint64 number) { return put(static_cast<quint8>(number)); }
    Bytes& u16(qint64 number) { return put(static_cast<quint16>(number)); }
    Bytes& u32(qint64 number) { return put(static_cast<quint32>(number)); }
    Bytes& big_u32(qint64 number) { return put(qbswap(static_cast<quint32>(number))); }
    Bytes& real(double number) { return put(number); }
    Bytes& raw(QByteArrayView bytes) {
        data.append(bytes);
        return *this;
    }
    /// Fills up to the next multiple of `size`.
    Bytes& align(qsizetype size, char fill = 0) {
        data.append((size - data.size() % size) % size, fill);
        return *this;
    }
    Bytes& zeros(qsizetype count) {
        data.append(count, '\0');
        return *this;
    }

private:
    template <class T>
    Bytes& put(T number) {
        char bytes[sizeof(T)];
        qToLittleEndian(number, bytes);
        return raw({bytes, sizeof(T)});
    }
};

/// The end-of-file character of old text files and tables.
constexpr char end_mark = 0x1A;

}  // namespace vuk::formats
