/*
 * Builds the panel in which a task in progress is finished, and turns its answers into the
 * completion that gets written. start() has to run before the panel is shown, because the controls
 * are bound to members that it fills from the task, the party's consents and the marks passed in.
 * The two visit handlers keep the confirm and cancel boxes from both being ticked, and rewrite the
 * comment as they do so. save() checks the comment, folds the boxes into one outcome and calls
 * complete_task(); the button then hands the result to the saved callback, if one is set.
 */
#include "crm/forms/older_completion.h"

#include "crm/forms/choice_options.h"
#include "crm/rules/completion_start.h"
#include "crm/rules/details.h"
#include "lib/codes.h"
#include "lib/visits.h"

namespace vuk::crm {

namespace {

// The middle rating, "3 - obojętny / brak danych". start() preselects it, so a rating nobody
// touches goes into the save as 3.
constexpr int neutral = 3;

}  // namespace

OlderCompletion::OlderCompletion(Context& ctx) : Pane(ctx, "realizacja") {
    layout(Column{
        label("lab_zak", [this] { return "Komentarz  -  " + party_; }).wrapped(),
        Row{ui::grow(memo("pole_zak", answers_.comment).lines(5)),
            Group{"Poziom satysfakcji klienta",
                  radios("opc_lev", answers_.satisfaction)
                      .options(numbered({"1 - bardzo niezadowolony", "2 - niezadowolony", "3 - obojętny / brak danych",
                                         "4 - zadowolony", "5 - bardzo zadowolony"}))
                      .vertical()},
            Group{"Sposób", radios("opc_jak", answers_.channel)
                                .options(numbered({"telefon", "e-mail, fax", "poczta", "callcenter", "osobiście"}))
                                .vertical()},
            Group{"Decyzja", radios("opc_dec", answers_.decision)
                                 .options(numbered({"nasz koszt", "podział kosztów", "rabat dla klienta", "przeprosiny",
                                                    "nieuznana"}))
                                 .vertical()}},
        answers(),
    });
}

ui::Item OlderCompletion::answers() {
    // The index runs from 0 but the control names from 1: class_box(0) is "pole_klasa1" and edits
    // classes_[0].
    const auto class_box = [this](int i) -> ui::Choice& {
        return choice("pole_klasa" + QString::number(i + 1), classes_[i])
            .options(texts(class_texts(ctx)))
            .editable()
            .shown_width(8);
    };
    return Row{
        Column{Row{"Klasa", class_box(0), class_box(1), class_box(2), class_box(3)},
               Row{"Powód", choice("pole_sub_poz", reason_).options(texts(reason_texts(ctx))).editable(), Stretch()}},
        Column{check("p_zg1", "zgoda - przetwarz.", answers_.zgoda).three_state(),
               check("p_zg2", "zgoda - marketing", answers_.zgoda_2).three_state(),
               check("p_zg3", "follow-up - brak zgody", follow_up_).three_state()},
        Column{check("ch_kcs", "kontakt chwilowo stracony", answers_.contact_lost).visible_when([this] {
                   // Conditions are functions because the layout is built once, in the
                   // constructor, before start() has supplied a task.
                   return may_lose_contact(task_);
               }),
               check("ch_ofer", "wydano ofertę", answers_.offer_issued).visible_when([this] {
                   return task_.kategoria == CrmCategory::TestDrive;
               }),
               check("ch_b", "@", answers_.flag_order).visible_when([this] { return order_box_; })},
        Column{check("ch_wiz", "zaznacz potwierdzenie w grafiku", confirmed_)
                   .visible_when([this] { return visit_boxes_; })
                   .on_change([this] { visit_confirmed_changed(); }),
               check("ch_wiz2", "skasuj zapis w grafiku", cancelled_)
                   .visible_when([this] { return visit_boxes_; })
                   .enabled_when([this] { return !cancel_locked_; })
                   .on_change([this] { booking_cancelled_changed(); }),
               button("bt_zak", "&Gotowe - zapisz",
                      [this] {
                          // save() throws on an empty comment, so the callback is not reached then
                          // and nothing here closes the panel.
                          const auto done = save();
                          if (saved) saved(done);
                      })
                   .primary()},
    };
}

void OlderCompletion::start(const Crm& task, const QString& party, const Marks& marks) {
    task_ = task;
    party_ = party.trimmed();
    const CompletionStart proposed = completion_start(ctx, task);
    // The same panel serves one task after another, so the answers typed for the previous one are
    // dropped first.
    answers_ = Completion();
    answers_.satisfaction = neutral;
    // toInt() gives 0 for blank or non-numeric text, and max() lifts that to the first option: "3"
    // selects 3, "" selects 1.
    answers_.channel = std::max(1, task.jak_in.toInt());
    // The consents start as the detail panel shows them: the party's own, undetermined for a party not found.
    const Party shown = party_of(ctx, task);
    answers_.zgoda = shown.zgoda;
    answers_.zgoda_2 = shown.zgoda_2;
    follow_up_ = shown.not_flup;
    classes_ = proposed.classes;
    // This panel starts from what the task holds: no rating of the sale proposes a comment or a reason here.
    reason_ = proposed.stored_reason;
    visit_boxes_ = marks.visit_boxes;
    order_box_ = marks.order_box;
    confirmed_ = marks.confirmed;
    // Confirmation wins if both ticks arrive: confirmed and cancelled both true leave cancelled_
    // false and its box locked.
    cancelled_ = marks.cancelled && !marks.confirmed;
    cancel_locked_ = marks.confirmed;
    answers_.flag_order = marks.flag_order;
    // A test drive's confirmation task with a visit code starts as confirmed whatever the marks
    // say. This has to follow the assignments from marks, which would otherwise overwrite it.
    if (is_visit_code(task.wizyta) && task.kategoria == CrmCategory::TestDrive &&
        task.sub_kat == TestDriveTask::Confirmation) {
        answers_.comment = visit_confirmed_comment(ctx);
        visit_boxes_ = true;
        confirmed_ = true;
        cancel_locked_ = true;
    }
}

// Unticking does not go back to a neutral state: it ticks the cancellation and unlocks that box,
// which the user may then untick to leave the visit untouched. Either way the comment typed so far
// is replaced.
void OlderCompletion::visit_confirmed_changed() {
    if (confirmed_) {
        answers_.comment = visit_confirmed_comment(ctx);
        cancelled_ = false;
        cancel_locked_ = true;
    } else {
        answers_.comment = visit_called_off_comment(ctx);
        cancelled_ = true;
        cancel_locked_ = false;
    }
}

void OlderCompletion::booking_cancelled_changed() { answers_.comment = visit_called_off_comment(ctx, cancelled_); }

std::optional<Completed> OlderCompletion::save() {
    using namespace std::chrono_literals;
    if (answers_.comment.trimmed().isEmpty()) throw Refusal("Wpisz komentarz...", "Nic z tego...", 4s);
    Completion done = typed_completion(answers_, follow_up_, classes_, reason_);
    done.visit = confirmed_ ? VisitOutcome::Confirmed : cancelled_ ? VisitOutcome::Cancelled : VisitOutcome::Untouched;
    // A tick can be set while its box is hidden, as when marks carry confirmed without
    // visit_boxes. Such ticks are dropped here, and the next line does the same for the order
    // flag.
    if (!visit_boxes_) done.visit = VisitOutcome::Untouched;
    if (!order_box_) done.flag_order = false;
    return complete_task(ctx, task_.recno, done);
}

}  // namespace vuk::crm
