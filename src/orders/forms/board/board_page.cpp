/*
 * Keeps the list of orders, the counters above it and the details beside it in step. Station, view
 * mode and subset are state that the buttons set before they call load, which recounts, sets the
 * query, returns to the remembered order and hands the current row to the details. Changes to
 * single orders go through redraw_list or list_on_board_tag instead, which keep the filter in
 * force. While station_ is 0, loading, counting, filtering and searching do nothing.
 */
#include "orders/forms/board/board_page.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

#include "lib/station_block.h"
#include "lib/warehouse.h"
#include "orders/forms/board/board_colours.h"
#include "orders/forms/board/order_columns.h"
#include "orders/rules/board/oil_import.h"
#include "platform/base/text.h"
#include "screens/orders.h"

namespace vuk::orders::board {

namespace {

// One column of the counter table, tied to the subset that its button shows.
struct CounterColumn {
    Subset subset;
    /// Ends the names of its two counters and its button.
    const char* name;
    const char* caption;
};

// The order here is the order on the screen. The names are joined to prefixes: "sp" makes the
// labels all_sp, akt_sp and lab_sp and the button bt_sp, so they have to stay unique.
constexpr CounterColumn counter_columns[] = {
    {Subset::All, "s", ""},
    {Subset::NotStarted, "s1a", "tylko otwarte:"},
    {Subset::InService, "s1b", "w obsłudze:"},
    {Subset::Finished, "s1c", "obs.zakończ.:"},
    {Subset::Paid, "sp", "płatne:"},
    {Subset::Warranty, "sg", "gwar:"},
    {Subset::Internal, "sb", "wewn."},
    {Subset::Due, "t", "Termin "},
};

// Serves as the remarks cell of the board's own list; the list behind the monitor uses the plain
// remarks_cell.
QString remarks_with_loyalty(const Zlecenia& order) {
    return remarks_cell(order) + (is_yes(order.tw) ? " pr.loj." : "");
}

}  // namespace

BoardPage::BoardPage(Context& ctx)
    : MainPage(ctx, "board"),
      details_(
          ctx, [this](const ExtraFilter& filter) { apply_filter(filter); }, [this] { follow_change(); }),
      counting_(!ctx.flags().board_recount_off()) {
    set_up_list();
    // Remembers the order for which parts are requested and lets the next load pass without
    // effect, so that the user comes back to the same rows.
    details_.parts_requested = [this](int number) {
        remembered_ = number;
        skip_next_load_ = true;
    };
    const QString hint =
        "przeliczanie możesz wyłączyć klikając dwuktronie w napis \"ilość otwartych zleceń\" u góry ekranu";
    layout(Column{
        station_bar(),
        Row{ui::grow(Column{counter_table(), list_, search_bar(),
                            label("lab_info", [this, hint] { return counting_ ? hint : QString(); })
                                .font(11)
                                .colour(ui::colours::label)
                                .elided()},
                     100),
            ui::grow(details_, 2)},
        action_bar(),
    });
}

// A starting station of 0 means that the user has none. The list is then emptied, and show_current
// empties the details too, so that nothing of an earlier user stays in view.
void BoardPage::activated() {
    blocked_station_ = 0;
    station_ = starting_station(ctx);
    if (station_ != 0) return choose_station(station_);
    list_.clear();
    show_current();
    ui::say("Użytkownikowi nie przydzielono praw do żadnego serwisu...", "Jest problem...", 4s);
}

void BoardPage::user_changed() { details_.lock_groups(); }

// The text follows what is listed and not the mode alone: the all-orders mode on a single station
// still reads as current orders. With internal orders hidden the caption goes in lower case.
QString BoardPage::caption() const {
    const QString text = listing_everything_ ? ctx.pl_de("Wszystkie zlecenia", "alle Bestellungen")
                                             : ctx.pl_de("Zlecenia bieżące", "aktuelle Bestellungen");
    return ctx.flags().hide_internal_orders() ? text.toLower() : text;
}

ui::Item BoardPage::station_bar() {
    std::vector<Item> bar;
    for (int station = 1; station <= last_station; ++station) {
        // A station that is not offered keeps its place in the bar as a blank button that cannot be pressed.
        const auto name = [this, station] {
            // The same function gives the button its caption and its tooltip, so a station that is
            // not offered has neither.
            if (!is_station_offered(ctx, station)) return QString();
            return "[" + str(station) + "] - " + ctx.settings.vuk.vuk_n[station];
        };
        const auto choose = [this, station] {
            // A blocked station is only noted, which turns its button yellow; the list stays with
            // the station chosen before, whose button stays green. The next successful choice
            // clears the note.
            blocked_station_ = is_station_blocked(ctx, station) ? station : 0;
            if (blocked_station_ == 0) choose_station(station);
        };
        ui::Button& choice = button("bt_" + str(station), name, choose)
                                 .tooltip(name)
                                 .enabled_when([this, station] { return is_station_offered(ctx, station); })
                                 .background([this, station] {
                                     if (station == blocked_station_) return blocked_yellow;
                                     return colour_if(station == station_, chosen_green);
                                 });
        // Eight long names give way rather than widen the window.
        choice.widget()->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        // Keeps a button without a name from shrinking to nothing.
        choice.widget()->setMinimumWidth(48);
        bar.emplace_back(choice);
    }
    // The mode is set before choose_station because that call loads at once. The chosen subset
    // stays in force here, whereas show_view puts it back to All.
    const auto show_all = [this] {
        mode_ = ViewMode::Orders;
        choose_station(all_stations);
    };
    // From the orders mode this leads to the deadlines; from either of the other two modes it
    // leads back to the orders.
    const auto switch_mode = [this] {
        show_view(station_, mode_ == ViewMode::Orders ? ViewMode::Deadlines : ViewMode::Orders);
    };
    // Both directions end with all stations, so leaving the history does not return to the station
    // that was listed before it.
    const auto switch_history = [this] {
        show_view(all_stations, mode_ == ViewMode::AllOrders ? ViewMode::Orders : ViewMode::AllOrders);
    };
    bar.insert(bar.end(), {button("bt_9", "9", show_all).small().tooltip("Wszystkie serwisy").background([this] {
                               return colour_if(station_ == all_stations, chosen_green);
                           }),
                           Stretch(),
                           button("bt_tryb", "<>", switch_mode)
                               .small()
                               .tooltip("Kolory według stanu obsługi lub terminów; prawy klawisz: wszystkie zlecenia")
                               .on_right_click(switch_history)
                               .background([this] { return colour_if(counters_[Subset::Due].here != 0, alarm_red); }),
                           refresh_button()});
    return Row(bar);
}

/// It bears no caption, only the picture of a refresh.
ui::Item BoardPage::refresh_button() {
    ui::Button& refresh =
        button("bt_ref", "", [this] { drop_filters(); }).small().tooltip("Odśwież: usuwa filtry i pobiera listę");
    // The cast relies on ui::Button wrapping a QAbstractButton; nothing checks it at run time.
    auto* widget = static_cast<QAbstractButton*>(refresh.widget());
    widget->setIcon(widget->style()->standardIcon(QStyle::SP_BrowserReload));
    return refresh;
}

// The three lines grow together, one cell each per pass, under their first cells. An item added to
// one line alone would shift its columns against the others.
ui::Item BoardPage::counter_table() {
    Fields::Line captions{Item()};
    Fields::Line everywhere{label("Label1", "Ilość otwartych zleceń ogółem")
                                .tooltip("Podwójny klik włącza / wyłącza przeliczanie")
                                .on_double_click([this] { toggle_counting(); })};
    Fields::Line here{label("Label2", "w aktywnym serwisie")};
    for (const auto& [subset, name, caption] : counter_columns) {
        // The label keeps a reference to the count and reads it at each refresh, which is how it
        // follows a later recount. It has to refer to a number inside counters_, which lives as
        // long as the page, and never to a temporary.
        const auto counter = [&](const QString& prefix, const int& count) -> ui::Label& {
            return label(prefix + name, [this, &count] { return counting_ ? str(count) : QString(); }).width(3);
        };
        captions.emplace_back(label(QString("lab_") + name, caption).colour(ui::colours::label));
        everywhere.emplace_back(counter("all_", counters_[subset].everywhere));
        std::vector<Item> own{counter("akt_", counters_[subset].here).bold()};
        if (subset != Subset::All) {
            // The button is enabled by the last recount. With counting turned off that number
            // stays as it was, although its label is blank.
            own.emplace_back(button(QString("bt_") + name, "!", [this, only = subset] { show_subset(only); })
                                 .small()
                                 .tooltip("Pokaż tylko te zlecenia")
                                 .enabled_when([this, only = subset] { return counters_[only].here != 0; })
                                 .background([this, only = subset] { return colour_if(subset_ == only, alarm_red); }));
        }
        own.push_back(Stretch());
        here.push_back(Row(own));
    }
    return Group{Fields(std::vector{captions, everywhere, here})};
}

ui::Item BoardPage::search_bar() {
    ui::Field& sought = field("pole_seek", sought_)
                            .width(24)
                            .upper()
                            .placeholder("zlecenie, VIN lub nr rej.")
                            .steers(list_)
                            .on_edit([this] { search(); });
    // Sends the field's key presses through eventFilter before the field itself handles them.
    sought.widget()->installEventFilter(this);
    return Row{
        "&Szukaj",
        sought,
        label("lab_flt", [this] { return filter_caption_; }).bold().colour(ui::colours::red),
        label("lab_mag", [this] { return "Ograniczenie listy dostępnych magazynów do: " + stores_; })
            .visible_when([this] { return !stores_.isEmpty(); })
            .colour(ui::colours::amber)
            .elided(),
        Stretch(),
    };
}

/// A backspace in the empty search field leaves it.
bool BoardPage::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key before the field does. With "A" in the field the first backspace
    // therefore only deletes the letter, and the second one moves on. When the focus has moved,
    // the true that is returned swallows the key.
    const bool backspace =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace;
    if (backspace && sought_.isEmpty()) return focusNextChild();
    return MainPage::eventFilter(watched, event);
}

void BoardPage::set_up_list() {
    // The handling status stands here and again at the far end. Only this column has the name by
    // which load hides it when all stations are listed.
    list_.column("Status", handling_cell).name("handling");
    list_.column("Zlecenie", number_cell).right().bold();
    // Hidden until load shows it for all stations. load finds it as "Sr.", so the caption cannot
    // be changed here alone.
    list_.column("Sr.", &Zlecenia::serwis).centred().visible(false);
    add_order_columns(ctx, list_, remarks_with_loyalty);
    list_.column("Status", handling_cell);
    // Orders that are not open are white in every mode. In the deadlines mode the bands 1 to 3
    // take the colours of band_colour, so band 2 is yellow, while a higher band is light grey and
    // not the white of band_colour, which would look like a closed order.
    list_.colour([this](const Zlecenia& order) {
        if (!is_open(order)) return QColor(Qt::white);
        if (mode_ != ViewMode::Deadlines) return handling_colour(order);
        const int band = urgency(ctx, order);
        return band > 3 ? QColor(240, 240, 240) : band_colour(band);
    });
    list_.exact_colours();
    // Light grey also where no row stands.
    ui::set_colour(&list_, QPalette::Base, QColor(240, 240, 240));
    list_.empty_text("Brak zleceń");
    list_.on_current([this] { show_current(); });
    list_.on_click([this] { show_current(); });
    // Only marks the order as the one that later loads return to; nothing is opened.
    list_.on_double_click([this](const Zlecenia& order) { remembered_ = order.zlecenie; });
    list_.on_right_click([this] { reassign(); });
}

// Also sets ctx.glob_vuk, which other code can read as the chosen station; the page itself goes by
// station_.
void BoardPage::choose_station(int station) {
    station_ = ctx.glob_vuk = station;
    blocked_station_ = 0;
    load();
}

void BoardPage::show_view(int station, ViewMode mode) {
    station_ = station;
    mode_ = mode;
    // The history turns the counting off, and leaving it does not turn it on again; that takes a
    // double click on the counters' heading.
    if (mode == ViewMode::AllOrders) counting_ = false;
    blocked_station_ = 0;
    show_subset(Subset::All);
}

void BoardPage::show_subset(Subset subset) {
    subset_ = subset;
    load();
}

/// Until the next load it stands in place of every other filter.
void BoardPage::apply_filter(const ExtraFilter& filter) {
    // The subset is left as it is, so the next load goes back to it. list_orders stores the extra
    // filter in filter_, and so it also survives redrawing after an action.
    if (station_ == 0) return;
    filter_caption_ = filter.caption();
    list_orders(mode_, filter.condition());
    show_current();
}

// The focus is set last, because the load inside show_subset puts it on the refresh button.
void BoardPage::drop_filters() {
    details_.filter().reset_vehicles();
    show_subset(Subset::All);
    focus("Grid1");
}

// Turned on, it recounts at once. Turned off, count returns without effect and the labels go
// blank.
void BoardPage::toggle_counting() {
    counting_ = !counting_;
    count();
    list_.reload();
}

void BoardPage::load() {
    if (station_ == 0) return;
    // The load that coming back from the requisition form brings is not wanted: the list stays as it was.
    if (std::exchange(skip_next_load_, false)) return;
    if (mode_ == ViewMode::Orders && has_oil_link(ctx)) {
        // An action of its own: trouble with the oil must not keep the list from loading.
        ui::run_action(this, [this] {
            // The import reports its steps through this notice, which disappears before the
            // counting shows its own.
            ui::WaitNotice wait("czekaj...");
            import_oil_withdrawals(ctx, [&](const QString& step) { wait.set_text(step); });
        });
    }
    // Comes after the oil import, so that the counters take in what the import may have changed.
    count();
    const ui::WaitNotice wait("Pobieranie listy zleceń, czekaj...");
    // Named as the station's list is written, while it limits the stores.
    const bool limited = station_ != all_stations && !station_stores(ctx, station_).isEmpty();
    // An empty text hides the label about stores, so it has to be cleared for a station without a
    // limit as well as for all stations.
    stores_ = limited ? ctx.settings.vuk.vuk_m.value(station_).trimmed() : QString();
    filter_caption_.clear();
    // One of these two columns is shown at a time: the station number is of use only when the
    // stations are mixed.
    list_.column_named("handling").visible(station_ != all_stations);
    list_.column_named("Sr.").visible(station_ == all_stations);
    list_orders(mode_, subset_filter(ctx, subset_));
    // Needs the query that list_orders has just set, since the remembered order is sought within
    // it.
    stand_on_remembered();
    // After a load the keyboard waits on the refresh button; the refresh itself hands it to the list.
    focus("bt_ref");
    ctx.akt_ser = station_;
    recount_showroom_requests();
}

// When it is turned off, the old numbers stay in counters_ and still decide which subset buttons
// are enabled.
void BoardPage::count() {
    if (!counting_ || station_ == 0) return;
    const ui::WaitNotice wait("Przeliczam zlecenia, czekaj...");
    counters_ = recount(ctx, station_);
}

/// Failing that, so near the end that the newest orders are in view.
void BoardPage::stand_on_remembered() {
    // From the last row the current one moves back by this many, so a list of 100 orders stands on
    // the 80th.
    constexpr int rows_in_view = 20;
    if (remembered_ == 0 || !find_again(remembered_)) {
        list_.select_last();
        list_.move_by(-rows_in_view);
    }
    show_current();
}

void BoardPage::list_orders(ViewMode mode, const db::Condition& filter) {
    // Kept so that list_on_board_tag can build the query again under the same filter.
    filter_ = filter;
    listing_everything_ = mode == ViewMode::AllOrders && station_ == all_stations;
    list_.set_query(station_orders(ctx, station_, mode).where(filter));
}

// The order in the details is the one sought again, not the row that was current, since a reload
// may shift the rows.
void BoardPage::redraw_list() {
    list_.reload();
    if (!list_.select(order())) list_.select_none();
}

// Lists by the orders mode whatever mode_ says and leaves mode_ alone, so the next load returns to
// the chosen view. listing_everything_ is cleared to keep the caption true to the rows.
void BoardPage::list_on_board_tag() {
    if (station_ == 0) return;
    listing_everything_ = false;
    list_.change_query(station_orders(ctx, station_, ViewMode::Orders).where(filter_));
    if (!list_.select(order())) list_.select_none();
}

// Narrows the list's own query by the number, so an order that the filter or the station leaves
// out counts as not found.
bool BoardPage::find_again(int number) {
    return list_.select(list_.query().where(&Zlecenia::zlecenie, number).first());
}

void BoardPage::search() {
    if (station_ == 0) return;
    // Emptying the field goes back to the remembered order, or to the end of the list.
    if (is_blank(sought_)) return stand_on_remembered();
    list_.select(search_orders(list_.query(), sought_));
    show_current();
}

// With no current row the details get a default Zlecenia, whose number 0 reassign treats as no
// order.
void BoardPage::show_current() { details_.show_details(list_.current().value_or(Zlecenia())); }

/// An order that has dropped out of the filtered list stays in the details, and no other row is marked.
void BoardPage::follow_change() {
    count();
    redraw_list();
}

}  // namespace vuk::orders::board

std::unique_ptr<vuk::MainPage> vuk::screens::board_page(Context& ctx) {
    return std::make_unique<orders::board::BoardPage>(ctx);
}
