// "Zlecenia bieżące": the main window's list of open orders, with its counters and the actions on an order.
#pragma once

#include "orders/forms/board/detail_pane.h"
#include "screens/main_page.h"

namespace vuk::orders::board {

class BoardPage : public MainPage {
public:
    explicit BoardPage(Context& ctx);

    void activated() override;
    void user_changed() override;
    QString caption() const override;

private:
    // board_page.cpp: the list
    Item station_bar();
    Item refresh_button();
    Item counter_table();
    Item search_bar();
    void set_up_list();
    void choose_station(int station);
    void show_view(int station, ViewMode mode);
    void show_subset(Subset subset);
    void apply_filter(const ExtraFilter& filter);
    void drop_filters();
    void toggle_counting();
    void load();
    void count();
    void stand_on_remembered();
    /// Lists the station's orders under `filter`, in the order of `mode`; the all-orders mode lists every order only
    /// for all stations.
    void list_orders(ViewMode mode, const db::Condition& filter);
    /// The rows as they are stored now. The order in the details stays marked, or else no row is.
    void redraw_list();
    /// The station's open orders, as the orders mode lists them, under the filter in force.
    void list_on_board_tag();
    /// Stands on the order when it is listed, else on no row.
    bool find_again(int number);
    void search();
    void show_current();
    void follow_change();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // board_actions.cpp
    Item action_bar();
    const Zlecenia& order() const { return details_.order(); }
    /// Runs an action on the stored state of the current order. Each brings the list and the details up to date as
    /// far as it needs; after a refusal the list is redrawn.
    ui::Action on_order(void (BoardPage::*action)(const Zlecenia&));
    void edit(const Zlecenia& order);
    void open_in_editor(const Zlecenia& order);
    void add_additional(const Zlecenia& source);
    void close_order(const Zlecenia& order);
    void remove(const Zlecenia& order);
    void clear_mark(const Zlecenia& order);
    void print();
    void reassign();
    void salvage();

    ui::Grid<Zlecenia> list_{"Grid1"};
    DetailPane details_;

    /// 0 while the user has none.
    int station_ = 0;
    /// The one that the user last asked for in vain.
    int blocked_station_ = 0;
    ViewMode mode_ = ViewMode::Orders;
    Subset subset_ = Subset::All;
    /// The one that the list is filtered by.
    db::Condition filter_;
    /// Every order of every status, not only the open ones.
    bool listing_everything_ = false;
    bool counting_;
    Counters counters_;
    /// The order that every load returns to.
    int remembered_ = 0;
    /// Set by a parts request: the next list load only clears it.
    bool skip_next_load_ = false;
    QString sought_, filter_caption_, stores_;
};

}  // namespace vuk::orders::board
