// The sample exchange rates of the last three months, and a few advances that the cash desk has confirmed.
#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "sample/steps.h"
#include "schema/hox/tab_kur.h"
#include "schema/hox/wplaty.h"

namespace vuk::sample {

namespace {

constexpr int days_of_rates = 90;
constexpr int friday = 5;

void add_rates(db::Tx& tx, const Warehouse& warehouse, Sample& sample, const QString& currency, Decimal rate) {
    const Date today = sample.ctx.today();
    for (Date day = today - days_of_rates; day <= today; ++day) {
        // The rate drifts only after this test, so a skipped day has no row and leaves the rate
        // where it was: Monday's rate is one step away from Friday's.
        if (day.weekday() > friday) continue;
        // One step is at most 0.0120 up or down, and the steps add up over the whole period.
        rate += Decimal(sample.dice.between(-120, 120)) / 10000;
        // Whole-number division estimates how many weekdays have passed since 1 January: 31
        // January is 30 days on, 30 * 5 / 7 gives 21, so its table is 22. The count starts again
        // at 1 with each year.
        const int table_number = (day - Date(day.year(), 1, 1)) * 5 / 7 + 1;
        hox::TabKur row;
        row.waluta = currency;
        row.data = day;
        row.tabela = strzero(table_number, 3) + "/A/NBP/" + str(day.year());
        row.kurs_sr = rate;
        tx.insert(warehouse.table<hox::TabKur>(), row);
    }
}

hox::Wplaty advance(const Context& ctx, int number, int client, Decimal amount) {
    hox::Wplaty row;
    row.typ_kontr = "O";
    row.kontrahent = client;
    // Advances 1 to 4 fall 10, 8, 6 and 4 days back. Number 6 would be dated today, and from 7 on
    // the date would lie ahead.
    row.data = row.data_rej = row.f_zal_dt = ctx.today() - (12 - 2 * number);
    row.godzina = "11:30:00";
    row.user = ctx.user.has_user;
    row.kwota = amount;
    row.waluta = "PLN";
    row.kurs = 1;
    row.opis = "Zaliczka na części do naprawy";
    row.status = "NEW";
    row.f_zal_nr = number;
    row.f_zal_rk = row.data.year() % 100;
    row.f_zal_op = "ZAL";
    row.f_zal_proc = ctx.glob_vat_a;
    // The amount already includes the tax, so the tax is taken out of it: at a rate of 23, an
    // amount of 1230 holds 1230 * 23 / 123 = 230.
    row.f_zal_vat = (amount * ctx.glob_vat_a / (100 + ctx.glob_vat_a)).round(2);
    return row;
}

}  // namespace

void add_money(Sample& sample) {
    Context& ctx = sample.ctx;
    const Warehouse warehouse = require_warehouse(ctx);
    ctx.write([&](db::Tx& tx) {
        add_rates(tx, warehouse, sample, "EUR", 4.28_d);
        add_rates(tx, warehouse, sample, "USD", 3.86_d);
        int number = 0;
        for (const auto& [client, amount] : {std::pair{5, 500}, {8, 1230}, {8, 615}, {13, 2000}}) {
            tx.insert(warehouse.table<hox::Wplaty>(), advance(ctx, ++number, client, amount));
        }
    });
}

}  // namespace vuk::sample
