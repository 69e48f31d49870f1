// What the papers of one run share, and the steps that print each of them.
#pragma once

#include "orders/rules/prints/print_run.h"
#include "platform/report/print_service.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::orders::prints {

/// The line number that sorts behind every labour line of a damage code.
inline constexpr int last_in_group = 99;

struct Run {
    Context& ctx;
    const Zlecenia& order;
    const PrintChoices& choices;
    Main card;
    Odbiorcy buyer;
    /// `ROBD`. What one paper drops from it or adds to it holds for the later ones too.
    OrderLines lines;
    /// Every layout of the run may use these.
    report::Data values;

    // `document` is one of `order_print`.
    int copies(int document) const;
    QString format(int document) const { return ctx.settings.zdrk.zdrk_f[document]; }
    report::Destination destination(int document) const;
    /// The run's values under the document's title and the order's barcode.
    report::Data titled(int document) const;
    /// A job of the document, named by its title.
    report::Job job(int document, std::vector<report::Part> parts) const;
    /// Each of the document's copies as a job of its own.
    void print(int document, const report::Part& part) const;
};

// order_values.cpp
/// The name on one line and the address on the next.
QString name_and_address(const Odbiorcy& client);
QString three_name_lines(const Odbiorcy& client, const QString& line_break);
report::Data order_values(const Run& run);

// line_lists.cpp
void add_blank_lines(OrderLines& lines, int count, const QString& damage_code = {});
void drop_lines_without_quantity(OrderLines& lines);
OrderLines shown_lines(OrderLines lines, bool with_parts);
/// `lines`, the same in `groups` by damage code, and their totals.
void set_lines(report::Data& data, const Run& run, OrderLines lines);

// order_copies.cpp
void print_order_copies(Run& run);

// order_cards.cpp
void print_reception_protocol(const Run& run);
void print_work_card(Run& run);
void print_material_card(const Run& run);
/// Also deletes the time clock's repeated registrations of the order.
void print_time_card(const Run& run);
/// Nothing without both the day and the hour of the deadline.
void print_deadline_card(const Run& run);

}  // namespace vuk::orders::prints
