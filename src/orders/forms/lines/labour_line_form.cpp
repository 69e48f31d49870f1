// "wprowadzanie czynności": enters or corrects one labour line, or takes a whole service package.
#include "lib/parties.h"
#include "orders/forms/lines/line_forms.h"
#include "orders/forms/lines/line_pickers.h"
#include "orders/rules/lines/discount_cap.h"
#include "orders/rules/lines/labour_draft.h"
#include "orders/rules/lines/maker_times.h"
#include "orders/rules/lines/package_offer.h"
#include "screens/dealer.h"
#include "screens/orders.h"
#include "screens/registers.h"

namespace vuk::orders {

namespace {

// Puts a LabourDraft on the screen. The draft holds the values and the rules between them; the
// form's fields show its members and send most changes through its setters, so that one change can
// move the dependent values. Beside the draft the form keeps only the state of the dialog itself:
// the model designation, a locked description and the wording of captions.
class LabourLineForm : public Screen {
public:
    LabourLineForm(Context& ctx, const LabourLineRequest& request)
        : Screen(ctx, "dod_usl", "wprowadzanie czynności "),
          draft_(ctx, request),
          designation_(request.model_type),
          maker_times_(has_maker_times(ctx)) {
        highlight_focus();
        layout(Column{
            Group{operation()},
            Row{Group{"Wycena", valuations()}, Group{"Cena i rabaty", prices()}},
            Row{Group{label("", pl_de("Mechanicy", "Mechaniker")), mechanics()}, Group{"Oznaczenia", marks()}},
            Buttons{button("bt_pak", "&Pakiet", [this] { offer_package(); }).small(), Stretch{},
                    button("bt_save", pl_de("&Zapisz", "&Erfassen"), [this] { save(); }).primary().enabled_when([this] {
                        // Saving waits until the first mechanic's share is not below 0. The same
                        // test paints that share red in share(), so the user sees why the button
                        // is closed.
                        return draft_.first_share() >= 0;
                    }),
                    cancel_button()},
        });
    }

private:
    // A new line starts at its code. An existing free-text line starts at its description, and any
    // other existing line at its first value, since the code can no longer be edited there.
    void opened() override {
        focus(draft_.is_new() ? "pole_kod" : draft_.is_free_text() ? "pole_opis_1" : first_value());
    }

    /// A number whose changes go through the draft's setter.
    ui::Field& number(const QString& name, const Decimal& value, void (LabourDraft::*setter)(Decimal)) {
        // The field keeps a reference to the draft's member and shows whatever the setter leaves
        // there, which may differ from what was typed. Pass a member of draft_, never a temporary.
        return field(name, value, [this, setter](Decimal typed) { (draft_.*setter)(typed); }).width(10, 2);
    }
    /// A half-typed amount would already change the hours or hit the discount's cap, so these wait for the whole.
    ui::Field& amount(const QString& name, const Decimal& value, void (LabourDraft::*setter)(Decimal)) {
        return number(name, value, setter).set_on_leave().unit("zł");
    }
    /// Wide enough for the gross of a seven-digit correction, below 0.
    ui::Field& gross(const QString& name, const Decimal& value, void (LabourDraft::*setter)(Decimal)) {
        return amount(name, value, setter).width(12, 2);
    }
    /// Wide enough for the gross of a seven-digit amount, grouped.
    ui::Field& total(const QString& name, std::function<Decimal()> value) {
        return field(name, std::move(value)).width(12, 2).unit("zł");
    }

    Item operation() {
        const auto free_text = [this] { return draft_.is_free_text(); };
        return Fields{
            {ctx.pl_de("Kod operacji (lub ?)", "Kennwort (oder ?)"),
             Row{field("pole_kod", draft_.code, [this](const QString& typed) { type_code(typed); })
                     .like(&ZlecOp::kod)
                     .upper()
                     .editable_when([this] { return draft_.is_new(); })
                     .on_key(Qt::Key_F4, [this] { pick_operation(); }),
                 button("bt_seek", pl_de("&wyszukaj", "&suchen"), [this] { pick_operation(); }).small(),
                 button("bt_asr", "katalog &MB", [this] { look_up_maker_time(); }).small().enabled_when([this] {
                     // Closed for good once a free-text code has been entered in this dialog, even
                     // if a catalogue code replaces it later, because free_text_typed_ is never
                     // cleared.
                     return maker_times_ && !free_text_typed_;
                 }),
                 Stretch{}, "Typ modelowy",
                 field("pole_bm", designation_)
                     .width(6)
                     .read_only()
                     .picker(
                         "bt_bm", [this] { screens::bm_def(ctx); }, [this] { return maker_times_; })}},
            {"Rodzaj", Row{label("lab_typ", [this] { return draft_.kind; }).bold().width(2), kinds()}},
            {"Opis operacji",
             field("pole_opis_1", draft_.opis_1).like(&ZlecDod::opis_1).stretch().editable_when(free_text)},
            {Item{}, field("pole_opis_2", draft_.opis_2).like(&ZlecDod::opis_2).stretch().editable_when([this] {
                 // Open for free text and for the maker's operations, unless pick_operation has
                 // locked it. The first description is stricter and opens for free text alone.
                 return !second_locked_ && (draft_.is_free_text() || draft_.is_from_maker());
             })},
        };
    }

    // The choice shows for free text, or on a new line whose code is still blank. Once an ordinary
    // code is set, the kind appears only as the letter beside it. A collective draft cannot take
    // two of the options.
    Item kinds() {
        const auto ordinary = [this] { return !draft_.is_collective(); };
        return radios("opc_typ", draft_.kind, [this](const QString& kind) { choose_kind(kind); })
            .options({{LineKind::Labour, ctx.pl_de("usługa", "Dienst")},
                      {LineKind::OutsideService, ctx.pl_de("usługa obca", "Fremddienst")},
                      {LineKind::Material, "materiał"},
                      {LineKind::Correction, ctx.pl_de("płatn.-upust", "Rabatt")}})
            .option_enabled_when(1, ordinary)
            .option_enabled_when(3, ordinary)
            .visible_when([this] { return draft_.is_free_text() || (draft_.is_new() && is_blank(draft_.code)); });
    }

    // Used for both sides of the valuation. The picker opens only for labour, and on the
    // mechanics' side only when mechanics have a rate of their own, which the caller passes as
    // usable.
    ui::Field& rate(const QString& name, const LabourValuation& side, void (LabourDraft::*setter)(const QString&),
                    bool usable) {
        // This runs long after rate() has returned. Capturing side by reference is sound because
        // it refers to a member of draft_, not to the parameter itself.
        const auto pick = [this, &side, setter] {
            // Left without a choice, the table hands back the code it was given, which the mechanics' side then
            // passes on to the client's side as a chosen one would be.
            const QString given = side.rate_code;
            // A cancelled table yields the given code again, and the setter is called all the
            // same. Whatever is_code does not accept, from either source, is stored as "0".
            const QString code = screens::stw_cen(ctx, given).value_or(given);
            (draft_.*setter)(WskcSettings::is_code(code) ? code : QString("0"));
        };
        return field("pole_" + name, side.rate_code)
            .width(1)
            .picker("bt_" + name, pick, [this, usable] { return usable && draft_.is_labour(); })
            .description("lab_" + name, [this, &side] { return draft_.rate_of(side).text(2) + " zł / rbg"; });
    }

    // Lays the mechanics' side and the client's side next to each other, row by row. The
    // mechanics' rate, quantity and net amount are enabled only under the setting for their own
    // rate; the client's are not tied to it.
    Item valuations() {
        const LabourValuation &pay = draft_.mechanics_side, &client = draft_.client_side;
        // Read once while the layout is built and copied into the conditions, so a change of this
        // setting takes effect in the next dialog.
        const bool separate = ctx.flags().mechanic_own_rate();
        const auto own = [separate] { return separate; };
        // Quantities show three decimals in place of the two set by number(). The written return
        // type matters: without it the lambda would return a copy of the field instead of a
        // reference to the one on the form.
        const auto quantity = [this](const QString& name, const Decimal& value, auto setter) -> ui::Field& {
            return number(name, value, setter)
                .width(10, 3)
                .editable_when([this] { return draft_.has_quantity(); })
                .description(name + "_jm", [] { return QString("rbg"); });
        };
        return Fields{
            {Item{}, label("", pl_de("Mechanik", "Mechanik.")).bold(), label("", pl_de("Klient", "Kunde")).bold()},
            {"Kod stawki", rate("stw_m", pay, &LabourDraft::set_mechanics_rate, separate).enabled_when(own),
             rate("stw", client, &LabourDraft::set_client_rate, true)},
            {label("lab_il", [this] { return quantity_caption(); }),
             quantity("pole_ilosc_m", pay.quantity, &LabourDraft::set_mechanics_quantity).enabled_when(own),
             quantity("pole_ilosc", client.quantity, &LabourDraft::set_client_quantity)},
            {label("lab_cen", [this] { return amount_caption(); }).width(17),
             amount("pole_kwota_m", pay.amount, &LabourDraft::set_mechanics_amount).enabled_when(own),
             amount("pole_kwota", client.amount, &LabourDraft::set_client_amount)},
            {label("lab_cenb", [this] { return gross_caption(); }),
             gross("pole_kwotab_m", pay.gross, &LabourDraft::set_mechanics_gross),
             gross("pole_kwotab", client.gross, &LabourDraft::set_client_gross)},
            {"Stawka VAT", label("lab_vat", str(ctx.glob_vat_a, 2) + "%"),
             check("ch_rc", "ryczałt", draft_.flat_rate, [this](bool on) { draft_.set_flat_rate(on); })
                 .visible_when([this] { return draft_.is_labour(); })},
            {"Koszt własny", field("pole_koszt", draft_.own_cost).width(10, 2).unit("zł").editable_when([this] {
                 // The own cost is typed only on lines without a quantity; on the others it is
                 // shown but closed.
                 return !draft_.has_quantity();
             })},
        };
    }

    QString quantity_caption() const {
        return draft_.is_material() ? "Ilość sztuk" : ctx.pl_de("Ilość jednostek", "Menge");
    }
    // A kind chosen by hand goes first, then material, then the code. A new labour line with a
    // blank code reads "Wartość netto", after a code is typed "Cena operacji netto", and after a
    // click on a kind "Wart.oper.netto".
    QString amount_caption() const {
        if (kind_chosen_) return draft_.is_material() ? "Cena jedn.netto" : "Wart.oper.netto";
        if (draft_.is_material()) return "Cena jednostkowa";
        return ctx.pl_de(is_blank(draft_.code) ? "Wartość netto" : "Cena operacji netto", "Wert netto");
    }
    QString gross_caption() const {
        if (kind_chosen_) return draft_.is_material() ? "Cena jedn.brutto" : "Wart.oper.brutto";
        return ctx.pl_de("Wartość brutto", "Wert brutto");
    }

    // The gross prices are reckoned from the net ones at display and are not stored. The basic
    // discount is read-only; the user works with the extra discount or the net sale price, and the
    // latter is closed while the list value is 0. The caption of the discount's cap is composed
    // once, when the form is built.
    Item prices() {
        return Fields{
            {ctx.pl_de("Cena detaliczna netto", "Nettopreis"), total("pole_cs", [this] { return draft_.list_value; })},
            {ctx.pl_de("Cena detaliczna brutto", "Bruttopreis"),
             total("pole_csb", [this] { return draft_.with_vat(draft_.list_value); })},
            {ctx.pl_de("Rabat podstawowy", "Rabatt"),
             field("pole_r1", draft_.basic_discount).width(10, 1).read_only().unit("%")},
            {ctx.pl_de("&Rabat dodatkowy", "Zusätzlichrabatt"),
             number("pole_r2", draft_.extra_discount, &LabourDraft::set_extra_discount)
                 .unit("%")
                 .description("lab_rab", cap_caption(draft_.discount_cap()))},
            {ctx.pl_de("Cena sprzedaży netto", "Verkaufpreis netto"),
             amount("pole_cr", draft_.sale_value, &LabourDraft::set_sale_value).bold().editable_when([this] {
                 return !draft_.list_value.is_zero();
             })},
            {ctx.pl_de("Cena sprzedaży brutto", "Verkaufpreis brutto"),
             total("pole_crb", [this] { return draft_.with_vat(draft_.sale_value); })},
        };
    }

    // Builds one row for each place in the crew. The controls are named by the place, so the
    // second row has pm2, bt2, po2 and pu2; offer_package relies on this when it points at pm1.
    Item mechanics() {
        std::vector<Fields::Line> lines;
        for (int place = 1; place <= draft_.crew.glob_m.last; ++place) {
            const QString digit = str(place);
            const int& employee = draft_.crew.glob_m[place];
            ui::Field& code =
                field("pm" + digit, employee, [this, place](int typed) { draft_.set_mechanic(place, typed); });
            // A code of 0 means no mechanic and shows as blank. Material lines have no use for the
            // picker, so it is closed for them.
            code.width(4).range(0, 9999).blank_zero().picker(
                "bt" + digit, [this, place] { pick_mechanic(place); }, [this] { return !draft_.is_material(); });
            // A first name and a surname at their full widths, with the blank between them.
            ui::Field& name = field("po" + digit, [this, place] { return draft_.mechanic_name(place); })
                                  .shown_width(61)
                                  .whole()
                                  .stretch();
            lines.push_back({digit + ".", code, name, "Udział", share(place).width(6, 1).unit("%")});
        }
        return Fields(lines);
    }

    // The first share is asked from the draft and cannot be typed, and it turns red below 0. The
    // other shares are typed straight into the crew and stay closed until their place has a
    // mechanic.
    ui::Field& share(int place) {
        if (place == 1) {
            return field("pu1", [this] { return draft_.first_share(); }).colour([this] {
                return draft_.first_share() < 0 ? ui::colours::red : ui::colours::usual;
            });
        }
        return field("pu" + str(place), draft_.crew.glob_u[place]).blank_zero().editable_when([this, place] {
            return draft_.crew.glob_m[place] != 0;
        });
    }

    Item marks() {
        return Column{
            Fields{{ctx.pl_de("Pozycja nr:", "Position"), field("pole_poz", draft_.line_number).width(3).range(0, 999)},
                   {ctx.pl_de("Kod uszkodzenia", "Shadenschlussel"),
                    field("pole_kod_u", draft_.damage_code).like(&ZlecOp::ssl).upper()}},
            check("ch_lak", "status lakiernia", draft_.paintwork),
            check("ch_ext",
                  pl_de("operacja tymczasowa - czeka na akceptację klienta",
                        "Behelfsmäßigposition - wartet auf Akzeptierung"),
                  draft_.provisional)
                .colour([this] { return draft_.provisional ? ui::colours::red : ui::colours::usual; }),
        };
    }

    QString first_quantity() const { return ctx.flags().mechanic_own_rate() ? "pole_ilosc_m" : "pole_ilosc"; }

    // Names the field where correcting an existing line begins. A line without a quantity under
    // the mechanics' own rate gives "pole_kwota_m"; one with a quantity and no such setting gives
    // "pole_ilosc".
    QString first_value() const {
        const QString name = draft_.has_quantity() ? "pole_ilosc" : "pole_kwota";
        return ctx.flags().mechanic_own_rate() ? name + "_m" : name;
    }

    // Typed and picked codes both come through here. The draft must get the code first, since the
    // two flags below it depend on whether the new code is free text. If a kind was chosen and an
    // ordinary code follows, kind_chosen_ drops and the captions return to their usual wording.
    void type_code(const QString& typed) {
        second_locked_ = false;
        draft_.set_code(typed);
        free_text_typed_ = free_text_typed_ || draft_.is_free_text();
        kind_chosen_ = kind_chosen_ && draft_.is_free_text();
    }

    void choose_kind(const QString& kind) {
        second_locked_ = false;
        draft_.choose_kind(kind);
        kind_chosen_ = true;
    }

    /// Left without a choice, the second description stays closed until the code changes.
    void pick_operation() {
        // Set before the list opens; only a choice clears it again, through type_code.
        second_locked_ = true;
        // A free-text code is not in the catalogue sense a starting point, so the list then opens
        // with an empty one.
        const auto code = get_usl(ctx, draft_.is_free_text() ? QString() : draft_.code, draft_.request().model_type);
        if (code) type_code(*code);
        focus(code ? first_quantity() : "pole_kod");
    }

    /// Leaving the picker without a choice takes the mechanic off the line.
    void pick_mechanic(int place) {
        draft_.set_mechanic(place, screens::get_kli(ctx, PartyKind::Employee).value_or(screens::ChosenParty()).kod);
    }

    // Tries the typed code first and falls back to a list of its construction group. An exact
    // match with hours ends the search. A match with zero hours is taken into the draft too, but
    // the list still opens so that a timed operation can replace it; leaving the list keeps the
    // match.
    void look_up_maker_time() {
        // Worked out before anything is taken over, so the list is opened for the code the user
        // typed, whatever the draft holds afterwards.
        const QString group = construction_group(draft_.code);
        const MakerTimes times(ctx, designation_);
        // The catalogue may settle on another designation than the one it was given. Keeping it
        // updates the field on the form and starts the next search from it.
        designation_ = times.designation();
        if (const auto exact = times.find(draft_.code.trimmed())) {
            second_locked_ = false;
            draft_.take_maker_operation(exact->code, exact->text, exact->hours);
            if (!exact->hours.is_zero()) return;
        }
        std::vector<screens::MakerOperation> listed;
        for (const auto& [code, text, hours, place] : times.group(group)) listed.push_back({code, text, hours, place});
        if (const auto chosen = screens::dod_usl_mb(ctx, group, designation_, listed)) {
            second_locked_ = false;
            draft_.take_maker_operation(chosen->kod, chosen->opis, chosen->czas);
        }
    }

    // The notice is a local object, so it stays up while package_store works and goes away on
    // return, also when opening throws.
    Store open_package_store() const {
        const ui::WaitNotice notice("+ Inicjowanie magazynu numer: " + str(package_store_number(ctx), 2) +
                                    ", czekaj...");
        return package_store(ctx);
    }

    // Takes a whole package in place of the line being entered. The first mechanic is checked
    // before the store is opened, as the package's labour needs someone to carry it out and
    // opening takes time. After the user agrees, the package is added and the form accepted
    // without draft_.save(), so a half-entered line is not written.
    void offer_package() {
        const int mechanic = draft_.crew.glob_m[1];
        if (mechanic == 0) throw Refusal("Zdefiniuj mechanika...", "Nic z tego...", 4s).at("pm1");
        const OrderKey order = draft_.request().order;
        const Store store = open_package_store();
        // An order whose vehicle is not found goes on with the chassis number of a default card,
        // and take_package_offer decides what can be offered.
        const PackageOffer offer =
            take_package_offer(ctx, store, find_vehicle(ctx, order.pozycja).value_or(Main()).nr_nadwoz);
        if (!offer.available) throw Refusal(offer.text, "NIEZNANE TOWARY - PAKIET NIEDOSTĘPNY", 6s);
        if (!ui::ask(offer.text, "Pobrać do zlecenia?")) return;
        add_offered_package(ctx, store, order, offer, mechanic);
        accept();
    }

    // The order matters: if the draft refuses by throwing, accept() is not reached and the form
    // stays open with the entered values.
    void save() {
        draft_.save();
        accept();
    }

    LabourDraft draft_;
    /// The model whose times the maker's catalogue gives.
    QString designation_;
    // Asked once at construction. It governs both the catalogue button and the model picker.
    bool maker_times_;
    // Set by the first free-text code and kept until the dialog closes.
    bool free_text_typed_ = false;
    /// "wyszukaj" closes the second description.
    bool second_locked_ = false;
    /// The user chose the kind himself, which words the amounts' captions differently.
    bool kind_chosen_ = false;
};

}  // namespace

// True when the form was accepted, either by saving the line or by adding a package.
bool dod_usl(Context& ctx, const LabourLineRequest& request) { return LabourLineForm(ctx, request).run(); }

}  // namespace vuk::orders
