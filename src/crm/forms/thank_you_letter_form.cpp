// The thank-you letter of a taken thank-you task: its template, which the user may correct and keep for everybody,
// and the letter made from it, which he may correct before printing.
#include "crm/rules/day_bar.h"
#include "crm/rules/thank_you_letter.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/user.h"
#include "screens/jaq.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

// Backgrounds of the M and K buttons, given out by colour_of().
const QColor chosen_colour(0, 255, 0);
const QColor other_colour(224, 223, 227);

// Everything turns on select(): it takes the template and town for an addressee from the list
// settings and makes the letter from them. Saving or restoring templates first changes the
// settings and then calls select() again, so the form shows what is kept there. Printing takes
// letter_text_ as it stands, with the user's corrections, which are not stored in the template.
class ThankYouLetterForm : public Screen {
public:
    // The base class is initialised before the members, so letter_caption still sees the whole
    // letter before it is moved into letter_. From then on the body must use letter_, not the
    // parameter.
    ThankYouLetterForm(Context& ctx, LetterTask letter)
        : Screen(ctx, "crm_zad14b", letter_caption(letter)), letter_(std::move(letter)) {
        // A reference into letter_, not a copy: the fields are bound to these members and outlive
        // the constructor.
        ThankYou& task = letter_.task;
        vehicle_text_ = sale_vehicle_description(ctx, task.vehicle);
        employee_text_ = employee_two_lines(ctx, task.employee);
        layout(Column{
            Row{ui::grow(Group{"Kontrahent",
                               Row{field("pole_kod", std::as_const(task.client)).width(6),
                                   ui::grow(memo("pole_opis", std::as_const(task.client_description))
                                                .lines(4, true)
                                                .taller_for_its_text(7))},
                               Row{"Osoba",
                                   field("pole_osoba", std::as_const(task.person))
                                       .shown_width(60)
                                       .whole()
                                       .stretch()
                                       .picker("bt_kntk", [this] { pick_contact(); }),
                                   "Telefon", field("pole_tel", std::as_const(task.phone)).stretch()},
                               Stretch()}),
                Column{
                    Group{
                        "Dotyczy pojazdu:",
                        Row{field("pole_poj", std::as_const(task.vehicle)).width(6).blank_zero(),
                            memo("pole_poj_opis", std::as_const(vehicle_text_)).lines(2, true).taller_for_its_text(4)}},
                    Group{"Osoba odpowiedzialna",
                          Row{field("pole_prac", std::as_const(task.employee)).width(6).blank_zero(),
                              memo("pole_prac_opis", std::as_const(employee_text_))
                                  .lines(2, true)
                                  .taller_for_its_text(4)}}}},
            // The sender's town on a line of its own across the form, so that all it holds shows.
            Row{"Miasto", field("pole_miasto", town_).width(100).shown_width(116).whole(),
                button("bt_m", "M", [this] { select(Addressee::Man); })
                    .small()
                    .background([this] { return colour_of(Addressee::Man); })
                    .exact_colours(),
                button("bt_k", "K", [this] { select(Addressee::Woman); })
                    .small()
                    .background([this] { return colour_of(Addressee::Woman); })
                    .exact_colours(),
                Stretch()},
            Row{ui::grow(Group{"Szablon listu", ui::grow(memo("pole_szablon", template_).lines(16)),
                               Row{button("bt_zap_sz", "zapisz szablon i odśwież", [this] { save_template(); }),
                                   button("bt_def", "przywróć szablony domyślne", [this] { restore(); }), Stretch()}}),
                ui::grow(Group{"do wydruku", ui::grow(memo("pole_list", letter_text_).lines(18))})},
            Buttons{Stretch(),
                    button("bt_druk", "&Gotowe, drukuj", [this] { print_letter(this->ctx, letter_text_); }).primary(),
                    cancel_button()},
        });
        set_size(1300, 690);
        // "Rezygnacja" ends it.
        without_close_box();
        // Must come before select(), which reads the templates and town from ctx.settings.list;
        // they are shared, so they may have been changed elsewhere. That call also gives
        // template_, town_ and letter_text_ their first contents.
        ctx.reread_settings(&Settings::list);
        select(addressee_of(task.person));
    }

protected:
    // Deliberately empty, so that a stray Esc does not throw away a corrected letter.
    void escape() override {}

private:
    // Compares with to_ at each call, so exactly one of the two buttons has the chosen colour.
    QColor colour_of(Addressee to) const { return to_ == to ? chosen_colour : other_colour; }

    // Overwrites all three editable texts, so unsaved changes to the template, the town and the
    // letter are lost, even when the same addressee is chosen again. The letter comes last because
    // it is made from the template just loaded.
    void select(Addressee to) {
        to_ = to;
        template_ = letter_template(ctx.settings.list, letter_.order, to_);
        town_ = ctx.settings.list.list_miasto;
        letter_text_ = filled_letter(ctx, template_, letter_);
    }

    // Keeps the template of the current order and addressee only, while the town is a single
    // setting common to both addressees.
    void save_template() {
        ctx.change_settings(&Settings::list, [this](ListSettings& list) {
            set_letter_template(list, letter_.order, to_, template_);
            list.list_miasto = town_;
        });
        // Makes the letter anew from the saved template, replacing corrections typed into the
        // letter itself.
        select(to_);
    }

    // The right is tested before the question, so a user without it is refused at once. A refusal
    // or a "no" leaves the settings and the texts untouched.
    void restore() {
        if (!ctx.user.has(Right::Dispatcher)) {
            throw Refusal("Musisz mieć uprawnienia 'D'-dyspozytor...", "Nic z tego...", 4s);
        }
        if (!ui::ask("Czy jesteś przekonany, że chcesz to zrobić?!", "Jeśli bardzo chcesz... ale...")) return;
        // Resets the town and both addressees' templates, but only those for this letter's order
        // value.
        ctx.change_settings(&Settings::list, [this](ListSettings& list) {
            list.list_miasto = built_in_town();
            for (const Addressee to : {Addressee::Man, Addressee::Woman}) {
                set_letter_template(list, letter_.order, to, built_in_template(letter_.order, to));
            }
        });
        // Goes back to the addressee that suits the task's person, not the one last clicked: if K
        // was clicked for a person taken as Man, M is chosen again.
        select(addressee_of(letter_.task.person));
    }

    void pick_contact() {
        ThankYou& task = letter_.task;
        // As in the task's own form, central goes before client, and 0 in both is refused before
        // the list opens.
        const int owner = task.central != 0 ? task.central : task.client;
        if (owner == 0) throw Refusal("Najpierw wskaż kontrahenta...", "Nic z tego...", 4s);
        const auto chosen = screens::get_ktnt(ctx, PartyKind::Client, owner, task.client_description.trimmed());
        // Leaving the list without a choice keeps the task's person.
        if (!chosen) return;
        task.person = (chosen->person.nazwisko.trimmed() + " " + chosen->person.imie.trimmed()).trimmed();
        task.phone = chosen->phone;
    }

    LetterTask letter_;
    // Only a starting value, so that colour_of() has something definite to compare; the
    // constructor's select() replaces it.
    Addressee to_ = Addressee::Man;
    // The first two are set once in the constructor; the other three are refilled by each select()
    // and edited by the user in between.
    QString vehicle_text_, employee_text_, template_, town_, letter_text_;
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::crm_zad14b(Context& ctx, db::RecNo task, bool in_workshop) {
    // In the workshop the Crm table is taken directly, otherwise own_crm decides. Wrapping the
    // table in std::optional gives both branches one type, so a single test covers them; without a
    // table or record no form opens.
    const auto table = in_workshop ? std::optional(ctx.table<Crm>()) : crm::own_crm(ctx);
    const auto record = table ? table->get(task) : std::nullopt;
    if (!record) return;
    crm::ThankYouLetterForm form(ctx, crm::letter_task(ctx, *record));
    form.run();
}
