// "Nowe zlecenie" and "Edycja zlecenia": the work-order editor. Other modules open it through screens/orders.h.
#pragma once

#include "orders/rules/editor/indicators.h"
#include "orders/rules/editor/order_draft.h"
#include "screens/orders.h"
#include "screens/screen.h"

namespace vuk::orders {

class OrderEditor : public Screen {
public:
    OrderEditor(Context& ctx, OrderDraft& draft);

    /// Over the other windows, with the keyboard in the recommendations.
    void come_forward();
    /// Nothing until the first save in this editor.
    const std::optional<screens::SavedOrder>& saved() const { return saved_; }

private:
    // Opening, saving and leaving: order_editor.cpp.
    void opened() override;
    bool may_close() override;
    Item closing_row();
    void save();
    void leave(const QString& warning);
    /// Runs a check of the warehouse. The editor cannot go on without one: it tells why and closes, unsaved.
    bool warehouse_opens(const ui::Action& check);
    ui::Predicate once_stored() const;
    /// Reads the time clock's records of the order again; the trace's caption is red while it does.
    void rebuild_trace();
    ui::Predicate while_new() const;

    // The cards above the pages: editor_cards.cpp.
    Item order_card();
    Item vehicle_card();
    Item buyer_card();
    Item prices_card();
    ui::Button& campaigns_button();
    ui::Button& loyalty_options_button();
    void open_loyalty_options();
    void pick_buyer();
    void pick_rate();
    void pick_price_kind();

    // The pages of the reception and of the workshop's notes: editor_pages.cpp.
    Item reception_page();
    Item kind_group();
    Item dates_group();
    Item contact_group();
    Item questions_group();
    Item deposit_group();
    /// A reception question's caption, which goes with it once the order is stored.
    Item question_caption(const QString& name, const QString& text);
    Item notes_page();
    Item rating_group();
    ui::Radios& question(const QString& name, QString& answer);
    ui::Check& consent(const QString& name, const QString& caption, QString& answer);
    void pick_contact();

    // The two lists and their commands: editor_lists.cpp.
    Item lines_page();
    Item labour_group();
    Item parts_group();
    void set_up_labour_grid();
    void set_up_parts_grid();
    /// These reprice the stored lines from the header and list them again.
    void rebuild_labour();
    void rebuild_parts();
    void rebuild_lists();
    void sort_parts(bool by_line_number);
    /// Opens the line's form; without a line, for a new one.
    void edit_labour(const std::optional<OrderLine>& line);
    void edit_part(db::RecNo line);
    void correct_labour();
    void correct_part();
    void delete_labour();
    void delete_part();
    void correct_store(const OrderLine& line);
    bool may_add_parts() const;

    // The buttons that open other forms: editor_side_actions.cpp.
    void show_history(bool parts_only);
    void show_vehicle_dates();
    void show_buyer_documents();
    void open_requisitions();
    void open_declined_work();
    void open_acceptance();
    void open_damage_codes();
    void open_marketing();
    void open_labour_times();
    void open_parts_catalogue();
    void require_full_vin();
    void substitute_part();
    void print_parts_issue();
    Decimal awaiting_acceptance() const { return labour_.awaiting + parts_.awaiting; }

    OrderDraft& draft_;
    Zlecenia& header_;
    std::optional<screens::SavedOrder> saved_;

    ui::Grid<OrderLine> labour_grid_{"Grid1"};
    ui::Grid<OrderLine> parts_grid_{"Grid2"};
    LineList labour_, parts_;
    /// An order that has had parts cannot become an estimate.
    bool had_parts_ = false;

    const bool bus_dealer_;
    bool bus_labour_times_;
    bool history_with_amounts_ = false;
    const CampaignCount campaigns_;
    bool campaigns_grown_ = false;
    const bool has_history_;
    bool has_declined_work_;
    TimeTrace trace_;
    bool tracing_ = false;
};

/// "120.50 zł"
QString in_zloty(Decimal amount);

}  // namespace vuk::orders
