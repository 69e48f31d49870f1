// dBase files as an earlier installation leaves them.
#pragma once

#include "kit/base/testing.h"
#include "platform/formats/dbase.h"

namespace vuk::test {

/// Text columns for the text values of the first record, and number columns for the others.
inline void write_old_table(const Path& file, const QString& fields, const std::vector<formats::Record>& records,
                            CodePage page = CodePage::Windows1250) {
    formats::Table table{{}, records};
    for (const QString& name : fields.split(u' ')) {
        const bool is_text = records.front().at(table.columns.size()).kind() == Value::Kind::Text;
        table.columns.push_back(is_text ? formats::Column::text(name, 40) : formats::Column::number(name, 14, 3));
    }
    formats::write_dbase(file, table, page);
}

inline void mark_deleted(const Path& file, int recno) {
    QByteArray bytes = file.read();
    const auto word_at = [&](int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); };
    bytes[word_at(8) + (recno - 1) * word_at(10)] = '*';
    file.write(bytes);
}

inline void cut_short(const Path& file) { file.write(file.read().chopped(10)); }

}  // namespace vuk::test
