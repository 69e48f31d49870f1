/*
 * Turns the employee list and the stored plan versions into rows for two years, then books the net
 * value of sales documents on those rows. The caller holds the list between calls: turnover_list
 * builds it with empty realisation, recount_turnover fills it in place and may lengthen it, and
 * turnover_block sums it for the panel. Saving a plan goes to the table alone, so a list built
 * earlier shows the old plan until it is built again.
 */
#include "worktime/rules/turnover_plans.h"

#include "lib/vehicle_cards.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/plan.h"
#include "schema/vuk/prac.h"
#include "worktime/rules/employees.h"

namespace vuk::worktime {

namespace {

/// Paid documents: VAT invoices and named receipts.
const QStringList paid_kinds{"V", "R"};

// The code keeps two advisers of the same name apart, and the year puts the older row directly
// above the newer one.
void sort_for_list(std::vector<TurnoverRow>& list) {
    std::ranges::stable_sort(list, {},
                             [](const TurnoverRow& row) { return std::tuple(row.doradca, row.kod, row.rok); });
}

// Without a current version the row still appears, with a plan of zeros and no remark.
TurnoverRow row_of(const Context& ctx, const Prac& adviser, int year) {
    TurnoverRow row{
        .rok = year, .kod = adviser.kod, .doradca = adviser.nazwisko.trimmed() + " " + adviser.imie.trimmed()};
    const auto current =
        ctx.table<Plan>().match(Plan::by::plan1, {adviser.kod, year, QString(current_version)}).first();
    if (current) {
        row.plan = months_of(*current);
        row.uwagi = version_remark(*current);
    }
    return row;
}

// The reference holds only until the next call, since a new row can make the vector move its
// contents. Finish with one row before asking for another.
TurnoverRow& row_for(std::vector<TurnoverRow>& list, int code, int year) {
    for (TurnoverRow& row : list) {
        if (row.kod == code && row.rok == year) return row;
    }
    return list.emplace_back(TurnoverRow{.rok = year, .kod = code, .doradca = "XXX"});
}

// Covers the same nine suffixes as parts_of, so that realised() adds two figures of equal scope. A
// field added to one sum belongs in the other too.
Decimal services_of(const Faktury& document) {
    return document.wart_r_24 + document.wart_r_9 + document.wart_r_23 + document.wart_r_8 + document.wart_r_22 +
           document.wart_r_7 + document.wart_r_0 + document.wart_r_zw + document.wart_r_np;
}

Decimal parts_of(const Faktury& document) {
    return document.wart_m_24 + document.wart_m_9 + document.wart_m_23 + document.wart_m_8 + document.wart_m_22 +
           document.wart_m_7 + document.wart_m_0 + document.wart_m_zw + document.wart_m_np;
}

// With services of 300, parts of 100 and a half share, the row gains 150 and 50.
void credit(TurnoverRow& row, size_t month, Decimal services, Decimal parts, Decimal share) {
    row.services[month] += services * share;
    row.parts[month] += parts * share;
}

}  // namespace

std::vector<TurnoverRow> turnover_list(const Context& ctx, int year) {
    std::vector<TurnoverRow> list;
    for (const Prac& employee : employee_list(ctx).all()) {
        if (employee.rodzaj != Kind::Adviser && employee.rodzaj != Kind::Everything) continue;
        list.push_back(row_of(ctx, employee, year - 1));
        list.push_back(row_of(ctx, employee, year));
    }
    sort_for_list(list);
    return list;
}

TurnoverMaxima recount_turnover(const Context& ctx, int year, Attribution attribution, bool paid_only,
                                std::vector<TurnoverRow>& list) {
    // Clears what an earlier recount left, so that changing the attribution does not add up twice.
    // Plans stay, and so do "XXX" rows added before, now at zero.
    for (TurnoverRow& row : list) row.services = row.parts = {};
    // Both ends are included: for 2026 the range is 2025.01.01 to 2026.12.31, which matches the
    // two years that turnover_list lays out.
    const auto documents = ctx.table<Faktury>()
                               .order_by(Faktury::by::faktury1)
                               .reversed()
                               .where(db::col(&Faktury::data) >= Date(year - 1, 1, 1))
                               .where(db::col(&Faktury::data) <= Date(year, 12, 31));
    documents.each([&](const Faktury& document) {
        if (document.zlecenie == 0) return;
        if (paid_only && !paid_kinds.contains(document.rodzaj)) return;
        // An order that is not found gives code 0 for both people, so its turnover is kept under
        // that code instead of being lost.
        const auto order = find_order(ctx, document.zlecenie);
        const int opener = order ? order->mechanik : 0;
        const int closer = order ? order->doradca_2 : 0;
        const int in_year = document.data.year();
        const auto month = static_cast<size_t>(document.data.month() - 1);
        const Decimal services = services_of(document), parts = parts_of(document);
        // Divided as Decimal, because 1 / 2 in integers would be 0.
        const Decimal half = Decimal(1) / 2;
        // row_for runs whatever the share, so an unlisted code gets its "XXX" row even when it is
        // credited with 0. If one person opened and closed the order, Halves books both halves on
        // the same row, which makes the whole.
        credit(row_for(list, opener, in_year), month, services, parts,
               attribution == Attribution::Opener   ? 1
               : attribution == Attribution::Halves ? half
                                                    : 0);
        credit(row_for(list, closer, in_year), month, services, parts,
               attribution == Attribution::Closer   ? 1
               : attribution == Attribution::Halves ? half
                                                    : 0);
    });
    // Rows added by row_for stand at the end until this second sort.
    sort_for_list(list);

    TurnoverMaxima maxima;
    Months plans{}, realised{};
    for (const TurnoverRow& row : list) {
        if (row.rok != year) continue;
        for (size_t month = 0; month < 12; ++month) {
            // With January plans of 100 and 150 and realisations of 80 and 200, `one` becomes 200
            // and `all` becomes 280, the larger of the sums 250 and 280.
            maxima.one = std::max({maxima.one, row.plan[month], row.realised(month)});
            plans[month] += row.plan[month];
            realised[month] += row.realised(month);
        }
    }
    for (size_t month = 0; month < 12; ++month) maxima.all = std::max({maxima.all, plans[month], realised[month]});
    return maxima;
}

TurnoverBlock turnover_block(const std::vector<TurnoverRow>& list, int code, int year) {
    TurnoverBlock block;
    for (const TurnoverRow& row : list) {
        if (row.rok != year || (code >= 0 && row.kod != code)) continue;
        for (size_t month = 0; month < 12; ++month) {
            block.plan[month] += whole(row.plan[month]);
            block.realised[month] += whole(row.realised(month));
            block.services[month] += whole(row.services[month]);
            block.parts[month] += whole(row.parts[month]);
        }
        if (code >= 0) break;
    }
    return block;
}

void save_turnover_plan(Context& ctx, int code, int year, const Months& months) {
    Plan version;
    version.kod = code;
    version.rok = year;
    set_months(version, months);
    save_version(ctx, ctx.table<Plan>(), ctx.table<Plan>().match(Plan::by::plan1, {code, year}), version);
}

}  // namespace vuk::worktime
