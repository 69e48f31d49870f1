// A site with a vehicle, its owner and an open order of theirs, for the tests of the order editor.
#pragma once

#include "kit/site/order_site.h"
#include "kit/site/rows.h"
#include "kit/site/screen_test.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/orders.h"

namespace vuk::test {

// Stores the client and the card as members before either constructor body runs, so set_up_order()
// can point the order at client 501.
class EditorSite : public OrderTest {
public:
    EditorSite() { set_up_order(); }
    // Runs the same tests' data on a PostgreSQL server; both constructors must call
    // set_up_order(), or the order would have no buyer.
    explicit EditorSite(const Site::OnPostgres& server) : OrderTest(server) { set_up_order(); }

    Odbiorcy add_client(int code, const std::function<void(Odbiorcy&)>& edit = {}) {
        return add<Odbiorcy>([&](Odbiorcy& row) {
            row.kod = code;
            row.nazwa_1 = "Zakład Usług Leśnych";
            row.nazwa_2 = "Jan Wiśniewski";
            row.nazwa_3 = "05-500 Piaseczno";
            row.nazwa_4 = "ul. Dworcowa 12";
            row.nip = "123-456-32-18";
            // Comes last so that a caller can override the values above.
            if (edit) edit(row);
        });
    }

    /// The buyer, with 10 % on labour and 5 % on goods.
    Odbiorcy client = add_client(501, [](Odbiorcy& row) {
        row.rabat_2 = 10;
        row.rabat = 5;
    });
    Main card = add_vehicle(*this, 123, "Furgon", "316 CDI", "WA 12345", "WXX9066331S123456", [](Main& row) {
        row.wersja = "długi";
        row.model_typ = "906633";
        row.nr_silnika = "65195531234567";
        row.telefon = "601-200-300";
        // No real client has this code here; the owner below is the one whose terms a new order
        // takes.
        row.uzytkownik = 9999;
        row.wlasciciel = 501;
    });

private:
    void set_up_order() {
        order = change(order, [](Zlecenia& row) {
            row.nabywca = 501;
            row.data = Date(2026, 3, 13);
            row.sub_zlec = "N";
            row.kod_sp = 9999;
        });
        ctx.change_settings(&Settings::def, [](DefSettings& def) { def.def_dod = def.def_del = 1; });
    }
};

// Adds a user who works the screen to the same data.
class EditorScreen : public WithUser<EditorSite> {
public:
    using WithUser::WithUser;

    /// 0 opens a new order.
    void open(int number = 4567) {
        // number is captured by value, since the screen may outlive this call. saved is filled
        // when new_zlec returns, so it stays empty while the editor is open.
        user.start([=, this] { saved = screens::new_zlec(ctx, {.vehicle = 123, .order = number}); });
    }

    std::optional<screens::SavedOrder> saved;
};

}  // namespace vuk::test
