// "Relacje z klientami": every CRM record, latest due first, with the selected one in detail and the actions on it.
#include "crm/forms/service_list.h"

#include "crm/forms/completion_form.h"
#include "crm/forms/detail_panel.h"
#include "crm/forms/older_list.h"
#include "crm/forms/sales_forms.h"
#include "crm/forms/source_document.h"
#include "crm/rules/columns.h"
#include "crm/rules/lists.h"
#include "crm/rules/records.h"
#include "crm/rules/service_card.h"
#include "crm/rules/warehouse_categories.h"
#include "lib/dates.h"
#include "lib/parties.h"
#include "screens/crm.h"
#include "screens/jaq.h"
#include "screens/registers.h"

namespace vuk::crm {

namespace {

// Shows the CRM records as a list with the selected one in a detail panel, and starts the actions
// on it. Selecting a row leads through show_current() to detail_, and the buttons then work on the
// record held by detail_ rather than asking the list. Actions that change records reload the list
// and select a row again, so that list and panel agree. The filter buttons open separate views and
// bring this list back to the whole table. At the end stand the entry points that open the list,
// or bring it forward, and move it to a record.
const QColor green(0, 255, 0);
const QColor orange(255, 127, 0);

class ServiceList : public Screen {
public:
    // An empty day is allowed: rebuild() then selects no day's row.
    ServiceList(Context& ctx, Date day) : Screen(ctx, "crm2", "Relacje z klientami"), day_(day), detail_(ctx) {
        set_up_list();
        layout(Column{
            filter_row(),
            ui::grow(list_, 3),
            Row{ui::grow(detail_), actions()},
        });
        set_size(1340, 740);
        rebuild();
    }

    /// Another call with a day: the list stands on that day, with the boxes as they are.
    void go_to_day(Date day) {
        day_ = day;
        focus("bt_end");
        rebuild();
    }

    // Reads the record afresh, because the grid selects by a row and not by a number. If the
    // record no longer exists the selection stays, but the panel is still refreshed.
    void follow(db::RecNo record) {
        if (const auto row = ctx.table<Crm>().get(record)) list_.select(*row);
        show_current();
    }

private:
    void set_up_list() {
        add_columns(list_, {Col::Marker,     Col::Status,     Col::Priority, Col::Destination, Col::DueOrDone,
                            Col::Employee,   Col::Party,      Col::Consents, Col::Description, Col::Category,
                            Col::Person,     Col::Phone,      Col::Contract, Col::Classes,     Col::Registered,
                            Col::TaskAndVin, Col::Completion, Col::Remark,   Col::Predecessor, Col::Successor,
                            Col::Contract});
        // Wide enough for the longest that the fields hold: a description, a person, a category with its note, and
        // the four lines of a text (fifty characters each) with the VIN after the task's.
        const int four_lines = 4 * 50 + 3;
        // Columns are looked up by caption, so these texts must equal the headings given by
        // add_columns. The widest is "zadanie": 4 * 50 + 3 = 203 characters of text, then 1 + 20
        // for the VIN, 224 in all.
        for (const auto& [caption, chars] :
             std::initializer_list<std::pair<const char*, int>>{{"Dla kogo", 30},
                                                                {"opis", 60},
                                                                {"kategoria", 30 + 17},
                                                                {"Osoba kontakt.", 50},
                                                                {"Telefon kontakt.", 25},
                                                                {"zadanie", four_lines + 1 + 20},
                                                                {"komentarz końcowy", four_lines},
                                                                {"komentarz", four_lines}})
            list_.column_named(caption).width(chars);
        // The colours say a task's state, so they are painted as they are.
        list_.colour([this](const Crm& row) { return row_colour(row, ctx.now()); });
        list_.exact_colours();
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.on_double_click([this](const Crm& row) { screens::crm_pok(ctx, row.recno); });
        list_.min_rows(8);
    }

    Item filter_row() {
        return Row{
            "Pokaż tylko zadania:",
            status_box("ch_new", "oczekujące", boxes_.to_do),
            status_box("ch_akt", "w toku", boxes_.in_progress),
            status_box("ch_old", "zrealizowane", boxes_.done),
            Stretch(),
            filter_button("bf_1", "&Całość", 1, [this] { reset(); }),
            filter_button("bf_2", "dziś (" + sdat(ctx.today()) + ")", 2,
                          [this] { open_view(FilterKind::Day, ctx.today().text()); }),
            filter_button(
                "bf_3", [this] { return "dzień: (" + sdat(current_or_blank().termin) + ")"; }, 3,
                [this] { open_view(FilterKind::Day, current_or_blank().termin.text()); }),
            filter_button("bf_4", "&Klient", 4,
                          [this] { open_view(FilterKind::Party, str(current_or_blank().kontrahent, 6)); }),
            filter_button("bf_5", "Kategor&ia", 5,
                          [this] { open_view(FilterKind::Category, str(current_or_blank().kategoria, 6)); }),
            filter_button("bf_6", "&Moje", 6, [this] { open_view(FilterKind::Employee, str(ctx.user.has_prac, 6)); }),
            filter_button("bf_7", "Kon&trakt", 7,
                          [this] { open_view(FilterKind::Contract, current_or_blank().kontr_kat); }),
            button("bt_7", "&PILNE", [this] { open_view(FilterKind::Urgent, {}); }),
        };
    }

    // The box passed in must be a member of boxes_, since the handler keeps a reference to it for
    // as long as the screen lives.
    ui::Check& status_box(const QString& name, const QString& caption, bool& box) {
        return check(name, caption, box).on_change([this, &box] {
            // The new value is put aside first because the next line returns the whole of boxes_,
            // this box included, to its defaults. A box changed earlier thus loses its change, and
            // only the latest one counts.
            const bool ticked = box;
            boxes_ = {};
            box = ticked;
            reset();
        });
    }

    // The number only selects the colour: 1 becomes green and the others orange. The colours do
    // not tell which view was opened last.
    ui::Button& filter_button(const QString& name, ui::Text caption, int number, ui::Action action) {
        return button(name, std::move(caption), std::move(action))
            .background([this, number] {
                // Until the first reset() the buttons get an invalid QColor, which names no
                // colour. Nothing sets the mark back to false while the screen lives.
                if (!filters_marked_) return QColor();
                return number == 1 ? green : orange;
            })
            .exact_colours();
    }

    Item actions() {
        // Builds a condition that is asked again whenever the button's state is evaluated. The
        // status is captured by value, since the argument is gone by then.
        const auto status_is = [this](const QString& status) {
            return [this, status] { return current_or_blank().status == status; };
        };
        return Column{
            Row{"Kontrahent", field("pole_kl", [this] { return current_or_blank().kontrahent; }).width(6).blank_zero(),
                button("Command4", "?", [this] { search_client(); }).small().tooltip("wybierz klienta")},
            Row{button("bt_kkl", "Karta k&lienta", [this] { client_card(); }).enabled_when([this] {
                    return has_client_card(current_or_blank());
                }),
                button("bt_det", "?", [this] { source_document(); }).enabled_when([this] { return has_document(); })},
            Row{button("bt_new", "&Nowe zadanie", [this] { new_task(); }).enabled_when([this] {
                    return detail_.entering() != DetailPanel::Entering::Correction;
                }),
                button("bt_kor", "P&opraw", [this] { correct(); }).enabled_when([this] { return may_correct(); })},
            Row{button("bt_akt", "Pobierz do &realizacji", [this] { take(); })
                    .enabled_when(status_is(CrmStatus::Waiting)),
                button("bt_old", "&Zrealizowano", [this] { complete(); })
                    .enabled_when(status_is(CrmStatus::InProgress))},
            Row{button("bt_del", "&Skasuj zapis", [this] { remove(); }).enabled_when([this] { return may_delete(); }),
                button("Command1", "&Eksport", [this] { screens::crm_exp(ctx, list_.query()); })},
            Row{button("Command3", "e-mail", [] {}).enabled_when([] { return false; }),
                button("bt_opcje", "opcje", [this] { screens::crm_par(ctx); }).visible_when([] { return false; }),
                button("bt_end", "Zamknij", [this] { close(); })},
        };
    }

    // ---- The list

    void rebuild() {
        // The query has to be set before a row is selected in it. Both calls take boxes_, so the
        // day's first row is sought under the same status filter as the list.
        list_.set_query(task_list(ctx, boxes_));
        if (!day_.empty()) list_.select(first_of_day(ctx, boxes_, day_));
        show_current();
    }

    /// "Całość": the whole table without a day, and the filter buttons marked from now on.
    void reset() {
        filters_marked_ = true;
        // Without this, rebuild() would jump back to the day the list was opened with.
        day_ = {};
        rebuild();
    }

    void show_current() {
        auto row = list_.current();
        // A done record lacking its completion time or user is completed as soon as it is
        // selected, so merely standing on such a row can write to it. The returned row replaces
        // the old copy, so the panel shows the completed stamps.
        if (row && row->status == CrmStatus::Done && (row->time_kon.empty() || row->user_kon.trimmed().isEmpty())) {
            row = complete_missing_stamps(ctx, *row);
            list_.reload();
        }
        detail_.show_record(row);
    }

    // With nothing in the panel this gives a default record, which lets the button conditions and
    // captions read fields without testing for an empty list.
    Crm current_or_blank() const { return detail_.record().value_or(Crm()); }

    // Correction is refused while the panel is in an entering state, a new task included; "Nowe
    // zadanie" is refused only during a correction.
    bool may_correct() const {
        return detail_.entering() == DetailPanel::Entering::Nothing && may_correct_in_list(ctx, current_or_blank());
    }
    bool may_delete() const { return may_delete_in_list(current_or_blank()); }
    bool has_document() const { return has_source_document(current_or_blank()); }

    // The view receives the status boxes as they stand. Once the call returns, this list drops its
    // day and marks the filter buttons, whatever was done in the view. Codes are passed as text
    // six wide, days and contracts as their own text.
    void open_view(const QString& kind, const QString& key) {
        screens::crm_flt(ctx, Filter{kind, key, boxes_});
        reset();
    }

    // ---- Actions

    void search_client() {
        // The present record's client serves as the fallback: on a task of client 120, leaving the
        // chooser without a choice still opens the view of client 120. With no client on the
        // record either, the code is 0 and nothing opens.
        const int preset = current_or_blank().kontrahent;
        const auto chosen = screens::get_kli(ctx, PartyKind::Client);
        const int client = chosen ? chosen->kod : preset;
        if (client != 0) open_view(FilterKind::Party, str(client, 6));
    }

    void client_card() {
        // A copy is held, so the number to return to survives whatever the panel shows in the
        // meantime.
        const auto row = detail_.record();
        if (!row || !has_client_card(*row)) return;
        screens::crm_k_kl(ctx, row->kontrahent);
        follow(row->recno);
    }

    void source_document() { open_source_document(ctx, current_or_blank()); }

    void new_task() {
        // The party is read before the entering state begins, so the new task is offered for the
        // client who was selected when the button was pressed. It is 0 when there was none.
        const int party = current_or_blank().kontrahent;
        detail_.while_entering(DetailPanel::Entering::New, *this, [&] {
            // The warehouse program enters its tasks in its own mode, with its categories, unless it is set not to.
            if (warehouse_enters_crm(ctx)) {
                screens::crm_hoxn(ctx, party);
            } else {
                screens::crm_new(ctx, party);
            }
        });
        list_.reload();
        show_current();
    }

    // If the panel does not take the task, list and focus stay untouched. Otherwise the list is
    // reloaded before show_current(), which would else pass the row with its old status to the
    // panel.
    void take() {
        if (!detail_.take({.stamp_change_time = true})) return;
        focus("Grid1");
        list_.reload();
        show_current();
    }

    void complete() {
        const auto row = detail_.record();
        if (!row) return;
        // The form may name another record to stand on afterwards; without one the list returns to
        // the record that was completed.
        const auto now_current = complete_in_form(ctx, row->recno, detail_.party_description().trimmed());
        // Back on the list, as after taking a task: the button that opened the completion is now disabled.
        focus("Grid1");
        list_.reload();
        follow(now_current.value_or(row->recno));
    }

    void remove() {
        const auto row = detail_.record();
        if (!row) return;
        // An empty result ends the action with the list as it was. Otherwise it carries the number
        // of the record to stand on, since the deleted one can no longer be selected.
        const auto next = ask_and_delete(ctx, *row, Deleting::FromTaskList);
        if (!next) return;
        list_.reload();
        follow(*next);
    }

    void correct() {
        const auto row = detail_.record();
        if (!row) return;
        detail_.while_entering(DetailPanel::Entering::Correction, *this, [&] {
            if (warehouse_enters_crm(ctx)) {
                screens::crm_hoxn_correct(ctx, row->recno);
            } else {
                screens::crm_correct(ctx, row->recno);
            }
        });
        // The query is set directly and not through rebuild(), which would first jump to day_ when
        // one is set. follow() then returns to the corrected record.
        list_.set_query(task_list(ctx, boxes_));
        follow(row->recno);
    }

    // Set by the constructor and go_to_day(), emptied by reset(). While it is set, rebuild()
    // selects that day's first row.
    Date day_;
    StatusBoxes boxes_;
    bool filters_marked_ = false;
    ui::Grid<Crm> list_{"Grid1"};
    DetailPanel detail_;
};

}  // namespace

// Both kinds of list are told about the record. This one is skipped when it is not open; the call
// for the older list is made in either case.
void follow_in_service_list(Context& ctx, db::RecNo record) {
    if (auto* list = find_screen<ServiceList>(ctx)) {
        list->follow(record);
        list->refresh();
    }
    follow_in_older_list(ctx, record);
}

}  // namespace vuk::crm

void vuk::screens::crm_proc(Context& ctx, Date day) {
    // The list that is open comes forward, whichever kind the schedule's setting has chosen since.
    if (auto* open = find_screen<crm::ServiceList>(ctx)) {
        open->bring_forward();
        open->go_to_day(day);
        open->refresh();
        return;
    }
    // Reached only when no ServiceList is open. The older list is used when the setting asks for
    // it or when one is already open, so a changed setting does not put a second kind of list
    // beside it.
    if (ctx.settings.grf.grf_old == YesNo::Yes || crm::older_list_is_open(ctx)) return crm::open_older_list(ctx, day);
    open_once<crm::ServiceList>(ctx, day);
}
