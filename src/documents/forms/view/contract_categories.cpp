// "Kategorie": picks a contract category, and keeps the list of them.
#include "documents/rules/view/contract_categories.h"

#include "lib/parties.h"
#include "platform/base/text.h"
#include "screens/documents.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::documents {

namespace {

using hox::Kontrakt;

// The detail fields edit category_, a copy of the current row of list_, so typing there changes
// neither the list nor the table until save() passes the copy on. Each move in the list goes
// through show_current(), which takes a fresh copy and returns to Browse.
class ContractCategoriesForm : public Screen {
public:
    ContractCategoriesForm(Context& ctx, int client, const QString& name)
        : Screen(ctx, "get_knot",
                 is_registered_client(client) ? "Kategorie - kontrahent: " + name.simplified() : "Kategorie"),
          categories_(ctx) {
        set_up_list(client);
        without_close_box();
        layout(Column{
            Row{"&Szukaj kodu", field("pole_seek", sought_)
                                    .width(7)
                                    .shown_width(screens::contract_code_width)
                                    .upper()
                                    .steers(list_)
                                    .on_edit([this] { search(); })
                                    .on_enter([this] { accept(); })},
            list_,
            Group{details(), Row{button("bt_new", "&Nowy", [this] { add(); }).in_browse(),
                                 button("bt_edit", "&Popraw", [this] { correct(); }).in_browse(),
                                 button("bt_save", "&Zapisz", [this] { save(); }).in_edit()}},
            Buttons{button("bt_ok", "&OK", [this] { accept(); }).primary(), cancel_button()},
        });
        set_size(860, 560);
        // The list is the shared table, which stays in the order that the last picking left it in.
        if (ctx.knot_order) {
            // With no remembered order the list stays as by_number() gives it. Otherwise the first
            // row of the restored order becomes the current one, and show_current() below must
            // come after that to show the right details.
            list_.order_by(*ctx.knot_order);
            list_.select_first();
        }
        show_current();
    }

    // Runs on cancel as well as on OK, so an order set by search() or by a column is remembered
    // either way. The context has to outlive the form.
    ~ContractCategoriesForm() override { ctx.knot_order = list_.order(); }

    // With no current row this is a default Kontrakt, which blanks the detail fields in
    // show_current().
    Kontrakt chosen() const { return list_.current().value_or(Kontrakt()); }

private:
    void set_up_list(int client) {
        list_.column("Kod kateg.", &Kontrakt::kontr_kat).sorts_by(Kontrakt::by::kontrakt2);
        list_.column("Opis", &Kontrakt::kontr_opis).stretch().whole();
        list_.column("ID", &Kontrakt::kontr_nr).sorts_by(Kontrakt::by::kontrakt1);
        list_.column("Data rej.", &Kontrakt::kontr_dt);
        list_.column("Kontrahent", &Kontrakt::kontrahent).blank_zero().sorts_by(Kontrakt::by::kontrakt3);
        list_.column("Opis", &Kontrakt::ktr_opis).stretch().whole();
        // The client is captured by value because the list calls this after set_up_list() has
        // returned. For client 120, a row with kontrahent 120 is yellow and one with 0 is gray.
        list_.colour(
            [client](const Kontrakt& row) { return QColor(row.kontrahent == client ? Qt::yellow : Qt::lightGray); });
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.on_activate([this] { accept(); });
        list_.set_query(categories_.by_number());
    }

    Item details() {
        return Fields{
            {"Kod kategorii",
             field("pole_kat", category_, &Kontrakt::kontr_kat)
                 .upper()
                 .shown_width(screens::contract_code_width)
                 .in_edit(),
             "Numer kolejny", field("pole_nr", category_, &Kontrakt::kontr_nr).read_only(), "Data utworzenia",
             field("pole_dt", category_, &Kontrakt::kontr_dt).read_only()},
            {"Opis", field("pole_opis", category_, &Kontrakt::kontr_opis).in_edit()},
            {"Kontrahent", field("pole_ktr", category_, &Kontrakt::kontrahent)
                               .read_only()
                               .picker("bt_ktr", [this] { pick_client(); })
                               .description("lab_ktr", [this] { return client_name_; })},
            {"Kod", field("pole_kod", category_, &Kontrakt::nasz_kod).in_edit(), "Konto",
             field("pole_konto", category_, &Kontrakt::konto_k).in_edit()},
        };
    }

    // The copy comes first, since the name is looked up from its kontrahent. An edit that was not
    // saved is dropped here.
    void show_current() {
        category_ = chosen();
        client_name_ = categories_.client_name(category_.kontrahent);
        set_mode(ui::Mode::Browse);
    }

    void search() {
        // The list is put in the order of the code column before the row found for the typed text
        // is selected. The destructor later remembers this order too.
        list_.order_by(Kontrakt::by::kontrakt2);
        list_.select(categories_.search(sought_));
        show_current();
    }

    void add() {
        category_ = categories_.blank_like(category_);
        set_mode(ui::Mode::New);
        focus("pole_kat");
    }

    void correct() {
        // A recno of 0 means that no stored category is current, so the form stays in Browse
        // instead of opening an empty record for correction.
        if (category_.recno == 0) return show_current();
        set_mode(ui::Mode::Correct);
        focus("pole_kat");
    }

    void pick_client() {
        const auto client = screens::get_kli(ctx, PartyKind::Client, category_.kontrahent);
        // Giving up the choice leaves the client as it was. Otherwise the code and its name are
        // set together, since the label shows client_name_ and does not look the code up itself.
        if (!client) return;
        category_.kontrahent = client->kod;
        client_name_ = categories_.client_name(client->kod);
    }

    void save() {
        const Kontrakt saved = categories_.save(category_);
        // A new category is not among the rows until the reload, so the selection has to follow
        // it. It uses the record that save() returned, not the edited copy.
        list_.reload();
        list_.select(saved);
        show_current();
    }

    ContractCategories categories_;
    ui::Grid<Kontrakt> list_{"Grid1"};
    Kontrakt category_;
    QString client_name_, sought_;
};

}  // namespace

}  // namespace vuk::documents

std::optional<vuk::screens::ChosenContract> vuk::screens::get_knot(Context& ctx, const QString&, int code,
                                                                   const QString& name) {
    documents::ContractCategoriesForm form(ctx, code, name);
    if (!form.run()) return std::nullopt;
    // The answer is the current row of the list, not the detail fields, so edits that were not
    // saved are not returned. The unnamed argument of the function, the kind of party, has no
    // effect.
    const hox::Kontrakt chosen = form.chosen();
    return ChosenContract{chosen.kontr_kat, str(chosen.kontr_nr), chosen.kontr_dt};
}
