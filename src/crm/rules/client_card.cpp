/*
 * Fills one `CardClient` from either of two client registers, chosen by `glob_sys`, so that the
 * card need not know which one is in use. The `owner` it returns is the key that `card_contacts`
 * and `save_card_contact` expect, and it can differ from the code the client was looked up by. The
 * history is built separately as plain text, from the records of the `own_crm` table.
 */
#include "crm/rules/client_card.h"

#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "registers/rules/contacts.h"
#include "schema/jaq/odbiorcy.h"

namespace vuk::crm {

namespace {

constexpr char nobody_known[] = "(pracownik nieznany)";

// With no showroom database or no row under the code, the client comes back with `found` false and
// its other fields at their defaults, so `found` must be tested first.
CardClient showroom_client(const Context& ctx, int code) {
    CardClient client;
    const auto showroom = ctx.jaq();
    const auto found =
        showroom ? showroom->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {code}).first() : std::nullopt;
    if (!found) return client;
    client.found = true;
    client.short_name = found->nazwa;
    client.surname = found->nazwisko, client.first_name = found->imie;
    client.postal_code = found->kod_poczt, client.town = found->miasto, client.address = found->adres;
    client.nip = found->nip, client.zgoda = found->zgoda, client.zgoda_2 = found->zgoda_2;
    // `kart_cent` serves twice, as the central code shown and as the owner of the contact persons.
    // When it is 0, `save_card_contact` refuses to store anyone for this client.
    client.central_code = found->kart_cent, client.notes = found->inf_dod, client.owner = found->kart_cent;
    // The second person sits in the numbered fields of the client's own row. He is copied into a
    // `Kontakty` only to have the shape of a contact; this object is no row of the contact table
    // and must not be passed as `stored`.
    Kontakty& second = client.second_person;
    second.nazwisko = found->nazwisko2, second.imie = found->imie2, second.kod_poczt = found->kod_poczt2;
    second.miasto = found->miasto2, second.adres = found->adres2, second.telefon = found->telefon2;
    second.faks = found->fax2, second.komorka = found->komorka2, second.e_mail = found->email2;
    second.pj_kat = found->pj_kat, second.pj_num = found->pj_num, second.pj_dat = found->pj_dat;
    second.dw_num = found->dw_num, second.dw_dat = found->dw_dat;
    return client;
}

QString employee_for_history(const Context& ctx, int code) {
    const auto employee = find_central_employee(ctx, code);
    return employee ? employee->imie.trimmed() + " " + employee->nazwisko.trimmed() : QString(nobody_known);
}

// Lines are joined by a carriage return, and empty texts keep their line, so a record without
// comments still shows blank lines before the closing rule.
QString history_block(const Context& ctx, const Crm& record) {
    const QStringList lines{
        "Termin: " + record.termin.text() + " " + record.termin_g +
            "  dla: " + employee_for_history(ctx, record.pracownik) + "   Kategoria: " + record.kat_opis,
        "Osoba: " + record.osoba.trimmed() + "   tel: " + record.tel_osoba.trimmed(),
        "Klasa: " +
            QStringList{record.klasa_1, record.klasa_2, record.klasa_3, record.klasa_4, record.klasa_5}.join(u' '),
        record.tresc.trimmed(),
        record.tresc_akt.trimmed(),
        record.tresc_kon.trimmed(),
        "---------- ----------",
    };
    // The trailing carriage return makes the next block start on a line of its own, since
    // `crm_history` appends blocks with nothing between them.
    return lines.join(u'\r') + "\r";
}

}  // namespace

CardClient card_client(const Context& ctx, int code) {
    if (ctx.glob_sys == CrmSource::VehicleSales) return showroom_client(ctx, code);
    CardClient client;
    const auto found = find_client(ctx, code);
    if (!found) return client;
    client.found = true;
    client.short_name = found->nazwa;
    client.surname = found->nazwa_1, client.first_name = found->nazwa_2;
    // `nazwa_3` holds the postal code and the town in one field: the first six characters are the
    // code, and the town is cut from position 8 on, at most 40 characters.
    client.postal_code = found->nazwa_3.left(6), client.town = substr(found->nazwa_3, 8, 40);
    client.address = found->nazwa_4, client.nip = found->nip;
    client.zgoda = found->zgoda, client.zgoda_2 = found->zgoda_2;
    client.owner = found->kod;
    return client;
}

std::vector<Kontakty> card_contacts(const Context& ctx, int owner) {
    return registers::contacts_of(ctx, PartyKind::Client, owner).all();
}

Kontakty save_card_contact(Context& ctx, int owner, const std::optional<Kontakty>& stored, const Kontakty& edited) {
    // Checked before the write begins, because a contact stored under owner 0 would belong to no
    // client.
    if (owner == 0) throw Refusal("Brak kodu kartoteki centralnej...", "Nic z tego...", 4s);
    // Shared by the insert and the correction, so both store the same set of fields. Kind, owner
    // and entry time are left out on purpose of the list: a correction must not move the person or
    // restamp him. A new editable field has to be added here.
    const auto fill = [&](Kontakty& row) {
        row.nazwisko = edited.nazwisko, row.imie = edited.imie, row.kod_poczt = edited.kod_poczt;
        row.miasto = edited.miasto, row.adres = edited.adres, row.telefon = edited.telefon, row.faks = edited.faks;
        row.komorka = edited.komorka, row.e_mail = edited.e_mail;
        row.pj_kat = edited.pj_kat, row.pj_num = edited.pj_num, row.pj_dat = edited.pj_dat;
        row.dw_num = edited.dw_num, row.dw_dat = edited.dw_dat;
        // Two-valued fields are normalised: whatever is not `Woman`, an empty value included, is
        // stored as `Man`, and `prezes` becomes "T" or "N".
        row.plec = edited.plec == registers::Gender::Woman ? registers::Gender::Woman : registers::Gender::Man;
        row.prezes = is_yes(edited.prezes) ? "T" : "N";
    };
    return ctx.write([&](db::Tx& tx) {
        if (!stored) {
            Kontakty row;
            row.rodzaj = PartyKind::Client, row.kod = owner, row.time_rej = ctx.now();
            fill(row);
            return tx.insert(ctx.table<Kontakty>(), row);
        }
        // The person is found by his own row, never by his place in the list: others may add or remove some.
        const Kontakty now = tx.fresh(*stored);
        // The test uses the row as read inside this write, not the copy the card was holding. A
        // person deleted, or moved to another owner or kind, since the list was read is refused
        // instead of being overwritten.
        if (now.deleted || now.kod != owner || now.rodzaj != PartyKind::Client) {
            throw Refusal("Mam problem z zapisem, zgłoś ten przypadek autorowi programu... kod-2", "Nic z tego...", 4s);
        }
        return tx.change(now, fill);
    });
}

QString crm_history(const Context& ctx, int client) {
    struct Group {
        QString status, heading;
    };
    // The order of this list is the order of the groups in the text. A status that is not listed
    // here does not appear in the history.
    const std::vector<Group> groups{{CrmStatus::InProgress, "ZADANIA W TOKU"},
                                    {CrmStatus::Waiting, "ZADANIA DO WYKONANIA"},
                                    {CrmStatus::Done, "ZADANIA WYKONANE"},
                                    {CrmStatus::Deleted, "ZADANIA SKASOWANE"}};
    const QString rule(100, u'-');
    QString history;
    const auto table = own_crm(ctx);
    if (!table) return history;
    for (const Group& group : groups) {
        // The index is matched on status and client together, which is why each group needs its
        // own query; `reversed` puts the latest record first.
        const std::vector<Crm> records = table->match(Crm::by::crm3, {group.status, client}).reversed().all();
        // A group without records gets no heading, so a client with no records at all yields an
        // empty text.
        if (records.empty()) continue;
        history += "\r" + rule + "\r" + group.heading + "\r" + rule + "\r";
        for (const Crm& record : records) history += history_block(ctx, record);
    }
    return history;
}

}  // namespace vuk::crm
