// The archive of sales documents: which it lists, what it says about each, and its searches.
#pragma once

#include "lib/context.h"
#include "schema/vuk/faktury.h"

namespace vuk::documents {

/// `faktury.rejestr` of a document that is kept out of the VAT register.
inline const QString outside_vat_register = "N";
/// `faktury.stat_fisk`
inline const QString fiscalised_mark = "F";

/// An invoice or a receipt.
bool is_sale_to_client(const Faktury& document);
/// Without the free confirmations, where the installation hides them.
db::Query<Faktury> archived_documents(const Context& ctx);

// Cells of the list.
QString checking_state(const Faktury& document);
/// The number without the workstation's suffix.
QString short_number(const Faktury& document);
QString archive_remark(const Faktury& document);
QString overdue_text(const Faktury& document, Date today);

QString payment_name(const QString& form);
/// The forms follow each other in a ring.
QString next_payment_form(const QString& form);

/// What the page shows beside the document's own fields.
struct ArchiveDetail {
    ArchiveDetail() = default;
    ArchiveDetail(const Context& ctx, const Faktury& document);

    QString kind, status, loyalty;
    Decimal labour, parts, vat;
    QString buyer, vehicle, category;
    QString recommendations, adviser, author;
    /// The order's type, when it is one that has categories.
    QString category_type;
};

/// The first of `listed` in the tag's order whose key is not below `key`.
std::optional<Faktury> nearest_document(const db::Query<Faktury>& listed, db::Tag tag, const Value& key);
std::optional<Faktury> first_document_of(const db::Query<Faktury>& listed, int buyer);

}  // namespace vuk::documents
