// `pok_roz`: a client's sales documents with what is left to pay, his turnover, and the lines of one document.
#include "lib/parties.h"
#include "lib/warehouse.h"
#include "registers/forms/party_controls.h"
#include "registers/rules/receivables.h"

namespace vuk::registers {

namespace {

// An unknown code still gives a title with the code in it, so the form opens for it as well.
QString title_for(const Context& ctx, int code) {
    const auto client = find_client(ctx, code);
    return "Rozrachunki - [" + str(code) + "]  -  " +
           (client ? client_name_and_address(*client) : "nieznany kontrahent");
}

// What is left to pay is tested first, so a settled document is light grey whatever its days.
// Otherwise the sign of `dni` decides: -3 gives green, 0 yellow and 5 red.
QColor state_colour(const Receivable& document) {
    if (document.pozostaje.is_zero()) return signal_colour::light_grey;
    if (document.dni == 0) return signal_colour::yellow;
    return document.dni < 0 ? signal_colour::green : signal_colour::red;
}

// The constructor only sets up the grids, and the reading waits for `opened`. What is read
// collects in `account_`; the totals and the two boxes ask for their values through functions, so
// they need no update of their own, while the grids are given their rows. The warehouse is
// optional, and without it the form works with the workshop's documents.
class ReceivablesView : public Screen {
public:
    ReceivablesView(Context& ctx, int client) : Screen(ctx, "pok_roz", title_for(ctx, client)), account_(ctx, client) {
        set_up_documents();
        set_up_turnover();
        lines_.column("Oznaczenie", &SoldLine::oznaczenie).whole();
        lines_.column("Opis", &SoldLine::nazwa).stretch().whole();
        lines_.column("Ilość", &SoldLine::ilosc);
        lines_.column("Cena", &SoldLine::cena);
        const auto overdue_colour = [this] { return account_.overdue() > 0 ? ui::colours::red : ui::colours::usual; };
        layout(Column{
            grow(documents_, 2),
            Row{"Należności", field("pole_nal", [this] { return account_.owed(); }).bold().shown_width(17).unit("zł"),
                "w tym zaległości",
                field("pole_zal", [this] { return account_.overdue(); })
                    .bold()
                    .shown_width(17)
                    .colour(overdue_colour)
                    .unit("zł"),
                Stretch(), "Odczytane systemy:", check("ch_hox", "HOX", [this] { return warehouse_read_; }),
                check("ch_vuk", "VUK", [this] { return workshop_read_; })},
            Row{Group{"Obroty netto", turnover_}, Group{"Pozycje dokumentu", lines_}},
            Buttons{cancel_button()},
        });
        set_size(1160, 700);
    }

private:
    void set_up_documents() {
        documents_.column("System", &Receivable::system);
        documents_.column("Data", &Receivable::data);
        documents_.column("Dokument", &Receivable::dokument);
        documents_.column("Kwota", &Receivable::kwota);
        documents_.column("Pozostaje", &Receivable::pozostaje).blank_zero();
        documents_.column("Termin", &Receivable::termin);
        // A settled document shows no days, just as `state_colour` ignores them.
        documents_
            .column("Dni", [](const Receivable& row) { return row.pozostaje.is_zero() ? QString() : str(row.dni); })
            .right();
        documents_.column("Uwagi", &Receivable::uwagi).stretch();
        documents_.colour(state_colour);
        documents_.on_current([this] { show_lines(); });
    }

    void set_up_turnover() {
        turnover_.column("", &MonthTurnover::miesiac);
        turnover_.column("Kategorii", &MonthTurnover::opis);
        // One column for each year, the oldest first. If `first_year()` were 2020 and
        // `turnover_years` 3, the columns would be 2020, 2021 and 2022, the last one in yellow.
        // `year` is captured by value, because the functions run after the loop has ended.
        for (int year = 0; year < turnover_years; ++year) {
            auto& column = turnover_.column(str(account_.first_year() + year),
                                            [year](const MonthTurnover& month) { return month.years[year]; });
            column.width(11);
            if (year == turnover_years - 1) column.colour([](const MonthTurnover&) { return signal_colour::yellow; });
        }
        // Every row with the same `miesiac` as the last one is bold, not just the last row itself.
        turnover_.bold_when(
            [this](const MonthTurnover& row) { return row.miesiac == account_.turnover().back().miesiac; });
        // This runs in the constructor, so it counts the rows that `account_` has before any
        // document is read.
        turnover_.min_rows(static_cast<int>(account_.turnover().size()));
    }

    // The order matters: `read_documents` uses the warehouse that `open_warehouse` may have
    // opened, and `show_lines` needs the documents in their grid.
    void opened() override {
        open_warehouse();
        read_documents();
        turnover_.set_rows(account_.turnover());
        documents_.set_rows(account_.documents());
        show_lines();
    }

    /// The first slot's warehouse and its store 1. A folder without the warehouse's data is passed over in silence,
    /// so that what the user is told is that the store is missing, once. Without them the workshop's documents are
    /// still shown.
    void open_warehouse() {
        const Path folder = ctx.path(ctx.settings.hox.hox_p[1]);
        try {
            // Nothing is opened on this path and `warehouse_` stays empty. A refusal from
            // `require_store_file` is caught below and shown as a message.
            if (folder.empty() || !(folder / "HOX.DBC").is_file()) return require_store_file(folder, 1);
            warehouse_ = open_hox(ctx, folder);
            // `warehouse_` already has its value here, so after a refusal of the store
            // `read_warehouse` is still called, and its result decides about the HOX box.
            open_mag(ctx, *warehouse_, 1);
        } catch (const Refusal& refusal) {
            ui::say(refusal.message);
        }
    }

    void read_documents() {
        ui::WaitNotice wait("Analiza rozrachunków systemu VUK, czekaj...");
        account_.read_workshop();
        workshop_read_ = true;
        wait.set_text("Analiza rozrachunków systemu HOX, czekaj...");
        // The test of `warehouse_` comes first, so that an empty one is not dereferenced. The box
        // is ticked only if the reading itself reports success.
        warehouse_read_ = warehouse_ && account_.read_warehouse(*warehouse_);
    }

    void show_lines() {
        // Cleared before the test, so that no lines of an earlier document remain when none is
        // current.
        lines_.clear();
        const auto document = documents_.current();
        if (!document) return;
        const bool ours = document->system == Issuer::Workshop;
        // Any issuer other than the workshop is taken for the warehouse, which must be open by
        // then. `read_documents` reads warehouse documents only through `warehouse_`, so such a
        // row implies that it has a value.
        lines_.set_rows(ours ? workshop_lines(ctx, *document) : warehouse_lines(ctx, *warehouse_, *document));
    }

    Receivables account_;
    std::optional<Warehouse> warehouse_;
    bool workshop_read_ = false, warehouse_read_ = false;
    ui::Grid<Receivable> documents_{"Grid1"};
    ui::Grid<MonthTurnover> turnover_{"grid_turnover"};
    ui::Grid<SoldLine> lines_{"grid_lines"};
};

}  // namespace

}  // namespace vuk::registers

void vuk::screens::pok_roz(Context& ctx, int client) { registers::ReceivablesView(ctx, client).run(); }
