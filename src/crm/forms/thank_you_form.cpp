// "Nowe zadanie": the thank-you letter proposed after a vehicle order, which the salesman saves or declines.
#include "crm/rules/day_bar.h"
#include "crm/rules/thank_you.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "screens/jaq.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

// Works on its own copy of the proposed task: the fields show and edit task_ in place, the pickers
// overwrite its person, phone and vehicle, and save() hands the whole of it to save_thank_you.
// Fields given through std::as_const cannot write back, so only the due date, its hour and the
// text are typed by the user. The vehicle and employee texts are not part of the task but are
// derived from its numbers, and must be read again whenever such a number changes.
class ThankYouForm : public Screen {
public:
    ThankYouForm(Context& ctx, ThankYou task) : Screen(ctx, "crm_zad14", "Nowe zadanie"), task_(std::move(task)) {
        vehicle_text_ = sale_vehicle_description(ctx, task_.vehicle);
        employee_text_ = employee_two_lines(ctx, task_.employee);
        layout(Column{
            Group{"Klient",
                  Row{field("pole_kod", std::as_const(task_.client)).width(6),
                      ui::grow(memo("pole_opis", std::as_const(task_.client_description))
                                   .lines(4, true)
                                   .taller_for_its_text(7))},
                  Row{"Osoba",
                      // Room for the person's fifty characters written in capitals.
                      field("pole_osoba", std::as_const(task_.person))
                          .shown_width(60)
                          .whole()
                          .stretch()
                          .picker("bt_kntk", [this] { pick_contact(); }),
                      "Telefon", field("pole_tel", std::as_const(task_.phone)).shown_width(25).stretch()}},
            Row{ui::grow(Group{
                    "Dotyczy pojazdu:",
                    Row{field("pole_poj", std::as_const(task_.vehicle)).width(6).blank_zero(),
                        ui::grow(
                            memo("pole_poj_opis", std::as_const(vehicle_text_)).lines(2, true).taller_for_its_text(4))},
                    Row{find_vehicle_button(), Stretch()}}),
                ui::grow(
                    Group{"Zadanie dla:", Row{field("pole_prac", std::as_const(task_.employee)).width(6).blank_zero(),
                                              ui::grow(memo("pole_prac_opis", std::as_const(employee_text_))
                                                           .lines(2, true)
                                                           .taller_for_its_text(4))}})},
            Row{"Klasa", class_box("pole_kl1", 0), class_box("pole_kl2", 1), class_box("pole_kl3", 2),
                class_box("pole_kl4", 3), Stretch(), "Kategoria zadania",
                field("pole_kat", [] { return QString("Kontakt, podziękowanie"); }).width(24)},
            Row{"Termin:", field("pole_termin", task_.due), field("pole_godz", task_.due_hour).time(), Stretch()},
            ui::grow(memo("pole_tresc", task_.text).lines(4)),
            Buttons{Stretch(), cancel_button("&Nie planuję dziękować", "bt_nie"),
                    button("bt_zap", "&Gotowe, zapisz", [this] { save(); }).primary()},
        });
    }

private:
    /// Three capitals, the widest ones too.
    Item class_box(const char* name, int i) {
        // Indexes task_.classes without a check; the layout passes 0 to 3.
        return field(name, std::as_const(task_.classes[i])).width(3).shown_width(5);
    }

    /// Tab passes it by.
    Item find_vehicle_button() {
        ui::Button& find = button("bt_sam", "Znajdź samochód", [this] { pick_vehicle(); });
        find.widget()->setFocusPolicy(Qt::ClickFocus);
        return find;
    }

    // The description is looked up after the new number is stored, so that the number and the text
    // beside it belong to the same vehicle.
    void pick_vehicle() {
        task_.vehicle = screens::get_sam_showroom(ctx, task_.vehicle);
        vehicle_text_ = sale_vehicle_description(ctx, task_.vehicle);
    }

    void pick_contact() {
        // A non-zero central takes precedence over the client: with central 120 and client 45 the
        // contacts of 120 are listed, with central 0 those of 45. If both are 0 there is nobody to
        // list, and the refusal leaves the person and phone as they were.
        const int owner = task_.central != 0 ? task_.central : task_.client;
        if (owner == 0) throw Refusal("Najpierw wskaż kontrahenta...", "Nic z tego...", 4s);
        const auto chosen = screens::get_ktnt(ctx, PartyKind::Client, owner, task_.client_description.trimmed());
        // Leaving the list without a choice keeps the person of the order.
        if (!chosen) return;
        // The outer trim removes the joining blank when one half of the name is empty; two empty
        // halves give an empty person.
        task_.person = (chosen->person.nazwisko.trimmed() + " " + chosen->person.imie.trimmed()).trimmed();
        task_.phone = chosen->phone;
    }

    // Saving comes before accept(), so an exception from save_thank_you leaves the form open with
    // what the user typed. The cancel button does not pass through here.
    void save() {
        save_thank_you(ctx, task_);
        accept();
    }

    // The fields are bound to members of this object, so it is changed in place and must live as
    // long as the form.
    ThankYou task_;
    QString vehicle_text_, employee_text_;
};

}  // namespace

}  // namespace vuk::crm

// Ends silently, with no form, when own_crm gives no table or the table has no such record. The
// result of run() is not needed, because save() does the writing itself.
void vuk::screens::crm_zad14(Context& ctx, db::RecNo record) {
    const auto table = crm::own_crm(ctx);
    const auto order = table ? table->get(record) : std::nullopt;
    if (!order) return;
    crm::ThankYouForm form(ctx, crm::thank_you_for(ctx, *order));
    form.run();
}
