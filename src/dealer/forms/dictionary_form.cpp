// "Słownik": the damaged words from the maker's tools and their translations.
#include "dealer/forms/dictionary_form.h"

#include "dealer/rules/dictionary.h"

namespace vuk::dealer {

namespace {

class DictionaryForm : public Screen {
public:
    explicit DictionaryForm(Context& ctx) : Screen(ctx, "slownik", "Słownik") {
        list_.column("Wersja oryginalna", &Dict::tekst_brd).whole().stretch();
        list_.column("Tłumaczenie", &Dict::tekst_pl).whole().stretch();
        list_.column("Rejestrował", &Dict::user_rej);
        list_.column("dnia", &Dict::time_rej);
        list_.column("Tłumaczył", &Dict::user_trn);
        list_.column("dnia", &Dict::time_trn);
        list_.column("Poprawił", &Dict::user_pop);
        list_.column("dnia", &Dict::time_pop);
        list_.colour(
            [](const Dict& entry) { return is_untranslated(entry) ? QColor(255, 255, 0) : QColor(240, 240, 240); });
        list_.exact_colours();
        list_.identify_by([](const Dict& entry) { return entry.recno; });
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        layout(Column{
            list_,
            Fields{{"Wersja oryginalna", field("pole_org", shown_.tekst_brd).width(40).stretch().read_only()},
                   {"Tłumaczenie", field("pole_pl", translation_).width(40).stretch()}},
            Buttons{
                button("bt_save", "zapisz zmiany", [this] { save(); }).primary(),
                button("bt_del", "usuń wpis", [this] { remove(); }),
                button(
                    "bt_filter", [this] { return untranslated_only_ ? "pokaż wszystkie" : "tylko nieprzetłumaczone"; },
                    [this] { switch_filter(); }),
                Stretch{}, cancel_button()},
        });
        set_size(1000, 600);
        reload();
    }

private:
    void reload() {
        list_.set_rows(dictionary(ctx, untranslated_only_));
        if (!list_.select(shown_)) list_.select_first();
        show_current();
    }

    void show_current() {
        shown_ = list_.current().value_or(Dict());
        translation_ = shown_.tekst_pl;
    }

    void save() {
        if (shown_.recno == 0) return;
        translate(ctx, shown_, translation_);
        reload();
    }

    void remove() {
        if (shown_.recno == 0) return;
        delete_word(ctx, shown_);
        reload();
    }

    void switch_filter() {
        untranslated_only_ = !untranslated_only_;
        reload();
    }

    ui::Grid<Dict> list_{"Grid1"};
    Dict shown_;
    QString translation_;
    bool untranslated_only_ = false;
};

}  // namespace

void slownik(Context& ctx) { DictionaryForm(ctx).run(); }

}  // namespace vuk::dealer
