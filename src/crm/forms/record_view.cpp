// "CRM": one record in full, with its history; its comment, completion text and contact can be corrected.
#include "crm/rules/record_view.h"
#include "crm/rules/records.h"
#include "screens/jaq.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

// Records which click began the editing, not which one saves. A left click opens the contact
// fields, a right click the completion text, and both open the comment.
enum class ViewMode { Browse, EditedByLeftClick, EditedByRightClick };

const QColor button_grey(224, 223, 227);

// record_ is the record as last returned by a rule function and feeds the read-only fields; edit_
// is the working copy behind the editable ones. Saving passes both to save_view_correction() and
// takes back the new record_, which finish_editing() copies over edit_. Picking a contact and
// choosing a CSI answer go through their own calls, with no need to press "Zapisz".
class RecordViewForm : public Screen {
public:
    // The client's lines are composed once, as nothing in this form changes the client, while the
    // history is a function of record_. The lambdas write this->ctx because plain ctx would be the
    // constructor's parameter, which [this] does not capture.
    RecordViewForm(Context& ctx, const Crm& record)
        : Screen(ctx, "crm_pok", "CRM"),
          record_(record),
          edit_(record),
          client_(view_client_lines(ctx, record.kontrahent)) {
        without_close_box();
        layout(Column{
            Row{Group{"Kontrahent", memo("pole_ktr", client_).read_only().lines(5, true)},
                Group{
                    "Historia",
                    memo("pole_hist", [this] { return view_history(this->ctx, record_); }).read_only().lines(5, true)}},
            Row{ui::grow(people()), csi()},
            Row{texts()},
            Buttons{
                label("lab_zlec",
                      [this] {
                          // Without an order number, that is for 0 or less, the label is empty.
                          return record_.zlecenie > 0 ? "Zlecenie: " + QString::number(record_.zlecenie) : QString();
                      })
                    .bold(),
                Stretch{},
                button(
                    "bt_popraw", [this] { return editing_view() ? "&Zapisz" : "&Popraw"; }, [this] { left_click(); })
                    .background([this] { return editing_view() ? QColor(0, 255, 0) : button_grey; })
                    .exact_colours()
                    .on_right_click([this] { right_click(); }),
                button("bt_skasuj", "&Skasuj wpis", [this] { remove(); }),
                button("bt_przywroc", "Przywróć ", [this] { restore(); }).visible_when([this] {
                    return record_.status == CrmStatus::Deleted && this->ctx.user.has(Right::Dispatcher);
                }),
                cancel_button()},
        });
        set_size(1000, 700);
    }

private:
    bool editing_view() const { return mode_ != ViewMode::Browse; }
    bool contact_editable() const { return mode_ == ViewMode::EditedByLeftClick; }
    bool completion_editable() const { return mode_ == ViewMode::EditedByRightClick; }

    Item people() {
        // The member is a pointer of any field type, hence auto. Its value is read from record_ on
        // each call, so a saved change appears without binding the field again.
        const auto shown = [this](const QString& name, auto member) -> ui::Field& {
            return field(name, [this, member] { return record_.*member; }).read_only();
        };
        // Bound to edit_ and not record_, so typing leaves the last saved record intact until a
        // save.
        const auto contact = [this](const QString& name, QString Crm::*member) -> ui::Field& {
            return field(name, edit_, member).editable_when([this] { return contact_editable(); });
        };
        return Group{Fields{
            {"Status:", shown("pole_status", &Crm::status).shown_width(4), "Dział",
             shown("pole_dzial", &Crm::przeznacz).shown_width(4)},
            {"Osoba kontaktowa",
             contact("pole_osoba", &Crm::osoba)
                 .whole()
                 .picker(
                     "bt_osoba", [this] { pick_contact(); }, [] { return true; }),
             "tel.", contact("pole_tel", &Crm::tel_osoba).whole()},
            {"e-mail", contact("pole_email", &Crm::em_osoba).whole()},
            {"Osoba odpowiedzialna", shown("pole_prac", &Crm::pracownik).blank_zero(), "",
             shown("pole_prac_opis", &Crm::prac_opis).shown_width(24)},
            {"Kategoria", field("pole_kat", [this] { return category_number(record_); }).read_only().shown_width(5), "",
             shown("pole_kat_opis", &Crm::kat_opis).shown_width(24)},
            {"Klasa",
             Row{shown("pole_kl1", &Crm::klasa_1).shown_width(4), shown("pole_kl2", &Crm::klasa_2).shown_width(4),
                 shown("pole_kl3", &Crm::klasa_3).shown_width(4), shown("pole_kl4", &Crm::klasa_4).shown_width(4),
                 Stretch{}}},
        }};
    }

    Item csi() {
        return box(Group{"CSI", radios(
                                    "opt_csi", [this] { return csi_choice(record_); },
                                    [this](const QString& choice) { choose_csi(choice); })
                                    .options({{CsiChoice::Consent, "zoda na CSI"},
                                              {CsiChoice::Refused, "zakaz w CSI"},
                                              {CsiChoice::Skip, "pomiń w CSI"},
                                              {CsiChoice::NoData, "brak danych"}})
                                    .vertical()
                                    .editable_when([this] { return this->ctx.user.has(Right::Dispatcher); })},
                   "box_csi")
            .visible_when([this] { return record_.kategoria == CrmCategory::FollowUp; });
    }

    Item texts() {
        return Fields{
            {"Treść początkowa", memo("pole_tresc", [this] { return record_.tresc; }).read_only().lines(3)},
            {"Pobranie", memo("pole_akt", [this] { return record_.tresc_akt; }).read_only().lines(2)},
            {"Realizacja",
             memo("pole_kon", edit_, &Crm::tresc_kon).editable_when([this] { return completion_editable(); }).lines(3)},
            {"Komentarz",
             memo("pole_koment", edit_, &Crm::komentarz).editable_when([this] { return editing_view(); }).lines(3)},
        };
    }

    void left_click() {
        if (!editing_view()) {
            mode_ = ViewMode::EditedByLeftClick;
            focus("pole_koment");
            return;
        }
        // A left click saves as a left click does, whichever click began the editing: the texts and the contact,
        // with no stamp.
        const bool completion = mode_ == ViewMode::EditedByRightClick;
        // The contact goes along in either case, but the completion text only if a right click had
        // opened it for typing. The stamp is not asked for.
        record_ = save_view_correction(ctx, record_, edit_, {.contact = true, .completion = completion});
        finish_editing();
    }

    void right_click() {
        // Both rights are needed; without either one the click does nothing, whether it would
        // begin the editing or save it.
        if (!ctx.user.has(Right::Corrections) || !ctx.user.has(Right::Administrator)) return;
        if (!editing_view()) {
            mode_ = ViewMode::EditedByRightClick;
            focus("pole_koment");
            return;
        }
        // Saves the completion text with the stamp and leaves the contact out, also when a left
        // click began the editing.
        record_ = save_view_correction(ctx, record_, edit_, {.completion = true, .stamp = true});
        finish_editing();
    }

    // Must run after record_ has received the saved record, since the next editing starts from
    // this copy.
    void finish_editing() {
        mode_ = ViewMode::Browse;
        edit_ = record_;
    }

    void pick_contact() {
        const auto chosen = screens::get_ktnt(ctx, "O", record_.kontrahent, record_.ktr_opis.trimmed().left(250));
        if (!chosen) return;
        const QString name = chosen->person.nazwisko.trimmed() + " " + chosen->person.imie.trimmed();
        // A person with both names blank gives a single space, so the test trims first; the
        // contact then stays as it was.
        if (name.trimmed().isEmpty()) return;
        record_ = set_view_contact(ctx, record_, name, chosen->phone.trimmed());
        // Only the two picked fields are copied, so that a comment or e-mail being typed in edit_
        // is not lost.
        edit_.osoba = record_.osoba;
        edit_.tel_osoba = record_.tel_osoba;
    }

    // Takes effect at once, outside the editing mode. edit_ is left alone, so texts being typed
    // stay.
    void choose_csi(const QString& choice) { record_ = set_csi_choice(ctx, record_, choice); }

    void remove() {
        // The preselected answer is No, so confirming the question without reading it deletes
        // nothing.
        if (!ui::ask("Rzeczywiście skasować?!", "Jesteś pewien?", ui::Default::No)) return;
        delete_record(ctx, record_.recno, Deleting::FromRecordView);
        // record_ is not read again after the deletion, so the form closes instead of going on
        // with it. restore() ends the same way, but asks no question.
        accept();
    }

    void restore() {
        restore_record(ctx, record_.recno);
        accept();
    }

    Crm record_;
    Crm edit_;
    QString client_;
    ViewMode mode_ = ViewMode::Browse;
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::crm_pok(Context& ctx, db::RecNo record) {
    const auto shown = ctx.table<Crm>().get(record);
    // A number with no record behind it opens no window.
    if (!shown) return;
    crm::RecordViewForm form(ctx, *shown);
    // The form is a local object, destroyed when this function returns, so run() has to last as
    // long as the window is in use.
    form.run();
}
