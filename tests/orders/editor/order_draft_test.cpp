/*
 * Exercises the draft behind the order editor: what a new order takes from the owner and the card,
 * how choosing a type, station or buyer changes it, and what a save checks and writes. Tests
 * change rows or settings first, because the constructor already reads them, then edit the header
 * and save. A save can also touch the card, the client, contacts and bookings, so the results are
 * read back with fresh(). The last tests cover photos and substitute parts, which work on stored
 * rows without a draft.
 */
#include "orders/rules/editor/order_draft.h"

#include "editor_site.h"
#include "orders/rules/editor/line_commands.h"
#include "orders/rules/editor/photos.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/typy_mdl.h"

namespace vuk::test {

namespace {

using orders::OrderDraft;

// Wraps the save so that tests can compare its refusal text or get past its questions.
struct EditorDraft : EditorSite {
    /// The reason why the save was refused, or "".
    static QString refusal_of(OrderDraft& draft) {
        // This really saves: after an empty result the order is in the database.
        try {
            draft.save();
            return {};
        } catch (const Refusal& refusal) {
            return refusal.message.text;
        }
    }
    static void save_new(OrderDraft& draft) {
        // The save refuses an order while this is unanswered, so a test that is not about it needs
        // some answer.
        draft.header.depo_dr = "T";
        draft.save();
    }
    void add_category(int code, const QString& types, const QString& stations, const QString& archived = {}) {
        add<Deks>([&](Deks& row) {
            row.kod = code;
            row.typy_zl = types;
            row.lista_sr = stations;
            row.archiw = archived;
        });
    }
};

}  // namespace

TEST_F(EditorDraft, ANewOrderTakesTheOwnersTermsAndThenTheCards) {
    add<TypyMdl>([](TypyMdl& type) {
        type.kod = "906633";
        type.stawka = "3";
    });
    client = change(client, [](Odbiorcy& row) { row.kod_ceny = "H"; });
    const OrderDraft plain(ctx, {.vehicle = 123});
    // The fields cross over: the client's rabat_2 (10, labour) lands in the header's rabat, and
    // the client's rabat (5, goods) in the header's rabat_2.
    EXPECT_EQ(std::tuple(plain.header.nabywca, plain.header.rabat, plain.header.rabat_2), std::tuple(501, 10, 5));
    EXPECT_EQ(plain.header.typ_cen + plain.header.kod_ceny, "3H");
    EXPECT_EQ(plain.header.osoba + "/" + plain.header.tel_osoba, "WA 12345/601-200-300");

    change(card, [](Main& row) {
        row.kod_cen_t = "2";
        row.kod_cen_u = "B";
        row.rabat_t = 7;
    });
    const OrderDraft own(ctx, {.vehicle = 123});
    // The card's 7 replaces the owner's 5 on goods, while labour keeps the owner's 10 because the
    // card sets nothing for it. The card's price codes displace both the model type's "3" and the
    // owner's "H".
    EXPECT_EQ(std::tuple(own.header.rabat, own.header.rabat_2), std::tuple(10, 7));
    EXPECT_EQ(own.header.typ_cen + own.header.kod_ceny, "B2");
    // Two drafts were opened for the same person, yet there is one contact.
    EXPECT_EQ(table<Kontakty>().count(), 1);
}

TEST_F(EditorDraft, TheTypeAndTheStationCarryTheirCascades) {
    // Removes the site's own categories, so that only the three below can be chosen.
    ctx.write([&](db::Tx& tx) { tx.clear(table<Deks>()); });
    add_category(5, "PS", "", "T");
    add_category(10, "PS", "2");
    add_category(20, "P", "");
    ctx.settings.wskc.wskc_zg = "4";
    change(card, [](Main& row) { row.um_ser = "U"; });
    OrderDraft draft(ctx, {.vehicle = 123});
    // 5 is archived and 10 belongs to station 2, which leaves 20. Choosing that station then
    // brings 10.
    EXPECT_EQ(draft.header.kod_sp, 20);
    EXPECT_TRUE(draft.has_service_contract());
    draft.choose_station(2);
    EXPECT_EQ(draft.header.kod_sp, 10);

    draft.choose_type("G");
    // No category lists type "G", so the code falls back to 9999, the discount drops to 0 and the
    // price type comes from wskc_zg. The contract ends for this draft only; the card keeps its
    // "U".
    EXPECT_EQ(std::tuple(draft.header.kod_sp, draft.header.rabat, draft.header.typ_cen), std::tuple(9999, 0, "4"));
    EXPECT_FALSE(draft.has_service_contract());
    EXPECT_EQ(fresh(card).um_ser, "U");

    save_new(draft);
    draft.choose_type("S");
    // Leaving "G" restores the category and the discount, but the price type stays at "4".
    EXPECT_EQ(std::tuple(draft.header.kod_sp, draft.header.rabat, draft.header.typ_cen), std::tuple(10, 10, "4"));
}

TEST_F(EditorDraft, AnotherBuyerBringsHisOwnPricesAndLimits) {
    add_client(502, [](Odbiorcy& row) {
        row.kod_ceny = "4";
        row.rabat_2 = 15;
        row.status_vat = "NV";
    });
    ctx.user.has_rabat_u = ctx.user.has_rabat_t = 10;
    OrderDraft draft(ctx, {.vehicle = 123, .order = 4567});
    draft.choose_buyer(502);
    EXPECT_EQ(draft.header.kod_ceny, "4");
    EXPECT_TRUE(draft.terms().zero_rated);
    draft.type_labour_discount(20);
    draft.type_goods_discount(20);
    // Both typed values of 20 are cut. Labour stops at the buyer's own 15, which is above the
    // user's limit of 10, and goods stop at that limit.
    EXPECT_EQ(std::tuple(draft.header.rabat, draft.header.rabat_2), std::tuple(15, 10));
}

TEST_F(EditorDraft, ChecksTheHeaderInOrderAndWritesNothingUntilItIsSound) {
    add_client(502, [](Odbiorcy& row) { row.test_2 = "2"; });
    OrderDraft draft(ctx, {.vehicle = 123});
    draft.stamp_dates();
    draft.choose_buyer(9999);
    // Each entry pairs the expected start of the refusal with the edit that cures it and so
    // uncovers the next one. The order of the entries is the order of the checks and cannot be
    // changed freely.
    const std::pair<QString, std::function<void()>> steps[] = {
        {"Wskaż kontrahenta", [&] { draft.choose_buyer(502); }},
        {"Określ czy miało", [&] { draft.header.aktyw_prz = "N"; }},
        {"Nie powiedziałeś", [&] { draft.header.depo_dr = "N"; }},
        {"Termin naprawy", [&] { draft.header.termin_g = "10:01"; }},
        {"Kontrahent został zablokowany", [&] { draft.choose_type("G"); }},
    };
    for (const auto& [complaint, mend] : steps) {
        EXPECT_EQ(refusal_of(draft).left(complaint.size()), complaint);
        // Only the site's own order may exist after a refusal.
        EXPECT_EQ(table<Zlecenia>().count(), 1);
        mend();
    }
    EXPECT_EQ(refusal_of(draft), "");
}

TEST_F(EditorDraft, TwoWorkstationsThatSawOneNumberGetTwo) {
    OrderDraft ours(ctx, {.vehicle = 123});
    OrderDraft theirs(second_workstation().ctx, {.vehicle = 123});
    ASSERT_EQ(ours.header.zlecenie, theirs.header.zlecenie);
    save_new(theirs);
    save_new(ours);
    // The number shown in a new draft is provisional. Whoever saves first keeps 4568, and the
    // later save moves on to 4569.
    EXPECT_EQ(std::tuple(theirs.header.zlecenie, ours.header.zlecenie), std::tuple(4568, 4569));
}

TEST_F(EditorDraft, ASaveCarriesTheConsentsOnAndKeepsWhatOthersWrote) {
    const Kontakty person = add<Kontakty>([](Kontakty& row) {
        row.rodzaj = "O";
        row.kod = 501;
        row.komorka = "601200300";
    });
    change(card, [](Main& row) { row.tw = "T"; });
    OrderDraft draft(ctx, {.vehicle = 123, .order = 4567});
    // Differs from the stored number in its dashes and extension but must still find the same
    // contact, which is why the count stays at 1.
    draft.header.tel_osoba = "601-200-300 w.12";
    draft.header.zgoda_b = "T";
    draft.header.sub_zlec = "P";
    // Written behind the draft's back: the save must not overwrite it with the empty value the
    // draft was opened with.
    change(order, [](Zlecenia& row) { row.stat_obs = "O"; });
    draft.save();

    EXPECT_EQ(fresh(order).stat_obs + fresh(order).tw + fresh(order).rodzaj, "ONP");
    EXPECT_EQ(fresh(person).zgoda_a + fresh(person).zgoda_b, "NT");
    EXPECT_EQ(table<Kontakty>().count(), 1);
    EXPECT_EQ(fresh(client).zgoda_2, "T");
    EXPECT_EQ(fresh(card).data_prz, order.data);
    EXPECT_EQ(fresh(card).tw, "N") << "an order outside the programme ends the membership";
}

TEST_F(EditorDraft, TheLoyaltyDiscountCountsWhereItIsHigher) {
    ctx.settings.loj.loj_u[4] = 12;
    ctx.settings.loj.loj_t[4] = 3;
    change(card, [&](Main& row) {
        row.tw = "T";
        // Three years and 10 days ago puts the card in its fourth year, which selects index 4.
        // There 12 beats the owner's 10 on labour, while 3 loses to the owner's 5 on goods.
        row.dat_rej_pl = ctx.today() - (3 * 365 + 10);
    });
    OrderDraft draft(ctx, {.vehicle = 123});
    EXPECT_EQ(std::tuple(draft.terms().loyalty_labour_discount, draft.terms().loyalty_goods_discount),
              std::tuple(12, 5));
    save_new(draft);
    EXPECT_EQ(draft.stored().tw_ile, 4);
}

TEST_F(EditorDraft, AVisitIsLinkedByTheSaveAndOtherwiseLeftAsItWas) {
    // Without an owner on the card, the buyer 501 can only come from the booking.
    change(card, [](Main& row) { row.wlasciciel = 0; });
    const auto book = [](Schedul& row) {
        row.klient = 501;
        row.opis = "przegląd";
        row.uwagi = "stuki";
        row.wizyta = "2026031012345";
    };
    const Schedul booking = add<Schedul>(book), other_row = add<Schedul>(book);
    OrderDraft dropped(ctx, {.vehicle = 123, .booking = booking.recno});
    // Opening the draft already stamps the booking. finish() takes the stamp back if nothing was
    // saved and leaves it after a save.
    EXPECT_EQ(fresh(booking).zlec_time, ctx.now());
    dropped.finish();
    EXPECT_TRUE(fresh(booking).zlec_time.empty());

    OrderDraft draft(ctx, {.vehicle = 123, .booking = booking.recno});
    save_new(draft);
    draft.finish();
    EXPECT_EQ(std::tuple(draft.stored().nabywca, draft.stored().uwagi, draft.stored().wizyta),
              std::tuple(501, "przegląd\rstuki", booking.wizyta));
    // This row was not passed to the draft; it gets the order number because it carries the same
    // visit number.
    EXPECT_EQ(fresh(other_row).zlecenie, 4568);
    EXPECT_EQ(fresh(booking).zlec_time, ctx.now());
}

TEST_F(EditorDraft, PhotosGoToTheirOrdersOrStayOrExpire) {
    const Path drop = (site.scratch() / "drop").make_folder(), archive = (site.scratch() / "img").make_folder();
    ctx.settings.std_.std_pth_ftp = drop.native();
    ctx.settings.std_.std_pth_img = archive.native();
    order.nr_rej_pl = "wa 12345";
    const Zlecenia other = add_order(77);
    // The plate "wa 12345" is matched by its first six characters, without the space and in
    // capitals. Nine shots are one more than the order can hold.
    for (int shot = 1; shot <= 9; ++shot) (drop / QString("QZ_IMG_WA1234_20260316_%1.jpg").arg(shot)).write("x");
    for (const QString name : {"000077_20260309", "000077_20260308", "000078_bez-daty", "000077_20260316"})
        (drop / ("QZ_IMG_" + name + ".jpg")).write("x");
    (archive / "QZ_IMG_000077_20260316.jpg").make_folder();  // this copy fails

    orders::take_dropped_photos(ctx, order);
    EXPECT_EQ(orders::photo_count(fresh(order)), 8);
    // Of the files for 77, the one from the 9th is taken. The one from the 8th is neither taken
    // nor left in the folder, and the one whose copy fails stays there.
    EXPECT_EQ(orders::photo_count(fresh(other)), 1);
    EXPECT_EQ(ctx.path(fresh(other).pic_1), archive / "QZ_IMG_000077_20260309.jpg");
    QStringList left;
    for (const Path& file : drop.files()) left << file.stem().mid(7);
    // Also left are the ninth shot and the file without a readable date, for which no order 78
    // exists.
    EXPECT_EQ(left, QStringList({"000077_20260316", "000078_bez-daty", "WA1234_20260316_9"}));

    // Question marks must not act as wildcards: the ninth shot is still in the folder and would
    // otherwise be given to order 77.
    order.nr_rej_pl = "??????";
    order.zlecenie = 77;
    orders::take_dropped_photos(ctx, order);
    EXPECT_EQ(orders::photo_count(fresh(other)), 1);
}

TEST_F(EditorDraft, ASubstituteIsReservedInTheLinesOwnStore) {
    add_second_warehouse();
    for (const int slot : {1, 2}) add_goods({.index = 8, .book = 2, .available = 2, .retail = 30}, slot);
    const Rezerw line = add_part(7, 3, [](Rezerw& row) { row.system = 2; });
    orders::substitute_parts_line(ctx, line, 8, 501);
    // The line wants 3 pieces but its store has 2, so 2 are reserved. Store 2 drops to 0 and the
    // equal stock in store 1 is untouched.
    EXPECT_EQ(std::tuple(fresh(line).nazwa, fresh(line).rezerwacja), std::tuple(part_name(8), 2));
    EXPECT_EQ(std::tuple(stock_of(8, 1).stan_dp, stock_of(8, 2).stan_dp), std::tuple(2, 0));
}

}  // namespace vuk::test
