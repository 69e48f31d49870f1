// "Zapisy CRM dla: ": a client's or an employee's CRM records, where tasks are taken, completed, corrected and
// deleted. The list holds copies made when it was opened; what this form does to a task is copied into them.
#include <QScopeGuard>

#include "crm/forms/choice_options.h"
#include "crm/forms/detail_panel.h"
#include "crm/forms/sales_forms.h"
#include "crm/rules/columns.h"
#include "crm/rules/completion_start.h"
#include "crm/rules/day_bar.h"
#include "crm/rules/records.h"
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "registers/rules/client_tasks.h"
#include "schema/jaq/odbiorcy.h"
#include "screens/crm.h"
#include "screens/jaq.h"

#include <QScopeGuard>

namespace vuk::crm {

namespace {

std::vector<ui::Option> class_options(const Context& ctx) {
    // The empty entry at the top lets the user take a class back to none.
    std::vector<ui::Option> options{ui::Option("", "")};
    for (const QString& text : class_texts(ctx)) options.emplace_back(text);
    return options;
}

/// What the completion panel holds while it is open.
struct Answers {
    QString comment;
    int decision = 1;
    int channel = 1;
    // The middle of the scale, "obojętny / brak danych", so a client who was not asked counts as
    // neutral.
    int satisfaction = 3;
    std::array<QString, 4> classes;
    // Texts rather than flags, because the boxes have three states: yes, no and undecided.
    QString zgoda, zgoda_2, not_flup;
    bool offer_issued = false;
    bool schedule_offered = false;
    bool confirm_visit = false;
    bool cancel_booking = false;
};

// The form owns the vector of tasks and refills the grid from it. Taking, completing and deleting
// follow one path: the current row names the record, source_of() finds its table, a rule function
// stores the change, and only then is the copy in tasks_ replaced or erased. The entry forms
// opened from here do not touch the copy.
class TaskListForm : public Screen {
public:
    TaskListForm(Context& ctx, std::vector<Crm> tasks, const TaskListWanted& wanted)
        : Screen(ctx, "crm_one", "Zapisy CRM dla: " + wanted.caption),
          wanted_(wanted),
          tasks_(std::move(tasks)),
          detail_(ctx, SatisfactionShown::WordAlone, true, "telefon") {
        detail_.show_task_text_alone();
        set_up_list();
        // The buttons follow the state of the current task: a waiting one can be taken, one in
        // progress can be completed, and correcting or deleting depends on may_change(). The
        // conditions look at the list's copy, which is why each action must bring that copy up to
        // date.
        layout(Column{
            field("pole_opis", std::as_const(wanted_.description)).read_only().stretch().visible_when([this] {
                return !wanted_.description.isEmpty();
            }),
            ui::grow(list_, 3),
            ui::grow(detail_, 2),
            box(completion_panel(), "box_realizacja").visible_when([this] { return completing_; }),
            Buttons{
                button("bt_nowe", "&Nowe zadanie", [this] { enter_new(); }).enabled_when([this] { return !entering_; }),
                button("bt_pobierz", "Pobierz do &realizacji", [this] { take(); }).enabled_when([this] {
                    return status_is(CrmStatus::Waiting);
                }),
                button("bt_zreal", "&Zrealizowano", [this] { open_completion(); }).enabled_when([this] {
                    return status_is(CrmStatus::InProgress);
                }),
                button("bt_popraw", "&Popraw", [this] { correct(); }).enabled_when([this] {
                    return !entering_ && may_change();
                }),
                button("bt_skasuj", "&Skasuj zapis", [this] { remove(); }).enabled_when([this] {
                    return may_change();
                }),
                button("bt_kontr", "Pokaż &kontrahenta", [this] { show_client(); }).enabled_when([this] {
                    return current_client() != 0;
                }),
                Stretch{}, cancel_button()},
        });
        set_size(1340, 740);
        list_.set_rows(tasks_);
        // The wanted number is looked for among the vehicle-sales rows alone, because a workshop
        // row may bear the same number. When it is 0 or not found, the list starts on its first
        // row.
        if (!list_.select_where([this](const Crm& row) {
                return wanted_.selected != 0 && row.rekord == wanted_.selected &&
                       row.typ_crm == CrmSource::VehicleSales;
            }))
            list_.select_first();
        show_current();
    }

private:
    void opened() override { list_.setFocus(); }

    void set_up_list() {
        add_columns(list_, {Col::Status, Col::DueDate, Col::CategoryText});
        // This list heads its classes in small letters.
        list_.column("klasa", column(Col::Classes).value);
        add_columns(list_, {Col::ConsentsAB, Col::PersonAndPhone, Col::Description, Col::Destination, Col::Registered,
                            Col::Employee, Col::Task, Col::Predecessor, Col::Successor});
        // Wide enough for the longest that the fields hold: a person with a telephone, a description, and the four
        // lines of a text (fifty characters each). The list scrolls sideways for them.
        list_.column_named("opis").width(60);
        list_.column_named("Osoba").width(50 + 3 + 25);
        list_.column_named("zadanie").width(4 * 50 + 3);
        // The colours say a task's state, so they are painted as they are.
        list_.colour([this](const Crm& row) { return row_colour(row, this->ctx.now()); });
        list_.exact_colours();
        // A record number is unique only within its table, and the list can mix rows of two
        // tables. The mark beside it tells them apart, as it does in same_source().
        list_.identify_by([](const Crm& row) { return std::pair(row.rekord, row.typ_crm); });
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
    }

    Item completion_panel() {
        const auto class_box = [this](int i) -> ui::Choice& {
            // A typed code shows in capitals, as it is stored; an entry of the list keeps its own text.
            const auto typed = [this, i](const QString& text) {
                // Typed "ab" becomes "AB"; from the third character on the text stays as it was.
                answers_.classes[i] = text.left(2).toUpper() + text.mid(2);
            };
            return choice(
                       "pole_klasa" + QString::number(i + 1), [this, i] { return answers_.classes[i]; }, typed)
                .options(class_options(ctx))
                .editable()
                .shown_width(16);
        };
        // The third state keeps "not asked" apart from "no" until complete() stores the answers.
        const auto consent = [this](const QString& name, const QString& caption, QString& answer) -> ui::Check& {
            return check(name, caption, answer).three_state();
        };
        return Row{
            ui::grow(Column{"Komentarz", memo("pole_komentarz", answers_.comment).lines(4),
                            button("bt_gotowe", "&Gotowe - zapisz", [this] { complete(); }).primary()}),
            Group{"Decyzja", radios("opt_decyzja", answers_.decision)
                                 .options(numbered({"nasz koszt", "podział kosztów", "rabat dla klienta", "przeprosiny",
                                                    "nieuznana"}))
                                 .vertical()},
            Group{"Sposób", radios("opt_sposob", answers_.channel)
                                .options(numbered({"telefon", "e-mail, fax", "poczta", "callcenter", "osobiście"}))
                                .vertical()},
            Group{"Poziom satysfakcji klienta",
                  radios("opt_poziom", answers_.satisfaction)
                      .options(numbered({"1 - bardzo niezadowolony", "2 - niezadowolony", "3 - obojętny / brak danych",
                                         "4 - zadowolony", "5 - bardzo zadowolony"}))
                      .vertical()},
            Column{Row{"Klasa", class_box(0), class_box(1)}, Row{"", class_box(2), class_box(3)},
                   consent("c_zg1", "zgoda - przetwarz.", answers_.zgoda),
                   consent("c_zg2", "zgoda - marketing", answers_.zgoda_2),
                   consent("c_zg3", "follow-up - brak zgody", answers_.not_flup),
                   check("ch_oferta", "wydano ofertę", answers_.offer_issued).visible_when([this] {
                       return current_task().kategoria == CrmCategory::TestDrive;
                   }),
                   check("ch_potw", "zaznacz potwierdzenie w grafiku", answers_.confirm_visit)
                       .visible_when([this] { return answers_.schedule_offered; })
                       .on_change([this] { confirmation_changed(); }),
                   check("ch_skasuj", "skasuj zapis w grafiku", answers_.cancel_booking)
                       .visible_when([this] { return answers_.schedule_offered; })
                       .editable_when([this] { return !answers_.confirm_visit; })
                       .on_change([this] { booking_changed(); }),
                   Stretch{}},
        };
    }

    // Gives an empty record when no row is current, so that conditions on the form may ask at any
    // moment. Where the difference matters, as in status_is(), list_.current() is tested first.
    Crm current_task() const { return list_.current().value_or(Crm()); }
    bool status_is(const QString& status) const { return list_.current() && current_task().status == status; }
    int current_client() const { return list_.current() ? current_task().kontrahent : 0; }

    // The record must still be open, and the user must be the one who registered it or hold the
    // Dispatcher right.
    bool may_change() const {
        const auto row = list_.current();
        return row && is_open(*row) && (row->user_rej == ctx.user.has_user || ctx.user.has(Right::Dispatcher));
    }

    /// The table that holds a row's record: ours, or under "JAQ" the showroom's own for its rows and ours for the
    /// rows read from us. Nothing for a row of any other mark there, or when that table is out of reach.
    std::optional<db::Table<Crm>> source_of(const Crm& row) const {
        if (!showroom()) return ctx.table<Crm>();
        if (row.typ_crm == CrmSource::Workshop) return workshop_crm_beside(ctx);
        if (row.typ_crm == CrmSource::VehicleSales) return own_crm(ctx);
        return std::nullopt;
    }

    void show_current() {
        // Moving to another row closes the completion panel. complete() writes to whichever row is
        // current, so answers begun for one task would otherwise be stored in the next one.
        completing_ = false;
        detail_.show_record(list_.current());
    }

    /// Two rows stand for one record: the same number in the same table.
    static bool same_source(const Crm& a, const Crm& b) { return a.rekord == b.rekord && a.typ_crm == b.typ_crm; }

    /// The list's copy takes what the action stored.
    void replace_row(const Crm& stored) {
        const Crm row = current_task();
        // The stored record is given the mark of the row it replaces. Without it same_source() and
        // the list's key would no longer match, and source_of() could look in another table at the
        // next action.
        Crm copy = czyt_crm(stored, row.typ_crm);
        for (Crm& task : tasks_) {
            if (same_source(task, row)) task = copy;
        }
        // The vector is changed first and the grid refilled from it; selecting the copy then puts
        // the list back on the task the user was working with.
        list_.set_rows(tasks_);
        list_.select(copy);
        show_current();
    }

    void take() {
        const Crm row = current_task();
        // Checked before the table is looked for, so a refusal leaves the task waiting; the field
        // is marked and the message points to it.
        if (detail_.taking_comment().trimmed().isEmpty()) {
            detail_.mark_empty_comment();
            throw Refusal("Powinieneś wpisać jakiś komentarz...", "Nic z tego...", 4s).at("pole_akt");
        }
        const auto source = source_of(row);
        if (!source) return;
        const auto taken = take_task(ctx, *source, row.rekord, detail_.taking_comment(), {.note_employee = true});
        // When the task was not taken, the list's copy stays as it is.
        if (!taken) return;
        // The thank-you letter comes first; the list's row takes the taking when it has closed.
        if (showroom() && is_thank_you(*taken)) {
            screens::crm_zad14b(ctx, taken->recno, row.typ_crm == CrmSource::Workshop);
        }
        replace_row(*taken);
        list_.setFocus();
    }

    void open_completion() {
        const Crm task = current_task();
        const CompletionStart start = completion_start(ctx, task);
        // Each opening starts from fresh answers, so nothing is carried over from a task completed
        // earlier. The presets below fill them in, and nothing is stored before complete().
        answers_ = {};
        // The choices count from 1, but toInt() gives 0 for an empty or unreadable text: an empty
        // jak_in becomes 1, while "3" stays 3.
        answers_.channel = std::max(1, task.jak_in.toInt());
        answers_.classes = start.classes;
        preset_consents(task);
        // The two schedule boxes are offered only when the task confirms a visit and names one; an
        // empty wizyta converts to 0 and hides them.
        answers_.schedule_offered = confirms_visit(task) && task.wizyta.toLongLong() != 0;
        if (answers_.schedule_offered) {
            // The box starts ticked with its comment already written, the same pair that
            // confirmation_changed() makes when the user ticks it.
            answers_.confirm_visit = true;
            answers_.comment = visit_confirmed_comment(ctx);
        }
        completing_ = true;
        focus("pole_komentarz");
    }

    /// As the client's own record has them; undecided for a task that is not about a known client.
    void preset_consents(const Crm& task) {
        if (task.typ_kontr != PartyKind::Client) return;
        if (showroom() && task.typ_crm == CrmSource::VehicleSales) {
            // A showroom client's number belongs to the showroom's own register, so it is not
            // looked up in ours, where the same number may be someone else. If the database or the
            // client cannot be found, the consents stay undecided.
            const auto file = ctx.jaq();
            const auto client =
                file ? file->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {task.kontrahent}).first()
                     : std::nullopt;
            if (client) answers_.zgoda = client->zgoda, answers_.zgoda_2 = client->zgoda_2;
            return;
        }
        if (const auto client = find_client(ctx, task.kontrahent)) {
            answers_.zgoda = client->zgoda, answers_.zgoda_2 = client->zgoda_2, answers_.not_flup = client->not_flup;
        }
    }

    void confirmation_changed() {
        // Withdrawing the confirmation ticks the cancelling of the booking as well, and confirming
        // clears it, so the two boxes are never both ticked. The comment is written anew each
        // time, over whatever was typed.
        answers_.cancel_booking = !answers_.confirm_visit;
        answers_.comment = answers_.confirm_visit ? visit_confirmed_comment(ctx) : visit_called_off_comment(ctx);
    }

    // This box can be edited only while the visit is not confirmed, so the comment is the one for
    // a visit called off; it also depends on whether the booking goes too.
    void booking_changed() { answers_.comment = visit_called_off_comment(ctx, answers_.cancel_booking); }

    void complete() {
        // Refused before the panel is closed, so the answers given so far stay on the screen for
        // the user to finish.
        if (answers_.comment.trimmed().isEmpty()) throw Refusal("Wpisz komentarz...", "Nic z tego...", 4s);
        const Crm row = current_task();
        completing_ = false;
        const auto source = source_of(row);
        if (!source) return;
        Completion done;
        done.comment = answers_.comment;
        // A box left undecided stores "not asked", whatever the client's record held.
        const auto decided = [](const QString& answer) {
            return answer == YesNo::Yes || answer == YesNo::No ? answer : QString();
        };
        done.zgoda = decided(answers_.zgoda), done.zgoda_2 = decided(answers_.zgoda_2);
        done.no_follow_up = answers_.not_flup == YesNo::Yes;
        done.decision = answers_.decision, done.channel = answers_.channel, done.satisfaction = answers_.satisfaction;
        done.classes = two_letter_classes(answers_.classes);
        // The box is shown for test drives alone, and the category is tested again here so that
        // the flag cannot be stored with another kind of task.
        done.offer_issued = answers_.offer_issued && row.kategoria == CrmCategory::TestDrive;
        if (answers_.schedule_offered) {
            // The confirmation is asked first, so it wins over the other box. With neither ticked
            // the booking is left untouched, and without a schedule offer done.visit keeps its
            // initial value.
            done.visit = answers_.confirm_visit    ? VisitOutcome::Confirmed
                         : answers_.cancel_booking ? VisitOutcome::Cancelled
                                                   : VisitOutcome::Untouched;
        }
        const auto completed = complete_task(ctx, *source, row.rekord, done);
        if (!completed) return;
        // The list shows the completed state before the form for the next contact opens over it.
        replace_row(completed->task);
        list_.setFocus();
        // The showroom plans the next contact at once, except after a thank-you, which is the end of its thread.
        if (showroom() && row.typ_crm == CrmSource::VehicleSales && !is_thank_you(row)) {
            screens::crm_new(ctx, completed->task.kontrahent, completed->task.recno);
        }
    }

    /// Runs an entry form; meanwhile the list offers no second one.
    void while_entering(const std::function<void()>& open) {
        entering_ = true;
        // Refreshed before the form opens, so that the buttons read entering_ again and go grey.
        refresh();
        // The guard clears the flag even when the entry form throws; otherwise "Nowe zadanie" and
        // "Popraw" would stay disabled until the list is closed.
        const auto done = qScopeGuard([this] { entering_ = false; });
        open();
    }

    void enter_new() {
        // The current row's client comes first. With no row current the list's own code is used,
        // but only for kind "O", which crm_one() sets for a client; in other cases the form starts
        // with client 0.
        const int client = list_.current() ? current_task().kontrahent : wanted_.kind == "O" ? wanted_.code : 0;
        while_entering([&] {
            if (!showroom()) {
                screens::crm_new(ctx, client);
                return;
            }
            // An event saved as already done asks for its follow-up, again as long as a follow-up is saved as done.
            const db::RecNo done = screens::crm_news(ctx, {.client = client, .central_code = central_code(client)});
            // A 0 from either form ends the chain, so an event that gives 0 asks for no follow-up.
            for (db::RecNo again = done; again != 0;) again = screens::crm_new(ctx, client, done);
        });
        show_current();
    }

    void correct() {
        const Crm row = current_task();
        while_entering([&] {
            // Outside the showroom one form corrects a record by its number. In the showroom the
            // entry form opens only for the showroom's own rows, and for a row with another mark
            // the detail panel is just shown again.
            if (!showroom()) {
                screens::crm_correct(ctx, row.rekord);
            } else if (row.typ_crm == CrmSource::VehicleSales) {
                screens::crm_news(ctx, {.client = row.kontrahent,
                                        .central_code = central_code(row.kontrahent),
                                        .record = static_cast<db::RecNo>(row.rekord)});
            }
        });
        show_current();
    }

    // Which program is running decides where a row's record is stored, which entry forms open and
    // what follows a completion.
    bool showroom() const { return ctx.glob_sys == CrmSource::VehicleSales; }

    static bool is_thank_you(const Crm& task) {
        return task.kategoria == CrmCategory::Contact && (task.sub_kat == 14 || task.sub_kat == 15);
    }

    /// The showroom client's code in the client register.
    int central_code(int client) const {
        const auto file = ctx.jaq();
        // The result is 0 when the showroom's database is out of reach or does not know the
        // client, the same as for a client without a central code.
        if (!file) return 0;
        const auto found = file->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {client}).first();
        return found ? found->kart_cent : 0;
    }

    void remove() {
        const Crm row = current_task();
        const Message question = deletion_question(row, Deleting::FromPersonalList);
        if (!ui::ask(question.text, question.title, ui::Default::No)) return;
        const auto source = source_of(row);
        // The row leaves the list only after the deletion has succeeded. The comparison below
        // takes the number and the mark together, so a row of the other table with the same number
        // stays.
        if (!source || !delete_record(ctx, *source, row.rekord, Deleting::FromPersonalList)) return;
        std::erase_if(tasks_, [&](const Crm& task) { return same_source(task, row); });
        list_.set_rows(tasks_);
        show_current();
    }

    void show_client() {
        if (current_client() != 0) show_client_card(ctx, current_client());
    }

    TaskListWanted wanted_;
    std::vector<Crm> tasks_;
    ui::Grid<Crm> list_{"grid_crm"};
    DetailPanel detail_;
    Answers answers_;
    bool completing_ = false;
    bool entering_ = false;
};

}  // namespace

void show_task_list(Context& ctx, std::vector<Crm> tasks, const TaskListWanted& wanted) {
    TaskListForm form(ctx, std::move(tasks), wanted);
    form.run();
}

}  // namespace vuk::crm

bool vuk::screens::crm_one(Context& ctx, int client, const QString& caption, registers::TaskFilter filter) {
    std::vector<Crm> tasks = registers::client_tasks(ctx, client, filter);
    // A client without tasks gets no form, and false tells the caller so. The test has to come
    // before the vector is moved into the form.
    if (tasks.empty()) return false;
    crm::show_task_list(ctx, std::move(tasks), {.kind = "O", .caption = caption, .code = client});
    return true;
}
