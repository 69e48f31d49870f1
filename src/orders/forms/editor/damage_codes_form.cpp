// "Kody uszkodzeń / Operacje zbiorcze": recodes an order's lines, and joins those of one code under a single price.
#include "orders/forms/editor/side_dialogs.h"
#include "orders/rules/editor/damage_codes.h"
#include "platform/base/text.h"
#include "screens/screen.h"

namespace vuk::orders {

namespace {

// The collective mark is tested first, so a hidden collective line is described as collective.
QString comment_on(const OrderLine& line) {
    if (line.is_collective()) return "pozycja zbiorcza kodu uszkodzenia: " + line.ssl;
    return line.is_hidden() ? "pozycja ukryta" : "";
}

// Keeps two lists in step: choosing a code moves the list of lines to it, and choosing a line
// selects its code. selected_ holds the code as it was read, typed_ the values the user may change
// for it, and to_recode_ the line that the recode button acts on.
class DamageCodesForm : public Screen {
public:
    DamageCodesForm(Context& ctx, const EditorTerms& terms)
        : Screen(ctx, "oper_zb", "Kody uszkodzeń / Operacje zbiorcze"), terms_(terms) {
        highlight_focus();
        set_up_lists();
        layout(Column{
            Group{"Kody uszkodzeń zlecenia nr: " + str(terms.order.zlecenie), codes_},
            Group{"Pozycje zlecenia", lines_},
            Group{details()},
            Buttons{button(
                        "bt_ustaw", [this] { return action_caption(); }, [this] { set_or_dissolve(); })
                        .primary(),
                    cancel_button()},
        });
        set_size(940, 640);
        // Comes last, as it fills the lists and moves their selection, for which the columns and
        // callbacks must be in place.
        load();
    }

private:
    void set_up_lists() {
        using Code = const DamageCode&;
        // The text replaces an empty code on the screen only; comparisons with the lines go on
        // using the empty code.
        codes_.column("Kod uszk.", [](Code code) { return code.ssl.isEmpty() ? "niezdefiniowany" : code.ssl; })
            .width(21)
            .whole();
        codes_.column("Opis", [](Code code) { return QString(code.collective ? "oper.zbior." : ""); }).width(11);
        codes_.column("Cena", &DamageCode::price).decimals(2).width(10);
        codes_.column("Sum.cen.", &DamageCode::members_value).decimals(2).width(10);
        codes_.column("Sum.cen.z.", &DamageCode::members_cost).decimals(2).width(10);
        codes_.column("Opis", [](Code code) { return QString(code.ssl.isEmpty() ? "kod niezdefiniowany" : ""); })
            .stretch();
        codes_.on_current([this](Code code) { choose_code(code); });
        codes_.on_click([this](Code code) { choose_code(code); });

        lines_.column("Kod uszk.", &OrderLine::ssl).width(21).whole();
        lines_.column("Opis", &OrderLine::description).stretch().whole();
        lines_.column("Cena", &OrderLine::wartosc).decimals(2).width(10);
        lines_.column("Cen.po rab.", member_value).decimals(2).width(10);
        lines_.column("Cena z.", member_cost).decimals(2).width(10);
        lines_.column("Komentarz", comment_on).width(40).whole();
        // The colour depends on selected_, not on the line alone, so the list must be reloaded
        // whenever another code is chosen.
        lines_.colour([this](const OrderLine& line) { return line.ssl == selected_.ssl ? marked_line : plain_line; });
        lines_.identify_by(source_of);
        lines_.on_current([this] { choose_line(); });
        lines_.on_click([this] { choose_line(); });
    }

    // The fields are bound to typed_, and so show whatever show_code puts there. The button beside
    // the code recodes a single line, while the main button at the bottom acts on the whole code.
    Item details() {
        const auto price_caption = [this] {
            return selected_.collective ? "Cena operacji zbiorczej" : "Suma cen kodu uszkodzenia";
        };
        return Fields{
            {"Kod uszkodzenia", Row{field("pole_ssl", typed_.code).like(&ZlecDod::ssl).upper(),
                                    button("bt_kod", "zapisz kod po zmianie", [this] { recode(); })}},
            {label("lab_cena", price_caption).width(24),
             field("pole_cena", typed_.price)
                 .width(9, 2)
                 .range(0, 999999.99_d)
                 .shown_width(14)  // a code's sum may be a seven-digit credit
                 .unit("zł")},
            {"&Opis operacji zbiorczej", field("pole_opis_1", typed_.opis_1).like(&ZlecDod::opis_1)},
            {{}, field("pole_opis_2", typed_.opis_2).like(&ZlecDod::opis_2)},
        };
    }

    QString action_caption() const {
        return selected_.collective ? "Zdejmij status operacji zbiorczej" : "Ustaw ten kod jako operację zbiorczą";
    }

    // Reads labour and parts again rather than adjusting the lists, so that codes, sums and lines
    // all come from the same reading. The final choose_line brings the code and the fields in line
    // with the first row; without any lines it empties to_recode_.
    void load() {
        const OrderLines lines = lines_by_damage_code(list_labour(ctx, terms_).lines, list_parts(ctx, terms_).lines);
        codes_.set_rows(damage_codes(lines));
        lines_.set_rows(lines);
        lines_.select_first();
        choose_line();
    }

    // Replaces everything typed: the price becomes the one proposed for this code and both
    // descriptions are cleared. Text typed for one code is therefore lost on moving to another.
    // The reload recolours the lines for the new selected_.
    void show_code(const DamageCode& code) {
        selected_ = code;
        typed_ = {code.ssl, code.proposed_price(), {}, {}};
        lines_.reload();
    }

    void choose_code(const DamageCode& code) {
        show_code(code);
        lines_.select_where([&](const OrderLine& line) { return line.ssl == code.ssl; });
    }

    // Takes a copy of the line, so the choice survives later movement in the list. The details
    // change only if a code equal to the line's own is found in the list of codes.
    void choose_line() {
        to_recode_ = lines_.current();
        if (to_recode_ && codes_.select_where([this](const DamageCode& code) { return code.ssl == to_recode_->ssl; }))
            show_code(*codes_.current());
    }

    // Passes on the one chosen line, not all the lines of its code, along with the code in the
    // field. The form stays open, so several lines can be recoded in turn, each followed by a
    // fresh load.
    void recode() {
        if (!to_recode_) return;
        change_damage_code(ctx, terms_.order, *to_recode_, typed_.code);
        load();
    }

    // The selected code decides which of the two is done, but the code acted on is the one in the
    // field. If collective code A is selected and the field is changed to B, B is passed for
    // dissolving. The cost always comes from the selected code's members. Unlike recode, this ends
    // the form.
    void set_or_dissolve() {
        // A typed code without lines has nothing to dissolve, and that is done too.
        if (selected_.collective)
            dissolve_collective(ctx, terms_.order, typed_.code);
        else
            make_collective(ctx, terms_.order, typed_, selected_.members_cost);
        ui::say("Status został zmieniony", "Gotowe...", 4s);
        accept();
    }

    const EditorTerms terms_;
    ui::Grid<DamageCode> codes_{"Grid1"};
    ui::Grid<OrderLine> lines_{"Grid2"};
    // Kept apart from typed_, so that typing does not change the captions, the colours of the
    // lines or the choice between setting and dissolving.
    DamageCode selected_;
    CollectiveOperation typed_;
    /// The line last chosen in the list of lines; choosing a code does not change it.
    std::optional<OrderLine> to_recode_;
};

}  // namespace

void oper_zb(Context& ctx, const EditorTerms& terms) { DamageCodesForm(ctx, terms).run(); }

}  // namespace vuk::orders
