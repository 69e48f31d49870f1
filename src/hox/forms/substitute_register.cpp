// "Zamienniki": the register of substitutions, its pairs found as the user types, added one- or two-way and deleted.
#include <QApplication>

#include "hox/rules/substitute_register.h"
#include "lib/parts.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

/// A name's 50 characters, also in capitals.
constexpr int name_shown = 56;
/// The substitution code's ten characters, even all of the widest capitals.
constexpr int substitution_code_shown = 15;

// Three things move together: the list of pairs, the two search fields that place it, and draft_,
// which the entry fields edit. Moving in the list copies the pair into draft_, and add turns
// draft_ into a new pair, so an existing pair serves as the pattern for the next one. After a
// change to the register the list is reloaded before the draft is refreshed.
class SubstituteRegister : public Screen {
public:
    SubstituteRegister(Context& ctx, const Store& store, int index, const QString& part_code)
        : Screen(ctx, "zamien", "Zamienniki"), store_(store), index_(index), part_code_(part_code) {
        without_close_box();
        set_up_list();
        // This refers to the member store_, not to the constructor's argument. The edit handlers
        // below keep the reference after the constructor has returned, so it must name something
        // that lives as long as the form.
        const Warehouse& prices = store_.warehouse;
        layout(Column{
            Row{"Towar", field("pole_seek1", sought_part_).upper().shown_width(20).steers(list_).on_edit([this] {
                    // A search by part puts the list in the zamien1 order and a search by
                    // substitute in zamien2; the flag tells seek_pair which side of the pair to
                    // look at.
                    go_to(seek_pair(store_.warehouse, sought_part_, false), Zamien::by::zamien1);
                }),
                "Zamiennik",
                field("pole_seek2", sought_substitute_).upper().shown_width(20).steers(list_).on_edit([this] {
                    go_to(seek_pair(store_.warehouse, sought_substitute_, true), Zamien::by::zamien2);
                }),
                Stretch{}},
            list_,
            Row{Group{"Towar", Fields{{"Indeks", field("pole_ind", draft_.indeks).width(6).blank_zero().on_edit([&] {
                                           take_part_by_index(prices, draft_);
                                       })},
                                      {"Oznaczenie", field("pole_kod", draft_.kod_prod).width(20).on_edit([&] {
                                           take_part_by_code(prices, draft_);
                                       })},
                                      {"Nazwa", field("pole_naz", draft_.nazwa).shown_width(name_shown).whole()}}},
                Group{"Zamiennik",
                      Fields{{"Indeks", field("pole_ind_z", draft_.indeks_z).width(6).blank_zero().on_edit([&] {
                                  take_substitute_by_index(prices, draft_);
                              })},
                             {"Oznaczenie", field("pole_kod_z", draft_.kod_prod_z).width(20).on_edit([&] {
                                  take_substitute_by_code(prices, draft_);
                              })},
                             {"Nazwa", field("pole_naz_z", draft_.nazwa_z).shown_width(name_shown).whole()}}},
                Group{Fields{
                    {"Kod zamienn.", field("pole_kz1", draft_.kod_zam1).width(10).shown_width(substitution_code_shown)},
                    {"Rodzaj (1/2)",
                     Row{field("pole_kz2", draft_.kod_zam2).read_only().width(1),
                         button("bt_kz2", "<>", [this] { draft_.kod_zam2 = draft_.kod_zam2 == "2" ? "1" : "2"; })
                             .small()}},
                    {"Dostawca", field("pole_dost", draft_.dostawca).width(6).blank_zero()},
                    {"Cena:", field("pole_cena", draft_.cenaz).width(6).unit("zł")}}}},
            Buttons{button("bt_add", "&dopisz", [this] { add(); }).primary(),
                    button("bt_det", "&szczegóły", [this] { details(); }).enabled_when([this] { return !busy_; }),
                    button("bt_del", "&usuń wpis", [this] { remove(); }),
                    button("bt_imp", "&Import danych", [this] { import(); }).visible_when([this] {
                        return this->ctx.glob_sys == "HOX";
                    }),
                    Stretch{}, cancel_button()},
        });
        set_size(1340, 640);
        // Comes after the columns and the layout, because it fills the list and moves the focus to
        // one of the fields.
        start_again();
        // Back from another of the program's windows, such as the substitutes of "szczegóły", it starts again; its
        // own messages, such as a refused pair, and other programs leave what the user typed as it was.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* to) {
            // Qt passes a null widget when the focus leaves the application, so switching to
            // another program does not count. Having this as the context ends the connection when
            // the form is destroyed.
            if (to && to->window() != this && to->window()->objectName() != "message_box") been_elsewhere_ = true;
        });
        on_coming_back([this] {
            if (been_elsewhere_) start_again();
            been_elsewhere_ = false;
        });
    }

    // Set by a double click on a pair; it stays empty when the form is closed in another way.
    std::optional<QString> chosen;

private:
    void set_up_list() {
        // Builds a name column for either side of a pair from pointers to its index and code
        // fields. The name is looked up in the warehouse when the cell is needed.
        const auto name = [this](int Zamien::*index, QString Zamien::*code) {
            return
                [this, index, code](const Zamien& pair) { return pok_zn(store_.warehouse, pair.*index, pair.*code); };
        };
        list_.column("Indeks", &Zamien::indeks).blank_zero();
        list_.column("Oznaczenie", &Zamien::kod_prod);
        list_.column("Nazwa", name(&Zamien::indeks, &Zamien::kod_prod)).whole().stretch();
        list_.column("Indeks zam.", &Zamien::indeks_z).blank_zero();
        list_.column("Oznacz.zam.", &Zamien::kod_prod_z);
        list_
            .column("Nazwa zam.",
                    [this](const Zamien& pair) {
                        // A name stored in the pair itself wins, and the warehouse is asked only
                        // when it is blank.
                        return is_blank(pair.nazwa_z) ? pok_zn(store_.warehouse, pair.indeks_z, pair.kod_prod_z)
                                                      : pair.nazwa_z;
                    })
            .whole()
            .stretch();
        list_.column("Dostawca", &Zamien::dostawca).blank_zero();
        list_.column("Kod.Z-1", &Zamien::kod_zam1);
        list_.column("Kod.Z-2", &Zamien::kod_zam2);
        list_.column("Kod.Z-3", &Zamien::kod_zam3);
        list_.column("Cena z.", &Zamien::cenaz).blank_zero();
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.on_double_click([this](const Zamien& pair) {
            // The caller receives the code of the substitute, not of the part, and it has to be
            // set before accept ends the form.
            chosen = pair.kod_prod_z;
            accept();
        });
        list_.min_rows(8);
    }

    /// The pairs of the part that the register was opened for, and empty substitute fields: at the opening and each
    /// time the user comes back to the window.
    void start_again() {
        // The price is carried over the reset; every other field of the draft is replaced by the
        // opening pair.
        const Decimal price = draft_.cenaz;
        draft_ = opening_pair(store_.warehouse, index_, part_code_);
        draft_.cenaz = price;
        list_.set_query(store_.table<Zamien>().order_by(Zamien::by::zamien1));
        // When the part has no pairs yet nothing is selected here, and the focus still goes to the
        // substitute's code, ready for the first one.
        if (const auto first = seek_pair(store_.warehouse, draft_.kod_prod, false)) list_.select(*first);
        focus("pole_kod_z");
    }

    /// The list keeps the order of the search that found the pair; without a pair it stays where it was.
    void go_to(const std::optional<Zamien>& pair, db::Tag order) {
        if (!pair) return;
        // The order is set before the selection, and only when it differs, so typing on in the
        // same field does not order the list again at each key.
        if (list_.order() != order) list_.order_by(order);
        list_.select(*pair);
        show_current();
    }

    void show_current() {
        // Without a current pair the draft is left as it is, so typed values survive an empty
        // list.
        if (const auto pair = list_.current()) draft_ = shown_pair(store_.warehouse, *pair);
    }

    void add() {
        // If add_pair throws, the list and the draft stay as they were, and the user can correct
        // the entry and try again.
        const Zamien added = add_pair(ctx, store_.warehouse, draft_);
        list_.reload();
        // The pair returned by add_pair is selected, not the draft, so the fields then show what
        // was entered in the register.
        list_.select(added);
        show_current();
    }

    void remove() {
        const auto pair = list_.current();
        if (!pair) return;
        if (!ui::ask("Usunąć zapis: " + pair->kod_prod.trimmed() + "  >  " + pair->kod_prod_z.trimmed(), "Na pewno?!"))
            return;
        delete_pair(ctx, *pair);
        list_.reload();
        // The draft now follows whatever pair is current after the deletion; if none is left, the
        // fields keep the deleted pair's values.
        show_current();
    }

    void details() {
        const auto pair = list_.current();
        if (!pair) return;
        // Disables the details button while the substitutes window is open, so that it cannot be
        // opened a second time from here.
        busy_ = true;
        const auto picked = screens::zamien_pok(ctx, store_, pair->indeks, pair->kod_prod);
        busy_ = false;
        if (!picked) return;
        // The picked substitute is sought as a part in its own right, so the user can go on from a
        // part to the substitutes of its substitute. If it has no pairs the list stays where it
        // was.
        if (const auto first = seek_pair(store_.warehouse, picked->kod_prod, false)) {
            if (list_.order() != Zamien::by::zamien1) list_.order_by(Zamien::by::zamien1);
            list_.select(*first);
            show_current();
        }
    }

    void import() {
        screens::zam_imp(ctx, store_.warehouse);
        // The import form does not tell whether it changed anything, so the list is reloaded in
        // every case.
        list_.reload();
    }

    // A copy of the store that was passed in, held for the life of the form because the column
    // functions and the edit handlers refer to it.
    Store store_;
    int index_;
    QString part_code_;
    PairDraft draft_;
    QString sought_part_, sought_substitute_;
    bool busy_ = false;
    bool been_elsewhere_ = false;
    ui::Grid<Zamien> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::hox

std::optional<QString> vuk::screens::zamien(Context& ctx, const Store& store, int index, const QString& part_code) {
    hox::SubstituteRegister form(ctx, store, index, part_code);
    form.run();
    return form.chosen;
}
