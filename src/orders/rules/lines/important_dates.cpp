/*
 * Saves the dates typed for a vehicle onto its card and creates CRM tasks for deadlines that have
 * moved forward. save_important_dates walks two tables of member pointers: plain dates are copied
 * as typed, deadlines are compared with the stored card first. The card and its tasks share one
 * transaction, so neither is kept without the other.
 */
#include "orders/rules/lines/important_dates.h"

#include "crm/rules/records.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"

namespace vuk::orders {

namespace {

constexpr Date Main::*past_dates[] = {&Main::dat_rej_pl, &Main::data_prz, &Main::start_gwar,
                                      &Main::karta_dat,  &Main::data_ak,  &Main::data_op};

constexpr std::pair<Date Main::*, const char*> deadlines[] = {
    {&Main::nast_przeg, "Przypomnienie o przeglądzie rejestracyjnym przypadającym w dniu: "},
    {&Main::nast_olej, "Przypomnienie o przeglądzie olejowym przypadającym w dniu: "},
    {&Main::data_tc, "Przypomnienie o legalizacji tachografu przypadającej w dniu: "},
    {&Main::data_wn, "Przypomnienie o terminie ważności winiety: "},
    {&Main::data_pd, "Przypomnienie o terminie ważności podatku drogowego: "},
    {&Main::data_oc, "Przypomnienie o terminie ważności polisy OC: "},
    {&Main::data_ac, "Przypomnienie o terminie ważności polisy AC: "},
};

Crm reminder(const Context& ctx, const DateReminders& reminders, const QString& text, Date deadline) {
    Crm task;
    // With a lead of 14 days, a deadline on 30 June gives a task due on 16 June.
    task.termin = deadline - reminders.lead_days;
    task.termin_g = "09:00";
    task.tresc = text + deadline.text();
    task.kontrahent = task.kontr_lok = reminders.client;
    task.typ_kontr = PartyKind::Client;
    task.ktr_opis = reminded_client_text(ctx, reminders.client, "\r");
    task.przeznacz = CrmDestination::Workshop;
    task.system = CrmSource::Workshop;
    task.kategoria = CrmCategory::Contact;
    task.kat_opis = "kontakt z klientem";
    task.osoba = reminders.person;
    task.tel_osoba = reminders.phone;
    task.em_osoba = reminders.e_mail;
    task.pracownik = ctx.user.has_prac;
    task.prac_opis = ctx.user.full_name();
    task.vin = reminders.vin;
    return task;
}

}  // namespace

QString reminded_client_text(const Context& ctx, int client, const QString& line_break) {
    // A client who is not found yields a blank row, so the text still has its layout; a balance of
    // 0 points is left out.
    const Odbiorcy row = find_client(ctx, client).value_or(Odbiorcy());
    const QString points = row.suma_punkt != 0 ? "ILOŚĆ PUNKTÓW: " + str(row.suma_punkt) : QString();
    return client_block(row, line_break) + QString(7, u' ') + points;
}

void save_important_dates(Context& ctx, const Main& typed, const DateReminders& reminders) {
    const DateTime moment = ctx.now();
    ctx.write([&](db::Tx& tx) {
        const std::optional<Main> stored = find_vehicle(ctx, typed.pozycja);
        if (!stored) return;
        Main card = *stored;
        for (const auto date : past_dates) card.*date = typed.*date;
        for (const auto& [date, text] : deadlines) {
            // An unchanged date stops here too, so saving the same card twice does not add a
            // second task.
            if (typed.*date <= card.*date) continue;
            card.*date = typed.*date;
            // The date is stored whether or not it gets a task. With a horizon of 30 days on 1
            // March, 31 March gets none and 1 April does.
            if (reminders.wanted && card.*date > moment.date() + reminders.horizon_days)
                crm::add_record(ctx, tx, reminder(ctx, reminders, text, card.*date), moment);
        }
        tx.save(*stored, card);
    });
}

}  // namespace vuk::orders
