/*
 * Reads a person or firm from the table of its kind into one common shape and gathers such entries
 * in memory. mailing_entry only reads; add_to_mailing_list trims and cuts a copy and appends it to
 * the list that mailing_list holds for the context.
 */
#include "crm/rules/mailing_list.h"

#include <map>

#include "schema/jaq/prac.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/kontakty.h"

namespace vuk::crm {

namespace {

template <class Row>
MailingEntry firm_entry(const std::optional<Row>& row, const QString& kind) {
    if (!row) return {};
    return {row->e_mail, row->nazwa_1, row->nazwa_2, row->kod, kind};
}

template <class Row>
MailingEntry person_entry(const std::optional<Row>& row, const QString& kind) {
    if (!row) return {};
    return {row->e_mail, row->nazwisko, row->imie, row->kod, kind};
}

}  // namespace

MailingEntry mailing_entry(const Context& ctx, const QString& kind, db::RecNo record) {
    if (kind == "O") return firm_entry(ctx.table<Odbiorcy>().get(record), kind);
    if (kind == "D") return firm_entry(ctx.table<Dostawcy>().get(record), kind);
    if (kind == "K") return person_entry(ctx.table<Kontakty>().get(record), kind);
    if (kind == "P") {
        // Without the central employee table this falls through to the empty entry.
        if (const auto employees = ctx.central_employees()) return person_entry(employees->get(record), kind);
    }
    return {};
}

std::vector<MailingEntry>& mailing_list(const Context& ctx) {
    // Keyed by the context's address, so each context has its own list, created empty on first
    // use.
    static std::map<const Context*, std::vector<MailingEntry>> lists;
    return lists[&ctx];
}

void add_to_mailing_list(const Context& ctx, const MailingEntry& entry) {
    MailingEntry kept = entry;
    // Trimmed before the cut, so that leading blanks do not use up the width.
    kept.e_mail = kept.e_mail.trimmed().left(64);
    kept.nazwisko = kept.nazwisko.trimmed().left(50);
    kept.imie = kept.imie.trimmed().left(50);
    kept.typ = kept.typ.left(1);
    mailing_list(ctx).push_back(kept);
}

}  // namespace vuk::crm
