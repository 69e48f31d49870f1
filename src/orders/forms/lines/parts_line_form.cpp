// "Wprowadzanie materiałów": enters or corrects one parts line, which reserves its stock.
#include "hox/rules/demand_log.h"
#include "orders/forms/lines/line_forms.h"
#include "orders/forms/lines/line_pickers.h"
#include "orders/rules/lines/parts_draft.h"
#include "platform/base/text.h"

namespace vuk::orders {

namespace {

// Shows and edits a PartsDraft, which holds the line, its store, its prices and the rules. Fields
// either read the draft through lambdas and references or pass typed values to its setters, so the
// rules stay out of the form. The store, the part and the kind of order can be chosen for a new
// line alone; a correction keeps them.
class PartsLineForm : public Screen {
public:
    PartsLineForm(Context& ctx, const PartsLineRequest& request) : Screen(ctx, "dod_tow", ""), draft_(ctx, request) {
        highlight_focus();
        // The base class is built before draft_, so it gets an empty title first and the real one
        // here.
        set_title(draft_.title());
        layout(Column{
            Row{box(slot_buttons(*this, draft_.offers(), [this](int slot) { switch_store(slot); }))
                    .enabled_when([this] { return draft_.is_new(); }),
                Stretch{}, label("lab_mag", [this] { return draft_.store_caption(); }).bold()},
            // The name gets the whole width: at its full fifty characters it would not fit beside the notes.
            Group{Column{Row{part(), notes()}, Fields{{ctx.pl_de("Nazwa ", "Name"), name()}}}},
            Row{Group{label("", pl_de("Ilość dysponowana", "Menge - Disposition")), quantities()},
                Group{label("lab_cen", "kalkulacja ceny bazowej - kod ceny: (" + request.price_kind + ")"), prices()}},
            Group{marks()},
            Buttons{button("bt_save", pl_de("&Zapisz", "&Erfassen"), [this] { save(); }).primary().enabled_when([this] {
                        return draft_.can_save();
                    }),
                    cancel_button()},
        });
    }

private:
    void opened() override {
        // The store is opened once the form is up rather than in the constructor, so that the
        // notice can be seen while it takes time.
        while_opening(ctx, draft_.slot(), [this] { draft_.open(); });
        // The search button is disabled for a correction, so the focus goes to the quantity there.
        focus(draft_.is_new() ? "bt_seek" : "pole_ilosc");
    }

    Item part() {
        // Fields and lambdas keep this reference, so the item may change its contents but must
        // stay the same object in the draft.
        const hox::Cennik& item = draft_.item;
        // The group and the flag are cut out of uzup by position, counted from 0: "ABCDE" gives
        // "CD" as the group and "B" as the flag. A text that is too short gives an empty field.
        return Fields{
            {ctx.pl_de("Indeks towaru", "Indeks"),
             Row{field("pole_indeks", item.indeks).width(8).blank_zero(),
                 button("bt_seek", pl_de("&wyszukaj", "&Suchen"), [this] { pick_part(); }).enabled_when([this] {
                     return draft_.is_new();
                 })}},
            {ctx.pl_de("Oznaczenie katalogowe", "Bezeichnung"),
             Row{field("pole_kod", item.kod_prod).width(20),
                 field("pole_grupa", [&item] { return item.uzup.mid(2, 2); }).width(2).tooltip("Grupa towarowa"),
                 field("pole_flaga", [&item] { return item.uzup.mid(1, 1); }).width(1).tooltip("Flaga"),
                 field("pole_kat", item.kat_1).width(7).tooltip("Kategoria")}},
            {ctx.pl_de("Lokalizacja", "Standort"), field("pole_lokal", [this] { return draft_.shelf(); }).width(20)},
        };
    }

    ui::Field& name() {
        const hox::Cennik& item = draft_.item;
        return field("pole_nazwa", item.nazwa).like(&hox::Cennik::nazwa).stretch().bold();
    }

    Item notes() {
        // The ground tells at a glance that the notes speak of stock in other branches.
        return memo("pole_info", [this] { return draft_.notes(); }).lines(6).background([this] {
            return draft_.branches.any ? elsewhere_ground : ui::colours::usual;
        });
    }

    Item quantities() {
        // Takes a getter of the draft as a member pointer and calls it at each reading, so the
        // figures follow a change of part or store.
        const auto stock = [this](const QString& name, Decimal (PartsDraft::*read)() const) -> ui::Field& {
            return field(name, [this, read] { return (draft_.*read)(); }).width(11, 3);
        };
        return Fields{
            {ctx.pl_de("Stan księgowy", "Bestand"), stock("pole_stan", &PartsDraft::book_stock)},
            {ctx.pl_de("Stan dyspozycyjny", "Verfugbarbestand"),
             stock("pole_stan_dp", &PartsDraft::available_stock).colour([this] {
                 // Red marks that the two stocks differ, whichever is greater.
                 return draft_.available_stock() != draft_.book_stock() ? ui::colours::red : ui::colours::usual;
             })},
            {ctx.pl_de("&Do zlecenia:", "Zum Auftrag"),
             field("pole_ilosc", draft_.quantity, [this](Decimal typed) { draft_.set_quantity(typed); })
                 .width(11, 2)
                 .bold()
                 .editable_when([this] { return draft_.takes_quantity(); })
                 .description("lab_jm", [this] { return draft_.item.jedn_miary; })},
            {ctx.pl_de("Rezerwacja  w magazynie", "Menge - Reservierung"),
             field("pole_rez", draft_.reservation, [this](Decimal typed) { draft_.set_reservation(typed); })
                 .width(11, 2)},
            {ctx.pl_de("Wydano na RW", "Ausgabe"), field("pole_gotowe", draft_.stored().gotowe).width(11, 2)},
            {ctx.pl_de("Sprzedano z magazynu", "Ausgabe"), field("pole_real", draft_.stored().realizacja).width(11, 2)},
            {ctx.pl_de("Do zamówienia", "Zu bestellen"), field("pole_zam", draft_.to_order).width(11, 2).read_only()},
            {"Rodzaj zamówienia", Row{field("pole_stat_zam", draft_.order_kind).width(1).read_only(), order_kind("S"),
                                      order_kind("P"), order_kind("E")}},
        };
    }

    // The letter is both the caption and the value stored in the draft; the lower-case form names
    // the button, so "S" gives "bt_s".
    Item order_kind(const QString& letter) {
        return button("bt_" + letter.toLower(), letter, [this, letter] { draft_.order_kind = letter; })
            .small()
            .enabled_when([this] { return draft_.is_new(); });
    }

    Item prices() {
        const PartPricing& shown = draft_.prices;
        // Shows the value by reference but writes through a PartPricing setter, so that the
        // pricing can bring its other figures into line. Writing to the value directly would
        // bypass that.
        const auto price = [this](const QString& name, const Decimal& value,
                                  void (PartPricing::*setter)(Decimal)) -> ui::Field& {
            return field(name, value, [this, setter](Decimal typed) { (draft_.prices.*setter)(typed); }).width(11, 2);
        };
        // Passing through a sale price also refuses a discount above the cap that a cheaper price kind gave.
        const auto enforce_cap = [this] { draft_.prices.enforce_cap(); };
        // Tab passes over the gross price, but typing there still goes through the setter, and
        // leaving the field enforces the cap just as for the net price.
        ui::Field& gross =
            price("pole_crb", shown.sale_gross, &PartPricing::set_sale_gross).on_leave(enforce_cap).skipped_by_tab();
        // Everyone sees that there is a cost; only a dispatcher sees what it is.
        const bool sees_cost = ctx.user.has(Right::Dispatcher);
        // The right is read once, when the form is built; the cost itself is read anew, so it
        // follows the chosen part.
        ui::Field& cost = field("pole_cz", [sees_cost, &shown] { return sees_cost ? shown.cost : Decimal(); })
                              .width(11, 2)
                              .unit("zł");
        // Users without the right get zero, which is left blank. A dispatcher still sees a true
        // cost of zero as a number.
        if (!sees_cost) cost.blank_zero();
        return Fields{
            {ctx.pl_de("Cena detaliczna netto", "Nettopreis"),
             price("pole_cs", shown.list, &PartPricing::set_list).set_on_leave().unit("zł")},
            {ctx.pl_de("Cena detaliczna brutto", "Bruttopreis"),
             field("pole_csb", shown.list_gross).width(11, 2).unit("zł")},
            {ctx.pl_de("Rabat podstawowy", "Rabatt"), field("pole_r1", shown.basic_discount).width(11, 1).unit("%")},
            // The note has room for the day of a currency price, "cena z dnia: 2026.03.14 10:20:30".
            {ctx.pl_de("&Rabat dodatkowy", "Zusätzlichrabatt"),
             Row{price("pole_r2", shown.extra_discount, &PartPricing::set_extra_discount).unit("%"),
                 label("lab_rab", [&shown] { return shown.note(); }).width(32)}},
            {ctx.pl_de("Cena sprzedaży netto", "Verkaufpreis netto"),
             price("pole_cr", shown.sale, &PartPricing::set_sale).on_leave(enforce_cap).bold().unit("zł")},
            {ctx.pl_de("Cena sprzedaży brutto", "Verkaufpreis brutto"),
             Row{gross.unit("zł"), ctx.pl_de("Stawka VAT", "MwSt"),
                 label("lab_vat", [&shown] { return hox::item_vat_text(shown.vat); })}},
            {ctx.pl_de("Cena zakupu", "Einkaufpreis"), cost},
            {ctx.pl_de("Cena mminimalna", "Sachtpreis"),
             field("pole_cm", shown.minimum).width(11, 2).unit("zł").visible_when([&shown] {
                 // This hides the field alone; save() makes its comparison with the minimum
                 // whether or not the field is visible.
                 return !shown.is_bus_dealer();
             })},
        };
    }

    // The provisional mark goes through set_provisional(), unlike the line number and damage code,
    // which are bound straight to the draft.
    Item marks() {
        return Row{
            ctx.pl_de("Pozycja nr:", "Position"),
            field("pole_poz", draft_.line_number).width(3).range(0, 999),
            ctx.pl_de("Kod uszkodzenia", "Shadenschlussel"),
            field("pole_kod_u", draft_.damage_code).like(&Rezerw::ssl).upper(),
            check("ch_ext",
                  pl_de("pozycja tymczasowa - czeka na akceptację klienta",
                        "Behelfsmäßigposition - wartet auf Akzeptierung"),
                  draft_.provisional, [this](bool waits) { draft_.set_provisional(waits); })
                .colour([this] { return draft_.provisional ? ui::colours::red : ui::colours::usual; }),
        };
    }

    void switch_store(int slot) {
        while_opening(ctx, slot, [this, slot] { draft_.switch_store(slot); });
    }

    // get_tow() reports the part as its result and the store through ctx.glob_mag, and both have
    // to be taken over.
    void pick_part() {
        const auto index = get_tow(ctx, draft_.item.indeks, draft_.request().buyer, draft_.request().station);
        // Must come before set_item(), so that the index is looked up in the store it was picked
        // from. From slot 1, picking item 1250 in slot 3 runs switch_store(3) and then
        // set_item(1250). Leaving with "Rezygnacja" in slot 3 still switches the store, but sets
        // no item.
        if (ctx.glob_mag != draft_.slot()) switch_store(ctx.glob_mag);
        // An index of 0, from Esc in the list, is passed on too; the focus then does not move to
        // the quantity.
        if (index) draft_.set_item(*index);
        if (draft_.item.indeks != 0) focus("pole_ilosc");
    }

    // The cap is enforced before the comparison with the minimum, so the question is about the
    // price that will really be saved. Answering no returns to the open form with nothing written.
    void save() {
        // The access key saves without leaving the price field.
        if (draft_.prices.price_typed()) draft_.prices.enforce_cap();
        if (draft_.prices.is_below_minimum() &&
            !ui::ask("Proponowana cena jest niższa od minimalnej, masz tego świadomość?!", "To się nie uda..."))
            return;
        // The result decides just whether the bell rings; the form is accepted either way.
        if (draft_.save()) hox::ring_demand_bell(ctx);
        accept();
    }

    PartsDraft draft_;
};

}  // namespace

// True when the form was closed by save(), false when it was cancelled.
bool dod_tow(Context& ctx, const PartsLineRequest& request) { return PartsLineForm(ctx, request).run(); }

}  // namespace vuk::orders
