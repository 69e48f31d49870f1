// Contract categories: the codes under which the firm groups clients and sales. They are the warehouse program's.
#pragma once

#include "lib/context.h"
#include "schema/hox/kontrakt.h"

namespace vuk::documents {

class ContractCategories {
public:
    /// Refuses when the first warehouse cannot be opened.
    explicit ContractCategories(Context& ctx);

    db::Query<hox::Kontrakt> by_number() const { return table_.order_by(hox::Kontrakt::by::kontrakt1); }
    std::optional<hox::Kontrakt> search(const QString& code_start) const;
    /// The client's short name, or "nieznany".
    QString client_name(int code) const;

    /// A new category that starts from the values of `model`. Its number is good for showing only.
    hox::Kontrakt blank_like(const hox::Kontrakt& model) const;
    /// Appends a category that has no `recno`. Refuses a code that is empty, has a blank or is taken.
    hox::Kontrakt save(const hox::Kontrakt& typed);

private:
    Context& ctx_;
    db::Table<hox::Kontrakt> table_;
};

}  // namespace vuk::documents
