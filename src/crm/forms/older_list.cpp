// "Relacje z klientami" in its older form: every CRM record under the list's own filter buttons and status choice,
// the selected one in detail, and the actions on it; a task is completed in a panel of the list itself.
#include "crm/forms/older_list.h"
#include "crm/forms/detail_panel.h"
#include "crm/forms/older_completion.h"
#include "crm/forms/source_document.h"
#include "crm/rules/columns.h"
#include "crm/rules/older_list.h"
#include "lib/dates.h"
#include "lib/parties.h"
#include "lib/visits.h"
#include "screens/crm.h"
#include "screens/jaq.h"
#include "screens/registers.h"

namespace vuk::crm {

namespace {

// Green is the filter button in force and orange the remaining ones; red is for the day above the
// list.
const QColor green(0, 255, 0);
const QColor orange(255, 127, 0);
const QColor red(255, 0, 0);

// The grid, the detail panel and the completion panel share one selection: detail_ holds the
// record on display, and current_or_blank() serves it to the conditions of the buttons. A change
// of filter is written to filter_ and ends in rebuild(), which makes a new query. An action on a
// task keeps or remakes the query and then calls show_current() or follow(), so that detail_ holds
// the record as it now stands. detail_ and completion_ take turns in the same place.
class OlderList : public Screen {
public:
    OlderList(Context& ctx, Date day) : Screen(ctx, "crm", "Relacje z klientami"), detail_(ctx), completion_(ctx) {
        filter_.day = day;
        set_up_list();
        // The completion panel knows nothing of the list; this callback is how the list learns
        // that a save has finished.
        completion_.saved = [this](const std::optional<Completed>& done) { completed(done); };
        layout(Column{
            filter_row(),
            Row{filter_buttons(), Stretch(),
                label("lab_dzien", [this] { return filter_.day.text(); }).bold().colour(red).visible_when([this] {
                    return !filter_.day.empty();
                })},
            ui::grow(list_, 3),
            Row{ui::grow(Column{detail_, completion_}), actions()},
        });
        completion_.setVisible(false);
        set_size(1340, 740);
        rebuild();
    }

    // A record that cannot be found leaves the selection where it was, but the detail is shown
    // again all the same. That also puts away a completion in progress, even when the call comes
    // from another window.
    void follow(db::RecNo record) {
        if (const auto row = ctx.table<Crm>().get(record)) list_.select(*row);
        show_current();
    }

    /// Another call with a day: the list stands on that day, under no button's filter.
    void go_to_day(Date day) {
        filter_.day = day;
        filter_.button.reset();
        focus("bt_end");
        rebuild();
    }

private:
    void set_up_list() {
        add_columns(list_, {Col::Marker,     Col::Status,     Col::Priority, Col::Destination, Col::Due,
                            Col::Employee,   Col::Party,      Col::Consents, Col::Description, Col::CategoryText,
                            Col::Person,     Col::Phone,      Col::Classes,  Col::Contract,    Col::Registered,
                            Col::TaskAndVin, Col::Completion, Col::Remark,   Col::Predecessor, Col::Successor});
        // The colours say a task's state, so they are painted as they are.
        list_.colour([this](const Crm& row) { return row_colour(row, ctx.now()); });
        list_.exact_colours();
        list_.on_current([this] { show_current(); });
        // A click on a row also puts away an open completion and brings the detail back.
        list_.on_click([this] { show_current(); });
        list_.on_double_click([this](const Crm& row) { screens::crm_pok(ctx, row.recno); });
        list_.min_rows(8);
    }

    Item filter_row() {
        return Row{"Pokaż tylko zadania:", status_box("ch_new", "oczekujące", filter_.boxes.to_do),
                   status_box("ch_akt", "w toku", filter_.boxes.in_progress),
                   status_box("ch_old", "zrealizowane", filter_.boxes.done), Stretch()};
    }

    Item filter_buttons() {
        return Row{filter_button("bf_1", "&Całość", OlderButton::Whole),
                   filter_button("bf_2", "HOX", OlderButton::Warehouse),
                   filter_button("bf_3", "VUK", OlderButton::Service),
                   filter_button("bf_4", "JAQ", OlderButton::Showroom),
                   filter_button("bf_5", "ZOF", OlderButton::Other),
                   filter_button("bf_6", "&Wszyscy", OlderButton::Everyone),
                   filter_button("bf_7", "dziś (" + sdat(ctx.today()) + ")", OlderButton::Today),
                   filter_button("bf_8", "&Klient", OlderButton::Client),
                   filter_button("bf_9", "Kategor&ia", OlderButton::Category),
                   filter_button("bf_10", "&Moje", OlderButton::Mine),
                   filter_button("bf_11", "&Deal", OlderButton::Contract)};
    }

    // The three boxes work as one choice. Ticking "w toku" while "oczekujące" is on leaves only
    // in_progress true; unticking the box that is on leaves none. Either way the button's
    // condition and the day are dropped as well, and "Całość" becomes the marked button.
    ui::Check& status_box(const QString& name, const QString& caption, bool& box) {
        return check(name, caption, box).on_change([this, &box] {
            // The new value is copied first because box is itself one of filter_.boxes, which the
            // next line clears.
            const bool ticked = box;
            filter_.boxes = {};
            box = ticked;
            filter_.button.reset();
            filter_.day = {};
            mark(OlderButton::Whole);
            rebuild();
        });
    }

    ui::Button& filter_button(const QString& name, ui::Text caption, int number) {
        return button(name, std::move(caption), [this, number] { press(number); })
            .background([this, number] {
                // 0 means that no filter has been marked yet, so no button gets a colour of its
                // own. After the first mark() one button is green and the others orange.
                if (in_force_ == 0) return QColor();
                return number == in_force_ ? green : orange;
            })
            .exact_colours();
    }

    Item actions() {
        // Gives a condition that is evaluated later, against the record shown at that moment. It
        // is false during a completion, so the task cannot be taken or completed a second time
        // from here.
        const auto status_is = [this](const QString& status) {
            return [this, status] { return !completing() && current_or_blank().status == status; };
        };
        const auto never = [] { return false; };
        return Column{
            Row{"Kontrahent", field("pole_kl", [this] { return current_or_blank().kontrahent; }).width(6).blank_zero(),
                button("Command4", "?", [this] { search_client(); }).small().tooltip("wybierz klienta"),
                button("bt_det", "?", [this] { source_document(); }).enabled_when([this] {
                    return has_document(current_or_blank());
                })},
            Row{button("bt_new", "&Nowe zadanie", [this] { new_task(); }).enabled_when([this] {
                    // Only a correction in progress blocks this button; entering one new task does
                    // not prevent starting another.
                    return detail_.entering() != DetailPanel::Entering::Correction;
                }),
                button("bt_kor", "P&opraw", [this] { correct(); }).enabled_when([this] { return may_correct(); })},
            Row{button("bt_akt", "Pobierz do &realizacji", [this] { take(); })
                    .enabled_when(status_is(CrmStatus::Waiting)),
                button("bt_old", "&Zrealizowano", [this] { start_completion(); })
                    .enabled_when(status_is(CrmStatus::InProgress))},
            Row{button("bt_del", "&Skasuj zapis", [this] { remove(); }).enabled_when([this] { return may_delete(); }),
                button("Command1", "&Eksport", [this] { screens::crm_exp(ctx, list_.query()); })},
            Row{button("Command3", "e-mail", [] {}).enabled_when(never),
                button("bt_qiv", "QIV", [] {}).enabled_when(never), button("bt_jaq", "JAQ", [] {}).enabled_when(never),
                button("bt_vuk", "VUK", [] {}).enabled_when(never), button("bt_hox", "HOX", [] {}).enabled_when(never)},
            marks(),
            Row{button("bt_opcje", "opcje", [this] { screens::crm_par(ctx); }).visible_when(never), Stretch(),
                button("bt_end", "Zamknij", [this] { close(); })},
        };
    }

    // ---- The list

    void rebuild() {
        list_.set_query(older_list(ctx, filter_));
        list_.select_first();
        show_current();
    }

    void press(int number) {
        // The condition may depend on the selected record, so that is copied before rebuild()
        // moves the selection. The status boxes keep their state here, unlike the button's
        // condition when a box is clicked.
        const Crm selected = current_or_blank();
        filter_.button = button_condition(ctx, number, selected);
        filter_.day = day_after(ctx, number, filter_.day);
        mark(number);
        rebuild();
    }

    void mark(int number) { in_force_ = number; }

    // Clearing marks_ keeps ticks made beside one record from passing to the next. An open
    // completion is hidden too, so whatever changes the current row also ends it.
    void show_current() {
        hide_completion();
        marks_ = {};
        detail_.show_record(list_.current());
    }

    // Requires that there is no source document, while the order box requires one, so a record
    // never offers both kinds of box.
    bool shows_visit_boxes(const Crm& row) const {
        return row.system == CrmSource::Workshop && !has_document(row) && is_visit_code(row.wizyta);
    }
    bool shows_order_box(const Crm& row) const { return has_document(row) && ctx.user.has(Right::Corrections); }

    /// The visit and "@" boxes of the detail panel, which the completion starts from.
    Item marks() {
        const auto beside = [this](bool visit) {
            return [this, visit] {
                const Crm row = current_or_blank();
                // With no record on display the blank one has no record number, and the boxes stay
                // hidden. During a completion the panel shows its own boxes instead.
                return !completing() && row.recno != 0 && (visit ? shows_visit_boxes(row) : shows_order_box(row));
            };
        };
        return Row{check("ch_wiz", "zaznacz potwierdzenie w grafiku", marks_.confirmed).visible_when(beside(true)),
                   check("ch_wiz2", "skasuj zapis w grafiku", marks_.cancelled).visible_when(beside(true)),
                   check("ch_b", "@", marks_.flag_order).visible_when(beside(false))};
    }

    // Reads the detail panel and not the grid, so actions apply to the record the user sees. A
    // blank record in place of none lets the conditions compare fields without testing first.
    Crm current_or_blank() const { return detail_.record().value_or(Crm()); }

    static bool has_document(const Crm& row) { return has_source_document(row); }
    bool may_correct() const {
        return detail_.entering() == DetailPanel::Entering::Nothing && !completing() &&
               may_correct_in_list(ctx, current_or_blank());
    }
    bool may_delete() const { return !completing() && may_delete_in_list(current_or_blank()); }

    // The panel's visibility is itself the state, with no separate flag to keep in step.
    bool completing() const { return completion_.isVisible(); }

    void hide_completion() {
        completion_.setVisible(false);
        detail_.setVisible(true);
    }

    // ---- Actions

    void search_client() {
        // Leaving the search without a choice falls back to the client of the record shown: with
        // client 57 on display, the list is filtered on 57. If that is 0 as well, nothing changes.
        const int preset = current_or_blank().kontrahent;
        const auto chosen = screens::get_kli(ctx, PartyKind::Client);
        const int client = chosen ? chosen->kod : preset;
        if (client == 0) return;
        filter_.day = {};
        // Set directly and not through press(), which would take the client from the selected row
        // instead of the one just chosen.
        filter_.button = db::col(&Crm::kontrahent) == client;
        mark(OlderButton::Client);
        rebuild();
    }

    void source_document() { open_source_document(ctx, current_or_blank()); }

    void take() {
        if (!detail_.take()) return;
        focus("Grid1");
        // The query is unchanged, so the rows are only read again. show_current() has to follow,
        // since the buttons take the task's status from detail_.
        list_.reload();
        show_current();
    }

    void start_completion() {
        const auto row = detail_.record();
        if (!row) return;
        // Which boxes are offered is decided from the row now; the ticks already in marks_ are
        // those the user made beside the detail.
        marks_.visit_boxes = shows_visit_boxes(*row);
        marks_.order_box = shows_order_box(*row);
        // The panel is filled before it becomes visible, because its texts, ticks and conditions
        // come from start().
        completion_.start(*row, detail_.party_description(), marks_);
        detail_.setVisible(false);
        completion_.setVisible(true);
        focus("pole_zak");
    }

    void completed(const std::optional<Completed>& done) {
        const db::RecNo task = completion_.task().recno;
        hide_completion();
        focus("Grid1");
        list_.reload();
        // The list moves to the offer when the completion produced one: task 120 with offer 125
        // ends on 125. With no offer, or no result at all, it returns to 120.
        follow(done && done->offer ? done->offer->recno : task);
    }

    void remove() {
        const auto row = detail_.record();
        if (!row) return;
        const auto next = ask_and_delete(ctx, *row, Deleting::FromOlderTaskList);
        // No result leaves the list as it was; otherwise the result is the record to stand on
        // next.
        if (!next) return;
        list_.reload();
        follow(*next);
    }

    void correct() {
        const auto row = detail_.record();
        if (!row) return;
        // The lambda refers to the local row, so it has to run before this method returns.
        detail_.while_entering(DetailPanel::Entering::Correction, *this,
                               [&] { screens::crm_correct(ctx, row->recno); });
        // rebuild() lands on the first row, so follow() comes after it to return to the corrected
        // record.
        rebuild();
        follow(row->recno);
    }

    void new_task() {
        // The client of the record on display is passed on to the new task; with nothing selected
        // it is the blank record's value.
        const int party = current_or_blank().kontrahent;
        detail_.while_entering(DetailPanel::Entering::New, *this, [&] { screens::crm_new(ctx, party); });
        list_.reload();
        show_current();
    }

    OlderFilter filter_;
    int in_force_ = 0;
    ui::Grid<Crm> list_{"Grid1"};
    DetailPanel detail_;
    OlderCompletion completion_;
    // Bound to the boxes beside the detail. show_current() empties it, and start_completion() adds
    // which boxes are offered and passes it on.
    OlderCompletion::Marks marks_;
};

}  // namespace

void open_older_list(Context& ctx, Date day) {
    // A list that is already open is moved to the day, dropping its button filter, instead of a
    // second one being opened.
    if (auto* open = find_screen<OlderList>(ctx)) {
        open->bring_forward();
        open->go_to_day(day);
        open->refresh();
        return;
    }
    open_once<OlderList>(ctx, day);
}

bool older_list_is_open(const Context& ctx) { return find_screen<OlderList>(ctx) != nullptr; }

void follow_in_older_list(Context& ctx, db::RecNo record) {
    if (auto* list = find_screen<OlderList>(ctx)) {
        list->follow(record);
        list->refresh();
    }
}

}  // namespace vuk::crm
