/*
 * Checks how stored codes become the names, marks and texts that users read, and how cards,
 * campaigns and bookings are matched to one another. The fixture tests fill the site's tables
 * through add and pass ctx to the function under test; the plain ones build a row in memory or
 * pass bare values. A booking is linked inside one write transaction and then judged by its stored
 * row. Many cases sit on a boundary, such as a reserved code, an empty key or a value that is only
 * the beginning of another.
 */
#include "kit/site/site.h"
#include "lib/parties.h"
#include "lib/shared_names.h"
#include "lib/station_block.h"
#include "lib/summaries.h"
#include "lib/vehicle_campaigns.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "schema/hox/depozyty.h"
#include "schema/jaq/prac.h"

namespace vuk::test {
namespace {

using PartyLookups = SiteTest;

TEST_F(PartyLookups, GridTextsNameThePartyOrTheOneOffCustomerOfTheCard) {
    add<Odbiorcy>(
        [](auto& c) { c.kod = 5, c.nazwa_1 = "Nowak", c.nazwa_2 = "Anna", c.nazwa_3 = "Łódź", c.nazwa_4 = "Miła 1"; });
    // Employee 55 exists only in this table and 56 only in jaq::Prac, so each lookup below can
    // succeed from one table alone.
    add<Prac>([](auto& p) { p.kod = 55, p.imie = "Jan", p.nazwisko = "Kot"; });
    add<jaq::Prac>([](auto& p) { p.kod = 56, p.imie = "Ewa", p.nazwisko = "Lis"; });
    add<Main>([](auto& m) {
        m.pozycja = 7, m.marka = "Fiat", m.model = "Tipo", m.nazwisko = "Wilk", m.imie = "Adam", m.miasto = "Kutno",
        m.adres = "Rynek 2";
    });
    // The four name fields of client 5 are joined by single blanks.
    EXPECT_EQ(fun_klio(ctx, "O", 5), "Nowak Anna Łódź Miła 1");
    // Code 9999 has no client row, so the text comes from card 7, in the order surname, first
    // name, town, address.
    EXPECT_EQ(fun_klio(ctx, "O", 9999, 7), "Wilk Adam Kutno Rynek 2");
    // The same code and card under kind D give nothing: the card stands in only for kind O here.
    EXPECT_EQ(fun_klio(ctx, "D", 9999, 7), "");
    // Code 5 is filled only as a client, so kind D answers three blanks, as four empty parts
    // joined by blanks would.
    EXPECT_EQ(fun_klio(ctx, "D", 5), "   ");
    EXPECT_EQ(fun_klio(ctx, "P", 55), "Kot Jan");
    // 9999 and 999999 mean a one-off customer only among clients: an employee coded so keeps his name, since an
    // empty one in the time-clock records would be a plainly wrong result (an obvious fault).
    add<Prac>([](auto& p) { p.kod = 999999, p.imie = "Jan", p.nazwisko = "Wiśniewski"; });
    EXPECT_EQ(fun_klio(ctx, "P", 999999, 7), "Wiśniewski Jan");
    EXPECT_EQ(find_central_employee(ctx, 56).value().nazwisko, "Lis");
    // An unknown kind on an existing card gives dashes, whereas a card that does not exist gives
    // question marks.
    EXPECT_EQ(fun_poj(ctx, 7, "O"), "Fiat Tipo");
    EXPECT_EQ(fun_poj(ctx, 7, "X"), "---");
    EXPECT_EQ(fun_poj(ctx, 8, "X"), "???");
}

TEST(ClientOfCard, TheUserWinsUnlessHeIsNobody) {
    // Each triple is user, owner and expected client. Users 0 and 9999 give way to owner 4; user
    // 999999 with owner 9999 leaves nobody, which is 0.
    for (const auto& [user, owner, client] : {std::array{3, 4, 3}, {0, 4, 4}, {9999, 4, 4}, {999999, 9999, 0}}) {
        Main card;
        card.uzytkownik = user, card.wlasciciel = owner;
        EXPECT_EQ(client_of(card), client);
    }
}

TEST(ClientMark, TheAccountantsOutrankVip) {
    // A standing of 1 or 2 hides the VIP mark, while an empty one leaves the mark to vip, which is
    // negative in the second case.
    for (const auto& [vip, standing, mark] :
         {std::tuple{1, "", "VIP"}, {-1, "0", "!"}, {1, "1", "uwaga!"}, {1, "2", "blokada"}, {0, "", ""}}) {
        Odbiorcy client;
        client.vip = vip, client.test_2 = standing;
        EXPECT_EQ(client_mark(client), mark);
    }
}

TEST_F(PartyLookups, AShortVinMatchesTheEndOfAFullOne) {
    // A full VIN has 17 characters; the cuts of 14 and 16 below are taken from its left end.
    const QString vin = "ZFA35600006A12345";
    add<AksList>([](auto& c) { c.num_ewid = 2, c.data = Date(2026, 1, 5), c.oznaczenie = "PASY"; });
    // Entry 1 is settled, so it counts among the entries of the VIN but not among the open
    // campaigns.
    add<AksPart>([&](auto& e) { e.num_ewid = 1, e.nr_nadwoz = vin, e.rozliczono = "tak"; });
    // Number and date both equal those of the campaign row above, whose name the open campaign
    // must carry.
    add<AksPart>([&](auto& e) { e.num_ewid = 2, e.data = Date(2026, 1, 5), e.nr_nadwoz = vin; });
    // This entry has no VIN at all; a search for a blank must not find it.
    add<AksPart>([](auto& e) { e.num_ewid = 3; });
    EXPECT_EQ(campaign_entries(ctx, vin).size(), 2u);
    EXPECT_EQ(campaign_entries(ctx, short_vin(vin)).size(), 2u);
    for (const QString& other : {vin.left(14), vin.left(16), QString(" ")})
        EXPECT_TRUE(campaign_entries(ctx, other).empty());
    ASSERT_EQ(open_campaigns(ctx, vin).size(), 1u);
    EXPECT_EQ(open_campaigns(ctx, vin)[0].campaign.oznaczenie, "PASY");
}

TEST_F(PartyLookups, BookingsWithoutACodeAreNotOneVisit) {
    const auto book = [&](const QString& code, int order) {
        return add<Schedul>([&](auto& r) { r.wizyta = code, r.zlecenie = order; });
    };
    // The first two share a code and have no order, the third already belongs to order 3, and the
    // code 123 merely begins with 12.
    const Schedul first = book("12", 0), second = book("12", 0), taken = book("12", 3), longer = book("123", 0);
    const Schedul bare = book("", 0), other_bare = book("", 0);
    ctx.write([&](db::Tx& tx) {
        link_visit_to_order(ctx, tx, first, 8, ctx.now());
        link_visit_to_order(ctx, tx, bare, 9, ctx.now());
    });
    // Linking the first booking takes the second along, but neither moves the one already taken
    // nor reaches 123. An empty code joins nothing, so only the bare booking that was passed in
    // gets order 9.
    for (const auto& [row, order] :
         {std::pair{first, 8}, {second, 8}, {taken, 3}, {longer, 0}, {bare, 9}, {other_bare, 0}}) {
        // The rows held here are const copies, so the outcome has to be read again.
        EXPECT_EQ(fresh(row).zlecenie, order);
    }
}

TEST_F(PartyLookups, AMarkerFileBlocksOneStation) {
    EXPECT_FALSE(any_station_blocked(ctx));
    (ctx.data_folder / "blok.8").write("");
    // The file's extension is the station number, and an empty file is enough to block it.
    EXPECT_TRUE(is_station_blocked(ctx, 8) && any_station_blocked(ctx));
    EXPECT_FALSE(is_station_blocked(ctx, 1));
}

TEST_F(PartyLookups, SummarisesPaymentsAndDeposits) {
    const Date today = ctx.today();
    // A nonzero fifth argument settles the matter although nothing of the 100 is paid.
    EXPECT_EQ(stat_rozl(100, 0, 0, today, 7, today), "rozliczone [7]");
    // 60 + 50 = 110 exceeds 100; the next case pays exactly 60 + 40 = 100 and says nothing.
    EXPECT_EQ(stat_rozl(100, 60, 50, today, 0, today), "nadpłata !!!");
    EXPECT_EQ(stat_rozl(100, 60, 40, today, 0, today), "");
    EXPECT_EQ(stat_rozl(100, 0, 0, today + 1, 0, today), "termin mija za dni: 1");
    EXPECT_EQ(stat_rozl(100, 0, 0, today - 3, 0, today), "dni po terminie: 3");
    // The two rows differ only in status, and the expected text holds one entry, so one of the
    // statuses must be left out.
    for (const char* status : {"A", "Z"}) {
        add<hox::Depozyty>([&](auto& d) {
            d.status = status, d.kod_prod = "abc", d.nazwa = "Opony", d.ilosc = 4, d.jedn_miary = "szt.",
            d.data = today;
            d.godzina = "09:15:00", d.magazyn = "PIW1", d.lokal = "R3";
        });
    }
    // The stored code is in small letters and the question in capitals. The time loses its
    // seconds, and each line starts with a carriage return instead of ending with one.
    EXPECT_EQ(get_deps(ctx, "ABC"), "\rOpony      4.0 szt.   (2026.03.16 09:15)\rMagazyn: [PIW1]   Lokalizacja: [R3]");
}

// There is no fixture here, so these calls have to work without a site or a database.
TEST(SharedNames, GiveTheValuesOfNothingHere) {
    EXPECT_EQ(kart_cent("O", 0), 0);
    EXPECT_TRUE(open_vuk("C:\\HOX"));
    EXPECT_EQ(fun_brutto(), 0);
    for (const char* code : {"", "0", "A1", "999"}) EXPECT_EQ(us_cen(code), 0) << code;
    ref_tb_zl(), check_stan(), show_stn(), upd_mg();
    // The sale registration's and the substitute import's branches of the warehouse program: none of their work is
    // done here, and each answers true like any procedure without a result.
    EXPECT_TRUE(count_vat(2, Decimal::leading(QString("-1229999.99")), 23, "S"));
    EXPECT_TRUE(sprzed_one_el("FV", 99999999, 1, 10, 12, 15, 3, "EUR", "N"));
    EXPECT_TRUE(prod_zest(99999999, 5, Date(2026, 12, 31), "23:59:59", "FV 999999/2026"));
    EXPECT_TRUE(get_x("PTN", "<SET><PTN>A1</PTN></SET>"));
}

}  // namespace
}  // namespace vuk::test
