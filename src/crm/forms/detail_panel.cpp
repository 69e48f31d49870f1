/*
 * Shows one CRM record in boxes whose texts are members of the panel, filled together by
 * show_record so that they belong to the same record until its next call. Two actions build on
 * that state: take hands the shown record and the typed comment to take_task, and while_entering
 * lends the history box to a running entry form.
 */
#include "crm/forms/detail_panel.h"

#include "lib/codes.h"
#include "platform/ui/text_viewer.h"

namespace vuk::crm {

namespace {

const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);

}  // namespace

DetailPanel::DetailPanel(Context& ctx, SatisfactionShown shown, bool with_vehicle, const QString& phone_caption)
    : Pane(ctx, "szczegoly"), shown_(shown), with_vehicle_(with_vehicle) {
    layout(Row{ui::grow(texts(), 3), ui::grow(party(phone_caption), 2)});
}

ui::Item DetailPanel::texts() {
    // Asked anew at each use, so the taking box follows the record that show_record last set. Only
    // taking_ is bound without as_const, since the user types there.
    const auto is_new = [this] { return record_ && record_->status == CrmStatus::Waiting; };
    return Row{
        ui::grow(Group{"Zadanie",
                       memo("pole_zad", std::as_const(task_)).lines(5).on_focus([this] { view("pole_zad", task_); })}),
        ui::grow(
            Group{"Pobranie do realizacji", memo("pole_akt", taking_)
                                                .lines(5)
                                                .editable_when(is_new)
                                                .on_focus([this, is_new] {
                                                    if (!is_new()) view("pole_akt", taking_);
                                                })
                                                .background([this] { return comment_missing_ ? yellow : white; })}),
        ui::grow(Group{"Realizacja", memo("pole_kon", std::as_const(completion_))
                                         .lines(5)
                                         .on_focus([this] { view("pole_kon", completion_); })
                                         .background([] { return white; })}),
    };
}

ui::Item DetailPanel::party(const QString& phone_caption) {
    return Column{
        // The person under his caption, at his field's fifty characters as a name in capitals takes them, so that
        // a long name shows whole; the telephone below him.
        "Osoba",
        field("pole_osoba", std::as_const(person_)).width(50).shown_width(56).whole().stretch(),
        Fields{{phone_caption, field("pole_tel", std::as_const(phone_)).width(25).whole()}},
        // The description has the column's whole width and grows to its text, so that a client whose four name
        // lines fill their sixty characters is read without scrolling; the consents stand in a row below it.
        ui::grow(memo("pole_opis", std::as_const(party_.description)).lines(4).taller_for_its_text(12).on_click([this] {
            view("pole_opis", party_.description);
        })),
        Row{consent("p_zg1", "zgoda - przetwarz.", party_.zgoda, false),
            consent("p_zg2", "zgoda - marketing", party_.zgoda_2, false),
            consent("p_zg3", "follow-up - brak zgody", party_.not_flup, true), Stretch()},
        memo("pole_kto", std::as_const(history_)).lines(4, true).on_focus([this] { view("pole_kto", history_); }),
    };
}

// The colour function keeps a reference to the answer, so pass a field of party_, never a
// temporary; show_record assigns into the same object and the reference stays good. A No is red
// when red_when_given is false, a Yes when it is true.
ui::Check& DetailPanel::consent(const QString& name, const QString& caption, const QString& answer,
                                bool red_when_given) {
    return check(name, caption, answer).three_state().read_only().colour([&answer, red_when_given] {
        return answer == (red_when_given ? YesNo::Yes : YesNo::No) ? red : black;
    });
}

// The widget is looked up by name, so the name must be the one its memo was created with.
void DetailPanel::view(const QString& name, const QString& text) {
    if (text.trimmed().isEmpty()) return;
    if (auto* control = findChild<QWidget*>(name)) ui::show_text_over(*control, text);
}

bool DetailPanel::take(TakeOptions options) {
    if (!record_) return false;
    // An empty comment does not end the method: take_task still receives it, so the mark and the
    // focus have to be set before that call.
    if (taking_.trimmed().isEmpty()) {
        comment_missing_ = true;
        focus("pole_akt");
    }
    take_task(ctx, record_->recno, taking_, options);
    return true;
}

void DetailPanel::while_entering(Entering what, ui::Panel& list, const std::function<void()>& open) {
    // The text set here stays in the history box until the next show_record. entering_ is set
    // before the refresh, so that the list's buttons already see it, and is reset on both ways
    // out, also when the form throws.
    history_ = history_in_progress(ctx, what == Entering::Correction);
    entering_ = what;
    list.refresh();
    try {
        open();
    } catch (...) {
        entering_ = Entering::Nothing;
        throw;
    }
    entering_ = Entering::Nothing;
}

void DetailPanel::show_record(const std::optional<Crm>& record) {
    record_ = record;
    // Reset for each record, so that the yellow of a refused comment does not pass to the next
    // one.
    comment_missing_ = false;
    if (!record) {
        task_ = taking_ = completion_ = person_ = phone_ = history_ = {};
        party_ = {};
        return;
    }
    task_ = task_text_alone_ ? record->tresc : task_box(*record);
    // A waiting task starts with the user's own name as its comment; the others show the stored
    // one.
    taking_ = record->status == CrmStatus::Waiting ? ctx.user.full_name() : record->tresc_akt;
    const QString vehicle = with_vehicle_ ? vehicle_lines(ctx, *record) : QString();
    completion_ = (vehicle.isEmpty() ? QString() : vehicle + "\n") + completion_box(*record, shown_);
    person_ = record->osoba;
    phone_ = record->tel_osoba;
    party_ = party_of(ctx, *record);
    history_ = history(ctx, *record);
}

}  // namespace vuk::crm
