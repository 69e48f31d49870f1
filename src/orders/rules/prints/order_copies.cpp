// The work order itself, in the format that the print options name.
#include <set>

#include "lib/firm.h"
#include "orders/rules/prints/papers.h"
#include "platform/base/text.h"

namespace vuk::orders::prints {

namespace {

using order_print::zw;

constexpr int blank_form_rows = 8;
/// Room for additions by hand.
constexpr int spare_rows = 3;

OrderLines listed_lines(const Run& run) {
    // Reads the run's lines as they are at the moment of the call, so spare rows must be added
    // before it. A blank form ignores those lines altogether.
    const ListChoice& list = run.choices.order_list;
    if (!list.blank) return shown_lines(run.lines, list.with_parts);
    OrderLines blank;
    add_blank_lines(blank, blank_form_rows);
    return blank;
}

report::Data order_data(const Run& run, const OrderLines& lines) {
    // A copy of the run's values at this moment. A later change to run.values does not reach data
    // built earlier, which the client's and the workshop's copies rely on.
    report::Data data = run.titled(zw);
    set_lines(data, run, lines);
    return data;
}

void print_for_client_and_workshop(Run& run) {
    const bool german = has_german_documents(run.ctx);
    const Flags flags = run.ctx.flags();
    const QString for_client = german ? "zlec_gr" : "zlec_dk";
    // Built before the heading and the lines are changed below, so that the client's sheet carries
    // neither the workshop's heading nor its spare rows.
    const report::Part client_copy{for_client, order_data(run, listed_lines(run))};
    run.print(zw, client_copy);
    // Run::print already prints the chosen number of copies, so this doubles it: with 2 copies
    // chosen the client's layout goes out 4 times and the workshop's sheet twice.
    if (flags.double_client_copies()) run.print(zw, client_copy);

    run.values.set("d_opis", "ZLECENIE WARSZTATOWE nr: ");
    // A set, so each damage code gets its spare rows once: shown lines with codes A, A and B add 3
    // rows for A and 3 for B.
    std::set<QString> damage_codes;
    for (const OrderLine& line : shown_lines(run.lines, run.choices.order_list.with_parts))
        damage_codes.insert(line.ssl);
    for (const QString& code : damage_codes) add_blank_lines(run.lines, spare_rows, code);
    run.print(zw,
              {german || flags.workshop_copy_as_client() ? for_client : "zlec_dw", order_data(run, listed_lines(run))});
}

/// The attachment goes on the back of the very last sheet, when the options ask for it.
void print_with_back_side(const Run& run, const QStringList& layouts) {
    const report::Data data = order_data(run, listed_lines(run));
    const bool with_back = !is_blank(run.ctx.settings.zdrk.zdrk_plk_graf);
    for (int copy = 1; copy <= run.copies(zw); ++copy) {
        for (const QString& layout : layouts) {
            // The plain path serves every sheet but the last layout of the last copy. With 2
            // copies of three layouts, five sheets print plainly and only the sixth gets the back.
            if (!with_back || copy < run.copies(zw) || layout != layouts.last()) {
                run.ctx.prints().print(run.job(zw, {{layout, data}}));
                continue;
            }
            const ZdrkSettings& options = run.ctx.settings.zdrk;
            report::Data back = data;
            // The values already hold the picture from zdrk_plk_zal. The one from zdrk_plk_graf
            // takes its place only when that setting is blank.
            if (is_blank(options.zdrk_plk_zal)) back.set_picture("zlc_inf_dod", run.ctx.path(options.zdrk_plk_graf));
            // Front and back are parts of one job, because duplex can only join pages within a
            // job. This sheet goes straight to the printer whatever destination the document is
            // set to.
            report::Job sheet = run.job(zw, {{layout, data}, {"inf_dod", back}});
            sheet.destination = report::Destination::Printer;
            sheet.duplex = true;
            run.ctx.prints().print(sheet);
        }
    }
}

void set_top_margin(Run& run) {
    // A negative setting counts as 0, since a negative count would make the vector's constructor
    // throw. A setting of 3 gives three line breaks and three empty list entries.
    const int lines = std::max(run.ctx.settings.zdrk.zdrk_top, 0);
    run.values.set("mrg_top", QString(lines, u'\n')).set_list("top_margin", std::vector<report::Data>(lines));
}

}  // namespace

void print_order_copies(Run& run) {
    set_top_margin(run);
    drop_lines_without_quantity(run.lines);
    // Leaves at least one row to print when no line has a quantity.
    if (run.lines.empty()) add_blank_lines(run.lines, 1);

    const Context& ctx = run.ctx;
    const QString format = run.format(zw);
    const bool preprinted = ctx.settings.zdrk.zdrk_pap == 1;
    // Tested first, so the layout flag and German documents override whatever format is set.
    if (format == "D" || ctx.flags().d_layouts(run.order.serwis) || has_german_documents(ctx)) {
        print_for_client_and_workshop(run);
    } else if (format == "P" && preprinted) {
        print_with_back_side(run, {ctx.user.has_user == "ZLEC" ? "zlec_P" : "zlec_PN"});
    } else if (format == "P") {
        print_with_back_side(run, {"zlec_P1", "zlec_P2", "zlec_P3"});
    } else if (format == "C") {
        print_with_back_side(run, {"zlec_C"});
    } else if (format == "R" || (format == "N" && preprinted)) {
        // Format "N" without preprinted paper does not match here and ends in the standard layout
        // at the bottom.
        run.print(zw, {format == "R" ? "zlec_drR" : "zlec_N", order_data(run, listed_lines(run))});
    } else if (format == "M" || format == "U") {
        // As in the standard format, the spare rows stay on the list for the later papers; a blank form takes them
        // below its own rows.
        OrderLines lines;
        if (run.choices.order_list.blank) {
            lines = listed_lines(run);
            // A blank form thus has 8 + 3 = 11 rows here, while the standard layout's blank form
            // keeps 8, because its spare rows go only to the run's lines.
            add_blank_lines(lines, spare_rows);
        } else {
            add_blank_lines(run.lines, spare_rows);
            lines = listed_lines(run);
        }
        run.print(zw, {format == "M" ? "zlec_m" : "zlec_u", order_data(run, lines)});
    } else {
        add_blank_lines(run.lines, spare_rows);
        run.print(zw, {"zlec_drk", order_data(run, listed_lines(run))});
    }
}

}  // namespace vuk::orders::prints
