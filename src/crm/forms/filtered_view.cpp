// "CRM - filtr: ...": the records of one day, category, client, employee or contract, or the most urgent ones, beside
// the task list, which follows the record selected here.
#include "crm/forms/detail_panel.h"
#include "crm/forms/sales_forms.h"
#include "crm/forms/service_list.h"
#include "crm/rules/columns.h"
#include "crm/rules/lists.h"
#include "crm/rules/service_card.h"
#include "screens/crm.h"
#include "screens/jaq.h"

namespace vuk::crm {

namespace {

class FilteredView : public Screen {
public:
    FilteredView(Context& ctx, const Filter& filter)
        : Screen(ctx, "crm_flt", filter_caption(ctx, filter)),
          filter_(filter),
          detail_(ctx, SatisfactionShown::Digit, false) {
        add_columns(list_, {Col::Marker, Col::Status, Col::Destination, Col::Due, Col::Employee, Col::Party,
                            Col::Consents, Col::Description, Col::Category, Col::Person, Col::Phone, Col::Contract,
                            Col::Classes, Col::Registered, Col::Task, Col::Remark, Col::Predecessor, Col::Successor});
        // The colours say a task's state, so they are painted as they are.
        list_.colour([this](const Crm& row) { return row_colour(row, this->ctx.now()); });
        list_.exact_colours();
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.on_double_click([this](const Crm& row) {
            screens::crm_pok(this->ctx, row.rekord);
            rebuild();
        });
        list_.min_rows(8);
        layout(Column{
            Row{"Pokaż tylko zadania:", status_box("ch_new", "oczekujące", filter_.boxes.to_do),
                status_box("ch_akt", "w toku", filter_.boxes.in_progress),
                status_box("ch_old", "zrealizowane", filter_.boxes.done), Stretch()},
            ui::grow(list_),
            Row{"Kontrahent", field("pole_kl", [this] { return selected().kontrahent; }).width(6),
                button("bt_kkl", "Karta &klienta", [this] { client_card(); }).enabled_when([this] {
                    return has_client_card(selected());
                }),
                Stretch()},
            detail_,
            Buttons{button("bt_new", "&Nowe zadanie", [this] { new_task(); }), Stretch(),
                    button("bt_end", "Zamknij", [this] { close(); })},
        });
        set_size(1300, 700);
        rebuild();
        // Coming back to the view reads the records anew, so that what was done elsewhere meanwhile shows.
        on_coming_back([this] { rebuild(); });
    }

    const Filter& filter() const { return filter_; }

    /// Asked again for what it shows: it comes forward and reads the records anew.
    void come_forward() {
        bring_forward();
        rebuild();
        focus("bt_end");
        refresh();
    }

protected:
    void closed() override {
        if (last_shown_ != 0) follow_in_service_list(ctx, last_shown_);
    }

private:
    ui::Check& status_box(const QString& name, const QString& caption, bool& box) {
        return check(name, caption, box).on_change([this, &box] {
            const bool ticked = box;
            filter_.boxes = {};
            box = ticked;
            rebuild();
        });
    }

    void rebuild() {
        list_.clear();
        list_.set_rows(filtered(ctx, filter_));
        list_.select_first();
        show_current();
    }

    Crm selected() const { return detail_.record().value_or(Crm()); }

    void show_current() {
        const auto row = list_.current();
        detail_.show_record(row);
        if (row && row->rekord != 0) {
            last_shown_ = row->rekord;
            follow_in_service_list(ctx, row->rekord);
        }
    }

    void client_card() {
        if (!has_client_card(selected())) return;
        screens::crm_k_kl(ctx, selected().kontrahent);
        rebuild();
    }

    /// A client's view enters a task for that client; any other for the selected record's client.
    void new_task() {
        const int client = filter_.kind == FilterKind::Party ? filter_.key.trimmed().toInt() : selected().kontrahent;
        screens::crm_new(ctx, client);
        close();
    }

    Filter filter_;
    ui::Grid<Crm> list_{"Grid1"};
    DetailPanel detail_;
    db::RecNo last_shown_ = 0;
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::crm_flt(Context& ctx, const crm::Filter& filter) {
    if (auto* open = find_screen<crm::FilteredView>(ctx)) {
        if (open->filter().same_view(filter)) return open->come_forward();
        open->close();
    }
    open_once<crm::FilteredView>(ctx, filter);
}

// A client's view is asked for by the forms about that client, which replace the view that is open even when it
// shows the same client.
void vuk::screens::crm_flt(Context& ctx, int client) { open_anew<crm::FilteredView>(ctx, crm::Filter::party(client)); }
