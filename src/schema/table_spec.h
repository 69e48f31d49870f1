// What the generated sources build their TableDefs from: constant data, which compiles quickly. Nothing else uses it.
#pragma once

#include <cstddef>
#include <span>

#include "platform/db/definition.h"

// Row structs have one chain of plain bases, so offsetof is sound although they are not of standard layout.
#ifdef __GNUC__
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#endif

namespace vuk::table_spec {

struct FieldSpec {
    const char* name;
    db::Storage storage;
    int width;
    int decimals;
    std::ptrdiff_t offset;
};

struct KeySpec {
    const char* field;
    int from;
    int length;
    bool upper;
};

db::TagDef tag_def(const char* name, std::initializer_list<KeySpec> key, std::initializer_list<db::TagFilter> filter,
                   bool unique);
db::TableDef table_def(const char* name, std::span<const FieldSpec> fields, std::shared_ptr<db::Row> (*make_row)(),
                       std::initializer_list<db::TagDef> tags);

/// Not make_shared, which would instantiate a family of templates for every table.
template <class R>
std::shared_ptr<db::Row> blank_row() {
    void (*const destroy)(db::Row*) = [](db::Row* row) { delete static_cast<R*>(row); };
    return {static_cast<db::Row*>(new R), destroy};
}

}  // namespace vuk::table_spec
