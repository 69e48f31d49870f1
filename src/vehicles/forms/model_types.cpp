// "Typy modelowe": picks a model type, and keeps the list of them.
#include "vehicles/rules/model_types.h"

#include "screens/orders.h"
#include "screens/screen.h"
#include "screens/vehicles.h"

namespace vuk::vehicles {

namespace {

// Keeps a working copy, `type_`, beside the list. `show_current()` copies the current row into it
// and returns to browsing; adding and correcting change only that copy, until `save()` stores it,
// reloads the list and moves to the stored row. The caller reads the result with `code()` after
// the form has run.
class ModelTypesForm : public Screen {
public:
    ModelTypesForm(Context& ctx, const QString& start_code) : Screen(ctx, "get_mdl", "Typy modelowe") {
        set_up_list();
        layout(Column{
            Row{field("pole_seek", sought_)
                    .width(6)
                    .upper()
                    .steers(list_)
                    .on_edit([this] { go_to(search_model_type(this->ctx, sought_)); })
                    .on_enter([this] { accept(); }),
                Stretch{}},
            list_,
            Group{details(), edit_buttons()},
            Buttons{button("bt_ok", "&OK", [this] { accept(); }).primary(), cancel_button()},
        });
        set_size(1180, 560);
        // Runs last, since it needs the rows loaded by `set_up_list()`. Without a starting code
        // the list's own current row is shown.
        go_to(start_code.isEmpty() ? list_.current() : find_model_type(ctx, start_code));
    }

    // Taken from the working copy and trimmed, so a code of spaces alone counts as empty, both in
    // `save()` and for the caller.
    QString code() const { return type_.kod.trimmed(); }

private:
    void set_up_list() {
        list_.column("Kod", &TypyMdl::kod);
        list_.column("Opis ", &TypyMdl::opis).width(40).stretch();
        list_.column("Model", &TypyMdl::model);
        list_.column("Wersja", &TypyMdl::wersja);
        list_.column("Paliwo", &TypyMdl::paliwo);
        list_.column("Pojemn.", &TypyMdl::pojemnosc).blank_zero();
        list_.column("Stw.", &TypyMdl::stawka).centred();
        list_.column("Kod silnika", &TypyMdl::kod_silnik);
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.on_activate([this] { accept(); });
        // The query is set after the columns and handlers, so that both are in place when rows
        // arrive.
        list_.set_query(model_types(ctx));
    }

    Item details() {
        // The code can be typed only for a new type. A correction therefore cannot turn into a
        // change of code.
        const auto is_new = [this] { return mode() == ui::Mode::New; };
        return Fields{
            // A description in capitals is wider than forty average letters.
            {"Typ modelowy", field("pole_mdl", type_, &TypyMdl::kod).upper().editable_when(is_new), "Opis typu",
             field("pole_opis", type_, &TypyMdl::opis).shown_width(42).whole().in_edit()},
            {"Model", field("pole_model", type_, &TypyMdl::model).in_edit(), "Wersja",
             field("pole_wersja", type_, &TypyMdl::wersja).in_edit()},
            {"Paliwo", field("pole_paliwo", type_, &TypyMdl::paliwo).in_edit(), "Poj.siln.",
             field("pole_poj", type_, &TypyMdl::pojemnosc).in_edit().unit("cm3")},
            {"Kod siln.", field("pole_kds", type_, &TypyMdl::kod_silnik).in_edit(), "Kod stawki",
             field("pole_stw", type_, &TypyMdl::stawka)
                 .in_edit()
                 .read_only()
                 .picker("bt_st", [this] { pick_rate(); })
                 .unit("dla zlec.płatnych")},
        };
    }

    Item edit_buttons() {
        return Row{
            button("bt_add", "&Dodaj nowy", [this] { add(); }).in_browse(),
            button("bt_edit", "&Koryguj", [this] { correct(); }).in_browse(),
            button("bt_save", "&Zapisz", [this] { save(); }).in_edit(),
            button("bt_del", "&Usuń", [this] { remove(); }).in_browse(),
        };
    }

    // The details are refreshed explicitly, so they match the list's current row even when nothing
    // was found and `type` is empty.
    void go_to(const std::optional<TypyMdl>& type) {
        list_.select(type);
        show_current();
    }

    void show_current() {
        // An empty list gives a blank type, so the details never keep those of a row that is gone.
        type_ = list_.current().value_or(TypyMdl());
        set_mode(ui::Mode::Browse);
    }

    /// The other details stay, as a starting point.
    void add() {
        // Only the code is cleared, because the new type needs its own.
        type_.kod.clear();
        set_mode(ui::Mode::New);
        focus("pole_mdl");
    }

    void correct() {
        set_mode(ui::Mode::Correct);
        focus("pole_opis");
    }

    /// The rate table leaves its choice, or the code shown, as the current rate code; one it does not offer is blanked.
    void pick_rate() {
        screens::stw_cen(ctx, type_.stawka);
        // Assigned from right to left: the checked code goes back into the shared buffer first and
        // then into the type, so the two always agree.
        type_.stawka = ctx.glob_st_k = model_rate_code(ctx.glob_st_k);
    }

    void save() {
        // Without a code nothing is stored, and the form stays in edit with what was typed.
        if (code().isEmpty()) return;
        // The type that the save returns, not the working copy, is looked up after the reload.
        const TypyMdl saved = save_model_type(ctx, type_);
        list_.reload();
        go_to(saved);
    }

    void remove() {
        // The row is copied before the question, so the type deleted is the one that was current
        // when the button was pressed.
        const auto type = list_.current();
        if (!type) return;
        if (!ui::ask("Czy jesteś przekonany, że naprawdę chcesz usunąć tę kategorią?!", "USUWANIE KATEGORII")) return;
        delete_model_type(ctx, *type);
        list_.reload();
        show_current();
    }

    ui::Grid<TypyMdl> list_{"Grid1"};
    TypyMdl type_;
    QString sought_;
};

}  // namespace

}  // namespace vuk::vehicles

std::optional<QString> vuk::screens::get_mdl(Context& ctx, const QString& start_code) {
    // Comes before the form, whose constructor already reads the list.
    vehicles::ensure_base_model_type(ctx);
    vehicles::ModelTypesForm form(ctx, start_code);
    // The code chosen, or an empty one after "Rezygnacja", stays as the current model type.
    ctx.glob_mdl = form.run() ? form.code() : QString();
    // An accepted form can also give an empty code, for instance with an empty list, and counts as
    // no choice, just like a cancelled one.
    if (ctx.glob_mdl.isEmpty()) return std::nullopt;
    return ctx.glob_mdl;
}
