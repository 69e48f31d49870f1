/*
 * Turns one registered sale into CRM records: an open task to call the buyer, and a completed note
 * for the client's history. Both start from the same base, which carries the document, the order,
 * the contact and the employee, and each function then adds its own texts and category. add_record
 * writes them in the caller's transaction, stamped with the sale's moment, so they stand or fall
 * with whatever else the caller writes there.
 */
#include "crm/rules/sale_records.h"

#include "crm/rules/records.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"

namespace vuk::crm {

namespace {

constexpr int best_rating = 5;

/// What the task and the note have in common.
Crm record_of(const Context& ctx, const RegisteredSale& sale, int client, bool for_opener) {
    Crm record;
    record.typ_kontr = PartyKind::Client;
    record.kontrahent = record.kontr_lok = client;
    record.przeznacz = CrmDestination::Workshop;
    record.system = CrmSource::Workshop;
    record.sys_ne = sale.document.num_ewid;
    record.sys_dat = sale.document.data;
    record.osoba = sale.order.osoba;
    record.tel_osoba = sale.order.tel_osoba;
    record.em_osoba = sale.order.em_osoba;
    // The opener gets the record only when the flag asks for it, he has a number and he is not the
    // user himself. With opener 12 and user 7 it goes to 12 under opener_name; with opener 0 it
    // goes to 7.
    const bool to_opener = for_opener && sale.opener != 0 && sale.opener != ctx.user.has_prac;
    record.pracownik = to_opener ? sale.opener : ctx.user.has_prac;
    record.prac_opis = to_opener ? sale.opener_name : ctx.user.full_name();
    record.zlecenie = sale.order.zlecenie;
    record.klasa_1 = sale.vehicle_class;
    record.vin = sale.vin;
    return record;
}

QString follow_up_text(const RegisteredSale& sale) {
    const Zlecenia& order = sale.order;
    QStringList lines = QStringList{"Wykonano:"} + sale.work_done;
    if (!sale.may_be_telephoned) lines << "BRAK ZGODY NA KONTAKT TELEFONICZNY";
    lines << "Zlecenie: " + str(order.zlecenie) + "  z dnia: " + order.data.text() << "------"
          << "Uwagi: " + order.uwagi.trimmed() << "Zalecenia: " + order.info.trimmed()
          << "Usterki-odmowa: " + order.uste.trimmed() << "------";
    if (!is_blank(sale.satisfaction_comment)) {
        // The rating enters the text only beside a comment; otherwise the task holds it in poziom
        // alone. A 3 gives "#3#" and the comment line, a 5 gives "#5#" and an empty line.
        lines << "Wstępna ocena poziomu zadowolenia klienta: #" + str(sale.satisfaction) + "#"
              << (sale.satisfaction < best_rating ? "Komentarz: " + sale.satisfaction_comment : QString());
    }
    return lines.join(u'\r');
}

QString note_text(const Context& ctx, const RegisteredSale& sale) {
    const Zlecenia& order = sale.order;
    // An order without a vehicle card still gets its note, filled from an empty card. All seven
    // values go into one arg call, so a "%1" inside a name is not expanded again.
    const Main card = find_vehicle(ctx, order.pozycja).value_or(Main());
    return QString("Zlecenie (%1-%2) z dnia: %3|(%4) %5|%6 - %7")
        .arg(order.typ_zlec, str(order.zlecenie, 6), order.data.text(), card.nr_rej_pl.trimmed(),
             vehicle_description(card), ctx.user.full_name(),
             is_yes(sale.document.f1) ? "wydano formularz ankiety" : "");
}

QString with_bars(QStringList lines) {
    // Empty lines keep their place: the twelve order lines give eleven bars even when all are
    // blank.
    for (QString& line : lines) line = line.trimmed();
    return lines.join(u'|');
}

}  // namespace

std::optional<Crm> add_follow_up_task(const Context& ctx, db::Tx& tx, const RegisteredSale& sale) {
    const auto of_order = ctx.table<Crm>().match(Crm::by::crm11, {sale.order.zlecenie});
    // The status is not tested, so a follow-up that is completed already also rules out a second
    // one for the order.
    if (of_order.where(&Crm::kategoria, CrmCategory::FollowUp).exists()) return std::nullopt;
    Crm task = record_of(ctx, sale, sale.buyer, ctx.flags().follow_up_to_opener());
    task.termin = sale.order.f_upd;
    task.termin_g = "09:00";
    task.ktr_opis = sale.buyer_name;
    task.tresc = follow_up_text(sale);
    task.kategoria = CrmCategory::FollowUp;
    task.kat_opis = "telefon, follow-up";
    task.zgoda = sale.zgoda;
    task.zgoda_2 = sale.zgoda_2;
    task.poziom = str(sale.satisfaction);
    return add_record(ctx, tx, task, sale.moment);
}

Crm add_sale_note(const Context& ctx, db::Tx& tx, const RegisteredSale& sale) {
    const Zlecenia& o = sale.order;
    Crm note = record_of(ctx, sale, sale.noted_client, ctx.flags().sale_note_to_opener());
    // Set before add_record, which would turn a blank status into "NEW" and leave the note as an
    // open task.
    note.status = CrmStatus::Done;
    note.termin = ctx.today();
    note.termin_g = ctx.now().hhmm();
    note.kategoria = CrmCategory::Sale;
    const bool correction = sale.document.old_ne != 0;
    note.kat_opis = correction ? "FV - serwis - korekta" : "FV - serwis";
    if (correction) {
        // A correction's event names its order in the text alone, and the contact without an e-mail.
        note.zlecenie = 0;
        note.em_osoba.clear();
    }
    note.priorytet = "1";
    note.dotyczy = "1";  // the product
    note.jak_out = "5";  // in person
    note.tresc = note_text(ctx, sale);
    note.tresc_akt = with_bars({o.uwagi_1, o.uwagi_2, o.uwagi_3, o.uwagi_4, o.uwagi_5, o.uwagi_6, o.uwagi_7, o.uwagi_8,
                                o.uwagi_9, o.uwagi_10, o.uwagi_11, o.uwagi_12});
    note.tresc_kon = with_bars({o.info_1, o.info_2, o.info_3, o.info_4, o.info_5, o.info_6});
    return add_record(ctx, tx, note, sale.moment);
}

}  // namespace vuk::crm
