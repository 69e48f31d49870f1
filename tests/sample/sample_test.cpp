/*
 * Builds generated sample sites and checks that their tables agree with one another: accounts with
 * their passwords, documents with their lines and orders, visits and clock records with their
 * orders. The first tests read the site that the fixture holds in ctx; the later ones call
 * new_sample_site themselves, wrap the result in a Context of its own and run load_settings on it
 * before reading its tables. Several loops have a minimum count or an existence check beside them,
 * since a loop over no rows would pass without checking anything.
 */
#include <QSet>

#include "kit/sample/sample_site.h"
#include "lib/codes.h"
#include "lib/document_lines.h"
#include "lib/login.h"
#include "lib/open_tables.h"
#include "lib/settings/loading.h"
#include "sample/sample_site.h"
#include "schema/hox/cennik.h"
#include "schema/mag/magazyn.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/main.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/typy_mdl.h"
#include "schema/vuk/zlec_op.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::test {
namespace {

// Keeps the order of the table's rows, so comparing two of these lists checks their sequence as
// well as their content.
QStringList plates(const Context& ctx) {
    QStringList all;
    ctx.table<Main>().each([&](const Main& card) { all << card.nr_rej_pl; });
    return all;
}

TEST_F(SampleSiteTest, OpensWithTheDocumentedPasswordsAndHangsTogether) {
    EXPECT_TRUE(open_all(ctx));
    QStringList digests;
    for (const Kody& account : ctx.table<Kody>().all()) {
        EXPECT_TRUE(decr_pas(account.kod == "ADM" ? "admin" : "demo", account.pasword)) << account.kod;
        digests << account.pasword;
    }
    ASSERT_GE(digests.size(), 3);
    // A set drops repeats, so the two sizes match only if no digest occurs twice. Accounts other
    // than ADM share the password "demo", so it is the salt that has to keep their digests apart.
    EXPECT_EQ(QSet(digests.begin(), digests.end()).size(), digests.size()) << "two accounts share a salted digest";
    EXPECT_TRUE(is_general_password(ctx, "1234"));
    for (const Main& card : ctx.table<Main>().all()) {
        EXPECT_EQ(card.nr_nadwoz.size(), 17);
        EXPECT_TRUE(ctx.table<Odbiorcy>().where(&Odbiorcy::kod, card.wlasciciel).exists());
        EXPECT_TRUE(ctx.table<TypyMdl>().where(&TypyMdl::kod, card.model_typ).exists());
    }
    // Only the totals are compared: the Magazyn rows here and those of store 2 must add up to the
    // number of Cennik rows.
    EXPECT_EQ(table<mag::Magazyn>().count() + store(2).table<mag::Magazyn>().count(), table<hox::Cennik>().count());
}

TEST_F(SampleSiteTest, ItsSalesAgreeWithTheirLinesAndClosedOrders) {
    const std::vector<Faktury> documents = table<Faktury>().all();
    ASSERT_GE(documents.size(), 5);
    for (const Faktury& document : documents) {
        EXPECT_LT(document.data, ctx.today());
        // The gross comes from the Obroty rows, so a document whose stored wartosc differs from
        // its lines fails here and is named by its num_ewid.
        EXPECT_EQ(stored_totals(table<Obroty>(), document).gross(), document.wartosc) << document.num_ewid;
        const Zlecenia order = table<Zlecenia>().where(&Zlecenia::zlecenie, document.zlecenie).require();
        EXPECT_EQ(order.status, OrderStatus::Closed);
    }
    // The loop above reaches orders through their documents and so meets closed ones only; this
    // makes sure that open ones exist too.
    EXPECT_TRUE(table<Zlecenia>().where(&Zlecenia::status, OrderStatus::Open).exists());
}

TEST_F(SampleSiteTest, HasVisitsAroundTodayThatLeadToTheirOrders) {
    const std::vector<Schedul> rows = table<Schedul>().all();
    ASSERT_GE(rows.size(), 30u);
    const auto some = [&](auto test) { return std::ranges::any_of(rows, test); };
    EXPECT_TRUE(some([&](const Schedul& row) { return row.data < ctx.today(); }));
    EXPECT_TRUE(some([&](const Schedul& row) { return row.data > ctx.today() + 3; }));
    EXPECT_TRUE(some([](const Schedul& row) { return row.status == "P"; }));
    EXPECT_TRUE(some([](const Schedul& row) { return !row.time_sks.empty(); }));
    for (const Schedul& row : rows) {
        // Zero means a visit without an order, so there is nothing to look up. The check after the
        // loop makes sure that not every row was skipped this way.
        if (row.zlecenie == 0) continue;
        const Zlecenia order = table<Zlecenia>().where(&Zlecenia::zlecenie, row.zlecenie).require();
        EXPECT_EQ(order.wizyta, row.wizyta);
        EXPECT_EQ(order.pozycja, row.pozycja);
    }
    EXPECT_TRUE(some([](const Schedul& row) { return row.zlecenie != 0; }));
}

TEST_F(SampleSiteTest, ItsClockRecordsAreWrittenAsTheTerminalWritesThem) {
    const std::vector<ListaZl> rows = table<ListaZl>().all();
    ASSERT_FALSE(rows.empty());
    for (const ListaZl& row : rows) {
        EXPECT_EQ(row.kod_zlec, row.zlecenie);
        EXPECT_EQ(row.kod_mech, row.mechanik);
    }
}

TEST_F(SampleSiteTest, IsTheSameEveryTime) {
    Context again({.data = sample::new_sample_site(site.scratch(), {.clock = ctx.clock})});
    load_settings(again);
    // Two empty lists would also be equal, so the size is checked before the comparison.
    EXPECT_EQ(plates(again).size(), sample::vehicles_per_scale);
    EXPECT_EQ(plates(again), plates(ctx));
}

// Made on the Monday after New Year's Day before anyone has come, or in the small hours of the Monday after
// Christmas, the site books no sale, day at the time clock or visit on the days the workshop was shut. (The open
// orders keep their stays in hours, which the monitor bands, so those may have begun on any day.)
TEST_F(SampleSiteTest, BooksNoWorkOnTheDaysTheWorkshopIsShut) {
    for (const DateTime moment : {DateTime(Date(2027, 1, 4), 6, 30), DateTime(Date(2026, 12, 28), 0, 5)}) {
        SCOPED_TRACE(moment.text().toStdString());
        sample::Options options;
        options.clock.set(moment);
        // Each moment gets a subfolder of its own, which keeps the two sites apart.
        Context made({.data = sample::new_sample_site(site.scratch() / moment.compact(), options)});
        load_settings(made);
        const auto open = [](Date day) { return !sample::workshop_shut(day); };
        // Pairs an open order with its start day. A clock record is excused only on the very day
        // its order began; a record of the same order on another day is still held to the rule
        // below.
        std::set<std::pair<int, Date>> begun;
        for (const Zlecenia& order : made.table<Zlecenia>().where(&Zlecenia::status, OrderStatus::Open).all())
            begun.insert({order.zlecenie, order.data_start});
        for (const ListaZl& row : made.table<ListaZl>().all()) {
            if (begun.contains({row.zlecenie, row.dnia})) continue;
            EXPECT_TRUE(open(row.dnia) && row.dnia < moment.date()) << row.dnia.text().toStdString();
        }
        for (const Faktury& document : made.table<Faktury>().all()) EXPECT_TRUE(open(document.data));
        for (const Schedul& row : made.table<Schedul>().all()) {
            // A visit on the moment's own date passes even if the workshop is shut then; on other
            // dates, past or future, the workshop must be open.
            EXPECT_TRUE(row.data == moment.date() || open(row.data)) << row.data.text().toStdString();
            EXPECT_LT(row.time_rej, moment);
        }
    }
}

TEST_F(SampleSiteTest, ItsHistoryHangsTogetherAndLeavesThisYearsNumbersFree) {
    Context large({.data = sample::new_sample_site(site.scratch(), {.scale = 1, .history = true, .clock = ctx.clock})});
    load_settings(large);
    const std::vector<Zlecenia> orders = large.table<Zlecenia>().all();
    std::set<int> numbers;
    for (const Zlecenia& order : orders) EXPECT_TRUE(numbers.insert(order.zlecenie).second) << order.zlecenie;
    // The year is part of the key, so the same document number may come back in another year but
    // not twice in one.
    std::set<std::pair<int, int>> document_numbers;
    int history = 0;
    for (const Faktury& document : large.table<Faktury>().all()) {
        EXPECT_EQ(stored_totals(large.table<Obroty>(), document).gross(), document.wartosc) << document.num_ewid;
        const Zlecenia order = large.table<Zlecenia>().where(&Zlecenia::zlecenie, document.zlecenie).require();
        EXPECT_EQ(order.status, OrderStatus::Closed);
        EXPECT_EQ(order.pozycja, document.pozycja);
        // Documents of the current year have their totals and orders checked above but are not
        // counted, so history covers the other years only and must come to exactly 200.
        if (document.data.year() == ctx.today().year()) continue;
        ++history;
        EXPECT_TRUE(document_numbers.insert({document.rok, document.faktura}).second) << document.faktura;
        EXPECT_GT(large.table<ZlecOp>().where(&ZlecOp::zlecenie, order.zlecenie).count(), 0);
    }
    EXPECT_EQ(history, 200);
    EXPECT_GT(large.table<Crm>().count(), 400);
}

}  // namespace
}  // namespace vuk::test
