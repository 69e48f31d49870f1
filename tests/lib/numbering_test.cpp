/*
 * Takes document numbers from the counters of a site's tables and checks which series, stations
 * and document kinds share a counter. A number is taken inside a write transaction, so a refusal
 * later in that transaction gives it back. Settings are changed between calls, and since the
 * counters live on through a test, the expected numbers depend on the order of its lines. The last
 * tests cover the next number of a register and the stamps put on new, changed and deleted
 * records.
 */
#include "lib/numbering.h"

#include "kit/site/site.h"
#include "lib/numbers.h"
#include "lib/stamps.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/main.h"
#include "schema/vuk/zlecenia.h"

namespace vuk {
namespace {

using enum DocumentClass;

class Numbering : public test::SiteTest {
protected:
    QString take(int station, const QString& series, DocumentClass document = Invoice) {
        // Peeking must come first: it foretells the number without using it up, and the comparison
        // below fails if the two calls choose a different counter, year or suffix.
        const DocumentNumber peeked = peek_fnum(ctx, station, series, document);
        const auto taken = ctx.write([&](db::Tx& tx) { return get_fnum(ctx, tx, station, series, document); });
        EXPECT_EQ(peeked, taken);
        return QString("%1/%2/%3").arg(taken.number).arg(taken.year).arg(taken.suffix);
    }

    int take_in_store(const QString& type) {
        return ctx.write([&](db::Tx& tx) { return get_fnumm(ctx, tx, store(), type); });
    }
};

TEST_F(Numbering, EverySeriesHasItsOwnCounter) {
    // The third column names the counter's field in NumPar and the fourth the suffix. "G " with
    // its trailing blank must still find its series.
    const std::tuple<const char*, DocumentClass, const char*, const char*> cases[] = {
        {"P", Invoice, "vp", "S-P"},      {"P", Receipt, "rp", "S-P"},      {"P", Confirmation, "wp", "S-P"},
        {"KP", Invoice, "kvp", "K-P"},    {"KP", Receipt, "krp", "K-P"},    {"KP", Confirmation, "kwp", "K-P"},
        {"S", Invoice, "vs", "S-S"},      {"S", Receipt, "rs", "S-S"},      {"S", Confirmation, "ws", "S-S"},
        {"KS", Invoice, "kvs", "K-S"},    {"KS", Receipt, "krs", "K-S"},    {"KS", Confirmation, "kws", "K-S"},
        {"G ", Receipt, "pg", "S-G"},     {"KG", Invoice, "kpg", "K-G"},    {"C", Invoice, "pc", "S-C"},
        {"KC", Invoice, "kpc", "K-C"},    {"B", Invoice, "pb", "S-B"},      {"KB", Invoice, "kpb", "K-B"},
        {"ZP", Invoice, "zb_p", "Z-P"},   {"KZP", Invoice, "kzb_p", "ZKP"}, {"ZG", Invoice, "zb_g", "Z-G"},
        {"KZG", Invoice, "kzb_g", "ZKG"},
    };
    for (const auto& [series, document, field, suffix] : cases) {
        // Each case expects 1 although the earlier ones have already counted, so two cases sharing
        // a counter would show up as a 2.
        EXPECT_EQ(take(3, series, document), QString("1/26/") + suffix) << field;
        // The numbers are taken at station 3, yet they are kept in the row of station 1, as no
        // station is set apart here.
        const NumPar row = ctx.table<NumPar>().where(&NumPar::serwis, 1).require();
        EXPECT_EQ(NumPar::definition().find_field(QString(field))->get(row), Value(1)) << field;
    }
}

TEST_F(Numbering, AStationSharesTheFirstOnesNumbersUnlessSetApart) {
    ctx.settings.vuk.vuk_pk[3] = "TRZ";
    EXPECT_EQ(take(1, "P"), "1/26/S-P");
    EXPECT_EQ(take(3, "P"), "2/26/S-P");
    // This changes the suffix alone; the number goes on from the shared counter, 2 to 3.
    ctx.settings.std_.std_dopl = "T";
    EXPECT_EQ(take(3, "P"), "3/26/TRZ");
    ctx.settings.std_.std_dopl = "N";
    // Now station 3 counts P for itself and starts at 1, but KZP below still counts jointly for
    // both stations.
    ctx.settings.num_par.num_lok[3] = 1;
    EXPECT_EQ(take(3, "P"), "1/26/TRZ");
    EXPECT_EQ(take(1, "KZP"), "1/26/ZKP");
    EXPECT_EQ(take(3, "KZP"), "2/26/ZKP");
    // An obvious fault kept out: with the year of the start-up, a document written after midnight on New Year's Eve
    // would be dated in the new year and numbered in the old one (a plainly wrong result), so the year is the day's.
    ctx.clock.set(DateTime({2027, 1, 1}));
    // The new year changes only the middle part: the counter runs on from 3 to 4 instead of
    // starting again.
    EXPECT_EQ(take(1, "P"), "4/27/S-P");
}

TEST_F(Numbering, ReceiptsAndCorrectionsMayCountWithInvoices) {
    // Before the settings change, a correction of P has its own series and suffix.
    EXPECT_EQ(take(1, correction_series(ctx, "P")), "1/26/K-P");
    ctx.settings.std_.std_fwsp = "T";
    ctx.settings.std_.std_oskor = "N";
    EXPECT_EQ(take(1, "P"), "1/26/S-P");
    // With both settings changed, the correction stays in series P, and even as a receipt it takes
    // the number after the invoice's 1.
    EXPECT_EQ(take(1, correction_series(ctx, "P"), Receipt), "2/26/S-P");
    EXPECT_EQ(take_in_store("FV"), 1);
    // In the store FR follows FV in one counter, while FRK below still has its own. The store
    // begins at 1 although the service has used two numbers.
    EXPECT_EQ(take_in_store("FR"), 2);
    EXPECT_EQ(take_in_store("FRK"), 1);
}

TEST_F(Numbering, ARefusalTakesNoNumber) {
    // An obvious fault kept out: a station outside 1 to 8 would hand its caller the number 0, which the callers do
    // not test and would write on the document (a failure reported as success); it is refused instead.
    EXPECT_THROW(take(9, "P"), Refusal);
    EXPECT_THROW(take(0, "P"), Refusal);
    EXPECT_EQ(test::refusal_of([&] {
                  ctx.write([&](db::Tx& tx) {
                      // This number is taken before the refusal in the same transaction; the 1
                      // expected below shows that it was rolled back.
                      get_fnum(ctx, tx, 1, "P");
                      get_fnumm(ctx, tx, store(), "XX");
                  });
              }),
              "Błędny typ dokumentu...");
    EXPECT_EQ(take(1, "P"), "1/26/S-P");
    // Only the listed codes, as they are written, have counters.
    for (const char* type : {"rw", " RW", "MAGAZYN", ""})
        EXPECT_EQ(test::refusal_of([&] { take_in_store(type); }), "Błędny typ dokumentu...") << type;
    EXPECT_EQ(take_in_store("RW"), 1);
}

TEST_F(Numbering, ARegistersNextNumberPassesTheHighestAndTheRecordCount) {
    const auto next = [&] { return peek_number(ctx.table<Main>(), &Main::pozycja); };
    EXPECT_EQ(next(), 1);
    add<Main>([](auto& card) { card.pozycja = 1; });
    const Main second = add<Main>([](auto& card) { card.pozycja = 2; });
    ctx.write([&](db::Tx& tx) { tx.remove(second); });
    // The highest number left is 1, but the removed record still counts, so the next is 3 and not
    // 2.
    EXPECT_EQ(next(), 3);
    add<Main>([](auto& card) { card.pozycja = 50; });
    EXPECT_EQ(next(), 51);
}

using Stamps = test::SiteTest;

TEST_F(Stamps, FillTheFieldsThatTheTableHas) {
    Crm task;
    stamp_new(ctx, task);
    // A new record gets its registration fields only; the update time stays empty.
    EXPECT_EQ(std::tie(task.time_rej, task.user_rej, task.prac_rej, task.stamp_rej),
              std::tuple(test::test_moment, "ADM", 1, "20260316100000"));
    EXPECT_TRUE(task.time_upd.empty());

    Zlecenia order;
    stamp_changed(ctx, order);
    // The moment of deletion is passed in, so it can differ from the context's clock that stamps
    // the change.
    stamp_deleted(ctx, order, test::test_moment + 5);
    EXPECT_EQ(std::tie(order.data_upd, order.godz_upd, order.time_del),
              std::tuple(ctx.today(), "10:00:00", test::test_moment + 5));
}

}  // namespace
}  // namespace vuk
