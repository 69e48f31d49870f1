// The account plan on demand, and the month's VAT registers for the accounting program.
#include "exchange/rules/ledger_run.h"
#include "lib/accounts.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

using formats::Column;

/// The rates of a register row, lowest first.
const QStringList net_rates = {"np", "zw", "0", "2", "3", "4", "5", "7", "12", "17", "22"};
// The rates np, zw and 0 have no VAT column: 11 net rates face 8 VAT rates.
const QStringList vat_rates = {"2", "3", "4", "5", "7", "12", "17", "22"};

// Rows meet their columns by position, so the order here and the order in which Registers::add
// fills a row must change together. Sales differ in the name of one date, lack rate 5 and have no
// przedmiot.
formats::Columns register_columns(bool purchases) {
    formats::Columns columns{Column::number("rejestr", 3),
                             Column::number("pozycja", 6),
                             Column::date_time("time_rej"),
                             Column::date(purchases ? "data_wp" : "data_sp"),
                             Column::date("data"),
                             Column::text("dokument", 20),
                             Column::number("kontrahent", 6),
                             Column::number("brutto", 14, 2)};
    for (const QString& rate : net_rates) {
        if (purchases || rate != "5") columns.push_back(Column::number("netto_" + rate, 14, 2));
    }
    for (const QString& rate : vat_rates) {
        if (purchases || rate != "5") columns.push_back(Column::number("vat_" + rate, 14, 2));
    }
    if (purchases) columns.push_back(Column::text("przedmiot", 80));
    for (const Column& column : {Column::number("miesiac", 2), Column::number("rok", 4), Column::date("data_rej"),
                                 Column::text("user", 4), Column::date("data_zapl")}) {
        columns.push_back(column);
    }
    return columns;
}

const formats::Columns address_columns{
    Column::text("konto", 15),    Column::text("nazwa_1", 60),  Column::text("nazwa_2", 60),
    Column::text("nazwa_3", 60),  Column::text("nazwa_4", 60),  Column::text("nip", 20),
    Column::number("rejestr", 3), Column::number("pozycja", 6), Column::date_time("time_rej")};

// Gathers the month in memory: an add call fills the document's register row and an address row,
// both carrying the same register number and position, and write puts the three tables out at the
// end.
class Registers {
public:
    Registers(const Context& ctx, const InvoicingBooks& books)
        : zof_(ctx.settings.zof), books_(books), now_(ctx.now()) {}

    void add(const Purchase& purchase) {
        // Types other than 1 and 2 fall to the third register; gen_rejzak lets through nothing
        // above 3.
        const int book = purchase.typ_zak == 1   ? zof_.zof_rejz[1]
                         : purchase.typ_zak == 2 ? zof_.zof_rejz[2]
                                                 : zof_.zof_rejz[3];
        // A missing entry starts at 0, so positions begin at 1. Purchase types set to the same
        // register number share one count.
        const int position = ++positions_[book];
        // The purchase keeps its amounts highest rate first; the register lowest first.
        const auto& n = purchase.netto;
        const auto& v = purchase.vat;
        formats::Record row{book,
                            position,
                            now_,
                            purchase.data,
                            purchase.z_dnia,
                            purchase.dokument,
                            purchase.kontrahent,
                            purchase.wartosc_zl};
        // The np amount comes from n[10] and the 22 amount from n[0]. At indexes 0 to 7 n and v
        // hold the same rate, for example 7 at index 3.
        for (const Decimal amount : {n[10], n[9], n[8], n[7], n[6], n[5], n[4], n[3], n[2], n[1], n[0]}) {
            row.push_back(amount);
        }
        for (const Decimal amount : {v[7], v[6], v[5], v[4], v[3], v[2], v[1], v[0]}) row.push_back(amount);
        row.push_back("[" + QString::number(purchase.num_ewid) + "] " + purchase.tresc);
        for (const Value& value : std::initializer_list<Value>{purchase.miesiac, purchase.rok, purchase.data_rej,
                                                               purchase.user, purchase.dnia}) {
            row.push_back(value);
        }
        purchases_.rows.push_back(row);
        address("D", purchase.kontrahent, books_.dst, book, position);
    }

    void add(const SaleDocument& document, int month, int year) {
        const int position = ++positions_[-1];
        address("O", document.platnik, books_.odb, zof_.zof_rejs, position);
        formats::Record row{zof_.zof_rejs,    position,        now_,
                            document.datas,   document.data,   sale_number(document),
                            document.platnik, document.wartosc};
        // Taken in stored order, so netto must hold exactly ten amounts, lowest rate first, or the
        // later columns shift.
        for (const Decimal amount : document.netto) row.push_back(amount);
        const auto& v = document.vat;
        // Stored highest rate first: v[6] goes to vat_2 and v[0] to vat_22, with no place for rate
        // 5.
        for (const Decimal amount : {v[6], v[5], v[4], v[3], v[2], v[1], v[0]}) row.push_back(amount);
        for (const Value& value :
             std::initializer_list<Value>{month, year, document.data_rej, document.sprzedawca, document.dnia}) {
            row.push_back(value);
        }
        sales_.rows.push_back(row);
    }

    void write(const Path& folder) const {
        for (const auto& [name, table] :
             {std::pair{"REJ_SPR.DBF", &sales_}, {"REJ_ZAK.DBF", &purchases_}, {"REJ_ADR.DBF", &addresses_}}) {
            formats::write_dbase(folder / name, *table, CodePage::Cp852, formats::DbaseDialect::Version2x);
        }
    }

private:
    // Adds a row per document, so a counterparty with three documents appears three times, told
    // apart by register and position. The account is the derived one even when the counterparty
    // has a valid konto of its own.
    void address(const QString& kind, int code, const std::vector<LedgerParty>& registers, int book, int position) {
        const auto found = std::ranges::find(registers, code, &LedgerParty::kod);
        // An unknown code still gets its row, with the account and empty names.
        const LedgerParty party = found == registers.end() ? LedgerParty{} : *found;
        addresses_.rows.push_back({fill_knt(def_knt(zof_, kind, code)), party.nazwa_1, party.nazwa_2, party.nazwa_3,
                                   party.nazwa_4, party.nip, book, position, now_});
    }

    // Held by reference: the object must not outlive the context and the books.
    const ZofSettings& zof_;
    const InvoicingBooks& books_;
    // Read once, so the rows of one export share a single time.
    const DateTime now_;
    formats::Table purchases_{register_columns(true)};
    formats::Table sales_{register_columns(false)};
    formats::Table addresses_{address_columns};
    /// The last position of each register; sales count under -1, apart from any purchase register.
    std::map<int, int> positions_;
};

}  // namespace

// Returns without a notice when the folder is unusable or a table cannot be held; the message
// comes after the plan is written. Clients go in whole, whatever their do_zof.
void def_zof(const Context& ctx, const InvoicingBooks& books, bool clients, bool suppliers, bool employees) {
    const std::optional<Path> folder = export_folder(ctx, ctx.settings.zof.zof_plkont);
    if (!folder) return;
    const auto held = hold_tables(ctx, {"def_knt", "def_adr"});
    if (!held) return;
    const ZofSettings& zof = ctx.settings.zof;
    AccountPlan plan;
    if (clients) plan.add_all(zof, "O", books.odb);
    if (suppliers) plan.add_all(zof, "D", books.dst);
    if (employees) {
        // An employee is entered under two kinds, P for himself and Z for payments passed over to
        // him. If the settings give both the same account, AccountPlan::add keeps the first.
        plan.add_all(zof, "P", books.prac);
        plan.add_all(zof, "Z", books.prac);
    }
    plan.write(*folder, formats::DbaseDialect::Version2x);
    ctx.notify({"Zrobiłem... :)", "Udało się!!!"});
}

void gen_rejzak(const Context& ctx, const InvoicingBooks& books, int month, int year) {
    const std::optional<Path> folder = export_folder(ctx, ctx.settings.zof.zof_rejzak);
    if (!folder) return;
    const auto held = hold_tables(ctx, {"defr_adr", "defr_spr", "defr_zak"});
    if (!held) return;
    Registers registers(ctx, books);
    for (const Purchase& purchase : books.kst) {
        // A purchase is picked by its own miesiac and rok, a sale below by its document date.
        // Types 4 and 5 stay out of the registers.
        if (purchase.miesiac == month && purchase.rok == year && purchase.typ_zak <= 3) registers.add(purchase);
    }
    for (const SaleDocument& document : books.faktury) {
        if (document.data.month() == month && document.data.year() == year) registers.add(document, month, year);
    }
    registers.write(*folder);
    ctx.notify({"Pliki zostały zapisane w katalogu: " + ctx.settings.zof.zof_rejzak.trimmed(), "Gotowe..."});
}

}  // namespace vuk::exchange
