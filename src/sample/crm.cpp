// The sample workshop's CRM around today: calls to make, offers in progress, contacts made, a complaint, a follow-up
// thread and a record deleted by mistake, spread over the advisers.
#include "crm/rules/records.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "sample/sample_site.h"
#include "sample/steps.h"
#include "schema/vuk/kontakty.h"

namespace vuk::sample {

namespace {

// Turns a fixed table of plans into CRM records dated from today, so the sample looks current
// whenever it is made. Each plan goes to the next client code, and the adviser follows from that
// code. One function builds the row, the caller stores it with an entry time before its due date,
// and the first stored row then starts a two-record thread. Names and phones are read from the
// client and contact tables, so those are filled beforehand.
struct Adviser {
    int number;
    const char* login;
    const char* name;
};
constexpr Adviser crm_advisers[] = {
    {1, admin_login, "Adam Nowak"}, {2, "EWA", "Ewa Zielińska"}, {3, "PIOT", "Piotr Wójcik"}};

struct Planned {
    int days;  ///< from today; negative in the past
    // Always HH:MM with two-digit hours, since record_of cuts it by position.
    const char* hour;
    int category;
    // Read only for the Contact category; the other plans hold 0.
    int contact_kind;
    const char* status;
    const char* text;
    const char* outcome;
};

// The first entry has to be a done one: add_crm hangs the follow-up on it and counts from its
// time_kon.
constexpr Planned planned[] = {
    {-6, "09:00", CrmCategory::Contact, 1, "OLD", "Zapytanie o przegląd okresowy i wymianę rozrządu.",
     "Klient umówiony na przegląd, termin potwierdzony telefonicznie."},
    {-3, "11:30", CrmCategory::Offer, 0, "OLD", "Oferta na komplet opon zimowych z wymianą.",
     "Oferta wysłana e-mailem, klient zadowolony z ceny."},
    {-2, "14:00", CrmCategory::Contact, 5, "NEW", "Zadzwonić w sprawie przyjętej oferty na klocki hamulcowe.", ""},
    {-1, "10:00", CrmCategory::Offer, 0, "AKT", "Przygotować wycenę naprawy blacharskiej po szkodzie.", ""},
    {0, "08:30", CrmCategory::Contact, 13, "NEW", "Przypomnieć o zaległej płatności za ostatnią naprawę.", ""},
    {0, "15:00", CrmCategory::ServiceVisit, 0, "NEW", "Potwierdzić wizytę i przygotować samochód zastępczy.", ""},
    {0, "16:30", CrmCategory::Complaint, 0, "NEW", "Klient zgłasza stuki w zawieszeniu po naprawie.", ""},
    {1, "09:00", CrmCategory::Contact, 7, "NEW", "Akcja serwisowa: zaprosić na aktualizację oprogramowania.", ""},
    {2, "12:00", CrmCategory::Offer, 0, "AKT", "Oferta na przedłużoną gwarancję.", ""},
    {3, "10:30", CrmCategory::Contact, 10, "NEW", "Ankieta po naprawie gwarancyjnej.", ""},
    {7, "09:00", CrmCategory::Contact, 1, "NEW", "Zapytać o termin wymiany oleju przed wyjazdem.", ""},
    {-4, "13:00", CrmCategory::Other, 0, "DEL", "Zapis wprowadzony omyłkowo.", ""},
};

Crm record_of(Sample& sample, const Planned& plan, int client, const Adviser& adviser) {
    Context& ctx = sample.ctx;
    Crm row;
    row.status = plan.status;
    row.termin = ctx.today() + plan.days;
    row.termin_g = plan.hour;
    row.czas = sample.dice.pick(std::array{15, 30, 60, 90});
    row.kontrahent = row.kontr_lok = client;
    row.typ_kontr = PartyKind::Client;
    row.system = CrmSource::ByHand;
    row.przeznacz = CrmDestination::Workshop;
    row.pracownik = row.prac_rej = adviser.number;
    row.prac_opis = adviser.name;
    row.kategoria = plan.category;
    row.kat_opis = fun_crmk(plan.category);
    if (plan.category == CrmCategory::Contact) {
        row.sub_kat = plan.contact_kind;
        row.kat_opis = "kontakt - " + kt_kat(plan.contact_kind);
    }
    row.priorytet = QString::number(sample.dice.between(1, 5));
    row.dotyczy = "1";
    row.jak_out = QString::number(sample.dice.between(1, 2));
    if (plan.category == CrmCategory::Complaint) row.jak_in = "1";
    row.tresc = plan.text;
    // A client or contact that is not found leaves its description fields at their defaults; the
    // record is still made.
    if (const auto found = find_client(ctx, client)) row.ktr_opis = client_name(*found);
    if (const auto person = ctx.table<Kontakty>().match(Kontakty::by::kont1, {PartyKind::Client, client}).first()) {
        row.osoba = person->imie.trimmed() + " " + person->nazwisko.trimmed();
        row.tel_osoba = person->komorka.trimmed();
    }
    const DateTime due = DateTime(row.termin, QString(plan.hour).left(2).toInt(), QString(plan.hour).mid(3).toInt());
    if (row.status != CrmStatus::Waiting) {
        row.user_akt = adviser.login;
        row.time_akt = due - 3600;
        row.tresc_akt = adviser.name;
    }
    // A done record is closed ten minutes after it was due: 09:00 gives 09:10. Its jak_out is
    // fixed here, over the value drawn above.
    if (row.status == CrmStatus::Done) {
        row.user_kon = adviser.login;
        row.time_kon = due + 600;
        row.tresc_kon = plan.outcome;
        row.zgoda = YesNo::Yes;
        row.zgoda_2 = sample.dice.chance(50) ? YesNo::Yes : YesNo::No;
        row.not_flup = YesNo::No;
        row.poziom = QString::number(sample.dice.between(3, 5));
        row.jak_out = "1";
    }
    // A deleted record is not waiting either, so it has the time_akt and user_akt fields from the
    // earlier block as well.
    if (row.status == CrmStatus::Deleted) {
        row.user_del = adviser.login;
        row.time_del = due;
    }
    return row;
}

}  // namespace

void add_crm(Sample& sample) {
    Context& ctx = sample.ctx;
    const int first_client = own_firm + 2;
    ctx.write([&](db::Tx& tx) {
        int client = first_client;
        Crm first;
        for (const Planned& plan : planned) {
            // The remainder by three moves on to the next adviser with each client.
            const Adviser& adviser = crm_advisers[client % std::size(crm_advisers)];
            const Crm row = record_of(sample, plan, client, adviser);
            // Past plans are entered the day before they are due, today's and later ones
            // yesterday: -6 gives seven days ago, 3 gives one. The client code serves as the
            // minute after 8:00, so that no two records of this loop share a moment.
            const DateTime entered = DateTime(ctx.today() + std::min(plan.days, 0) - 1, 8, client);
            Crm saved = crm::add_record(ctx, tx, row, entered);
            saved = tx.change(saved, [&](Crm& stored) { stored.user_rej = adviser.login; });
            if (client == first_client) first = saved;
            ++client;
        }

        // A thread: the first contact made, and its follow-up still to do.
        Crm follow_up = first;
        // The copy still has the first record's recno; zero makes it a new row, and first.recno
        // goes to add_record as the record it follows.
        follow_up.recno = 0;
        follow_up.status = CrmStatus::Waiting;
        follow_up.termin = ctx.today() + 1;
        follow_up.termin_g = "10:00";
        follow_up.tresc = "Zadzwonić dzień przed przeglądem i przypomnieć o dowodzie rejestracyjnym.";
        // The follow-up is waiting, so the marks of taking up and closing copied from the first
        // record are cleared.
        follow_up.tresc_akt = follow_up.tresc_kon = follow_up.user_akt = follow_up.user_kon = {};
        follow_up.time_akt = follow_up.time_kon = {};
        crm::add_record(ctx, tx, follow_up, first.time_kon + 60, first.recno);
    });
}

}  // namespace vuk::sample
