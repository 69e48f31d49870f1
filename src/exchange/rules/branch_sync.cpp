/*
 * Pulls the branches' sales documents into an invoicing register in memory, and writes this
 * program's own party registers out as dBASE tables. synchro picks the steps by mode; get_hox and
 * get_vuk each describe how their source pairs a document with its names row and hand that to
 * pull, which reads, filters and adds. pull only appends to the target, and tells documents
 * already there by register_key, so a repeated run does not add them again. A blank folder setting
 * or an absent table means that the source is passed over in silence.
 */
#include "exchange/rules/branch_sync.h"

#include <QHash>
#include <QSet>
#include <functional>

#include "lib/codes.h"
#include "platform/formats/dbase.h"
#include "schema/file_table.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::exchange {

namespace {

using formats::Table;

/// The table of a branch's folder, when it is there.
std::optional<Table> branch_table(const Path& folder, const QString& name,
                                  formats::DbaseText text = {CodePage::Windows1250}) {
    const Path file = folder / (name + ".DBF");
    if (!file.is_file()) return std::nullopt;
    return formats::read_dbase(file, text);
}

/// Reads a row of a file by column name.
struct Reader {
    // Both members are references, so a Reader serves only while its table and row live.
    const Table& table;
    const formats::Record& row;

    QString text(const QString& name) const { return table.value(row, name).text(); }
    Decimal number(const QString& name) const { return table.value(row, name).as<Decimal>(); }
    // Cuts a fraction off instead of rounding: 12.9 reads as 12.
    int integer(const QString& name) const { return number(name).trunc().to_int(); }
    Date date(const QString& name) const { return table.value(row, name).as<Date>(); }
};

BranchDocument document_of(const Reader& in, const QString& system, const QString& branch, int notes) {
    BranchDocument document;
    document.num_ewid = in.integer("num_ewid"), document.magazyn = in.integer("magazyn");
    document.odbiorca = in.integer("odbiorca"), document.platnik = in.integer("nabywca");
    // netto_np is worked out, not read: wartosc 123 with vat 23 gives 100.
    document.wartosc = in.number("wartosc"), document.netto_np = in.number("wartosc") - in.number("vat");
    document.zal_kwt = in.number("zal_kwt");
    document.wart_z = in.number("wartosc_z"), document.wart_s = in.number("wartosc_s");
    document.data = in.date("data"), document.termin = in.date("termin"), document.data_rej = in.date("data_rej");
    document.godzina = in.text("godzina");
    // This time is part of register_key, so it must come out the same on each run: an hour that
    // does not parse falls back to the bare date, and does so again next time.
    document.time_rej = DateTime::parse(document.data_rej.text() + " " + document.godzina.trimmed())
                            .value_or(DateTime(document.data_rej));
    document.platnosc = in.text("platnosc"), document.sprzedawca = in.text("sprzedawca");
    document.faktura = in.integer("faktura"), document.rok = in.integer("rok");
    document.opis = in.text("opis"), document.rodzaj = in.text("rodzaj");
    // The columns count from 1 and the array from 0, so uwagi_1 lands in uwaga[0]. `notes` may be
    // at most 5, the size of uwaga.
    for (int at = 0; at < notes; ++at) document.uwaga[at] = in.text("uwagi_" + QString::number(at + 1));
    document.system = system, document.kod_sys = branch;
    return document;
}

/// What tells a document already in the register: its number, date and registration time.
QString register_key(const BranchDocument& document) {
    return QString::number(document.num_ewid) + "|" + document.data.text() + "|" + document.time_rej.text();
}

// Both sides must carry the shared code. A document with it on one side alone gets no entry in
// adr.
bool one_off(const BranchDocument& document) {
    return document.platnik == ClientCode::OneOffShort && document.odbiorca == ClientCode::OneOffShort;
}

/// How a one-off buyer's names are found: the key of a names row and of a document, and what the row gives.
struct NamesLookup {
    // row_key and document_key must build the same text from matching fields, or the names are not
    // found.
    std::function<QString(const Reader&)> row_key;
    std::function<QString(const BranchDocument&)> document_key;
    std::function<void(const Reader&, OneOffBuyer&)> fill;
};

void pull(const Context& ctx, InvoicingRegister& target, const QString& folder_setting, const QString& system,
          const QString& names_table, const QString& branch, const NamesLookup& lookup) {
    if (folder_setting.trimmed().isEmpty()) return;
    const Path folder = ctx.path(folder_setting.trimmed());
    const std::optional<Table> documents = branch_table(folder, "FAKTURY");
    const std::optional<Table> names = branch_table(folder, names_table, {CodePage::Cp852, true});
    // The names table is required even if no document turns out to be a one-off sale: without
    // either table nothing is pulled.
    if (!documents || !names) return;
    // The work index of the names, where the first row of a key counts, and the documents that the register has.
    QHash<QString, const formats::Record*> names_by_key;
    // The index points into names->rows instead of copying, so `names` must stay unchanged until
    // the document loop is done.
    for (const formats::Record& row : names->rows) {
        const QString key = lookup.row_key({*names, row});
        if (!names_by_key.contains(key)) names_by_key.insert(key, &row);
    }
    QSet<QString> known;
    for (const BranchDocument& document : target.fakt) known.insert(register_key(document));
    const Date first = ctx.settings.stp.stp_data_imp;
    for (const formats::Record& row : documents->rows) {
        const Reader in{*documents, row};
        // The limit itself is included: a document dated exactly stp_data_imp still comes in.
        if (in.date("data") < first) continue;
        BranchDocument document = document_of(in, system, branch, system == "HOX" ? 5 : 3);
        if (system == "VUK") {
            // pozycja has to be filled before the names lookup below, because get_vuk builds its
            // document key from it alone.
            document.pozycja = in.integer("pozycja"), document.zlecenie = in.integer("zlecenie");
            for (auto [field, rate] : {std::pair{&BranchDocument::netto_22, "22"},
                                       {&BranchDocument::netto_7, "7"},
                                       {&BranchDocument::netto_0, "0"},
                                       {&BranchDocument::netto_zw, "zw"}}) {
                // A rate's net is the sum of two columns: wart_r_22 of 100 and wart_m_22 of 40
                // give a netto_22 of 140.
                document.*field = in.number(QString("wart_r_") + rate) + in.number(QString("wart_m_") + rate);
            }
            document.vat_22 = in.number("vat_22"), document.vat_7 = in.number("vat_7");
        }
        const QString key = register_key(document);
        if (known.contains(key)) continue;
        // The key joins the set at once, so a second row with it in this same file is skipped as
        // well.
        known.insert(key);
        if (one_off(document)) {
            // The buyer is added even when no names row matches. It then carries the number, date
            // and rodzaj, with the names and nip left blank.
            OneOffBuyer buyer{document.num_ewid, document.data, document.rodzaj};
            if (const auto found = names_by_key.find(lookup.document_key(document)); found != names_by_key.end()) {
                lookup.fill({*names, **found}, buyer);
            }
            target.adr.push_back(buyer);
        }
        target.fakt.push_back(document);
    }
}

// Writes the whole register under a fixed name. syn_online reads the same export settings but
// appends one record to a QIV_ table, so both kinds of file can lie in one folder.
template <db::RowStruct R>
void export_register(const Context& ctx, const QString& setting, const QString& name,
                     const std::optional<db::Table<R>>& table) {
    if (setting.trimmed().isEmpty() || !table || !table->any().has_table()) return;
    const Path folder = ctx.path(setting.trimmed());
    if (!folder.is_folder()) return;
    formats::write_dbase(folder / (name + ".DBF"), file_table(table->all()));
}

}  // namespace

void get_hox(const Context& ctx, InvoicingRegister& target, const QString& folder, const QString& /*access*/,
             const QString& branch) {
    // Store 2, number 15 of 2004 gives "2|15|2004"; the bars keep it apart from store 21, number
    // 5. Only the year of the date counts, so a names row dated another day of that year still
    // matches.
    const auto key = [](int store, int number, int year) {
        return QString::number(store) + "|" + QString::number(number) + "|" + QString::number(year);
    };
    pull(ctx, target, folder, "HOX", "ADRESY", branch,
         {.row_key =
              [&](const Reader& in) {
                  return key(in.integer("magazyn"), in.integer("num_ewid"), in.date("data").year());
              },
          .document_key =
              [&](const BranchDocument& document) {
                  return key(document.magazyn, document.num_ewid, document.data.year());
              },
          .fill =
              [](const Reader& in, OneOffBuyer& buyer) {
                  for (int at = 0; at < 4; ++at) buyer.nazwa[at] = in.text("nazwa_" + QString::number(at + 1));
                  buyer.nip = in.text("nip");
              }});
}

void get_vuk(const Context& ctx, InvoicingRegister& target, const QString& folder, const QString& /*access*/,
             const QString& branch) {
    pull(ctx, target, folder, "VUK", "MAIN", branch,
         {.row_key = [](const Reader& in) { return QString::number(in.integer("pozycja")); },
          .document_key = [](const BranchDocument& document) { return QString::number(document.pozycja); },
          .fill =
              [](const Reader& in, OneOffBuyer& buyer) {
                  // Here the four slots hold surname, first name, town and address, while get_hox
                  // fills them from nazwa_1 to nazwa_4.
                  buyer.nazwa = {in.text("nazwisko"), in.text("imie"), in.text("miasto"), in.text("adres")};
                  buyer.nip = in.text("nip");
              }});
}

void syn_exp(const Context& ctx) {
    const StpSettings& stp = ctx.settings.stp;
    // The two local tables are wrapped to fit the signature; the optional matters for
    // central_employees(), which may give no table.
    export_register(ctx, stp.stp_se_odb, "ODBIORCY", std::optional(ctx.table<Odbiorcy>()));
    export_register(ctx, stp.stp_se_dst, "DOSTAWCY", std::optional(ctx.table<Dostawcy>()));
    export_register(ctx, stp.stp_se_prac, "PRAC", ctx.central_employees());
}

void syn_imp(const Context& /*ctx*/) {}

void syn_imp2(const Context& /*ctx*/) {}

// Mode 0 leaves at once and does not save a time. Mode 1 does every step, 2 only exports, and 3
// imports but pulls branch documents just for an administrator.
void synchro(Context& ctx, InvoicingRegister& target, const Progress& progress) {
    const int mode = ctx.settings.stp.stp_syn;
    if (mode == 0) return;
    progress("C Z E K A J . . . trwa synchronizacja danych", {});
    if (mode == 1 || mode == 2) syn_exp(ctx);
    if (mode == 1 || mode == 3) syn_imp(ctx);
    if (mode == 1 || (mode == 3 && ctx.user.has(Right::Administrator))) {
        const StpSettings& stp = ctx.settings.stp;
        // The settings are indexed from 1 to 4. A branch without a folder needs no check here,
        // since pull returns on a blank setting.
        for (int branch = 1; branch <= 4; ++branch) {
            get_hox(ctx, target, stp.stp_hox[branch], stp.stp_hox_os[branch], stp.stp_kod[branch]);
            get_vuk(ctx, target, stp.stp_vuk[branch], stp.stp_vuk_os[branch], stp.stp_kod[branch]);
        }
    }
    // Reached only if no step above threw, so stp_last_syn stands for a run that went through.
    ctx.change_settings(&Settings::stp, [&](StpSettings& stored) {
        stored = ctx.settings.stp;
        stored.stp_last_syn = ctx.now();
    });
}

}  // namespace vuk::exchange
