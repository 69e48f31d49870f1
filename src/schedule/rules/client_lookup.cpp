/*
 * Finds clients from what a user typed or a caller's number, and writes a text summary of a chosen
 * one. The typed text is read as a client code, an e-mail address, a name or registration, or a
 * phone number, and brought to the form its search expects. Search keys come first; vehicle cards
 * and then client names are tried only when no key matches. The summary joins the client's data,
 * contacts, recent visits and CRM records, and the text sought can narrow its contacts. The
 * client's note can also be read and saved.
 */
#include "schedule/rules/client_lookup.h"

#include "lib/parties.h"
#include "lib/texts.h"
#include "platform/base/text.h"
#include "registers/rules/search_keys.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/klucze.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/schedul.h"

namespace vuk::schedule {

namespace {

constexpr int most_choices = 5;
const QString dashes = QString(150, u'-') + "\n";

/// The number that the text begins with, as the family reads one: "601 23" is 601.
int leading_number(const QString& text) {
    int number = 0;
    for (const QChar c : text) {
        if (!c.isDigit()) break;
        // Stops after nine digits, because a tenth could overflow an `int`; the further digits are
        // ignored.
        if (number > 99999999) return number;
        number = number * 10 + c.digitValue();
    }
    return number;
}

bool has_letter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

void add_choice(const Context& ctx, ClientSearch& found, int code) {
    found.clients.push_back({code, client_short_name(ctx, code)});
}

void by_keys(const Context& ctx, ClientSearch& found) {
    for (const Klucze& key : registers::key_holders(ctx, found.sought.toLower()).all()) {
        // A skipped key does not count towards the five choices, so clients that come after
        // suppliers are still found.
        if (key.rodzaj != "O") continue;  // a supplier's contact leads to no client here
        add_choice(ctx, found, key.kod_cent);
        if (int(found.clients.size()) == most_choices) return;
    }
}

void by_vehicles_or_names(const Context& ctx, ClientSearch& found) {
    const QString text = found.sought.toUpper();
    for (const Main& card : ctx.table<Main>().seek(Main::by::main4, {text}).limit(most_choices).all()) {
        add_choice(ctx, found, card.wlasciciel);
    }
    // Names are tried only when no vehicle card was found, so the two kinds of result never mix in
    // one list.
    if (!found.clients.empty()) return;
    for (const Odbiorcy& named : ctx.table<Odbiorcy>().seek(Odbiorcy::by::odbior2, {text}).limit(most_choices).all()) {
        found.clients.push_back({named.kod, named.nazwa.trimmed()});
    }
}

QString contact_mark(int vip) { return vip == 1 ? "VIP" : vip == -1 ? "@" : ""; }

bool names(const Kontakty& person, const QString& sought) {
    // Both stored numbers go through `trans_9`, as a typed number does in `find_clients`, so the
    // same form is compared. The e-mail comparison minds upper and lower case.
    return trans_9(person.telefon) == sought || trans_9(person.komorka) == sought || person.e_mail.contains(sought);
}

QString contacts_part(const Context& ctx, int code, const QString& sought) {
    QString text = "Osoby kontaktowe:\n";
    for (const Kontakty& person : ctx.table<Kontakty>().match(Kontakty::by::kont1, {"O", code}).all()) {
        // With a sought text only the persons it matches are listed, marked "###"; with none,
        // everyone is listed unmarked. The empty case must be tested first, since every e-mail
        // contains an empty text.
        if (!sought.isEmpty() && !names(person, sought)) continue;
        text += (sought.isEmpty() ? "" : "### ") + person.imie.trimmed() + " " + person.nazwisko.trimmed() + " " +
                person.telefon.trimmed() + "; " + person.komorka.trimmed() + "; " + person.e_mail.trimmed() + "; " +
                contact_mark(person.vip) + "; " + person.hobbys.trimmed() + "\n";
    }
    return text + dashes;
}

QString visits_part(const Context& ctx, int code) {
    const Date oldest = ctx.today() - 30;
    QString lines;
    for (const Schedul& row : ctx.table<Schedul>().match(Schedul::by::schedul4, {code}).reversed().all()) {
        // Stopping here instead of skipping relies on the index giving a client's visits by date,
        // newest first when reversed. A visit exactly 30 days old is still shown.
        if (row.data < oldest) break;
        lines += ">>> " + row.data.text() + " " + row.godzina + ", czas: " + str(row.czas) + " min. " +
                 row.oznaczenie.trimmed() + " " + row.poj_opis.trimmed() + " " + row.opis.trimmed() + " " +
                 row.uwagi.trimmed() + "\n";
    }
    if (lines.isEmpty()) return dashes;
    return "Planowane wizyty (nie starsze niż miesiąc):\n" + lines + dashes + dashes;
}

QString tasks_part(const Context& ctx, int code) {
    static const std::pair<const char*, const char*> statuses[] = {
        {"NEW", "ZADANIA CRM (niezrealizowane):"},
        {"AKT", "ZADANIA CRM (w trakcie realizacji):"},
        {"OLD", "ZDARZENIA CRM (archiwalne):"},
    };
    const int oldest_year = ctx.today().year() - 3;
    QString text;
    for (const auto& [status, heading] : statuses) {
        QString records;
        for (const Crm& task : ctx.table<Crm>().match(Crm::by::crm3, {status, code}).reversed().all()) {
            // The age is counted in calendar years: in 2024, tasks of 2021 are still listed and
            // the first one of 2020 ends the list. The limit holds for open tasks as well as for
            // archived ones.
            if (task.termin.year() < oldest_year) break;
            records += "[" + strzero(task.kategoria, 2) + "] " + task.kat_opis.trimmed() + "\n";
            records += ">>> Termin: " + task.termin.text() + " " + task.termin_g + ", czas: " + str(task.czas) +
                       " min. dla: " + task.prac_opis.trimmed() + "\n";
            records += task.tresc.trimmed() + (QString(status) == "OLD" ? " " + task.tresc_kon.trimmed() : "") + "\n";
            records += dashes;
        }
        if (!records.isEmpty()) text += QString(heading) + "\n\n" + records;
    }
    return text;
}

}  // namespace

bool search_keys_missing(const Context& ctx) { return !ctx.table<Klucze>().exists(); }

ClientSearch find_clients(Context& ctx, const QString& typed) {
    ClientSearch found;
    const QString text = typed.trimmed();
    // Fewer than seven characters that begin with a number are a client code, so "601 23" gives
    // client 601, and seven or more are searched as text. The code is offered even if no such
    // client exists, then with an empty name.
    if (text.size() < 7 && leading_number(text) > 0) {
        found.by_code = true;
        add_choice(ctx, found, leading_number(text));
        return found;
    }
    // The "@" is tested before the letters, because an address has letters too and would be put in
    // capitals, which the contact's e-mail comparison would not match.
    if (text.contains(u'@')) {
        found.sought = text;
    } else if (has_letter(text)) {
        found.sought = text.toUpper();
    } else {
        found.sought = trans_9(text);
    }
    if (found.sought.isEmpty()) return found;
    by_keys(ctx, found);
    // Asks the keys again instead of looking at the clients found: a key held only by a supplier
    // gives no client, yet it counts as a match and keeps the vehicles and names from being
    // searched.
    found.matched_keys = registers::key_holders(ctx, found.sought.toLower()).exists();
    if (!found.matched_keys) by_vehicles_or_names(ctx, found);
    return found;
}

QString client_short_name(const Context& ctx, int code) {
    const auto found = find_client(ctx, code);
    return found ? found->nazwa.trimmed() : QString();
}

QString client_summary(const Context& ctx, int code, const QString& sought) {
    // A code with no client still gives a summary, with empty name lines and whatever contacts,
    // visits and tasks are stored under it.
    const Odbiorcy shown = find_client(ctx, code).value_or(Odbiorcy{});
    QString text = "[" + strzero(code, 6) + "]\n" + shown.nazwa_1.trimmed() + "\n" + shown.nazwa_2.trimmed() + "\n" +
                   shown.nazwa_3.trimmed() + " " + shown.nazwa_4.trimmed() + "\nNIP: " + shown.nip.trimmed() + "\n";
    if (!shown.info.trimmed().isEmpty()) text += "INFO: \n" + shown.info.trimmed() + "\n";
    text += dashes;
    text += contacts_part(ctx, code, sought);
    text += visits_part(ctx, code);
    text += tasks_part(ctx, code);
    return text + "koniec...";
}

QString client_note(const Context& ctx, int code) {
    const auto found = find_client(ctx, code);
    return found ? found->info : QString();
}

void save_client_note(Context& ctx, int code, const QString& note) {
    ctx.write([&](db::Tx& tx) {
        // The client is looked up again inside the write, so one deleted while the note was being
        // edited is refused before anything is changed.
        const auto found = find_client(ctx, code);
        if (!found) throw Refusal("Nie ma już kontrahenta nr " + str(code) + "...", "Nic z tego...");
        tx.change(*found, [&](Odbiorcy& row) { row.info = note; });
    });
}

std::optional<QString> caller_number(const Path& file) {
    if (!file.is_file()) return std::nullopt;
    const QByteArray content = file.read();
    // Exactly nine bytes are accepted: an empty or half-written file gives nothing, and so does a
    // number followed by a line break. The bytes are not checked to be digits.
    if (content.size() != 9) return std::nullopt;
    return QString::fromLatin1(content);
}

}  // namespace vuk::schedule
