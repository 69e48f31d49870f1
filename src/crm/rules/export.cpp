/*
 * Turns CRM records into the rows of an Excel sheet, dane_crm.xls. `export_crm` drives the run:
 * `export_walk` picks the records and their order, `export_row` rejects a record or gives its
 * values, and `ClientData` supplies the columns on the client where they are wanted. Rows and
 * columns are tied by position alone, so a change to `export_columns` needs the same change in
 * `export_row` or `ClientData::gather`. The ticks of an `ExportChoice` are also read by position,
 * against the lists of statuses, destinations and category boxes here.
 */
#include "crm/rules/export.h"

#include <map>

#include "crm/rules/day_bar.h"
#include "crm/rules/warehouse_categories.h"
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/lost_characters.h"
#include "lib/memo_lines.h"
#include "lib/warehouse.h"
#include "platform/formats/excel.h"
#include "schema/hox/crm_kat.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"
#include "schema/jaq/zrodla.h"
#include "schema/vuk/main.h"

namespace vuk::crm {

namespace {

using formats::Column;

// The position of a status here is the position of its tick in `ExportChoice::statuses`, so
// reordering the list would make each tick answer for another status.
const QStringList statuses{CrmStatus::Waiting, CrmStatus::InProgress, CrmStatus::Done, CrmStatus::Deleted};
// Parallel to `ExportChoice::destinations` in the same way. A destination outside this list has no
// tick of its own.
const QStringList named_destinations{CrmDestination::Warehouse, CrmDestination::Workshop, CrmDestination::VehicleSales,
                                     CrmDestination::Accounting};

// One row of the lookup behind `industry_text`. Codes are compared whole, the inner space
// included: "H 001" is found, "H001" is not. The rows with an empty name stand for the group as a
// whole.
struct Industry {
    const char* code;
    const char* group;
    const char* name;
};

// clang-format off
const Industry industries[] = {
    {"H 000", "Branża handel", ""}, {"H 001", "Branża handel", "Sprzedaż samochodów"},
    {"H 002", "Branża handel", "Złom i odpady"}, {"H 003", "Branża handel", "Apteki"},
    {"H 004", "Branża handel", "Kwiaciarnie"}, {"H 005", "Branża handel", "Inne"},
    {"H 006", "Branża handel", "Artykuły fotograficzne"}, {"H 007", "Branża handel", "Odzież"},
    {"H 008", "Branża handel", "Materiały budowlane"}, {"H 009", "Branża handel", "Części i akcesoria samochodowe"},
    {"H 010", "Branża handel", "Artykuły spożywcze"}, {"H 011", "Branża handel", "Artykuły przemysłowe"},
    {"H 012", "Branża handel", "Meble i wyposażenie wnętrz"},
    {"U 000", "Branża usługi", ""}, {"U 001", "Branża usługi", "Gabinety lekarskie"},
    {"U 002", "Branża usługi", "Gastronomia"}, {"U 003", "Branża usługi", "Hotele- pensjonaty"},
    {"U 004", "Branża usługi", "Fryzjerstwo i zabiegi kosmetyczne"}, {"U 005", "Branża usługi", "Usługi budowlane"},
    {"U 006", "Branża usługi", "Firmy ochroniarskie"}, {"U 007", "Branża usługi", "Usługi prawno-podatkowe"},
    {"U 008", "Branża usługi", "Transport"}, {"U 009", "Branża usługi", "Finanse"},
    {"U 010", "Branża usługi", "Nieruchomości"}, {"U 011", "Branża usługi", "Biura podróży"},
    {"U 012", "Branża usługi", "Usługi pogrzebowe"},
    {"U 013", "Branża usługi", "Organizacja imprez i public relations"},
    {"U 014", "Branża usługi", "Firmy szkoleniowe"}, {"U 015", "Branża usługi", "IT"},
    {"U 016", "Branża usługi", "Inne"},
    {"HP000", "Handel i produkcja", ""}, {"HP001", "Handel i produkcja", "Obuwie i odzież"},
    {"HP002", "Handel i produkcja", "Napoje"}, {"HP003", "Handel i produkcja", "Meble"},
    {"HP004", "Handel i produkcja", "Art. przemysłowe"}, {"HP005", "Handel i produkcja", "Materiały budowlane"},
    {"HP006", "Handel i produkcja", "Art.. Rolno-spożywcze"}, {"HP007", "Handel i produkcja", "Paliwa"},
    {"HP008", "Handel i produkcja", "AGD-RTV"}, {"HP009", "Handel i produkcja", "Komputery i oprogramowanie"},
    {"HP010", "Handel i produkcja", "Chemia gosp. I kosmetyki"},
    {"HP011", "Handel i produkcja", "Części i akcesoria samochodowe"},
    {"HP012", "Handel i produkcja", "Ogrodnictwo"}, {"HP013", "Handel i produkcja", "Zabawki"},
    {"HP014", "Handel i produkcja", "Art. Biurowe"}, {"HP015", "Handel i produkcja", "Inne"},
    {"P 000", "Branża produkcja", ""}, {"P 001", "Branża produkcja", "Piekarnie i cukiernie"},
    {"P 002", "Branża produkcja", "Przetwórstwo mięsa"}, {"P 003", "Branża produkcja", "Inne"},
};
// clang-format on

/// The code as the boxes count it: itself when it is one of "1" to `last`, else the fallback.
QString counted(const QString& code, int last, const QString& fallback) {
    // `toInt` gives 0 for text that is no number, which the range rejects; the length test also
    // turns away "03" or " 3". With `last` 5 and fallback "4", "2" stays "2", while "7", "0" and a
    // blank all become "4".
    const int number = code.toInt();
    return code.size() == 1 && number >= 1 && number <= last ? code : fallback;
}

// Box 0 belongs to code "1". The code must have been through `counted` first: a blank one would
// ask for position -1, which `at` does not accept.
bool ticked(const auto& boxes, const QString& code) { return boxes.at(code.toInt() - 1); }

// Both end days belong to the range.
bool within(Date day, Date from, Date to) { return day >= from && day <= to; }

// The first box that holds the category decides, by the tick at the same position. A category
// without a box falls under the single tick for the others.
bool category_passes(int category, const ExportChoice& choice,
                     const std::array<CategoryBox, export_category_boxes>& boxes) {
    for (int i = 0; i < export_category_boxes; ++i) {
        if (boxes[i].category == category) return choice.categories[i];
    }
    return choice.other_categories;
}

// The choices exclude one another in this order: a chosen employee overrides the destination boxes
// altogether, and "all destinations" overrides the single ones. A record whose destination is not
// among the named four therefore passes only through one of the first two.
bool destination_passes(const Crm& record, const ExportChoice& choice) {
    if (choice.one_employee) return record.pracownik == choice.employee;
    if (choice.all_destinations) return true;
    const auto at = named_destinations.indexOf(record.przeznacz);
    return at >= 0 && choice.destinations[at];
}

// Each vehicle ends in "; ", so that callers can simply append one to the next: model "A" with
// version "B" gives "A B; ", and with a blank version "A; ".
QString vehicle_line(const QString& model, const QString& version) {
    return model.trimmed() + (version.trimmed().isEmpty() ? QString() : " " + version.trimmed()) + "; ";
}

// A flag that is neither yes nor no stays blank in the sheet, so an unanswered question is not
// shown as a "NIE".
QString yes_no_word(const QString& flag) {
    if (flag == YesNo::Yes) return "TAK";
    if (flag == YesNo::No) return "NIE";
    return {};
}

/// The thirteen client columns of a showroom client, gathered once for each client of an export.
class ClientData {
public:
    // The context is kept by reference and must outlive this object. The showroom's container is
    // asked for once here and serves all the clients of the export.
    explicit ClientData(const Context& ctx) : ctx_(ctx), showroom_(ctx.jaq()) {}

    // The reference stays valid while further clients are added, because a `std::map` does not
    // move its elements. `gather` finishes before the entry is made, so a lookup that throws
    // leaves no half-filled client behind.
    const formats::Record& of(int client) {
        const auto known = cache_.find(client);
        if (known != cache_.end()) return known->second;
        return cache_[client] = gather(client);
    }

private:
    formats::Record gather(int client) const {
        // Without a showroom the record still has thirteen values, as many as the client columns,
        // so the row keeps its width.
        if (!showroom_) return formats::Record(13, Value(QString()));
        QString sales_vehicles;
        // This reads every showroom vehicle for each client gathered, which is the main reason for
        // the cache. A car that names the client as both buyer and owner is listed once.
        for (const jaq::Pojazdy& car : showroom_->table<jaq::Pojazdy>().all()) {
            if (car.odbiorca == client || car.wlasciciel == client)
                sales_vehicles += vehicle_line(car.model, car.wersja);
        }
        const auto found =
            showroom_->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {client}).first_or_blank();
        QString service_vehicles;
        // Our vehicle cards, where the showroom reaches them.
        if (ctx_.test_vuk && found.kart_cent != 0 && found.kart_cent != ClientCode::OneOff) {
            // Our cards know the client under `kart_cent`, his code in our register, and not under
            // the showroom's number. The codes 0 and `OneOff` are kept out of this lookup by the
            // condition above.
            const auto cards = ctx_.table<Main>().where(col(&Main::wlasciciel) == found.kart_cent ||
                                                        col(&Main::uzytkownik) == found.kart_cent);
            for (const Main& card : cards.all()) service_vehicles += vehicle_line(card.model, card.wersja);
        }
        QString source;
        // A showroom container may lack this table; the source then stays blank and the export
        // goes on.
        if (showroom_->has_table("zrodla")) {
            const auto named = showroom_->table<jaq::Zrodla>().match(jaq::Zrodla::by::zrodla1, {found.zrodlo}).first();
            if (named) source = named->opis;
        }
        // The order is that of the last thirteen columns in `export_columns`.
        return {found.nazwisko,
                found.imie,
                found.kod_poczt,
                found.miasto,
                found.adres,
                found.time_rej,
                found.time_upd,
                yes_no_word(found.podmiot),
                yes_no_word(found.flota),
                industry_text(found.branza),
                source,
                sales_vehicles,
                service_vehicles};
    }

    const Context& ctx_;
    // Empty when the context gives no showroom; `gather` then answers with blanks.
    std::optional<db::Container> showroom_;
    std::map<int, formats::Record> cache_;
};

}  // namespace

// Afterwards no status is ticked, so `export_row` lets no record through until boxes are set
// again. The date ranges, the folder and the employee's number are left as they were.
void ExportChoice::clear_boxes() {
    statuses.fill(false), categories.fill(false), subjects.fill(false), sources.fill(false), channels.fill(false);
    priorities.fill(false), ratings.fill(false), destinations.fill(false);
    all_destinations = one_employee = false;
}

// "H 001" gives "Branża handel - Sprzedaż samochodów". A group's own code, such as "H 000", gives
// "Branża handel - " with the dash left at the end, and an unknown code gives a blank.
QString industry_text(const QString& code) {
    for (const Industry& industry : industries) {
        if (code == industry.code) return QString(industry.group).trimmed() + " - " + QString(industry.name).trimmed();
    }
    return {};
}

// `export_crm` calls this again for itself, so the ticks in `choice.categories` fit only if they
// were set against the same boxes in the same order.
std::array<CategoryBox, export_category_boxes> export_categories(const Context& ctx) {
    std::array<CategoryBox, export_category_boxes> boxes;
    if (warehouse_enters_crm(ctx)) {
        const auto warehouse = find_warehouse(ctx);
        if (warehouse && warehouse->container.has_table("crm_kat")) {
            const auto offered = warehouse->table<hox::CrmKat>().match(hox::CrmKat::by::crm_kat2, {YesNo::Yes});
            int at = 0;
            for (const hox::CrmKat& row : offered.all()) {
                if (at == export_category_boxes) break;
                // Sub-categories take no box. As they are skipped before `at` advances, the
                // warehouse's boxes fill up without gaps; categories beyond the last box fall
                // under the tick for the others.
                if (row.sub_kat != 0) continue;
                boxes[at++] = {row.opis.trimmed(), row.kategoria};
            }
            // Once the warehouse has the table its answer stands, even with no category in it. The
            // list below serves only when there is no such warehouse or table.
            return boxes;
        }
    }
    // Here category n always stands in box n - 1. A number without a name leaves its box unfilled
    // and does not move the later ones up.
    for (int n = 1; n <= export_category_boxes; ++n) {
        if (!op_kat(n).isEmpty()) boxes[n - 1] = {op_kat(n), n};
    }
    return boxes;
}

// Either keeps the list's filter, in its order or by record number, or goes through all the
// records and borrows only the order of the list.
db::Query<Crm> export_walk(const Context& ctx, const db::Query<Crm>& listed, const ExportChoice& choice) {
    if (!choice.without_list_filter) {
        return choice.unsorted ? listed.order_by(db::Column::recno()) : listed;
    }
    // Our own selection of the CRM table comes first, and the whole table only where `own_crm`
    // gives none.
    const db::Query<Crm> all = own_crm(ctx).value_or(ctx.table<Crm>());
    const auto tag = listed.any().tag();
    if (choice.unsorted || !tag) return all;
    // A list of one status keeps to it: its order is a tag over the rows of that status alone.
    const db::Query<Crm> ordered = all.order_by(*tag);
    // The tag carries no direction, so a list shown in reverse has to be reversed here again.
    return listed.any().is_reversed() ? ordered.reversed() : ordered;
}

// The widths given to text columns are also the limits to which `export_crm` cuts the values.
formats::Columns export_columns(bool with_client_data) {
    formats::Columns columns{
        Column::text("status", 3),     Column::date("termin"),          Column::text("termin_g", 5),
        Column::number("czas", 10, 1), Column::number("kontrahent", 6), Column::text("ktr_opis", 60),
        Column::text("tresc", 250),    Column::text("przeznacz", 3),    Column::number("pracownik", 6),
        Column::text("prac_opis", 30), Column::number("kategoria", 2),  Column::number("sub_kat", 2),
        Column::text("kat_opis", 50),  Column::text("priorytet", 1),    Column::text("jak_in", 1),
        Column::text("jak_out", 1),    Column::text("dotyczy", 1),      Column::text("osoba", 50),
        Column::text("tel_osoba", 25), Column::text("tresc_akt", 250),  Column::text("tresc_kon", 250),
        Column::text("zgoda", 1),      Column::text("zgoda_2", 1),      Column::text("not_flup", 1),
        Column::text("sposob", 1),     Column::text("poziom", 1),       Column::text("klasa_1", 3),
        Column::text("klasa_2", 3),    Column::text("klasa_3", 3),      Column::text("klasa_4", 3),
        Column::text("klasa_5", 3),    Column::date_time("time_rej"),   Column::number("prac_rej", 6),
        Column::date_time("time_upd"), Column::number("prac_upd", 6),   Column::date_time("time_kon"),
        Column::number("prac_kon", 6),
    };
    if (with_client_data) {
        // Thirteen columns, matched by three places: both results of `gather` and the blanks that
        // `export_crm` adds for a record without client data.
        columns.insert(columns.end(),
                       {Column::text("nazwisko", 50), Column::text("imie", 50), Column::text("kod_poczt", 6),
                        Column::text("miasto", 50), Column::text("adres", 50), Column::date_time("data_rej"),
                        Column::date_time("data_upd"), Column::text("podmiot", 3), Column::text("flota", 3),
                        Column::text("branza", 50), Column::text("zrodlo", 50), Column::text("pojazdy_JAQ", 250),
                        Column::text("pojazdy_VUK", 250)});
    }
    return columns;
}

// Gives nothing as soon as one condition fails. Codes that `counted` has replaced go into the
// sheet as replaced, so a row shows the value by which it was chosen.
std::optional<formats::Record> export_row(const Context&, const Crm& record, const ExportChoice& choice,
                                          const std::array<CategoryBox, export_category_boxes>& boxes) {
    const auto status = statuses.indexOf(record.status);
    // A record whose status is none of the four is left out whatever is ticked.
    if (status < 0 || !choice.statuses[status]) return std::nullopt;
    if (!category_passes(record.kategoria, choice, boxes)) return std::nullopt;
    // A blank or unknown subject counts as "4", both for the tick and in the sheet.
    const QString subject = counted(record.dotyczy, 4, "4");
    if (!ticked(choice.subjects, subject)) return std::nullopt;
    const bool complaint = record.kategoria == CrmCategory::Complaint;
    // Only a complaint is chosen by its source. For other categories `jak_in` is written as
    // stored, and the source boxes have no say.
    const QString source = complaint ? counted(record.jak_in, 5, "4") : record.jak_in;
    if (complaint && !ticked(choice.sources, source)) return std::nullopt;
    const QString priority = counted(record.priorytet, 5, "1");
    if (!ticked(choice.priorities, priority)) return std::nullopt;
    if (!destination_passes(record, choice)) return std::nullopt;
    // Only the day of registration counts, so a record entered at any hour of the last day is
    // still inside.
    if (!within(record.time_rej.date(), choice.created_from, choice.created_to)) return std::nullopt;
    if (!within(record.termin, choice.due_from, choice.due_to)) return std::nullopt;
    const bool done = record.status == CrmStatus::Done;
    const QString channel = done ? counted(record.jak_out, 5, "4") : record.jak_out;
    const QString rating = done ? counted(record.poziom, 5, "3") : record.poziom;
    // The way of contact and the rating are asked only of done tasks. An open one passes with
    // every channel and rating box cleared, and shows its stored codes.
    if (done && (!ticked(choice.channels, channel) || !ticked(choice.ratings, rating))) return std::nullopt;

    // The values follow `export_columns` one for one. `czas` is divided by 60 and rounded to one
    // decimal: 90 becomes 1.5, and 50 becomes 0.8.
    return formats::Record{record.status,
                           record.termin,
                           record.termin_g,
                           (Decimal(record.czas) / 60).round(1),
                           record.kontrahent,
                           record.ktr_opis,
                           first_lines(record.tresc),
                           record.przeznacz,
                           record.pracownik,
                           record.prac_opis,
                           record.kategoria,
                           record.sub_kat,
                           record.kat_opis,
                           priority,
                           source,
                           channel,
                           subject,
                           record.osoba,
                           record.tel_osoba,
                           first_lines(record.tresc_akt),
                           first_lines(record.tresc_kon),
                           record.zgoda,
                           record.zgoda_2,
                           record.not_flup,
                           record.sposob,
                           rating,
                           record.klasa_1,
                           record.klasa_2,
                           record.klasa_3,
                           record.klasa_4,
                           record.klasa_5,
                           record.time_rej,
                           record.prac_rej,
                           record.time_upd,
                           record.prac_upd,
                           record.time_kon,
                           record.prac_kon};
}

QString export_crm(const Context& ctx, const db::Query<Crm>& listed, const ExportChoice& choice,
                   const std::function<void()>& visited) {
    const Path folder = ctx.path(choice.folder);
    try {
        folder.make_folder();
    } catch (const Failure&) {
    }
    // A failure to make the folder is not decisive in itself; what counts is whether the folder is
    // there afterwards. The check comes before any record is read, so a bad location is refused at
    // once.
    if (!folder.is_folder()) {
        throw Refusal("Nie mogę utworzyć pliku w podanej lokalizacji...", "Nic z tego...", 4s);
    }
    const Path file = folder / "dane_crm.xls";
    const auto boxes = export_categories(ctx);
    formats::Table sheet{export_columns(choice.with_client_data)};
    ClientData clients(ctx);
    // The client columns are filled only under the vehicle-sales program's code, since
    // `ClientData` looks clients up by the showroom's numbers. Elsewhere the columns are present
    // but blank.
    const bool client_data_known = choice.with_client_data && ctx.glob_sys == CrmSource::VehicleSales;
    export_walk(ctx, listed, choice).each([&](const Crm& record) {
        // Called for each record walked, before the choice is applied, so a caller that counts the
        // calls counts the rejected records too.
        if (visited) visited();
        auto row = export_row(ctx, record, choice, boxes);
        if (!row) return;
        if (client_data_known && record.kontrahent != 0) {
            const formats::Record& client = clients.of(record.kontrahent);
            row->insert(row->end(), client.begin(), client.end());
        } else if (choice.with_client_data) {
            // A record without a client, or any record under another program, gets blanks of
            // matching types: five texts, two moments, six texts.
            row->insert(row->end(), {"", "", "", "", "", DateTime(), DateTime(), "", "", "", "", "", ""});
        }
        // A text longer than its column is cut to it.
        for (std::size_t i = 0; i < row->size(); ++i) {
            // Value and column share the index, so a row must never have more values than the
            // sheet has columns.
            const Column& column = sheet.columns[i];
            if (column.type == Column::Type::Text && (*row)[i].text().size() > column.width) {
                (*row)[i] = (*row)[i].text().left(column.width);
            }
        }
        sheet.rows.push_back(std::move(*row));
    });
    try {
        tell_lost_characters(ctx, formats::write_excel(file, sheet));
    } catch (const Failure& failure) {
        // Turns a failed write into a message that names the file and the cause. Failures while
        // the records are read are not caught here and reach the caller unchanged.
        throw Refusal("Nie mogę zapisać pliku: " + file.shown() + "\r" + failure.message(), "Nic z tego...");
    }
    // The path is returned without the ".xls" extension, so it cannot be used as it stands to open
    // the file.
    return (folder / "dane_crm").shown();
}

}  // namespace vuk::crm
