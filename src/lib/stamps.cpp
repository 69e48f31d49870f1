#include "lib/stamps.h"

namespace vuk {

void stamp(const db::TableDef& table, db::Row& row, const QString& ending, const User& user, DateTime moment) {
    const std::pair<QString, Value> parts[] = {
        {"time_", moment},        {"data_", moment},        {"godz_", moment.time_text()}, {"stamp_", moment.compact()},
        {"user_", user.has_user}, {"prac_", user.has_prac},
    };
    for (const auto& [beginning, value] : parts) {
        if (const db::FieldDef* field = table.find_field(QString(beginning + ending))) field->set(row, value);
    }
}

}  // namespace vuk
