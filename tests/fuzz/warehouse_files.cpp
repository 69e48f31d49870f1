// The warehouse's imports: the maker's substitution list, a spreadsheet of substitute pairs, and a spreadsheet of a
// client's discount groups, each applied to the site's store. The first byte picks which.

#include "fuzz/kit/fuzzing.h"
#include "hox/rules/discount_groups.h"
#include "hox/rules/substitute_register.h"
#include "lib/warehouse.h"
#include "platform/formats/excel.h"

namespace vuk::fuzz {

namespace {

/// The site's store, with two discount groups of client 12 that a spreadsheet of groups may change.
const Warehouse& prepared() {
    // Runs once, so both groups are inserted a single time however often read() and seeds() call
    // this.
    static const Warehouse warehouse = [] {
        Context& ctx = site();
        const Warehouse made = require_warehouse(ctx);
        for (const int group : {3, 5}) {
            hox::RabGr row;
            std::tie(row.kontrahent, row.indeks, row.oznaczenie, row.grupa_2) = std::tuple(12, group, "A", 2.5_d);
            ctx.write([&](db::Tx& tx) { tx.insert(made.table<hox::RabGr>(), row); });
        }
        return made;
    }();
    return warehouse;
}

void apply(Context& ctx, const Warehouse& warehouse, int kind, const QByteArray& file) {
    switch (kind) {
        case 0: {
            // The reader takes a file and not bytes, so the input is first put into a scratch
            // file.
            const auto records = hox::read_substitution_list(scratch_file("lista.xml", file), [](int) {});
            hox::apply_substitutions(ctx, warehouse, records, true, [](int) {});
            break;
        }
        case 1: {
            const auto records = hox::read_substitution_sheet(scratch_file("pary.xls", file));
            // The pairs of a sheet go through the same step as those of the list, but with the
            // flag false where the list passes true.
            hox::apply_substitutions(ctx, warehouse, records, false, [](int) {});
            break;
        }
        default: {
            // import_groups gets the path without an extension, while the bytes are stored under
            // that name with .xls added. seeds() finds the exported workbook by the same rule.
            const Path workbook = hox::groups_file(scratch(), true, 12);
            scratch_file(workbook.name() + ".xls", file);
            hox::import_groups(ctx, warehouse, 12, workbook);
        }
    }
}

}  // namespace

void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    // Prepared before undone_on_site, so that the two groups are not among the changes undone
    // after an input.
    const Warehouse& warehouse = prepared();
    // The cast keeps the remainder from 0 to 2, so bytes above 0x7f reach the three imports as
    // well.
    undone_on_site([&] { apply(site(), warehouse, quint8(bytes[0]) % 3, bytes.mid(1)); });
}

std::vector<QByteArray> seeds() {
    // The groups must be in the store before the export, or the third seed's workbook would lack
    // them.
    const Warehouse& warehouse = prepared();
    const Path groups = hox::groups_file(scratch(), true, 12);
    hox::export_groups(warehouse, 12, groups);
    using formats::Column;
    // The last pair has no code of its own, only a substitute.
    const formats::Table pairs{{Column::text("kod", 20), Column::text("zamiennik", 20)},
                               {{"A111", "A222"}, {"Q5", "A6"}, {"", "A6"}}};
    // The first bytes 3, 1 and 2 leave the remainders 0, 1 and 2, one seed for each import. In the
    // list the first set is tagged in lower case and the last has an empty PTN and no type or
    // action.
    return {
        "\x03<list>\n"
        "<set><PTN>A111</PTN><PTNNEW>A222</PTNNEW><PSSINFOTYPE>A</PSSINFOTYPE><ACTION>D</ACTION></set>\n"
        "<SET><PTN>XA9</PTN><PTNNEW>B77</PTNNEW><PSSINFOTYPE>AV</PSSINFOTYPE><ACTION>N</ACTION></SET>\n"
        "<SET><PTN>Q5</PTN><PTNNEW>A6</PTNNEW><PSSINFOTYPE>A</PSSINFOTYPE><ACTION>N</ACTION></SET>\n"
        "<SET><PTN></PTN><PTNNEW>A6</PTNNEW></SET>\n</list>\n",
        "\x01" + formats::excel_bytes(pairs), "\x02" + Path(groups.native() + ".xls").read()};
}

}  // namespace vuk::fuzz
