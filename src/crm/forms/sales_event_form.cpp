// "Nowe zdarzenie": an event or task for a client of the showroom's file, new or corrected, written to the showroom's
// CRM or to the workshop's, with the responsible person's day beside it.
#include "crm/forms/entry_panels.h"
#include "crm/forms/sales_entry_parts.h"
#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "screens/crm.h"
#include "screens/documents.h"
#include "screens/jaq.h"
#include "screens/registers.h"

namespace vuk::crm {

namespace {

// Lets the user enter or correct one event for a showroom client and hands the stored record back
// to the caller. crm_news loads the record when one is given, opening_entry turns it into the
// Entry that the form edits, and the controls write straight into entry_ and side_. side_ also
// says which CRM receives the event, which the category may decide as well as the check boxes.
// save() passes both to save_sales_event and keeps the result in saved_, which crm_news reads once
// the form has closed. The day panel shows the due day of the responsible person, so show_day()
// has to follow a change of either.
Entry opening_entry(const Context& ctx, const std::optional<Crm>& stored) {
    if (stored) return Entry::correction_of(ctx, *stored);
    Entry entry = Entry::new_for(ctx, 0);
    // A user without an employee number cannot be the responsible person, so the entry starts as
    // one for somebody else. responsible_group() disables both choice boxes on the same condition.
    if (ctx.user.has_prac == 0) entry.set_for_me(false);
    return entry;
}

class SalesEventForm : public SalesEntryScreen {
public:
    SalesEventForm(Context& ctx, const screens::SalesEvent& event, const std::optional<Crm>& stored)
        : SalesEntryScreen(ctx, "crm_news", "Nowe zdarzenie", opening_entry(ctx, stored)),
          day_(ctx, [this](const QString& hour) { entry_.set_due_hour(hour); }) {
        without_close_box();
        day_.with_date_label();
        day_.back_at_most(999);
        // Both copies are needed: the form's fields show client_, while save_sales_event receives
        // the client only through side_.
        side_.client = client_ = sales_client(ctx, event.client, event.central_code);
        side_.corrected_in_workshop = event.in_workshop;
        if (stored) {
            // A correction keeps what the stored record brought into the entry and takes only the
            // description afresh from the client's register lines. take_sales_client is left to
            // new entries.
            entry_.description = client_.register_lines;
        } else {
            take_sales_client(ctx, entry_, client_);
        }
        // The contact person stands across from the client, so that the text box under the category keeps the
        // height that a test drive halves.
        layout(Column{
            Row{ui::grow(Column{client_group(), category_group(4, "Kategoria zdarzenia"), ui::grow(text_group())}),
                ui::grow(Column{contact_group(), vehicle_group(), contract_row(), due_group(true), responsible_group(),
                                ui::grow(day_)})},
            Buttons{Stretch(), button("bt_zap", "&Zapisz", [this] { save(); }).primary(), cancel_button("&Rezygnacja")},
        });
        set_size(1340, 740);
        // First filling of the day panel; later ones come from due_changed(), set_for_me() and
        // pick_employee().
        show_day();
    }

    // Empty until save() has run, which is how crm_news also recognises a form left without
    // saving.
    const std::optional<Crm>& saved() const { return saved_; }
    bool to_workshop() const { return side_.to_workshop; }

private:
    Item client_group() {
        return Group{
            "Klient",
            // The surname and the first name each have a line, so that both stand whole at their full widths, in
            // capitals too.
            Fields{{" Kod  klienta JAQ", field("pole_kod", std::as_const(client_.code)).width(6),
                    field("pole_nazwisko", std::as_const(client_.surname)).whole().stretch()},
                   {"kod w kart.centr.", field("pole_kart_cent", std::as_const(client_.central)).width(6).blank_zero(),
                    field("pole_imie", std::as_const(client_.first_name)).whole().stretch()}},
            memo("pole_nazwa", std::as_const(client_.register_lines)).lines(4, true),
        };
    }

    // Shown only while "już wykonane" is ticked and the entry allows a lost contact, so it can
    // appear and vanish as the user works on the form.
    Item extra_answers() override {
        return check("ch_kcs", "kontakt chwilowo stracony", entry_.contact_lost).visible_when([this] {
            return entry_.already_done && entry_.may_lose_contact();
        });
    }

    // A change of category overwrites the choice of CRM made by hand. With a workshop CRM beside,
    // choosing ServiceVisit sets to_workshop to true; going on to another category sets it back to
    // false.
    void category_changed() override {
        side_.to_workshop = entry_.category() == CrmCategory::ServiceVisit && workshop_offered();
    }

    bool workshop_offered() const { return workshop_crm_beside(ctx).has_value(); }

    Item contract_row() {
        return Row{"Kod kontraktu", field("pole_kontr", std::as_const(entry_.contract)).width(7),
                   button("bt_kn", "?", [this] { pick_contract(); }).small().tooltip("wyczyść daty (zlecenie wstępne)"),
                   Stretch()};
    }

    // The client's description is cut to 50 characters for the chooser. When nothing is chosen the
    // contract stays as it was; otherwise its code comes from the chosen row's category field,
    // without the padding.
    void pick_contract() {
        const QString name = showroom_description(client_).left(50);
        if (const auto chosen = screens::get_knot(ctx, PartyKind::Client, client_.code, name)) {
            entry_.contract = chosen->category.trimmed();
        }
    }

    // The two "Dla kogo" boxes are opposite views of the one flag entry_.for_me(), so unticking
    // one ticks the other. The CRM boxes work the same way on side_.to_workshop, and they are
    // locked during a correction or when no workshop CRM is offered. The employee's number can be
    // entered or picked only while the entry is not for the user himself.
    Item responsible_group() {
        const auto other = [this] { return !entry_.for_me(); };
        const bool has_number = ctx.user.has_prac != 0;
        return Group{
            "Dla kogo",
            Row{check(
                    "ch_ja", "zapisz dla mnie", [this] { return entry_.for_me(); },
                    [this](bool mine) { set_for_me(mine); })
                    .enabled_when([has_number] { return has_number; }),
                label("lab_ja", ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko.trimmed()),
                field("pole_ja", [this] { return ctx.user.has_prac; }).width(6), Stretch()},
            Row{check(
                    "ch_kto", "zapisz dla wskazanego", [this] { return !entry_.for_me(); },
                    [this](bool theirs) { set_for_me(!theirs); })
                    .enabled_when([has_number] { return has_number; }),
                field(
                    "pole_prac", [this] { return entry_.employee; },
                    [this](int code) {
                        entry_.employee = code;
                        entry_.employee_name = salesman_name(ctx, code);
                    })
                    .width(6)
                    .blank_zero()
                    .enabled_when(other)
                    .picker(
                        "bt_p", [this] { pick_employee(); }, other),
                Stretch()},
            // The chosen employee's name under his number: a first name and a surname of thirty capitals each
            // leave the client's names their room.
            Row{label("lab_kto", [this] { return entry_.employee_name; }), Stretch()},
            check("ch_juz", "zapisz jako \"już wykonane\"", entry_.already_done),
            Row{check(
                    "ch_lok", "zapisz w lokalnym CRM-JAQ", [this] { return !side_.to_workshop; },
                    [this](bool local) { side_.to_workshop = !local; })
                    .enabled_when([this] { return workshop_offered() && !entry_.correcting(); }),
                check(
                    "ch_vuk", "zapisz w CRM modułu VUK", [this] { return side_.to_workshop; },
                    [this](bool workshop) { side_.to_workshop = workshop; })
                    .enabled_when([this] { return workshop_offered() && !entry_.correcting(); }),
                Stretch()},
        };
    }

    // The responsible person may differ after the switch, so the day panel is filled again, and
    // only after the entry has changed.
    void set_for_me(bool mine) {
        entry_.set_for_me(mine);
        show_day();
    }

    void pick_employee() {
        const auto chosen = screens::get_prac(ctx);
        if (!chosen) return;
        entry_.employee = chosen->kod;
        entry_.employee_name = salesman_name(ctx, chosen->kod);
        show_day();
    }

    void due_changed() override { show_day(); }
    // Reads the day and the person from the entry, so callers must update entry_ first.
    void show_day() { day_.show_day(entry_.due(), entry_.responsible()); }

    void save() {
        saved_ = save_sales_event(ctx, entry_, side_);
        // The follow-up screen opens only for a new contract event, saved as done in the
        // showroom's own CRM by the vehicle sales system. A corrected contract, or one written to
        // the workshop, skips it. The test reads saved_, so the save has to come first.
        const bool thanks = !entry_.correcting() && !side_.to_workshop && ctx.glob_sys == CrmSource::VehicleSales &&
                            saved_->kategoria == CrmCategory::Contract && saved_->status == CrmStatus::Done;
        if (thanks) screens::crm_zad14(ctx, saved_->recno);
        accept();
    }

    SalesSide side_;
    std::optional<Crm> saved_;
    DayView day_;
};

}  // namespace

}  // namespace vuk::crm

// Returns the record number only for a new event that was saved as done in the showroom's CRM
// under the vehicle sales system. A cancelled form, a correction, an event still to be done and
// one sent to the workshop all give 0, so 0 does not mean that nothing was saved.
vuk::db::RecNo vuk::screens::crm_news(Context& ctx, const SalesEvent& event) {
    std::optional<Crm> stored;
    if (event.record != 0) {
        // Record numbers belong to one table, so the flag must name the CRM that the number came
        // from. If that table or the record is absent, the function returns 0 before a form is
        // shown, and crm_esc is not called.
        const auto table = event.in_workshop ? std::optional(ctx.table<Crm>()) : crm::own_crm(ctx);
        stored = table ? table->get(event.record) : std::nullopt;
        if (!stored) return 0;
    }
    crm::SalesEventForm form(ctx, event, stored);
    if (!form.run() || !form.saved()) {
        // Leaving without saving is reported for the originating record, unless there is none or
        // the caller asked for a quiet cancel.
        if (event.origin != 0 && !event.quiet_cancel) screens::crm_esc(ctx, event.origin);
        return 0;
    }
    const Crm& saved = *form.saved();
    const bool done_here =
        !stored && !form.to_workshop() && saved.status == CrmStatus::Done && ctx.glob_sys == CrmSource::VehicleSales;
    return done_here ? saved.recno : 0;
}
