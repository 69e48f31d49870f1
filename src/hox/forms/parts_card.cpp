// "KARTA MATERIAŁOWA": an order's parts lines, their totals, the move of marked lines to another order of its family,
// and the card's prints.
#include "hox/rules/collective_rw.h"
#include "hox/rules/parts_move.h"
#include "lib/codes.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "platform/ui/tints.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

const QColor marked_ground(0xff, 0xe0, 0x8a);
/// The totals count the pieces as finely as the lines hold them.
constexpr int quantity_decimals = 3;

// Gives each target row its ground colour. Any state other than finished or in service falls
// through to the last shade, and for such a row the "Status" column stays blank.
QColor handling_colour(const Zlecenia& order) {
    if (order.stat_obs == HandlingState::Finished) return {0xc4, 0xec, 0xc4};
    if (order.stat_obs == HandlingState::InService) return {0xff, 0xf5, 0xa8};
    return {0xff, 0xd8, 0xa8};
}

// The marks live in lines_, not in the grid: a mark changes there first, then the grid gets the
// rows anew and recount() brings the totals up to date. The move needs both a marked line and a
// target_, and its button stays closed until both are there. Prints and the transfer file work
// from the same lines_, whatever is marked.
class PartsCard : public Screen {
public:
    PartsCard(Context& ctx, const Zlecenia& order, QString client_text, QString adviser_text)
        : Screen(ctx, "kart_mat", "KARTA MATERIAŁOWA - ZLECENIE NR: " + str(order.zlecenie)),
          order_(order),
          client_text_(std::move(client_text)),
          adviser_text_(std::move(adviser_text)),
          lines_(card_lines(ctx, order.pozycja, order.zlecenie)) {
        // The columns and handlers are set before the grids go into the layout and before they
        // receive rows further down.
        set_up_parts();
        set_up_targets();
        layout(Column{
            label("lab_info", "Enter lub podwójny klik zaznacza / odznacza pozycje do przeniesienia")
                .colour(ui::colours::label),
            ui::grow(parts_, 3),
            totals(),
            label("lab_closed", "Zlecenie nie jest otwarte - części można jedynie przeglądać i drukować")
                .bold()
                .colour(ui::colours::red)
                .visible_when([this] { return order_.status != OrderStatus::Open; }),
            box(Column{"Podzlecenia, na które można przenieść zaznaczone części", ui::grow(targets_, 1), target_row()})
                .enabled_when([this] { return order_.status == OrderStatus::Open; }),
            Buttons{button("bt_move", "&Przenieś zaznaczone, (RWK i RW )", [this] { move(); })
                        .primary()
                        .enabled_when([this] { return marked_.lines > 0 && target_.has_value(); }),
                    Stretch{},
                    button("bt_drk", "&Drukuj kartę materiałową", [this] { print_card(); }).enabled_when([this] {
                        return !lines_.empty();
                    }),
                    button("bt_rw", "Drukuj &zbiorcze RW", [this] { print_documents(); }),
                    button("bt_xfr", "&Wyślij listę do pliku XFR", [this] { send_list(); }), cancel_button()},
        });
        set_size(1180, 700);
        // The order's lines are read once, in the initialiser list, and from then on only their
        // marks change. recount() has to follow the filling, because the total labels and the move
        // button read its results.
        parts_.set_rows(lines_);
        recount();
        targets_.set_rows(target_orders(ctx, order.zlecenie));
        // The card opens with no target row current, so the choice is left to a click or to a
        // typed number.
        targets_.select_none();
    }

private:
    // ---- The parts lines

    void set_up_parts() {
        // Turns a pointer to a Decimal member of Rezerw into a column accessor. It serves the
        // price columns as well as the quantities; only the quantities are left blank at zero.
        const auto quantity = [](Decimal Rezerw::*member) {
            return [member](const CardLine& entry) { return entry.line.*member; };
        };
        parts_.column("Indeks", [](const CardLine& entry) { return entry.line.indeks; });
        parts_.column("Nazwa", [](const CardLine& entry) { return entry.line.nazwa; }).stretch().whole();
        parts_.column("Oznaczenie", [](const CardLine& entry) { return entry.line.kod_prod; }).width(18).whole();
        parts_.column("Ilość", quantity(&Rezerw::ilosc)).blank_zero();
        parts_.column("Rezerwacja", quantity(&Rezerw::rezerwacja)).blank_zero();
        parts_.column("po RW - sprzed.", quantity(&Rezerw::gotowe)).blank_zero();
        parts_.column("po RW - koszt", quantity(&Rezerw::realizacja)).blank_zero();
        parts_.column("Mag.", [](const CardLine& entry) { return entry.line.magazyn; });
        parts_.column("Cena Z", quantity(&Rezerw::cenaz));
        parts_.column("Cena R", quantity(&Rezerw::cenar));
        parts_.column("Cena D", quantity(&Rezerw::cenas));
        parts_.column("Stat.", [](const CardLine& entry) { return entry.marked ? "X" : ""; }).centred();
        // An unmarked line returns the default, invalid QColor, which carries no shade of its own.
        parts_.colour([](const CardLine& entry) { return entry.marked ? marked_ground : QColor(); });
        parts_.on_activate([this](const CardLine& entry) { toggle(entry); });
        parts_.min_rows(6);
        parts_.empty_text("Zlecenie nie ma części");
    }

    // Flips the mark of the line that the user activated. The grid hands over a const entry, so
    // its counterpart is sought by equality in lines_; the loop doesn't stop at the first match,
    // and every line equal to the entry flips.
    void toggle(const CardLine& entry) {
        for (CardLine& line : lines_) {
            if (!(line == entry)) continue;
            // can_mark() guards only the setting of a mark. A marked line can be unmarked even if
            // can_mark() would now refuse it.
            if (line.marked || can_mark(line.line)) line.marked = !line.marked;
        }
        // The grid is refilled only after the loop, which is then done with the entry it was
        // given. recount() reads lines_, so the marks must already be changed.
        parts_.set_rows(lines_);
        recount();
    }

    // Builds the two total rows from labels that read their sums each time they are asked for
    // their text. The labels keep references to all_ and marked_, so recount() must assign to
    // those same members; a local CardTotals passed here would leave them dangling.
    Item totals() {
        // The name completes the labels' identifiers: "all" gives lab_poz_all, lab_z_all and so
        // on, "marked" gives lab_poz_marked. The inner lambdas refer to the caller's object behind
        // sums, so they stay valid after this lambda has returned.
        const auto cells = [this](const char* name, const CardTotals& sums) {
            return std::vector<Item>{
                label(QString("lab_poz_") + name,
                      [&sums] { return str(sums.lines) + " / " + sums.quantity.text(quantity_decimals); })
                    .right(),
                label(QString("lab_z_") + name, [&sums] { return money(sums.value_z); }).right(),
                label(QString("lab_r_") + name, [&sums] { return money(sums.value_r); }).right(),
                label(QString("lab_d_") + name, [&sums] { return money(sums.value_d); }).right(),
            };
        };
        std::vector<Item> all{label("", "Ogółem").bold()}, marked{label("", "Zaznaczonych").bold()};
        for (Item& cell : cells("all", all_)) all.push_back(cell);
        for (Item& cell : cells("marked", marked_)) marked.push_back(cell);
        // The heading line starts with an empty cell above the row names, so each heading stands
        // over its own column of five.
        return Row{Fields(std::vector<Fields::Line>{{"", "Poz./szt.", "Wart.Z", "Wart.R", "Wart.D"}, all, marked}),
                   Stretch{}};
    }

    // Must run after each change to lines_ or to its marks. Besides feeding the labels,
    // marked_.lines decides whether the move button opens.
    void recount() {
        all_ = card_totals(lines_, false);
        marked_ = card_totals(lines_, true);
    }

    // ---- The target

    void set_up_targets() {
        targets_.column("Status", [](const Zlecenia& row) {
            return row.stat_obs == HandlingState::InService  ? "obs."
                   : row.stat_obs == HandlingState::Finished ? "zak."
                                                             : "";
        });
        targets_
            .column("Zlecenie",
                    [](const Zlecenia& row) {
                        // An order with a main order stands in brackets: number 1234 with
                        // zlec_main 1200 shows as "(1234)", with zlec_main 0 as "1234".
                        return row.zlec_main != 0 ? "(" + str(row.zlecenie) + ")" : str(row.zlecenie);
                    })
            .right();
        targets_.column("Sr.", &Zlecenia::serwis);
        targets_.column("Data", &Zlecenia::data);
        targets_
            .column("Pojazd",
                    [this](const Zlecenia& row) {
                        // The vehicle is looked up by the row's own number, not by that of the
                        // card's order, since the two may differ.
                        const Main card = vehicle_of(row.pozycja);
                        return "[" + str(row.pozycja) + "]  " + card.marka.trimmed() + " " + card.model.trimmed();
                    })
            .whole();
        targets_.column("Nr.rej.", [this](const Zlecenia& row) { return vehicle_of(row.pozycja).nr_rej_pl; });
        targets_
            .column("Klient",
                    [this](const Zlecenia& row) {
                        return "[" + str(row.nabywca) + "]  " +
                               fun_klio(ctx, PartyKind::Client, row.nabywca, row.pozycja);
                    })
            .stretch()
            .whole();
        targets_.column("Uwagi", [](const Zlecenia& row) { return order_type_remark(row.typ_zlec); });
        targets_.colour(handling_colour);
        // The row only supplies the numbers; the target itself is read again through
        // find_open_order(). If that finds nothing, the click clears the target instead of using
        // the listed row. All three grid events share this handler, so a further click on the same
        // row also sets the category afresh.
        const auto point_at = [this](const Zlecenia& row) {
            choose_target(find_open_order(ctx, row.zlecenie, row.pozycja));
        };
        targets_.on_current(point_at);
        targets_.on_click(point_at);
        // Only chooses the target: the parts lines keep their marks.
        targets_.on_double_click(point_at);
        targets_.min_rows(3);
        targets_.empty_text("Brak podzleceń");
    }

    // The number can be typed only by a dispatcher; others choose from the grid. A typed number is
    // looked up without a vehicle, while a grid row passes its own. When the lookup fails, the
    // number stays in the field and the description turns red.
    Item target_row() {
        return Row{
            "Przenieś zaznaczone pozycje na zlecenie",
            field("pole_newz", target_number_)
                .width(6)
                .blank_zero()
                .editable_when([this] { return ctx.user.has(Right::Dispatcher); })
                .on_edit([this] { choose_target(find_open_order(ctx, target_number_)); }),
            label("lab_newz", [this] { return target_description(target_); }).colour([this] {
                return target_ ? ui::colours::text : ui::colours::red;
            }),
            Stretch{},
            "Kateg.RW",
            field("pole_kat", category_).width(6).read_only().picker("bt_kat", [this] { pick_category(); }),
        };
    }

    // The one place that sets target_, for grid and typed number alike. An empty result still
    // replaces the earlier target, which closes the move button, but leaves the typed number and
    // the category as they were.
    void choose_target(const std::optional<Zlecenia>& order) {
        target_ = order;
        if (!order) return;
        // Writes the number back so that the field follows a choice made in the grid.
        target_number_ = order->zlecenie;
        // A category picked by hand lasts only until the next target is found, because each found
        // target brings the one for its order type.
        category_ = category_for(ctx, order->typ_zlec);
    }

    // Leaving the picker without a choice keeps the present category.
    void pick_category() {
        if (const auto chosen = screens::znajdz_kat(ctx, "RW")) category_ = chosen->kod;
    }

    // ---- The move

    void move() {
        // check_movable() returns nothing, so it can stop the move only by throwing, and it does
        // so before the user is asked. The method reads target_ without testing it and relies on
        // the button's condition that a target is chosen.
        check_movable(order_);
        if (!ui::ask("Czy rzeczywiście chcesz przenieść zaznaczone pozycje ze zlecenia nr: " + str(order_.zlecenie) +
                         " na zlecenie nr: " + str(target_->zlecenie) + "?",
                     "Czy jesteś pewien?"))
            return;
        // The time is taken once, after the user's consent, so all steps and store groups of this
        // move carry the same moment.
        const PartsMove parts_move{order_, *target_, category_, ctx.now()};
        // The lines that need no documents go first. What store_groups() then finds is handled
        // store by store; with no groups the move is complete and the card closes.
        move_unissued(ctx, parts_move, lines_);
        const std::vector<StoreGroup> groups = store_groups(lines_);
        if (groups.empty()) {
            ui::say("Wskazane pozycje zostały przeniesione, nie było potrzeby wystawiania dokumentów RWK i RW....",
                    "Gotowe...", 4s);
            accept();
            return;
        }
        // Collects the moved parts of all groups, so that they go into one print after the loop.
        std::vector<MovedPart> printed;
        std::optional<Warehouse> warehouse;
        for (const StoreGroup& group : groups) {
            // A fresh notice for each store. It appears only when open_group_store() first reports
            // a text; later texts replace the first one. The cast to void gives both branches of
            // the conditional the same type.
            std::optional<ui::WaitNotice> wait;
            const GroupStore place = open_group_store(ctx, group.system, group.magazyn, [&](const QString& text) {
                wait ? wait->set_text(text) : void(wait.emplace(text));
            });
            // Takes the notice away before any message is shown.
            wait.reset();
            // A problem alone doesn't end the work: it is told, and the group goes on if a store
            // came with it. Only a missing store stops the loop, and then the groups after it are
            // not tried.
            if (place.problem) ui::say(*place.problem);
            if (!place.store) {
                ui::say(unusable_store(group.magazyn));
                break;
            }
            for (MovedPart& part : move_store_group(ctx, *place.store, parts_move, group)) printed.push_back(part);
            warehouse = place.store->warehouse;
        }
        // Reached after an early break too, so the groups already moved still get their print. The
        // warehouse has a value whenever printed isn't empty, since both are filled in the same
        // pass.
        if (!printed.empty()) print_moved_parts(ctx, parts_move, *warehouse, printed);
        // The card closes because its lines no longer match the order after the move.
        accept();
    }

    // ---- Prints and the list for the catalogue

    void print_card() {
        report::Data data = letterhead_data(ctx, order_.serwis);
        // The captions use the order as the table holds it now, while order_ is the copy from the
        // opening. If the record isn't found, a blank one takes its place.
        const Zlecenia order = ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {order_.zlecenie}).first_or_blank();
        report::set_title(data, {.title = "Karta materiałowa", .subtitle = "zlecenie " + order_caption(order)});
        data.set("zlec_opis", order_caption(order))
            .set("poj_opis", vehicle_caption(vehicle_of(order_.pozycja)))
            .set("kln_opis", client_text_)
            .set("dor_opis", adviser_text_);
        // Every line goes on the card, marked or not; the mark is only printed as "X". The line
        // value is the quantity times cenar, rounded to two places: 1.25 at 10.33 gives 12.9125,
        // printed as 12.91.
        data.set_list("lines", lines_, [](const CardLine& entry) {
            const Rezerw& line = entry.line;
            return report::Data(line)
                .set("znak", entry.marked ? "X" : "")
                .set_money("value", (line.ilosc * line.cenar).round(2));
        });
        // The totals are those of all lines as recount() left them, so the print agrees with the
        // "Ogółem" row on the screen.
        data.set_money("value_z", all_.value_z).set_money("value_r", all_.value_r).set_money("value_d", all_.value_d);
        data.set_number("quantity", all_.quantity, quantity_decimals).set("count", all_.lines);
        ctx.prints().print({.parts = {{"km_drk", data}}, .destination = report::Destination::Ask});
    }

    // Works from the order's numbers, not from lines_, so marks have no influence here. Anything
    // left out is reported before printing, and the printing goes ahead all the same.
    void print_documents() {
        const Zlecenia order = ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {order_.zlecenie}).first_or_blank();
        const CollectiveRw documents = collective_rw(ctx, order_.pozycja, order_.zlecenie);
        if (!documents.left_out.empty()) ui::say(left_out_message(documents.left_out));
        print_collective_rw(ctx, order, documents);
    }

    // Passes the whole of lines_, not just the marked ones.
    void send_list() {
        const Path file = write_transfer_file(ctx, order_, vehicle_of(order_.pozycja), lines_);
        ui::say("Plik " + file.shown() + " został zapisany...", "Gotowe...", 4s);
    }

    // Reads the table at each call. An unknown vehicle gives a blank record, so captions and
    // columns come out empty rather than fail.
    Main vehicle_of(int vehicle) const { return ctx.table<Main>().match(Main::by::main7, {vehicle}).first_or_blank(); }

    Zlecenia order_;
    QString client_text_, adviser_text_;
    std::vector<CardLine> lines_;
    // The total labels hold references to these two, so they must stay members of the form.
    CardTotals all_, marked_;
    // What the number field shows. It can differ from target_: after a failed lookup it keeps the
    // typed number while target_ is empty.
    int target_number_ = 0;
    std::optional<Zlecenia> target_;
    int category_ = 0;
    ui::Grid<CardLine> parts_{"Grid1"};
    ui::Grid<Zlecenia> targets_{"Grid2"};
};

}  // namespace

}  // namespace vuk::hox

// Without an order number or a vehicle number no card opens, because the lines are looked up by
// both.
void vuk::screens::kart_mat(Context& ctx, const Zlecenia& order, const QString& client_text,
                            const QString& adviser_text) {
    if (order.zlecenie == 0 || order.pozycja == 0) return;
    hox::PartsCard card(ctx, order, client_text, adviser_text);
    card.run();
}
