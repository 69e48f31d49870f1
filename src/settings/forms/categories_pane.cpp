/*
 * Order categories are listed in a grid and edited through one draft that the fields below it are
 * bound to. Choosing a row copies it into the draft; adding starts from a blank draft, correcting
 * keeps the copied one. The pane's mode decides which buttons and fields are open, and on saving
 * it also decides whether the draft is added or corrected. After a save or a removal the list is
 * read again and the draft refilled from its current row. The default categories of parts issues
 * bypass the draft and are bound straight to the station settings.
 */
#include "settings/forms/categories_pane.h"

namespace vuk::settings {

// The fields keep references into `stations`, so it must outlive the pane.
CategoriesPane::CategoriesPane(Context& ctx, VukSettings& stations) : Pane(ctx, "kategorie") {
    // Runs before the query is set below, so that the list can already show the categories it
    // ensures.
    ensure_basic_categories(ctx);
    list_.column("Kod", &Deks::kod);
    list_.column("Opis kategorii", &Deks::opis).stretch();
    list_.column("Typy zleceń", &Deks::typy_zl);
    list_.column("Serwisy", &Deks::lista_sr);
    list_.column("Kod RW", &Deks::kod_rw);
    list_.column("Koszt", &Deks::to_koszt).centred();
    list_.column("Uwagi", &category_remarks);
    list_.on_current([this] { show_current(); });
    list_.on_click([this] { show_current(); });
    list_.set_query(order_categories(ctx));

    layout(Column{
        list_,
        pages("pg_kats", {{"page_kat", "Kategorie zleceń", details()},
                          {"page_rw", "Kategorie wydań RW", issue_categories(stations)}}),
        Row{button("bt_kat_add", "&Dodaj nową", [this] { add(); }).in_browse(),
            button("bt_kat_edit", "&Koryguj", [this] { correct(); }).in_browse(),
            button("bt_kat_save", "&Zapisz", [this] { save(); }).in_edit(),
            button("bt_kat_del", "&Usuń", [this] { archive(); }).in_browse()},
    });
    // Sets the first mode, and fills the draft even when the list is empty.
    show_current();
}

// A tick goes through the draft's own methods instead of a bound field. The control's name takes
// the letter in lower case: 'P' gives "ch_p".
ui::Check& CategoriesPane::type_box(QChar order_type, const QString& caption) {
    const auto serves = [=, this] { return draft_.serves(order_type); };
    const auto tick = [=, this](bool ticked) { draft_.set_serves(order_type, ticked); };
    return check(QString("ch_") + order_type.toLower(), caption, serves, tick).in_edit();
}

ui::Item CategoriesPane::details() {
    // The fields stay bound to this row for the life of the pane. That holds because a new choice
    // is assigned into `draft_`, which replaces the contents and not the object.
    Deks& row = draft_.row;
    // Both cost boxes share the one field `sys_kst`, so at most one of them is ticked: ticking the
    // second writes "VUK" over "JAQ", and unticking leaves the field empty.
    const auto cost_box = [&](const QString& name, const QString& caption, const QString& system) -> Item {
        return check(name, caption, row.sys_kst).values(system, "").in_edit().enabled_when([this] {
            return draft_.may_charge_costs();
        });
    };
    // The code can be typed only for a new category; a correction leaves it as it is.
    const auto is_new = [this] { return mode() == ui::Mode::New; };
    return Row{
        Fields{
            {"Kod kategorii", field("kat_kod", row, &Deks::kod).range(0, 9999).editable_when(is_new)},
            {"Opis kategorii", field("kat_opis", row, &Deks::opis).in_edit()},
            {"Serwisy", field("kat_serwisy", row, &Deks::lista_sr).in_edit()},
            {"Sztywny kod RW (lub zero)",
             Row{field("kat_rw", row, &Deks::kod_rw).range(0, 9999).in_edit(),
                 check("ch_koszt", "tylko koszt", row.to_koszt).values("T", "").in_edit()}},
        },
        Group{"Dotyczy zleceń typu:",
              Fields{
                  {type_box(u'P', "P - płatnych"), type_box(u'S', "S - szybki serwis")},
                  {type_box(u'G', "G - gwarancynych typu G"), type_box(u'C', "C - gwarancyjnych typu C")},
                  {Item(), check(
                               "ch_aks", "rozliczenie akcji serwisowych", [&row] { return row.gwr_aks == "T"; },
                               [this](bool ticked) { draft_.set_settles_campaigns(ticked); })
                               .in_edit()
                               .enabled_when([this] { return draft_.may_settle_campaigns(); })},
                  {type_box(u'B', "B - bezpłatnych / wewnętrznych"),
                   cost_box("ch_jaq", "obciąża koszty sprzedaży pojazdów", "JAQ")},
                  {Item(), cost_box("ch_vuk", "obciąża koszty serwisu", "VUK")},
              }},
    };
}

// These fields do not depend on the pane's mode and can be changed while the list is only browsed.
// The pane's own save button does not write them.
ui::Item CategoriesPane::issue_categories(VukSettings& stations) {
    return Row{
        Fields{
            {"Zlecenia płatne", field("vuk_kat_p", stations.vuk_kat_p).width(4).range(0, 9999)},
            {"bezpłatne:", field("vuk_kat_b", stations.vuk_kat_b).width(4).range(0, 9999)},
            {"gwarancyjne (G):", field("vuk_kat_g", stations.vuk_kat_g).width(4).range(0, 9999)},
            {"gwarancyjne (C):", field("vuk_kat_c", stations.vuk_kat_c).width(4).range(0, 9999)},
        },
        Group{"UWAGA", label("lab_uwaga",
                             "domyślne kategorie RW zostaną przydzielone tym\n"
                             "zleceniom, których kategoria nie wymusza\n"
                             "sztywnego kodu RW i będą mogły być zmienione\n"
                             "przez magazyniera podczas wystawiania RW.")},
    };
}

void CategoriesPane::show_current() {
    // Whatever was typed but not saved is dropped here, also when the user clicks a row during an
    // edit. With no current row the draft becomes an empty category.
    draft_ = CategoryDraft(list_.current().value_or(Deks()));
    set_mode(ui::Mode::Browse);
}

void CategoriesPane::add() {
    draft_ = CategoryDraft::blank();
    set_mode(ui::Mode::New);
    focus("kat_kod");
}

void CategoriesPane::correct() {
    // Without a current row the draft is empty, and there would be nothing to correct.
    if (!list_.has_current()) return;
    set_mode(ui::Mode::Correct);
    focus("kat_opis");
}

void CategoriesPane::save() {
    // The mode must be read before `show_current` sets it back to Browse. The returned row is what
    // the reloaded list is then asked to select, so that a new category becomes the current one
    // and not whichever row stood there before.
    const Deks saved = mode() == ui::Mode::New ? add_category(ctx, draft_) : correct_category(ctx, draft_);
    list_.reload();
    list_.select(saved);
    show_current();
}

void CategoriesPane::archive() {
    const auto category = list_.current();
    // A category already marked "T" is passed over without a question. A confirmed one is handed
    // to `archive_category`, although the question speaks of deleting.
    if (category && category->archiw != "T" &&
        ui::ask("Czy jesteś przekonany, że naprawdę chcesz usunąć tę kategorią?!",
                "USUWANIE KATEGORII (" + str(category->kod, 4) + ")")) {
        archive_category(ctx, *category);
    }
    list_.reload();
    show_current();
}

}  // namespace vuk::settings
