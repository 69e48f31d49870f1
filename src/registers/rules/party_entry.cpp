/*
 * Turns what was typed into a party form into stored rows of the client, supplier or employee
 * registers. A PartyEntry collects the party and its contact person; save_party finds or creates
 * the row, adds the contact to a new one and then fills the row in. Own employees take the same
 * path into their own table. Once the row is saved, announce_party records the last code given out
 * and exports the party, so it needs the saved row and not the typed one.
 */
#include "registers/rules/party_entry.h"

#include "exchange/rules/client_files.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "registers/rules/employees.h"

namespace vuk::registers {

namespace {

// Returns a pointer to member, so that row_for reads and announce_party writes the same setting
// for a kind. Any kind other than client and supplier counts as employee.
int FrstSettings::*starting_code(const QString& kind) {
    if (kind == PartyKind::Client) return &FrstSettings::frst_odb;
    return kind == PartyKind::Supplier ? &FrstSettings::frst_dst : &FrstSettings::frst_prc;
}

/// The row that `typed` completes, or a new one under a free code.
template <class R>
R row_for(Context& ctx, db::Tx& tx, const db::Table<R>& table, const QString& kind, const Odbiorcy& typed) {
    R row;
    row.kod = typed.kod;
    // Code 0 asks for a free code, searched from the kind's starting code. A code that was typed
    // is kept, and a row is inserted under it if none exists.
    if (row.kod == 0) row.kod = first_free_code(tx, table.any(), kind, ctx.settings.frst.*starting_code(kind));
    const auto stored = table.where(&R::kod, row.kod).first();
    // An inserted row holds nothing but its code at this point; the caller fills in the rest in
    // the same transaction.
    return stored ? *stored : tx.insert(table, row);
}

void prepare_save(Context& ctx, const Odbiorcy& typed) {
    if (is_blank(typed.nazwa_1) || is_blank(typed.nazwa)) throw too_little_data();
    // Must come before row_for, which takes the starting code from these settings; another station
    // may have moved it on since they were last read.
    ctx.reread_settings(&Settings::frst);
}

template <class R>
void write_keys(R& row, const Odbiorcy& typed) {
    row.nazwa = plain_short_name(typed.nazwa);
    row.nip = typed.nip;
    // The normalised form of the tax number is written together with the typed one, so that the
    // two never drift apart.
    row.nip_0 = tax_key(typed.nip);
}

void copy_name_lines(const auto& from, Odbiorcy& to) {
    to.nazwa_1 = from.nazwa_1;
    to.nazwa_2 = from.nazwa_2;
    to.nazwa_3 = from.nazwa_3;
    to.nazwa_4 = from.nazwa_4;
}

/// What only a new entry offers for typing.
void write_new_details(const Context& ctx, Odbiorcy& row, const Odbiorcy& typed) {
    row.user_rej = ctx.user.has_user;
    row.forma = PaymentForm::Cash;
    row.regon = typed.regon;
    row.vip = typed.vip;
    row.zgoda = yes_no(is_yes(typed.zgoda));
    row.zgoda_2 = yes_no(is_yes(typed.zgoda_2));
    row.kraj = typed.kraj.trimmed();
    row.kod_bis = typed.kod_bis;
}

}  // namespace

PartyEntry PartyEntry::blank() {
    PartyEntry entry;
    entry.party.kraj = "PL";
    entry.party.status = Residence::Domestic;
    entry.party.zgoda = YesNo::Yes;
    entry.party.zgoda_2 = YesNo::No;
    return entry;
}

void PartyEntry::set_line_1(const QString& text) { party.nazwa_1 = contact.nazwisko = text; }

void PartyEntry::set_line_2(const QString& text) { party.nazwa_2 = contact.imie = text; }

void PartyEntry::take_over(const OdbCent& entry) {
    party.nazwa = entry.nazwa;
    party.nip = entry.nip;
    copy_name_lines(entry, party);
}

void PartyEntry::take_buffer(const Numbered<QString, 4>& lines) {
    party.nazwa = party.nazwa_1 = lines[1];
    party.nazwa_2 = lines[2];
    party.nazwa_3 = lines[3];
    party.nazwa_4 = lines[4];
}

bool is_nameless(const Odbiorcy& party) { return is_blank(client_name_and_address(party)); }

Odbiorcy save_party(Context& ctx, const QString& kind, const PartyEntry& entry) {
    const Odbiorcy& typed = entry.party;
    prepare_save(ctx, typed);
    // New means typed without a code. A typed code that gets a fresh row brings neither a contact
    // person nor the details of a new entry.
    const bool is_new = typed.kod == 0;
    return ctx.write([&](db::Tx& tx) {
        // The row has to exist first, because the contact person is filed under its code.
        const Odbiorcy target = row_for(ctx, tx, party_register(ctx, kind).rows, kind, typed);
        if (is_new) {
            Kontakty contact = entry.contact;
            contact.rodzaj = kind;
            contact.kod = target.kod;
            tx.insert(ctx.table<Kontakty>(), contact);
        }
        return tx.change(target, [&](Odbiorcy& row) {
            write_keys(row, typed);
            copy_name_lines(typed, row);
            if (is_new) write_new_details(ctx, row, typed);
            row.status = residence_of(typed);
            row.system = ctx.glob_sys;
            // Written on every save, unlike user_rej, which is set for a new entry only.
            row.data_rej = ctx.today();
            row.time_rej = ctx.now();
            row.user = ctx.user.has_user;
        });
    });
}

Prac save_own_employee(Context& ctx, const Odbiorcy& typed) {
    prepare_save(ctx, typed);
    return ctx.write([&](db::Tx& tx) {
        // The whole table, because an archived employee keeps his code.
        return tx.change(row_for(ctx, tx, ctx.table<Prac>(), PartyKind::Employee, typed), [&](Prac& row) {
            write_keys(row, typed);
            row.nazwisko = typed.nazwa_1;
            row.imie = typed.nazwa_2;
            row.kod_poczt = postcode_of(typed.nazwa_3);
            row.miasto = town_of(typed.nazwa_3);
            row.adres = typed.nazwa_4;
        });
    });
}

void announce_party(Context& ctx, const QString& kind, const Odbiorcy& saved, bool is_new) {
    // If the new party received code 120, the next search for a free code of this kind starts from
    // 120. Correcting an old party leaves the setting alone, but the export below runs either way.
    if (is_new) ctx.change_settings(&Settings::frst, [&](FrstSettings& s) { s.*starting_code(kind) = saved.kod; });
    exchange::fexp_ktr(ctx, kind, saved);
}

}  // namespace vuk::registers
