// The dictionaries' page "Katalog operacji": the workshop's operations and their pricing on every model type.
#include "dealer/forms/imports.h"
#include "dealer/rules/operations.h"
#include "lib/vat.h"
#include "screens/dealer.h"
#include "screens/main_page.h"
#include "screens/orders.h"
#include "screens/vehicles.h"

namespace vuk::dealer {

namespace {

QString per_hour(Decimal rate) { return rate.text(2) + " zł / rbg"; }

class OperationsPage : public MainPage {
public:
    explicit OperationsPage(Context& ctx) : MainPage(ctx, "katalog_operacji") {
        set_up_operations();
        set_up_types();
        layout(Column{
            Row{"Znajdź:",
                field("pole_szukaj", sought_).width(20).upper().steers(operations_).on_edit([this] { search(); }),
                Stretch{}, "Stawka:", field("pole_stawka", default_rate_).width(1).read_only(),
                button("bt_stawka", "?", [this] { pick_default_rate(); }).small(),
                label("lab_stawka", [this] { return per_hour(rate()); }).width(16),
                label("lab_stawka_br", [this] { return per_hour(gross(rate())); }).width(16)},
            // One above the other, so that both lists show their longest texts and every column beside them.
            grow(Group{"Operacje", Column{grow(operations_), details()}}, 3),
            grow(Group{label("lab_wycena", [this] { return "Wycena: " + operation_.kod; }),
                       Row{grow(types_), Column{pricing_fields(), pricing_buttons(), Stretch{}}}},
                 2),
            Row{button("bt_nowa", "&Nowa operacja", [this] { add(); }).enabled_when(browsing()),
                button("bt_koryguj", "&Koryguj", [this] { correct(); }).enabled_when(browsing()),
                button("bt_zapisz", "&Zapisz", [this] { save(); }).enabled_when([this] {
                    return editing_ == Editing::Operation;
                }),
                button("bt_usun", "&Usuń", [this] { remove(); }).enabled_when(browsing()),
                button("bt_odswiez", "odśwież", [this] { rebuild(); }),
                button("bt_typy", "&Typy modelowe", [this] { open_model_types(); }).enabled_when([this] {
                    return !in_model_types_;
                }),
                "Dane pobierz z:",
                field("pole_import", [this] { return this->ctx.settings.stat_imp.stat_pth; }).stretch(),
                button(
                    "bt_import", [this] { return catalogue_import_caption(this->ctx); }, [this] { import_files(); })
                    .on_right_click([this] { stn_imp(this->ctx); })},
        });
    }

    void activated() override {
        default_rate_ = valid_rate_code(default_rate_);
        rebuild();
        focus("pole_szukaj");
    }

private:
    enum class Editing { None, Operation, Pricing };

    void set_up_operations() {
        operations_.column("Kod", &Operacje::kod).sorts_by(Operacje::by::oper1);
        operations_.column("Nazwa część 1", &Operacje::opis_1).stretch().whole().sorts_by(Operacje::by::oper2);
        operations_.column("Nazwa część 2", &Operacje::opis_2).whole();
        operations_.column("Max.rabat", &Operacje::max_rab).decimals(1);
        operations_.column("Stat.", &Operacje::status).centred();
        operations_.column("St.dod.", &Operacje::stawka_m).centred();
        operations_.on_current([this] { show_operation(); });
        operations_.on_click([this] { show_operation(); });
    }

    void set_up_types() {
        types_.column("Kod", [](const ModelPricing& row) { return row.type.kod; });
        types_.column("Opis", [](const ModelPricing& row) { return row.type.opis; }).stretch().whole();
        types_.column("Ilosc rbg", [](const ModelPricing& row) { return row.hours; }).decimals(1).blank_zero();
        types_.column("Stw.", [](const ModelPricing& row) { return row.rate_code; }).centred();
        types_.column("Kwota", [](const ModelPricing& row) { return row.amount; }).decimals(2);
        types_.column("Kwota br.", [](const ModelPricing& row) { return row.gross; }).decimals(2);
        types_.identify_by([](const ModelPricing& row) { return row.type.kod; });
        types_.on_current([this] { show_pricing(); });
        types_.on_click([this] { show_pricing(); });
    }

    Item details() {
        const auto editing_operation = [this] { return editing_ == Editing::Operation; };
        return Fields{
            {"Kod", field("pole_kod", operation_, &Operacje::kod).editable_when([this] {
                 return editing_ == Editing::Operation && mode() == ui::Mode::New;
             })},
            {"Opis", field("pole_opis1", operation_, &Operacje::opis_1).stretch().editable_when(editing_operation)},
            {"", field("pole_opis2", operation_, &Operacje::opis_2).stretch().editable_when(editing_operation)},
            {"Maks.rabat:",
             field("pole_rabat", operation_, &Operacje::max_rab).editable_when(editing_operation).unit("%"), "Status:",
             radios("opc_status", operation_.status, [this](const QString& kind) { choose_kind(kind); })
                 .options({{operation_kind::labour, "usługa"},
                           {operation_kind::material, "materiał"},
                           {operation_kind::outside, "usługa obca"},
                           {operation_kind::discount, "upust"}})
                 .enabled_when(editing_operation),
             label("lab_status", [this] { return operation_.status; }).width(2)},
            // Filled from the rate table only, so that it holds a rate's code or a blank.
            {"Stawka mech.", field("pole_stawka_m", operation_, &Operacje::stawka_m)
                                 .read_only()
                                 .picker(
                                     "bt_stawka_m", [this] { pick_mechanic_rate(); }, editing_operation)},
        };
    }

    Item pricing_fields() {
        const auto editing_pricing = [this] { return editing_ == Editing::Pricing; };
        return Fields{
            {"Opis", field("pole_typ_opis", pricing_.type.opis).read_only().stretch()},
            {"Kod", field("pole_typ_kod", pricing_.type.kod).read_only().width(6).shown_width(8)},
            {"Il.rbg", field("pole_rbg", pricing_.hours).width(7, 3).editable_when(editing_pricing), "Stw.",
             field("pole_stw", pricing_.rate_code).width(1).upper().editable_when(editing_pricing), "Kwota",
             // Typed up to 999999.99; hours at a high rate can price more, which is shown whole.
             field("pole_kwota", pricing_.amount)
                 .width(9, 2)
                 .shown_width(12)
                 .unit("zł")
                 .editable_when(editing_pricing)},
        };
    }

    Item pricing_buttons() {
        return Row{button("bt_wyc_koryguj", "Koryguj", [this] { correct_pricing(); })
                       .enabled_when(browsing())
                       .on_right_click([this] { remove_model_type(); }),
                   button("bt_wyc_zapisz", "Zapisz", [this] { save_pricing_row(); }).enabled_when([this] {
                       return editing_ == Editing::Pricing;
                   }),
                   Stretch{}};
    }

    ui::Predicate browsing() const {
        return [this] { return editing_ == Editing::None; };
    }

    Decimal rate() const { return ctx.settings.wskc.rate(valid_rate_code(default_rate_)); }
    Decimal gross(Decimal net) const { return gross_of(net, ctx.glob_vat_a); }

    void rebuild() {
        operations_.set_query(operations(ctx, operations_.order() == Operacje::by::oper2));
        operations_.select_first();
        show_operation();
    }

    void show_operation() {
        operation_ = operations_.current().value_or(Operacje());
        editing_ = Editing::None;
        set_mode(ui::Mode::Browse);
        show_types();
    }

    void show_types() {
        const QString kept = pricing_.type.kod;
        types_.set_rows(pricing_of(ctx, operation_.kod, default_rate_));
        if (kept.isEmpty() || !types_.select_where([&](const ModelPricing& row) { return row.type.kod == kept; }))
            types_.select_first();
        show_pricing();
    }

    /// A move in the model-type list ends any edit and drops what was typed, the operation's too.
    void show_pricing() {
        pricing_ = types_.current().value_or(ModelPricing());
        if (editing_ == Editing::None) return;
        if (editing_ == Editing::Operation) operation_ = operations_.current().value_or(Operacje());
        editing_ = Editing::None;
        set_mode(ui::Mode::Browse);
    }

    void choose_kind(const QString& kind) {
        operation_.status = kind;
        operation_.max_rab = default_max_discount(kind);
    }

    void add() {
        if (!ctx.user.has_any({Right::Dispatcher, Right::Sales}))
            throw nothing_doing("Wymagane uprawnienia 'D'-dyspozytor lub 'S'-sprzedawca...");
        operation_ = Operacje();
        choose_kind(operation_kind::labour);
        editing_ = Editing::Operation;
        set_mode(ui::Mode::New);
        focus("pole_opis1");  // on the text, the code standing before it
    }

    void correct() {
        ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'-dyspozytor...");
        if (!operations_.has_current()) return;
        editing_ = Editing::Operation;
        set_mode(ui::Mode::Correct);
        focus("pole_opis1");
    }

    /// Whoever may start a new operation may store it; a correction wants the dispatcher.
    void save() {
        if (mode() == ui::Mode::New)
            ctx.user.require_any({Right::Dispatcher, Right::Sales},
                                 "Wymagane uprawnienia 'D'-dyspozytor lub 'S'-sprzedawca...");
        if (mode() != ui::Mode::New) ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'-dyspozytor...");
        const Operacje saved =
            mode() == ui::Mode::New ? add_operation(ctx, operation_) : correct_operation(ctx, operation_);
        operations_.reload();
        operations_.select(saved);
        show_operation();
    }

    void remove() {
        for (const Right right : {Right::Administrator, Right::Dispatcher})
            ctx.user.require(right, "Wymagane 'mocne' uprawnienia...");
        const auto operation = operations_.current();
        if (!operation) return;
        if (!ui::ask("Czy rzeczywiście chcesz usunąć operację '" + operation->kod.trimmed() + "' i jej wycenę?",
                     "Masz świadomość konsekwencji?"))
            return;
        delete_operation(ctx, *operation);
        operations_.reload();
        show_operation();
    }

    void correct_pricing() {
        ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'-dyspozytor...");
        if (!operations_.has_current() || !types_.has_current()) return;
        editing_ = Editing::Pricing;
        set_mode(ui::Mode::Correct);  // the page is not rebuilt under the user's typing
        focus("pole_rbg");
    }

    void save_pricing_row() {
        save_pricing(ctx, operation_.kod, pricing_.type.kod, pricing_.hours, pricing_.rate_code, pricing_.amount);
        show_operation();
    }

    void remove_model_type() {
        for (const Right right : {Right::Dispatcher, Right::Administrator})
            ctx.user.require(right, "Wymagane uprawnienia 'D'-dyspozytor i 'A'-administrator...");
        if (!types_.has_current()) return;
        const QString code = pricing_.type.kod;
        if (!ui::ask("Czy rzeczywiście usunąć typ modelowy: " + code, "Naprawdę?!")) return;
        delete_model_type_priced(ctx, code);
        pricing_ = ModelPricing();
        show_types();
    }

    void pick_default_rate() {
        ctx.glob_st_k = default_rate_;
        default_rate_ = valid_rate_code(screens::stw_cen(ctx, default_rate_).value_or(default_rate_));
        show_operation();
    }

    void pick_mechanic_rate() {
        ctx.glob_st_k = operation_.stawka_m;
        const QString chosen = screens::stw_cen(ctx, operation_.stawka_m).value_or(operation_.stawka_m);
        operation_.stawka_m = valid_rate_code(chosen, "") == chosen ? chosen : QString(" ");
    }

    void open_model_types() {
        in_model_types_ = true;
        screens::get_mdl(ctx, ctx.glob_mdl);  // only kept here: the choice is not read
        in_model_types_ = false;
        show_types();
    }

    void search() {
        const auto before = operations_.current();
        const Found found = search_operation(ctx, sought_);
        operations_.set_query(operations(ctx, found.by_text || !found.operation));
        if (found.operation) {
            operations_.select(found.operation);
        } else if (before) {
            operations_.select(before);
        }
        show_operation();
    }

    void import_files() {
        import_catalogue(ctx);
        rebuild();
    }

    ui::Grid<Operacje> operations_{"Grid1"};
    ui::Grid<ModelPricing> types_{"Grid2"};
    Operacje operation_;
    ModelPricing pricing_;
    Editing editing_ = Editing::None;
    QString sought_;
    QString default_rate_ = "0";
    bool in_model_types_ = false;
};

}  // namespace

}  // namespace vuk::dealer

std::unique_ptr<vuk::MainPage> vuk::screens::operations_page(Context& ctx) {
    return std::make_unique<dealer::OperationsPage>(ctx);
}
