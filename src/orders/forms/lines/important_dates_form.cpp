// "Ważne terminy": a vehicle's dates, with reminders in the CRM.
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "orders/rules/lines/important_dates.h"
#include "platform/base/text.h"
#include "schema/vuk/crm.h"
#include "screens/orders.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::orders {

namespace {

// Edits a copy of the vehicle's card and a set of reminder settings. Typed dates stay in card_
// until save() hands both to save_important_dates, so leaving by the cancel button writes nothing.
class ImportantDatesForm : public Screen {
public:
    ImportantDatesForm(Context& ctx, const screens::VehicleContact& wanted)
        : Screen(ctx, "poj_term", "Ważne terminy"),
          card_(find_vehicle(ctx, wanted.vehicle).value_or(Main())),
          reminders_{.client = wanted.client,
                     .person = wanted.person,
                     .phone = wanted.phone,
                     .e_mail = wanted.e_mail,
                     .vin = wanted.vin},
          client_text_(reminded_client_text(ctx, wanted.client, "\n")) {
        highlight_focus();
        set_title(QString("Ważne terminy: " + card_.nr_rej_pl.trimmed()));
        layout(Column{
            Row{"Pojazd", field("pole_pozycja", card_, &Main::pozycja).read_only(),
                label("pole_opis", [this] { return vehicle_description(card_); }).bold(), Stretch{}, "VIN",
                field("pole_vin", reminders_.vin).width(20).read_only()},
            Row{Group{"Terminy, o których przypominamy", deadlines()}, Group{"Pozostałe daty", other_dates()}},
            Group{"Przypomnienia", reminder_rule(), contact()},
            Buttons{button("bt_save", "&zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    // The control takes its name from the database column behind the member, so a date added to
    // the form needs no name of its own. The field writes straight into card_.
    ui::Field& date(Date Main::*member) { return field(db::field_of(member).name, card_, member); }

    /// Red when the closing of an order demands the date.
    Item caption(const QString& name, const QString& text, bool demanded) {
        return label(name, text).colour(demanded ? ui::colours::red : ui::colours::label);
    }

    // Two of these captions depend on the settings: the inspection date and the OC policy date
    // turn red when their flags demand them. The colour is only a hint here, as save() does not
    // test whether either date is filled in.
    Item deadlines() {
        return Fields{
            {caption("lab_przeg", "Następny przegl.rejestrac.", ctx.flags().inspection_date_required()),
             date(&Main::nast_przeg)},
            {"Następny przegl.olejowy", date(&Main::nast_olej)},
            {"Data legalizacji tachog.", date(&Main::data_tc)},
            {"Termin ważności winiety", date(&Main::data_wn)},
            {"Termin ważn.podat.drogow.", date(&Main::data_pd)},
            {caption("lab_oc", "Termin ważn.polisy OC", ctx.flags().insurance_date_required()), date(&Main::data_oc)},
            {"Termin ważn.polisy AC", date(&Main::data_ac)},
        };
    }

    Item other_dates() {
        return Fields{
            {"Data pierwszej rejestr.", date(&Main::dat_rej_pl)}, {"Data ostat.przeglądu", date(&Main::data_prz)},
            {"Data rozp.gwaranacji", date(&Main::start_gwar)},    {"Karta klienta ważna do", date(&Main::karta_dat)},
            {"Data ost.wymiany akumulat.", date(&Main::data_ak)}, {"Data ost.wymiany opon", date(&Main::data_op)},
        };
    }

    // The setter keeps the count from going below zero: a typed -3 is stored as 0, a typed 14 as
    // 14. It holds a reference to the count, so pass only something that lives as long as the
    // form, such as a member of reminders_.
    Item days(const QString& name, int& count, const QString& unit) {
        return field(name, count, [&count](int typed) { count = std::max(typed, 0); }).width(2).unit(unit);
    }

    Item reminder_rule() {
        return Row{check("ch_crm", "generuj zapis w CRM dla dat większych niż: ", reminders_.wanted),
                   days("pole_dni", reminders_.horizon_days, "dni"),
                   "ustaw przypomnienie na:", days("pole_przed", reminders_.lead_days, "dni wcześniej")};
    }

    // Every field here is read-only. The person, telephone and e-mail change only through
    // pick_contact, which replaces the three together, so they keep describing one person.
    Item contact() {
        return Row{
            Column{Row{"Odbiorca:", field("pole_odb", reminders_.client).read_only()},
                   memo("pole_odb_opis", client_text_).lines(3, true).taller_for_its_text(10)},
            Fields{{"Kontakt",
                    Row{field("pole_osoba", reminders_.person).like(&Crm::osoba).whole().read_only(),
                        button("bt_ktnt", "?", [this] { pick_contact(); }).small().tooltip("dane osoby do kontaktów")}},
                   {"Telefon", field("pole_tel", reminders_.phone).like(&Crm::tel_osoba).whole().read_only()},
                   {"Adres email", field("pole_email", reminders_.e_mail).like(&Crm::em_osoba).whole().read_only()}},
        };
    }

    // Needs a registered client, because the contact list is opened for that client's number.
    // Leaving the list without a choice returns early and keeps the earlier person, telephone and
    // e-mail.
    void pick_contact() {
        if (!is_registered_client(reminders_.client))
            throw Refusal("Najpierw wskaż kontrahenta, dopiero potem osobę do kontaktów...", "Nic z tego...", 4s);
        const auto chosen = screens::get_ktnt(ctx, PartyKind::Client, reminders_.client, client_text_);
        if (!chosen) return;
        // Surname first, then first name; join_filled is given both parts so that a missing one
        // can be passed as it is.
        reminders_.person = join_filled({chosen->person.nazwisko, chosen->person.imie});
        reminders_.phone = chosen->phone;
        reminders_.e_mail = chosen->person.e_mail;
    }

    // A vehicle that was not found leaves the default card from the constructor in card_. The
    // record number guards against writing such a card: with 0 nothing is saved, neither dates nor
    // reminders, and the form still closes as accepted.
    void save() {
        if (card_.recno != 0) save_important_dates(ctx, card_, reminders_);
        accept();
    }

    Main card_;
    DateReminders reminders_;
    // Composed once, when the form is built, and used twice: shown in the recipient's memo and
    // handed to the contact list. It can be const because the client cannot be changed on this
    // form.
    const QString client_text_;
};

}  // namespace

}  // namespace vuk::orders

// The form lives on the stack for the length of run(). Its result is dropped, so the caller does
// not learn whether the dates were saved.
void vuk::screens::poj_term(Context& ctx, const VehicleContact& vehicle) {
    orders::ImportantDatesForm(ctx, vehicle).run();
}
