// "Grupy rabatowe" and "Grupy narzutów": a client's discount and mark-up groups, with their export to a spreadsheet.
#include "hox/rules/discount_groups.h"
#include "lib/parties.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

// Shows one client's groups, as discounts for kind "R" and as mark-ups for any other kind. The
// current row is copied to `draft_`, to which the fields are bound; saving, deleting and importing
// go to the warehouse and then through `relist`, so the grid shows what was stored.
class DiscountGroups : public Screen {
public:
    DiscountGroups(Context& ctx, Warehouse warehouse, const QString& kind, int client)
        : Screen(ctx, "gr_rab", kind == "R" ? "Grupy rabatowe" : "Grupy narzutów"),
          warehouse_(std::move(warehouse)),
          discounts_(kind == "R"),
          client_(client),
          folder_(ctx.user.has_folder) {
        without_close_box();
        // Client 0 keeps the general title. A client that is not found gets a title with the
        // number and no name.
        if (discounts_ && client != 0) {
            const auto buyer = find_client(ctx, client);
            set_title("Grupy rabatowe - klient [" + str(client) + "]  -  " + (buyer ? buyer->nazwa.trimmed() : ""));
        }
        set_up_list();
        layout(Column{
            list_, editor(),
            Row{"Eksport tabeli do:", field("pole_folder", folder_).shown_width(folder_shown_width).whole().stretch(),
                button("bt_exp", "&eksportuj", [this] { export_file(); }).enabled_when([this] { return discounts_; }),
                button("bt_imp", "&importuj", [this] { import_file(); })},
            Buttons{button("bt_add", "&Dodaj grupę", [this] { begin_new(); }),
                    button("bt_save", "&Zapisz grupę", [this] { save(); }).primary(),
                    button("bt_del", "&Usuń grupę", [this] { remove(); }).enabled_when([this] {
                        return may_delete_groups(this->ctx);
                    }),
                    Stretch{}, cancel_button()}});
        set_size(1200, 620);
        // Must come before the first reading: the grid tells its rows apart by group number, so
        // two rows with one number could not be selected separately.
        remove_duplicate_groups(ctx, warehouse_, client_);
        list_.set_rows(client_groups(warehouse_, client_));
        list_.select_first();
        show_current();
    }

private:
    void set_up_list() {
        list_.column("Grupa", &RabGr::indeks);
        list_.column("Oznaczenie", &RabGr::oznaczenie).whole();
        list_.column("Nazwa", &RabGr::nazwa).stretch().whole();
        if (discounts_) {
            // The kinds are counted from 1 and the array from 0, so "Grupa 1" shows element 0 and
            // "Grupa 9" element 8.
            for (int kind = 1; kind <= 9; ++kind) list_.column("Grupa " + str(kind), group_discounts[kind - 1]);
            list_.column("Narzut detal.", &RabGr::marza_1);
            list_.column("Upust dost.", &RabGr::rabat_1);
        } else {
            list_.column("Narz.detal.", &RabGr::marza_1);
            list_.column("Narz.hurt.", &RabGr::marza_1a);
            list_.column("Narzut 2", &RabGr::marza_2);
            list_.column("Narzut 3", &RabGr::marza_3);
            list_.column("Rabat 1", &RabGr::rabat_1);
            list_.column("Rabat 2", &RabGr::rabat_2);
            list_.column("Rabat 3", &RabGr::rabat_3);
        }
        // Matching by the number alone is what lets `relist` look for a row with a record in which
        // nothing else is filled in.
        list_.identify_by(&RabGr::indeks);
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.min_rows(8);
    }

    Item editor() {
        std::vector<Item> kinds;
        for (int kind = 1; kind <= 9; ++kind) {
            kinds.push_back(label("", "Grupa " + str(kind)));
            // Each field is bound to a member of `draft_` through a member pointer, so a new row
            // assigned to the draft reaches all nine without binding them again.
            kinds.push_back(field("pole_g" + str(kind), draft_.*group_discounts[kind - 1]).width(6, 3));
        }
        kinds.push_back(Stretch{});
        return Group{Column{
            Row{"Numer grupy", field("pole_ind", draft_.indeks).width(2).editable_when([this] { return adding_; }),
                "Oznaczenie", field("pole_ozn", draft_.oznaczenie), "Nazwa grupy",
                field("pole_naz", draft_.nazwa).stretch()},
            Row(kinds),
            Row{"Sugerow.narzut detal.", field("pole_m1", draft_.marza_1).width(6, 1), "Sugerow.narzut hurt.",
                field("pole_m1a", draft_.marza_1a).width(6, 1), "Standardowy upust u dostawcy",
                field("pole_r1", draft_.rabat_1).width(6, 1), Stretch{}},
        }};
    }

    // Also ends the adding of a group: the number is locked again, and values typed but not saved
    // are replaced by those of the current row.
    void show_current() {
        adding_ = false;
        draft_ = list_.current().value_or(RabGr());
    }

    // The draft is not cleared, so a new group starts with the values of the row that was current,
    // and the number becomes editable.
    void begin_new() {
        adding_ = true;
        focus("pole_ind");
    }

    // Selects the given group again after the rows were read anew. After deleting group 7 no row
    // has that number, so the first one is taken; with no rows left the fields are emptied.
    void relist(int group) {
        list_.set_rows(client_groups(warehouse_, client_));
        RabGr wanted;
        wanted.indeks = group;
        if (!list_.select(wanted)) list_.select_first();
        show_current();
    }

    // The number to select is taken from the record that saving returns, not from the draft.
    void save() { relist(save_group(ctx, warehouse_, client_, draft_).indeks); }

    void remove() {
        const int group = draft_.indeks;
        if (!ui::ask("Usunąć grupę numer: " + str(group) + "?", "Jesteś pewien?!")) return;
        delete_group(ctx, warehouse_, client_, group);
        relist(group);
    }

    // Export and import share this path, so an exported file is found again under the same folder,
    // kind and client. It is worked out at each call, and a folder just typed counts at once.
    Path file() const { return groups_file(ctx.path(folder_), discounts_, client_); }

    void export_file() {
        export_groups(warehouse_, client_, file());
        ui::say("Plik: " + file().shown() + " został wyeksportowany...", "Gotowe...", 4s);
    }

    void import_file() {
        import_groups(ctx, warehouse_, client_, file());
        // The import may have changed the rows on show, so they are read again, keeping the
        // current group if it is still there. The message comes last, so an import that throws
        // does not announce success.
        relist(draft_.indeks);
        ui::say("Plik: " + file().shown() + " został zaimportowany...", "Gotowe...", 4s);
    }

    Warehouse warehouse_;
    bool discounts_;
    int client_;
    // Begins as the user's folder but is a copy, so a change made here lasts only as long as the
    // form.
    QString folder_;
    // True from `begin_new` until the next `show_current`; the group number can be typed only in
    // between.
    bool adding_ = false;
    RabGr draft_;
    ui::Grid<RabGr> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::hox

void vuk::screens::gr_rab(Context& ctx, const Warehouse& warehouse, const QString& kind, int client) {
    hox::DiscountGroups form(ctx, warehouse, kind, client);
    form.run();
}
