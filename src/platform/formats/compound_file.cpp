/*
 * Packs one stream into a compound file and gets a named stream back out of one. For writing,
 * Layout first settles how many sectors the allocation table and its index take, since the header
 * must state them before wrap_stream puts out the sectors. For reading, sectors_of checks the
 * header and joins the allocation table, and unwrap_stream then follows its chains to the
 * directory and to the stream. Damage that the checks find gives an empty optional.
 */
#include "platform/formats/compound_file.h"

#include "platform/formats/binary.h"

namespace vuk::formats {

namespace {

constexpr QByteArrayView signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
constexpr int sector_size = 512;
constexpr int links_per_sector = sector_size / 4;
constexpr int entry_size = 128;
/// The header lists this many sectors of the allocation table; index sectors list the rest.
constexpr int listed_in_header = 109;
/// A shorter stream is kept in small sectors, inside the root entry's stream.
constexpr int shortest_plain_stream = 4096;
constexpr int small_sector_size = 64;

// What the allocation table says of a sector that has no successor.
constexpr quint32 index_sector = 0xFFFFFFFC;
constexpr quint32 table_sector = 0xFFFFFFFD;
constexpr quint32 end_of_chain = 0xFFFFFFFE;
constexpr quint32 nothing = 0xFFFFFFFF;

enum EntryKind { Unused = 0, Stream = 2, Root = 5 };

QByteArray utf16(const QString& text) {
    Bytes bytes;
    for (const QChar letter : text) bytes.u16(letter.unicode());
    return bytes.data;
}

// Start and size land at bytes 116 and 120, where unwrap_stream reads them. The name must have at
// most 31 letters: its field is 64 bytes with the ending zero, and a longer name would push the
// later fields along.
QByteArray entry(const QString& name, EntryKind kind, quint32 child, quint32 start, qint64 size) {
    Bytes bytes;
    bytes.raw(utf16(name).leftJustified(64, '\0')).u16(kind == Unused ? 0 : 2 * name.size() + 2).u8(kind).u8(1);
    return bytes.u32(nothing).u32(nothing).u32(child).zeros(36).u32(start).u32(size).u32(0).data;
}

/// Sectors stand in this order: the stream, the directory, the allocation table, its index.
struct Layout {
    // The table also needs links for its own sectors and for the index, so both counts grow until
    // everything fits. A stream of 4096 bytes fills sectors 0 to 7, the directory is sector 8, and
    // one table sector with 128 links covers the 10 sectors in use.
    explicit Layout(qint64 stream_size) : directory(stream_size / sector_size) {
        while (table_count * links_per_sector < first_index() + index_count) {
            ++table_count;
            if (table_count > listed_in_header + index_count * (links_per_sector - 1)) ++index_count;
        }
    }
    qint64 first_index() const { return directory + 1 + table_count; }
    qint64 table_sector_at(qint64 at) const { return at < table_count ? directory + 1 + at : nothing; }

    qint64 directory;
    qint64 table_count = 0;
    qint64 index_count = 0;
};

/// Equal sectors, linked into chains by an allocation table.
struct Sectors {
    QByteArray bytes;
    qint64 size;
    QByteArray table;

    QByteArray at(quint32 sector) const { return bytes.mid(sector * size, size); }

    /// Nothing when the chain leaves the file or runs in a circle.
    std::optional<QByteArray> chain(quint32 sector) const {
        QByteArray joined;
        for (; sector != end_of_chain; sector = little<quint32>(table, sector * 4LL)) {
            const bool inside = sector * size < bytes.size() && sector < table.size() / 4;
            // A sound chain cannot hold more bytes than all the sectors together, so reaching that
            // size with a sector still to come means a circle.
            if (!inside || joined.size() >= bytes.size()) return std::nullopt;
            joined += at(sector);
        }
        return joined;
    }
};

std::optional<Sectors> sectors_of(const QByteArray& file) {
    const int shift = little<quint16>(file, 30);
    if (!file.startsWith(signature) || (shift != 9 && shift != 12)) return std::nullopt;
    // The header takes up one whole sector, so sector 0 starts right after it, at byte 512 or
    // 4096.
    Sectors sectors{file.mid(1 << shift), 1 << shift};
    const qint64 table_count = little<quint32>(file, 44);
    // Bounds a garbled count before the loops below rely on it; even index sectors linked in a
    // circle then end once the list is long enough.
    if (table_count * sectors.size > file.size()) return std::nullopt;
    QByteArray list = file.mid(76, listed_in_header * 4);
    for (quint32 next = little<quint32>(file, 68); list.size() < table_count * 4;) {
        const QByteArray index = sectors.at(next);
        if (index.size() != sectors.size) return std::nullopt;
        // The last link of an index sector is no table sector but the number of the next index
        // sector.
        list += index.chopped(4);
        next = little<quint32>(index, index.size() - 4);
    }
    for (qint64 at = 0; at < table_count; ++at) sectors.table += sectors.at(little<quint32>(list, at * 4));
    return sectors;
}

}  // namespace

QByteArray wrap_stream(const QString& name, const QByteArray& stream) {
    // Filling up to 4096 bytes spares the file any small sectors: 100 bytes become 4096, and 5000
    // become 5120. The directory states this padded size, so unwrap_stream gives the zeros back
    // too.
    const QByteArray padded = Bytes{stream.leftJustified(shortest_plain_stream, '\0')}.align(sector_size).data;
    const Layout layout(padded.size());

    Bytes file;
    file.raw(signature).zeros(16).u16(0x3E).u16(3).u16(0xFFFE).u16(9).u16(6).zeros(10);
    file.u32(layout.table_count).u32(layout.directory).u32(0).u32(shortest_plain_stream).u32(end_of_chain).u32(0);
    file.u32(layout.index_count ? layout.first_index() : end_of_chain).u32(layout.index_count);
    qint64 listed = 0;
    while (listed < listed_in_header) file.u32(layout.table_sector_at(listed++));

    file.raw(padded);
    file.raw(entry("Root Entry", Root, 1, end_of_chain, 0)).raw(entry(name, Stream, nothing, 0, padded.size()));
    file.raw(entry({}, Unused, nothing, 0, 0).repeated(2));

    // Sector n links to n + 1 up to the last sector of the stream. The two ends of chain after
    // that close the stream and the one-sector directory.
    for (qint64 next = 1; next < layout.directory; ++next) file.u32(next);
    file.u32(end_of_chain).u32(end_of_chain);
    for (qint64 at = 0; at < layout.table_count; ++at) file.u32(table_sector);
    for (qint64 at = 0; at < layout.index_count; ++at) file.u32(index_sector);
    file.align(sector_size, '\xFF');

    for (qint64 next = 1; next <= layout.index_count; ++next) {
        // Goes on where the header's list stopped, at table sector 109; places past the last table
        // sector are filled with `nothing`.
        for (int link = 1; link < links_per_sector; ++link) file.u32(layout.table_sector_at(listed++));
        file.u32(next < layout.index_count ? layout.first_index() + next : end_of_chain);
    }
    return file.data;
}

std::optional<QByteArray> unwrap_stream(const QByteArray& file, const QString& name) {
    auto sectors = sectors_of(file);
    const auto directory = sectors ? sectors->chain(little<quint32>(file, 48)) : std::nullopt;
    if (!directory) return std::nullopt;
    // The zero at the end makes the whole name count, so that "Book" does not match "Book1".
    const QByteArray wanted = utf16(name.toUpper() + QChar(0));
    for (qint64 at = entry_size; at + entry_size <= directory->size(); at += entry_size) {
        if (directory->at(at + 66) != Stream || directory->mid(at, wanted.size()).toUpper() != wanted) continue;
        const qint64 size = little<quint32>(*directory, at + 120);
        if (size < shortest_plain_stream) {
            const auto small = sectors->chain(little<quint32>(*directory, 116));
            const auto table = sectors->chain(little<quint32>(file, 60));
            if (!small || !table) return std::nullopt;
            // From here on sector numbers count 64-byte pieces of the root entry's stream, linked
            // by their own table. A stream of 1000 bytes takes 16 of them, 1024 bytes, and is cut
            // to its size below.
            sectors = Sectors{*small, small_sector_size, *table};
        }
        const auto stream = sectors->chain(little<quint32>(*directory, at + 116));
        if (!stream || stream->size() < size) return std::nullopt;
        return stream->left(size);
    }
    return std::nullopt;
}

}  // namespace vuk::formats
