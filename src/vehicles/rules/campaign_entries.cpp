/*
 * Lists and settles the service campaigns of one vehicle, and brings VINs from a text or Excel
 * file into a campaign. An import goes in two steps: the file is first read into plain rows, then
 * the rows are cut by the chosen format and stored. The same format has to serve both steps, since
 * it decides whether a row is one whole line or a list of cells. Settlements and imports each run
 * in a single write.
 */
#include "vehicles/rules/campaign_entries.h"

#include "platform/base/text.h"
#include "platform/formats/excel.h"
#include "platform/formats/text_files.h"

namespace vuk::vehicles {

namespace {

constexpr int longest_line = 200;
constexpr int longest_cell = 20;

// Both ends are allowed, and the refusal is tied to the control that holds the wrong number.
void require_within(int value, int least, int most, const char* control) {
    if (value < least || value > most)
        throw Refusal("Podaj liczbę od " + str(least) + " do " + str(most) + "...").at(control);
}

// Start and column count from one, hence the minus one: start 3 and length 17 take the 3rd to the
// 19th character. A text line that opens with '<' yields an empty VIN, which the import then
// passes over. A row with too few cells yields an empty one as well.
QString vin_of(const VinListFormat& format, const VinListRow& row) {
    if (!format.is_text()) return rtrim(row.value(format.column - 1));
    const QString line = row.value(0);
    return line.startsWith(u'<') ? QString() : rtrim(line.mid(format.start - 1, format.length));
}

}  // namespace

std::vector<VehicleCampaign> campaigns_of_vehicle(const Context& ctx, const QString& vin) {
    std::vector<VehicleCampaign> campaigns;
    // An entry whose campaign is not found stays in the result with a blank campaign, so it can
    // still be settled.
    for (const AksPart& entry : campaign_entries(ctx, vin))
        campaigns.push_back({entry, campaign_of(ctx, entry).value_or(AksList())});
    // The partition is stable, so within the unsettled and the settled group the entries keep the
    // order they were read in.
    std::ranges::stable_partition(campaigns, [](const VehicleCampaign& one) { return !is_settled(one.entry); });
    return campaigns;
}

void save_settlements(Context& ctx, const std::vector<VehicleCampaign>& campaigns) {
    const DateTime now = ctx.now();
    ctx.write([&](db::Tx& tx) {
        for (const auto& [entry, campaign] : campaigns) {
            const QString text = entry.rozliczono;
            tx.change(entry, [&](AksPart& row) {
                // The stamp needs all three: no time yet, a row not settled before this save, and
                // a text that is not blank. The test has to come before the new text is put in the
                // row, or it would judge the new state. Later edits of the text leave time and
                // user alone.
                if (row.time_rozl.empty() && !is_settled(row) && !is_blank(text)) {
                    row.time_rozl = now;
                    row.user_rozl = ctx.user.has_user;
                }
                // Unlike the stamp, this date moves to today on every save, also for entries whose
                // text did not change.
                row.data_3 = now.date();
                row.rozliczono = text;
            });
        }
    });
}

VinListFormat saved_vin_list_format(const Context& ctx) {
    const AksSettings& aks = ctx.settings.aks;
    // Any stored kind other than "TXT" is taken as "XLS".
    return {aks.aks_pth, aks.aks_frm == "TXT" ? "TXT" : "XLS", aks.aks_od, aks.aks_ile, aks.aks_kol};
}

void save_vin_list_format(Context& ctx, const VinListFormat& format, const QString& file_name) {
    ctx.change_settings(&Settings::aks, [&](AksSettings& aks) {
        aks.aks_plk = file_name;
        aks.aks_pth = format.folder.trimmed();
        aks.aks_frm = format.kind;
        aks.aks_od = format.start;
        aks.aks_ile = format.length;
        aks.aks_kol = format.column;
    });
}

std::vector<VinListRow> read_vin_list(const VinListFormat& format, const Path& file) {
    // The folder is trimmed first, so only a space inside it, or one in the file's name, is
    // refused.
    if (QString(format.folder.trimmed() + file.name()).contains(u' '))
        throw Refusal("Sorry ale spacji w nazwach plików lub folderów nie lubię, popraw i spróbuj ponownie...");
    std::vector<VinListRow> rows;
    if (format.is_text()) {
        formats::LineReader reader(file);
        while (const auto line = reader.next()) rows.push_back({line->left(longest_line)});
        return rows;
    }
    const auto sheets = formats::read_excel(file);
    // Only the first sheet is read. Each row keeps at most nine cells of at most 20 characters,
    // and an empty row stays in the list as an empty entry.
    for (const formats::Record& cells : sheets.front().rows) {
        VinListRow& row = rows.emplace_back();
        for (const Value& cell : cells) {
            if (row.size() < vin_list_columns) row << cell.text().left(longest_cell);
        }
    }
    return rows;
}

int import_vins(Context& ctx, int campaign, Date campaign_date, const VinListFormat& format,
                const std::vector<VinListRow>& rows) {
    // Only the numbers that this kind of file uses are checked, and before the write begins, so a
    // refusal here stores nothing.
    if (format.is_text()) {
        require_within(format.start, 1, 230, "sp_od");
        require_within(format.length, short_vin_length, longest_cell, "sp_ile");
    } else {
        require_within(format.column, 1, vin_list_columns, "sp_kol");
    }
    const auto entries = ctx.table<AksPart>();
    return ctx.write([&](db::Tx& tx) {
        int added = 0;
        for (const VinListRow& row : rows) {
            AksPart entry;
            entry.num_ewid = campaign;
            entry.data = campaign_date;
            entry.nr_nadwoz = vin_of(format, row);
            // A blank line names no vehicle, and a blank VIN would match none.
            if (is_blank(entry.nr_nadwoz)) continue;
            // Date, campaign and VIN together make an entry known. Such a VIN is skipped without
            // being counted, so importing the same file again under the same date adds nothing,
            // while another date makes its VINs new.
            if (entries.match(AksPart::by::aks_p1, {campaign_date, campaign, entry.nr_nadwoz}).exists()) continue;
            tx.insert(entries, entry);
            ++added;
        }
        return added;
    });
}

}  // namespace vuk::vehicles
