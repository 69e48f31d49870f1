// "Wypełnij...": the DTR form, an order of parts for which the buyer must prove who he is and whose the vehicle is.
#include "lib/parties.h"
#include "lib/vehicle_campaigns.h"
#include "orders/forms/editor/side_dialogs.h"
#include "orders/rules/editor/editor_prints.h"
#include "platform/base/text.h"
#include "platform/ui/theme.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::orders {

namespace {

constexpr int dealer_code_length = 7;
// Goes with the range 0 to 9999 of the quantity fields; a wider range needs more digits here.
constexpr int quantity_digits = 4;
/// The remarks' 80 characters, also when typed in capitals.
constexpr int remark_shown = 92;
/// A client's name and address to the width of the client card take this many lines once wrapped.
constexpr int party_lines = 7;

// Works on its own copy of the draft's header and gives it back through save_dtr, so leaving
// without a save changes neither the draft nor the dealer settings. Printing opens after a save
// that has left the draft stored.
class DtrForm : public Screen {
public:
    // The members are initialised in the order of their declaration: authorised_ reads its code
    // from order_, so order_ must stay declared before it. The dealer settings are reread, so that
    // the form does not start from values read earlier.
    DtrForm(Context& ctx, OrderDraft& draft)
        : Screen(ctx, "dtr", "Wypełnij..."),
          draft_(draft),
          order_(draft.header),
          dealer_(ctx.reread_settings(&Settings::zdrk)),
          authorised_(read_buyer(ctx, order_.dtr_kto)) {
        without_close_box();
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        highlight_focus();
        layout(Column{
            heading(),
            Row{party("Właściciel pojazdu:", "wlc", draft.buyer(), field("pole_wlc", draft.buyer().code)),
                party("Osoba upoważniona", "kto", authorised_,
                      field("pole_kto", std::as_const(order_.dtr_kto)).picker("bt_kto", [this] { pick_person(); }))},
            Row{papers(), parts()},
            Group{Fields{{"Opis:", field("dtr_opis", order_, &Zlecenia::dtr_opis).shown_width(remark_shown).whole()},
                         {"Powód zamów. / Uwagi",
                          field("dtr_cel", order_, &Zlecenia::dtr_cel).shown_width(remark_shown).whole()}}},
            Buttons{"Pracownik stacji", label("lab_prac", ctx.user.full_name()).bold(), Stretch(),
                    button("bt_save", "&Zapisz", [this] { save(); }).primary(),
                    button("bt_druk", "&Drukuj", [this] { print(); }).enabled_when([this] { return stored_; }),
                    cancel_button("Powrót do zlecenia")},
        });
    }

private:
    void opened() override { focus("dtr_nr"); }

    // The VIN can be edited only while vin_open_ is set, which happens when a save finds it
    // incomplete. The dealer fields can be edited at any time, but Tab passes over them as they
    // rarely belong to the order at hand.
    Item heading() {
        return Group{Fields{
            {"FORMULARZ", field("pole_dtr", dealer_.zdrk_dtr).shown_width(10).skipped_by_tab(), "Kod dealera",
             field("pole_dealer", dealer_.zdrk_dealer).width(dealer_code_length).upper().skipped_by_tab(),
             "Typ dealera", field("pole_typ", dealer_.zdrk_dtr_typ).width(dealer_code_length).upper().skipped_by_tab()},
            {"Zlecenie", field("pole_zlec", draft_.stored().zlecenie), "Numer VIN:",
             field("pole_vin", order_, &Zlecenia::nr_nadwoz).upper().editable_when([this] { return vin_open_; }),
             "Numer rejestr.", field("pole_rej", std::as_const(order_.nr_rej_pl)).shown_width(15)},
        }};
    }

    // The person is captured by reference and read anew by the mark and the memo, so the object
    // must outlive the form's controls. This is also why pick_person can assign to authorised_ and
    // have the panel follow.
    Item party(const QString& title, const QString& name, const OrderBuyer& person, ui::Field& code) {
        const auto mark = [&person] { return person.client ? client_mark(*person.client) : QString(); };
        return Group{title, Row{code, label("lab_" + name, mark).bold().colour(ui::colours::red)},
                     memo("pole_" + name + "_opis", [&person] { return person.description(); })
                         .lines(3, true)
                         .taller_for_its_text(party_lines)};
    }

    Item parts() {
        using Z = Zlecenia;
        // Pointers to members let one lambda build all four lines. The place completes the field
        // names, so "2" gives dtr_n2, dtr_k2 and dtr_i2, and must agree with the members passed
        // beside it.
        const auto line = [this](const QString& place, QString Z::*name, QString Z::*number, int Z::*quantity) {
            return Fields::Line{
                field("dtr_n" + place, order_, name), field("dtr_k" + place, order_, number),
                field("dtr_i" + place, order_, quantity).width(quantity_digits).range(0, 9999).blank_zero()};
        };
        return Group{Fields(std::vector{
            Fields::Line{label("", "Nazwa części"), label("", "Numer katalogowy części"), label("", "Ilość sztuk")},
            line("1", &Z::dtr_n1, &Z::dtr_k1, &Z::dtr_i1),
            line("2", &Z::dtr_n2, &Z::dtr_k2, &Z::dtr_i2),
            line("3", &Z::dtr_n3, &Z::dtr_k3, &Z::dtr_i3),
            line("4", &Z::dtr_n4, &Z::dtr_k4, &Z::dtr_i4),
        })};
    }

    // The date is asked of the context when shown and is not kept in order_, so it is the current
    // day and not a date from an earlier save.
    Item papers() {
        // Document numbers are mostly capitals, some of them wider than the kit allows for.
        constexpr int document_shown = 14;
        return Group{Fields{
            {"Numer zamówienia", field("dtr_nr", order_, &Zlecenia::dtr_nr)},
            {"Data zamówienia", field("pole_data", [this] { return ctx.today(); })},
            {"Dowód osobisty lub paszport", field("dtr_dow", order_, &Zlecenia::dtr_dow).shown_width(document_shown)},
            {"Dokument pojazdu:", field("dtr_dok", order_, &Zlecenia::dtr_dok).shown_width(document_shown)},
        }};
    }

    // Leaving the register without a choice gives the code of a default ChosenParty, which
    // replaces the person chosen before. authorised_ has to be read again after each change of the
    // code, or the panel would go on showing the old person.
    void pick_person() {
        order_.dtr_kto = screens::get_kli(ctx).value_or(screens::ChosenParty()).kod;
        authorised_ = read_buyer(ctx, order_.dtr_kto);
    }

    // Writes only when one of the three texts differs from the settings in ctx, and compares them
    // trimmed: "AB " against "AB" is no change.
    void save_dealer() {
        const auto texts = [](const ZdrkSettings& settings) {
            return std::tuple(settings.zdrk_dtr.trimmed(), settings.zdrk_dealer.trimmed(),
                              settings.zdrk_dtr_typ.trimmed());
        };
        if (texts(dealer_) == texts(ctx.settings.zdrk)) return;
        // Assigns the three texts into the stored settings and leaves their other fields alone,
        // instead of writing back the whole copy held by the form.
        ctx.change_settings(&Settings::zdrk, [&](ZdrkSettings& stored) {
            std::tie(stored.zdrk_dtr, stored.zdrk_dealer, stored.zdrk_dtr_typ) = texts(dealer_);
        });
    }

    // The dealer settings are saved first, so they are kept even when the VIN then stops the save
    // of the order.
    void save() {
        save_dealer();
        if (order_.nr_nadwoz.trimmed().size() != full_vin_length) {
            // Set before the throw, so that the field is already open when the refusal sends the
            // user to it. It stays set, and the next press of save checks the completed number
            // again.
            vin_open_ = true;
            throw Refusal("Uzupełnij numer VIN do pełnej długości...", "Nic z tego...", 4s).at("pole_vin");
        }
        // The flag tells save_dtr that the VIN was open for editing on this form.
        draft_.save_dtr(order_, vin_open_);
        // Asked of the draft rather than set to true, so printing stays closed if the draft is
        // still not stored.
        stored_ = draft_.is_stored();
    }

    /// The owner on paper is the one on the screen, also when the editor has not stored its new buyer yet.
    void print() {
        // Starts from the stored order, so fields changed since the last save are not printed; the
        // buyer alone is taken from the form's copy.
        Zlecenia printed = draft_.stored();
        printed.nabywca = order_.nabywca;
        print_dtr(ctx, printed);
    }

    OrderDraft& draft_;
    // A copy, so half-filled fields stay out of the draft until save.
    Zlecenia order_;
    ZdrkSettings dealer_;
    OrderBuyer authorised_;
    /// A save has found the VIN incomplete, so the user may complete it here.
    bool vin_open_ = false;
    // False at each opening, so even a form filled in earlier must be saved once more before it
    // can be printed.
    bool stored_ = false;
};

}  // namespace

// The draft is passed by reference and may have been changed by a save when this returns; nothing
// is returned to say so.
void dtr(Context& ctx, OrderDraft& draft) { DtrForm(ctx, draft).run(); }

}  // namespace vuk::orders
