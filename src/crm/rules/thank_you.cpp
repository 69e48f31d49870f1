/*
 * Turns an order record into the proposal of a follow-up contact task and, once its fields are
 * settled, into a waiting CRM row. thank_you_for copies the order's fields and leaves the client
 * to set_thank_you_client, which a caller can run again for another client. save_thank_you works
 * from the numbers in the task, reads the client's and the employee's names anew and adds the row
 * in one transaction. The running program's code decides in which register a client number is
 * looked up.
 */
#include "crm/rules/thank_you.h"

#include "crm/rules/day_bar.h"
#include "crm/rules/records.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/showroom_rows.h"
#include "platform/base/text.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"

namespace vuk::crm {

namespace {

// Must stay equal to order_kind in thank_you_letter.cpp: letter_task tells an order's letter by
// this sub-category, and a saved task with another number would get the purchase letter.
constexpr int thank_you_kind = 14;
constexpr int days_after_order = 7;

}  // namespace

namespace {

bool under_showroom(const Context& ctx) { return ctx.glob_sys == CrmSource::VehicleSales; }

// Three lines: the first two name fields, the other two, and the tax number. An empty part still
// takes its line, because join keeps empty strings.
QString register_description(const Odbiorcy& card) {
    return QStringList{join_trimmed({card.nazwa_1, card.nazwa_2}), join_trimmed({card.nazwa_3, card.nazwa_4}),
                       card.nip.trimmed()}
        .join('\n');
}

}  // namespace

// Both results are cleared first, so a client that is not found leaves no central code or
// description of the client before.
void set_thank_you_client(const Context& ctx, ThankYou& task, int client) {
    task.client = client;
    task.central = 0;
    task.client_description.clear();
    // Under any other program's code the client is one of our own register, with no central code.
    if (!under_showroom(ctx)) {
        if (const auto card = find_client(ctx, client)) task.client_description = register_description(*card);
        return;
    }
    if (const auto found = showroom_client(ctx, client)) {
        task.client_description =
            QStringList{join_trimmed({found->nazwisko, found->imie}), join_trimmed({found->kod_poczt, found->miasto}),
                        found->adres.trimmed(), found->nip.trimmed()}
                .join('\n');
        task.central = found->kart_cent;
    }
    // Without a central code the description made from the showroom's row stands.
    if (task.central == 0) return;
    // The central card describes such a client, and nothing does when the card is gone.
    const auto card = find_client(ctx, task.central);
    task.client_description = card ? register_description(*card) : QString();
}

ThankYou thank_you_for(const Context& ctx, const Crm& order) {
    ThankYou task;
    set_thank_you_client(ctx, task, order.kontrahent);
    task.person = order.osoba;
    task.phone = order.tel_osoba;
    task.vehicle = order.zlecenie;
    task.employee = order.pracownik;
    // Three capitals each, as the task will store them.
    const auto code = [](const QString& klasa) { return klasa.trimmed().left(3).toUpper(); };
    task.classes = {code(order.klasa_1), code(order.klasa_2), code(order.klasa_3), code(order.klasa_4)};
    // An order due on 3 May gives a task due on 10 May; an order without a due day gives a task
    // without one.
    task.due = order.termin.empty() ? Date() : order.termin + days_after_order;
    return task;
}

QString sale_vehicle_description(const Context& ctx, int vehicle) {
    if (!under_showroom(ctx)) return {};
    const auto found = showroom_vehicle(ctx, vehicle);
    if (!found) return {};
    return found->marka.trimmed() + " \n" + join_trimmed({found->model, found->wersja});
}

QString employee_two_lines(const Context& ctx, int employee) {
    const auto found = find_central_employee(ctx, employee);
    if (!found) return {};
    return found->imie.trimmed() + " \n" + found->nazwisko.trimmed();
}

Crm save_thank_you(Context& ctx, const ThankYou& task) {
    // Checked before the table is opened. A number of 0 means that nothing was chosen.
    if (task.client == 0 || task.employee == 0 || task.vehicle == 0) {
        throw Refusal("Dane niekompletne, rejestracja nie ma sensu...", "Nic  z tego....", 4s);
    }
    const auto table = own_crm(ctx);
    if (!table) throw Refusal("Brak dostępu do tabeli CRM programu sprzedaży...", "Nic z tego...", 4s);
    Crm row;
    row.prac_rej = ctx.user.has_prac;
    row.kontrahent = row.kontr_lok = task.client;
    // Only the name goes into the row, so it is read again rather than taken from the task's
    // description of several lines. A client that is not found leaves it empty.
    if (!under_showroom(ctx)) {
        if (const auto card = find_client(ctx, task.client))
            row.ktr_opis = join_trimmed({card->nazwa_1, card->nazwa_2});
    } else if (const auto found = showroom_client(ctx, task.client)) {
        row.ktr_opis = join_trimmed({found->nazwisko, found->imie});
    }
    row.kontr_cen = task.central;
    row.system = CrmSource::VehicleSales;
    row.status = CrmStatus::Waiting;
    row.typ_kontr = PartyKind::Client;
    row.osoba = task.person;
    row.tel_osoba = task.phone;
    row.tresc = task.text;
    row.termin = task.due;
    row.termin_g = task.due_hour;
    row.czas = 15;
    row.przeznacz = CrmDestination::VehicleSales;
    row.pracownik = task.employee;
    if (const auto employee = find_central_employee(ctx, task.employee)) {
        row.prac_opis = join_trimmed({employee->nazwisko, employee->imie});
    }
    row.kategoria = CrmCategory::Contact;
    row.sub_kat = thank_you_kind;
    row.kat_opis = "Kontakt, podziękow. za zamów.";
    row.priorytet = "3";
    row.dotyczy = "1";
    // Cut to three capitals again, since a caller may have changed the classes after
    // thank_you_for: "vipx" is stored as "VIP".
    row.klasa_1 = task.classes[0].left(3).toUpper();
    row.klasa_2 = task.classes[1].left(3).toUpper();
    row.klasa_3 = task.classes[2].left(3).toUpper();
    row.klasa_4 = task.classes[3].left(3).toUpper();
    row.jak_out = "3";
    row.zlecenie = task.vehicle;
    return ctx.write([&](db::Tx& tx) { return add_record(ctx, tx, *table, row, ctx.now()); });
}

}  // namespace vuk::crm
