/*
 * Keeps the record of tyres left in store, as rows of the warehouse program's table. A deposit is
 * registered as provisional, then confirmed into store, then returned; each later step looks the
 * row up again and goes on only from the status it expects, so a step repeated from an outdated
 * list changes nothing. The tyres lie in five fixed-width text columns, which `packed` writes and
 * `tyre_lines` reads, so both must keep to the same widths. The rest finds a vehicle's deposits,
 * prints them and narrows the list.
 */
#include "vehicles/rules/side/tyre_deposits.h"

#include "lib/codes.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "lib/sign_in.h"
#include "lib/stamps.h"
#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "schema/vuk/kody.h"

namespace vuk::vehicles {

namespace {

// The order matters: place 0 here goes with the first `TyreLine` and with number 1 on the
// printouts.
constexpr std::array tyre_fields{&Deposit::opis_1, &Deposit::opis_2, &Deposit::opis_3, &Deposit::opis_4,
                                 &Deposit::opis_5};
/// A stored tyre line is the description, one letter for the rim, and the tread.
constexpr int tyre_width = 50;
// After 50 places for the description and 1 for the rim, the tread starts at offset 51 and the
// whole line takes 54.
constexpr int tread_width = 3;

db::Table<Deposit> deposit_table(const Context& ctx) { return require_warehouse(ctx).table<Deposit>(); }

// The padding holds the offsets in place; without it a short description would pull the rim and
// tread to the left, where `tyre_lines` would read them as part of the description.
QString packed(const TyreLine& line) {
    return pad_right(line.tyre, tyre_width) + pad_right(line.rim, 1) + str(line.tread, tread_width);
}

// The row must agree with `seen` in record number, date and deposit number, and have the required
// status, all checked inside the write. `edit` gets the stored row and not `seen`, so what others
// have changed in its other columns is kept.
bool change_deposit(Context& ctx, const Deposit& seen, const QString& required_status,
                    const std::function<void(Deposit&)>& edit) {
    const auto same = deposit_table(ctx).match(Deposit::by::depozyty1, {seen.data, seen.num_ewid});
    return ctx.write([&](db::Tx& tx) {
        const auto stored = same.where(&Deposit::status, required_status).get(seen.recno);
        if (stored) tx.change(*stored, edit);
        return stored.has_value();
    });
}

// The status and its stamp go into one edit, so neither is stored without the other. The ending
// picks the stamp's columns: "zwr" stands for `data_zwr`, `godz_zwr` and `user_zwr`, which
// `deposit_stamps` shows.
bool advance_deposit(Context& ctx, const Deposit& deposit, const QString& from, const QString& to,
                     const QString& stamp_ending) {
    return change_deposit(ctx, deposit, from, [&](Deposit& row) {
        row.status = to;
        stamp(Deposit::definition(), row, stamp_ending, ctx.user, ctx.now());
    });
}

report::Data deposit_print_data(const Context& ctx, const Deposit& deposit) {
    const Odbiorcy client = find_client(ctx, deposit.kontrah).value_or(Odbiorcy());
    const QString holder = client_name(client) + "\n" + join_filled({client.nazwa_3, client.nazwa_4});
    report::Data data = letterhead_data(ctx);
    // The values set after the merge replace the raw columns of the same name, `wartosc` and
    // `ilosc`. A count of 4 is printed without decimals, and 2.5 with one.
    data.merge(report::Data(deposit))
        .set("de_mag", "Magazyn: " + deposit.magazyn.trimmed())
        .set("de_lok", "Lokalizacja: " + deposit.lokal.trimmed())
        .set("de_ktr", holder)
        .set("dpk_firma", holder)
        .set("status_text", deposit_status_text(deposit.status))
        // On paper the value reads as money beside the storage price, and a whole count without its decimal.
        .set_money("wartosc", deposit.wartosc)
        .set_number("ilosc", deposit.ilosc, deposit.ilosc == deposit.ilosc.round(0) ? 0 : 1)
        .set_list("tyres");
    int number = 0;
    for (const TyreLine& line : tyre_lines(deposit)) {
        // The layouts get each stored line's three places as they stand in it.
        const QString& stored = deposit.*tyre_fields[number];
        // Raised only after `stored` has been fetched, so `tyre_fields[0]` fills "o1", "f1" and
        // "b1".
        const QString n = str(++number);
        data.set("o" + n, stored.left(tyre_width))
            .set("f" + n, stored.mid(tyre_width, 1))
            .set("b" + n, stored.mid(tyre_width + 1, tread_width));
        if (!is_blank(line.tyre) || line.tread != 0)
            data.add("tyres", report::Data().set("n", n).set("o", line.tyre).set("f", line.rim).set("b", line.tread));
    }
    report::set_title(data, {.title = "Depozyt nr " + str(deposit.num_ewid), .note = "z dnia " + deposit.data.text()});
    report::set_signatures(data, {{"podpis klienta"}, {"podpis pracownika serwisu"}});
    return data;
}

}  // namespace

QString deposit_status_text(const QString& status) {
    if (status == DepositStatus::Provisional) return "przyjęcie wstępne - nie potwierdz.";
    if (status == DepositStatus::InStore) return "w magazynie - aktywny depozyt";
    if (status == DepositStatus::Returned) return "zwrócone klientowi";
    return status == DepositStatus::Deleted ? "skasowane" : "";
}

TyreLines tyre_lines(const Deposit& deposit) {
    TyreLines lines;
    std::ranges::transform(tyre_fields, lines.begin(), [&](auto field) {
        const QString& text = deposit.*field;
        // `toInt` skips the padding, so "  8" gives 8. A blank or too short text gives a tread of
        // 0, and no failure.
        return TyreLine{rtrim(text.left(tyre_width)), text.mid(tyre_width, 1),
                        text.mid(tyre_width + 1, tread_width).toInt()};
    });
    return lines;
}

// Goes round from "S" to "A" to "-" and back to "S". An empty or unknown mark also goes to "S".
QString next_rim(const QString& rim) {
    if (rim == "S") return "A";
    return rim == "A" ? "-" : "S";
}

std::vector<Deposit> deposits_of(const Context& ctx, const Main& card) {
    const auto table = deposit_table(ctx);
    // Keyed by record number, so a deposit found by VIN, by owner and by card is listed once, and
    // the result comes out in the order of the rows in the table.
    std::map<db::RecNo, Deposit> found;
    const auto take = [&](db::Tag tag, const Value& key) {
        for (const Deposit& deposit : table.match(tag, {key}).all()) found.emplace(deposit.recno, deposit);
    };
    // Each search is skipped when its key is blank, since it would otherwise bring in every
    // deposit that lacks that key.
    if (!is_blank(card.nr_nadwoz)) take(Deposit::by::depozyty2, card.nr_nadwoz.trimmed().toUpper());
    if (is_registered_client(card.wlasciciel)) take(Deposit::by::depozyty3, card.wlasciciel);
    if (card.pozycja != 0) take(Deposit::by::depozyty4, card.pozycja);
    std::vector<Deposit> deposits;
    for (const auto& [recno, deposit] : found) deposits.push_back(deposit);
    return deposits;
}

QString deposit_stamps(const Context& ctx, const Deposit& deposit) {
    // A record number of 0 marks an entry that is not stored yet and so has no stamps to show.
    if (deposit.recno == 0) return "Rejestruje: " + ctx.user.full_name();
    const auto line = [&](const QString& label, Date day, const QString& time, const QString& login) {
        // An unknown login leaves the name blank but keeps the date and time, the latter cut to
        // five characters: "14:35:20" becomes "14:35".
        const Kody account = find_account(ctx, login).value_or(Kody());
        return label + day.text() + " godz." + time.left(5) + "  " + join_filled({account.imie, account.nazwisko});
    };
    QStringList lines{line("Przyjęto: ", deposit.data_rej, deposit.godz_rej, deposit.user)};
    if (!deposit.data_zwr.empty()) lines << line("Zwrot: ", deposit.data_zwr, deposit.godz_zwr, deposit.user_zwr);
    if (!deposit.data_sks.empty()) lines << line("Skasowano: ", deposit.data_sks, deposit.godz_sks, deposit.user_sks);
    if (!deposit.data_mm.empty()) lines << line("Przesunięto: ", deposit.data_mm, deposit.godz_mm, deposit.user_mm);
    return lines.join(u'\n');
}

Deposit blank_deposit(const Context& ctx, const Main& card) {
    Deposit entry;
    entry.data = ctx.today();
    entry.godzina = ctx.now().hhmm();
    entry.jedn_miary = "szt.";
    entry.wartosc = entry.cenas = 1;
    entry.kontrah = card.wlasciciel;
    entry.kod_prod = card.nr_nadwoz.trimmed();
    // For card 123 the remark begins "Pojazd: [000123]" and ends with the VIN.
    entry.uwagi_1 = "Pojazd: [" + strzero(card.pozycja, 6) + "]  " + entry.kod_prod;
    entry.uwagi_2 = card.nr_rej_pl;
    return entry;
}

Deposit register_deposit(Context& ctx, Deposit entry, const TyreLines& tyres) {
    const auto client = find_client(ctx, entry.kontrah);
    if (!client) throw Refusal("Podaj poprawnego kontrahenta", "Błędne dane").at("pole_ktr");
    if (std::min({entry.ilosc, entry.wartosc, entry.cenas}) < 0 ||
        std::ranges::min(tyres, {}, &TyreLine::tread).tread < 0)
        throw Refusal("Ilość, wartość, cena i bieżnik nie mogą być ujemne", "Błędne dane");
    entry.kontr_naz = client_name_and_address(*client);
    // Status, currencies and user are set here whatever the caller put in `entry`, so a deposit
    // cannot be registered as already in store.
    entry.status = DepositStatus::Provisional;
    entry.waluta = entry.waluta_s = "PLN";
    entry.user = ctx.user.has_user;
    stamp_new(ctx, entry);
    for (size_t line = 0; line < tyres.size(); ++line) entry.*tyre_fields[line] = packed(tyres[line]);

    const auto table = deposit_table(ctx);
    // The number is read and used in one write, so that two registrations do not get the same one.
    // Deleted rows are included, otherwise the number of a deleted last row would be given out
    // again. An empty table starts from 1.
    return ctx.write([&](db::Tx& tx) {
        // The warehouse program too goes on from the last row, not from the highest number.
        entry.num_ewid = table.with_deleted().reversed().first_or_blank().num_ewid + 1;
        return tx.insert(table, entry);
    });
}

bool confirm_deposit(Context& ctx, const Deposit& deposit) {
    return advance_deposit(ctx, deposit, DepositStatus::Provisional, DepositStatus::InStore, "pot");
}

// Asks for `InStore`, so a provisional deposit must be confirmed before it can be returned.
bool return_deposit(Context& ctx, const Deposit& deposit) {
    return advance_deposit(ctx, deposit, DepositStatus::InStore, DepositStatus::Returned, "zwr");
}

bool relocate_deposit(Context& ctx, const Deposit& deposit, const QString& location) {
    // The status required is the one the caller saw, so a deposit that was returned in the
    // meantime is not moved.
    return change_deposit(ctx, deposit, deposit.status, [&](Deposit& row) { row.lokal = location; });
}

void print_deposit(Context& ctx, const Deposit& deposit, bool tyre_cards) {
    const report::Data data = deposit_print_data(ctx, deposit);
    const auto print = [&](const QString& layout) {
        ctx.prints().print({.parts = {{layout, data}}, .destination = report::Destination::Ask});
    };
    print("dr_dpz");
    // For 2.5 units, cards 1 and 2 are printed and 3 fails the test.
    for (int card = 1; tyre_cards && deposit.ilosc >= card; ++card) print("dr_dpk");
}

void DepositFilter::step_by_client(const Deposit& row) {
    // A status in force counts as one of the two conditions, so it leaves room for one client. The
    // call after that clears the status as well.
    if (clients_.size() + (status_ ? 1 : 0) < 2) {
        clients_.push_back(row.kontrah);
    } else {
        *this = {};
    }
}

void DepositFilter::toggle_status(const Deposit& row) {
    // A filter by client alone is also cleared here, not joined by the status; a second call then
    // sets the status.
    if (empty()) {
        status_ = row.status;
    } else {
        *this = {};
    }
}

// All conditions must hold together, so two different clients let no row through, while an empty
// filter passes every row.
bool DepositFilter::lets_through(const Deposit& row) const {
    return (!status_ || row.status == *status_) &&
           std::ranges::all_of(clients_, [&](int client) { return row.kontrah == client; });
}

}  // namespace vuk::vehicles
