// "Kategorie dokumentów": the categories of one symbol of the warehouse's documents, to pick, add, correct or archive.
#include "hox/rules/doc_categories.h"
#include "hox/rules/line_stores.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

using ui::Mode;

/// An account of the fourth and fifth class: three digits, four characters and six characters, such as
/// "402-0000-000000". The dashes may be typed or left to the field, but only where they stand.
const QString account_pattern = "[0-9]{0,3}|[0-9]{3}-?[^-]{0,4}|[0-9]{3}-?[^-]{4}-?[^-]{0,6}";

/// Puts the dashes of such an account in their places, so that its 13 characters may be typed in a row.
QString with_account_dashes(QString account) {
    // Dashes already there come out first, so an account typed with them, without them or with
    // only one ends up the same, and running this again changes nothing.
    account.remove(u'-');
    // The order matters, as position 8 already counts the first dash: "4020000000000" becomes
    // "402-0000000000" and then "402-0000-000000". An account of just three digits gets no dash
    // until a fourth character follows.
    for (const int dash : {3, 8})
        if (account.size() > dash) account.insert(dash, u'-');
    return account;
}

// Browsing and editing share one set of fields, all bound to `draft_`. The current row is copied
// into the draft, `begin` opens it for editing, and `save` stores it and goes back to browsing.
// The result is left in `chosen` for the caller to read after the form has run.
class CategoriesForm : public Screen {
public:
    CategoriesForm(Context& ctx, Warehouse warehouse, const QString& symbol, const QString& scope)
        : Screen(ctx, "get_kat", "Kategorie dokumentów - dokumenty " + symbol),
          warehouse_(std::move(warehouse)),
          symbol_(symbol),
          scope_(scope) {
        set_up_list();
        const bool transfers = symbol.left(2) == "MM";
        const bool issues = symbol == "RW";
        layout(Column{
            Row{label("lab_typ", symbol + (scope.isEmpty() ? QString() : "   (" + scope + ")")).bold(), Stretch{},
                check("ch_arch", "pokaż również archiwalne", with_archived_).on_change([this] {
                    // The filter is replaced as a whole, and `list` has to follow, since the grid
                    // does not read the filter by itself.
                    filter_ = {symbol_, scope_, with_archived_};
                    list();
                }),
                check("ch_all", "pokaż wszystkie", all_).on_change([this] {
                    filter_ = {symbol_, all_ ? QString() : scope_, all_};
                    list();
                })},
            list_,
            Group{"Kategoria",
                  Fields{
                      {"Kod kategorii", field("pole_kod", draft_.kod).width(4).editable_when(in_mode(Mode::New)),
                       "Opis kategorii", field("pole_nazwa", draft_.nazwa).stretch().in_edit()},
                      {"Konto", field("pole_konto", draft_.konto).width(15).in_edit(), "Konto - 4",
                       account_field("pole_konto4", draft_.konto_4)},
                      {"Konto - 5", account_field("pole_konto5", draft_.konto_5)},
                      {"Opis", memo("pole_koment", draft_.koment).lines(2, true).in_edit()},
                  }},
            box(Row{"Dla MM- realizuj zamówienia klienta nr:",
                    field("pole_ktr", draft_.kontrahent).blank_zero().width(6).in_edit(), Stretch{}})
                .visible_when([transfers] { return transfers; }),
            box(Row{check("ch_salon", "salon-doposażenie", showroom_)
                        .editable_when(in_mode(Mode::New))
                        .on_change([this] {
                            // A category holds one scope, so ticking one box clears the other;
                            // both may be clear.
                            if (showroom_) own_vehicles_ = false;
                        }),
                    check("ch_serwis", "serwis-pojazdy własne", own_vehicles_)
                        .editable_when(in_mode(Mode::New))
                        .on_change([this] {
                            if (own_vehicles_) showroom_ = false;
                        }),
                    Stretch{}})
                .visible_when([issues] { return issues; }),
            Buttons{button("bt_new", "załóż &nową", [this] { begin(Mode::New); }).in_browse(),
                    button("bt_kor", "s&koryguj", [this] { begin(Mode::Correct); }).in_browse().enabled_when([this] {
                        return list_.has_current();
                    }),
                    button("bt_zap", "&zapisz", [this] { save(); }).in_edit(),
                    button("bt_del", "&usuń", [this] { archive(); }).in_browse(), Stretch{},
                    button("bt_ok", "&OK", [this] { choose(); }).primary().in_browse(), cancel_button()},
        });
        set_size(900, 560);
        list();
    }

    // Stays empty unless `choose` accepts the form, which is how the caller tells a cancelled form
    // from a choice.
    std::optional<screens::ChosenCategory> chosen;

private:
    // The handler keeps a reference to the account itself, so it must be given something that
    // lives as long as the form, such as a member of `draft_`. Assigning a new row to `draft_`
    // does not break this, because the member stays in place.
    ui::Field& account_field(const QString& name, QString& account) {
        return field(name, account).width(15).upper().accepts(account_pattern).in_edit().on_edit([&account] {
            account = with_account_dashes(account);
        });
    }

    ui::Predicate in_mode(Mode wanted) const {
        return [this, wanted] { return mode() == wanted; };
    }

    void set_up_list() {
        list_.column("Kod", &ZofDek::kod);
        list_.column("Opis kategorii", &ZofDek::nazwa).whole().stretch();
        list_.column("Konto", &ZofDek::konto);
        list_.column("Konto-4", &ZofDek::konto_4);
        list_.column("Konto-5", &ZofDek::konto_5);
        list_.column("Uwagi", [](const ZofDek& row) { return is_archived(row) ? "kateg.archiwalna" : ""; });
        list_.column("Kontrahent", &ZofDek::kontrahent).blank_zero();
        list_.colour([](const ZofDek& row) { return is_archived(row) ? QColor(200, 200, 200) : QColor(); });
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.on_activate([this] { choose(); });
    }

    // New rows may leave another row current, or none, so the fields are refreshed at once.
    void list() {
        list_.set_rows(list_categories(warehouse_, filter_));
        show_current();
    }

    // Moving to another row while editing ends the edit and drops what was not saved. With no
    // current row the fields show an empty category.
    void show_current() {
        if (editing()) set_mode(Mode::Browse);
        draft_ = list_.current().value_or(ZofDek());
        showroom_ = draft_.zakres == CategoryScope::Showroom;
        own_vehicles_ = draft_.zakres == CategoryScope::OwnVehicles;
    }

    // Correcting needs no loading, since the draft already holds the current row. A new category
    // starts from a fresh draft with a proposed code, which is editable in this mode only and
    // therefore gets the focus.
    void begin(Mode mode) {
        if (mode == Mode::New) {
            draft_ = new_category(symbol_, proposed_category_code(warehouse_, symbol_));
            showroom_ = own_vehicles_ = false;
        }
        set_mode(mode);
        focus(mode == Mode::New ? "pole_kod" : "pole_nazwa");
    }

    void save() {
        // Neither the symbol nor the scope has a field bound to the draft, so both are filled in
        // here. The scope comes from the two boxes and is empty when neither is ticked.
        draft_.symbol = symbol_;
        draft_.zakres = showroom_ ? CategoryScope::Showroom : own_vehicles_ ? CategoryScope::OwnVehicles : "";
        // The mode is read here, before the switch to Browse, or a new category would be passed on
        // as a correction. An exception from saving leaves the form in editing with the draft
        // intact.
        const ZofDek saved = save_category(ctx, warehouse_, draft_, mode() == Mode::New);
        set_mode(Mode::Browse);
        list_.set_rows(list_categories(warehouse_, filter_));
        // The saved row is selected between filling the grid and `show_current`, so that the
        // fields show it and not the row that was current by chance.
        list_.select(saved);
        show_current();
        focus("Grid1");
    }

    void archive() {
        // No result is looked at, so only an exception from this call can stop the archiving, and
        // it does so before the user is asked.
        check_may_archive(ctx);
        const auto current = list_.current();
        if (!ui::ask("Na pewno przenieść tę kategorię do archiwum?", "Czy jesteś tego pewien?") || !current) return;
        archive_category(ctx, warehouse_, *current);
        list();
    }

    void choose() {
        const auto current = list_.current();
        // An archived category cannot be picked: the form just stays open. With no current row the
        // form is still accepted, with code 0 and an empty name.
        if (current && is_archived(*current)) return;
        chosen = screens::ChosenCategory{current ? current->kod : 0, current ? current->nazwa : QString()};
        accept();
    }

    Warehouse warehouse_;
    QString symbol_, scope_;
    // The initializer reads `symbol_` and `scope_`, so it must stay declared after them.
    CategoryFilter filter_{symbol_, scope_, false};
    bool with_archived_ = false, all_ = false;
    bool showroom_ = false, own_vehicles_ = false;
    // A copy of the current row: typing changes nothing in the grid until `save` has stored it and
    // read the list again.
    ZofDek draft_;
    ui::Grid<ZofDek> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::hox

std::optional<vuk::screens::ChosenCategory> vuk::screens::znajdz_kat(Context& ctx, const QString& symbol) {
    const auto warehouse = find_warehouse(ctx, hox::current_slot(ctx));
    if (!warehouse) {
        throw Refusal("Brak dostępu do listy kategorii RW w HOX - uruchom program ponownie...", "Nic z tego....", 4s);
    }
    // The empty scope means that the form's label shows the symbol alone and the first list is
    // asked for without a scope.
    hox::CategoriesForm form(ctx, *warehouse, symbol, {});
    form.run();
    return form.chosen;
}
