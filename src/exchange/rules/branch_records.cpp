// Single register records passed between branches through small exchange tables.
#include "exchange/rules/branch_sync.h"
#include "exchange/rules/register_import.h"
#include "platform/formats/dbase.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::exchange {

namespace {

using formats::Column;

const formats::Columns record_columns{
    Column::number("kod", 6),    Column::text("nip", 14),     Column::text("nazwa", 40),   Column::text("nazwa_1", 60),
    Column::text("nazwa_2", 60), Column::text("nazwa_3", 60), Column::text("nazwa_4", 60), Column::text("system", 3),
    Column::text("user", 4),     Column::date("data_rej")};

/// The kind's part of the tables' names.
QString suffix(const QString& kind) { return kind == "O" ? "ODB" : kind == "D" ? "DST" : "PRC"; }

template <class Party>
formats::Record record_of(const Party& party) {
    return {party.kod,     party.nip,     party.nazwa,  party.nazwa_1, party.nazwa_2,
            party.nazwa_3, party.nazwa_4, party.system, party.user,    party.data_rej};
}

std::optional<formats::Record> last_record(const Context& ctx, const QString& kind) {
    if (kind == "O") {
        if (const auto last = ctx.table<Odbiorcy>().last()) return record_of(*last);
    } else if (kind == "D") {
        if (const auto last = ctx.table<Dostawcy>().last()) return record_of(*last);
    } else if (const auto employees = ctx.central_employees()) {
        if (const auto last = employees->last()) return record_of(*last);
    }
    return std::nullopt;
}

void export_record(const Context& ctx, const QString& kind, const Path& folder) {
    const std::optional<formats::Record> record = last_record(ctx, kind);
    if (!record) return;
    const Path file = folder / ("QIV_" + suffix(kind) + ".DBF");
    // The table is shared with the other branches: the record is added at its end, and what is there stays as it is.
    formats::append_dbase(file, record_columns, *record, CodePage::Cp852);
}

std::vector<ImportedParty> parties_in(const Path& file) {
    const formats::Table table = formats::read_dbase(file, {CodePage::Cp852, true});
    std::vector<ImportedParty> parties;
    for (const formats::Record& row : table.rows) {
        const auto text = [&](const char* name) { return table.value(row, name).text(); };
        parties.push_back({table.value(row, "kod").as<Decimal>().trunc().to_int(), text("nazwa"), text("nazwa_1"),
                           text("nazwa_2"), text("nazwa_3"), text("nazwa_4"), text("nip"), text("system"), text("user"),
                           table.value(row, "data_rej").as<Date>()});
    }
    return parties;
}

void import_records(Context& ctx, const QString& kind, const Path& folder) {
    const Path file = folder / ((kind == "P" ? "JAQ_" : "HOX_") + suffix(kind) + ".DBF");
    if (!file.is_file()) return;
    // Taking the table under a name of our own is what opening it exclusively was: another reader that comes too
    // late finds nothing, and a table that cannot be taken stays for the next time.
    const Path taken = folder / (file.name() + "." + ctx.user.has_user.trimmed() + ".tmp");
    try {
        file.move_to(taken);
    } catch (const Failure&) {
        return;
    }
    try {
        add_new_parties(ctx, kind, parties_in(taken));
    } catch (const Failure&) {
        // Unread, or not added: it goes back for the next run, unless a newer table has taken its place.
        if (!file.exists()) taken.move_to(file);
        throw;
    }
    taken.remove();
}

}  // namespace

void syn_online(Context& ctx, const QString& direction, const QString& kind) {
    const StpSettings& stp = ctx.settings.stp;
    const bool out = direction == "E";
    const QString setting = kind == "O"   ? (out ? stp.stp_se_odb : stp.stp_si_odb)
                            : kind == "D" ? (out ? stp.stp_se_dst : stp.stp_si_dst)
                                          : (out ? stp.stp_se_prac : stp.stp_si_prac);
    if (setting.trimmed().isEmpty()) return;
    const Path folder = ctx.path(setting.trimmed());
    if (!folder.is_folder()) return;
    if (out) {
        export_record(ctx, kind, folder);
    } else {
        import_records(ctx, kind, folder);
    }
}

}  // namespace vuk::exchange
