/*
 * Turns the constant specs into table and tag definitions, copying them member by member in the
 * order given, which for a tag is the order of its key parts.
 */
#include "schema/table_spec.h"

namespace vuk::table_spec {

db::TagDef tag_def(const char* name, std::initializer_list<KeySpec> key, std::initializer_list<db::TagFilter> filter,
                   bool unique) {
    db::TagDef tag{.name = name, .filter = filter, .unique = unique};
    for (const KeySpec& part : key) tag.key.push_back({part.field, part.from, part.length, part.upper});
    return tag;
}

db::TableDef table_def(const char* name, std::span<const FieldSpec> fields, std::shared_ptr<db::Row> (*make_row)(),
                       std::initializer_list<db::TagDef> tags) {
    db::TableDef table{.name = name, .tags = tags, .make_row = make_row};
    for (const FieldSpec& field : fields)
        table.fields.push_back({field.name, field.storage, field.width, field.decimals, field.offset});
    return table;
}

}  // namespace vuk::table_spec
