/*
 * Prepares what the view of one CRM record shows and stores what is corrected there. The reading
 * functions format the client, the history and the codes as text. The writing ones check rights
 * where needed, then change the record in a transaction; save_view_correction also carries the
 * contact over to the work order that the record names.
 */
#include "crm/rules/record_view.h"

#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/users.h"
#include "lib/vehicle_cards.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::crm {

namespace {

// A code without a known user shows as a blank, so the history line still appears with its moment.
QString user_named(const Context& ctx, const QString& code) { return user_full_name(ctx, code).value_or(" "); }

QString history_line(const Context& ctx, const QString& what, const QString& user, DateTime moment) {
    return what + user_named(ctx, user) + " " + moment.text() + "\n";
}

/// A sales task keeps a vehicle for sale in `zlecenie`, never a work order.
bool names_work_order(const Crm& record) { return record.zlecenie > 0 && record.system != CrmSource::VehicleSales; }

void stamp_correction(Crm& row, DateTime moment) {
    row.time_upd = moment;
    row.stamp_upd = moment.compact();
}

}  // namespace

QString view_client_lines(const Context& ctx, int client) {
    if (ctx.glob_sys == CrmSource::VehicleSales) {
        const auto showroom = ctx.jaq();
        const auto found = showroom
                               ? showroom->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {client}).first()
                               : std::nullopt;
        if (!found) return "???";
        return QStringList{found->nazwisko.trimmed(), found->imie.trimmed(),
                           found->kod_poczt.trimmed() + " " + found->miasto.trimmed(), found->adres.trimmed(),
                           "NIP: " + found->nip.trimmed()}
            .join(u'\n');
    }
    const auto found = find_client(ctx, client);
    if (!found) return "???";
    return QStringList{found->nazwa_1.trimmed(), found->nazwa_2.trimmed(), found->nazwa_3.trimmed(),
                       found->nazwa_4.trimmed(), "NIP: " + found->nip.trimmed()}
        .join(u'\n');
}

QString view_history(const Context& ctx, const Crm& record) {
    QString history = history_line(ctx, "Rejestrował: ", record.user_rej, record.time_rej);
    // A step shows only when its user is filled in; registration is shown in any case.
    if (!record.user_upd.isEmpty()) history += history_line(ctx, "Korygował: ", record.user_upd, record.time_upd);
    if (!record.user_akt.isEmpty())
        history += history_line(ctx, "Pobrał do realizacji: ", record.user_akt, record.time_akt);
    if (!record.user_kon.isEmpty()) history += history_line(ctx, "Zakończył: ", record.user_kon, record.time_kon);
    if (!record.user_del.isEmpty()) history += history_line(ctx, "Skasował: ", record.user_del, record.time_del);
    return history;
}

QString category_number(const Crm& record) {
    // Category 2 with sub_kat 14 gives "2-14"; a sub_kat of 0 is left out.
    return QString::number(record.kategoria) + (record.sub_kat != 0 ? "-" + QString::number(record.sub_kat) : "");
}

QString csi_choice(const Crm& record) {
    for (const QString& known : {CsiChoice::Consent, CsiChoice::Refused, CsiChoice::Skip}) {
        if (record.not_flup == known) return known;
    }
    // Any other stored value, not only the empty one, counts as no data.
    return CsiChoice::NoData;
}

Crm set_csi_choice(Context& ctx, const Crm& record, const QString& choice) {
    ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'...");
    return ctx.write([&](db::Tx& tx) { return tx.change(record, [&](Crm& row) { row.not_flup = choice; }); });
}

Crm save_view_correction(Context& ctx, const Crm& loaded, const Crm& edited, ViewCorrection kind) {
    // Both rights are needed, and the test comes before anything is written, so a refusal leaves
    // the comment unsaved too.
    if (kind.completion && !(ctx.user.has(Right::Corrections) && ctx.user.has(Right::Administrator))) {
        throw Refusal("Wymagane uprawnienia 'O' i 'A'...", "Nic z tego...", 4s);
    }
    // Starts from `loaded`, not `edited`: an edit in a field that `kind` does not cover stays out
    // of the save, because there `changed` equals `loaded`.
    Crm changed = loaded;
    changed.komentarz = edited.komentarz;
    if (kind.contact) {
        changed.osoba = edited.osoba, changed.tel_osoba = edited.tel_osoba, changed.em_osoba = edited.em_osoba;
    }
    if (kind.completion) changed.tresc_kon = edited.tresc_kon;
    if (kind.stamp) stamp_correction(changed, ctx.now());
    return ctx.write([&](db::Tx& tx) {
        const Crm saved = tx.save(loaded, changed);
        // The order is touched only for a contact correction, and a sales task is left out because
        // its number is a vehicle's.
        if (!kind.contact || !names_work_order(saved)) return saved;
        if (const auto order = find_order(ctx, saved.zlecenie)) {
            tx.change(*order, [&](Zlecenia& row) {
                // Copied from the saved record in the same transaction, so record and order get
                // the same contact.
                row.osoba = saved.osoba, row.tel_osoba = saved.tel_osoba, row.em_osoba = saved.em_osoba;
            });
        }
        return saved;
    });
}

// Unlike save_view_correction, this leaves the e-mail, the change stamps and the linked work order
// as they are.
Crm set_view_contact(Context& ctx, const Crm& record, const QString& person, const QString& phone) {
    return ctx.write([&](db::Tx& tx) {
        return tx.change(record, [&](Crm& row) {
            row.osoba = person;
            row.tel_osoba = phone;
        });
    });
}

}  // namespace vuk::crm
