// `get_ktrg` picks and keeps the register's categories; `chn_kat` picks a sales document's accounting category.
#include "lib/codes.h"
#include "registers/rules/categories.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::registers {

namespace {

QString register_title(const QString& kind) {
    if (kind == CategoryKind::Firms) return "KATEGORIE - FIRMY";
    if (kind == CategoryKind::Persons) return "KATEGORIE - LUDZIE";
    return kind == CategoryKind::Vehicles ? "KATEGORIE - POJAZDY" : "KATEGORIE";
}

// The list and the entry fields share one window. The fields edit `shown_`, a copy of the current
// row, so nothing reaches the list until `save` has written it and reloaded.
class RegisterCategories : public Screen {
public:
    RegisterCategories(Context& ctx, const QString& kind) : Screen(ctx, "get_ktrg", register_title(kind)), kind_(kind) {
        without_close_box();
        list_.column("Kod", &Kategor::kod);
        list_.column("Opis", &Kategor::opis).stretch();
        list_.on_current([this] { show_current(); });
        // A click on the row that is already current brings its values back into the fields.
        list_.on_click([this] { show_current(); });
        list_.on_activate([this](const Kategor&) { accept(); });
        list_.set_query(categories_of(ctx, kind));

        // Code 0 stands for no category, so there is nothing to correct or choose while it is
        // shown.
        const auto has_category = [this] { return shown_.kod != 0; };
        layout(Column{
            list_,
            Group{Row{"Kod", field("pole_kod", shown_, &Kategor::kod).in_edit(), "Opis",
                      field("pole_opis", shown_, &Kategor::opis).in_edit()},
                  Row{entry_button("bt_new", "&Nowa", ui::Mode::New),
                      entry_button("bt_edit", "&Popraw", ui::Mode::Correct).enabled_when(has_category),
                      button("bt_save", "&Zapisz", [this] { save(); }).in_edit()}},
            Buttons{button("bt_ok", "&OK", [this] { accept(); }).primary().in_browse().enabled_when(has_category),
                    cancel_button()},
        });
        set_size(440, 420);
        show_current();
    }

    // The choice is the list's current row, not what stands in the fields. With no row it is the
    // code of an empty `Kategor`.
    int code() const { return list_.current().value_or(Kategor()).kod; }

private:
    /// Neither the window's frame nor a key closes it: it ends by a choice or by "Rezygnacja".
    void escape() override {}

    ui::Button& entry_button(const QString& name, const QString& caption, ui::Mode entry) {
        const auto begin = [this, entry] {
            // A new entry starts from empty fields, while a correction keeps the values of the
            // current row.
            if (entry == ui::Mode::New) shown_ = {};
            set_mode(entry);
            focus("pole_kod");
        };
        return button(name, caption, begin).in_browse().enabled_when([this] { return may_edit_categories(ctx); });
    }

    /// An entry goes on, with the values of the new row.
    void show_current() { shown_ = list_.current().value_or(Kategor()); }

    // The code in the field decides what happens. A new entry with a free code is saved at once,
    // and one with a code in use only after a question. A correction whose code was changed to one
    // that does not exist saves nothing and says so.
    void save() {
        // A new entry starts from an empty `Kategor`, so the kind has to be filled in before
        // saving.
        shown_.rodzaj = kind_;
        const bool exists = find_category(ctx, kind_, shown_.kod).has_value();
        const bool is_new = mode() == ui::Mode::New;
        // A refusal leaves the entry open with its values, so that another code can be typed.
        if (is_new && exists && !ui::ask("Podany kod kategorii już istnieje, zastąpić?", "Na pewno?")) return;
        if (is_new || exists) {
            const Kategor saved = save_category(ctx, shown_);
            // The list must be read again first, or a new category would not yet have a row to
            // select.
            list_.reload();
            list_.select(saved);
        } else {
            ui::notice("Nie ma kategorii o takim kodzie - nic nie zapisano.");
        }
        set_mode(ui::Mode::Browse);
        // After a correction that was not saved, this puts the current row's values back in place
        // of the typed ones.
        show_current();
    }

    const QString kind_;
    ui::Grid<Kategor> list_{"Grid1"};
    Kategor shown_;
};

// Paid and quick orders share one title, and an order type not named here gets the general one.
QString accounting_title(const QString& order_type) {
    if (is_paid_or_quick(order_type)) return "Kategorie - zlecenia płatne";
    if (is_warranty(order_type)) return "Kategorie - zlecenia gwarancyjne";
    return order_type == OrderType::Internal ? "Kategorie - zlecenia bezpłatne (wewnętrzne)" : "Kategorie";
}

class AccountingCategories : public Screen {
public:
    AccountingCategories(Context& ctx, const QString& order_type)
        : Screen(ctx, "chn_kat", accounting_title(order_type)) {
        list_.column("Kod", &Deks::kod);
        list_.column("Opis kategorii", &Deks::opis).stretch();
        list_.column("Typy zleceń", &Deks::typy_zl);
        list_.column("Kod RW", &Deks::kod_rw);
        list_.on_activate([this] { accept(); });
        // The list holds only the categories that allow this order type; it is filled once, before
        // the window is run.
        list_.set_rows(order_categories_allowing(ctx, order_type));
        layout(Column{list_, Buttons{button("bt_ok", "&OK", [this] { accept(); }).primary(), cancel_button()}});
        // Wide enough for a full description in capitals.
        set_size(680, 400);
    }

    int code() const { return list_.current().value_or(Deks()).kod; }

private:
    ui::Grid<Deks> list_{"Grid1"};
};

/// Code 0 is no category, and so no choice.
template <class Picker>
std::optional<int> pick_code(Context& ctx, const QString& letter) {
    // `letter` is a register kind for one picker and an order type for the other; each passes it
    // to its own query and title.
    Picker form(ctx, letter);
    // The accounting picker's OK has no condition, so it can be accepted with no row current; the
    // test for 0 turns that into no choice, just like cancelling.
    if (!form.run() || form.code() == 0) return std::nullopt;
    return form.code();
}

}  // namespace

}  // namespace vuk::registers

std::optional<int> vuk::screens::get_ktrg(Context& ctx, const QString& kind) {
    return registers::pick_code<registers::RegisterCategories>(ctx, kind);
}

std::optional<int> vuk::screens::chn_kat(Context& ctx, const QString& order_type) {
    return registers::pick_code<registers::AccountingCategories>(ctx, order_type);
}
