/*
 * Chooses one client's CRM events for his card, turns his register data into plain text boxes and
 * prints both together. A caller can start from `CardFilter::opening`, give the filter to
 * `card_events` and hand the resulting list to `print_card`, which neither filters nor sorts it
 * again. The name, contact and vehicle boxes are read from the tables at each call, so a print
 * takes them as they stand at that moment, while the events are those of the list it was given.
 */
#include "crm/rules/service_card.h"

#include "crm/rules/columns.h"
#include "lib/codes.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "registers/rules/contacts.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::crm {

namespace {

constexpr char separator[] = "\n-----\n";

// Both ends belong to the period: with `from` and `to` on the same day, that day passes.
bool within(Date day, Date from, Date to) { return !(day < from) && !(to < day); }

bool passes(const Crm& row, const CardFilter& filter) {
    const Date registered = row.time_rej.date();
    const Date due = row.termin.empty() ? registered : row.termin;
    return within(registered, filter.registered_from, filter.registered_to) &&
           within(due, filter.due_from, filter.due_to);
}

}  // namespace

bool has_client_card(const Crm& record) { return record.kontrahent != 0 && record.typ_kontr == PartyKind::Client; }

// The other dates keep their defaults, so the card opens with events registered up to and
// including today. A filter made without this has an empty `registered_to` and would list nothing.
CardFilter CardFilter::opening(Date today) {
    CardFilter filter;
    filter.registered_to = today;
    return filter;
}

std::vector<Crm> card_events(const Context& ctx, int client, const CardFilter& filter) {
    std::vector<QString> statuses;
    if (filter.waiting) statuses.push_back(CrmStatus::Waiting);
    if (filter.done) statuses.push_back(CrmStatus::Done);
    if (filter.in_progress) statuses.push_back(CrmStatus::InProgress);
    std::vector<Crm> events;
    // One index lookup for each ticked status; a record with some other status is not asked for,
    // and with nothing ticked the list is empty.
    for (const QString& status : statuses) {
        const auto rows = ctx.table<Crm>().match(Crm::by::crm3, {status, client}).all();
        // Taken by value, since `rekord` is written into the row before it goes to the list.
        for (Crm row : rows) {
            if (!passes(row, filter)) continue;
            row.rekord = static_cast<int>(row.recno);
            events.push_back(row);
        }
    }
    // Stable, so events registered at the same moment keep the order of the lookups above:
    // waiting, done, in progress.
    std::ranges::stable_sort(events, [](const Crm& a, const Crm& b) { return b.time_rej < a.time_rej; });
    return events;
}

QString name_box(const Context& ctx, int client) {
    // An unknown code falls back to an empty record, so the text still has its three lines.
    const Odbiorcy found = ctx.table<Odbiorcy>().where(&Odbiorcy::kod, client).first().value_or(Odbiorcy());
    return join_trimmed({found.nazwa_1, found.nazwa_2}) + "\n" + found.nazwa_3.trimmed() + "\n" +
           found.nazwa_4.trimmed();
}

QString contacts_box(const Context& ctx, int client) {
    if (client == 0) return {};
    QString text;
    for (const Kontakty& person : registers::contacts_of(ctx, "O", client).all()) {
        text += join_trimmed({person.imie, person.nazwisko});
        text += "\ntel:" + person.telefon.trimmed() + ", " + person.komorka.trimmed();
        text += "\ne-mail: " + person.e_mail.trimmed();
        if (person.prezes == "T") text += "\nprezes, właściciel...";
        text += separator;
    }
    return text;
}

QString vehicles_box(const Context& ctx, int client) {
    QString text;
    for (const Main& card : ctx.table<Main>().match(Main::by::main6, {client}).all()) {
        text +=
            join_trimmed({card.marka, card.model, card.wersja}) + "\n" + join_trimmed({card.nr_rej_pl, card.nr_nadwoz});
        text += separator;
    }
    return text;
}

void print_card(Context& ctx, int client, const std::vector<Crm>& events) {
    using namespace std::chrono_literals;
    // Refused before the letterhead and the boxes are read, so an empty list costs no lookups.
    if (events.empty()) throw Refusal("Nie ma nic do drukowania...", "Przykro mi...", 4s);
    report::Data data = letterhead_data(ctx);
    const QString number = "[" + QString::number(client) + "]";
    report::set_title(data, {.title = "Karta klienta " + number, .subtitle = "stan na dzień " + ctx.today().text()});
    data.set("kr_ktr", number)
        .set("kr_opis", name_box(ctx, client))
        .set("kr_kntk", contacts_box(ctx, client))
        .set("kr_sam", vehicles_box(ctx, client))
        .set("dzis", ctx.today())
        .set_list("zdarzenia", events, [](const Crm& row) {
            // Starts from the record's own fields and adds the values worked out for the layout.
            return report::Data(row)
                .set("termin_txt", column(Col::Due).value(row).text())
                .set("klasy", classes(row))
                .set("zadanie", first_lines(row.tresc))
                .set("uwagi", first_lines(row.komentarz))
                .set("znak", marker(row));
        });
    ctx.prints().print({.parts = {{"kart_kli", data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk::crm
