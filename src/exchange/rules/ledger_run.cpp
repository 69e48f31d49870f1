/*
 * Carries the postings of a day from the books to a file. A kind's loop asks LedgerRun::due for a
 * row, post adds its entries to a buffer, and close_day cuts the texts, writes the file, marks the
 * rows and empties both lists for the next day. Accounts come from the counterparty's own konto or
 * from def_knt, which builds them out of the settings and the code. The helpers beside it make
 * export folders, hold tables and collect the plan, where an account is entered once.
 */
#include "exchange/rules/ledger_run.h"

#include "lib/accounts.h"
#include "platform/base/text.h"
#include "platform/formats/dbase.h"
#include "schema/file_table.h"

namespace vuk::exchange {

namespace {

/// The widths of the buffer's texts, which the accounting program reads as they stand.
void cut_to_widths(Zof& entry) {
    // The left part is kept: a document number of 14 characters loses its last two. The entries
    // are changed in place, so this comes after the postings are complete.
    for (auto [text, width] : {std::pair{&entry.symbol, 2},
                               {&entry.dokument, 12},
                               {&entry.symbol_k, 2},
                               {&entry.dokument_k, 12},
                               {&entry.konto, 15},
                               {&entry.opis, 25},
                               {&entry.opis_2, 25}}) {
        *text = rtrim(text->left(width));
    }
}

}  // namespace

std::optional<Path> export_folder(const Context& ctx, const QString& setting) {
    if (setting.trimmed().isEmpty()) return std::nullopt;
    const Path folder = ctx.path(setting.trimmed());
    try {
        folder.make_folder();
    } catch (const Failure&) {
        return std::nullopt;
    }
    if (!folder.is_folder()) return std::nullopt;
    return folder;
}

std::optional<db::Container> invoicing_container(const Context& ctx) {
    return ctx.db.find(ctx.data_folder / "QIV.DBC");
}

std::unique_ptr<db::Lock> hold_table(const Context& ctx, const QString& table) {
    const std::optional<db::Container> container = invoicing_container(ctx);
    return container ? ctx.db.try_lock(*container, table) : nullptr;
}

std::optional<HeldTables> hold_tables(const Context& ctx, const QStringList& tables) {
    HeldTables held;
    for (const QString& table : tables) {
        auto lock = hold_table(ctx, table);
        // Returning drops the locks already in `held`, so the caller gets the whole set or
        // nothing.
        if (!lock) return std::nullopt;
        held.push_back(std::move(lock));
    }
    return held;
}

void AccountPlan::add(const QString& account, const LedgerParty& party) {
    // The first party on an account gives it its names and later ones are ignored, so the order of
    // the add calls matters.
    if (known_.contains(account)) return;
    known_ << account;
    accounts_.rows.push_back({account, party.nazwa, "R"});
    addresses_.rows.push_back(
        {account, party.nazwa_1, party.nazwa_2, party.nazwa_3, party.nazwa_4, party.nip, party.regon});
}

void AccountPlan::add_all(const ZofSettings& zof, const QString& kind, const std::vector<LedgerParty>& registers) {
    for (const LedgerParty& party : registers) add(fill_knt(def_knt(zof, kind, party.kod)), party);
}

void AccountPlan::write(const Path& folder, formats::DbaseDialect dialect) const {
    formats::write_dbase(folder / "DEF_KNT.DBF", accounts_, CodePage::Cp852, dialect);
    formats::write_dbase(folder / "DEF_ADR.DBF", addresses_, CodePage::Cp852, dialect);
}

bool valid_account(const QString& account) {
    // Trailing blanks are forgiven, blanks inside are not. What remains must be as long as the
    // zero account, 15 characters.
    const QString number = rtrim(account);
    return number.size() == zero_account.size() && number != zero_account && !number.contains(u' ');
}

QString def_knt(const ZofSettings& zof, const QString& kind, int code) {
    static const std::map<QString, std::pair<QString ZofSettings::*, QString ZofSettings::*>> segments{
        {"O", {&ZofSettings::zof_odb, &ZofSettings::zof_odb_an}},
        {"D", {&ZofSettings::zof_dst, &ZofSettings::zof_dst_an}},
        {"P", {&ZofSettings::zof_prac, &ZofSettings::zof_prac_an}},
        {"Z", {&ZofSettings::zof_pracz, &ZofSettings::zof_pracz_an}},
    };
    const auto found = segments.find(kind);
    if (found == segments.end()) return zero_account;
    const QString first = zof.*found->second.first;
    const QString second = zof.*found->second.second;
    // A code of five or six digits does not fit the second segment; it goes into the third, which the short codes
    // leave at zero, so that no two counterparties share an account.
    if (second == "0000" && code <= 9999) return first + "-" + strzero(code, 4) + "-000000";
    // With first segment 201: second 0000 gives 201-0123-000000 for code 123 and 201-0000-012345
    // for code 12345, while second 0100 gives 201-0100-000123 for code 123.
    return first + "-" + second + "-" + strzero(code, 6);
}

QString entry_file_name(const ZofSettings& zof, const QString& prefix, Date day) {
    // The year keeps its last digit alone, so files of years ten apart share a name.
    return prefix + rtrim(zof.zof_kod).right(1) + QString::number(day.year() % 10) + strzero(day.month(), 2) +
           strzero(day.day(), 2) + ".ZOF";
}

QString sale_number(const SaleDocument& document) {
    return QString::number(document.faktura).rightJustified(5) + "/" + strzero(document.rok, 2) + "/" + document.opis;
}

QString overwrite(QString account, int position, const QString& part) {
    if (position <= 0) return account;
    // Padding first gives replace its room: an empty account with six characters put at position
    // 10 becomes nine blanks and the six, 15 in all.
    account = pad_right(account, std::max<int>(account.size(), position - 1 + part.size()));
    return account.replace(position - 1, part.size(), part);
}

bool LedgerRun::due(ExportMarks& row) {
    if (!row.data_dek.empty()) {
        byly_puste = true;
        return false;
    }
    // The row is remembered by address and stays unmarked until close_day, so its list must not be
    // resized in between.
    taken_.push_back(&row);
    return true;
}

Zof& LedgerRun::post(const LedgerDocument& document, const QString& side, Decimal amount, const QString& account,
                     const QString& description, const QString& description_2) {
    // The reference given back holds until the next post, which may move the buffer's entries;
    // further fields have to be set on it before that.
    Zof& entry = buffer_.emplace_back();
    entry.symbol = document.symbol;
    entry.dokument = document.number;
    entry.z_dnia = document.date;
    entry.strona = side;
    entry.kwota = amount.round(2);
    entry.konto = account;
    entry.opis = description;
    entry.opis_2 = description_2;
    return entry;
}

Zof& LedgerRun::corresponds(Zof& entry, const LedgerDocument& document) {
    entry.symbol_k = document.symbol;
    entry.dokument_k = document.number;
    entry.z_dnia_k = document.date;
    return entry;
}

void LedgerRun::close_day(const Path& folder, const QString& prefix, Date day) {
    // Rows taken on a day without postings are still marked below, though no file is written or
    // counted.
    if (!buffer_.empty()) {
        for (Zof& entry : buffer_) cut_to_widths(entry);
        formats::write_dbase(folder / entry_file_name(zof, prefix, day), file_table(buffer_), CodePage::Cp852,
                             formats::DbaseDialect::Version2x);
        ++il_dekr;
    }
    // Rows are marked only once their postings are safely written: a file that cannot be written loses nothing.
    for (ExportMarks* row : taken_) row->data_dek = dt_dk;
    buffer_.clear();
    taken_.clear();
}

LedgerParty* LedgerRun::party(const QString& kind, int code) {
    // Kind Z gives null here; employees are looked up under P. The pointer leads into the books,
    // so a change through it stays there.
    std::vector<LedgerParty>* const registers = kind == "O"   ? &books.odb
                                                : kind == "D" ? &books.dst
                                                : kind == "P" ? &books.prac
                                                              : nullptr;
    if (!registers) return nullptr;
    const auto found = std::ranges::find(*registers, code, &LedgerParty::kod);
    return found == registers->end() ? nullptr : &*found;
}

QString LedgerRun::counterparty_account(const QString& kind, int code) {
    LedgerParty* const found = party(kind, code);
    if (found && valid_account(found->konto)) return found->konto;
    // The mark brings a client into the plan that deks_zof writes, so postings have to come before
    // the plan. A valid account of its own leaves no mark.
    if (found) found->do_zof = "X";
    return def_knt(zof, kind, code);
}

}  // namespace vuk::exchange
