/*
 * Converts imported rows table by table, all through the caller's transaction. Converter::run
 * fixes the order of the steps: letters are recoded first, and later steps work on the converted
 * text. Most steps go through edit_rows, which hands a copy of each row to an edit and writes the
 * difference. Making clients of vehicle owners comes last, since it reads converted vehicle rows
 * and the vehicle numbers that the invoice step fills in. Remarks for the user are collected and
 * returned, while skipped tables are reported on the spot.
 */
#include "lib/maintenance/old_version_conversion.h"

#include "lib/codes.h"
#include "lib/maintenance/dbase_folder.h"
#include "lib/table_files.h"
#include "lib/texts.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "schema/vuk/day_inf.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/main.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::maintenance {

namespace {

/// `win_vuk` of the rows that came from the old version.
const QString from_old_version = "N";
/// `obroty.typ_oper` of a collective invoice's line, whose price fields hold sums.
const QString collective_line = "G";
const QString letters_notice = " - konwersja polskich znaków - czekaj...";

/// "info_1" to "info_6".
QStringList numbered(const QString& prefix, int last, int digits = 1) {
    // Digits pads with zeros: numbered("info_", 13, 2) gives "info_01" to "info_13", and the
    // default of 1 gives "info_1".
    QStringList names;
    for (int number = 1; number <= last; ++number)
        names << prefix + QString::number(number).rightJustified(digits, u'0');
    return names;
}

/// The old line fields as the lines of one memo.
QString as_memo(const QStringList& lines) {
    // Blank lines keep their place, so "a", "" and "b" become "a\r\rb". Lines that are all blank
    // still give a text of bare separators, and a test for an empty memo has to trim it first.
    QStringList trimmed;
    for (const QString& line : lines) trimmed << line.trimmed();
    return trimmed.join(u'\r');
}

const db::FieldDef& field_named(const db::TableDef& table, const QString& name) {
    const db::FieldDef* field = table.find_field(name);
    // Stops the conversion on a misspelt field name, where a null definition would otherwise be
    // dereferenced.
    if (!field) throw Failure(Fault::Internal, "Nie ma pola " + name + ".");
    return *field;
}

/// The old version kept the price of a whole service line where we keep the price of one unit.
void convert_prices(Obroty& line) {
    // For a labour line with quantity 2, cenar 100 and cenas 125, the unit prices become 50 and
    // 62.5, and rabat_dod is (62.5 - 50) / 62.5 * 100 = 20. A line with no list price takes cenar
    // for it, which makes the discount 0.
    const bool is_service = line.typ_oper == LineKind::Labour || line.typ_oper == LineKind::OutsideService;
    const auto fill_list_price = [&] {
        if (line.cenas.is_zero()) line.cenas = line.cenar;
    };
    // A fixed amount is not divided: the quantity becomes 1 and the line's price is already the
    // price of that one unit.
    if (is_service && line.jedn_miary == LineUnit::FixedAmount) {
        line.ilosc = 1;
        fill_list_price();
    } else if (is_service && !line.ilosc.is_zero()) {
        // The list price must be filled in before the division. Filled in between the two
        // divisions, it would take the already divided cenar and be divided once more.
        fill_list_price();
        line.cenar = (line.cenar / line.ilosc).round(4);
        line.cenas = (line.cenas / line.ilosc).round(4);
    } else if (line.typ_oper == LineKind::Material || line.indeks != 0) {
        // These lines already carry a unit price. A service line with quantity 0 also gets here
        // when it has an indeks, so nothing is divided by zero.
        fill_list_price();
    } else if (line.typ_oper != collective_line) {
        // What is left has no quantity to price, no indeks and no collective sum, or is of another
        // kind without an indeks; the row is marked deleted.
        line.deleted = true;
    }

    line.win_vuk = from_old_version;
    line.rabat = 0;
    const bool has_list_price = !line.cenas.is_zero() && line.typ_oper != collective_line;
    // The discount is worked out from the prices before the sign is turned below. Collective lines
    // and lines without a list price get 0, which also avoids a division by zero.
    line.rabat_dod = has_list_price ? ((line.cenas - line.cenar) / line.cenas * 100).round(3) : Decimal();
    // A negative price with a positive quantity is turned round so that the minus stands on the
    // quantity: 2 at -50 becomes -2 at 50, with the same total.
    if (line.cenar < 0 && line.ilosc > 0) {
        line.cenar = -line.cenar;
        line.ilosc = -line.ilosc;
        line.cenas = line.cenas.abs();
    }
}

// Holds what the steps share: the transaction, our own container, the code page letters and the
// remarks. One object serves one run. The context, transaction and progress are kept as references
// and must outlive it.
class Converter {
public:
    Converter(const Context& ctx, db::Tx& tx, const Conversion& conversion, const Progress& progress)
        : ctx_(ctx), tx_(tx), own_(ctx.own_container()), conversion_(conversion), progress_(progress) {}

    std::vector<Message> run() {
        letters_of("KODY", {"nazwisko", "imie"});
        // Clients are recoded here, long before new ones are made from the vehicles. Those are
        // built from converted names, and recoding them would convert their letters twice.
        letters_of("ODBIORCY", numbered("nazwa_", 4));
        letters_of("DOSTAWCY", numbered("nazwa_", 4));
        letters_of("PRAC", {"nazwa", "imie", "nazwisko", "miasto", "adres"});
        step("MAIN", [this] { vehicles(); });
        step("DAY_INF", [this] { calendar_texts(); });
        letters_of("KOLORY", {"opis"});
        letters_of("OPERACJE", numbered("opis_", 2));
        step("ZLECENIA", [this] { orders(); });
        letters_of("ZLEC_OP", {"opis_bis"});
        letters_of("ZLEC_DOD", numbered("opis_", 2));
        letters_of("TYPY_MDL", {"opis"});
        letters_of("REZERW", {"nazwa"});
        letters_of("REZ_SKAS", {"nazwa"});
        letters_of("KASA", {"nazwa_ktr", "opis"});
        step("FAKTURY", [this] { documents(); });
        step("OBROTY", [this] { document_lines(); });
        letters_of("DEKS", {"opis"});
        letters_of("DEKS_B", {"opis"});
        letters_of("STANOWIS", {"opis"});
        letters_of("AKS_LIST", numbered("opis_", 3));
        letters_of("AKS_PART", {"rozliczono"});
        letters_of("S_PAKET", {"opis_1"});
        // MAIN comes up a second time, but this step recodes nothing. It must follow FAKTURY,
        // because it finds an invoice's vehicle by the pozycja that documents() completes.
        if (conversion_.clients_from_vehicles) step("MAIN", [this] { clients_from_vehicles(); });
        return remarks_;
    }

private:
    /// A missing table is told at once and its step skipped; the data is in sole use, so the pause holds up nobody.
    void step(const QString& table, const std::function<void()>& work) {
        if (own_.has_table(table.toLower())) {
            on_table(table, work);
        } else {
            ctx_.notify(table_skipped(table));
        }
    }

    void letters_of(const QString& table, const QStringList& fields) {
        step(table, [&] {
            progress_(table + letters_notice);
            recode(table, fields);
        });
    }

    void edit_rows(const db::TableDef& table, const std::function<void(db::Row&)>& edit) {
        // One row object is reused for the whole table, so every field is set afresh for each row
        // and nothing of the row before can remain.
        const std::shared_ptr<db::Row> edited = table.make_row();
        own_.table(table).each([&](const db::Row& row) {
            *edited = row;
            // The assignment above goes through the base type db::Row, so the fields of the
            // table's own row type are carried over one by one.
            for (const db::FieldDef& field : table.fields) field.set(*edited, field.get(row));
            edit(*edited);
            // Both the row as read and the edited copy are passed, so the edit must change only
            // the copy.
            tx_.write_changes(row, *edited);
        });
    }

    template <db::RowStruct R>
    void edit_rows(const std::function<void(R&)>& edit) {
        // The cast holds because the rows are made from the definition of R itself.
        edit_rows(R::definition(), [&](db::Row& row) { edit(static_cast<R&>(row)); });
    }

    /// Recodes the fields; with `memo`, they are also the lines of that field.
    void recode(const QString& name, const QStringList& fields, const QString& memo = {}) {
        const db::TableDef& table = *def_baza(name.toUpper());
        std::vector<const db::FieldDef*> texts;
        // Field names are resolved once, before the first row, so a wrong name fails before
        // anything is written.
        for (const QString& field : fields) texts.push_back(&field_named(table, field));
        const db::FieldDef* joined = memo.isEmpty() ? nullptr : &field_named(table, memo);
        edit_rows(table, [&](db::Row& row) {
            QStringList lines;
            for (const db::FieldDef* field : texts) {
                // The letters are converted as code page bytes, so the text is encoded first and
                // decoded afterwards. Running this twice over a field would convert letters that
                // are already right.
                const QString text = decode(cnv_pl(encode(field->get(row).text()), conversion_.from, conversion_.to));
                field->set(row, text);
                lines << text;
            }
            // The memo is joined from the converted lines, so it needs no recoding of its own.
            if (joined) joined->set(row, as_memo(lines));
        });
    }

    // A card number without a vehicle gives a blank row, so the callers copy blank values instead
    // of failing.
    Main vehicle(int card) const { return own_.table<Main>().match(Main::by::main7, {card}).first_or_blank(); }

    void vehicles() {
        progress_("MAIN" + letters_notice);
        recode("MAIN", {"imie", "nazwisko", "kod_poczt", "miasto", "adres", "nip"});
        recode("MAIN", numbered("info_", 6), "info");
    }

    void calendar_texts() {
        progress_("DAY_INF  - konwersja polskich znaków - czekaj...");
        recode("DAY_INF", numbered("info_", 13, 2), "info");
        // A day is noted only when it has a note: an old day whose lines are all blank has none.
        edit_rows<DayInf>([](DayInf& note) {
            // The memo of 13 blank lines is 12 separators and not an empty string, hence the trim.
            if (note.info.trimmed().isEmpty()) note.deleted = true;
        });
    }

    void orders() {
        const std::pair<QStringList, QString> memos[] = {{numbered("uwagi_", 12), "uwagi"},
                                                         {numbered("stan_", 3), "stan_opis"},
                                                         {numbered("info_", 6), "info"},
                                                         {numbered("uste_", 6), "uste"}};
        for (int number = 0; const auto& [lines, memo] : memos) {
            progress_(QString("ZLECENIA - konwersja polskich znaków %1 - czekaj...").arg(++number));
            recode("ZLECENIA", lines, memo);
        }
        progress_("ZLECENIA - konwersja danych - czekaj...");
        edit_rows<Zlecenia>([this](Zlecenia& order) {
            const Main card = vehicle(order.pozycja);
            order.nr_rej_pl = card.nr_rej_pl;
            order.nr_nadwoz = card.nr_nadwoz;
        });
    }

    void documents() {
        progress_("FAKTURY" + letters_notice);
        recode("FAKTURY", numbered("opis_", 4) + numbered("uwagi_", 3));
        progress_("FAKTURY - konwersja pól  1 - czekaj...");
        // Runs after the recoding, so zal_opis receives the converted text of uwagi_3.
        edit_rows<Faktury>([](Faktury& document) { document.zal_opis = document.uwagi_3; });
        progress_("FAKTURY - konwersja pól  2 - czekaj...");
        edit_rows<Faktury>([](Faktury& document) {
            document.uwagi = as_memo({document.uwagi_1, document.uwagi_2, document.uwagi_3});
            document.win_vuk = from_old_version;
            // An invoice without a vehicle number takes it from odbiorca, except for the one-off
            // client's code. clients_from_vehicles later overwrites odbiorca and looks the vehicle
            // up by pozycja, so the number has to be saved here.
            if (document.pozycja == 0 && document.odbiorca != ClientCode::OneOffShort) {
                document.pozycja = document.odbiorca;
            }
        });
    }

    void document_lines() {
        progress_("OBROTY" + letters_notice);
        recode("OBROTY", {"opis"});
        const QString notice = "OBROTY - konwersja danych - czekaj...";
        progress_(notice);
        // Packed before counting, so that the countdown shown to the user starts from the rows
        // still in the table.
        db::pack_table(own_, Obroty::definition().name);
        int left = own_.table<Obroty>().count();
        edit_rows<Obroty>([&](Obroty& line) {
            progress_(notice + " " + str(left--));
            convert_prices(line);
        });
    }

    /// The warehouse program's, when that stands beside ours.
    db::Container client_file() const {
        const Path warehouse = ctx_.path("..\\..\\win_hox\\dane") / "HOX.DBC";
        // Our own client table is used when the warehouse's container is missing or not usable,
        // and also when it has no client table.
        if (!is_usable_container(warehouse)) return own_;
        const db::Container container = ctx_.db.open(warehouse);
        return container.has_table(Odbiorcy::definition().name) ? container : own_;
    }

    int client_for(const db::Table<Odbiorcy>& clients, const Main& card) {
        const QString tax_key = cnv_nip(card.nip);
        // Vehicles whose owners share a tax number share one client. Without a tax number there is
        // nothing to match by, so each such vehicle gets a client of its own.
        if (!is_blank(tax_key)) {
            if (const auto known = clients.match(Odbiorcy::by::odbior6, {tax_key}).first()) return known->kod;
        }
        Odbiorcy client;
        // The new code is one above that of the last client in odbior1 order. The code kept for
        // one-off clients is stepped over: if the sum hits it, the next number is taken.
        client.kod = clients.order_by(Odbiorcy::by::odbior1).reversed().first_or_blank().kod + 1;
        if (client.kod == ClientCode::OneOffShort) ++client.kod;
        client.nazwa = client.nazwa_1 = card.nazwisko;
        client.nazwa_2 = card.imie;
        client.nazwa_3 = join_filled({card.kod_poczt, card.miasto});
        client.nazwa_4 = card.adres;
        client.nip = card.nip;
        // Stored in the normalised form that the search above uses, so the next vehicle with this
        // tax number can find the client.
        client.nip_0 = tax_key;
        client.regon = card.regon;
        client.tel_2 = card.telefon;
        return tx_.insert(clients, client).kod;
    }

    void clients_from_vehicles() {
        progress_("tworzenie kartoteki klientów - czekaj...");
        const db::Container clients = client_file();
        progress_("tworzenie kartoteki klientów " + clients.file().shown() + " - czekaj...");
        // Vehicles go first: the order and invoice passes below read wlasciciel from the rows
        // changed here.
        edit_rows<Main>([&](Main& card) {
            card.uzytkownik = card.wlasciciel = card.platnik = client_for(clients.table<Odbiorcy>(), card);
        });
        progress_("aktualizacja archiwum zleceń - czekaj...");
        edit_rows<Zlecenia>([this](Zlecenia& order) {
            order.nabywca = order.wlasciciel = order.platnik = vehicle(order.pozycja).wlasciciel;
        });
        progress_("aktualizacja archiwum faktur - czekaj...");
        // All four client fields are overwritten. An invoice whose pozycja matches no vehicle gets
        // the blank row's owner.
        edit_rows<Faktury>([this](Faktury& document) {
            document.odbiorca = document.nabywca = document.wlasciciel = document.platnik =
                vehicle(document.pozycja).wlasciciel;
        });

        // The clients may have gone into a container other than the register the settings name;
        // the user then has to choose the register before working.
        if (clients.file() != ctx_.client_register().file()) {
            remarks_.push_back({"Klientów zapisano w bazie " + clients.file().shown() +
                                    ", a program korzysta z kartoteki w bazie " +
                                    ctx_.client_register().file().shown() +
                                    ". Zanim zaczniesz pracę, wskaż właściwą kartotekę klientów (ustawienia cent_pth "
                                    "i cent_typ).",
                                "UWAGA"});
        }
    }

    const Context& ctx_;
    db::Tx& tx_;
    const db::Container own_;
    const Conversion conversion_;
    const Progress& progress_;
    std::vector<Message> remarks_;
};

}  // namespace

std::vector<Message> cnv_bazy_pl(const Context& ctx, db::Tx& tx, const Conversion& conversion,
                                 const Progress& progress) {
    return Converter(ctx, tx, conversion, progress).run();
}

void drop_blank_day_notes(const Context& ctx, db::Tx& tx) {
    for (const DayInf& note : ctx.own_container().table<DayInf>().all()) {
        const QString lines[] = {note.info_01, note.info_02, note.info_03, note.info_04, note.info_05,
                                 note.info_06, note.info_07, note.info_08, note.info_09, note.info_10,
                                 note.info_11, note.info_12, note.info_13, note.info};
        // A day stays if any of the 13 old lines or the memo itself has text.
        if (std::ranges::all_of(lines, [](const QString& line) { return line.trimmed().isEmpty(); })) tx.remove(note);
    }
}

}  // namespace vuk::maintenance
