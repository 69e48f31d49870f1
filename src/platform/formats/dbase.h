// dBase tables (.DBF) with their memo files (.DBT, .FPT).
#pragma once

#include "platform/base/code_page.h"
#include "platform/formats/input.h"
#include "platform/formats/table.h"

namespace vuk::formats {

/// Which code page a table's text is read in.
struct DbaseText {
    /// For a table whose header has no code-page mark that we know.
    CodePage page = CodePage::Windows1250;
    /// Takes `page` whatever the mark says.
    bool ignore_mark = false;
};

struct DbaseRecord {
    int recno = 0;
    bool deleted = false;
    Record values;
};

/// Reads a table of any size, in order or by record number. A truncated table is refused on opening, a garbled record
/// when it is read; both with Fault::BadFile.
class DbaseReader {
public:
    /// The memo file is the one of the same name beside it.
    explicit DbaseReader(const Path& file, DbaseText text = {});
    DbaseReader(Input table, std::optional<Input> memos, DbaseText text = {});

    /// Their names are in lower case.
    const Columns& columns() const { return columns_; }
    /// Deleted records count too.
    int record_count() const { return record_count_; }
    CodePage code_page() const { return page_; }

    /// `recno` runs from 1 to record_count().
    DbaseRecord read(int recno);
    /// The record after the one read last, deleted or not; nothing after the last.
    std::optional<DbaseRecord> next();

private:
    /// Where a column stands in the record, and its type letter.
    struct Slot {
        char type;
        int offset;
        int length;
    };

    void read_header(DbaseText text);
    void read_fields(const QByteArray& header);
    bool has_memos() const;
    std::optional<Value> value_of(char type, const QByteArray& bytes);
    QByteArray memo(qint64 block);

    Input table_;
    std::optional<Input> memos_;
    Columns columns_;
    std::vector<Slot> slots_;
    CodePage page_ = CodePage::Windows1250;
    quint8 version_ = 0;
    int header_length_ = 0;
    int record_length_ = 0;
    int record_count_ = 0;
    int last_read_ = 0;
};

/// The records that are not deleted.
Table read_dbase(const Path& file, DbaseText text = {});

/// Without memo columns the first two are the same. Both keep only the day of a date-time column.
enum class DbaseDialect {
    Three,      ///< dBase III and FoxBASE+; memos in a .DBT file
    Version2x,  ///< memos in an .FPT file
    Extended,   ///< memos in an .FPT file, and date-time columns
};

/// Adds one record at the end of the table on disk, in place: the records already there stay byte for byte, the
/// header's count goes up by one and the end mark follows the new record. The values are taken by the names of
/// `columns`; a field that they do not name is left empty. Fields whose bytes are binary (and memos) can only be left
/// empty. Where there is no table yet, one of `columns` is made. Appends from several workstations take turns, and
/// one that fails (a full disk) leaves the table as it was. Gives the texts that lost characters.
std::vector<LostCharacters> append_dbase(const Path& file, const Columns& columns, const Record& record,
                                         CodePage page = CodePage::Windows1250);

/// The code page is marked in the header. Column names are cut to 10 characters, texts to 254. Gives the texts that
/// lost characters, in the order of the rows.
std::vector<LostCharacters> write_dbase(const Path& file, const Table& table, CodePage page = CodePage::Windows1250,
                                        DbaseDialect dialect = DbaseDialect::Three);

}  // namespace vuk::formats
