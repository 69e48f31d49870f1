/*
 * Exercises the creation of a site, the opening of its tables at program start, and the access to
 * stores, registers and the showroom. Most tests run on the shared SiteTest fixture under
 * different suite names: they change rows, settings or files through `ctx`, open again, and
 * compare what is left. Where the effect belongs to a program start, a second workstation supplies
 * a fresh context on the same site. The two upgrade scenarios are plain functions taking a Site,
 * so that the same steps run on the fixture's site and on a PostgreSQL one.
 */
#include "kit/site/site.h"

#include "lib/new_site.h"
#include "lib/open_tables.h"
#include "platform/db/maintenance.h"
#include "schema/hox/cennik.h"
#include "schema/hox/odbiorcy.h"
#include "schema/hox/zof_dek.h"
#include "schema/jaq/prac.h"
#include "schema/jaq/schedul.h"
#include "schema/mag/magazyn.h"
#include "schema/mag/obroty.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/kategor.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/main.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/tab_kur.h"

namespace vuk::test {
namespace {

using NewSite = SiteTest;
using Registers = SiteTest;
using OpeningTables = SiteTest;
using Stores = SiteTest;

TEST_F(NewSite, IsLinkedAndSeeded) {
    EXPECT_TRUE(open_all(ctx));
    EXPECT_TRUE(open_jaq(ctx));
    EXPECT_EQ(ctx.settings.def.def_rw + ctx.settings.def.def_dod + ctx.settings.def.def_del, 3);
    EXPECT_EQ(ctx.table<Deks>().require().kod, 9999);
    EXPECT_EQ(ctx.table<Kategor>().count(), 7);
    EXPECT_EQ(store().table<hox::ZofDek>().count(), 4);
    // The fixture has already built a site in this root, so a second creation there must be
    // refused because the folder is not empty.
    EXPECT_THAT(refusal_of([&] { new_site(site.root()); }), HasText("nie jest pusty"));
}

// Creation is broken at two points: by a server that cannot be reached, and by a callback that
// throws. Both attempts use the same scratch folder, so files left by the first could also show as
// a refusal other than "stop" in the second.
TEST_F(NewSite, LeavesNothingBehindWhenItFails) {
    EXPECT_TRUE(fault_of([&] { new_site(site.scratch(), {.postgres = "host=/nowhere dbname=none"}); }));
    EXPECT_EQ(refusal_of([&] { new_site(site.scratch(), {}, [](const Path&) { throw Refusal("stop"); }); }), "stop");
    EXPECT_TRUE(site.scratch().folders().empty());
}

TEST(NewSiteOnPostgres, TakesAFurtherStoreOnTheSameServer) {
    const QString conninfo = qEnvironmentVariable("VUK_TEST_POSTGRES");
    // Without the variable the test fails instead of being skipped, so a run without a server
    // cannot pass unnoticed.
    ASSERT_FALSE(conninfo.isEmpty()) << "This test needs a PostgreSQL server: run it through tools/with-postgres.";
    const Site site(Site::OnPostgres{conninfo});
    Workstation desk(site);
    const Store second = desk.store(add_store(desk.ctx, 2, "Oleje"));
    // The row goes into store 2 only. The count of 0 further down shows that the two stores keep
    // separate stock tables although they share one server.
    desk.insert(second.table<mag::Magazyn>(), {});
    EXPECT_EQ(db::container_kind(second.container.file()), db::ContainerKind::Postgres);
    EXPECT_EQ(desk.table<mag::Magazyn>().count(), 0);
    EXPECT_TRUE(open_all(desk.ctx));
}

// The client is added to the HOX table, so the program's own register stays empty. Changing the
// settings does not move a running context: it counts 0 before and after the change, and only the
// second workstation finds client 5.
TEST_F(Registers, MoveToTheNamedContainerAtTheNextStart) {
    add<hox::Odbiorcy>([](auto& client) { client.kod = 5; });
    add<jaq::Prac>([](auto& employee) { employee.kod = 3; });
    EXPECT_EQ(ctx.table<Odbiorcy>().count(), 0);
    ctx.change_settings(&Settings::kart_cen, [&](KartCenSettings& places) {
        places.cent_typ = "HOX";
        places.cent_pth = ctx.settings.hox.hox_p[1];
        places.cent_dtyp = "XOL";
    });
    EXPECT_EQ(ctx.table<Odbiorcy>().count(), 0);

    const Context& next = second_workstation().ctx;
    EXPECT_EQ(next.table<Odbiorcy>().match(Odbiorcy::by::odbior1, {5}).count(), 1);
    // A supplier register whose named container is missing falls back to the program's own
    // container instead of failing the start.
    EXPECT_EQ(next.supplier_register().file().name(), "VUK.DBC") << "there is no XOL.DBC";
    EXPECT_EQ(next.central_employees()->require().kod, 3);
}

TEST_F(Registers, TheShowroomIsOptional) {
    (site.root() / "win_jaq/dane/JAQ.DBC").write("not a container");
    // An unreadable showroom container gives an empty result here, not an exception, and the
    // employees kept in it are missing in the same way. Opening the other tables must still
    // succeed.
    EXPECT_FALSE(ctx.jaq());
    EXPECT_FALSE(ctx.central_employees());
    EXPECT_TRUE(open_all(ctx));
}

// A client register that will not open is told in the program's own words; what the storage said goes to the log.
TEST_F(OpeningTables, ARegisterThatWillNotOpenIsToldInTheProgramsOwnWords) {
    const Path central = site.root() / "centrala";
    central.make_folder();
    (central / "HOX.DBC").write("not a container");
    ctx.change_settings(&Settings::kart_cen, [&](KartCenSettings& places) {
        places.cent_typ = "HOX";
        places.cent_pth = central.shown();
    });
    const Opening opening = open_ktr(second_workstation().ctx);
    ASSERT_FALSE(opening);
    // The failed opening carries a reason of its own, while require() throws a fixed text that
    // asks the user to start the program again.
    EXPECT_FALSE(opening.reason.isEmpty());
    EXPECT_EQ(refusal_of([&] { opening.require(); }), QString("Uruchom program ponownie..."));
}

// Each table gets the numbers 0, 0 and 4. One opening removes a single vehicle numbered 0, so 3
// cards become 2, but both clients and both suppliers with code 0, so 3 rows become 1.
TEST_F(OpeningTables, RemovesOneStrayVehicleAndAllClientsWithoutCode) {
    for (const int number : {0, 0, 4}) {
        add<Main>([&](auto& card) { card.pozycja = number; });
        add<Odbiorcy>([&](auto& client) { client.kod = number; });
        add<Dostawcy>([&](auto& supplier) { supplier.kod = number; });
    }
    ASSERT_TRUE(open_all(ctx));
    EXPECT_EQ(ctx.table<Main>().count(), 2);
    EXPECT_EQ(ctx.table<Odbiorcy>().count(), 1);
    EXPECT_EQ(ctx.table<Dostawcy>().count(), 1);
}

// A workstation that opens while another one is writing must succeed at once and skip the
// clean-up, which would itself have to write. The card without a number, which an undisturbed
// opening would remove, is therefore still there afterwards.
TEST_F(OpeningTables, DoesNotWaitForAWriter) {
    add<Main>([](auto&) {});
    Context& other = second_workstation().ctx;
    ctx.write([&](db::Tx& tx) {
        // The insert gives the transaction a pending change, so the other workstation really meets
        // a writer.
        tx.insert(ctx.table<Deks>(), {});
        EXPECT_TRUE(open_all(other));
    });
    EXPECT_EQ(ctx.table<Main>().count(), 1);
}

// With a user logged in, an opening leaves nr_prac at 7. Once ctx.user is cleared, the next
// opening moves the number to nr_dor, so the pair (7, 0) becomes (0, 7).
TEST_F(OpeningTables, MovesUserNumbersOnceAndNotUnderALoggedInUser) {
    const Kody admin = change(ctx.table<Kody>().require(), [](Kody& user) {
        user.nr_prac = 7;
        user.nr_dor = 0;
    });
    ASSERT_TRUE(open_all(ctx));
    EXPECT_EQ(fresh(admin).nr_prac, 7);
    ctx.user = {};
    ASSERT_TRUE(open_all(ctx));
    EXPECT_EQ(std::pair(fresh(admin).nr_prac, fresh(admin).nr_dor), std::pair(0, 7));
}

// Each opening checks only the tables it needs: without "grafik" open_all fails while open_czas
// still succeeds. The reported name can differ from the stored one, as "operacje" is reported as
// OPER.
TEST_F(OpeningTables, NamesTheMissingTable) {
    db::drop_table(ctx.own_container(), "grafik");
    EXPECT_EQ(open_all(ctx).failed_table, "GRAFIK");
    EXPECT_TRUE(open_czas(ctx));
    db::drop_table(ctx.own_container(), "operacje");
    EXPECT_EQ(open_czas(ctx).failed_table, "OPER");
}

// The currencies are given only to a table that never had a row: one whose rows were all deleted keeps them deleted.
TEST_F(OpeningTables, GivesTheCurrenciesOnlyToATableThatNeverHadARow) {
    ASSERT_TRUE(open_all(ctx));
    const auto rates = ctx.table<TabKur>();
    QStringList seeded;
    for (const TabKur& rate : rates.order_by(TabKur::by::tab_kur1).all()) seeded << rate.waluta;
    EXPECT_EQ(seeded, (QStringList{"EUR", "PLN", "USD"}));
    ctx.write([&](db::Tx& tx) { tx.remove_all(rates); });
    ASSERT_TRUE(open_all(ctx));
    EXPECT_FALSE(rates.exists());
    // Removed rows stay stored and marked as deleted. A count of 3 and not 6 shows that the second
    // opening added no currencies.
    EXPECT_EQ(rates.with_deleted().count(), 3);
}

TEST_F(OpeningTables, ALongListStartsNearItsEnd) {
    ctx.write([&](db::Tx&) {
        for (int number = 1; number <= 50; ++number) add<Main>([&](auto& card) { card.pozycja = number; });
    });
    // Up to 50 vehicles the list starts at its first. With 51 it starts 30 before the last: 51 -
    // 30 = 21.
    EXPECT_EQ(starting_vehicle(ctx)->pozycja, 1);
    add<Main>([](auto& card) { card.pozycja = 51; });
    EXPECT_EQ(starting_vehicle(ctx)->pozycja, 21);

    // Documents: more than 25 make a long list, which starts 20 before its last.
    ctx.write([&](db::Tx&) {
        for (int number = 1; number <= 25; ++number) {
            add<Faktury>([&](auto& document) { document.data = Date(2026, 3, 1), document.faktura = number; });
        }
    });
    EXPECT_EQ(starting_document(ctx)->faktura, 1);
    // The later date makes document 26 the last one by date as well as by number, so the start is
    // 26 - 20 = 6.
    add<Faktury>([](auto& document) { document.data = Date(2026, 3, 2), document.faktura = 26; });
    EXPECT_EQ(starting_document(ctx)->faktura, 6);
}

TEST_F(Stores, EachHasItsOwnStockAndTablesOfOtherFamiliesAreRefused) {
    const Store second = store(add_store(ctx, 3, "Oleje"));
    insert(second.table<mag::Magazyn>(), {});
    EXPECT_EQ(slot_caption(ctx, second.slot), "[03] - Oleje");
    EXPECT_EQ(store().table<mag::Magazyn>().count(), 0);
    EXPECT_EQ(second.table<hox::ZofDek>().count(), 4);
    // Both schemas have a type named Obroty. Asking a store for the program's table, or the
    // program for a store's table, is an internal fault and not an empty result.
    EXPECT_EQ(fault_of([&] { second.table<Obroty>(); }), Fault::Internal);
    EXPECT_EQ(fault_of([&] { ctx.table<mag::Obroty>(); }), Fault::Internal);
}

// A slot is a position and not a store number: store 3 sits in slot 2, and slot_of returns 0 when
// nothing matches. With 4 as its second argument slot_of finds no slot, yet require_store_of still
// reaches HOX_03.DBC. Store 9 has no such fallback and is refused.
TEST_F(Stores, ALineFindsItsSlotOrFallsBackToTheFirstFolder) {
    add_store(ctx, 3, "Oleje");
    EXPECT_EQ(slot_of(ctx, 0, 3), 2);
    EXPECT_EQ(slot_of(ctx, 4, 3), 0);
    EXPECT_EQ(require_store_of(ctx, 4, 3).container.file().name(), "HOX_03.DBC");
    EXPECT_THAT(refusal_of([&] { require_store_of(ctx, 0, 9); }), HasText("MAG_09/HOX_09"));
    // 3 is a store number here but not a slot, since the site has only two stores.
    for (const int slot : {0, 3, 9}) {
        EXPECT_FALSE(slot_exists(ctx, slot));
        EXPECT_FALSE(find_store(ctx, slot));
    }
}

// A store is opened after a pause, and another after it lets the last one go; a failed opening leaves none open.
// The pause is a tenth of the delay digit, from 0.1 to 0.3 seconds.
TEST_F(Stores, OpeningAStorePausesAsTheDelaySays) {
    using std::chrono::milliseconds;
    add_store(ctx, 3, "Oleje");
    const Warehouse warehouse = require_warehouse(ctx);
    // Returns the pauses of one opening. The refusal of a missing store is swallowed on purpose,
    // because the pauses made before it are what the test compares.
    const auto pauses_of = [&](int number) {
        pauses.clear();
        try {
            open_mag(ctx, warehouse, number);
        } catch (const Refusal&) {
        }
        return pauses;
    };
    const std::vector<milliseconds> tenth(4, milliseconds(100));
    // The result is ignored: this call only brings the context to a state with no store open, from
    // which the counts below follow. Letting a store go costs one pause, so store 3 costs four
    // while store 1 is open and three when none is.
    pauses_of(9);
    EXPECT_EQ(pauses_of(9), std::vector(tenth.begin(), tenth.begin() + 1)) << "a missing store is not opened";
    EXPECT_EQ(pauses_of(1), std::vector(tenth.begin(), tenth.begin() + 3));
    EXPECT_EQ(pauses_of(1), std::vector(tenth.begin(), tenth.begin() + 2)) << "the open store costs the pauses alone";
    EXPECT_EQ(pauses_of(3), tenth);
    EXPECT_EQ(pauses_of(9), std::vector(tenth.begin(), tenth.begin() + 2)) << "store 3 is let go, store 9 is missing";
    EXPECT_EQ(pauses_of(3), std::vector(tenth.begin(), tenth.begin() + 3)) << "none was open";
    // Flag 4 holds the delay digit. Store 3 is already open, so two pauses are expected: 2 gives
    // 200 ms each, while 7 is held at the upper limit of 300 ms.
    set_flag(4, "2");
    EXPECT_EQ(pauses_of(3), std::vector(2, milliseconds(200)));
    set_flag(4, "7");
    EXPECT_EQ(pauses_of(3), std::vector(2, milliseconds(300)));
    pauses.clear();
    // Store 3 is open at this point, so changing to store 1 would cost four pauses outside a
    // transaction.
    ctx.write([&](db::Tx&) { open_mag(ctx, warehouse, 1); });
    EXPECT_TRUE(pauses.empty()) << "a transaction is never kept waiting";
}

// A store database that is there but cannot be opened is named by its path alone, and the message goes by itself.
TEST_F(Stores, AStoreThatCannotBeOpenedIsNamedByItsPath) {
    const Path file = store_file(store().warehouse.folder, 4);
    // Store 4 was not added to the site, so its folder has to be made before the file can be
    // written.
    file.parent().make_folder();
    file.write("no database\n");
    try {
        open_mag(ctx, store().warehouse, 4);
        // Without this line the test would pass silently if the opening succeeded, as the
        // comparison stands only in the handler.
        ADD_FAILURE() << "opened";
    } catch (const Refusal& refusal) {
        // chopped(4) cuts the last four characters off the shown path, the length of an extension
        // such as ".DBC".
        EXPECT_EQ(refusal.message, (Message{"Brak dostępu do bazy danych: " + file.shown().chopped(4),
                                            "Powtórz operację...", std::chrono::seconds(4)}));
    }
}

// Category 2003 is not among the seeded ones, so opening the warehouse appends it as the last row.
// Without "s_grad" the warehouse still opens and reports no scanner log; without "zamien" it is
// not found at all.
TEST_F(Stores, AChangedIssueCategoryIsAddedAndOnlyTheScannerLogIsOptional) {
    ctx.settings.vuk.vuk_kat_g = 2003;
    const Warehouse warehouse = require_warehouse(ctx);
    EXPECT_EQ(warehouse.table<hox::ZofDek>().last()->nazwa, "Serwis - zlecenia gwarancyjne (G)");
    db::drop_table(warehouse.container, "s_grad");
    EXPECT_FALSE(require_warehouse(ctx).has_scanner_log());
    db::drop_table(warehouse.container, "zamien");
    EXPECT_FALSE(find_warehouse(ctx));
}

/// A price list whose unit has three characters, as older warehouses keep it, widens at its first opening and keeps
/// its rows; a workstation that finds another writing leaves it for the next opening.
void widens_an_older_price_list(const Site& site) {
    Workstation desk(site);
    Workstation other(site);
    const db::Container warehouse = desk.store().warehouse.container;
    db::TableDef older = hox::Cennik::definition();
    std::ranges::find(older.fields, "jedn_miary", &db::FieldDef::name)->width = 3;
    db::drop_table(warehouse, "cennik");
    db::create_table(warehouse, older);
    hox::Cennik kept;
    std::tie(kept.indeks, kept.nazwa, kept.jedn_miary) = std::tuple(7, "Filtr oleju", "kpl");
    // The table handle is built from the older definition, because the stored field is still three
    // characters wide. The returned row carries the record number compared at the end.
    kept = desk.insert(db::Table<hox::Cennik>(warehouse.table(older)), kept);
    const auto unit_width = [&] {
        // The list needs a name of its own: the iterator found below points into it and would
        // dangle with a temporary.
        const auto fields = db::stored_fields(warehouse, "cennik");
        return std::ranges::find(fields, "jedn_miary", &db::FieldDef::name)->width;
    };

    // Read before another workstation widens it, and again after.
    const auto read_items = [&] { return warehouse.table<hox::Cennik>().order_by(hox::Cennik::by::cennik1).all(); };
    ASSERT_EQ(read_items().size(), 1u);
    // While desk holds a write, other must still find the warehouse but leave the field at its old
    // width.
    desk.ctx.write([&](db::Tx&) {
        desk.insert(desk.table<Deks>(), {});
        EXPECT_TRUE(find_warehouse(other.ctx));
    });
    EXPECT_EQ(unit_width(), 3) << "the other workstation was writing";
    // The order matters: other opens first and does the widening, then desk, which read the price
    // list before, meets a table that is already wide.
    for (Workstation* starting : {&other, &desk}) require_warehouse(starting->ctx);
    EXPECT_EQ(unit_width(), 6);
    EXPECT_EQ(read_items().size(), 1u) << "a workstation that read the price list before reads it still";

    hox::Cennik added;
    // "szt." has four characters and would not fit the old width of 3.
    std::tie(added.indeks, added.jedn_miary) = std::tuple(8, "szt.");
    desk.insert(desk.store().table<hox::Cennik>(), added);
    const auto items = desk.store().table<hox::Cennik>().order_by(hox::Cennik::by::cennik1).all();
    ASSERT_EQ(items.size(), 2u);
    // An equal record number shows that the old row was kept in place and not merely copied under
    // a new one.
    EXPECT_EQ(std::tie(items[0].recno, items[0].nazwa, items[0].jedn_miary),
              std::tuple(kept.recno, "Filtr oleju", "kpl"));
    EXPECT_EQ(items[1].jedn_miary, "szt.");
}

TEST_F(Stores, AnOlderPriceListWidensItsUnitAtTheFirstOpening) { widens_an_older_price_list(site); }

TEST(StoresOnPostgres, AnOlderPriceListWidensItsUnitAtTheFirstOpening) {
    const QString conninfo = qEnvironmentVariable("VUK_TEST_POSTGRES");
    ASSERT_FALSE(conninfo.isEmpty()) << "This test needs a PostgreSQL server: run it through tools/with-postgres.";
    widens_an_older_price_list(Site(Site::OnPostgres{conninfo}));
}

/// A showroom whose schedule was made before it had the contract code takes the field at the first opening outside a
/// write, and keeps its rows, their tags and a field that only the vehicle-sales program knows.
void completes_an_older_showroom_schedule(const Site& site) {
    Workstation desk(site);
    const db::Container showroom = *desk.ctx.jaq();
    // The line above has already opened the showroom. Forgetting the containers makes the next
    // jaq() a new opening, which is when the schedule is examined.
    desk.ctx.forget_containers();
    db::TableDef older = jaq::Schedul::definition();
    std::erase_if(older.fields, [](const db::FieldDef& field) { return field.name == "kontr_kat"; });
    // Two definitions are needed: `stored` is what the database holds, with the extra sales field,
    // and `older` is what the inserting handle knows. The extra field is therefore filled by SQL.
    db::TableDef stored = older;
    stored.fields.push_back({"sprzedawca", db::Storage::Text, 10});
    db::drop_table(showroom, "schedul");
    db::create_table(showroom, stored);
    jaq::Schedul kept;
    std::tie(kept.data, kept.godzina, kept.kln_opis) = std::tuple(Date(2026, 12, 31), "23:30", "Kowalski");
    kept = desk.insert(db::Table<jaq::Schedul>(showroom.table(older)), kept);
    db::run_sql(showroom, "UPDATE schedul SET sprzedawca = 'JK'");
    const auto field_names = [&] {
        QStringList names;
        for (const db::FieldDef& field : db::stored_fields(showroom, "schedul")) names << field.name;
        return names;
    };

    // During a write the showroom opens but its schedule stays as it is; the jaq() call after the
    // write adds the field.
    desk.ctx.write([&](db::Tx&) { EXPECT_TRUE(desk.ctx.jaq()); });
    EXPECT_FALSE(field_names().contains("kontr_kat")) << "opened during a write";
    const auto schedule = desk.ctx.jaq()->table<jaq::Schedul>();
    EXPECT_TRUE(field_names().contains("kontr_kat"));
    EXPECT_EQ(db::run_sql(showroom, "SELECT sprzedawca FROM schedul").rows, std::vector<QStringList>{{"JK"}});

    jaq::Schedul added;
    std::tie(added.data, added.godzina, added.kontr_kat) = std::tuple(Date(2026, 12, 31), "10:00", "FLOTA01");
    desk.insert(schedule, added);
    // Rows of one day come back by hour, so the row added last, at 10:00, stands before the kept
    // one at 23:30. The kept row has an empty contract code.
    const auto rows = schedule.match(jaq::Schedul::by::schedul1, {Date(2026, 12, 31)}).all();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].godzina, rows[0].kontr_kat), std::tuple("10:00", "FLOTA01"));
    EXPECT_EQ(std::tie(rows[1].recno, rows[1].kln_opis, rows[1].kontr_kat), std::tuple(kept.recno, "Kowalski", ""));
}

TEST_F(Registers, AnOlderShowroomScheduleTakesTheContractCode) { completes_an_older_showroom_schedule(site); }

TEST(RegistersOnPostgres, AnOlderShowroomScheduleTakesTheContractCode) {
    const QString conninfo = qEnvironmentVariable("VUK_TEST_POSTGRES");
    ASSERT_FALSE(conninfo.isEmpty()) << "This test needs a PostgreSQL server: run it through tools/with-postgres.";
    completes_an_older_showroom_schedule(Site(Site::OnPostgres{conninfo}));
}

}  // namespace
}  // namespace vuk::test
