/*
 * Finds whom an abandoned follow-up concerns and appends the CRM record that closes or continues
 * it. abandoned_contact turns the dialog's origin into a client with his contact data; that result
 * goes to record_lost_sale or plan_next_contact. Both let appended fill the common fields, then
 * set status, due time and category, and pass the row to store, which inserts it into the table
 * that own_crm gives.
 */
#include "crm/rules/lost_sale.h"

#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::crm {

namespace {

// The wording that goes into the record. It shares its positions with lost_sale_captions and
// LostSaleReasons, so a reason must be added or moved in both arrays; the last two entries are
// worded differently there.
const std::array<QString, lost_sale_reasons> reason_lines{"na rzecz innej marki",
                                                          "na rzecz innego dealera",
                                                          "brak dofinansowania",
                                                          "termin dostawy",
                                                          "za wysoka cena",
                                                          "brak odkupu",
                                                          "całkowita rezygnacja z  zakupu",
                                                          "powód niesklasyfikowany"};

bool showroom(const Context& ctx) { return ctx.glob_sys == CrmSource::VehicleSales; }

/// The client's code from his record number in the running program's client file.
int client_of_record(const Context& ctx, db::RecNo record) {
    // The same record number means different clients in the two files, so the running program
    // decides which one is read. 0 comes back when the showroom's file is not available or has no
    // such record.
    if (showroom(ctx)) {
        const auto file = ctx.jaq();
        if (!file) return 0;
        const auto found = file->table<jaq::Odbiorcy>().get(record);
        return found ? found->kod : 0;
    }
    const auto found = ctx.table<Odbiorcy>().get(record);
    return found ? found->kod : 0;
}

Crm appended(Context& ctx, const AbandonedContact& contact, const QString& text) {
    // One moment serves all the stamps, and the callers derive the due day from it through
    // time_rej.
    const DateTime now = ctx.now();
    Crm row;
    row.time_rej = row.time_upd = now;
    row.stamp_rej = row.stamp_upd = now.compact();
    row.user_rej = ctx.user.has_user;
    row.prac_rej = row.pracownik = ctx.user.has_prac;
    row.kontrahent = row.kontr_lok = contact.client;
    row.typ_kontr = "O";
    // A client whose name is not found still gets his record, with an empty description.
    row.ktr_opis = crm_client_name(ctx, contact.client).value_or(QString());
    row.system = CrmSource::ByHand;
    row.osoba = contact.person, row.tel_osoba = contact.phone, row.dotyczy = contact.subject;
    row.tresc = text;
    row.prac_opis = ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko.trimmed();
    row.przeznacz = CrmDestination::VehicleSales;
    row.priorytet = "1";
    return row;
}

Crm store(Context& ctx, const Crm& row) {
    const auto table = own_crm(ctx);
    // Refused before the transaction opens, so nothing is written.
    if (!table) throw Refusal("Brak dostępu do tabeli zapisów CRM...");
    return ctx.write([&](db::Tx& tx) { return tx.insert(*table, row); });
}

}  // namespace

const std::array<QString, lost_sale_reasons>& lost_sale_captions() {
    static const std::array<QString, lost_sale_reasons> captions{"na rzecz innej marki",
                                                                 "na rzecz innego dealera",
                                                                 "brak dofinansowania",
                                                                 "termin dostawy",
                                                                 "za wysoka cena",
                                                                 "brak odkupu",
                                                                 "całkowita rezygnacja z zak.",
                                                                 "inny powód"};
    return captions;
}

QString lost_sale_text(const LostSaleReasons& reasons) {
    QString numbers, lines;
    for (int i = 0; i < lost_sale_reasons; ++i) {
        if (!reasons[i]) continue;
        // With only the third box ticked, i is 2 and numbers becomes "03 "; the result is
        // "Stracona sprzedaż (03 )", a "\r", "brak dofinansowania" and another "\r".
        numbers += QString::number(i + 1).rightJustified(2, u'0') + " ";
        lines += reason_lines[i] + "\r";
    }
    // The text ends with "\r", so the remark that the callers append starts on its own line; with
    // no box ticked the remark stands alone.
    return numbers.isEmpty() ? QString() : "Stracona sprzedaż (" + numbers + ")\r" + lines;
}

AbandonedContact abandoned_contact(const Context& ctx, int origin) {
    AbandonedContact contact;
    // The sign carries the meaning: -57 is the client in record 57 of the client file, 57 is CRM
    // record 57, and 0 leaves the contact empty. A negative origin yields the client's code only,
    // without person, telephone or subject.
    if (origin < 0) {
        contact.client = client_of_record(ctx, -origin);
    } else if (origin > 0) {
        const auto table = own_crm(ctx);
        const auto record = table ? table->get(origin) : std::nullopt;
        // Without the table or the record the contact keeps client 0.
        if (record) {
            contact.client = record->kontrahent;
            contact.person = record->osoba, contact.phone = record->tel_osoba, contact.subject = record->dotyczy;
        }
    }
    return contact;
}

// Sets no completion stamps itself. When complete_missing_stamps meets such a row, it takes them
// from the due time and user_rej, which here are the moment and the user of this very entry.
Crm record_lost_sale(Context& ctx, const AbandonedContact& contact, const LostSaleReasons& reasons,
                     const QString& remark) {
    Crm row = appended(ctx, contact, lost_sale_text(reasons) + remark);
    // Due at the very moment that stamps the record.
    row.status = CrmStatus::Done;
    row.termin = row.time_rej.date();
    row.termin_g = row.time_rej.hhmm();
    row.kategoria = CrmCategory::LostSale;
    row.kat_opis = "stracona sprzedaż";
    return store(ctx, row);
}

Crm plan_next_contact(Context& ctx, const AbandonedContact& contact, const LostSaleReasons& reasons,
                      const QString& remark, int days) {
    Crm row = appended(ctx, contact, lost_sale_text(reasons) + remark);
    row.status = CrmStatus::Waiting;
    // Counted from the registration day: 28 March and 7 days give 4 April. The number is added as
    // it comes, so 0 means today.
    row.termin = row.time_rej.date() + days;
    row.termin_g = "09:00";
    row.kategoria = CrmCategory::Contact;
    row.kat_opis = "kontakt";
    return store(ctx, row);
}

}  // namespace vuk::crm
