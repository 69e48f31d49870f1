/*
 * Drives the handover request list through its screen, then calls the rules beneath it directly.
 * The fixture seeds one vehicle card and one order for it. Tests file requests, act on them
 * through buttons or rule calls, and read the rows back to see what was stored. A request returned
 * by `file` keeps the values it was filed with, so checks after an action go through `fresh`.
 */
#include "exchange/rules/handover_requests.h"

#include "kit/site/screen_test.h"
#include "lib/vehicle_cards.h"
#include "schema/jaq/prac.h"
#include "screens/exchange.h"

namespace vuk::exchange {
namespace {

class HandoverRequests : public test::ScreenTest {
protected:
    HandoverRequests() {
        add<Main>([](auto& m) {
            m.pozycja = 7, m.marka = "Fiat", m.model = "Tipo", m.nr_nadwoz = "ZFA35600006A12345",
            m.nr_silnika = "843A1000";
        });
        // Order 12 stands on card 7: the order button then finds it already open, and linking has
        // a matching vehicle.
        add<Zlecenia>([](auto& o) { o.zlecenie = 12, o.pozycja = 7, o.status = "N", o.serwis = 2; });
    }
    // `stations` holds one digit per station, so "12" means stations 1 and 2, not station 12. A
    // `card` of 0 files a request without a vehicle card.
    HandoverRequest file(const QString& status, const QString& stations, int card = 7) {
        return add<HandoverRequest>([&](auto& r) {
            r.status = status, r.serwis_trg = stations, r.pozycja = 310, r.poz_vuk = card, r.marka = "FIAT",
            r.model = "Tipo", r.nr_podw = "ZFA35600006A12345", r.time_rej = ctx.now();
            r.zamowienie = 2041, r.typ_zam = "P", r.platne = "B",
            r.zadanie = "Przegląd zerowy, montaż dywaników i tablic.";
        });
    }
};

TEST_F(HandoverRequests, AreListedCommentedAndAccepted) {
    file("AKT", "", 0);
    const HandoverRequest request = file("NEW", "12");
    file("NEW", "3");
    file("OLD", "");
    ctx.akt_ser = 2;
    // Only NEW requests count as filed. Station 2 gets the one marked "12" but not the one marked
    // "3"; 9 counts both, though neither text holds a 9.
    EXPECT_EQ(count_handover_requests(ctx, 2)->filed, 1);
    EXPECT_EQ(count_handover_requests(ctx, 9)->filed, 2);
    user.start([&] { screens::zam_sa(ctx); });
    // The AKT request has no stations and is still listed for station 2; the "3" and OLD ones are
    // left out.
    EXPECT_EQ(user.column("Grid1", "Stat."), (QStringList{"NEW", "AKT"}));

    user.click("bt_kom");
    EXPECT_EQ(user.message().text, "Nie zauważyłem, żebyś cokolwiek napisał...");
    user.type("pole_nowy", "Jutro");
    user.click("bt_kom");
    user.photograph();
    user.click("bt_akc");
    const QString signature = ctx.user.full_name() + " - 2026.03.16 10:00:00";
    EXPECT_EQ(fresh(request).koment, "\r----------\rJutro\r - " + signature + "\rAkceptacja (VUK) - " + signature);
    // The request keeps its own spelling: accepting it does not copy "Fiat" from the card.
    EXPECT_EQ(fresh(request).marka + fresh(request).model, "FIATTipo");
    EXPECT_FALSE(user.usable("bt_akc"));

    user.click("bt_zlec");
    EXPECT_EQ(user.answer(false).title, "Otwarto już zlecenie:     12");
    user.click_row("Grid1", 1);
    // Row 1 is the AKT request filed with card 0, so there is no vehicle to open an order for.
    EXPECT_FALSE(user.usable("bt_zlec"));
    user.click("bt_zakres");
    EXPECT_EQ(user.column("Grid1", "Stat."), QStringList{"OLD"});
    EXPECT_FALSE(user.usable("bt_kom"));
    // The closed request takes no more comments, but it has card 7 and can still lead to an order.
    EXPECT_TRUE(user.usable("bt_zlec"));
}

// At full width the list keeps the vehicle's first 50 characters; the acceptances name their employees.
TEST_F(HandoverRequests, ShowAFullWidthRequest) {
    add<jaq::Prac>([](jaq::Prac& p) { p.kod = 999999, p.imie = "Grzegorz", p.nazwisko = "Brzęczyszczykiewicz"; });
    add<HandoverRequest>([&](auto& r) {
        r.status = "NEW", r.pozycja = 999999, r.poz_vuk = 7, r.marka = QString(20, u'Ł'), r.model = QString(20, u'Ą');
        r.wersja = QString(40, u'ź'), r.nr_podw = "WDB9066331S777888", r.zamowienie = 999999, r.typ_zam = "E";
        r.platne = "P", r.prac_hox = 999999, r.time_rej = r.time_hox = DateTime(Date(2026, 12, 31), 23, 59, 59);
    });
    user.start([&] { screens::zam_sa(ctx); });
    // Make and model take 20 + 1 + 20 + 1 = 42 characters, which leaves 8 of the version's 40.
    EXPECT_EQ(user.current("Grid1", "Pojazd"), QString(20, u'Ł') + " " + QString(20, u'Ą') + " " + QString(8, u'ź'));
    EXPECT_EQ(user.text("lab_prac_hox"), "Grzegorz Brzęczyszczykiewicz");
    EXPECT_EQ(user.text("pole_time_hox"), "2026.12.31 23:59:59");
    EXPECT_EQ(user.text("lab_typ") + " " + user.text("lab_platne"), "Ekspres płatne");
    user.photograph("full-width");
    user.close();

    // A card whose make and model fill their fields, beside employees named in capitals at their names' full width.
    change(fresh(*find_vehicle(ctx, 7)), [](Main& card) {
        card.marka = "MERCEDES-BENZ VANS12", card.model = "SPRINTER 519 CDI XXL", card.nr_nadwoz = "WDB9066331S777888";
        card.nr_silnika = "OM651955A1234567890";
    });
    change(*ctx.jaq()->table<jaq::Prac>().first(), [](jaq::Prac& p) {
        p.imie = "MAŁGORZATA-KATARZYNA-ALEKSANDR", p.nazwisko = "KONSTANTYNOPOLITAŃCZYKIEWICZÓW";
    });
    user.start([&] { screens::zam_sa(ctx); });
    // With the card found, this field shows the card's make and model, not the request's.
    EXPECT_EQ(user.text("pole_pojazd"), "MERCEDES-BENZ VANS12 SPRINTER 519 CDI XXL");
    EXPECT_EQ(test::cut_texts(user.front_form()), QStringList());
    user.photograph("full-width-names");
}

TEST_F(HandoverRequests, FollowTheirOrder) {
    const HandoverRequest request = file("NEW", ""), other = file("NEW", "", 8);
    link_request_to_order(ctx, request, 12);
    link_request_to_order(ctx, other, 12);
    // Three fields joined: status AKT, order status N and user ADM.
    EXPECT_EQ(fresh(request).status + fresh(request).stat_zlec + fresh(request).user_vuk, "AKTNADM");
    ctx.write([&](db::Tx& tx) {
        close_handover_requests(ctx, tx, 12);
        // Closing the same order again must not add a second closing line to the comment.
        close_handover_requests(ctx, tx, 12);
        settle_handover_request(ctx, tx, 12, 7);
    });
    EXPECT_EQ(fresh(request).status + fresh(request).stat_zlec, "OLDZ");
    EXPECT_EQ(fresh(request).koment.count("Zamówienie zamknął: "), 1);
    // Order 12 is for card 7, so the request for card 8 was never tied to it and closing passes it
    // by.
    EXPECT_EQ(fresh(other).status, "NEW");
}

}  // namespace
}  // namespace vuk::exchange
