// The order editor's lists of labour and of parts, and the commands under them. Each command is stored at once.
#include <algorithm>

#include "hox/rules/reservation.h"
#include "orders/forms/editor/order_editor.h"
#include "orders/forms/editor/side_dialogs.h"
#include "orders/forms/lines/line_forms.h"
#include "orders/rules/editor/line_commands.h"
#include "platform/base/text.h"
#include "schema/hox/cennik.h"
#include "screens/dealer.h"

namespace vuk::orders {

namespace {

/// Stands for a margin that makes no sense.
constexpr int no_margin = -999;
/// The places of "Lp." and "Indeks" in the parts list.
constexpr int number_column = 0, index_column = 1;

/// Every line of the two lists is light grey, and yellow when it is a loyalty line or awaits the client's acceptance.
QColor line_colour(const OrderLine& line) {
    return line.is_loyalty() || line.is_provisional() ? marked_line : plain_line;
}

QString status_of(const OrderLine& line) { return line.is_provisional() ? "wymaga akceptacji" : ""; }

Value unless_hidden(const OrderLine& line, Decimal amount) { return line.is_hidden() ? Value("---") : Value(amount); }

Decimal margin_amount(const OrderLine& part) {
    return part.is_cost() ? no_margin : line_value(part.ilosc, part.cenar - part.cenaz);
}

Decimal margin_percent(const OrderLine& part) {
    return part.is_cost() || part.cenar <= 0 ? no_margin : (part.cenar - part.cenaz) / part.cenar * 100;
}

/// Opening a store takes a moment over the network.
template <class Open>
auto while_opening_store(const Rezerw& line, Open open) {
    ui::WaitNotice wait("Inicjowanie systemu HOX, czekaj...");
    if (is_store_number(line.magazyn))
        wait.set_text("Inicjowanie magazynu numer: " + str(line.magazyn) + ", czekaj...");
    return open();
}

/// A wait notice that shows from the first text told to it until the end of the statement that made it.
class TellWhileOpening {
public:
    Working working() {
        return [this](const QString& text) {
            if (wait_)
                wait_->set_text(text);
            else
                wait_.emplace(text);
        };
    }

private:
    std::optional<ui::WaitNotice> wait_;
};

/// A provisional line is kept without a question: the client has just declined it.
KeepForLater asks_to_keep(const OrderLine& line, const QString& question, const QString& title) {
    return line.is_provisional() || ui::ask(question, title, ui::Default::No) ? KeepForLater::Yes : KeepForLater::No;
}

}  // namespace

ui::Item OrderEditor::lines_page() {
    set_up_labour_grid();
    // A new order's parts list has no columns: they come with its first rebuild, once the order is stored.
    if (draft_.is_stored()) set_up_parts_grid();
    return Column{labour_group(), parts_group()};
}

void OrderEditor::set_up_labour_grid() {
    using Line = const OrderLine&;
    auto& grid = labour_grid_;
    grid.column("Lp.", &OrderLine::licz_porz);
    grid.column("Kod oper.", [](Line line) { return join_filled({line.kod, line.is_flat_rate() ? "ryczałt" : ""}); });
    // Both description lines at their full width are shown whole, the list scrolling sideways where it must.
    grid.column("Opis", &OrderLine::description).whole().stretch();
    grid.column("Ilość",
                [](Line line) { return line.jedn_miary == LineUnit::FixedAmount ? Value("") : Value(line.jednostki); })
        .decimals(2)
        .right();
    grid.column("Stawka", [](Line line) { return line.typ_oper == LineKind::Labour ? line.stawka : ""; }).centred();
    grid.column("Wartosc", [](Line line) { return unless_hidden(line, line.wartosc); }).decimals(2).right();
    grid.column("Rabat", &OrderLine::discount).decimals(1);
    grid.column("Lak.", &OrderLine::stat_lak).centred();
    grid.column("Status", status_of);
    int place = 0;
    for (const auto mechanic :
         {&OrderLine::mechanik, &OrderLine::mech_2, &OrderLine::mech_3, &OrderLine::mech_4, &OrderLine::mech_5})
        grid.column("Mech-" + str(++place), mechanic);
    grid.column("Doradca", &OrderLine::doradca);
    grid.column("SSL", &OrderLine::ssl);
    grid.colour(line_colour);
    grid.exact_colours();
    grid.identify_by(source_of);
    grid.on_activate([this] { correct_labour(); });
}

void OrderEditor::set_up_parts_grid() {
    using Line = const OrderLine&;
    auto& grid = parts_grid_;
    grid.column("Lp.", &OrderLine::licz_porz).on_header_click([this] { sort_parts(true); });
    grid.column("Indeks", &OrderLine::indeks).on_header_click([this] { sort_parts(false); });
    grid.column("Oznaczenie", &OrderLine::kod_prod);
    // As wide as the price list's name, and wider for a name in capitals, so that no part is cut short.
    grid.column("Opis", &OrderLine::description).width(db::field_of(&hox::Cennik::nazwa).width).whole().stretch();
    grid.column("Ilość", &OrderLine::ilosc).decimals(2);
    grid.column("Rezerw.", &OrderLine::rezerwacja).decimals(2).blank_zero();
    grid.column(" Po RW", &OrderLine::gotowe).decimals(2).blank_zero();
    grid.column("Koszt", &OrderLine::realizacja).decimals(2).blank_zero();
    grid.column("Cena det.", &OrderLine::cenas).decimals(2);
    grid.column("Rabat", [](Line line) { return line.stat_sp == SaleMark::PriceLocked ? Decimal() : line.discount(); })
        .decimals(1);
    grid.column("Wart.real.", [](Line line) { return unless_hidden(line, line_value(line.ilosc, line.cenar)); })
        .decimals(2)
        .right();
    // The list value is a plain figure, its thousands never grouped.
    grid.column("Wart.det.", [](Line line) { return Value(line.is_cost() ? QString("KOSZT") : line.wartosc.text(2)); })
        .right();
    grid.column("Marża zł", margin_amount);
    grid.column("Marża %", margin_percent).decimals(1);
    grid.column("VAT", &OrderLine::vat);
    grid.column("Tw", &OrderLine::tw).centred();
    grid.column("Magazyn", [](Line line) { return str(line.system) + " / " + strzero(line.magazyn, 2); });
    grid.column("Status", status_of);
    grid.column("Doradca", &OrderLine::doradca);
    grid.column("SSL", &OrderLine::ssl);
    grid.colour(line_colour);
    grid.exact_colours();
    grid.identify_by(source_of);
    grid.on_right_click([this](Line line) { correct_store(line); });
    grid.on_activate([this] {
        if (may_add_parts()) correct_part();
    });
}

ui::Item OrderEditor::labour_group() {
    const ui::Predicate stored = once_stored();
    return Group{
        ctx.pl_de("Czynności i materiały pomocnicze", "Dienste und Werkstoff"),
        box(labour_grid_).visible_when(stored),
        Row{button("bu_dod", ctx.pl_de("&Dodaj", "Hinzufug."), [this] { edit_labour({}); }).visible_when(stored),
            button("bu_pop", ctx.pl_de("P&opraw", "Andern"), [this] { correct_labour(); }).visible_when(stored),
            button("bu_del", ctx.pl_de("&Usuń", "Enfer."), [this] { delete_labour(); }).visible_when(stored),
            button(
                "bt_wis", [this] { return bus_labour_times_ ? "ZV." : "WIS"; }, [this] { open_labour_times(); })
                .on_right_click([this] { bus_labour_times_ = !bus_labour_times_; })
                .visible_when(stored),
            Stretch(), "Czas pracy",
            label("lab_czas", [this] { return trace_.hours.text(1) + " rbg"; }).width(10).visible_when(stored), "netto",
            label("lab_cu", [this] { return in_zloty(labour_.net()); }).bold().width(12).visible_when(stored), "brutto",
            label("lab_cub", [this] { return in_zloty(labour_.gross); }).bold().width(12)},
    };
}

ui::Item OrderEditor::parts_group() {
    const auto may_add = [this] { return may_add_parts(); };
    const auto may_delete = [this] { return draft_.is_stored() && ctx.settings.def.def_del == 1; };
    return Group{
        ctx.pl_de("Towary i materiały z magazynu", "Teile und Betriebsstoff"),
        parts_grid_,
        Row{button("bc_dod", ctx.pl_de("Dod&aj", "Hinzufug."), [this] { edit_part(0); }).enabled_when(may_add),
            button("bc_pop", ctx.pl_de("Pop&raw", "Andern"), [this] { correct_part(); }).enabled_when(may_add),
            button("bc_del", ctx.pl_de("U&suń", "Enfer."), [this] { delete_part(); }).enabled_when(may_delete),
            button("bt_epc", bus_dealer_ ? "" : "EPC", [this] { open_parts_catalogue(); })
                .on_right_click([this] { screens::ewis_has(ctx); })
                .enabled_when([this] { return may_add_parts() && !bus_dealer_; }),
            button("bt_zamien", "zamienniki", [this] { substitute_part(); }),
            button("bt_zam", ctx.pl_de("Zam.części", "Teile"), [this] { open_requisitions(); })
                .enabled_when(once_stored()),
            button("Command6", "drukuj WZ dla magazynu", [this] { print_parts_issue(); }), Stretch(), "netto",
            label("lab_cc", [this] { return in_zloty(parts_.net()); }).bold().width(12), "brutto",
            label("lab_ccb", [this] { return in_zloty(parts_.gross); }).bold().width(12)},
    };
}

/// Whoever opens an order may give it its first parts, whatever the warehouse allows later.
bool OrderEditor::may_add_parts() const {
    return draft_.is_stored() && (draft_.opened_as_new() || ctx.settings.def.def_dod == 1);
}

void OrderEditor::rebuild_labour() {
    if (!draft_.is_stored()) return;
    reprice_labour(ctx, draft_.terms());
    labour_ = list_labour(ctx, draft_.terms());
    labour_grid_.set_rows(labour_.lines);
    labour_grid_.select_first();
}

void OrderEditor::rebuild_parts() {
    if (!draft_.is_stored()) return;
    if (parts_grid_.column_count() == 0) set_up_parts_grid();
    // Each rebuild opens the warehouse and the stores again, and says so while it does.
    int open_store = 0;
    if (!warehouse_opens([&] { open_store = check_editor_store(ctx, TellWhileOpening().working()); })) return;
    reprice_parts(ctx, draft_.terms(), open_store, TellWhileOpening().working());
    parts_ = list_parts(ctx, draft_.terms());
    had_parts_ = had_parts_ || !parts_.lines.empty() || !parts_.problems.empty();
    // A list that the user put in line order stands by index again.
    sort_parts(false);
    parts_grid_.select_first();
    for (const Message& problem : parts_.problems) ui::say(problem);
}

void OrderEditor::rebuild_lists() {
    rebuild_labour();
    rebuild_parts();
}

void OrderEditor::sort_parts(bool by_line_number) {
    std::ranges::stable_sort(parts_.lines, std::less(), by_line_number ? &OrderLine::licz_porz : &OrderLine::indeks);
    parts_grid_.set_rows(parts_.lines);
    parts_grid_.mark_order(by_line_number ? number_column : index_column);
}

void OrderEditor::edit_labour(const std::optional<OrderLine>& line) {
    dod_usl(ctx, {.order = header_,
                  .model_type = draft_.card().model_typ,
                  .rate_code = header_.typ_cen,
                  .discount = header_.rabat,
                  .buyers_discount = draft_.buyer().labour_discount(),
                  .line = line,
                  .line_number = labour_grid_.row_count() + parts_grid_.row_count() + 1});
    rebuild_trace();
    rebuild_lists();
}

void OrderEditor::correct_labour() {
    const auto line = labour_grid_.current();
    if (!line) return;
    edit_labour(line);
    labour_grid_.select_where([&](const OrderLine& listed) { return source_of(listed) == source_of(*line); });
}

void OrderEditor::delete_labour() {
    const auto line = labour_grid_.current();
    if (!line || line->rekord == 0 || !ui::ask("Na pewno usunąć ten zapis?", "Jesteś pewien?")) return;
    // The line is gone before the user is asked whether it is kept for later.
    if (delete_labour_line(ctx, draft_.stored(), *line)) {
        if (line->is_provisional()) draft_.note_declined_work(line->description());
        if (asks_to_keep(*line, "Czy mam przenieść usunięta operację do rejestru przyszłych napraw?",
                         "To się może później przydać...") == KeepForLater::Yes) {
            keep_labour_line(ctx, draft_.stored(), *line);
        }
    }
    has_declined_work_ = has_declined_work(ctx, header_.pozycja);
    rebuild_labour();
    if (line->is_collective()) rebuild_parts();
}

void OrderEditor::edit_part(db::RecNo line) {
    dod_tow(ctx, {.order = header_,
                  .buyer = header_.nabywca,
                  .price_kind = header_.kod_ceny,
                  .discount = header_.rabat_2,
                  .buyers_discount = draft_.buyer().goods_discount(),
                  .order_type = header_.typ_zlec,
                  .station = std::max(header_.serwis, 1),
                  .line = line,
                  .line_number = labour_grid_.row_count() + parts_grid_.row_count() + 1});
    rebuild_parts();
}

void OrderEditor::correct_part() {
    const auto line = parts_grid_.current();
    if (!line || line->rekord == 0) return;
    if (const auto row = reservation_of(ctx, *line)) {
        bool store_opened = false;
        if (!warehouse_opens([&] {
                store_opened = while_opening_store(*row, [&] { return check_store_for_correction(ctx, *row); });
            })) {
            return;
        }
        // A line of no store (store 0, say) can only be deleted; the command ends here, the list as it was.
        if (!store_opened) return;
        edit_part(row->recno);
        parts_grid_.select_where([&](const OrderLine& listed) { return source_of(listed) == source_of(*line); });
    } else {
        rebuild_parts();
    }
    rebuild_trace();
}

void OrderEditor::delete_part() {
    const auto line = parts_grid_.current();
    if (!line) return;
    const auto row = reservation_of(ctx, *line);
    if (!row) return;
    hox::check_removable(*row);
    if (!ui::ask("Na pewno chcesz usunąć tę rezerwację?! (indeks: " + str(row->indeks, 8) + ")", "Hm...")) return;

    const std::optional<Store> store = while_opening_store(*row, [&] { return store_for_deletion(ctx, *row); });
    const QString question = row->rezerwacja.is_zero()
                                 ? "Czy mam przenieść wskazaną część do rejestru przyszłych napraw?"
                                 : "Czy mam przenieść wskazaną część wraz z rezerwacją do rejestru przyszłych napraw?";
    const KeepForLater keep = store ? asks_to_keep(*line, question, "To się może kiedyś przydać...") : KeepForLater::No;
    delete_parts_line(ctx, draft_.stored(), store, *row, keep);
    has_declined_work_ = has_declined_work(ctx, header_.pozycja);
    rebuild_parts();
}

void OrderEditor::correct_store(const OrderLine& line) {
    const User& user = ctx.user;
    if (!user.has(Right::Administrator) || !user.has(Right::Dispatcher) || !user.has(Right::Corrections)) return;
    // Only the row changes: the list shows the new store, and its stock and price there, at its next rebuild.
    screens::kor_mag(ctx, line.rekord);
}

}  // namespace vuk::orders
