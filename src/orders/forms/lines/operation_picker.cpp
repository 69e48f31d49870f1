// "Katalog operacji": picks one of the workshop's own operations, or enters a new one on the spot.
#include "lib/labour.h"
#include "orders/forms/lines/line_pickers.h"
#include "orders/rules/lines/local_operations.h"
#include "platform/base/text.h"
#include "screens/orders.h"

namespace vuk::orders {

namespace {

// Works in two modes. While browsing, it returns the code of the current row; after Insert it
// shows the entry fields, and confirming saves the new operation and returns its code. Both ways
// end in choose(), which fills `chosen` for get_usl().
class OperationPicker : public Screen {
public:
    OperationPicker(Context& ctx, QString start_code, QString model_type)
        : Screen(ctx, "get_usl", "Katalog operacji"),
          start_code_(std::move(start_code)),
          model_type_(std::move(model_type)) {
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        highlight_focus();
        set_up_list();
        layout(Column{
            Row{label("lab_head", "Katalog lokalny").bold(), Stretch{}, "&Szukaj",
                field("pole_seek", sought_).shown_width(30).steers(list_).on_edit([this] { seek(); }).on_enter([this] {
                    confirm();
                }),
                button("bt_seek", "szukaj", [this] { search_on(); }).enabled_when([this] {
                    return !is_blank(sought_);
                })},
            list_,
            box(Group{entry_fields()}, "entry").visible_when([this] { return editing(); }),
            Buttons{label("lab_info", [this] { return hint(); }), Stretch{},
                    button(
                        "bt_ok", [this] { return editing() ? "&zapisz" : "&OK"; }, [this] { confirm(); })
                        .primary()
                        .enabled_when([this] { return may_confirm_; }),
                    cancel_button()},
        });
        shortcut(Qt::Key_Insert, [this] { start_entry(); });
        set_size(1100, 620);
        // Needs the query from set_up_list() to be in place. Without a code that begins like
        // start_code_, nothing is selected here.
        if (const auto first = operation_by_code_start(ctx, start_code_)) list_.select(*first);
    }

    QString chosen;

private:
    void set_up_list() {
        list_.column("Kod", &Operacje::kod);
        list_.column("Stat.", &Operacje::status).centred();
        // Room for both description lines at their full width, growing for lines in capitals; the list scrolls
        // sideways rather than cut them.
        const auto both_lines = [](const Operacje& row) { return join_filled({row.opis_1, row.opis_2}); };
        list_.column("Opis", both_lines).width(2 * db::field_of(&Operacje::opis_1).width + 1).whole();
        list_
            .column("Wycena dla: [" + pad_right(model_type_, 6) + "]",
                    [this](const Operacje& row) { return get_cu(ctx, row.kod, model_type_, ctx.glob_st_k); })
            .width(54);
        // Moving through the list while the entry fields are open loads them anew from the row,
        // through show_current().
        list_.on_current([this] { show_current(); });
        // Activating a row gives its code directly, without passing through confirm().
        list_.on_activate([this](const Operacje& row) { choose(row.kod); });
        list_.set_query(ctx.table<Operacje>().order_by(Operacje::by::oper1));
    }

    Item entry_fields() {
        // Runs at each edit of the code and decides whether the entry may be confirmed: a code
        // that is already taken blocks both the button and confirm().
        const auto check_code = [this] { may_confirm_ = is_free_operation_code(ctx, entry_.kod); };
        return Fields{
            {"Kod", Row{field("pole_kod", entry_.kod).like(&Operacje::kod).upper().on_edit(check_code), "Kod modelu",
                        field("pole_mdl", model_type_).width(6).read_only()}},
            {"Opis", field("pole_opis_1", entry_.opis_1).like(&Operacje::opis_1).stretch()},
            {Item{}, field("pole_opis_2", entry_.opis_2).like(&Operacje::opis_2).stretch()},
            {"Status:", Row{radios("opc_typ", entry_.status)
                                .options({{LineKind::Labour, "usługa"},
                                          {LineKind::Material, "materiał"},
                                          {LineKind::Correction, "płatność-upust"}}),
                            label("lab_typ", [this] { return entry_.status; }).bold().width(4), "Maks.rabat:",
                            field("pole_rabat", entry_.max_rab).width(5, 1).range(0, 999.9_d).unit("%")}},
            {"Il.rbg", Row{field("pole_rbg", entry_.jednostki).width(7, 3), "Stw.",
                           field("pole_stw", entry_.stawka).width(1).upper(), "Kwota",
                           field("pole_kwota", entry_.kwota).width(9, 2).unit("zł"), "Stawka mech.",
                           field("pole_stw_m", entry_.stawka_m)
                               .width(1)
                               .read_only()
                               .picker("bt_stw_m", [this] { pick_rate(); })}},
        };
    }

    QString hint() const {
        return editing() ? "Podaj kod i treść nowej operacji, i wciśnij 'zapisz'..." : "INSERT - dodaj nową operację";
    }

    // Does nothing while browsing. During an entry it replaces the whole of entry_, including what
    // was already typed.
    void show_current() {
        if (const auto row = list_.current(); row && editing()) entry_ = operation_entry(ctx, *row, model_type_);
    }

    // Runs at each edit of the search text. A code that begins with the text wins; failing that, a
    // description that does. The list is sorted by whichever key was tried last, so the rows that
    // follow the match are its neighbours in that order.
    void seek() {
        from_top_ = true;
        auto found = operation_by_code_start(ctx, sought_);
        list_.order_by(found ? Operacje::by::oper1 : Operacje::by::oper2);
        if (!found) found = operation_by_description_start(ctx, sought_);
        // With no match the current row stays, but the list is already sorted by description.
        if (!found) return;
        list_.select(*found);
        show_current();
    }

    /// After the last match one press only goes back to the top.
    void search_on() {
        const auto current = list_.current();
        // No current row after a search means that the last one ran out of matches. With two
        // matches A and B, the presses give A, B, nothing, a bare reset, and then A again.
        if (!from_top_ && !current) {
            from_top_ = true;
            return;
        }
        const ui::WaitNotice notice("Wyszukiwanie czynności wg klucza, czekaj...");
        // The search starts behind the current row, so that a repeated press moves on instead of
        // finding the same row. It follows the order that seek() has set.
        list_.select(operation_containing(from_top_ ? list_.query() : list_.query().after(*current), sought_));
        from_top_ = false;
        show_current();
    }

    /// A new operation starts from the description of the current row.
    void start_entry() {
        if (editing()) return;
        // If the code that the caller came with is already in the catalogue, that operation is
        // loaded instead. A recno of 0 means that there is none.
        const Operacje existing = catalogue_operation(ctx, start_code_.trimmed());
        if (existing.recno != 0) {
            entry_ = operation_entry(ctx, existing, model_type_);
        } else {
            const Operacje row = list_.current().value_or(Operacje());
            // Just the code and the two descriptions are set; status, rates and amounts keep what
            // entry_ holds. An empty list supplies a default row.
            std::tie(entry_.kod, entry_.opis_1, entry_.opis_2) = std::tie(start_code_, row.opis_1, row.opis_2);
        }
        set_mode(ui::Mode::New);
        focus("pole_kod");
    }

    // stw_cen() returns nothing when the table is left without a choice, and the old rate code
    // then stays.
    void pick_rate() {
        entry_.stawka_m = screens::stw_cen(ctx, entry_.stawka_m).value_or(entry_.stawka_m);
        // The pricing column is worked out with ctx.glob_st_k, which stw_cen() sets, so the rows
        // have to be computed again.
        list_.reload();
    }

    void confirm() {
        // Enter in the search field comes here without the button, so the button's disabled state
        // is not enough.
        if (!may_confirm_) return;
        // Without a current row the code comes from a default Operacje; get_usl() turns a blank
        // code into no choice.
        choose(editing() ? save_operation_entry(ctx, entry_, model_type_) : list_.current().value_or(Operacje()).kod);
    }

    void choose(const QString& code) {
        chosen = code;
        accept();
    }

    QString start_code_, model_type_;
    QString sought_;
    // True when the next search_on() is to start at the first row. Any edit of the search text
    // sets it again.
    bool from_top_ = true;
    // Starts true, so that a row can be chosen before any entry; it is worked out anew when the
    // code field is edited.
    bool may_confirm_ = true;
    OperationEntry entry_;
    ui::Grid<Operacje> list_{"Grid1"};
};

}  // namespace

// Gives nothing both when the form was cancelled and when the chosen code is blank, so a caller
// that gets a value has a code that is not blank.
std::optional<QString> get_usl(Context& ctx, const QString& start_code, const QString& model_type) {
    OperationPicker form(ctx, start_code, model_type);
    if (!form.run() || is_blank(form.chosen)) return std::nullopt;
    return form.chosen;
}

}  // namespace vuk::orders
