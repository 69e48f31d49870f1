/*
 * Checks at start that the needed tables can be opened, then mends what they hold: stray rows are
 * removed and empty tables seeded. Each opening function returns at the first failed check, so a
 * table is touched only after it was found, and the result carries the failed table's name to the
 * caller. The repairs share one pattern, a cheap read first and a write only when it finds
 * something to do. The rest picks the row on which a long list starts.
 */
#include "lib/open_tables.h"

#include <QLoggingCategory>

#include "schema/vuk/deks.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/kategor.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/main.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/tab_kur.h"

namespace vuk {

namespace {

Q_LOGGING_CATEGORY(opening_log, "vuk.opening")

using db::col;

// The order matters for the message: the first missing name is the one reported, and the first
// name of all stands for a container that does not open.
const QStringList live_tables{"kody",    "tab_kur", "main",     "typy_mdl", "obroty",   "faktury",  "operacje",
                              "jednost", "baumust", "std_text", "r_zeit",   "pakiety",  "zlecenia", "hist_zl",
                              "hist_zp", "rezerw",  "zlec_op",  "zlec_dod", "deks",     "lista_zl", "lista_rw",
                              "nis_par", "zwr_hox", "spady",    "rez_hist", "umowy",    "schedul",  "free_day",
                              "grafik",  "crm",     "day_inf",  "aks_list", "aks_part", "num_par",  "pobrania",
                              "zmiany",  "plan",    "dokums",   "kierowcy", "dict",     "wyposaz"};
const QStringList client_tables{"kontakty", "klucze", "kategor", "odbiorcy", "odb_cent"};
const QStringList terminal_tables{"main",     "operacje", "jednost", "zlecenia", "rezerw", "zlec_op",
                                  "zlec_dod", "lista_zl", "prac",    "obroty",   "faktury"};

// Opening is passed in as a function so that a Failure it throws is caught here and becomes a
// result.
Opening check(const std::function<db::Container()>& open, const QStringList& tables) {
    const auto shown = [](const QString& table) { return table == "operacje" ? QString("OPER") : table.toUpper(); };
    try {
        const db::Container container = open();
        for (const QString& table : tables) {
            // A missing table is reported without a reason, which tells it apart from a container
            // that failed to open.
            if (!container.has_table(table)) return {shown(table)};
        }
        return {};
    } catch (const Failure& failure) {
        if (failure.fault == Fault::Damaged) throw;  // the error handler offers the repair
        return {shown(tables.first()), failure.message()};
    }
}

Opening check_own(const Context& ctx, const QStringList& tables) {
    return check([&] { return ctx.own_container(); }, tables);
}

/// `is_needed` is asked again under the write lock, because another workstation may be starting too.
void mend(Context& ctx, const std::function<bool()>& is_needed, const std::function<void(db::Tx&)>& work) {
    // On most starts this read settles the matter and no write lock is asked for.
    if (!is_needed()) return;
    ctx.db.write_if_free([&](db::Tx& tx) {
        if (is_needed()) work(tx);
    });
}

// Looks only at the first row in the given order, so a stray row further down is not found, and
// one call removes at most one.
template <class R, class Test>
void remove_first_if(Context& ctx, db::Tag order, Test is_stray) {
    const db::Query<R> rows = ctx.table<R>().order_by(order);
    const auto first_is_stray = [&] {
        const std::optional<R> first = rows.first();
        return first && is_stray(*first);
    };
    // The first row is read again inside the transaction, after mend has repeated the test, so the
    // row removed is the one found stray under the lock.
    mend(ctx, first_is_stray, [&](db::Tx& tx) { tx.remove(rows.require()); });
}

// Unlike remove_first_if, this removes every row with the code 0 in one go.
template <class R>
void remove_code_zero(Context& ctx, db::Tag by_code) {
    const db::Query<R> strays = ctx.table<R>().match(by_code, {0});
    mend(
        ctx, [&] { return strays.exists(); }, [&](db::Tx& tx) { tx.remove_all(strays); });
}

void remove_stray_employee(Context& ctx) {
    remove_first_if<Prac>(ctx, Prac::by::prac1, [](const Prac& row) { return row.kod == 0; });
}

void seed_currencies(Context& ctx) {
    const auto rates = ctx.table<TabKur>();
    const auto seed = [&](db::Tx& tx) {
        for (const char* currency : {"PLN", "EUR", "USD"}) {
            TabKur row;
            row.waluta = currency;
            tx.insert(rates, row);
        }
    };
    // A table whose rows were all deleted is not empty: its deleted rows are still in it until it is packed.
    mend(
        ctx, [&] { return !rates.with_deleted().exists(); }, seed);
}

void seed_order_category(Context& ctx) {
    const auto categories = ctx.table<Deks>();
    Deks general;
    general.kod = 9999;
    general.opis = "Kategoria ogólna, czyli nijaka";
    general.typy_zl = "PSGCB";
    // A row with the code 0 does not count as a category. The seeded code 9999 does, so the seed
    // is not repeated at the next start.
    const auto has_none = [&] { return !categories.where(col(&Deks::kod) != 0).exists(); };
    mend(ctx, has_none, [&](db::Tx& tx) { tx.insert(categories, general); });
}

void seed_client_categories(Context& ctx) {
    // Codes count within their letter, so 1 appears under "F", "C" and "P".
    static const std::tuple<const char*, int, const char*> seeds[] = {
        {"F", 1, "firma mała"}, {"F", 2, "firma duża"}, {"C", 1, "prezes"}, {"C", 2, "właściciel"},
        {"C", 3, "handlowiec"}, {"P", 1, "benzyna"},    {"P", 2, "diesel"}};
    const auto categories = ctx.table<Kategor>();
    const auto seed = [&](db::Tx& tx) {
        for (const auto& values : seeds) {
            Kategor row;
            std::tie(row.rodzaj, row.kod, row.opis) = values;
            tx.insert(categories, row);
        }
    };
    // Deleted rows are not asked for here, unlike with the currencies, so a table whose categories
    // were all deleted gets these again.
    mend(
        ctx, [&] { return !categories.exists(); }, seed);
}

// Reads backwards from the end, so only a screenful is fetched however long the table is. With 200
// rows and a before_last of 30, the 31 rows from 200 down to 170 are read and row 170 is returned.
template <class R>
std::optional<R> starting_row(const db::Query<R>& rows, int long_table, int before_last) {
    // A table of exactly long_table records still starts at its first row.
    if (rows.record_count() <= long_table) return rows.first();
    const std::vector<R> last_rows = rows.reversed().limit(before_last + 1).all();
    // The record count includes deleted rows, so a long table may have no row left to show.
    if (last_rows.empty()) return std::nullopt;
    return last_rows.back();
}

}  // namespace

void Opening::require() const {
    if (*this) return;
    // The message is the program's own; why the table would not open goes to the log for whoever looks after it.
    if (!reason.isEmpty()) qCWarning(opening_log).noquote() << "Błąd otwarcia danych:" << failed_table << reason;
    throw Refusal("Uruchom program ponownie...", "Błąd otwarcia danych... " + failed_table);
}

Opening open_all(Context& ctx) {
    if (const Opening own = check_own(ctx, live_tables); !own) return own;
    // The logged-in user's numbers are in use by now.
    if (!ctx.user.logged_in) move_user_numbers(ctx);
    seed_currencies(ctx);
    // The checks above must have passed by now, because these repairs read the tables directly.
    remove_first_if<Main>(ctx, Main::by::main7, [](const Main& row) { return row.pozycja == 0; });
    // Both signs are required: a document without a date but with a value stays.
    remove_first_if<Faktury>(ctx, Faktury::by::faktury1,
                             [](const Faktury& row) { return row.data.empty() && row.wartosc.is_zero(); });
    seed_order_category(ctx);

    const Path warehouse = ctx.path(ctx.settings.hox.hox_p[1]) / "HOX.DBC";
    // A site without this file still opens; only a HOX.DBC that exists has to contain the contract
    // categories.
    if (warehouse.is_file()) {
        if (const Opening contracts = check([&] { return ctx.db.open(warehouse); }, {"kontrakt"}); !contracts) {
            return contracts;
        }
    }
    return open_ktr(ctx);
}

Opening open_ktr(Context& ctx) {
    if (const Opening own = check_own(ctx, {"prac"}); !own) return own;
    remove_stray_employee(ctx);

    if (const Opening clients = check([&] { return ctx.client_register(); }, client_tables); !clients) return clients;
    seed_client_categories(ctx);
    remove_code_zero<Odbiorcy>(ctx, Odbiorcy::by::odbior1);

    // When this check fails, the repairs to employees and clients above are already done and stay;
    // the failure is simply returned.
    const Opening suppliers = check([&] { return ctx.supplier_register(); }, {"dostawcy"});
    if (suppliers) remove_code_zero<Dostawcy>(ctx, Dostawcy::by::dostaw1);
    return suppliers;
}

Opening open_czas(Context& ctx) {
    const Opening own = check_own(ctx, terminal_tables);
    if (own) remove_stray_employee(ctx);
    return own;
}

void move_user_numbers(Context& ctx) {
    const auto users = ctx.table<Kody>();
    // The move ends its own condition: afterwards some user has an adviser number, so employee
    // numbers entered later are left alone.
    const auto is_due = [&] {
        return users.where(col(&Kody::nr_prac) != 0).exists() && !users.where(col(&Kody::nr_dor) != 0).exists();
    };
    // A user with nr_prac 12 ends with nr_dor 12 and nr_prac 0; std::exchange does both in one
    // step.
    mend(ctx, is_due,
         [&](db::Tx& tx) { tx.change_all(users, [](Kody& user) { user.nr_dor = std::exchange(user.nr_prac, 0); }); });
}

std::optional<Main> starting_vehicle(const Context& ctx) {
    return starting_row(ctx.table<Main>().order_by(Main::by::main7), 50, 30);
}

std::optional<Faktury> starting_document(const Context& ctx) {
    // Of 100 documents the list starts at the 80th, 20 before the last; up to 25 it starts at the
    // first.
    return starting_row(ctx.table<Faktury>().order_by(Faktury::by::faktury1), 25, 20);
}

}  // namespace vuk
