/*
 * Edits one filter and hands it on when asked. The controls write to filter_, while applied_ keeps
 * the copy last given to `apply`, so choices have no effect on the list until bt_flt is pressed.
 * show_choices brings the advisers back from applied_ and derives the class radio from filter_.
 */
#include "orders/forms/board/filter_pane.h"

namespace vuk::orders::board {

FilterPane::FilterPane(Context& ctx, std::function<void(const ExtraFilter&)> apply) : Pane(ctx, "filtr") {
    const auto set_filter = [this, apply] { apply(applied_ = filter_); };
    layout(Column{
        label("lab_filtr", "Filtr wyświetlanych zleceń").bold(),
        kinds(),
        classes(),
        advisers(),
        Buttons{button("bt_flt", "&Ustaw filtr", set_filter).primary()},
    });
}

void FilterPane::show_choices() {
    filter_.dor_1 = applied_.dor_1;
    filter_.dor_2 = applied_.dor_2;
    one_class_ = filter_.klasa != ExtraFilter::any_class;
}

// Clearing filter_ also clears the advisers, so show_choices must follow to restore them from
// applied_. `apply` isn't called here.
void FilterPane::reset_vehicles() {
    filter_ = {};
    show_choices();
}

ui::Item FilterPane::kinds() {
    const auto kind = [this](QChar letter, const char* caption) -> Item {
        return check(
            QString("ch_") + letter.toLower(), caption, [this, letter] { return filter_.rodzaj.contains(letter); },
            [this, letter](bool wanted) { filter_.set_kind(letter, wanted); });
    };
    return Group{"- rodzaj pojazdu",
                 Row{kind(u'O', "Osobowe"), kind(u'D', "Dostawcze"), kind(u'C', "Ciężarowe"), kind(u'I', "Inne"),
                     field("pole_rodzaj", std::as_const(filter_.rodzaj)).width(5)}};
}

ui::Item FilterPane::classes() {
    const auto offered = [this] {
        std::vector<ui::Option> options;
        for (const QString& text : vehicle_classes(ctx)) options.emplace_back(text.left(3), text);
        return options;
    };
    // "Wszystkie" drops the class at once. "Wskazana" merely enables the list: until a class is
    // picked, filter_.klasa stays any_class, and show_choices would turn the radio back to
    // "Wszystkie".
    const auto set_scope = [this](bool one) {
        one_class_ = one;
        if (!one) filter_.klasa = ExtraFilter::any_class;
    };
    return Group{
        "- klasa pojazdu",
        Row{radios("op_klasa", one_class_, set_scope).options({{false, "Wszystkie"}, {true, "Wskazana"}}),
            choice("lista_klas", filter_.klasa)
                .options_from(offered)
                .shown_width(22)
                .rows_shown(30)
                .enabled_when([this] { return one_class_; }),
            field("pole_klasa", std::as_const(filter_.klasa)).width(4)},
    };
}

ui::Item FilterPane::advisers() {
    // The hint stands once, between the two advisers.
    const QString hint = "(lub 9999 wszyscy)";
    return Group{Fields{
        {"- doradca otwierający zlecenie", field("pole_dor_1", filter_.dor_1).width(4).unit(hint)},
        {"- doradca zamykający zlecenie", field("pole_dor_2", filter_.dor_2).width(4)},
    }};
}

}  // namespace vuk::orders::board
